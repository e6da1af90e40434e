// The frame scripts of a customer's service segments: the patience clock
// stands still from a service's first frame, the end frame hands the
// customer to the running day, the return frame goes back to "idle".
#include "actors/Customer.h"
#include "shell/DayScreen.h"

namespace actors {

std::vector<Customer::ServiceSegment> Customer::serviceSegments() const {
    // Frames shared by all five figures.
    std::vector<ServiceSegment> list = {{24, 77, 78, Service::Bath},
                                        {126, 179, 180, Service::Potong},
                                        {192, 245, 246, Service::Cat},
                                        {258, 311, 312, Service::Blow}};
    if (salon() == 2 || (salon() == 3 && isCowok())) {
        list.push_back({360, 428, 429, Service::Cream});
        list.push_back({486, 554, 555, Service::Cream});
    } else if (salon() == 3) {
        list.push_back({360, 428, 429, Service::Cream});
        list.push_back({544, 612, 613, Service::Cream});
        list.push_back({486, 531, 532, Service::Mani});
    }
    return list;
}

void Customer::addServiceScripts() {
    for (const ServiceSegment& s : serviceSegments()) {
        if (s.back > totalFrames()) continue;
        // A service holds the clock for itself: a choice box closing later
        // must not start it again.
        addFrameScript(s.start, [this] {
            idle = false;
            bolBox = false;
        });
        const Service service = s.service;
        addFrameScript(s.end, [this, service] { endFrame(service); });
        addFrameScript(s.back, [this] {
            gotoAndStop("idle");
            AddDispatcher();
        });
    }
}

void Customer::endFrame(Service service) {
    idle = true;
    stop();
    RemoveDispatcher();
    shell::DayScreen* day = shell::DayScreen::current();
    if (!day) return;
    switch (service) {
        case Service::Bath: return day->randomBalonBath(*this);
        case Service::Potong: return day->randomBalonPotong(*this);
        case Service::Cat: return day->randomBalonCat(*this);
        case Service::Blow: return day->randomBalonBlow(*this);
        case Service::Cream: return day->randomBalonCream(*this);
        case Service::Mani: return day->randomBalonMani(*this);
    }
}

}  // namespace actors
