/*
 * Keeps the figure stopped and refreshes its service values from the label it shows, leaving them
 * untouched when the label does not fit.
 */
#include "actors/Station.h"

#include <nlohmann/json.hpp>

#include "data/DataGame.h"
#include "ui/Global.h"
#include "runtime/FieldSink.h"

namespace actors {

Station::Station() {
    AddDispatcher();
    stop();
}

void Station::Update() {
    const std::string label = currentLabel();
    if (ui::Global::getString(label) != "stage") return;
    const int number = ui::Global::getNumber(label);
    // The last digit is the level and the rest the salon: 23 means level 3 of salon 2. The salon
    // is only range-checked; the level alone selects the values.
    const data::DataGame::StationLevel* level = data::DataGame::stationLevel(number % 10);
    if (!level || number / 10 < 1 || number / 10 > data::DataGame::SALONS) return;
    waktuAnim = level->waktuAnim;
    plusPatience = level->plusPatience;
    plusMoney = level->plusMoney;
}

void Station::describe(rt::FieldSink& sink) const {
    sink.field("waktuAnim", waktuAnim);
    sink.field("plusPatience", plusPatience);
    sink.field("plusMoney", plusMoney);
}

}  // namespace actors
