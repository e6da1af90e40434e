/*
 * Stops the box on two frames and, on the second, calls back if a callback is set.
 */
#include "actors/NEWCUSTOMERBOX.h"

namespace actors {

NEWCUSTOMERBOX::NEWCUSTOMERBOX() {
    addFrameScript(kOpenFrame, [this] { hold(); });
    addFrameScript(kGoneFrame, [this] {
        hold();
        if (removeBoxNewCustomer) removeBoxNewCustomer();
    });
}

}  // namespace actors
