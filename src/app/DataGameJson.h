#pragma once
// DataGame as the automation protocol reports it: the saved record and the
// run values as JSON. The game's own layers never see the json library
// through DataGame; the protocol's serialisation lives here.
#include <nlohmann/json.hpp>

namespace app {

// The record in memory, or as stored on the device now.
nlohmann::json recordJson(bool stored);
// The run values by name.
nlohmann::json runValuesJson();

}  // namespace app
