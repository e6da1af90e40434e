// The exit confirmation over the main menu: the menu's own MORE GAMES button
// would show between the confirmation's buttons, so it hides while the
// confirmation shows and comes back when Back closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SalonProcess.h"

namespace {

TEST(ExitConfirmation, HidesTheMenusMoreGamesButtonWhileItShows) {
    const std::string name = "exit-confirmation";
    std::filesystem::remove_all(salontest::scratchDir(name));
    auto run = salontest::runSalon({R"({"cmd":"show","window":"MainMenu"})",
                                    R"({"cmd":"step","frames":40})",
                                    R"({"cmd":"get","path":"MainMenu/bMoreGames","props":["visible"]})",
                                    R"({"cmd":"key","key":"back"})",
                                    R"({"cmd":"step","frames":10})",
                                    R"({"cmd":"get","path":"MainMenu/bMoreGames","props":["visible"]})",
                                    R"({"cmd":"get","path":"Confirmation/bMoreGames","props":["visible"]})",
                                    R"({"cmd":"key","key":"back"})",
                                    R"({"cmd":"step","frames":10})",
                                    R"({"cmd":"get","path":"MainMenu/bMoreGames","props":["visible"]})"},
                                   name, "", false);
    ASSERT_EQ(run.lines.size(), 10u) << run.err;
    EXPECT_TRUE(run.reply(2)["values"]["visible"].get<bool>());
    EXPECT_FALSE(run.reply(5)["values"]["visible"].get<bool>()) << "hidden beneath the confirmation";
    EXPECT_TRUE(run.reply(6)["values"]["visible"].get<bool>()) << "the confirmation's own shows";
    EXPECT_TRUE(run.reply(9)["values"]["visible"].get<bool>()) << "back once it closes";
}

}  // namespace
