#pragma once
// Keeps deliveries arriving while no shop shows them: once a second, every
// pending delivery whose end has come (on the local clock, as the shop's
// count-downs measure it) completes in the record. Started by the first shop
// of the run; a completion acts only while its end time is stored, so the
// watch and a live shop's count-down never grant one delivery twice.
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
