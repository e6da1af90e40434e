/*
 * Moves a clip's playhead and keeps its children, frame scripts and built-in actions in step with
 * it. The constructor takes the timeline left for it in a thread-local pointer and builds the
 * start frame. After that a change of frame goes through enter, which marks the new frame's script
 * as due and lets build match the track slots to the spans on that frame. Scripts run separately:
 * advanceTimeline moves playheads and a later runFrameScripts pass runs what is due, while a goto
 * from code does both at once unless the clip is inside its own script.
 */
#include "runtime/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/Symbol.h"

namespace rt {

namespace {

// Set by Library while it constructs a clip; taken by the MovieClip constructor.
thread_local MovieClip::Construction* pendingConstruction = nullptr;

// Frame scripts loop forever when each jumps to another frame that jumps on.
constexpr int kMaxJumpsPerEvaluation = 1000;

// One shared timeline serves the clips made without the library. It is indexed before it becomes
// const, since nothing can change it afterwards.
const std::shared_ptr<const Timeline>& emptyTimeline() {
    static const std::shared_ptr<const Timeline> empty = [] {
        auto t = std::make_shared<Timeline>();
        t->index();
        return t;
    }();
    return empty;
}

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, 540 becomes
// 180, and -180 itself becomes 180.
double normalizedRotation(double degrees) {
    if (degrees > -180 && degrees <= 180) return degrees;
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}

// While a script runs, the clip and everything above it stay alive: the
// loops that led to the script carry on over them afterwards, whatever the
// script removed.
class KeepChain {
public:
    // Objects that no shared_ptr owns give an empty lock and are skipped; there is nothing to hold
    // for them.
    void hold(DisplayObject* from) {
        for (DisplayObject* o = from; o; o = o->parent())
            if (auto owned = o->weak_from_this().lock()) kept_.push_back(std::move(owned));
    }
    bool holding() const { return !kept_.empty(); }

private:
    std::vector<DisplayObjectPtr> kept_;
};

}  // namespace

// Preparations nest like a stack: the one that was pending is remembered here and put back by the
// destructor, also when a constructor throws.
MovieClip::Prepared::Prepared(Construction* c) : previous_(pendingConstruction), mine_(c) {
    pendingConstruction = c;
}

MovieClip::Prepared::~Prepared() { pendingConstruction = previous_; }

// The MovieClip constructor clears the pointer when it takes the construction, so a pointer that
// still equals mine_ means no clip took it.
bool MovieClip::Prepared::taken() const { return pendingConstruction != mine_; }

MovieClip::MovieClip() : born_(Stage::ticksBegun()) {
    Construction* c = pendingConstruction;
    // Cleared before build runs, because build constructs children, and a child clip would
    // otherwise take its parent's construction.
    pendingConstruction = nullptr;
    int start = 1;
    if (c) {
        timeline_ = std::move(c->timeline);
        symbol_ = c->symbol;
        // A start frame outside the timeline is pulled in rather than refused: with 10 frames, 0
        // gives 1 and 99 gives 10.
        start = std::clamp(c->frame, 1, timeline_->totalFrames());
        playing_ = c->playing.value_or(timeline_->totalFrames() > 1);
    } else {
        timeline_ = emptyTimeline();
    }
    // One slot per track, sized before build, which walks the slots and uses their index as the
    // track number.
    slots_.resize(timeline_->tracks().size());
    currentFrame_ = start;
    // The start frame does not pass through enter; its script is due because frameDue_ starts out
    // true. The false asks for a full pass, as no slot is filled yet.
    build(start, false);
}

MovieClip::~MovieClip() = default;

std::string MovieClip::where() const { return symbol_ ? symbol_->where() : std::string("MovieClip"); }

std::string MovieClip::className() const { return symbol_ ? symbol_->linkage() : std::string("MovieClip"); }

const std::string& MovieClip::symbolName() const {
    static const std::string none;
    return symbol_ ? symbol_->name : none;
}

std::string MovieClip::currentLabel() const {
    const std::string* l = timeline_->labelAt(currentFrame_);
    return l ? *l : std::string();
}

std::vector<FrameLabel> MovieClip::currentLabels() const {
    std::vector<FrameLabel> out;
    for (auto& [name, frame] : timeline_->labels) out.push_back({name, frame});
    return out;
}

nlohmann::json MovieClip::timelineProps() const {
    const std::string* l = timeline_->labelAt(currentFrame_);
    return {{"currentFrame", currentFrame_},
            {"currentLabel", l ? nlohmann::json(*l) : nlohmann::json(nullptr)},
            {"totalFrames", totalFrames()},
            {"isPlaying", playing_}};
}

void MovieClip::checkFrame(int frame, const char* op) const {
    if (frame < 1 || frame > totalFrames())
        throw std::out_of_range(where() + ": " + op + ": frame " + std::to_string(frame) + " is not in 1.." +
                                std::to_string(totalFrames()));
}

int MovieClip::frameOf(const std::string& label, const char* op) const {
    int f = timeline_->frameOfLabel(label);
    // Frames count from 1, so 0 is free to mean that the label was not found.
    if (f == 0) throw std::out_of_range(where() + ": " + op + ": no label \"" + label + "\"");
    return f;
}

void MovieClip::gotoAndPlay(int frame) { gotoFrame(frame, true, "gotoAndPlay"); }
void MovieClip::gotoAndPlay(const std::string& label) { gotoFrame(frameOf(label, "gotoAndPlay"), true, "gotoAndPlay"); }
void MovieClip::gotoAndStop(int frame) { gotoFrame(frame, false, "gotoAndStop"); }
void MovieClip::gotoAndStop(const std::string& label) { gotoFrame(frameOf(label, "gotoAndStop"), false, "gotoAndStop"); }

void MovieClip::nextFrame() {
    if (currentFrame_ < totalFrames())
        gotoFrame(currentFrame_ + 1, false, "nextFrame");
    else
        stop();
}

void MovieClip::prevFrame() {
    if (currentFrame_ > 1)
        gotoFrame(currentFrame_ - 1, false, "prevFrame");
    else
        stop();
}

// The check comes before any change, so a bad frame throws and leaves the clip as it was. playing_
// is set before scripts run, so a stop() or play() in the entered frame's script has the last
// word.
void MovieClip::gotoFrame(int frame, bool play, const char* op) {
    checkFrame(frame, op);
    playing_ = play;
    // A goto to the current frame does not enter it again: a script that has already run is not
    // repeated, but one still due runs below.
    if (frame != currentFrame_) enter(frame);
    // Inside its own script the evaluation loop runs the new frame's script
    // once the current one returns.
    if (!inScript_) runFrameScripts();
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    checkFrame(frame, "addFrameScript");
    // scripts_ stays sorted by frame with one entry per frame. The search gives either the frame's
    // entry or the place to insert it, and scriptAt relies on that order.
    auto it = std::lower_bound(scripts_.begin(), scripts_.end(), frame,
                               [](const auto& entry, int f) { return entry.first < f; });
    bool exists = it != scripts_.end() && it->first == frame;
    if (!script) {
        if (exists) scripts_.erase(it);
        return;
    }
    if (exists)
        it->second = std::move(script);
    else
        scripts_.insert(it, {frame, std::move(script)});
}

// The result points into scripts_, so adding or removing a script can make it invalid.
const std::function<void()>* MovieClip::scriptAt(int frame) const {
    if (scripts_.empty()) return nullptr;
    auto it = std::lower_bound(scripts_.begin(), scripts_.end(), frame,
                               [](const auto& entry, int f) { return entry.first < f; });
    return it != scripts_.end() && it->first == frame ? &it->second : nullptr;
}

void MovieClip::enter(int frame) {
    // Compared before currentFrame_ changes. Going from 4 to 5 is sequential; looping from 10 to 1
    // is not.
    bool sequential = frame == currentFrame_ + 1;
    currentFrame_ = frame;
    frameDue_ = true;
    build(frame, sequential);
}

void MovieClip::build(int frame, bool sequential) {
    const Timeline& tl = *timeline_;
    // This shortcut holds only for a step from the frame just before, whose children are already
    // in place. After a jump the slots may differ even where the frame itself brings no change.
    if (sequential && !tl.changesAt(frame)) return;
    for (size_t t = 0; t < slots_.size(); ++t) {
        Slot& slot = slots_[t];
        // A negative index means the track is empty on this frame; the slot is then emptied below
        // and nothing is placed.
        const int s = tl.spanAt(int(t), frame);
        if (s >= 0 && s == slot.span) {
            const Timeline::Span& span = tl.span(int(t), s);
            if (span.animated && slot.object) {
                Timeline::Key k = Timeline::transformAt(span, frame);
                slot.object->setFromTimeline(k.x, k.y, k.scaleX, k.scaleY, normalizedRotation(k.rotation), k.alpha);
            }
            continue;
        }
        // Equal run values mark spans that share one object, so it is kept, with its own state,
        // instead of being constructed anew.
        if (s >= 0 && slot.span >= 0 && tl.span(int(t), s).run == tl.span(int(t), slot.span).run) {
            // The next span of the same object: the timeline takes its transform back.
            const Timeline::Span& span = tl.span(int(t), s);
            slot.span = s;
            if (slot.object) {
                // The marks of code-set values go first, so that they cannot hold back the
                // transform written below.
                slot.object->clearCodeSet();
                if (!span.name.empty()) slot.object->name = span.name;
                Timeline::Key k = Timeline::transformAt(span, frame);
                slot.object->setFromTimeline(k.x, k.y, k.scaleX, k.scaleY, normalizedRotation(k.rotation), k.alpha);
            }
            continue;
        }
        // Code may have removed the object or moved it to another parent; then only the slot lets
        // go of it.
        if (slot.object && slot.object->parent() == this) removeChild(slot.object.get());
        // Emptied before place, so that the slot holds no old object if instantiate throws.
        slot = Slot{};
        if (s >= 0) place(int(t), s, frame);
    }
}

void MovieClip::place(int track, int spanIndex, int frame) {
    const Timeline::Span& span = timeline_->span(track, spanIndex);
    DisplayObjectPtr object = Library::instantiate(timeline_, span);
    object->name = span.name;
    // Only false is written, so with a true flag the child keeps what its constructor chose.
    if (!span.visible) object->setVisible(false);
    if (!span.mouseEnabled) object->setMouseEnabled(false);
    Timeline::Key k = Timeline::transformAt(span, frame);
    object->setFromTimeline(k.x, k.y, k.scaleX, k.scaleY, normalizedRotation(k.rotation), k.alpha);
    Slot& slot = slots_[size_t(track)];
    slot.object = object;
    slot.span = spanIndex;
    addChildAt(object, insertionIndex(track));
}

// build goes from the lowest track up, so the lower slots already match the frame. If track 1 is
// empty and track 0's object is at index 0, an object for track 2 goes to index 1.
int MovieClip::insertionIndex(int track) const {
    // Just above the nearest lower track's instance; code-added children stay on top.
    for (int t = track - 1; t >= 0; --t) {
        const DisplayObjectPtr& below = slots_[size_t(t)].object;
        if (below && below->parent() == this) return getChildIndex(below.get()) + 1;
    }
    return 0;
}

template <class F>
void MovieClip::forEachChild(F&& f) {
    // No copy of the list: when a call changes it, the walk goes on after
    // the child it just visited, wherever that child now is.
    const auto& kids = children();
    for (size_t i = 0; i < kids.size(); ++i) {
        DisplayObject* c = kids[i].get();
        f(*c);
        if (i < kids.size() && kids[i].get() == c) continue;
        // With children A, B, C, if A goes while B is visited, B is now at 0 and the walk goes on
        // at 1 with C. If the child at 0 removes itself, i - 1 wraps round and the loop's ++i
        // brings it back to 0.
        int j = getChildIndex(c);
        i = j >= 0 ? size_t(j) : i - 1;  // removed: its follower took its place
    }
}

void MovieClip::advanceTimeline() {
    if (timelinesHeld()) return;
    if (born_ != Stage::ticksBegun()) {
        // Entering the next frame would replace currentFrame_, and the script still due would be
        // lost.
        if (frameDue_) evaluateFrame();
        const int total = totalFrames();
        // playing_ is read after that script, which may have stopped the clip. The new frame's own
        // script waits for runFrameScripts.
        if (playing_ && total > 1) enter(currentFrame_ == total ? 1 : currentFrame_ + 1);
    }
    // Children placed just now are walked too, but a clip among them does not advance, as its
    // born_ equals the current tick.
    forEachChild([](DisplayObject& c) { c.advanceTimeline(); });
}

void MovieClip::runChildScripts() {
    forEachChild([](DisplayObject& c) { c.runFrameScripts(); });
}

void MovieClip::runFrameScripts() {
    runChildScripts();
    evaluateFrame();
}

void MovieClip::evaluateFrame() {
    // A call that comes back here from the clip's own script leaves frameDue_ set, and the outer
    // loop picks it up.
    if (inScript_) return;
    KeepChain keep;
    int jumps = 0;
    while (frameDue_) {
        // Cleared before the script runs, so that finding it set afterwards means another frame
        // was entered. If frame 1's script calls gotoAndStop(5), the loop comes round with frame
        // 5.
        frameDue_ = false;
        const int frame = currentFrame_;
        const std::function<void()>* code = scriptAt(frame);
        const Timeline::Action& action = timeline_->actionAt(frame);
        if (!code && action.kind == Timeline::Action::None) return;
        if (!keep.holding()) keep.hold(this);
        inScript_ = true;
        try {
            if (code) {
                std::function<void()> run = *code;  // the script may replace itself
                run();
            } else {
                runAction(action);
            }
        } catch (...) {
            // Left set, the flag would keep this clip from running scripts again.
            inScript_ = false;
            throw;
        }
        inScript_ = false;
        if (!frameDue_) return;
        // A goto in the script entered another frame: its new children's
        // first frames, then its own script, now.
        if (++jumps > kMaxJumpsPerEvaluation)
            throw std::runtime_error(where() + ": frame scripts keep jumping (last at frame " +
                                     std::to_string(currentFrame_) + ")");
        // inScript_ is false here, so a child's script that sends this clip elsewhere runs that
        // frame's script in a nested call; frameDue_ is then clear and the loop ends.
        runChildScripts();
    }
}

// Runs with inScript_ set, so a goto action only enters its frame and evaluateFrame's loop runs
// what is there.
void MovieClip::runAction(const Timeline::Action& action) {
    switch (action.kind) {
        case Timeline::Action::Stop: stop(); break;
        case Timeline::Action::Play: play(); break;
        case Timeline::Action::GotoAndPlay: gotoAndPlay(action.frame); break;
        case Timeline::Action::GotoAndStop: gotoAndStop(action.frame); break;
        case Timeline::Action::None: break;
    }
}

}  // namespace rt
