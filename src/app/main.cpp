// The game: a window by default, or the headless automation driver.
#include <SDL.h>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Application.h"
#include "app/AssetFolder.h"
#include "app/CommandRegistry.h"
#include "app/DesktopLoop.h"
#include "app/FolderTaken.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "app/Recorder.h"
#include "app/Replayer.h"
#include "app/ScreenBackdrop.h"
#include "app/Showcase.h"
#ifdef __EMSCRIPTEN__
#include "app/RuntimeCommands.h"
#include "app/WebLoop.h"
#endif
#include "actors/OverlayClasses.h"
#include "app/GameClasses.h"
#include "app/GameCommands.h"
#include "data/DataGame.h"
#include "day/screen/DayWindows.h"
#include "map/MapWindows.h"
#include "tutorial/TutorialWindows.h"
#include "frontend/FrontWindows.h"
#include "ui/MobileMain.h"
#include "ui/NotificationMain.h"
#include "ui/SaveNotice.h"
#include "ui/SoundGame.h"
#include "platform/DataFolderLock.h"
#include "platform/Services.h"
#include "platform/UserFolders.h"
#include "runtime/BitmapData.h"
#include "runtime/Fonts.h"
#include "runtime/Library.h"
#include "shell/Main.h"
#include "shell/ShellWindows.h"
#include "ui/UiClasses.h"
#include "shell/WindowRegistry.h"
#include "shop/ShopWindows.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // A fixed threshold: every block of 128 KB or more (sounds, the surfaces
    // art is decoded through) is mapped on its own and goes back to the
    // system when freed. glibc's own moving threshold would put them in the
    // heap after the first big block is freed, and the heap keeps its holes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    std::string error;
    auto options = app::Options::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "salon: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::Options::usage(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("salon %s\n", SALON_VERSION);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // The page mounts the browser's lasting storage here before the start.
    if (options->dataDir.empty()) options->dataDir = "/save";
    app::WebLoop::keepStores();
