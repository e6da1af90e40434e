#pragma once
// A style choice box (hair or nails), moved by the update broadcast like
// every CAnim. Frames 1-5 open it and it waits on 5 for the player; the day
// screen then shows one of the reactions "sukses" (6-22), "biasa" (23-35) or
// "gagal" (36-52) and subscribes it again. The last frame of a reaction hands
// the box back to the day screen, once: a box that somehow reaches another
// reaction's end (or is shown a reaction twice) never closes a second time.
#include <functional>

#include "actors/CAnim.h"

namespace actors {

class StyleBox : public CAnim {
public:
    StyleBox();

    static constexpr int kOpenFrame = 5;
    static constexpr int kSuksesEnd = 22;
    static constexpr int kBiasaEnd = 35;
    static constexpr int kGagalEnd = 52;
    static constexpr int kLastFrame = 58;

    // The day screen's close operation (removeBoxPilih or removeBoxPilihManicure).
    std::function<void()> close;
    // The close has run.
    bool closed() const { return closed_; }

private:
    void endOfReaction();
    bool closed_ = false;
};

}  // namespace actors
