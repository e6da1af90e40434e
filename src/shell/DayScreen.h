#pragma once
// What the salon day and the tutorial day offer the objects that live on
// them and call back into the day: the pause window and its continue, the
// look bags, the ends of services, and what a customer asks of its day (its
// fellow customers, the open choice box, the hand-over to an employee, and
// its leaving). The figures know the day only through this interface.
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {
class MovieClip;
}

namespace shell {

class DayScreen {
public:
    virtual ~DayScreen() = default;
    virtual void onContinue() = 0;
    // The open pause window (the day's PauseScreen), or nullptr.
    virtual rt::MovieClip* pauseScreen() const { return nullptr; }
    // The look bag new customers draw from (arrAcakUrutanCust), or nullptr.
    virtual std::vector<int>* lookBag() { return nullptr; }
    // The boys' look bag (arrAcakUrutanCustCowok), or nullptr.
    virtual std::vector<int>* boysBag() { return nullptr; }
    // The end of a service, called by a customer's figure on the end frame
    // of its finishing animation (wash, cut, colour, blow-dry, spa, manicure).
    virtual void randomBalonBath(rt::MovieClip&) {}
    virtual void randomBalonPotong(rt::MovieClip&) {}
    virtual void randomBalonCat(rt::MovieClip&) {}
    virtual void randomBalonBlow(rt::MovieClip&) {}
    virtual void randomBalonCream(rt::MovieClip&) {}
    virtual void randomBalonMani(rt::MovieClip&) {}

    // --- What a customer asks of its day ---------------------------------
    // Every customer the day has made, in order (arrCustomer), or nullptr.
    virtual const std::vector<rt::DisplayObjectPtr>* customers() const { return nullptr; }
    // A choice box is open: the waiting customers' clocks stand still.
    virtual bool choiceBoxOpen() const { return false; }
    // A customer's turn of the frame: one waiting for the owner at an
    // employee's station goes to the employee at work.
    virtual void handOverToEmployee(rt::MovieClip&) {}
    // A customer on this day walks out with no heart left: the day frees its
    // chair, station or place in the pay queue, takes it off the work lists
    // and counts it lost, all in one place. One that is not on the day's
    // screen, has paid, or has already gone is left alone.
    virtual void customerLeaves(rt::MovieClip&) {}

    // The one answer to "is this the tutorial": the tutorial day is a salon
    // day that differs only through its hooks, and every rule that changes
    // on it asks its day here.
    virtual bool isTutorial() const { return false; }

    // The day screen the figures and buttons on screen live on: the last one
    // made, until it goes; nullptr when there is none.
    static DayScreen* current();
    static void setCurrent(DayScreen* day);
};

}  // namespace shell
