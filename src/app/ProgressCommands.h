#pragma once
// The protocol's way to keep progress: {"cmd":"export"} writes a copy of the
// saved record into the data folder and replies its "file";
// {"cmd":"import","file":F} checks F as a saved record and, when it is one,
// keeps the current record as a backup and replaces it (reply "backup"); a
// file that is not a record is an error reply naming why, and changes
// nothing; so does an import once play has begun (only the main menu may
// replace the record). {"cmd":"drop","file":F} is a file dropped on the game's window:
// the confirmation the player answers.
#include "app/CommandRegistry.h"

namespace app {

void registerProgressCommands(CommandRegistry& registry = CommandRegistry::instance());

}  // namespace app
