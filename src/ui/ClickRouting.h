#pragma once
// The click routing table: the one place where the actions of the layouts'
// buttons live, keyed by the button's instance name without its digits. An
// action first plays the click sound unless its row says otherwise; a key
// that is not in the table does nothing, not even the click sound.
#include <functional>
#include <map>
#include <string>

namespace rt {
class MovieClip;
}

namespace ui {

class ClickRouting {
public:
    using Action = std::function<void(rt::MovieClip& button)>;

    // Runs the row of key; false when the table has none.
    static bool route(const std::string& key, rt::MovieClip& button);
    static bool has(const std::string& key);
    // Rows of a screen that registers its own (the shop's).
    static void add(const std::string& key, bool clickFirst, Action action);

private:
    struct Row {
        bool clickFirst;
        Action action;
    };
    static const std::map<std::string, Row>& table();
    static std::map<std::string, Row>& added();
};

}  // namespace ui
