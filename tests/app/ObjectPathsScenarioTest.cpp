// inspect writes every object it names as a display path, alone or inside a
// list, so that `get` finds each one: a customer dropped on the wash station
// and tapped is in the day's lists, the work list and the service slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SalonProcess.h"

namespace {

using salontest::runSalon;

const std::vector<std::string> kServed = {
    R"({"cmd":"show","window":"GameStep3","stage":1,"level":1})",
    R"({"cmd":"step","frames":150})",
    R"({"cmd":"drag","from":"GameStep3/cust0","to":"GameStep3/oStation1"})",
    R"({"cmd":"step","frames":1})",
    R"({"cmd":"tap","path":"GameStep3/cust0"})",
    R"({"cmd":"step","frames":40})",
    R"({"cmd":"inspect","path":"GameStep3"})",
};

// The day's fields that list objects.
const char* const kObjectLists[] = {"arrCustomer",   "arrSetChildIdx", "arrCustomerKursiTunggu", "arrSimpanUrutan",
                                    "mcCustAnimJalan", "arrAntrian",   "arrSimpanBath",          "arrSimpanBlow",
                                    "arrSimpanCream"};

TEST(ObjectPathsScenario, ObjectsInsideListsAreWrittenAsPathsThatGetFinds) {
    auto run = runSalon(kServed, "object-paths", "--seed 1", false);
    ASSERT_EQ(run.lines.size(), kServed.size()) << run.err;
    const auto fields = run.reply(kServed.size() - 1)["fields"];
    EXPECT_EQ(fields["arrSimpanUrutan"], nlohmann::json::array({"GameStep3/cust0"}));
    EXPECT_EQ(fields["mcCustAnimJalan"][0], "GameStep3/cust0");
    EXPECT_EQ(fields["mcCustAnimJalan"][1], nullptr) << "an empty slot names no object";
    EXPECT_EQ(fields["arrCustomer"][0], "GameStep3/cust0");

    // The same run again (the same seed), asking `get` for every path named.
    std::vector<std::string> script = kServed;
    std::vector<std::string> paths;
    for (const char* name : kObjectLists) {
        ASSERT_TRUE(fields[name].is_array()) << name;
        for (const auto& p : fields[name]) {
            if (p.is_null()) continue;
            ASSERT_TRUE(p.is_string()) << name << ": " << p;
            paths.push_back(p.get<std::string>());
            script.push_back(nlohmann::json({{"cmd", "get"}, {"path", p}, {"props", {"name"}}}).dump());
        }
    }
    EXPECT_GE(paths.size(), 20u) << "the lists hold the day's stations, employees and customers";
    auto again = runSalon(script, "object-paths-get", "--seed 1", false);
    ASSERT_EQ(again.lines.size(), script.size()) << again.err;
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_TRUE(again.reply(kServed.size() + i).value("ok", false)) << paths[i] << ": " << again.lines[kServed.size() + i];
}

}  // namespace
