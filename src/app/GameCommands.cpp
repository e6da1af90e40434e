/*
 * Registers the game's commands together with the customer and progress ones. Two of them report
 * state; the show command changes it by setting salon and day, closing the windows, starting the
 * change to the requested one and ticking the application through the fade. The handlers keep
 * plain pointers and references to the application and the main object, so both must outlive them.
 */
#include "app/GameCommands.h"

#include "app/Application.h"
#include "app/DataGameJson.h"
#include "app/CommandFields.h"
#include "app/CustomerCommands.h"
#include "app/ProgressCommands.h"
#include "data/DataGame.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"

namespace app {

using json = nlohmann::json;
using F = CommandFields;

namespace {

// A fade takes about 21 ticks; this bounds a fade that never ends.
constexpr int kMaxFadeTicks = 400;

json filledWindows(const shell::Main& root) {
    json windows = json::array();
    for (const auto& name : shell::WindowRegistry::windowNames())
        if (root.windowOf(name)) windows.push_back("window" + name);
    return windows;
}

}  // namespace

void registerGameCommands(Application& app, shell::Main& root, CommandRegistry& registry) {
    shell::Main* main = &root;
    registerCustomerCommands(app, registry);
    registerProgressCommands(registry);
    registry.add("game", [main](const json&) {
        return json{{"state", main->state},
                    {"tempstate", main->tempstate},
                    {"windowKe", main->windowKe},
                    {"windowDari", main->windowDari},
                    {"windows", filledWindows(*main)},
                    {"DataGame", runValuesJson()}};
    });
    registry.add("record", [](const json& c) {
        bool stored = false;
        if (auto it = c.find("stored"); it != c.end()) {
            // A missing field means the record in memory; a value such as 1 is refused, not
            // converted.
            if (!it->is_boolean()) throw CommandError("'stored' must be true or false");
            stored = it->get<bool>();
        }
        return json{{"record", recordJson(stored)}};
    });
    registry.add("show", [main, &app](const json& c) {
        const std::string window = F::text(c, "window");
        if (!shell::WindowRegistry::isWindowName(window) || window == "Transisi")
            throw CommandError("'" + window + "' is not a window the game shows");
        if (!shell::WindowRegistry::instance().has(window))
            throw CommandError("the window '" + window + "' has no screen yet");
        // An absent stage or level keeps the current one. Both are checked before anything is
        // written, so a bad value leaves the game untouched.
        const int stage = int(F::whole(c, "stage", 1, data::DataGame::SALONS, data::DataGame::stageNow));
        const int level = int(F::whole(c, "level", 1, data::DataGame::DAYS_PER_SALON, data::DataGame::levelNow));
        // Loading comes before the two assignments, so nothing it sets can replace the requested
        // values.
        if (!data::DataGame::loaded()) data::DataGame::LOAD();
        data::DataGame::stageNow = stage;
        data::DataGame::levelNow = level;
        // Closes whatever is open first, since the change below starts from no window.
        for (const auto& name : shell::WindowRegistry::windowNames()) main->KillWindow(name);
        main->changeWindowFromTo("", window);
        int ticks = 0;
        // The ticks run inside the command, so the reply comes after the fade. If no fade starts,
        // the count stays 0.
        while ((main->state == shell::Main::STATE_FADEIN || main->state == shell::Main::STATE_FADEOUT) &&
               ticks < kMaxFadeTicks) {
            app.tick();
            ++ticks;
        }
        if (ticks == kMaxFadeTicks) throw CommandError("the fade to '" + window + "' did not end");
        return json{{"window", window}, {"ticks", ticks}};
    });
}

}  // namespace app
