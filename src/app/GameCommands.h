#pragma once
// The automation protocol's commands for the game's root and saved record:
//   {"cmd":"game"}   reply state, tempstate, windowKe, windowDari, windows
//                    (the filled window slots) and DataGame (its run values)
//   {"cmd":"record"} / {"cmd":"record","stored":true}
//                    reply record: in memory / as stored on disk now
//   {"cmd":"show","window":W,"stage":S,"level":L}
//                    runs LOAD if it has not run, sets stageNow/levelNow,
//                    kills every filled window slot and changes to W through
//                    the normal fade; replies once the fade has ended, with
//                    the ticks it used
#include "app/CommandRegistry.h"

namespace shell {
class Main;
}

namespace app {

class Application;

void registerGameCommands(Application& app, shell::Main& root, CommandRegistry& registry = CommandRegistry::instance());

}  // namespace app
