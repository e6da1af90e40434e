#pragma once
// Small helpers shared by every screen: decoding the names built at run time
// ("oStation" + 3), the clock text, and input and overlap tests on figures.
#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

namespace ui {

class Global {
public:
    Global() = delete;

    // Every digit 0-9 of the text, in order, read as one whole number; 0 when
    // there is none ("oStation10" gives 10, "stage 2" gives 2). A run of digits
    // too long for an int gives the largest int rather than wrapping.
    static int getNumber(const std::string& text);
    // The text with every digit 0-9 removed ("oStation10" gives "oStation").
    static std::string getString(const std::string& text);
    // Minutes and seconds, two digits each, joined by ":" (45 gives "00:45",
    // 95 gives "01:35"). Negative times show "00:00"; 100 minutes or more keep
    // all their digits.
    static std::string convertToMinuteSeconds(int seconds);

    // Input on or off for a clip and everything inside it together.
    static void setMouseEnabled(rt::DisplayObject* clip, bool flag);
    // Two figures overlap when their bounding rectangles on the screen
    // intersect; a missing figure overlaps nothing.
    static bool hitBox(const rt::DisplayObject* a, const rt::DisplayObject* b);

    // The publisher's more-games page in the browser (the store logo and the
    // publisher's logo and buttons all lead there).
    static void moreGames();
    static void androidGames();

    // The daily gem's pop-up on the live shop, unless one is open already:
    // called by the main loop once the gem is due and a shop has faded in.
    static void addWindowReward();
    // The open reward pop-up (one for the whole program), or null.
    static std::shared_ptr<rt::DisplayObject> windowReward;
    // How the live shop shows it; set by the shop, which this layer cannot name.
    static std::function<void()> rewardOnShop;
};

}  // namespace ui
