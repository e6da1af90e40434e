/*
 * Reads the layouts with Library::read(), then compares the result with the contract documents,
 * gathering the findings as lines in one list. validate() drives the whole run; checkContracts()
 * handles one document and needs a library whose spans are already linked. For each symbol a Check
 * carries the message prefix and the list through the child, label, frame and origin tests. An
 * empty list means that nothing was found.
 */
#include "runtime/LayoutValidator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "runtime/LayoutReader.h"
#include "runtime/Library.h"

namespace rt {

namespace {

using nlohmann::json;

// Allowed distance on each axis separately, in the symbol's own units. checkOrigin() repeats the 4
// in its message text, so the two change together.
constexpr double kOriginTolerance = 4;

// Context of one symbol's checks. It holds references, so it must not outlive the library and the
// problem list; checkContracts() makes one per entry on its stack.
struct Check {
    const Library& library;
    const Symbol& symbol;
    std::string where;
    std::vector<std::string>& problems;

    void problem(const std::string& what) { problems.push_back(where + ": " + what); }
};

// The symbols of the instances named `name` in a clip, on `frame` (0: any).
std::vector<const Symbol*> namedChildren(const Symbol& clip, const std::string& name, int frame, bool& found) {
    // found is set for a text or shape of that name too, though they have no symbol to return, and
    // it is never cleared here, so a caller can gather it over several clips.
    std::vector<const Symbol*> out;
    for (auto& layer : clip.timeline.layers)
        for (auto& span : layer.spans)
            if (span.name == name && (frame == 0 || (span.from <= frame && frame <= span.to))) {
                found = true;
                if (span.symbol) out.push_back(span.symbol);
            }
    return out;
}

// "oHead", "oHead@1" (on frame 1) or a path into named children, "oHead/oHead1".
void checkChild(Check& c, const std::string& entry) {
    std::string path = entry;
    int frame = 0;
    if (auto at = entry.rfind('@'); at != std::string::npos) {
        path = entry.substr(0, at);
        // std::atoi gives 0 for text that does not start with a number, so "oHead@x" is refused
        // like "oHead@0".
        frame = std::atoi(entry.c_str() + at + 1);
        if (frame < 1) return c.problem("child \"" + entry + "\": the frame after @ is not a frame number");
    }
    // The symbols the path may have reached so far. One name can belong to different symbols on
    // different frames, so all of them are followed and it is enough if one has the next child.
    std::vector<const Symbol*> level{&c.symbol};
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        bool found = false;
        std::vector<const Symbol*> next;
        for (const Symbol* s : level) {
            // The frame applies to the first level only.
            auto kids = namedChildren(*s, name, start == 0 ? frame : 0, found);
            next.insert(next.end(), kids.begin(), kids.end());
        }
        if (!found) {
            // Names the path up to the failing step: for "oHead/oHat/oPin" with no oHat, slash is
            // 10 and the message says "oHead/oHat".
            std::string what = "no child named " + path.substr(0, slash);
            if (frame && start == 0) what += " on frame " + std::to_string(frame);
            return c.problem(what);
        }
        if (slash == std::string::npos) return;
        // Empty when the child was a text or a shape; the next name is then reported as not found.
        level = next;
        start = slash + 1;
    }
}

// Rounds to tenths for the message only: 12.345 and 5.02 print as (12.3, 5).
std::string coords(double x, double y) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", std::round(x * 10) / 10, std::round(y * 10) / 10);
    return buf;
}

// Builds the symbol plain, so no registered game class is constructed for the check. For bounds of
// 40 by 20 with the corner at (-20, -10), "center" gives (0, 0) and passes, while "bottom-center"
// gives (0, 10) and is reported.
void checkOrigin(Check& c, const std::string& kind) {
    Rectangle b = c.library.makePlain(c.symbol.name)->getBounds(nullptr);
    double px, py;
    std::string what;
    if (kind == "top-left") {
        px = b.x, py = b.y, what = "the bounds' top-left corner";
    } else if (kind == "center") {
        px = b.x + b.width / 2, py = b.y + b.height / 2, what = "the middle of the bounds";
    } else if (kind == "bottom-center") {
        px = b.x + b.width / 2, py = b.y + b.height, what = "the middle of the bounds' bottom edge";
    } else {
        return c.problem("origin \"" + kind + "\" is not top-left, center or bottom-center");
    }
    if (std::abs(px) > kOriginTolerance || std::abs(py) > kOriginTolerance)
        c.problem("origin " + kind + ": " + what + " is at " + coords(px, py) + ", more than 4 from the origin");
}

