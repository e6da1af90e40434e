/*
 * Queues input as it arrives, delivers it at the start of a tick, and places the stage in a window
 * or render target. stageRectIn() is the one source of that placement, for drawing as well as for
 * mapping the pointer back, so the two agree. A queued pointer event goes through
 * deliverPointer(), which settles the hover change before it dispatches the press, move or release
 * itself. The enterFrame list and the count of ticks begun belong to the process, not to one
 * stage.
 */
#include "runtime/Stage.h"

#include <algorithm>

namespace rt {

namespace {
// Holds raw pointers and owns nothing, so an object has to be taken out with
// forgetEnterFrameListener() before it dies.
std::vector<DisplayObject*>& enterFrameListeners() {
    static std::vector<DisplayObject*> list;
    return list;
}
std::uint64_t ticksBegunCount = 0;
bool listensToEnterFrame(DisplayObject* o) {
    auto& l = enterFrameListeners();
    return std::find(l.begin(), l.end(), o) != l.end();
}
}  // namespace

Stage::Stage() { name = "stage"; }

std::uint64_t Stage::ticksBegun() { return ticksBegunCount; }
Stage::~Stage() = default;

void Stage::rememberEnterFrameListener(DisplayObject* o) {
    if (!listensToEnterFrame(o)) enterFrameListeners().push_back(o);
}

void Stage::forgetEnterFrameListener(DisplayObject* o) {
    auto& l = enterFrameListeners();
    l.erase(std::remove(l.begin(), l.end(), o), l.end());
}

void Stage::setWindowSize(int w, int h) {
    // At least 1 each way, so windowToStage() never divides by a zero width or height.
    windowW_ = std::max(1, w);
    windowH_ = std::max(1, h);
}

Rectangle Stage::stageRectIn(int w, int h) const {
    w = std::max(1, w);
    h = std::max(1, h);
    if (fit_ == Fit::Stretch) return {0, 0, double(w), double(h)};
    // The tighter axis sets the scale: 1600 x 1200 gives min(2, 2.5) = 2, a stage of 1600 x 960
    // and bars of 120 above and below.
    double scale = std::min(double(w) / kWidth, double(h) / kHeight);
    double sw = kWidth * scale, sh = kHeight * scale;
    return {(w - sw) / 2, (h - sh) / 2, sw, sh};
}

Matrix Stage::stageToTarget(int w, int h) const {
    Rectangle r = stageRectIn(w, h);
    return Matrix::translation(r.x, r.y) * Matrix::scaling(r.width / kWidth, r.height / kHeight);
}

Matrix Stage::stageToWindow() const { return stageToTarget(windowW_, windowH_); }

Point Stage::windowToStage(double wx, double wy) const {
    Rectangle r = stageRectIn(windowW_, windowH_);
    return {(wx - r.x) * kWidth / r.width, (wy - r.y) * kHeight / r.height};
}

void Stage::renderInto(Renderer& renderer, int w, int h, std::uint32_t background) {
    Rectangle r = stageRectIn(w, h);
    const Matrix placement = stageToTarget(w, h);
    // With no bars to show, clearing to the background is enough and no clip is needed; Stretch
    // ends up here.
    if (r.x <= 0 && r.y <= 0 && r.width >= w && r.height >= h) {
        renderer.clear(0xFF000000u | background);
        render(renderer, placement, 1.0);
        return;
    }
    renderer.clear(0xFF000000u | barColour());
    auto f = [](double v) { return float(v); };
    const auto cr = std::uint8_t(background >> 16), cg = std::uint8_t(background >> 8), cb = std::uint8_t(background);
    const Vertex tl{f(r.x), f(r.y), cr, cg, cb, 255}, tr{f(r.right()), f(r.y), cr, cg, cb, 255},
        br{f(r.right()), f(r.bottom()), cr, cg, cb, 255}, bl{f(r.x), f(r.bottom()), cr, cg, cb, 255};
    renderer.drawTriangles({tl, tr, br, tl, br, bl});
    renderer.pushClip(r);
    render(renderer, placement, 1.0);
    renderer.popClip();
}

void Stage::queuePointer(PointerAction action, double stageX, double stageY) {
    if (inputObserver_) inputObserver_->pointerQueued(action, stageX, stageY);
    // The position is updated before moveDragged() reads it, while the queued entry keeps its own
    // coordinates for the later hit test.
    mouseX_ = stageX;
    mouseY_ = stageY;
    moveDragged();
    pointerQueue_.push_back({action, stageX, stageY});
}

void Stage::queueKey(const std::string& key) {
    if (inputObserver_) inputObserver_->keyQueued(key);
    keyQueue_.push_back(key);
}

void Stage::addPhase0Source(std::function<void()> source) { phase0_.push_back(std::move(source)); }

void Stage::startDrag(DisplayObject* object, bool lockCenter) {
    if (!object) return;
    dragged_ = object->weak_from_this();
    // An object's x and y are in its parent's space, so the pointer is converted first. With the
    // object at 100 and the pointer at 130 the offset is -30, and a pointer at 150 then puts the
    // object at 120.
    Point p = object->parent() ? object->parent()->globalToLocal({mouseX_, mouseY_}) : Point{mouseX_, mouseY_};
    dragDx_ = lockCenter ? 0 : object->x() - p.x;
    dragDy_ = lockCenter ? 0 : object->y() - p.y;
}

void Stage::stopDrag() { dragged_.reset(); }

void Stage::moveDragged() {
    auto d = dragged_.lock();
    if (!d) return;
    Point p = d->parent() ? d->parent()->globalToLocal({mouseX_, mouseY_}) : Point{mouseX_, mouseY_};
    d->setPosition(p.x + dragDx_, p.y + dragDy_);
}

void Stage::deliverInput() {
    if (inputObserver_) inputObserver_->delivered();
    // Each entry is copied and removed before its dispatch, so listeners may queue more pointer
    // input, which this loop still delivers. Keys follow after all of it, even one that was queued
    // earlier.
    while (!pointerQueue_.empty()) {
        PointerInput in = pointerQueue_.front();
        pointerQueue_.pop_front();
        deliverPointer(in);
    }
    while (!keyQueue_.empty()) {
        KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyQueue_.front());
        keyQueue_.pop_front();
        dispatchEvent(e);
    }
}

