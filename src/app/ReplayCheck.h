#pragma once
// The fields of a replay file, each checked before anything plays: a start
// or a step the recorder could not have written is refused with its reason,
// so that a damaged or hostile file neither crashes the game nor plays
// something else than a run (the protocol commands a recording may hold are
// only those it records).
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace app::replay {

// The reason the start line cannot be played ("its \"fps\" is ..."), or empty.
std::string checkStart(const nlohmann::json& start);
// The reason a step cannot be played, or empty. previousT is the tick of the
// step before (0 for the first).
std::string checkStep(const nlohmann::json& step, std::uint64_t previousT);

}  // namespace app::replay
