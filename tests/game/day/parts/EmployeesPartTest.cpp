// The employees' records on their own: a queue beside its stations, the
// count to a rest, and tiredness that gives the queue up.
#include <gtest/gtest.h>

#include <memory>

#include "day/parts/Employees.h"
#include "runtime/Sprite.h"

namespace {

using day::Employees;

// Checks the records of the employees, each holding customers and stations in two parallel lists,
// where the same index means the same visit. Joining, dropping and tiring must therefore change
// both lists together. Reaching the limit is only reported by countServed; the test itself then
// resets the count and tires the employee.
TEST(EmployeeRecords, StationsNameTheirEmployee) {
    // The index is the station number and 0 means no employee, as for stations 3, 4, 9 and 10.
    const int expected[11] = {0, 1, 1, 0, 0, 2, 2, 3, 3, 0, 0};
    for (int p = 0; p <= 10; ++p) EXPECT_EQ(Employees::forStation(p), expected[p]) << "station " << p;
}

TEST(EmployeeRecords, AQueueKeepsEachCustomerOnceBesideItsStation) {
    Employees staff;
    auto a = std::make_shared<rt::Sprite>(), b = std::make_shared<rt::Sprite>();
    staff.join(1, a, 1);
    staff.join(1, b, 2);
    // This repeat is ignored whole: the customer keeps station 1 and does not move to 2.
    staff.join(1, a, 2);
    staff.join(7, a, 1);  // no such employee
    ASSERT_EQ(staff.at(1).customers.size(), 2u);
    EXPECT_EQ(staff.at(1).stations, (std::vector<int>{1, 2}));
    EXPECT_TRUE(staff.at(7).customers.empty());
    staff.dropEverywhere(a.get());
    EXPECT_EQ(staff.at(1).customers, (std::vector<rt::DisplayObjectPtr>{b}));
    EXPECT_EQ(staff.at(1).stations, (std::vector<int>{2}));
}

TEST(EmployeeRecords, TheLimitTiresAndTiredGivesTheQueueUp) {
    Employees staff;
    auto a = std::make_shared<rt::Sprite>();
    staff.join(2, a, 5);
    staff.setBusy(2, true);
    EXPECT_FALSE(staff.countServed(2, 3));
    EXPECT_FALSE(staff.countServed(2, 3));
    EXPECT_TRUE(staff.countServed(2, 3));
    staff.resetServed(2);
    staff.tire(2);
    EXPECT_TRUE(staff.at(2).tired);
    EXPECT_TRUE(staff.at(2).customers.empty());
    EXPECT_TRUE(staff.at(2).stations.empty());
    EXPECT_EQ(staff.at(2).served, 0);
    EXPECT_FALSE(staff.at(1).tired) << "the others work on";
    staff.rest(2);
    EXPECT_FALSE(staff.at(2).tired);
}

}  // namespace
