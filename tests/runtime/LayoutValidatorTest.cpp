/*
 * Feeds small faulty layout and contract documents to the library builder and the contract
 * checker, and compares the full list of problems with the exact text expected. A table holds the
 * faults as JSON text and one parameterized test runs per row; two plain tests cover a symbol
 * defined in two files and a contract that holds. Problems travel in a vector owned by the test:
 * building the library appends to it first, then the contract check, which needs the built
 * library.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/LayoutValidator.h"
#include "runtime/Library.h"

namespace {

struct Broken {
    const char* what;
    const char* layouts;   // the "symbols" object of layouts/test.json
    const char* contract;  // contracts/test.json, or nullptr
    // Compared as the whole problem list, so a row must break one thing; a fixture that also
    // upsets a second check fails.
    const char* expected;  // the one problem reported
};

// A failing case says which one it is, not its bytes.
void PrintTo(const Broken& b, std::ostream* os) { *os << b.what; }

// Shorthands for the fixtures.
#define SPAN(extra) R"({ "name": "l", "spans": [ { "id": "x", "from": 1, "to": 3, )" extra " } ] }"
// A non-empty extra must end with its own comma here, because "layers" follows it, while SPAN puts
// its extra last and takes it without one. Both join adjacent literals at compile time, so the
// arguments must be literals too. With a SPAN inside and no totalFrames, the clip is as long as
// the span, 3 frames.
#define CLIP(extra, layers) "{ " extra " \"layers\": [ " layers " ] }"
// Reaches from (0, 0) to (20, 10), so the middle of its bottom edge is (10, 10), which the origin
// row reports as more than 4 away.
#define SHAPE R"("shape": { "w": 20, "h": 10 })"

// Rows with a null contract fail while the library is built; the others must load without a
// problem and fail in the contract check. The frames in the expected text follow from the
// fixtures: equal names on spans 1-4 and 3-5 first clash on frame 3, and id x on 1-3 and again on
// 2-4 overlaps although a span of y is listed between them.
const Broken kBroken[] = {
    {"unknown symbol", R"({ "A": )" CLIP("", SPAN(R"("symbol": "NOPE")")) "}", nullptr,
     "layouts/test.json: A: layer l span x: unknown symbol NOPE"},
    {"missing image", R"({ "IMG": { "image": "art/none.png" } })", nullptr,
     "layouts/test.json: IMG: image art/none.png is missing or not a PNG"},
    {"duplicate names on one frame",
     R"({ "A": { "layers": [
        { "name": "a", "spans": [ { "id": "x", "name": "oHead", "from": 1, "to": 4, "shape": {} } ] },
        { "name": "b", "spans": [ { "id": "y", "name": "oHead", "from": 3, "to": 5, "shape": {} } ] } ] } })",
     nullptr, "layouts/test.json: A: frame 3: two instances named oHead"},
    {"label past the last frame", R"({ "A": )" CLIP(R"("totalFrames": 5, "labels": { "end": 7 },)", "") "}", nullptr,
     "layouts/test.json: A: label \"end\" on frame 7 is past the last frame (5)"},
    {"action past the last frame", R"({ "A": )" CLIP(R"("totalFrames": 2, "actions": { "3": "stop" },)", "") "}",
     nullptr, "layouts/test.json: A: action on frame 3 is past the last frame (2)"},
    {"action to a missing label", R"({ "A": )" CLIP(R"("actions": { "1": "gotoAndStop:nowhere" },)", "") "}", nullptr,
     "layouts/test.json: A: action \"gotoAndStop:nowhere\": no label \"nowhere\""},
    {"unknown action", R"({ "A": )" CLIP(R"("actions": { "1": "jump" },)", "") "}", nullptr,
     "layouts/test.json: A: unknown action \"jump\""},
    {"span past the last frame", R"({ "A": )" CLIP(R"("totalFrames": 2,)", SPAN(SHAPE)) "}", nullptr,
     "layouts/test.json: A: layer l span x: frame 3 is past the last frame (2)"},
    {"key outside its span", R"({ "A": )" CLIP("", SPAN(SHAPE R"(, "keys": [ { "frame": 5 } ])")) "}", nullptr,
     "layouts/test.json: A: layer l span x: key at frame 5 lies outside frames 1-3"},
    {"overlapping spans of one id",
     R"({ "A": { "layers": [ { "name": "l", "spans": [ { "id": "x", "from": 1, "to": 3, "shape": {} },
        { "id": "y", "from": 1, "to": 4, "shape": {} }, { "id": "x", "from": 2, "to": 4, "shape": {} } ] } ] } })",
     nullptr, "layouts/test.json: A: layer l span x: starts on frame 2, before the previous span of that id ends"},
    {"two contents", R"({ "A": )" CLIP("", SPAN(SHAPE R"(, "symbol": "A")")) "}", nullptr,
     "layouts/test.json: A: layer l span x: needs exactly one of \"symbol\", \"text\" and \"shape\""},
    {"bad colour", R"({ "A": )" CLIP("", SPAN(R"("shape": { "color": "pink" })")) "}", nullptr,
     "layouts/test.json: A: layer l span x: \"color\" must be a colour #RRGGBB, not \"pink\""},
    {"child started past its frames",
     R"({ "KID": { "totalFrames": 3, "layers": [] }, "A": )" CLIP("", SPAN(R"("symbol": "KID", "frame": 9)")) "}",
     nullptr, "layouts/test.json: A: layer l span x: starts KID on frame 9, past its last frame (3)"},
    {"symbol inside itself",
     R"({ "A": )" CLIP("", SPAN(R"("symbol": "B")")) R"(, "B": )" CLIP("", SPAN(R"("symbol": "A")")) "}", nullptr,
     "layouts/test.json: A: contains itself (A > B > A)"},
    {"absurd frame count", R"({ "A": )" CLIP(R"("totalFrames": 1000000000,)", "") "}", nullptr,
     "layouts/test.json: A: \"totalFrames\" is beyond 100000"},
    {"frame count beyond any whole number", R"({ "A": )" CLIP(R"("totalFrames": 2.2e97,)", "") "}", nullptr,
     "layouts/test.json: A: \"totalFrames\" is beyond 100000"},
    {"fractional frame count", R"({ "A": )" CLIP(R"("totalFrames": 2.5,)", "") "}", nullptr,
     "layouts/test.json: A: \"totalFrames\" must be a whole number"},
    {"frame count as text", R"({ "A": )" CLIP(R"("totalFrames": "5",)", "") "}", nullptr,
     "layouts/test.json: A: \"totalFrames\" must be a whole number"},
    {"neither image nor clip", R"({ "A": { "x": 1 } })", nullptr,
     "layouts/test.json: A: has neither \"image\" nor \"layers\""},

    {"contract: missing child", R"({ "A": )" CLIP("", SPAN(R"("name": "oHead", )" SHAPE)) "}",
     R"({ "A": { "children": ["oHead", "oHit"] } })", "contracts/test.json: A: no child named oHit"},
    {"contract: child not on its frame",
     R"({ "A": { "layers": [ { "name": "l", "spans": [ { "id": "x", "name": "oHead", "from": 2, "to": 3, "shape": {} } ] } ] } })",
     R"({ "A": { "children": ["oHead@1"] } })", "contracts/test.json: A: no child named oHead on frame 1"},
    {"contract: nested child",
     R"({ "HEAD": { "layers": [] }, "A": )" CLIP("", SPAN(R"("name": "oHead", "symbol": "HEAD")")) "}",
     R"({ "A": { "children": ["oHead/oHead1"] } })", "contracts/test.json: A: no child named oHead/oHead1"},
    {"contract: label moved", R"({ "A": )" CLIP(R"("labels": { "idle": 2 },)", SPAN(SHAPE)) "}",
     R"({ "A": { "labels": { "idle": 1 } } })", "contracts/test.json: A: label \"idle\" is on frame 2, not 1"},
    {"contract: label missing", R"({ "A": )" CLIP("", SPAN(SHAPE)) "}", R"({ "A": { "labels": { "idle bath": 13 } } })",
     "contracts/test.json: A: no label \"idle bath\""},
    {"contract: totalFrames", R"({ "A": )" CLIP("", SPAN(SHAPE)) "}", R"({ "A": { "totalFrames": 613 } })",
     "contracts/test.json: A: has 3 frames, not 613"},
    {"contract: scripted frame", R"({ "A": )" CLIP("", SPAN(SHAPE)) "}", R"({ "A": { "scripts": [1, 3, 7] } })",
     "contracts/test.json: A: scripted frame 7 is past the last frame (3)"},
    {"contract: origin", R"({ "A": )" CLIP("", SPAN(SHAPE)) "}", R"({ "A": { "origin": "bottom-center" } })",
     "contracts/test.json: A: origin bottom-center: the middle of the bounds' bottom edge is at (10, 10), more than "
     "4 from the origin"},
    {"contract: unknown symbol", R"({ "A": )" CLIP("", SPAN(SHAPE)) "}", R"({ "NOPE": { "totalFrames": 1 } })",
     "contracts/test.json: NOPE: unknown symbol"},
    {"contract: misspelt field", R"({ "A": )" CLIP("", SPAN(SHAPE)) "}", R"({ "A": { "chidren": ["oHead"] } })",
     "contracts/test.json: A: unknown contract field \"chidren\""},
};

class ValidatorFinds : public ::testing::TestWithParam<Broken> {};

TEST_P(ValidatorFinds, OneLineNamingFileAndSymbol) {
    const Broken& b = GetParam();
    std::vector<std::string> problems;
    // The row holds just the inner object, so the "symbols" wrapper is added here. A fixture that
    // is not valid JSON makes parse throw, which fails the case instead of passing for a reported
    // problem.
    auto doc = nlohmann::json::parse(std::string("{\"symbols\":") + b.layouts + "}");
    // The name paired with the document comes back as the prefix of a layout problem. The root
    // folder is not meant to exist, so the image art/none.png cannot be found.
    auto lib = rt::Library::fromDocuments("/nonexistent", {{"layouts/test.json", doc}}, problems);
    if (b.contract) rt::LayoutValidator::checkContracts(*lib, "contracts/test.json", nlohmann::json::parse(b.contract), problems);
    EXPECT_EQ(problems, std::vector<std::string>{b.expected}) << b.what;
}

// Each case by what it breaks: "contract: label moved" runs as contract_label_moved.
std::string caseName(const ::testing::TestParamInfo<Broken>& info) {
    // GoogleTest wants letters, digits and underscores in a case name, and no name twice, so two
    // rows must not differ in punctuation alone. In "contract: label moved" the colon adds an
    // underscore; the space after it finds that one at the end and adds none.
    std::string name;
    for (const char* c = info.param.what; *c; ++c) {
        // isalnum is undefined for negative values other than EOF, and plain char may be signed,
        // hence the cast.
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    return name;
}

// A filter for a single row reads
// Broken/ValidatorFinds.OneLineNamingFileAndSymbol/contract_label_moved.
INSTANTIATE_TEST_SUITE_P(Broken, ValidatorFinds, ::testing::ValuesIn(kBroken), caseName);

TEST(Validator, SymbolDefinedTwiceNamesBothFiles) {
    std::vector<std::string> problems;
    auto a = nlohmann::json::parse(R"({ "symbols": { "A": { "layers": [] } } })");
    // The same document goes in under two names, so A collides with itself; the problem is filed
    // under the second name and points back to the first.
    rt::Library::fromDocuments("/nonexistent", {{"layouts/a.json", a}, {"layouts/b.json", a}}, problems);
    EXPECT_EQ(problems, std::vector<std::string>{"layouts/b.json: A: also defined in layouts/a.json"});
}

TEST(Validator, SoundContractPasses) {
    std::vector<std::string> problems;
    // FIGURE gives no totalFrames, so its length comes from the last span end, 4, and script frame
    // 4 is just within it. oHit starts on frame 2, which is enough for a contract child named
    // without a frame, while oHead@1 must be there on frame 1.
    auto doc = nlohmann::json::parse(R"({ "symbols": {
      "HEAD": { "layers": [ { "name": "f", "spans": [ { "id": "n", "name": "oHead1", "from": 1, "to": 1, "shape": {} } ] } ] },
      "FIGURE": { "labels": { "idle": 1, "walk": 3 }, "layers": [
        { "name": "l", "spans": [ { "id": "h", "name": "oHead", "symbol": "HEAD", "from": 1, "to": 4,
          "keys": [ { "frame": 1, "x": -10, "y": -30 } ] } ] },
        { "name": "m", "spans": [ { "id": "b", "name": "oHit", "from": 2, "to": 4,
          "shape": { "w": 20, "h": 30 }, "keys": [ { "frame": 2, "x": -10, "y": -30 } ] } ] } ] } } })");
    auto lib = rt::Library::fromDocuments("/nonexistent", {{"layouts/figure.json", doc}}, problems);
    rt::LayoutValidator::checkContracts(*lib, "contracts/figure.json", nlohmann::json::parse(R"({ "FIGURE": {
        "children": ["oHead@1", "oHit", "oHead/oHead1"], "labels": { "idle": 1, "walk": 3 },
        "totalFrames": 4, "scripts": [1, 4] } })"), problems);
    // The message operand is evaluated only when the check fails, so front() is not called on the
    // empty vector of a passing run.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