void checkContract(Check& c, const json& contract) {
    static const std::set<std::string> known{"children", "labels", "totalFrames", "scripts", "origin"};
    for (auto& [key, value] : contract.items())
        if (!known.count(key)) c.problem("unknown contract field \"" + key + "\"");
    const Timeline& tl = c.symbol.timeline;
    const bool clip = c.symbol.kind == Symbol::Clip;
    // An image may be held to "origin" alone; a clip field in its contract ends the check here
    // with one message.
    if (!clip && (contract.contains("children") || contract.contains("labels") || contract.contains("scripts") ||
                  contract.contains("totalFrames")))
        return c.problem("is an image, not a clip");
    if (auto it = contract.find("children"); it != contract.end() && it->is_array())
        for (auto& child : *it)
            if (child.is_string()) checkChild(c, child.get<std::string>());
    if (auto it = contract.find("labels"); it != contract.end() && it->is_object())
        for (auto& [label, frame] : it->items()) {
            // 0 means no such label. A value that is not an integer asks only that the label
            // exists.
            int actual = tl.frameOfLabel(label);
            if (actual == 0)
                c.problem("no label \"" + label + "\"");
            else if (frame.is_number_integer() && actual != frame.get<int>())
                c.problem("label \"" + label + "\" is on frame " + std::to_string(actual) + ", not " +
                          std::to_string(frame.get<int>()));
        }
    if (auto it = contract.find("totalFrames"); it != contract.end() && it->is_number_integer() && clip &&
                                                tl.totalFrames() != it->get<int>())
        c.problem("has " + std::to_string(tl.totalFrames()) + " frames, not " + std::to_string(it->get<int>()));
    if (auto it = contract.find("scripts"); it != contract.end() && it->is_array())
        for (auto& frame : *it)
            if (!frame.is_number_integer() || frame.get<int>() < 1 || frame.get<int>() > tl.totalFrames())
                c.problem("scripted frame " + frame.dump() + " is past the last frame (" +
                          std::to_string(tl.totalFrames()) + ")");
    if (auto it = contract.find("origin"); it != contract.end() && it->is_string()) checkOrigin(c, it->get<std::string>());
}

}  // namespace

void LayoutValidator::checkContracts(const Library& library, const std::string& file, const json& doc,
                                     std::vector<std::string>& problems) {
    if (!doc.is_object()) {
        problems.push_back(file + ": a contract file is an object of symbols");
        return;
    }
    for (auto& [name, contract] : doc.items()) {
        const Symbol* symbol = library.find(name);
        if (!symbol) {
            problems.push_back(file + ": " + name + ": unknown symbol");
            continue;
        }
        if (!contract.is_object()) {
            problems.push_back(file + ": " + name + ": a contract is an object");
            continue;
        }
        Check c{library, *symbol, file + ": " + name, problems};
        checkContract(c, contract);
    }
}

std::vector<std::string> LayoutValidator::validate(const std::string& assetDir, const std::string& contractDir,
                                                   const std::function<bool(const std::string&)>& knownClass) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    // read() and not load(), which would throw if there were problems and keep the contracts from
    // being checked.
    auto library = Library::read(assetDir, problems);
    // A class the game does not have would silently make a plain clip. A
    // clip that names itself is a plain clip on purpose (its linkage name).
    if (knownClass)
        for (const Symbol& symbol : library->symbols())
            if (!symbol.className.empty() && symbol.className != symbol.name && !knownClass(symbol.className))
                problems.push_back(symbol.where() + ": class \"" + symbol.className + "\" names no class of the game");
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(contractDir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the order of the messages the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        std::string name = "contracts/" + path.filename().string();
        if (auto doc = LayoutReader::parseFile(path.string(), name, problems))
            checkContracts(*library, name, *doc, problems);
    }
    return problems;
}

}  // namespace rt
