#pragma once
// The opening and closing of the salon (a BaseClip moving by the update
// broadcast, see CAnim). Frames 1-30 close the salon after a won day (a
// chime on 13) and hand over to the results on 30; from "start day" to 60 the
// shop bell rings (38) and the salon opens, and on 60 the day starts. It
// rests on 60 while the day runs.
#include <functional>

#include "actors/CAnim.h"

namespace actors {

class animasistartendday : public CAnim {
public:
    animasistartendday();
    std::string className() const override { return "animasistartendday"; }

    static constexpr int kChimeFrame = 13;
    static constexpr int kClosedFrame = 30;
    static constexpr int kBellFrame = 38;
    static constexpr int kOpenFrame = 60;

    // The day screen's addWindowWin and startDay.
    std::function<void()> addWindowWin;
    std::function<void()> startDay;
};

}  // namespace actors
