#pragma once
// The root of the display list: a fixed 800 x 480 document placed in the
// window (stretched in both axes, or kept in proportion between bars), the
// pointer mapped back through the same placement, and the tick that drives
// everything. Tick order:
//   0. deliver what came in since the last tick: pointer and key input, then
//      the other phase-0 sources in the order they were added (due Timers,
//      sound end notices, service results);
//   1. advance playing timelines, depth first, constructing new children;
//   2. run the frame scripts of the frames entered;
//   3. dispatch "enterFrame";
//   4. render (by the caller; the desktop may render more often than it ticks).
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Renderer.h"

namespace rt {

class Stage : public DisplayObjectContainer {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;

    Stage();
    ~Stage() override;

    std::string className() const override { return "Stage"; }

    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps) { frameRate_ = fps > 0 ? fps : 20; }
    std::uint64_t tickCount() const { return ticks_; }
    // Ticks begun by any stage of the process; a clip created in tick t
    // first advances in tick t + 1 (MovieClip.h).
    static std::uint64_t ticksBegun();

    // How the stage fills a window of another shape. Stretch (exact fit, each
    // axis scaled on its own) is the device's; KeepProportions scales both
    // axes alike and centres the stage between bars.
    enum class Fit { Stretch, KeepProportions };
    void setFit(Fit fit) { fit_ = fit; }
    Fit fit() const { return fit_; }
    void setWindowSize(int w, int h);
    int windowWidth() const { return windowW_; }
    int windowHeight() const { return windowH_; }
    Point windowToStage(double wx, double wy) const;
    Matrix stageToWindow() const;
    // The placement in any target of w x h pixels (the window's drawable
    // may have more pixels than the window has points).
    Matrix stageToTarget(int w, int h) const;
    // The part of such a target the stage covers; the rest is bars.
    Rectangle stageRectIn(int w, int h) const;
    // The bars take the current screen's own background colour (0xRRGGBB),
    // which only the game knows; without a source they are black.
    void setBarColourSource(std::function<std::uint32_t()> source) { barColour_ = std::move(source); }
    std::uint32_t barColour() const { return barColour_ ? barColour_() & 0xFFFFFFu : 0; }
    // Draws the whole stage into a target of w x h pixels: the bars, the
    // stage's own background (0xRRGGBB) and the display list, clipped to the
    // stage so that nothing placed off the stage shows in the bars.
    void renderInto(Renderer& renderer, int w, int h, std::uint32_t background);

    // Input, in stage coordinates; queued and delivered in phase 0. The pointer
    // position (and an object being dragged) follows at once, so a drag tracks
    // the finger at the display rate.
    enum class PointerAction { Down, Move, Up };
    void queuePointer(PointerAction action, double stageX, double stageY);
    void queueKey(const std::string& key);
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }
    bool pointerDown() const { return pointerDown_; }
    // Delivers the queued input now (phase 0 does this on every tick).
    void deliverInput();
    // Sees every input as it is queued and every delivery (a replay's
    // recorder); nullptr: none.
    class InputObserver {
    public:
        virtual ~InputObserver() = default;
        virtual void pointerQueued(PointerAction action, double stageX, double stageY) = 0;
        virtual void keyQueued(const std::string& key) = 0;
        virtual void delivered() = 0;
    };
    void setInputObserver(InputObserver* observer) { inputObserver_ = observer; }

    // Drag: the object's position follows the pointer keeping the offset it
    // had when the drag began (or its origin under the pointer).
    void startDrag(DisplayObject* object, bool lockCenter = false);
    void stopDrag();
    DisplayObject* dragged() const { return dragged_.lock().get(); }

    // Phase-0 sources after input, called in the order added.
    void addPhase0Source(std::function<void()> source);

    // One logic tick (phases 0 to 3).
    void tick();

    // Objects with an "enterFrame" listener, on the display list or not.
    static void rememberEnterFrameListener(DisplayObject* o);
    static void forgetEnterFrameListener(DisplayObject* o);

    // The object under the pointer in the last delivered event (for the
    // hand cursor and the hover looks).
    DisplayObject* hoverTarget() const { return hover_.lock().get(); }

private:
    struct PointerInput {
        PointerAction action;
        double x, y;
    };
    void deliverPointer(const PointerInput& in);
    void dispatchMouse(DisplayObject* target, const char* type, double x, double y, bool bubbles);
    void updateHover(DisplayObject* target, double x, double y);
    void moveDragged();

    int frameRate_ = 20;
    std::uint64_t ticks_ = 0;
    int windowW_ = kWidth, windowH_ = kHeight;
    Fit fit_ = Fit::Stretch;
    std::function<std::uint32_t()> barColour_;
    double mouseX_ = 0, mouseY_ = 0;
    bool pointerDown_ = false;
    std::deque<PointerInput> pointerQueue_;
    std::deque<std::string> keyQueue_;
    std::vector<std::function<void()>> phase0_;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<DisplayObject> hover_;
    std::weak_ptr<DisplayObject> dragged_;
    double dragDx_ = 0, dragDy_ = 0;
    InputObserver* inputObserver_ = nullptr;
};

}  // namespace rt