void Stage::dispatchMouse(DisplayObject* target, const char* type, double x, double y, bool bubbles) {
    if (!target) return;
    // Keeps the target alive should a listener drop the last other reference to it.
    auto keep = target->weak_from_this().lock();
    MouseEvent e(type, bubbles, x, y);
    e.buttonDown = pointerDown_;
    if (!bubbles) {
        Point l = target->globalToLocal({x, y});
        e.localX = l.x;
        e.localY = l.y;
    }
    target->dispatchEvent(e);
}

void Stage::updateHover(DisplayObject* target, double x, double y) {
    auto old = hover_.lock();
    if (old.get() == target) return;
    // Stored before any dispatch, so listeners that ask for hoverTarget() get the new object.
    hover_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    auto isAncestorOrSelf = [](DisplayObject* a, DisplayObject* of) {
        for (DisplayObject* o = of; o; o = o->parent())
            if (o == a) return true;
        return false;
    };
    if (old && old->stage() == this) {
        dispatchMouse(old.get(), MouseEvent::MOUSE_OUT, x, y, true);
        // Only objects that the pointer really left are told: going from one child to its sibling
        // rolls out of the first child but not out of their common parent.
        for (DisplayObject* o = old.get(); o; o = o->parent())
            if (!isAncestorOrSelf(o, target)) dispatchMouse(o, MouseEvent::ROLL_OUT, x, y, false);
    }
    if (target) {
        dispatchMouse(target, MouseEvent::MOUSE_OVER, x, y, true);
        std::vector<DisplayObject*> entering;
        for (DisplayObject* o = target; o; o = o->parent())
            if (!old || !isAncestorOrSelf(o, old.get())) entering.push_back(o);
        // Collected from the inside out and walked backwards, so the outermost object gets its
        // ROLL_OVER first.
        for (auto it = entering.rbegin(); it != entering.rend(); ++it)
            dispatchMouse(*it, MouseEvent::ROLL_OVER, x, y, false);
    }
}

void Stage::deliverPointer(const PointerInput& in) {
    DisplayObject* target = mouseTargetAt(in.x, in.y);
    if (!target) target = this;
    auto keep = target->weak_from_this().lock();
    switch (in.action) {
        case PointerAction::Down:
            // Set before the dispatches, because dispatchMouse() copies it into each event's
            // buttonDown.
            pointerDown_ = true;
            updateHover(target, in.x, in.y);
            pressed_ = target->weak_from_this();
            dispatchMouse(target, MouseEvent::MOUSE_DOWN, in.x, in.y, true);
            break;
        case PointerAction::Move:
            updateHover(target, in.x, in.y);
            dispatchMouse(target, MouseEvent::MOUSE_MOVE, in.x, in.y, true);
            break;
        case PointerAction::Up: {
            pointerDown_ = false;
            updateHover(target, in.x, in.y);
            dispatchMouse(target, MouseEvent::MOUSE_UP, in.x, in.y, true);
            auto pressed = pressed_.lock();
            pressed_.reset();
            // A click needs press and release on the same object; pressing one and letting go over
            // another gives only the MOUSE_UP.
            if (pressed && pressed.get() == target) dispatchMouse(target, MouseEvent::CLICK, in.x, in.y, true);
            break;
        }
    }
}

void Stage::tick() {
    // Counted before any phase runs, so whatever listeners or sources create during this tick
    // already sees the new number.
    ++ticks_;
    ++ticksBegunCount;
    deliverInput();
    for (auto& source : phase0_) source();
    advanceTimeline();
    runFrameScripts();
    // Fixed before the first call; objects that stop listening meanwhile are skipped.
    std::vector<DisplayObject*> fixed = enterFrameListeners();
    for (DisplayObject* o : fixed) {
        // Looked up by address before the pointer is followed, since an earlier listener may have
        // destroyed the object.
        if (!listensToEnterFrame(o)) continue;
        auto keep = o->weak_from_this().lock();
        // An object without a shared owner is passed over, except this stage itself, which may be
        // held in another way.
        if (!keep && o != this) continue;
        Event e(Event::ENTER_FRAME);
        o->dispatchEvent(e);
    }
}

}  // namespace rt