#endif
    // A replay with no folder given makes a fresh one of its own: it never
    // plays into the player's.
    if (options->dataDir.empty() && options->replay.empty()) {
        // Fixed organisation and application names: a rename would lose saves.
        if (char* pref = SDL_GetPrefPath("Zelvora", "salon")) {
            options->dataDir = pref;
            SDL_free(pref);
            // SDL ends it with a slash; every path made from it adds its own.
            while (options->dataDir.size() > 1 && options->dataDir.back() == '/') options->dataDir.pop_back();
        } else {
            // A home that cannot be written (read-only, HOME=/nonexistent):
            // the record is kept in memory, and the save notice tells the
            // player that progress is not being saved.
            const std::string made = SDL_GetError();
            std::string why;
            options->dataDir = platform::UserFolders::find(why).data;
            if (options->dataDir.empty()) {
                std::fprintf(stderr, "salon: no folder for the saved record (%s); give one with --data-dir\n",
                             why.c_str());
                return 1;
            }
            std::fprintf(stderr, "salon: the data folder %s cannot be made (%s); progress is kept only while the game runs\n",
                         options->dataDir.c_str(), made.c_str());
        }
        // The settings live in the configuration folder; a file left in the
        // data folder by an earlier version is moved there once.
        std::string why;
        const std::string config = platform::UserFolders::find(why).settings;
        if (!config.empty()) options->settingsDir = platform::Settings::moveFromOldFolder(options->dataDir, config);
    }

    // Opened before anything runs, so that a script that cannot be read
    // costs nothing and a run never starts on the wrong input.
    std::ifstream scriptFile;
    const bool fromStdin = options->script.empty() || options->script == "-";
    if (options->headless && !fromStdin) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options->script, ec)) scriptFile.open(options->script);
        if (!scriptFile.is_open()) {
            std::fprintf(stderr, "salon: --script: cannot read '%s'\n", options->script.c_str());
            return 2;
        }
    }

    // A replay takes its start from the recording; a recording notes it.
    std::unique_ptr<app::Recorder> recorder;
    std::unique_ptr<app::Replayer> replayer;
    if (!options->replay.empty()) replayer = app::Replayer::open(*options, error);
    if (!options->record.empty()) recorder = app::Recorder::open(*options, error);
    if (!error.empty()) {
        // A recording or replay file the game refuses is a bad command line.
        std::fprintf(stderr, "salon: %s\n", error.c_str());
        return 2;
    }

    // One copy per data folder, taken before anything in it is read or
    // written: a second copy would store over the first one's progress.
    platform::DataFolderLock lock = platform::DataFolderLock::take(options->dataDir);
    if (lock.state() == platform::DataFolderLock::State::Taken) {
        std::fprintf(stderr, "salon: %s\n", lock.message().c_str());
        if (!options->headless) app::showFolderTaken(*options);
        return app::kFolderTakenStatus;
    }
    if (lock.state() == platform::DataFolderLock::State::Unlocked)
        std::fprintf(stderr, "salon: %s; nothing keeps a second copy of the game off this folder\n",
                     lock.message().c_str());

    app::Application application(*options);
    if (!app::loadLibrary()) return 1;
    // Headless, nothing is drawn: art is decoded only as something reads it,
    // and a hit test keeps only the alpha it reads.
    rt::Library::setPrepareArt(!options->headless);
    rt::BitmapData::setAlphaOnlyForHitTests(options->headless);
    const std::string assets = rt::Fonts::assetDir();
    try {
        data::DataGame::loadRules(assets);
    } catch (const std::exception& e) {
        // The build checks the rules too; this is a damaged or edited install.
        std::fprintf(stderr, "salon: the game's rules in %s/rules are not right; the game does not start:\n%s", assets.c_str(), e.what());
        return 1;
    }
    ui::SoundGame::setAssetDir(assets + "/sounds");

    // The game's root and window manager.
    auto root = std::make_shared<shell::Main>();
    root->advanceDelayedSounds = [] { ui::SoundGame::checkDelaySFX(); };
    // Every second: decoded art that no screen holds and the screen on show
    // has not used goes (the runtime's art release).
    root->releaseMemory = [] {
        // Once a screen's art has gone, the heap's freed pages go back too:
        // the pixels themselves are unmapped as they go, but the smaller
        // blocks freed with a screen leave holes glibc keeps (the heap grew
        // a megabyte a day with nothing more in use).
        if (rt::Library::releaseUnused() > 0) {
#ifdef __GLIBC__
            malloc_trim(0);
#endif
        }
        platform::Services::get().memory->release();
    };
    root->firstFrame = [] { ui::NotificationMain::init(); };
    // The advertising placements exist from the start, as the root is made.
    ui::MobileMain::init();
    // Told on screen when progress cannot be stored or read.
    ui::SaveNotice::install();
    application.setRoot(root);
    application.stage().setBarColourSource([r = root.get()] { return app::screenBackdrop(*r); });
    app::registerGameClasses();
    shop::installRewardCheck(*root);
    app::registerGameCommands(application, *root);
    ui::MobileMain::installLifecycle(application.stage());

    // The start-up screen, unless --day names a salon day; an install without
    // the start-up screens starts on the day map with the menu's music.
    const bool gameScreens = shell::WindowRegistry::instance().has("Preloader");
    // The main menu fills in the record's defaults once per run; a start
    // that skips it does it here, before any screen reads the record.
    if (!gameScreens || options->daySalon > 0 || options->showcase) data::DataGame::LOAD();
    const bool mapReady = shell::WindowRegistry::instance().has("Task");
    if (options->showcase) {
        root->addChildAt(std::make_shared<app::Showcase>(), 0);
        root->start("");
    } else if (!gameScreens && mapReady && options->daySalon == 0) {
        root->start("");
        ui::SoundGame::playBGM("BGMUSIC", data::DataGame::MENU, data::DataGame::MENUVOL);
        root->changeWindowFromTo("", "Task");
    } else if (options->daySalon > 0 || !gameScreens) {
        data::DataGame::stageNow = options->daySalon > 0 ? options->daySalon : 1;
        data::DataGame::levelNow = options->dayNumber > 0 ? options->dayNumber : 1;
        root->start("");
        root->changeWindowFromTo("", "GameStep3");
    } else {
        root->start("Preloader");
    }

    if (recorder) recorder->attach(application, app::CommandRegistry::instance());
    if (replayer) replayer->attach(application, app::CommandRegistry::instance());
    struct FinishRecording {
        app::Recorder* recorder;
        ~FinishRecording() {
            if (recorder) recorder->finish();
        }
    } finishRecording{recorder.get()};
#ifdef __EMSCRIPTEN__
    // The browser runs the frames; with --headless the page's protocol call
    // drives the game instead of the clock.
    static std::unique_ptr<app::RuntimeCommands> webCommands;
    static std::unique_ptr<app::HeadlessDriver> webDriver;
    if (options->headless) {
        webCommands = std::make_unique<app::RuntimeCommands>(application);
        webDriver = std::make_unique<app::HeadlessDriver>(application);
    }
    return app::WebLoop(application, webDriver.get()).run();
#endif
    if (!options->headless) return app::DesktopLoop(application).run();
    if (replayer) return replayer->runHeadless();

    app::HeadlessDriver driver(application);
    return driver.run(fromStdin ? std::cin : scriptFile, std::cout);
}
