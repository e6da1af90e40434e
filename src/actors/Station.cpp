/*
 * Shows a station's drawing by salon and level and, on each update, copies that level's figures
 * from DataGame into its public fields.
 */
#include "actors/Station.h"

#include <nlohmann/json.hpp>

#include "data/DataGame.h"
#include "runtime/FieldSink.h"

namespace actors {

Station::Station() {
    AddDispatcher();
    stop();
}

void Station::show(int salon, int level) {
    salon_ = salon;
    level_ = level;
    gotoAndStop("stage" + std::to_string(salon) + std::to_string(level));
}

void Station::Update() {
    const data::DataGame::StationLevel* level = data::DataGame::stationLevel(level_);
    // Until show is called the salon is 0, so the fields keep their defaults, such as 3.5 seconds.
    if (!level || salon_ < 1 || salon_ > data::DataGame::SALONS) return;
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
