#pragma once
// The employees' rest sign (a BaseClip moving by the update broadcast, see
// CAnim), one stretch of frames per salon: it rests on the salon's idle label
// until the day screen plays "stg <salon> rest dipake" for a tired employee;
// at the end of the rest it holds and calls finishRest, whose step onto the
// frame after returns the sign to its idle frame.
#include <functional>

#include "actors/CAnim.h"

namespace actors {

class tandaistirahat : public CAnim {
public:
    tandaistirahat();
    std::string className() const override { return "tandaistirahat"; }

    struct Stretch {
        int idle, last;
    };
    // By salon 1..3: the idle frame and the last frame of the rest.
    static constexpr Stretch kStretches[] = {{1, 130}, {132, 263}, {265, 399}};
    // Salon 1's rest jumps on to "stg 1 rest over" from this frame.
    static constexpr int kSalon1Jump = 17;

    // The day screen's finishRest.
    std::function<void()> finishRest;
    // Drawing only: the employee (1..4) resting, whose sleeping head the
    // busy plate shows.
    int resting = 1;
    void Update() override;
};

}  // namespace actors
