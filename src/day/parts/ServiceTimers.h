#pragma once
// The services running at the stations, one timer per worker: slot 0 the
// owner, 1-3 the employees, 4 spare. Each counts the frames of the service it
// times and names the customer and the label it ends on.
//
// Invariants: slots are 0 to kSlots - 1, any other number names none; a
// running timer counts up from 0 and stops when it reaches its frames; a
// slot keeps its customer after it stops, until the service's end lets it go.
#include <array>
#include <string>

#include "runtime/DisplayObject.h"

namespace rt {
class FieldSink;
}

namespace day {

struct ServiceTimer {
    bool running = false;
    int counter = 0;                // frames counted
    int frames = 0;                 // frames the service takes
    rt::DisplayObjectPtr customer;  // the customer being served
    std::string endLabel;           // the customer's label once it is done
};

class ServiceTimers {
public:
    static constexpr int kSlots = 5;

    const ServiceTimer& slot(int s) const { return isSlot(s) ? slots_[size_t(s)] : none_; }
    // Starts timing a service of so many frames.
    void start(int s, const rt::DisplayObjectPtr& customer, int frames, std::string endLabel);
    // One frame of slot s; true when its service has just run out.
    bool step(int s);
    // The worker (slot 0-3) whose customer this is, or -1.
    int workerOf(const rt::DisplayObject* customer) const;
    // The service's end lets its customer go.
    void release(int s);

    // "bolAnimasiJalan", "counterAnimasiJalan", "modulusAnim", "mcCustAnimJalan", "tampAnimJalan".
    void describe(rt::FieldSink& sink) const;

private:
    static bool isSlot(int s) { return s >= 0 && s < kSlots; }

    std::array<ServiceTimer, kSlots> slots_{};
    ServiceTimer none_{};
};

}  // namespace day
