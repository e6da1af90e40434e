/*
 * Keeps one program-wide map from key to action and sound; screens fill it through add, and route
 * looks a pressed button's key up and runs its row.
 */
#include "ui/ClickRouting.h"

#include <map>

#include "data/DataGame.h"
#include "ui/SoundGame.h"

namespace ui {

namespace {

struct Row {
    ClickRouting::Sound sound;
    ClickRouting::Action action;
};

// Built on first use, so rows can be added however early a registration runs.
std::map<std::string, Row>& table() {
    static std::map<std::string, Row> rows;
    return rows;
}

}  // namespace

void ClickRouting::add(const std::string& key, Action action, Sound sound) {
    table()[key] = Row{sound, std::move(action)};
}

bool ClickRouting::has(const std::string& key) { return table().count(key) != 0; }

void ClickRouting::clickSound() {
    SoundGame::playSFX("SOUNDCLICK", data::DataGame::CLICKSOUND, data::DataGame::CLICKVOL);
}

bool ClickRouting::route(const std::string& key, rt::MovieClip& button) {
    auto it = table().find(key);
    if (it == table().end()) return false;
    // A copy: an action may register rows (a screen made by its click).
    const Row row = it->second;
    // The sound starts before the action, which may replace the screen.
    if (row.sound == ClickFirst) clickSound();
    row.action(button);
    return true;
}

}  // namespace ui
