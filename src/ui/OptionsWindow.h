#pragma once
// The options window "Options": the music and effects levels in steps of
// 10 %, remember mute, reduced motion, the larger HUD, full screen and kept
// proportions, and the export of the player's progress. The gear button
// bOptions opens it on top of everything, over the main menu or over the
// pause window (the day stays paused beneath it, as nothing changes the
// state); bCloseOptions closes it. It belongs to the screen it was opened
// over: when that screen goes (a change of screen that did not pass through
// the window, such as the automation's show), the window closes with it, so
// it never lingers over a screen it was not opened for. Every change goes through PlayerOptions,
// so it is applied at once and kept for the next start.
//
// "OptionsImport" asks before a dropped record file replaces the progress
// (offerImport), then says what came of it.
#include <memory>
#include <string>

#include "runtime/MovieClip.h"

namespace ui {

class OptionsWindow : public rt::MovieClip {
public:
    OptionsWindow();
    std::string className() const override { return "Options"; }
    void describe(rt::FieldSink& sink) const override;

    static constexpr const char* kSymbol = "Options";
    static constexpr const char* kImportSymbol = "OptionsImport";
    static constexpr const char* kGearSymbol = "BTN_OPTIONS";
    static constexpr int kStep = 10;

    // Registers the classes and the routing rows of the window's controls.
    static void registerClass();
    // Opens the window on top of the root, unless it is open; the window.
    static std::shared_ptr<OptionsWindow> open();
    static void close();
    static OptionsWindow* GetInstance();
    // The gear button bOptions placed in a screen at (x, y), top-left.
    static void addGear(rt::DisplayObjectContainer& screen, double x, double y);

    // Asks whether to import the record file at path (a file dropped on the
    // game's window); the player's yes imports it.
    static void offerImport(const std::string& path);
    // "" when progress may be replaced now, else why not. Only before play
    // has begun: the map, the shops and the days hold what they read of the
    // record and would store it back over the imported one.
    static std::string whyNoImport();

    // Shows every control as the options now stand.
    void refresh();
    // A line under the controls (where an export went).
    void note(const std::string& text);

private:
    std::string note_;
    std::weak_ptr<rt::DisplayObject> screen_;  // the screen it was opened over
    bool overScreen_ = false;
    void onEnterFrame(rt::Event& e);
};

}  // namespace ui
