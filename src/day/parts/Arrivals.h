#pragma once
// Customers coming in: the day's clock (the frames left before the salon
// closes), the wait until the next customer comes in at the door, the walk
// of the one just come in to her waiting chair, the looks still to come and
// how many customers are inside.
//
// Invariants: the clock only runs down, to 0, where the salon is closed;
// while closed no arrival is waiting (closing drops it) and none can be
// scheduled. At most one arrival waits at a time, one of the day's five
// gaps; it comes in when its gap's frames have passed. A customer come in
// takes her chair kSeatingFrames later. The count inside goes up by each
// customer come in and down by each gone, never below 0. The screen draws
// from this and never keeps a copy of it.
//
// The protocol's names: counterTime the clock, bolCust an arrival waiting,
// randCustomer its gap (1-5), counterRand its frames so far, jedaCustomer
// the gaps' frames, bolPindah a customer on her way to a chair,
// counterPindah her frames so far, pindahCust the seating frames,
// arrGabunganOrang the looks still to come, arrPanjangCustomer one entry per
// customer inside, addCust the last one come in.
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {
class FieldSink;
}

namespace day {

class Arrivals {
public:
    static constexpr int kSeatingFrames = 20;

    // --- Set-up ---------------------------------------------------------
    // The gaps' frames (index 1-5; 0 unused) and the clock at opening.
    void open(std::vector<int> gaps, int clockFrames);
    const std::vector<int>& gaps() const { return gaps_; }

    // --- The clock --------------------------------------------------------
    int clock() const { return clock_; }
    bool closed() const { return clock_ <= 0; }
    // One frame of opening hours gone.
    void tickClock() {
        if (clock_ > 0) --clock_;
    }
    // Frames left from now (a test's or a tool's shortcut to closing time).
    void setClock(int frames) { clock_ = frames < 0 ? 0 : frames; }
    // The waiting arrival is dropped (as closing does).
    void dropArrival() { waiting_ = false; }

    // --- The next customer ----------------------------------------------
    bool arrivalWaiting() const { return waiting_; }
    // The gap 1-5 the next customer waits; nothing while closed.
    void schedule(int gap);
    int gap() const { return gap_; }
    int waited() const { return waited_; }
    // Per frame: true on the frame the waiting customer comes in.
    bool tickArrival() {
        if (!waiting_) return false;
        ++waited_;
        // A gap the table lacks is never reached (as an arrival is never due).
        if (gap_ < 0 || size_t(gap_) >= gaps_.size() || waited_ < gaps_[size_t(gap_)]) return false;
        waited_ = 0;
        waiting_ = false;
        return true;
    }

    // --- Come in and gone -----------------------------------------------
    // She stands at the door and walks to a chair in kSeatingFrames.
    void cameIn(const rt::DisplayObjectPtr& customer);
    // Per frame: true on the frame the one come in takes her chair.
    bool tickSeating() {
        if (!seating_ || ++seatingWaited_ < seatingFrames_) return false;
        seatingWaited_ = 0;
        seating_ = false;
        return true;
    }
    bool seatingPending() const { return seating_; }
    // The one come in stays where she stands (placed some other way).
    void cancelSeating() {
        seating_ = false;
        seatingWaited_ = 0;
    }
    int seatingFrames() const { return seatingFrames_; }
    int seatingWaited() const { return seatingWaited_; }
    const rt::DisplayObjectPtr& lastCameIn() const { return last_; }
    // One more customer inside who came in no other way than being placed.
    void countInside() { inside_.push_back(1); }
    // One customer fewer inside (paid, walked out or gone in a huff).
    void wentOut() {
        if (!inside_.empty()) inside_.erase(inside_.begin());
    }
    int inside() const { return int(inside_.size()); }
    // One entry (1) per customer inside, as the protocol shows it.
    const std::vector<int>& insideList() const { return inside_; }

    // --- The looks still to come (salons 2 and 3) ------------------------
    const std::vector<int>& mix() const { return mix_; }
    void setMix(std::vector<int> looks) { mix_ = std::move(looks); }
    // A look drawn from the mix leaves it (once); true when that empties
    // it, so that the day deals it again.
    bool takeFromMix(int look);

    // Its fields under the protocol's names (above).
    void describe(rt::FieldSink& sink) const;

private:
    std::vector<int> gaps_;
    int clock_ = 0;
    bool waiting_ = false;
    int gap_ = 0;
    int waited_ = 0;
    bool seating_ = false;
    int seatingWaited_ = 0;
    int seatingFrames_ = kSeatingFrames;
    rt::DisplayObjectPtr last_;
    std::vector<int> inside_;
    std::vector<int> mix_;
};

}  // namespace day
