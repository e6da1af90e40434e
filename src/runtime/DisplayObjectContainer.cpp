/*
 * Keeps an ordered list of owned children, back to front, and passes timelines, scripts, bounds,
 * drawing and pointer hits down through it. Adding and removing go through attach and detach,
 * which keep the list and each child's parent link in step and send the events; listeners run in
 * the middle of both and may change the tree. Drawing walks the list forwards and hit searches
 * walk it backwards, so the front-most child is met first. findTarget answers a single pointer
 * query, while collectHitAreas records the same decisions as a list, so the two must be changed
 * together.
 */
#include "runtime/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/Stage.h"

namespace rt {

namespace {

// Reaches a parent before its children, and siblings in list order; the children are pushed in
// reverse because the stack hands back the last one first.
void dispatchToSubtree(const DisplayObjectPtr& top, const char* type) {
    // Collected first so that listeners changing the tree do not disturb the walk.
    std::vector<DisplayObjectPtr> all;
    std::vector<DisplayObjectPtr> stack{top};
    while (!stack.empty()) {
        auto o = stack.back();
        stack.pop_back();
        all.push_back(o);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o.get()))
            for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) stack.push_back(*it);
    }
    for (auto& o : all) {
        // A new event for each object, so nothing a listener does to one carries over to the next.
        Event e(type);
        o->dispatchEvent(e);
    }
}

}  // namespace

// Children may outlive the container through other shared pointers, and their plain back pointer
// would then dangle.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    // A child already here does not add to the count: among three children it moves to index 2,
    // while a new one goes in at index 3.
    int top = numChildren() - (child && child->parent_ == this ? 1 : 0);
    return addChildAt(std::move(child), top);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw std::invalid_argument("addChildAt: null child");
    // Checked before anything changes: a cycle would make the walks up the parent links endless.
    if (child.get() == this || (dynamic_cast<DisplayObjectContainer*>(child.get()) &&
                                static_cast<DisplayObjectContainer*>(child.get())->contains(this)))
        throw std::invalid_argument("addChildAt: a container cannot contain itself");
    if (child->parent_ == this) {
        // Only a change of order: no events are sent.
        setChildIndex(child.get(), index);
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped after the removal from the old parent, as listeners run there and may have changed
    // this list.
    index = std::clamp(index, 0, numChildren());
    attach(child, index);
    return child;
}

// The index must already lie within 0 to the number of children. The parent link is set before the
// events, so that ADDED bubbles up through this container and stage() can be found from the child.
void DisplayObjectContainer::attach(const DisplayObjectPtr& child, int index) {
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    if (stage()) dispatchToSubtree(child, Event::ADDED_TO_STAGE);
}

// The events go out while the child is still attached, so REMOVED bubbles through the old
// ancestors and listeners can still reach the stage. The local pointer keeps the child alive past
// the erase.
void DisplayObjectContainer::detach(int index) {
    DisplayObjectPtr child = children_[index];
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (stage()) dispatchToSubtree(child, Event::REMOVED_FROM_STAGE);
    // A listener may have moved the child meanwhile.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    // Taken before detach erases the slot, so the caller gets the object even when this list was
    // its last owner.
    DisplayObjectPtr keep = children_[i];
    detach(i);
    return keep;
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr keep = children_[index];
    detach(index);
    return keep;
}

// Takes the top child each time and goes through detach, so each removal sends its events.
void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    // The index is the place after the child has been taken out, hence at most one less than the
    // count: in A B C, moving A to 1 gives B A C.
    index = std::clamp(index, 0, numChildren() - 1);
    DisplayObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::setChildBeneath(const DisplayObject* child, const DisplayObject* anchor) {
    const int from = getChildIndex(child);
    const int at = getChildIndex(anchor);
    if (from < 0 || at < 0) return;
    // Taking out a child that lies below the anchor moves the anchor down by one. In A B C,
    // putting A beneath C uses index 1 and gives B A C; putting C beneath A uses index 0 and gives
    // C A B.
    setChildIndex(child, from < at ? at - 1 : at);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(children_[ia], children_[ib]);
}

// A container counts as containing itself, and null is contained nowhere.
bool DisplayObjectContainer::contains(const DisplayObject* other) const {
    for (const DisplayObject* o = other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::advanceTimeline() {
    if (timelinesHeld()) return;
    // A copy: a timeline may add or remove siblings while it advances.
    auto list = children_;
    // The parent check skips a child that was taken away by a sibling earlier in this pass; one
    // added during the pass is not in the copy and is not advanced by it.
    for (auto& c : list)
        if (c->parent_ == this) c->advanceTimeline();
}

// Unlike advanceTimeline, this does not ask timelinesHeld, so scripts are passed on even while the
// timelines are held.
void DisplayObjectContainer::runFrameScripts() {
    auto list = children_;
    for (auto& c : list)
        if (c->parent_ == this) c->runFrameScripts();
}

Rectangle DisplayObjectContainer::boundsThrough(const Matrix& localToSpace) const {
    Rectangle r = DisplayObject::boundsThrough(localToSpace);
    // The child's matrix stands on the right, so its content passes through its own transform
    // before this container's.
    for (auto& c : children_) r = r.united(c->boundsThrough(localToSpace * c->transformMatrix()));
    return r;
}

bool DisplayObjectContainer::hitContent(double lx, double ly, bool shapeFlag) const {
    if (hitOwnContent(lx, ly, shapeFlag)) return true;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto& c = *it;
        if (!c->visible()) continue;
        // The point is taken down one level at a time, into each child's own space, before the
        // child is asked.
        Point p = c->transformMatrix().inverted().apply({lx, ly});
        if (c->hitContent(p.x, p.y, shapeFlag)) return true;
    }
    return false;
}

void DisplayObjectContainer::renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) {
    renderChildren(renderer, toTarget, alpha);
}

