/*
 * Translates between display objects and slash-separated paths. One method walks down from the
 * root a part at a time; the other climbs from an object through its parents. The climb writes a
 * name only where a lookup by that name finds the same object, so its path leads back there while
 * the tree is unchanged.
 */
#include "app/DisplayPath.h"

#include <cstdlib>
#include <vector>

#include "runtime/DisplayObjectContainer.h"

namespace app {

rt::DisplayObject* DisplayPath::resolve(rt::DisplayObjectContainer& root, const std::string& path, std::string& error) {
    rt::DisplayObject* at = &root;
    std::string walked;
    size_t start = 0;
    if (path.empty()) return at;
    // The bound includes the path's size so that a trailing slash is noticed: for "a/" the second
    // turn starts at 2, reads an empty part and reports it.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        auto* container = dynamic_cast<rt::DisplayObjectContainer*>(at);
        std::string where = walked.empty() ? "the root" : "'" + walked + "'";
        if (part.empty()) {
            error = "bad path '" + path + "': empty name after " + where;
            return nullptr;
        }
        if (!container) {
            error = "no '" + part + "' in " + where + ": it has no children";
            return nullptr;
        }
        rt::DisplayObjectPtr child;
        if (part[0] == '#') {
            char* endp = nullptr;
            long i = std::strtol(part.c_str() + 1, &endp, 10);
            // Refuses a bare "#", trailing text as in "#2x", and negative numbers as in "#-1".
            if (part.size() < 2 || *endp != '\0' || i < 0) {
                error = "bad path '" + path + "': '" + part + "' is not an index";
                return nullptr;
            }
            // Compared as a long before the cast, so a huge index cannot wrap into a valid one.
            if (i < container->numChildren()) child = container->getChildAt(int(i));
            if (!child) {
                error = "no child " + part + " in " + where + " (it has " + std::to_string(container->numChildren()) +
                        ")";
                return nullptr;
            }
        } else {
            child = container->getChildByName(part);
            if (!child) {
                error = "no '" + part + "' in " + where;
                return nullptr;
            }
        }
        // The result is a plain pointer that keeps nothing alive; it holds only while the tree
        // owns the object.
        at = child.get();
        walked += (walked.empty() ? "" : "/") + part;
        start = end + 1;
        if (end == path.size()) break;
    }
    return at;
}

bool DisplayPath::pathOf(const rt::DisplayObjectContainer& root, const rt::DisplayObject* object, std::string& path) {
    std::vector<std::string> parts;
    for (const rt::DisplayObject* o = object; o; o = o->parent()) {
        // Asking for the root itself gives an empty path and true. A null object never enters the
        // loop and gives false.
        if (o == &root) {
            path.clear();
            // The parts were gathered from the object upwards, so they are joined in reverse.
            for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
            return true;
        }
        const rt::DisplayObjectContainer* p = o->parent();
        if (!p) break;
        // A name that finds another (earlier) child, or no name, is written as an index.
        auto byName = o->name.empty() ? nullptr : p->getChildByName(o->name);
        if (byName.get() == o && o->name.find('/') == std::string::npos && o->name[0] != '#')
            parts.push_back(o->name);
        else
            parts.push_back("#" + std::to_string(p->getChildIndex(o)));
    }
    return false;
}

}  // namespace app
