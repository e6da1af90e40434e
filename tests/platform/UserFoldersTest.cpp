/*
 * Checks which data and settings folders are chosen for a given environment. Each case keeps its
 * variables in a map, and the test passes a lookup over that map to the search in place of the
 * process's own environment. The two returned paths are then compared with the expected ones.
 */
#include "platform/UserFolders.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::UserFolders;

struct FolderCase {
    std::string name;
    std::map<std::string, std::string> env;
    std::string data, settings;  // empty: no folder found
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class UserFoldersTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UserFoldersTest, NamesTheXdgFolders) {
    const FolderCase& c = GetParam();
    std::string error;
    UserFolders f = UserFolders::find(
        [&](const char* name) {
            // An unset variable gives null and an empty one an empty string, as getenv does; the
            // pointers stay valid because the map belongs to the test's parameter.
            auto it = c.env.find(name);
            return it == c.env.end() ? static_cast<const char*>(nullptr) : it->second.c_str();
        },
        error);
    // A marker, not a path: the account's home differs between machines, so only the fixed part of
    // the data folder is looked for.
    if (c.data == "(account)") {
        // No HOME: the account's home, wherever it is.
        EXPECT_NE(f.data.find("/.local/share/Zelvora/salon"), std::string::npos) << error;
        return;
    }
    EXPECT_EQ(f.data, c.data);
    EXPECT_EQ(f.settings, c.settings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserFoldersTest,
    ::testing::Values(
        FolderCase{"homeOnly", {{"HOME", "/home/ana"}}, "/home/ana/.local/share/Zelvora/salon",
                   "/home/ana/.config/Zelvora/salon"},
        FolderCase{"xdgBoth",
                   {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/d/"}, {"XDG_CONFIG_HOME", "/c"}},
                   "/d/Zelvora/salon", "/c/Zelvora/salon"},
        FolderCase{"relativeXdgIgnored",
                   {{"HOME", "/home/ana/"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", ""}},
                   "/home/ana/.local/share/Zelvora/salon", "/home/ana/.config/Zelvora/salon"},
        FolderCase{"rootHome", {{"HOME", "/"}}, "/.local/share/Zelvora/salon", "/.config/Zelvora/salon"},
        FolderCase{"nonexistentHome", {{"HOME", "/nonexistent"}}, "/nonexistent/.local/share/Zelvora/salon",
                   "/nonexistent/.config/Zelvora/salon"},
        FolderCase{"noHome", {}, "(account)", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
