#pragma once
// The game's local notifications, all titled "Zelvora": the daily reminder
// and the one-shot notices of deliveries. Nothing happens on a device that
// has no scheduler.
//
//   NotificationMain::pushLocalNotifications(6003, 3 * 3600, text);
#include <string>

namespace ui {

class NotificationMain {
public:
    NotificationMain() = delete;

    static constexpr int REPEATING_NOTIFICATION_ID = 6020;
    static constexpr const char* kTitle = "Zelvora";
    static constexpr const char* kRepeatingText = "Login now and get a Free Gems!";

    // Looks for the device's scheduler; the root calls it on its first frame.
    static void init();
    static bool available();
    // The daily reminder, first due one day from now.
    static void repeatNotification();
    // A one-shot notice due `seconds` from now.
    static void pushLocalNotifications(int id, double seconds, const std::string& text);
    static void cancel(int id);
};

}  // namespace ui
