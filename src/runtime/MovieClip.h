#pragma once
// A sprite with a timeline from the symbol library: a playhead over frames
// (counted from 1), labels, built-in actions and code frame scripts, and the
// children that the timeline places, moves and removes.
//
// Tick order (Stage::tick):
//   0. deliver what came in since the last tick, in this order: pointer and
//      key input, due Timers, sound end notices, service results;
//   1. advance playing timelines, depth first (a clip, then its children),
//      constructing the children placed on the frames entered;
//   2. run the frame scripts of the frames entered, depth first (children
//      before their clip);
//   3. dispatch "enterFrame" (the root's per-frame handler);
//   4. render (desktop only, may run more often than logic).
//
// Rules:
// - A clip created in tick t first advances in tick t + 1. A one-frame clip
//   never re-enters its frame.
// - Children placed on a frame are constructed, their constructors run,
//   before the script of that frame; a clip builds its first frame in its own
//   constructor, so a subclass constructor finds its named children.
// - An instance is identified by (layer, id) and stays the same object over
//   consecutive spans of its layer, also across a goto or the loop; one that
//   ends is removed. When its span changes, the timeline writes its
//   transform again, even where code had set it.
// - Code that sets x, y, scale, rotation or alpha of a timeline child keeps
//   it for the rest of that span. The timeline never writes visible.
// - A goto, nextFrame or prevFrame called by code runs the entered frame's
//   script (and the first-frame scripts of the children it placed) before it
//   returns. A goto inside a frame script of the same clip ends that frame:
//   when the script returns, the target frame's script runs at once.
// - A clip entered into a frame outside the tick (created by code in
//   phase 3, say) runs that frame's script in the next phase 2 that reaches
//   it, or at the latest before it moves on in phase 1.
// - A code script added with addFrameScript replaces the layout's built-in
//   action on that frame.
//
// Usage:
//   auto heart = Library::create<MovieClip>("HEART");
//   heart->gotoAndStop("empty");
//   heart->addFrameScript(3, [&] { heart->stop(); });
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "runtime/Sprite.h"
#include "runtime/Timeline.h"

namespace rt {

struct Symbol;

struct FrameLabel {
    std::string name;
    int frame;
    bool operator==(const FrameLabel&) const = default;
};

class MovieClip : public Sprite {
public:
    // Takes the timeline the library prepared for this construction (see
    // Library::create); a clip made without the library has one empty frame.
    MovieClip();
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return timeline_->totalFrames(); }
    // The last label at or before the playhead; empty when there is none.
    std::string currentLabel() const;
    std::vector<FrameLabel> currentLabels() const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frames and labels that do not exist throw std::out_of_range naming the
    // symbol.
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    // One frame on or back and stop; nothing at the last (first) frame but
    // the stop.
    void nextFrame();
    void prevFrame();

    // A code script for a 1-based frame; an empty function removes it, so
    // the layout's action on that frame applies again.
    void addFrameScript(int frame, std::function<void()> script);

    // The linkage class name ("Shop" for "Shop1"); "MovieClip" without a symbol.
    std::string className() const override;
    // The symbol it was made from; empty without one.
    const std::string& symbolName() const;
    const Timeline& timeline() const { return *timeline_; }
    // currentFrame, currentLabel (null when none), totalFrames, isPlaying,
    // for the automation protocol.
    nlohmann::json timelineProps() const;

    void advanceTimeline() override;
    void runFrameScripts() override;

    // What the library hands to the next MovieClip constructed.
    struct Construction {
        std::shared_ptr<const Timeline> timeline;  // keeps the library alive
        const Symbol* symbol = nullptr;
        int frame = 1;
        std::optional<bool> playing;
    };
    class Prepared {
    public:
        explicit Prepared(Construction* c);
        ~Prepared();
        Prepared(const Prepared&) = delete;
        Prepared& operator=(const Prepared&) = delete;
        bool taken() const;

    private:
        Construction* previous_;
        Construction* mine_;
    };

private:
    // The instance of one track of the timeline.
    struct Slot {
        DisplayObjectPtr object;
        int span = -1;
    };

    std::string where() const;
    int frameOf(const std::string& label, const char* op) const;
    void checkFrame(int frame, const char* op) const;
    void gotoFrame(int frame, bool play, const char* op);
    // Moves the playhead and makes the children match the frame.
    void enter(int frame);
    void build(int frame, bool sequential);
    void place(int track, int spanIndex, int frame);
    int insertionIndex(int track) const;
    void runChildScripts();
    void evaluateFrame();
    const std::function<void()>* scriptAt(int frame) const;
    void runAction(const Timeline::Action& action);
    template <class F>
    void forEachChild(F&& f);

    std::shared_ptr<const Timeline> timeline_;
    const Symbol* symbol_ = nullptr;  // owned with the timeline
    int currentFrame_ = 1;
    bool playing_ = false;
    bool frameDue_ = true;  // the current frame's script has not run yet
    bool inScript_ = false;
    std::uint64_t born_ = 0;
    std::vector<Slot> slots_;
    std::vector<std::pair<int, std::function<void()>>> scripts_;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace rt
