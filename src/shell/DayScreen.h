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

    // The running day screen: the tutorial day while it runs, the salon day
    // otherwise; nullptr when that screen is gone.
    static DayScreen* running();
    static void setSalonDay(DayScreen* day);
    static void setTutorialDay(DayScreen* day);
};

}  // namespace shell
