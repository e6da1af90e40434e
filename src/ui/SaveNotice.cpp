/*
 * Tells the player what data::SaveStatus reports, in a clip that slides in at the top of the
 * overlay, holds and slides out. install makes show the listener; show fills the clip and gives it
 * a frame listener, through which tick moves it by its age and takes it down at the end. One
 * static record holds the notice, and a new notice takes the place of the old. Where no clip can
 * be made, the words go to stderr.
 */
#include "ui/SaveNotice.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "ui/Global.h"

namespace ui {

namespace {

using Event = data::SaveStatus::Event;

// The one notice showing (the overlay owns it), the frames it has been shown,
// and the tick at which stores were last said to fail.
struct Showing {
    std::weak_ptr<rt::MovieClip> clip;
    int age = 0;
    rt::ListenerHandle ticks = 0;
    Event event = Event::NotSaving;
    // Empty until a failure has been shown, and again after SavedAgain, so that the next failure
    // is told without a wait.
    std::optional<std::uint64_t> toldFailingAt;
};
Showing& showing() {
    static Showing s;
    return s;
}

// The clip's y at a given age. For a height of 40 it starts at -44, just out of sight; halfway
// through the slide in, shown is 0.5 and eased 0.75, so y is -11 + 0.75 * kTopY; in full view it
// is kTopY. During the last kSlideFrames `out` grows and the same path runs backwards.
double slideY(double height, int age) {
    const int total = SaveNotice::kSlideFrames * 2 + SaveNotice::kHoldFrames;
    int in = std::min(age, SaveNotice::kSlideFrames);
    int out = std::max(0, age - (total - SaveNotice::kSlideFrames));
    double shown = double(in - out) / SaveNotice::kSlideFrames;  // 0 hidden .. 1 in view
    // Quick at first and slow near full view; on the way out it therefore starts slowly and speeds
    // up.
    double eased = 1 - (1 - shown) * (1 - shown);
    return -height - 4 + (height + 4 + SaveNotice::kTopY) * eased;
}

// Forgets the clip before removing it, while the local pointer keeps it alive. toldFailingAt is
// left alone, so the wait between reminders outlasts the notice.
void takeDown() {
    auto& s = showing();
    auto clip = s.clip.lock();
    s.clip.reset();
    if (!clip) return;
    clip->removeEventListener(rt::Event::ENTER_FRAME, s.ticks);
    if (auto* parent = clip->parent()) parent->removeChild(clip);
}

void tick() {
    auto& s = showing();
    auto clip = s.clip.lock();
    if (!clip) return;
    ++s.age;
    // The last age still draws the clip, by then back out of sight; it is removed one frame later.
    if (s.age > SaveNotice::kSlideFrames * 2 + SaveNotice::kHoldFrames) return takeDown();
    clip->setY(slideY(clip->getBounds(clip.get()).height, s.age));
}

std::uint64_t ticksNow(const rt::DisplayObject& root) {
    const rt::Stage* stage = root.stage();
    return stage ? stage->tickCount() : 0;
}

void setText(rt::MovieClip& clip, const char* name, const std::string& text) {
    if (auto* t = dynamic_cast<rt::TextField*>(clip.getChildByName(name).get())) t->setText(text);
}

}  // namespace

// The title and the line beneath it. The line for DamagedFresh is left open because the file's
// name from keptLine follows it.
std::pair<std::string, std::string> SaveNotice::words(Event event) {
    switch (event) {
        case Event::UnreadableOnBackup:
            return {"Your saved game could not be read", "Playing on from its backup; the file is kept as it is"};
        case Event::UnreadableFresh:
            return {"Your saved game could not be read", "Playing a new game; the file is kept as it is"};
        case Event::DamagedOnBackup:
            return {"Your saved progress was damaged", "The last good copy was loaded"};
        case Event::DamagedFresh:
            return {"Your saved progress could not be read", "A new game was started. The damaged file is kept as"};
        case Event::FolderInUse:
            return {"The salon is open in another window", "Play on there: this window closes by itself"};
        case Event::NotSaving:
            return {"Your progress is not being saved", "Play on: the game tries again at the next save"};
        case Event::SavedAgain:
            return {"Your progress is saved again", "Everything you did meanwhile is stored"};
    }
    return {};
}

std::string SaveNotice::keptLine(Event event) {
    return event == Event::DamagedFresh ? data::SaveStatus::keptAs() : "";
}

rt::MovieClip* SaveNotice::current() { return showing().clip.lock().get(); }

void SaveNotice::show(Event event) {
    auto [title, line] = words(event);
    const std::string kept = keptLine(event);
    auto* root = shell::Main::GetInstance();
    auto overlay = root ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root->getChildByName("overlay"))
                        : nullptr;
    auto clip = overlay && rt::Library::current()
                    ? std::dynamic_pointer_cast<rt::MovieClip>(rt::Library::create("SAVENOTICE"))
                    : nullptr;
    // Stands before the repeat test, so without a screen each failed store is printed.
    if (!clip) {
        // No screen to show it on (a tool or test without the game's root).
        std::fprintf(stderr, "salon: %s. %s%s%s\n", title.c_str(), line.c_str(), kept.empty() ? "" : " ",
                     kept.c_str());
        return;
    }
    auto& s = showing();
    if (event == Event::NotSaving) {
        // Every failed store reports; the player is reminded while they play
        // on, but not at every store.
        std::uint64_t now = ticksNow(*root);
        // The values are unsigned: a tick count that began again below the stored one wraps to a
        // huge difference and counts as no repeat.
        bool repeat = s.toldFailingAt && now - *s.toldFailingAt < std::uint64_t(kRepeatFrames);
        // Also silent while the same notice is still up. The tick is noted only for a notice that
        // is really shown, so silent failures do not push the next reminder back.
        if (repeat || (current() && s.event == Event::NotSaving)) return;
        s.toldFailingAt = now;
    } else if (event == Event::SavedAgain) {
        s.toldFailingAt.reset();
    }
    // Comes after the early return, so a reminder that is held back leaves the present notice in
    // place.
    takeDown();
    s.event = event;
    clip->name = "saveNotice";
    bool good = event == Event::SavedAgain;
    // The name a damaged file is kept as takes a line of its own.
    clip->gotoAndStop(good ? "ok" : kept.empty() ? "warn" : "warn long");
    setText(*clip, "tTitle", title);
    setText(*clip, "tText", line);
    setText(*clip, "tName", kept);
    Global::setMouseEnabled(clip.get(), false);
    s.clip = clip;
    s.age = 0;
    // Measured only once the frame and texts are set, as both can change the size.
    double width = clip->getBounds(clip.get()).width;
    clip->setX((rt::Stage::kWidth - width) / 2);
    // Put at its hidden place before it joins the overlay, so it cannot appear elsewhere before
    // the first tick.
    clip->setY(slideY(clip->getBounds(clip.get()).height, 0));
    s.ticks = clip->addEventListener(rt::Event::ENTER_FRAME, [](rt::Event&) { tick(); });
    overlay->addChild(clip);
}

void SaveNotice::install() {
    data::SaveStatus::setListener([](Event e) { show(e); });
}

}  // namespace ui
