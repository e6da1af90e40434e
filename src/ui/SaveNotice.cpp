#include "ui/SaveNotice.h"

#include <algorithm>
#include <cstdio>

#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "ui/Global.h"

namespace ui {

namespace {

using Event = data::SaveStatus::Event;

// The one notice showing: its clip and the frames it has been shown.
struct Showing {
    std::shared_ptr<rt::MovieClip> clip;
    int age = 0;
    rt::ListenerHandle ticks = 0;
};
Showing& showing() {
    static Showing s;
    return s;
}

double slideY(double height, int age) {
    const int total = SaveNotice::kSlideFrames * 2 + SaveNotice::kHoldFrames;
    int in = std::min(age, SaveNotice::kSlideFrames);
    int out = std::max(0, age - (total - SaveNotice::kSlideFrames));
    double shown = double(in - out) / SaveNotice::kSlideFrames;  // 0 hidden .. 1 in view
    double eased = 1 - (1 - shown) * (1 - shown);
    return -height - 4 + (height + 4 + SaveNotice::kTopY) * eased;
}

void takeDown() {
    auto& s = showing();
    if (!s.clip) return;
    s.clip->removeEventListener(rt::Event::ENTER_FRAME, s.ticks);
    if (auto* parent = s.clip->parent()) parent->removeChild(s.clip);
    s.clip.reset();
}

void tick() {
    auto& s = showing();
    if (!s.clip) return;
    ++s.age;
    if (s.age > SaveNotice::kSlideFrames * 2 + SaveNotice::kHoldFrames) return takeDown();
    s.clip->setY(slideY(s.clip->getBounds(s.clip.get()).height, s.age));
}

void setText(rt::MovieClip& clip, const char* name, const std::string& text) {
    if (auto* t = dynamic_cast<rt::TextField*>(clip.getChildByName(name).get())) t->setText(text);
}

}  // namespace

std::pair<std::string, std::string> SaveNotice::words(Event event) {
    switch (event) {
        case Event::UnreadableOnBackup:
            return {"Your saved game could not be read", "Playing on from its backup; the file is kept as it is"};
        case Event::UnreadableFresh:
            return {"Your saved game could not be read", "Playing a new game; the file is kept as it is"};
        case Event::NotSaving:
            return {"Your progress is not being saved", "Play on: the game tries again at the next save"};
        case Event::SavedAgain:
            return {"Your progress is saved again", "Everything you did meanwhile is stored"};
    }
    return {};
}

rt::MovieClip* SaveNotice::current() { return showing().clip.get(); }

void SaveNotice::show(Event event) {
    auto [title, line] = words(event);
    auto* root = shell::Main::GetInstance();
    auto overlay = root ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root->getChildByName("overlay"))
                        : nullptr;
    auto clip = overlay && rt::Library::current()
                    ? std::dynamic_pointer_cast<rt::MovieClip>(rt::Library::create("SAVENOTICE"))
                    : nullptr;
    if (!clip) {
        // No screen to show it on (a tool or test without the game's root).
        std::fprintf(stderr, "salon: %s. %s\n", title.c_str(), line.c_str());
        return;
    }
    takeDown();
    clip->name = "saveNotice";
    bool good = event == Event::SavedAgain;
    clip->gotoAndStop(good ? "ok" : "warn");
    setText(*clip, "tTitle", title);
    setText(*clip, "tText", line);
    Global::setMouseEnabled(clip.get(), false);
    auto& s = showing();
    s.clip = clip;
    s.age = 0;
    double width = clip->getBounds(clip.get()).width;
    clip->setX((rt::Stage::kWidth - width) / 2);
    clip->setY(slideY(clip->getBounds(clip.get()).height, 0));
    s.ticks = clip->addEventListener(rt::Event::ENTER_FRAME, [](rt::Event&) { tick(); });
    overlay->addChild(clip);
}

void SaveNotice::install() {
    data::SaveStatus::setListener([](Event e) { show(e); });
}

}  // namespace ui
