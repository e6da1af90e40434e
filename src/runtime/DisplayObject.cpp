/*
 * Holds an object's own transform and the walks up the parent links that turn it into stage
 * coordinates, bounds, hit tests and bubbling events. Drawing goes through render, which adds the
 * glide, lift and display scale on top of that transform, so these never reach the bounds or hit
 * tests. Parent matrices always multiply from the left, so a point passes through the innermost
 * transform first. Glides read the timers' clock whenever they are asked for and need no update
 * per frame.
 */
#include "runtime/DisplayObject.h"

#include <cmath>
#include <vector>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Stage.h"
#include "runtime/TimerScheduler.h"

namespace rt {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() { Stage::forgetEnterFrameListener(this); }

// Steps of 0.1 work out as 25.6/256, rounded to 26/256; after nine of them the value is 234/256,
// and the tenth goes past 1 and is clamped.
double DisplayObject::quantizeAlpha(double v) {
    if (!(v > 0)) return 0;  // also catches NaN
    if (v >= 1) return 1;
    return std::round(v * 256.0) / 256.0;
}

// Keeps the angle in (-180, 180]: fmod leaves the sign of its input, so 270 becomes -90, 540
// becomes 180 and -180 becomes 180.
void DisplayObject::setRotation(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
    codeSet_ |= kRotation;
}

// Leaves codeSet_ as it is, so the next timeline write may change the same properties again. The
// rotation is stored as given, without the wrapping setRotation does.
void DisplayObject::setFromTimeline(double px, double py, double sx, double sy, double rot, double a) {
    if (!(codeSet_ & kX)) x_ = px;
    if (!(codeSet_ & kY)) y_ = py;
    if (!(codeSet_ & kScaleX)) scaleX_ = sx;
    if (!(codeSet_ & kScaleY)) scaleY_ = sy;
    if (!(codeSet_ & kRotation)) rotation_ = rot;
    if (!(codeSet_ & kAlpha)) alpha_ = quantizeAlpha(a);
}

// Scales first, then rotates, then moves. The short form for rotation 0 gives the same matrix
// without the trigonometry.
Matrix DisplayObject::transformMatrix() const {
    if (rotation_ == 0) return {scaleX_, 0, 0, scaleY_, x_, y_};
    double rad = rotation_ * M_PI / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    return {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
}

// The top-most ancestor's own transform is included too.
Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = transformMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->transformMatrix() * m;
    return m;
}

// Null when the top-most ancestor is not a Stage, that is, while the object is off the display
// list.
Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

Rectangle DisplayObject::boundsThrough(const Matrix& localToSpace) const {
    Rectangle own = contentBounds();
    return own.isEmpty() ? Rectangle{} : localToSpace.transform(own);
}

// Goes up to the common top and down again into the target, so both objects must be in the same
// tree for the result to mean anything. With no target, or itself as target, the matrix stays the
// identity.
Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix m;
    if (targetSpace && targetSpace != this)
        m = targetSpace->concatenatedMatrix().inverted() * concatenatedMatrix();
    Rectangle r = boundsThrough(m);
    if (r.isEmpty()) {
        // An empty object still has a place: its origin.
        Point o = m.apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return r;
}

double DisplayObject::width() const { return boundsThrough(transformMatrix()).width; }
double DisplayObject::height() const { return boundsThrough(transformMatrix()).height; }

// Measures the content without this object's own transform, so the old scale does not count:
// content 50 wide set to 100 gets scaleX 2, whatever it was before. With no width to scale,
// nothing changes.
void DisplayObject::setWidth(double w) {
    double current = boundsThrough(Matrix::scaling(1, 1)).width;
    if (current > 0) setScaleX(w / current);
}

void DisplayObject::setHeight(double h) {
    double current = boundsThrough(Matrix::scaling(1, 1)).height;
    if (current > 0) setScaleY(h / current);
}

// Visibility is not looked at here; callers that care check it first.
bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(root_const()).contains(stageX, stageY);
    // A drawing flattened to a line (scaled to 0 while it turns) covers no
    // pixel; its singular transform would bring every point to its origin.
    const Matrix m = concatenatedMatrix();
    if (m.a * m.d - m.b * m.c == 0) return false;
    Point local = m.inverted().apply({stageX, stageY});
    return hitContent(local.x, local.y, true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(root_const()).intersects(other.getBounds(other.root_const()));
}

const DisplayObject* DisplayObject::root_const() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

bool DisplayObject::dispatchEvent(Event& event) {
    if (!event.bubbles()) return EventDispatcher::dispatchEvent(event);
    // The chain is fixed and kept alive for the dispatch. An object still in
    // its constructor has no owner yet: it is reached by its plain pointer.
    std::vector<DisplayObject*> chain;
    // Holds a share of each owned object, so a listener that removes one cannot destroy it before
    // its turn.
    std::vector<std::shared_ptr<DisplayObject>> keep;
    for (DisplayObject* o = this; o; o = o->parent_) {
        chain.push_back(o);
        if (auto owned = o->weak_from_this().lock()) keep.push_back(std::move(owned));
    }
    event.setTarget(this);
    auto* mouse = dynamic_cast<MouseEvent*>(&event);
    for (DisplayObject* o : chain) {
        if (mouse) {
            // The local coordinates are worked out anew for each object, so a listener sees the
            // point in the space of the object it was added to.
            Point l = o->globalToLocal({mouse->stageX, mouse->stageY});
            mouse->localX = l.x;
            mouse->localY = l.y;
        }
        o->invokeListeners(event);
        if (event.propagationStopped()) return false;
    }
    return true;
}

namespace {
bool glidesEnabled = true;
}  // namespace

void DisplayObject::setGlidesEnabled(bool on) { glidesEnabled = on; }

void DisplayObject::glideFrom(double dx, double dy, double durationMs) {
    // Written as !(durationMs > 0) so that NaN is refused as well. A refused glide also ends the
    // one under way.
    if (!glidesEnabled || !(durationMs > 0) || !std::isfinite(dx) || !std::isfinite(dy)) {
        glide_ = {};
        return;
    }
    glide_ = {dx, dy, TimerScheduler::instance().now(), durationMs};
}

Point DisplayObject::glideOffset() const {
    if (glide_.durationMs <= 0) return {0, 0};
    const double t = (TimerScheduler::instance().now() - glide_.startMs) / glide_.durationMs;
    // A clock reading before the start counts as over, so the shift cannot grow beyond its first
    // value.
    if (t >= 1 || t < 0) return {0, 0};
    // Ease out: fast at first, settling softly.
    const double left = (1 - t) * (1 - t);
    // Halfway through, t is 0.5 and left is 0.25, so a shift of 40 has 10 to go.
    return {glide_.dx * left, glide_.dy * left};
}

void DisplayObject::scaleGlideFrom(double from, double durationMs) {
    if (!glidesEnabled || !(durationMs > 0) || !std::isfinite(from) || !(from > 0)) {
        scaleGlide_ = {};
        return;
    }
    scaleGlide_ = {from, TimerScheduler::instance().now(), durationMs};
}

double DisplayObject::drawnScale() const {
    if (scaleGlide_.durationMs <= 0) return displayScale_;
    const double t = (TimerScheduler::instance().now() - scaleGlide_.startMs) / scaleGlide_.durationMs;
    if (t >= 1 || t < 0) return displayScale_;
    // Eased as a glide is.
    const double left = (1 - t) * (1 - t);
    // From 0.5 towards a lasting scale of 1, halfway through: 1 + (0.5 - 1) * 0.25 = 0.875.
    return displayScale_ + (scaleGlide_.from - displayScale_) * left;
}

void DisplayObject::render(Renderer& renderer, const Matrix& parentToTarget, double parentAlpha) {
    if (!visible_) return;
    double a = parentAlpha * alpha_;
    if (a <= 0) return;
    Point off = lift_;
    if (glide_.durationMs > 0) {
        const Point g = glideOffset();
        // A finished glide is cleared here, so later frames skip the clock.
        if (g.x == 0 && g.y == 0) glide_ = {};
        off = {off.x + g.x, off.y + g.y};
    }
    Matrix toTarget = parentToTarget;
    // The shift stands to the left of the object's own transform, so it is measured in the
    // parent's space, unaffected by this object's scale or rotation.
    if (off.x != 0 || off.y != 0) toTarget = toTarget * Matrix::translation(off.x, off.y);
    toTarget = toTarget * transformMatrix();
    if (scaleGlide_.durationMs > 0 && drawnScale() == displayScale_) scaleGlide_ = {};
    // The scale stands to the right of the transform, so it acts about the object's origin and
    // leaves its position alone.
    if (const double s = drawnScale(); s != 1) toTarget = toTarget * Matrix::scaling(s, s);
    renderContent(renderer, toTarget, a);
}

void DisplayObject::listenersChanged(const std::string& type, bool hasAny) {
    if (type != Event::ENTER_FRAME) return;
    if (hasAny)
        Stage::rememberEnterFrameListener(this);
    else
        Stage::forgetEnterFrameListener(this);
}

}  // namespace rt
