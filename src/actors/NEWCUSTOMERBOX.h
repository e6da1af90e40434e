#pragma once
// The box that introduces a day's new customers before the day opens (a
// BaseClip moving by the update broadcast, see CAnim). Frames 1-10 open it and
// it waits on 10 for the player; frames 11-20 close it and on 20 it hands
// back to the day screen, which takes it away and opens the salon.
#include <functional>

#include "actors/CAnim.h"

namespace actors {

class NEWCUSTOMERBOX : public CAnim {
public:
    NEWCUSTOMERBOX();
    std::string className() const override { return "NEWCUSTOMERBOX"; }

    static constexpr int kOpenFrame = 10;
    static constexpr int kCloseFrame = 11;
    static constexpr int kGoneFrame = 20;

    // The day screen's removeBoxNewCustomer.
    std::function<void()> removeBoxNewCustomer;
};

}  // namespace actors
