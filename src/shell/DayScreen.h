#pragma once
// What the salon day and the tutorial day share for the objects that call
// back into the running day: the pause window and its continue, for now.
#include <vector>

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
    // The end of a service, called by a customer's figure on the end frame
    // of its finishing animation (wash, cut, colour, blow-dry, spa, manicure).
    virtual void randomBalonBath(rt::MovieClip&) {}
    virtual void randomBalonPotong(rt::MovieClip&) {}
    virtual void randomBalonCat(rt::MovieClip&) {}
    virtual void randomBalonBlow(rt::MovieClip&) {}
    virtual void randomBalonCream(rt::MovieClip&) {}
    virtual void randomBalonMani(rt::MovieClip&) {}

    // The running day screen: the tutorial day while it runs, the salon day
    // otherwise; nullptr when that screen is gone.
    static DayScreen* running();
    static void setSalonDay(DayScreen* day);
    static void setTutorialDay(DayScreen* day);
};

}  // namespace shell
