/*
 * Feeds command lines to Options::parse and checks what it gives back: the parsed values, or an
 * empty result with an error text for a bad line. A small helper puts a program name in front of
 * the arguments, so each test lists only what a player would type. Options with values are read in
 * both forms, as two arguments and joined by an equals sign, and the defaults and refusals are
 * pinned beside them.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using app::Options;

std::optional<Options> parse(std::vector<const char*> args, std::string& error) {
    // The parser gets a full argv and does not read its first entry as an option: a bare word such
    // as 'stray' is refused, yet 'salon' here is not. The list is taken by value, so the insertion
    // leaves the caller's table alone.
    args.insert(args.begin(), "salon");
    return Options::parse(int(args.size()), args.data(), error);
}

TEST(Options, ReadsEveryOption) {
    std::string error;
    auto o = parse({"--data-dir", "/tmp/d", "--seed", "42", "--fps", "30", "--window", "1600x960", "--headless",
                    "--script", "s.jsonl", "--showcase", "--frames", "40", "--day", "3-12"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->fps, 30);
    EXPECT_EQ(o->windowWidth, 1600);
    EXPECT_EQ(o->windowHeight, 960);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "s.jsonl");
    EXPECT_TRUE(o->showcase);
    EXPECT_EQ(o->frames, 40);
    // A seed, a script and headless mode together do not make a run deterministic, while --record
    // alone does.
    EXPECT_FALSE(o->deterministic());
    auto r = parse({"--record", "run.jsonl"}, error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->record, "run.jsonl");
    EXPECT_TRUE(r->deterministic());
    EXPECT_EQ(o->daySalon, 3);
    EXPECT_EQ(o->dayNumber, 12);
}

// The GNU form: every option with a value takes it after '=' too, and a
// value may itself hold '=' or begin with '-'.
TEST(Options, ReadsTheValueAfterAnEqualsSign) {
    std::string error;
    auto o = parse({"--data-dir=/tmp/a=b", "--seed=42", "--fps=30", "--window=1600x960", "--headless",
                    "--script=-", "--frames=40", "--day=3-12", "--record=run.jsonl"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/a=b");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->fps, 30);
    EXPECT_EQ(o->windowWidth, 1600);
    EXPECT_EQ(o->windowHeight, 960);
    EXPECT_EQ(o->script, "-");
    EXPECT_EQ(o->frames, 40);
    EXPECT_EQ(o->daySalon, 3);
    EXPECT_EQ(o->dayNumber, 12);
    EXPECT_EQ(o->record, "run.jsonl");
    // After a space, too, the next argument is the value whatever it looks like: -d is the data
    // folder here, not an option.
    auto r = parse({"--replay=-x.jsonl", "--data-dir", "-d"}, error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->replay, "-x.jsonl");
    EXPECT_EQ(r->dataDir, "-d");
    // Parsing again starts afresh.
    auto h = parse({"-h"}, error);
    ASSERT_TRUE(h) << error;
    EXPECT_TRUE(h->help);
}

TEST(Options, DefaultsWithNoArguments) {
    std::string error;
    auto o = parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->fps, 20);
    EXPECT_EQ(o->windowWidth, 800);
    EXPECT_EQ(o->windowHeight, 480);
    // An absent seed has a state of its own and needs no reserved number. The day's 0 cannot be
    // typed by a player, as 0-3 is refused below.
    EXPECT_FALSE(o->seed);
    EXPECT_EQ(o->frames, -1);
    EXPECT_TRUE(o->dataDir.empty());
    EXPECT_EQ(o->daySalon, 0);
}

TEST(Options, RejectsBadCommandLines) {
    // --re is the start of both --record and --replay and is still unknown: names are not
    // completed from a prefix. For the day, 4-1, 1-16 and 0-3 are refused for a number out of
    // range, 2 for a missing part.
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases = {
        {{"--fps", "0"}, "--fps"},           {{"--fps", "fast"}, "--fps"},     {{"--window", "800"}, "--window"},
        {{"--window", "0x480"}, "--window"}, {{"--seed", "-1"}, "--seed"},    {{"--seed"}, "needs a value"},
        {{"--frames", "1.5"}, "--frames"},   {{"--data-dir", ""}, "--data-dir"}, {{"--colour"}, "unknown option"},
        {{"--day", "4-1"}, "--day"},         {{"--day", "1-16"}, "--day"},     {{"--day", "0-3"}, "--day"},
        {{"--day", "2"}, "--day"},           {{"--day", "1-x"}, "--day"},      {{"--day"}, "needs a value"},
        {{"--record", ""}, "--record needs a file"}, {{"--replay"}, "needs a value"},
        {{"--record", "a.jsonl", "--replay", "b.jsonl"}, "cannot be used together"},
        {{"--fps=0"}, "--fps wants"},        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--record="}, "--record needs a file"}, {{"--headless=yes"}, "unknown option '--headless=yes'"},
        {{"stray"}, "unknown option 'stray'"}, {{"--re", "x.jsonl"}, "unknown option '--re'"},
        {{"-x"}, "unknown option '-x'"},
    };
    for (const auto& [args, part] : cases) {
        // A fresh string for every case, so a message left by the one before cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args[0];
        EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

// The words a player reads are those the game has always said.
TEST(Options, ErrorTextsStayAsTheyWere) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--colour"}, "unknown option '--colour' (see --help)"},
        {{"--seed"}, "--seed needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--fps", "fast"}, "--fps wants a whole number from 1 to 1000, not 'fast'"},
    };
    for (const auto& [args, text] : cases) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args[0];
        EXPECT_EQ(error, text);
    }
}

TEST(Options, ScriptDashIsStandardInput) {
    std::string error;
    auto o = parse({"--headless", "--script", "-"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->script, "-");
}

}  // namespace
