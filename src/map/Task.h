#pragma once
// The day map (window "Task"): the 45 days as buttons on three pages, one per
// salon, page 1 at the bottom; the open day, the best takings of all days,
// the owner standing on the day to be played, the salon-completion notices
// with their share, and the way into a day (through its salon's shop, or the
// tutorial for the very first day). One instance per showing.
//
// Member functions live in one file per concern: TaskSetup.cpp (the entry),
// TaskPages.cpp (the page scroll), TaskButtons.cpp (days, start, tutorial,
// replay pop-up, notices and their share).
#include <memory>
#include <string>
#include <vector>

#include "shell/BaseClip.h"

namespace rt {
class TextField;
}

namespace daymap {

class Task : public shell::BaseClip {
public:
    Task();
    ~Task() override;
    std::string className() const override { return "Task"; }

    static Task* GetInstance();

    // --- Screen parts (null when the drawing lacks one) --------------------
    std::shared_ptr<rt::MovieClip> bStart, bTutGame, oAtas, oBawah, oBG, oMap, oChar, oNotif;
    std::shared_ptr<rt::TextField> tMoney;
    rt::DisplayObjectPtr winReplay, winRewardGemMuncul, windowConnect;

    // --- Pages --------------------------------------------------------------
    int statPage = 1;
    bool bolAnimPage = false;
    double plusPage = 0;
    double counterPage = 0;
    static constexpr double kPage = 400;  // a page's height
    static constexpr double kStep = 40;   // pixels per frame of a scroll

    long long totEarning = 0;
    int totalGemShare = 1;

    // The day button of salon s, day d ("oLvl" + s + d), or null.
    std::shared_ptr<rt::MovieClip> dayButton(int salon, int day) const;
    // Overall day number 1-45.
    static int overall(int salon, int day) { return 15 * (salon - 1) + day; }
    // The day before salon s, day d: (s, d - 1), or day 15 of the salon before.
    static void dayBefore(int salon, int day, int& outSalon, int& outDay);

    void Update() override;
    void onClickAtas();
    void onClickBawah();
    void nextSTagePopUp();

    void onClickDay(const std::string& buttonName);
    void onClickStart();
    void onClickTutorial();
    void openReplay(int salon, int day);
    void closeReplay();
    void playReplay();
    // The notice's buttons (routed by name).
    void closeNotice();
    void shareStage();
    // A stage share came back: the gem reward or the connection pop-up.
    void checkShareFB(bool success, int gems);

    void dispose() override;
    void describe(rt::FieldSink& sink) const override;

private:
    std::shared_ptr<rt::MovieClip> clip(const std::string& name) const;
    void findParts();
    void enter();
    void shift(double by);
    void startScroll(double by);
    // The arrows for the page statPage names.
    void showArrows();
    // The header's salon for the page statPage names.
    void showHeader();
    void unlockDays();
    void placeOwner();
    // The owner on a day of the top row stands beside its button, below the
    // header (a drawing-only shift: her position is the one the map sets).
    void keepOwnerClearOfHeader();
    static constexpr double kOwnerAside = 36;
    void hookButtons();
    void toWindow(const std::string& name);
    bool leaving_ = false;        // a window change has been asked for
    bool shareRewarded_ = false;  // the notice's share gems are granted
};

}  // namespace daymap
