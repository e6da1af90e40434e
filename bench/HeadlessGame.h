#pragma once
// A game set up headless as the window manager runs it, for the benches
// that open salon days: a scratch data folder with a fresh record, the art,
// the rules, the classes of the shell and the salon day, sound, the stage and
// its root. `prepare` runs once the record is loaded, before anything reads
// it (what the player has bought, say).
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "actors/OverlayClasses.h"
#include "data/DataGame.h"
#include "day/DayWindows.h"
#include "platform/Services.h"
#include "runtime/Fonts.h"
#include "runtime/Library.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"
#include "shell/Main.h"
#include "shell/ShellWindows.h"
#include "ui/SoundGame.h"
#include "ui/UiClasses.h"

namespace bench {

struct HeadlessGame {
    explicit HeadlessGame(const std::function<void()>& prepare = {}) {
        using data::DataGame;
        std::string pattern = (std::filesystem::temp_directory_path() / "salon-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        platform::Services::install(platform::Services::scripted(dir, 3));
        DataGame::reset();
        DataGame::LOAD();
        if (prepare) prepare();
        rt::Fonts::setAssetDir(SALON_ASSET_DIR);
        rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
        if (!DataGame::rulesLoaded()) DataGame::loadRules(SALON_ASSET_DIR);
        shell::registerShellClasses();
        ui::registerUiClasses();
        actors::registerOverlayClasses();
        day::registerDayClasses();
        ui::SoundGame::reset();
        ui::SoundGame::setAssetDir(std::string(SALON_ASSET_DIR) + "/sounds");
        stage = std::make_shared<rt::Stage>();
        rt::SoundMixer::install(*stage, true);
        root = std::make_shared<shell::Main>();
        stage->addChild(root);
        root->start("");
        root->state = shell::Main::STATE_GAME;
    }
    ~HeadlessGame() {
        stage->removeChildren();
        rt::SoundMixer::uninstall();
        platform::Services::uninstall();
        data::DataGame::reset();
        std::filesystem::remove_all(dir);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    std::string dir;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<shell::Main> root;
};

}  // namespace bench
