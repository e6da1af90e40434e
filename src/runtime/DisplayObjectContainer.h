#pragma once
// A display object with ordered children; index 0 is drawn first (bottom).
// Adding a child that has a parent moves it.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/HitMap.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;
    DisplayObjectPtr getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    // Moves a child to the place just beneath another child (nothing when
    // either is not a child here).
    void setChildBeneath(const DisplayObject* child, const DisplayObject* anchor);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    bool contains(const DisplayObject* other) const;  // itself or any descendant
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // While the hold answers true, no timeline in this object or beneath it
    // moves on by itself (a figure's idle loop stands on its frame); a goto
    // from code still shows its frame and runs its script.
    void holdTimelinesWhile(std::function<bool()> hold) { timelineHold_ = std::move(hold); }
    bool timelinesHeld() const { return timelineHold_ && timelineHold_(); }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // The object that takes a pointer event at this stage point, or nullptr.
    // Front to back; invisible objects are skipped; an object with
    // mouseEnabled off never takes events itself but its children may;
    // mouseChildren off makes the container take its children's hits.
    DisplayObject* mouseTargetAt(double stageX, double stageY);

    std::string className() const override { return "DisplayObjectContainer"; }
    bool isInteractive() const override { return true; }
    void advanceTimeline() override;
    void runFrameScripts() override;
    bool hitContent(double lx, double ly, bool shapeFlag) const override;
    Rectangle boundsThrough(const Matrix& localToSpace) const override;

protected:
    void renderChildren(Renderer& renderer, const Matrix& toTarget, double alpha);
    void renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) override;
    // Own drawing (a Sprite's graphics) hit test, children excluded.
    virtual bool hitOwnContent(double /*lx*/, double /*ly*/, bool /*shapeFlag*/) const { return false; }

private:
    friend class DisplayObject;
    friend class HitMap;
    void attach(const DisplayObjectPtr& child, int index);
    void detach(int index);
    // Returns 1 when taken by target (written), 0 when nothing was hit, -1 when
    // a hit landed on something that does not take events (passes through).
    int findTarget(double stageX, double stageY, DisplayObject*& target);
    // The hit areas that take hits, front to back, as findTarget visits them.
    void collectHitAreas(std::vector<HitMap::Area>& out);

    std::vector<DisplayObjectPtr> children_;
    std::function<bool()> timelineHold_;
    bool mouseChildren_ = true;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace rt
