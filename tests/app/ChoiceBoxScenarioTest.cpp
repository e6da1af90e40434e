// A salon-1 customer washed, then given the cut order: its choice box opens,
// an arrow and the choose button are tapped by path, the box closes and the
// cut runs with the picked style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SalonProcess.h"

namespace {

using salontest::runSalon;

TEST(ChoiceBoxScenario, TheCutBoxIsTappedThroughAndTheCutRuns) {
    const std::vector<std::string> script = {
        R"({"cmd":"show","window":"GameStep3","stage":1,"level":1})",
        R"({"cmd":"step","frames":150})",
        R"({"cmd":"drag","from":"GameStep3/cust0","to":"GameStep3/oStation1"})",
        R"({"cmd":"step","frames":1})",
        R"({"cmd":"tap","path":"GameStep3/cust0"})",
        R"({"cmd":"step","frames":100})",
        R"({"cmd":"get","path":"GameStep3/cust0/oBalon","props":["currentLabel","visible"]})",
        // Her feet on the cut station's lower edge: she stands on it.
        R"({"cmd":"drag","from":"GameStep3/cust0","to":[165,310]})",
        R"({"cmd":"step","frames":1})",
        R"({"cmd":"get","path":"GameStep3/cust0/oBalon","props":["currentLabel"]})",
        R"({"cmd":"tap","path":"GameStep3/cust0"})",
        R"({"cmd":"step","frames":20})",
        R"({"cmd":"inspect","path":"GameStep3"})",
        R"({"cmd":"get","path":"GameStep3/oBox","props":["class","currentFrame"]})",
        R"({"cmd":"tap","path":"GameStep3/oBox/oBox/oRight"})",
        R"({"cmd":"get","path":"GameStep3/oBox/oBox/oHairA","props":["currentLabel"]})",
        R"({"cmd":"tap","path":"GameStep3/oBox/oBox/oPilihBox/oChooseCut"})",
        R"({"cmd":"get","path":"GameStep3/oBox","props":["currentLabel"]})",
        R"({"cmd":"step","frames":50})",
        R"({"cmd":"inspect","path":"GameStep3"})",
        R"({"cmd":"get","path":"GameStep3/cust0","props":["currentLabel"]})",
        R"({"cmd":"get","path":"GameStep3/cust0/oHairA","props":["currentLabel"]})",
    };
    // This seed asks for a cut, not a colour, at the cut station.
    auto run = runSalon(script, "choice-box", "--seed 4", false);
    ASSERT_EQ(run.lines.size(), script.size()) << run.err;
    for (size_t i = 0; i < script.size(); ++i) ASSERT_TRUE(run.reply(i).value("ok", false)) << run.lines[i];
    ASSERT_EQ(run.reply(6)["values"]["currentLabel"], "Cut");
    ASSERT_EQ(run.reply(9)["values"]["currentLabel"], "Cut1");
    auto open = run.reply(12)["fields"];
    EXPECT_EQ(open["oBox"], "GameStep3/oBox");
    EXPECT_EQ(open["oCustBox"], "GameStep3/cust0");
    EXPECT_EQ(open["cekCutCat"], "Cut");
    EXPECT_EQ(open["maxFrame"], 8);
    EXPECT_EQ(open["arrAcakMukaCut"].size(), 9u);
    EXPECT_EQ(run.reply(13)["values"]["class"], "BOXRAMBUT");
    EXPECT_EQ(run.reply(13)["values"]["currentFrame"], 5);
    const std::string picked = run.reply(15)["values"]["currentLabel"];
    const std::string reaction = run.reply(17)["values"]["currentLabel"];
    EXPECT_TRUE(reaction == "sukses" || reaction == "biasa" || reaction == "gagal") << reaction;
    auto closed = run.reply(19)["fields"];
    EXPECT_TRUE(closed["oBox"].is_null());
    EXPECT_EQ(closed["bolAnimasiJalan"][0], 1);
    EXPECT_EQ(closed["tampAnimJalan"][0], "potong done");
    EXPECT_EQ(run.reply(20)["values"]["currentLabel"], "potong on");
    EXPECT_EQ(run.reply(21)["values"]["currentLabel"], picked);
}

}  // namespace
