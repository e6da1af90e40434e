#pragma once
#include <cmath>
// The base of everything on the display list: a transform, alpha and
// visibility, bounds and hit tests, and the events of joining and leaving the
// list. A parent owns its children; the parent link is a plain back pointer.
#include <memory>
#include <string>

#include "runtime/EventDispatcher.h"
#include "runtime/Geometry.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class Renderer;
class FieldSink;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    std::string name;

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool mouseEnabled() const { return mouseEnabled_; }

    // Writes from code. A timeline stops writing a property that code set.
    void setX(double v) { x_ = v; codeSet_ |= kX; }
    void setY(double v) { y_ = v; codeSet_ |= kY; }
    void setPosition(double px, double py) { setX(px), setY(py); }
    void setScaleX(double v) { scaleX_ = v; codeSet_ |= kScaleX; }
    void setScaleY(double v) { scaleY_ = v; codeSet_ |= kScaleY; }
    void setRotation(double degrees);
    // Clamped to [0, 1] and rounded to 1/256, so ten steps of 0.1 reach 1.
    void setAlpha(double v) { alpha_ = quantizeAlpha(v); codeSet_ |= kAlpha; }
    void setVisible(bool v) { visible_ = v; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // Width and height of the bounds in the parent's space; setting one
    // scales the object.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const;
    // Top-most ancestor (the stage when on the display list).
    DisplayObject* root();

    Matrix transformMatrix() const;
    // Local space to the space of the top-most ancestor (stage space on stage).
    Matrix concatenatedMatrix() const;

    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds in the space of target (nullptr: this object's own space).
    // Invisible children count.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    // A point in stage coordinates; shapeFlag tests drawn pixels rather than
    // the bounding box.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    // Dispatch with bubbling for events that bubble: the chain from this
    // object up to the top is fixed before the first listener runs.
    bool dispatchEvent(Event& event) override;

    // Draws the object shifted by (dx, dy) in its parent's space, the shift
    // easing to nothing over durationMs of the timers' clock, while its
    // position (what hit tests, overlaps and layering read) is already final:
    // a moved object seems to travel there.
    void glideFrom(double dx, double dy, double durationMs);
    // Off, every glide is a jump (a player who asked for less motion).
    static void setGlidesEnabled(bool on);
    // The shift the drawing has now; (0, 0) once the glide is over.
    Point glideOffset() const;
    // A lasting shift of the drawing alone (a carried figure lifted off the
    // floor), on top of any glide; position, bounds and hits ignore it.
    void setDisplayOffset(double dx, double dy) { lift_ = {dx, dy}; }
    Point displayOffset() const { return lift_; }
    // A lasting scale of the drawing alone about the object's origin (a
    // figure far off in a doorway); position, bounds and hits ignore it.
    void setDisplayScale(double s) { displayScale_ = std::isfinite(s) && s > 0 ? s : 1; }
    double displayScale() const { return displayScale_; }
    // Draws the object at scale `from` about its origin, easing to the lasting
    // display scale over durationMs (with glides; off, it is a jump).
    void scaleGlideFrom(double from, double durationMs);
    // The drawing's scale now: the lasting one, eased from a scale glide.
    double drawnScale() const;

    // Draws this object and everything under it; toTarget maps its parent's
    // space to the renderer's target.
    void render(Renderer& renderer, const Matrix& parentToTarget, double parentAlpha);

    // Whether this object can take pointer events itself (containers and
    // text fields); plain drawings pass their hits to their container.
    virtual bool isInteractive() const { return false; }

    // Class name for the automation protocol.
    virtual std::string className() const { return "DisplayObject"; }
    // Game fields for the automation protocol; the runtime has none.
    virtual void describe(FieldSink& /*sink*/) const {}

    // Tick phases 1 and 2 (see MovieClip.h). Containers pass them on.
    virtual void advanceTimeline() {}
    virtual void runFrameScripts() {}

    // Bounds of this object's own drawing in local space, without children.
    virtual Rectangle contentBounds() const { return {}; }
    // Bounds of the drawing and all children, through a local-to-space map.
    virtual Rectangle boundsThrough(const Matrix& localToSpace) const;
    // Whether the local point touches this object's own drawing.
    virtual bool hitContent(double /*lx*/, double /*ly*/, bool /*shapeFlag*/) const { return false; }

    static double quantizeAlpha(double v);

    // Property flags of codeSet().
    enum : unsigned { kX = 1, kY = 2, kScaleX = 4, kScaleY = 8, kRotation = 16, kAlpha = 32 };
    unsigned codeSet() const { return codeSet_; }
    void clearCodeSet() { codeSet_ = 0; }
    // Writes from a timeline: each property only where code has not set it.
    void setFromTimeline(double px, double py, double sx, double sy, double rot, double a);

protected:
    virtual void renderContent(Renderer& /*renderer*/, const Matrix& /*toTarget*/, double /*alpha*/) {}
    void listenersChanged(const std::string& type, bool hasAny) override;

private:
    friend class DisplayObjectContainer;
    const DisplayObject* root_const() const;

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    unsigned codeSet_ = 0;
    DisplayObjectContainer* parent_ = nullptr;
    struct Glide {
        double dx = 0, dy = 0, startMs = 0, durationMs = 0;
    } glide_;
    Point lift_{0, 0};
    double displayScale_ = 1;
    struct ScaleGlide {
        double from = 1, startMs = 0, durationMs = 0;
    } scaleGlide_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
