#pragma once
// The cash animation at the cashier desk (a BaseClip moving by the update
// broadcast, see CAnim). It rests on frame 1; each payment plays one segment
// (2-11 for three hearts or fewer, 13-25 for four, 27-41 for five) that rings
// the till on its first frame and hands back to the day screen on its last.
// The frame after each segment returns it to rest. Its child oUang holds the
// amount in the digit clips oAngka1..oAngka3.
#include <functional>

#include "actors/CAnim.h"

namespace actors {

class kachinganim : public CAnim {
public:
    kachinganim();
    std::string className() const override { return "kachinganim"; }

    static constexpr int kRestFrame = 1;
    struct Segment {
        int first, last;
    };
    static constexpr Segment kSegments[] = {{2, 11}, {13, 25}, {27, 41}};

    // The current day screen's hilangCustomer, given this overlay.
    std::function<void(kachinganim*)> hilangCustomer;
};

}  // namespace actors
