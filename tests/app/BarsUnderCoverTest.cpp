// The bars beside the picture in a window of another shape dim with the
// picture under every window that dims it: the day's pause and its pop-ups,
// and the windows that open over any screen (the exit confirmation, the
// options).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SalonProcess.h"
#include "runtime/BitmapData.h"

namespace {

struct Covering {
    const char* name;
    std::vector<std::string> open;  // the commands that open it over the running day
};

class BarsUnderCover : public ::testing::TestWithParam<Covering> {};

TEST_P(BarsUnderCover, DimWithThePicture) {
    const Covering& c = GetParam();
    const std::string name = std::string("bars-") + c.name;
    auto dir = salontest::scratchDir(name);
    const std::string before = (dir / "before.png").string(), after = (dir / "after.png").string();
    auto shot = [](const std::string& file) {
        return R"({"cmd":"screenshot","file":")" + file + R"(","width":1280,"height":1024})";
    };
    std::vector<std::string> commands = {R"({"cmd":"show","window":"GameStep3","stage":1,"level":3})",
                                         R"({"cmd":"step","frames":40})", shot(before)};
    commands.insert(commands.end(), c.open.begin(), c.open.end());
    commands.push_back(R"({"cmd":"step","frames":20})");
    commands.push_back(shot(after));
    auto run = salontest::runSalon(commands, name, "", false);
    ASSERT_EQ(run.lines.size(), commands.size()) << run.err;
    for (size_t i = 0; i < run.lines.size(); ++i) ASSERT_TRUE(run.reply(i)["ok"].get<bool>()) << run.lines[i];
    auto open = rt::BitmapData::fromFile(before, 1), covered = rt::BitmapData::fromFile(after, 1);
    ASSERT_TRUE(open && covered);
    // The stage is 1280 x 768 in the middle: bars of 128 above and below.
    for (auto [x, y, what] : {std::tuple{640, 20, "the bar above"}, std::tuple{3, 512, "the picture's edge"}}) {
        const std::uint32_t a = open->getPixel32(x, y), b = covered->getPixel32(x, y);
        for (int shift : {16, 8, 0})
            EXPECT_LT(int((b >> shift) & 0xFF), int((a >> shift) & 0xFF) - 20)
                << what << ": " << std::hex << (a & 0xFFFFFF) << " then " << (b & 0xFFFFFF);
    }
    // Bars and picture dim alike: the bar stays the colour of the picture's edge.
    const std::uint32_t bar = covered->getPixel32(640, 20), edge = covered->getPixel32(3, 512);
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(int((bar >> shift) & 0xFF), int((edge >> shift) & 0xFF), 24) << std::hex << (bar & 0xFFFFFF)
                                                                                  << " beside " << (edge & 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BarsUnderCover,
    ::testing::Values(Covering{"pause", {R"({"cmd":"tap","path":"GameStep3/bPause"})"}},
                      Covering{"leave_day", {R"({"cmd":"tap","path":"GameStep3/bPause"})", R"({"cmd":"step","frames":20})",
                                             R"({"cmd":"tap","path":"GameStep3/PauseScreen/oPanel/bBacktoMap"})"}},
                      Covering{"options", {R"({"cmd":"tap","path":"GameStep3/bPause"})", R"({"cmd":"step","frames":20})",
                                           R"({"cmd":"tap","path":"GameStep3/PauseScreen/oPanel/bOptions"})"}},
                      Covering{"exit_confirmation", {R"({"cmd":"key","key":"back"})"}}),
    [](const ::testing::TestParamInfo<Covering>& i) { return std::string(i.param.name); });

}  // namespace