void DisplayObjectContainer::renderChildren(Renderer& renderer, const Matrix& toTarget, double alpha) {
    for (auto& c : children_) c->render(renderer, toTarget, alpha);
}

// Returns 1 with target set when something takes the pointer, 0 when nothing was touched, and -1
// when something was touched but nothing took it. After -1 the search goes on to what lies behind,
// so a drawing with the mouse disabled does not block the objects beneath it.
int DisplayObjectContainer::findTarget(double stageX, double stageY, DisplayObject*& target) {
    if (!visible()) return 0;
    int result = 0;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject* c = it->get();
        if (!c->visible()) continue;
        auto* cc = dynamic_cast<DisplayObjectContainer*>(c);
        // Such a container is searched rather than tested as a whole, so its children can be
        // targets themselves.
        if (cc && cc->mouseChildren_) {
            int r = cc->findTarget(stageX, stageY, target);
            if (r == 1) return 1;
            if (r == -1) result = -1;
            continue;
        }
        if (!c->hitTestPoint(stageX, stageY, true)) continue;
        if (cc) {
            // mouseChildren off: the container takes every hit inside it.
            if (cc->mouseEnabled()) {
                target = cc;
                return 1;
            }
            result = -1;
            continue;
        }
        // A plain drawing (shape, bitmap, text) belongs to its container.
        result = -1;
        if (!c->mouseEnabled()) continue;
        if (c->isInteractive()) {
            target = c;
            return 1;
        }
        // The drawing cannot take the hit itself, so this container does; if its mouse is
        // disabled, the search goes on behind the drawing.
        if (mouseEnabled()) {
            target = this;
            return 1;
        }
    }
    // Its own drawing, unless flattened to a line (as in hitTestPoint).
    const Matrix m = concatenatedMatrix();
    if (m.a * m.d - m.b * m.c == 0) return result;
    const Point local = m.inverted().apply({stageX, stageY});
    if (hitOwnContent(local.x, local.y, true)) {
        if (mouseEnabled()) {
            target = this;
            return 1;
        }
        result = -1;
    }
    return result;
}

namespace {

// A hit area's box: its drawing's bounds in stage space, a pixel larger all
// round so that no rounding of the inverse transform reaches past it.
Rectangle hitBox(const Rectangle& bounds) {
    // A box at (10, 10) of 20 by 20 becomes one at (9, 9) of 22 by 22.
    return {bounds.x - 1, bounds.y - 1, bounds.width + 2, bounds.height + 2};
}

}  // namespace

// Appends areas front to back, in findTarget's order, so the first area a point really touches
// names the target. The matrices and boxes are those of this moment: once anything moves, is shown
// or hidden, or changes its mouse flags, the list no longer matches the tree.
void DisplayObjectContainer::collectHitAreas(std::vector<HitMap::Area>& out) {
    // Each step as findTarget takes it; a hit that passes through is left out,
    // as it changes no answer.
    if (!visible()) return;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject* c = it->get();
        if (!c->visible()) continue;
        auto* cc = dynamic_cast<DisplayObjectContainer*>(c);
        if (cc && cc->mouseChildren_) {
            cc->collectHitAreas(out);
            continue;
        }
        // Who would receive a hit on this child: a container with mouseChildren off or an
        // interactive object takes it itself, a plain drawing passes it to this container, and
        // null means the hit passes through.
        DisplayObject* taker = nullptr;
        if (cc)
            taker = cc->mouseEnabled() ? cc : nullptr;
        else if (c->mouseEnabled())
            taker = c->isInteractive() ? c : mouseEnabled() ? this : nullptr;
        if (!taker) continue;
        const Matrix m = c->concatenatedMatrix();
        // Flattened to a line, it has no inverse and can take no hit.
        if (m.a * m.d - m.b * m.c == 0) continue;
        Rectangle b = c->boundsThrough(m);
        if (b.isEmpty()) continue;  // nothing drawn: hitContent is false everywhere
        out.push_back({c, false, m.inverted(), hitBox(b), taker});
    }
    // This container's own drawing comes last, since it lies behind all its children, and is left
    // out when the mouse is disabled here.
    if (!mouseEnabled()) return;
    const Matrix m = concatenatedMatrix();
    if (m.a * m.d - m.b * m.c == 0) return;
    Rectangle own = contentBounds();
    if (own.isEmpty()) return;
    out.push_back({this, true, m.inverted(), hitBox(m.transform(own)), this});
}

// Both 0 and -1 give null: touching something that takes no pointer counts as no target.
DisplayObject* DisplayObjectContainer::mouseTargetAt(double stageX, double stageY) {
    DisplayObject* target = nullptr;
    return findTarget(stageX, stageY, target) == 1 ? target : nullptr;
}

}  // namespace rt
