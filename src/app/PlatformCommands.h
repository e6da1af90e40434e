#pragma once
// The automation protocol's commands for the platform services:
//   {"cmd":"clock","set_ms":T,"advance_ms":D,"tz_min":M,"tz_from_ms":F}
//       moves the scripted wall clock (any of the fields; applied in that
//       order; never fires Timers). tz_min is Date.getTimezoneOffset's value
//       (UTC minus local, UTC+7 is -420), for every moment, or with
//       tz_from_ms for the moments from F on. Reply: "utc_ms", "tz_min".
//   {"cmd":"services"} / {"cmd":"services","clear":true}
//       reply "calls": the log of service calls, each {"service","call",
//       "args"}, oldest first ("dropped" counts entries past the bound);
//       clear empties the log after the reply.
//   {"cmd":"facebook","result":"finished"/"cancelled"/"failed","logged_in":B}
//       what the scripted Facebook client answers from now on. Reply:
//       "result", "logged_in".
// The handlers use platform::Services::get() when they run.
#include "app/CommandRegistry.h"

namespace app {

void registerPlatformCommands(CommandRegistry& registry = CommandRegistry::instance());

}  // namespace app
