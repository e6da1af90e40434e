// The automation protocol on any line: one command line handled by the
// headless driver of a game set up as a headless run starts it (start-up
// screen, every class and command registered). The game lives on from one
// input to the next, as a run does from line to line. Two things are bounded
// so that an input cannot stall the run or write outside the scratch folder:
// the ticks one command may run (step frames, drag steps) and the file a
// screenshot names.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandRegistry.h"
#include "app/GameClasses.h"
#include "app/GameCommands.h"
#include "app/HeadlessDriver.h"
#include "app/RuntimeCommands.h"
#include "data/DataGame.h"
#include "platform/Services.h"
#include "runtime/Fonts.h"
#include "runtime/Library.h"
#include "shell/Main.h"
#include "shop/ShopWindows.h"
#include "ui/MobileMain.h"
#include "ui/NotificationMain.h"
#include "ui/SoundGame.h"
#include "FuzzScratch.h"

namespace {

using nlohmann::json;

constexpr long long kMaxTicks = 40;

// Runs the registered handler of name with the command changed by bound.
void bound(const std::string& name, void (*change)(json&)) {
    auto& registry = app::CommandRegistry::instance();
    app::CommandHandler original = *registry.find(name);
    registry.add(name, [original, change](const json& c) {
        json changed = c;
        change(changed);
        return original(changed);
    });
}

void capNumber(json& c, const char* field) {
    auto it = c.find(field);
    if (it != c.end() && it->is_number() && !(it->get<double>() <= double(kMaxTicks))) *it = kMaxTicks;
}

struct Game {
    app::Options options;
    std::unique_ptr<app::Application> application;
    std::unique_ptr<app::RuntimeCommands> commands;
    std::unique_ptr<app::HeadlessDriver> driver;

    Game() {
        options.headless = true;
        options.dataDir = (fuzz::scratchDir() / "data").string();
        application = std::make_unique<app::Application>(options);
        rt::Fonts::setAssetDir(SALON_ASSET_DIR);
        rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
        data::DataGame::loadRules(SALON_ASSET_DIR);
        ui::SoundGame::setAssetDir(std::string(SALON_ASSET_DIR) + "/sounds");
        auto root = std::make_shared<shell::Main>();
        root->advanceDelayedSounds = [] { ui::SoundGame::checkDelaySFX(); };
        root->releaseMemory = [] { platform::Services::get().memory->release(); };
        root->firstFrame = [] { ui::NotificationMain::init(); };
        ui::MobileMain::init();
        application->setRoot(root);
        app::registerGameClasses();
        shop::installRewardCheck(*root);
        app::registerGameCommands(*application, *root);
        ui::MobileMain::installLifecycle(application->stage());
        root->start("Preloader");
        commands = std::make_unique<app::RuntimeCommands>(*application);
        driver = std::make_unique<app::HeadlessDriver>(*application);
        bound("step", [](json& c) { capNumber(c, "frames"); });
        bound("drag", [](json& c) { capNumber(c, "steps"); });
        bound("screenshot", [](json& c) {
            if (c.contains("file") && c["file"].is_string() && !c["file"].get<std::string>().empty())
                c["file"] = (fuzz::scratchDir() / "shot.png").string();
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game* game = new Game;  // lives to the end of the process, as a run's game does
    std::string line(reinterpret_cast<const char*>(data), size);
    std::string reply = game->driver->handle(line);
    // Exactly one reply line, and it is JSON.
    if (reply.find('\n') != std::string::npos) __builtin_trap();
    json parsed = json::parse(reply, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("ok")) __builtin_trap();
    return 0;
}
