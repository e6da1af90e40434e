/*
 * Registers the day map's class and window, and binds its notice buttons to whichever map exists
 * when the click comes.
 */
#include "map/MapWindows.h"

#include "map/Task.h"
#include "runtime/Library.h"
#include "shell/WindowRegistry.h"
#include "ui/ClickRouting.h"

namespace daymap {

namespace {

using ui::ClickRouting;

// The salon-completion notice's buttons call the map on screen.
template <typename F>
ClickRouting::Action onMap(F f) {
    // The map is looked up at each click because every showing builds a new Task; with none, the
    // click does nothing.
    return [f](rt::MovieClip&) {
        if (Task* map = Task::GetInstance()) f(*map);
    };
}

void addMapClicks() {
    // The page to scroll to is read from the notice's frame before the notice is hidden.
    ClickRouting::add("bNextStage", onMap([](Task& m) {
                          m.nextSTagePopUp();
                          m.closeNotice();
                      }));
    ClickRouting::add("bPlayAgTask", onMap([](Task& m) { m.closeNotice(); }));
    ClickRouting::add("bShareTen", onMap([](Task& m) { m.shareStage(); }));
}

}  // namespace

void registerMapClasses() {
    rt::Library::registerClass<Task>("Task");
    shell::WindowRegistry::instance().addDrawn("Task");
    addMapClicks();
}

}  // namespace daymap
