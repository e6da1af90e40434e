#pragma once
// The game set up headless as the window manager runs it, for the game's
// tests (through GameFixture.h) and the benches: a scratch data folder, the
// scripted services with a seed, the saved record (`prepare` runs once it is
// loaded, before anything reads it: what the player has bought, say), the
// rules, the symbol library (the game's art, or a test's own small drawing),
// every screen's classes as the game registers them, the sounds, and a stage
// with the mixer, the services' results and the root on it. Torn down in the
// reverse order when it goes.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameClasses.h"
#include "data/DataGame.h"
#include "platform/ScriptedClock.h"
#include "platform/Services.h"
#include "runtime/Library.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"
#include "shell/Main.h"
#include "ui/SoundGame.h"

namespace gametest {

struct HeadlessGame {
    struct Settings {
        int seed = 3;              // the scripted random engine's
        bool loadRecord = true;    // false: the test (or the menu) loads it
        std::function<void()> prepare;
        bool game = true;          // false: only the folder, the services and the record
        // The library the screens are made from; the game's own art when empty.
        std::function<std::shared_ptr<rt::Library>()> library;
        // The root starts on this window; with none it runs in STATE_GAME.
        std::string firstWindow;
        bool startRoot = true;  // false: the test starts it on a screen of its own
    };

    HeadlessGame() : HeadlessGame(Settings{}) {}
    explicit HeadlessGame(const Settings& s) : game_(s.game) {
        std::string pattern = (std::filesystem::temp_directory_path() / "salon-game-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder like " + pattern);
        dir = pattern;
        platform::Services::install(platform::Services::scripted(dir.string(), s.seed));
        data::DataGame::reset();
        if (s.loadRecord) data::DataGame::LOAD();
        if (s.prepare) s.prepare();
        if (!game_) return;
        if (!data::DataGame::rulesLoaded()) data::DataGame::loadRules(SALON_ASSET_DIR);
        rt::Library::setCurrent(s.library ? s.library() : rt::Library::load(SALON_ASSET_DIR));
        app::registerGameClasses();
        ui::SoundGame::reset();
        ui::SoundGame::setAssetDir(std::string(SALON_ASSET_DIR) + "/sounds");
        stage = std::make_shared<rt::Stage>();
        rt::SoundMixer::install(*stage, true);
        platform::Services::installOn(*stage);
        root = std::make_shared<shell::Main>();
        stage->addChild(root);
        if (!s.startRoot) return;
        root->start(s.firstWindow);
        if (s.firstWindow.empty()) root->state = shell::Main::STATE_GAME;
    }
    ~HeadlessGame() {
        if (game_) {
            stage->removeChildren();
            ui::SoundGame::reset();
            rt::SoundMixer::uninstall();
        }
        data::DataGame::reset();
        platform::Services::uninstall();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void ticks(int n) const {
        for (int i = 0; i < n; ++i) stage->tick();
    }
    static platform::ScriptedClock& clock() {
        return dynamic_cast<platform::ScriptedClock&>(*platform::Services::get().clock);
    }

    std::filesystem::path dir;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<shell::Main> root;

private:
    bool game_;
};

}  // namespace gametest
