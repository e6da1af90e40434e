/*
 * Runs two windows, the options and the import question, each held in a function-local static so
 * that there is one of either at a time. Clicks reach them through the rows that addRows puts in
 * the routing table: a row calls a PlayerOptions setter, then refreshOpen redraws the controls
 * from the settings, so the controls hold no option of their own. An import passes from
 * offerImport to confirmImport or closeImport, and whyNoImport can refuse it at either end.
 */
#include "ui/OptionsWindow.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/RecordTransfer.h"
#include "platform/Services.h"
#include "runtime/FieldSink.h"
#include "runtime/Library.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"
#include "ui/ClickRouting.h"
#include "ui/OptionSwitch.h"
#include "ui/PlayerOptions.h"

namespace ui {

namespace {

// Empty while no window is open. A window may be held here after something else took it off the
// root, which is why open() checks its parent too.
std::shared_ptr<OptionsWindow>& instance() {
    static std::shared_ptr<OptionsWindow> window;
    return window;
}

// The import question and the file it asks about. The path is emptied once an outcome shows, while
// the window stays until it is closed.
struct ImportOffer {
    std::shared_ptr<rt::MovieClip> window;
    std::string path;
};
ImportOffer& offer() {
    static ImportOffer o;
    return o;
}

rt::DisplayObjectContainer* gameRoot() { return shell::Main::GetInstance(); }

// The top-most screen the window manager shows (not the fade's cover nor the
// exit confirmation, which come and go over a screen), or none.
rt::DisplayObjectPtr shownScreen() {
    shell::Main* main = shell::Main::GetInstance();
    if (!main) return nullptr;
    // The last child is drawn on top, so the walk goes from the highest index down and the first
    // match is the top-most screen.
    for (int i = main->numChildren() - 1; i >= 0; --i) {
        auto child = main->getChildAt(i);
        for (const auto& name : shell::WindowRegistry::windowNames())
            if (name != "Transisi" && name != "Confirmation" && main->windowOf(name) == child) return child;
    }
    return nullptr;
}

// Null both when the parent has no such child and when it is of another class, so callers pass
// over a control that is not there. The pointer is borrowed from the parent.
template <class T>
T* child(rt::DisplayObjectContainer& parent, const std::string& name) {
    return dynamic_cast<T*>(parent.getChildByName(name).get());
}

void setText(rt::DisplayObjectContainer& parent, const std::string& name, const std::string& text) {
    if (auto* t = child<rt::TextField>(parent, name)) t->setText(text);
}

// Called after a setter, as notKept() tells of the latest store. Does nothing when the window has
// been closed.
void refreshOpen() {
    auto& w = instance();
    if (!w) return;
    if (!PlayerOptions::notKept().empty()) w->note(PlayerOptions::notKept());
    w->refresh();
}

// Adds the step without checking the ends, because the setters clamp: up from 100 asks for 110 and
// stays at 100.
void stepVolume(bool music, int by) {
    const auto& s = PlayerOptions::current();
    if (music)
        PlayerOptions::setMusicVolume(s.musicVolume + by);
    else
        PlayerOptions::setEffectsVolume(s.effectsVolume + by);
    refreshOpen();
}

void exportProgress() {
    auto result = data::RecordTransfer::exportRecord();
    // The file is offered only when the export succeeded and named one; the message is shown for a
    // failure as well.
    if (result.ok && !result.file.empty()) platform::Services::get().browser->offerFile(result.file);
    if (auto& w = instance()) w->note(result.message);
}

// Does nothing harmful when no question is open, so offerImport can call it first to drop an
// earlier one.
void closeImport() {
    auto& o = offer();
    if (o.window && o.window->parent()) o.window->parent()->removeChild(o.window);
    o.window.reset();
    o.path.clear();
}

// Turns the question into its answer in the same window: yes and no give way to OK. The window
// must exist, which both callers check beforehand.
void showOutcome(const std::string& message) {
    auto& o = offer();
    setText(*o.window, "tImportText", message);
    for (const char* name : {"bYesImport", "bNoImport"})
        if (auto b = o.window->getChildByName(name)) b->setVisible(false);
    if (auto b = o.window->getChildByName("bOkImport")) b->setVisible(true);
    o.path.clear();
}

void confirmImport() {
    auto& o = offer();
    if (!o.window) return;
    // Asked again here, since play may have begun while the question stood open. The import itself
    // runs before showOutcome, which empties the path it needs.
    std::string why = OptionsWindow::whyNoImport();
    showOutcome(why.empty() ? data::RecordTransfer::importRecord(o.path).message : why);
}

void addRows() {
    ClickRouting::add("bOptions", [](rt::MovieClip&) { OptionsWindow::open(); });
    ClickRouting::add("bCloseOptions", [](rt::MovieClip&) { OptionsWindow::close(); });
    ClickRouting::add("bMusicDown", [](rt::MovieClip&) { stepVolume(true, -OptionsWindow::kStep); });
    ClickRouting::add("bMusicUp", [](rt::MovieClip&) { stepVolume(true, OptionsWindow::kStep); });
    ClickRouting::add("bEffectsDown", [](rt::MovieClip&) { stepVolume(false, -OptionsWindow::kStep); });
    ClickRouting::add("bEffectsUp", [](rt::MovieClip&) { stepVolume(false, OptionsWindow::kStep); });
    ClickRouting::add("bRememberMute", [](rt::MovieClip&) {
        PlayerOptions::setRememberMute(!PlayerOptions::current().rememberMute);
        refreshOpen();
    });
    ClickRouting::add("bReducedMotion", [](rt::MovieClip&) {
        PlayerOptions::setReducedMotion(!PlayerOptions::current().reducedMotion);
        refreshOpen();
    });
    ClickRouting::add("bHudScale", [](rt::MovieClip&) {
        // A toggle between the two sizes: 100 goes to 125, and anything else goes back to 100.
        PlayerOptions::setHudScale(PlayerOptions::current().hudScale == 100 ? 125 : 100);
        refreshOpen();
    });
    ClickRouting::add("bFullScreen", [](rt::MovieClip&) {
        PlayerOptions::setFullScreen(!PlayerOptions::current().fullscreen);
        refreshOpen();
    });
    ClickRouting::add("bKeepProportions", [](rt::MovieClip&) {
        // The setting is kept the other way round, so its present value is the new choice: with
        // stretchToFit true this asks to keep proportions, which stores false.
        PlayerOptions::setKeepProportions(PlayerOptions::current().stretchToFit);
        refreshOpen();
    });
    ClickRouting::add("bExportProgress", [](rt::MovieClip&) { exportProgress(); });
    ClickRouting::add("bYesImport", [](rt::MovieClip&) { confirmImport(); });
    ClickRouting::add("bNoImport", [](rt::MovieClip&) { closeImport(); });
    ClickRouting::add("bOkImport", [](rt::MovieClip&) { closeImport(); });
}

}  // namespace

OptionsWindow::OptionsWindow() { refresh(); }

// The casts in open() and refresh() rest on these classes: a symbol made as another class gives no
// window, or a switch that is never updated.
void OptionsWindow::registerClass() {
    rt::Library::registerClass<OptionsWindow>(kSymbol);
    rt::Library::registerClass<OptionSwitch>("OptionSwitch");
    rt::Library::registerClass<rt::MovieClip>(kImportSymbol);
    addRows();
}

std::shared_ptr<OptionsWindow> OptionsWindow::open() {
    rt::DisplayObjectContainer* top = gameRoot();
    if (!top || !rt::Library::current() || !rt::Library::current()->find(kSymbol)) return nullptr;
    auto& w = instance();
    // An open window is handed back as it is; one that is held but no longer on the root is
    // replaced by a new one.
    if (w && w->parent() == top) return w;
    w = std::dynamic_pointer_cast<OptionsWindow>(rt::Library::create(kSymbol));
    if (!w) return nullptr;
    w->name = kSymbol;
    w->screen_ = shownScreen();
    // Remembered apart from the weak pointer, which looks the same when there was no screen and
    // when the screen has since been destroyed.
    w->overScreen_ = !w->screen_.expired();
    w->addEventListener(rt::Event::ENTER_FRAME, w.get(), &OptionsWindow::onEnterFrame);
    top->addChild(w);
    return w;
}

void OptionsWindow::close() {
    auto& w = instance();
    if (w && w->parent()) w->parent()->removeChild(w);
    w.reset();
}

OptionsWindow* OptionsWindow::GetInstance() { return instance().get(); }

void OptionsWindow::onEnterFrame(rt::Event&) {
    // A window opened over no screen has nothing to follow and stays until it is closed.
    if (!overScreen_) return;
    auto screen = screen_.lock();
    // A screen that was taken off counts as gone even if something still holds it, hence the test
    // of its parent and not only of the pointer.
    if (screen && screen->parent() == parent()) return;
    // Only the held window goes through close(), which empties the holder. A window that has been
    // replaced takes itself off, so the newer one stays open.
    if (instance().get() == this)
        close();
    else if (parent())
        parent()->removeChild(this);
}

void OptionsWindow::addGear(rt::DisplayObjectContainer& screen, double x, double y) {
    if (!rt::Library::current() || !rt::Library::current()->find(kGearSymbol)) return;
    auto gear = rt::Library::create(kGearSymbol);
    // This name ties the gear to the routing row that opens the window.
    gear->name = "bOptions";
    gear->setPosition(x, y);
    screen.addChild(gear);
}

void OptionsWindow::offerImport(const std::string& path) {
    rt::DisplayObjectContainer* top = gameRoot();
    if (!top || !rt::Library::current() || !rt::Library::current()->find(kImportSymbol)) return;
    // A second dropped file replaces the question about the first.
    closeImport();
    auto& o = offer();
    o.window = std::dynamic_pointer_cast<rt::MovieClip>(rt::Library::create(kImportSymbol));
    if (!o.window) return;
    o.window->name = kImportSymbol;
    o.path = path;
    setText(*o.window, "tImportText",
            "Replace your progress with the one in \"" + std::filesystem::path(path).filename().string() +
                "\"? Your current progress is kept as a backup first.");
    if (auto b = o.window->getChildByName("bOkImport")) b->setVisible(false);
    top->addChild(o.window);
    // A refusal uses the same window, with the question overwritten at once, so the player never
    // gets a yes to press.
    if (std::string why = whyNoImport(); !why.empty()) showOutcome(why);
}

// One of these screens is enough to refuse, whether or not it is the one on top. Without a root
// there is no play to disturb, so the answer is "".
std::string OptionsWindow::whyNoImport() {
    const shell::Main* main = shell::Main::GetInstance();
    if (!main) return "";
    for (const char* screen : {"Task", "Shop1", "Shop2", "Shop3", "GameStep3", "Tutorial"})
        if (main->windowOf(screen))
            return "Progress can be imported only from the main menu. Start the game again and drop the "
                   "file there. Your progress is unchanged.";
    return "";
}

void OptionsWindow::refresh() {
    const auto& s = PlayerOptions::current();
    auto level = [this](const char* bar, const char* text, int percent) {
        // Frames count from 1, one for each step of 10: 0 % is frame 1, 70 % frame 8, 100 % frame
        // 11. A level between steps rounds down, so 75 would also show frame 8 beside the text "75
        // %".
        if (auto* b = child<rt::MovieClip>(*this, bar)) b->gotoAndStop(percent / kStep + 1);
        setText(*this, text, std::to_string(percent) + " %");
    };
    level("oMusicBar", "tMusicVolume", s.musicVolume);
    level("oEffectsBar", "tEffectsVolume", s.effectsVolume);
    auto flip = [this](const char* name, bool on) {
        if (auto* sw = child<OptionSwitch>(*this, name)) sw->show(on);
    };
    flip("bRememberMute", s.rememberMute);
    flip("bReducedMotion", s.reducedMotion);
    flip("bHudScale", s.hudScale > 100);
    flip("bFullScreen", s.fullscreen);
    flip("bKeepProportions", !s.stretchToFit);
    setText(*this, "tOptionsNote", note_);
}

void OptionsWindow::note(const std::string& text) {
    // Kept as well as shown, because refresh() writes the line again from note_.
    note_ = text;
    setText(*this, "tOptionsNote", note_);
}

void OptionsWindow::describe(rt::FieldSink& sink) const {
    const auto& s = PlayerOptions::current();
    sink.field("musicVolume", s.musicVolume);
    sink.field("effectsVolume", s.effectsVolume);
    sink.field("rememberMute", s.rememberMute);
    sink.field("reducedMotion", s.reducedMotion);
    sink.field("hudScale", s.hudScale);
    sink.field("fullScreen", s.fullscreen);
    // Reported as the switch shows it, the opposite of the stored stretchToFit.
    sink.field("keepProportions", !s.stretchToFit);
    sink.field("note", note_);
}

}  // namespace ui
