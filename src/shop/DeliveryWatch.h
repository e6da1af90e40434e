#pragma once
// Keeps deliveries arriving while no shop shows them: once a second, every
// pending delivery whose end has come (on the local clock, as the shop's
// count-downs measure it) completes in the record. Started by the first shop
// of the run; a live shop's count-downs ask it too on their own ticks, so one
// rule says when a delivery is here, and a completion acts only while its end
// time is stored, so no delivery is granted twice.
namespace shop {

class DeliveryWatch {
public:
    DeliveryWatch() = delete;

    static void start();  // once per run; later calls change nothing
    static void stop();   // back to the start of a run (tests)
    static bool running();
    // Completes every delivery that is due now.
    static void check();
};

}  // namespace shop
