/*
 * Checks the binary layout pack against the libraries it is made from. The expectSame helpers walk
 * two libraries in step, from symbols through layers and spans down to keys, and name the place of
 * a difference. The tests write a library to bytes, read it back and compare, or spoil the bytes
 * first and expect a single problem and an empty library. Others compare the build's own pack with
 * its JSON layouts and check which of the two load() uses. Damage behind a valid seal is made by
 * sealing a broken library or an altered body.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <fstream>
#include <sstream>

#include "LayoutFixture.h"
#include "runtime/LayoutPack.h"
#include "runtime/LibraryBitmap.h"
#include "runtime/TextField.h"

namespace fs = std::filesystem;
using rt::LayoutPack;
using rt::Library;
using rt::Timeline;

namespace {

// Every field of two libraries, the per-frame indices included, so that a
// field the pack forgot to carry shows by name.
void expectSameKey(const Timeline::Key& a, const Timeline::Key& b, const std::string& where) {
    // Numbers are compared exactly, with no tolerance: the pack has to carry them unchanged, not
    // merely close.
    EXPECT_EQ(a.frame, b.frame) << where;
    EXPECT_EQ(a.x, b.x) << where;
    EXPECT_EQ(a.y, b.y) << where;
    EXPECT_EQ(a.scaleX, b.scaleX) << where;
    EXPECT_EQ(a.scaleY, b.scaleY) << where;
    EXPECT_EQ(a.rotation, b.rotation) << where;
    EXPECT_EQ(a.alpha, b.alpha) << where;
    EXPECT_EQ(a.tween, b.tween) << where;
}

void expectSameSpan(const Timeline::Span& a, const Timeline::Span& b, const std::string& where) {
    EXPECT_EQ(a.id, b.id) << where;
    EXPECT_EQ(a.name, b.name) << where;
    EXPECT_EQ(a.symbolName, b.symbolName) << where;
    EXPECT_EQ(a.from, b.from) << where;
    EXPECT_EQ(a.to, b.to) << where;
    EXPECT_EQ(a.run, b.run) << where;
    EXPECT_EQ(a.content, b.content) << where;
    // The two spans point to symbols of different libraries, so the addresses differ by nature and
    // the names are compared. A span without a symbol, such as a text or a shape, counts as "-".
    EXPECT_EQ(a.symbol ? a.symbol->name : "-", b.symbol ? b.symbol->name : "-") << where;
    EXPECT_EQ(a.text.font, b.text.font) << where;
    EXPECT_EQ(a.text.size, b.text.size) << where;
    EXPECT_EQ(a.text.color, b.text.color) << where;
    EXPECT_EQ(a.text.align, b.text.align) << where;
    EXPECT_EQ(a.text.width, b.text.width) << where;
    EXPECT_EQ(a.text.height, b.text.height) << where;
    EXPECT_EQ(a.text.text, b.text.text) << where;
    EXPECT_EQ(a.text.multiline, b.text.multiline) << where;
    EXPECT_EQ(a.text.bold, b.text.bold) << where;
    EXPECT_EQ(a.shape.kind, b.shape.kind) << where;
    EXPECT_EQ(a.shape.w, b.shape.w) << where;
    EXPECT_EQ(a.shape.h, b.shape.h) << where;
    EXPECT_EQ(a.shape.r, b.shape.r) << where;
    EXPECT_EQ(a.shape.color, b.shape.color) << where;
    EXPECT_EQ(a.shape.alpha, b.shape.alpha) << where;
    // The loop below indexes both lists by one counter, so unequal sizes must stop here. A failed
    // ASSERT leaves this helper only: the caller goes on with the next span.
    ASSERT_EQ(a.keys.size(), b.keys.size()) << where;
    for (size_t k = 0; k < a.keys.size(); ++k) expectSameKey(a.keys[k], b.keys[k], where + " key " + std::to_string(k));
    EXPECT_EQ(a.animated, b.animated) << where;
    EXPECT_EQ(a.visible, b.visible) << where;
    EXPECT_EQ(a.mouseEnabled, b.mouseEnabled) << where;
    EXPECT_EQ(a.frame, b.frame) << where;
    EXPECT_EQ(a.playing, b.playing) << where;
}

void expectSameTimeline(const Timeline& a, const Timeline& b, const std::string& where) {
    // First: a pack's timelines build their indices (and their spans' runs)
    // on first use.
    ASSERT_EQ(a.tracks().size(), b.tracks().size()) << where;
    ASSERT_EQ(a.totalFrames(), b.totalFrames()) << where;
    EXPECT_EQ(a.labels, b.labels) << where;
    ASSERT_EQ(a.actions.size(), b.actions.size()) << where;
    for (size_t i = 0; i < a.actions.size(); ++i) {
        EXPECT_EQ(a.actions[i].first, b.actions[i].first) << where;
        EXPECT_EQ(a.actions[i].second.kind, b.actions[i].second.kind) << where;
        EXPECT_EQ(a.actions[i].second.frame, b.actions[i].second.frame) << where;
    }
    ASSERT_EQ(a.layers.size(), b.layers.size()) << where;
    for (size_t l = 0; l < a.layers.size(); ++l) {
        EXPECT_EQ(a.layers[l].name, b.layers[l].name) << where;
        ASSERT_EQ(a.layers[l].spans.size(), b.layers[l].spans.size()) << where;
        for (size_t s = 0; s < a.layers[l].spans.size(); ++s)
            expectSameSpan(a.layers[l].spans[s], b.layers[l].spans[s],
                           where + " layer " + a.layers[l].name + " span " + a.layers[l].spans[s].id);
    }
    // Frames are numbered from 1 and the last one is included. These lookups read the per-frame
    // indices, which could be wrong even where the spans agree.
    for (int f = 1; f <= a.totalFrames(); ++f) {
        EXPECT_EQ(a.changesAt(f), b.changesAt(f)) << where << " frame " << f;
        EXPECT_EQ(a.actionAt(f).kind, b.actionAt(f).kind) << where << " frame " << f;
        // A frame without a label gives null, which is turned into "-" so that it is not
        // dereferenced and still differs from a named frame.
        EXPECT_EQ(a.labelAt(f) ? *a.labelAt(f) : "-", b.labelAt(f) ? *b.labelAt(f) : "-") << where << " frame " << f;
        for (int t = 0; t < int(a.tracks().size()); ++t) EXPECT_EQ(a.spanAt(t, f), b.spanAt(t, f)) << where;
    }
}

void expectSameLibrary(const Library& a, const Library& b) {
    ASSERT_EQ(a.symbols().size(), b.symbols().size());
    // The second library is walked by its own iterator, so the order of the symbols has to match
    // as well. The size check above keeps the iterator from running past the end.
    auto bs = b.symbols().begin();
    for (const rt::Symbol& s : a.symbols()) {
        const rt::Symbol& o = *bs++;
        const std::string where = s.where();
        // Once the names differ the two lists are out of step, and the comparisons after it would
        // only add noise.
        ASSERT_EQ(s.name, o.name);
        EXPECT_EQ(s.file, o.file) << where;
        EXPECT_EQ(s.kind, o.kind) << where;
        EXPECT_EQ(s.className, o.className) << where;
        // Compares addresses: the lookup by name must lead to the very symbol stored in this
        // library's list, not to an equal one elsewhere.
        EXPECT_EQ(b.find(s.name), &o) << where;
        // An image is described by its picture, density and offset, while the other kinds are
        // described by their timeline.
        if (s.kind == rt::Symbol::Image) {
            EXPECT_EQ(s.image, o.image) << where;
            EXPECT_EQ(s.density, o.density) << where;
            EXPECT_EQ(s.x, o.x) << where;
            EXPECT_EQ(s.y, o.y) << where;
            ASSERT_TRUE(s.bitmap && o.bitmap) << where;
            EXPECT_EQ(s.bitmap->pixelWidth(), o.bitmap->pixelWidth()) << where;
            EXPECT_EQ(s.bitmap->pixelHeight(), o.bitmap->pixelHeight()) << where;
            EXPECT_EQ(s.bitmap->path(), o.bitmap->path()) << where;
            // Comes after the sizes and the path have been read, so it also shows that asking for
            // those does not decode the picture.
            EXPECT_FALSE(o.bitmap->decoded()) << where << ": nothing is decoded before its first use";
        } else {
            expectSameTimeline(s.timeline, o.timeline, where);
        }
    }
}

std::shared_ptr<Library> fromPack(const std::string& assetDir, const std::string& bytes,
                                  std::vector<std::string>& problems) {
    // Reads from bytes in memory, so a test can spoil them without touching a file. The path is
    // passed along as the name that problems begin with.
    return LayoutPack::read(assetDir, LayoutPack::kPath, bytes, problems);
}

// A layout with something of every kind the reader fills in, none of it
// left at its default.
const char* kEveryField = R"({
  "DOT_IMG": { "image": "art/dot.png", "x": -2, "y": -1.5, "density": 4, "class": "DotClass" },
  "CHILD": { "labels": { "a": 1, "b": 3 }, "layers": [ { "name": "l", "spans": [
    { "id": "d", "symbol": "DOT_IMG", "from": 1, "to": 3 } ] } ] },
  "ALL": {
    "class": "AllClass",
    "labels": { "end": 9, "start": 1, "middle": 4 },
    "actions": { "1": "stop", "2": "play", "5": "gotoAndPlay:middle", "9": "gotoAndStop:2" },
    "totalFrames": 12,
    "layers": [
      { "name": "back", "spans": [
        { "id": "c", "name": "oChild", "symbol": "CHILD", "from": 1, "to": 4, "frame": 2, "playing": false,
          "keys": [ { "frame": 1, "x": 1.25, "y": -3, "scaleX": 2, "scaleY": 0.5, "rotation": 30, "alpha": 0.5, "tween": true },
                    { "frame": 4, "x": 9 } ] },
        { "id": "c", "symbol": "CHILD", "from": 5, "to": 6, "playing": true },
        { "id": "c", "symbol": "CHILD", "from": 8, "to": 8 },
        { "id": "e", "symbol": "DOT_IMG", "from": 2, "to": 12, "visible": false, "mouseEnabled": false }
      ] },
      { "name": "front", "spans": [
        { "id": "t", "name": "tText", "from": 1, "to": 12, "text": { "font": "other", "size": 17.5,
          "color": "#4A3B47", "align": "right", "width": 210, "height": 33, "text": "Hello\nthere",
          "multiline": true, "bold": true } },
        { "id": "r", "from": 1, "to": 2, "shape": { "kind": "roundRect", "w": 30, "h": 20, "r": 4, "color": "#FF0000", "alpha": 0.25 } },
        { "id": "o", "from": 3, "to": 3, "shape": { "kind": "circle", "r": 7, "color": "#00FF00" } },
        { "id": "s", "from": 4, "to": 4, "shape": { "w": 3, "h": 2 } }
      ] }
    ]
  }
})";

// The picture is 12 x 8 pixels in the fixture's default colour, 0xFF336699, which a later test
// reads back.
std::string assetsWithImage() { return fixture::assetsWithImage("pack", 12, 8); }

TEST(LayoutPack, CarriesEveryFieldOfTheLibrary) {
    const std::string dir = assetsWithImage();
    auto original = fixture::library(kEveryField, dir);
    const std::string bytes = LayoutPack::write(*original);
    std::vector<std::string> problems;
    auto packed = fromPack(dir, bytes, problems);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Has to run before anything is made from the packed library, because it expects images that
    // are still undecoded and reading a pixel below decodes one.
    expectSameLibrary(*original, *packed);
    // Writing the library that was just read must give the same bytes again, which would catch a
    // value that both the reader and the comparison above pass over.
    EXPECT_EQ(LayoutPack::write(*packed), bytes);

    // What it carries works as the original does.
    auto all = fixture::make(packed, "ALL");
    EXPECT_EQ(all->totalFrames(), 12);
    auto text = std::dynamic_pointer_cast<rt::TextField>(all->getChildByName("tText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Hello\nthere");
    auto dot = std::dynamic_pointer_cast<rt::Bitmap>(packed->make("DOT_IMG"));
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->bitmapData->getPixel32(0, 0), 0xFF336699u) << "the image is decoded from its file on first use";
}

TEST(LayoutPack, TheBuildsPackHoldsWhatItsLayoutsSay) {
    const std::string dir = SALON_ASSET_DIR;
    std::ifstream in(dir + "/" + LayoutPack::kPath, std::ios::binary);
    ASSERT_TRUE(in) << "the build writes " << LayoutPack::kPath;
    std::vector<std::string> problems;
    // Library::read goes to the layouts themselves and load() takes the pack when there is one, so
    // the two results come from different sources.
    auto fromJson = Library::read(dir, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    auto loaded = Library::load(dir);
    expectSameLibrary(*fromJson, *loaded);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Equal libraries are not enough here: the bytes must match as well, so a change to the
    // layouts or to the writer calls for the pack to be built again.
    EXPECT_EQ(bytes.str(), LayoutPack::write(*fromJson)) << "the pack is out of date with the layouts";
}

// One way to spoil a pack: apply changes the bytes in place, and says is a part of the problem
// text that must result.
struct Damage {
    std::string name;
    std::function<void(std::string&)> apply;
    std::string says;
};

class DamagedPack : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPack, IsOneClearProblemAndNothingOfIt) {
    const std::string dir = assetsWithImage();
    std::string bytes = LayoutPack::write(*fixture::library(kEveryField, dir));
    GetParam().apply(bytes);
    std::vector<std::string> problems;
    auto lib = fromPack(dir, bytes, problems);
    // The reader stops at the first fault it meets, so one spoiled pack gives one problem and not
    // a trail of them.
    ASSERT_EQ(problems.size(), 1u);
    // rfind with a start position of 0 can match only at the beginning, so this tests that the
    // problem starts with the pack's path.
    EXPECT_EQ(problems[0].rfind(std::string(LayoutPack::kPath) + ": damaged (", 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find(GetParam().says), std::string::npos) << problems[0];
    // A refused pack still gives a library object, only an empty one, so the lookups here can be
    // made without a null check.
    EXPECT_TRUE(lib->symbols().empty());
    EXPECT_EQ(lib->find("ALL"), nullptr);
}

// The texts show the order of the checks. No bytes at all or a changed eighth byte fails on the
// version, before the checksum is looked at. A pack cut to its 16-byte header, shortened,
// lengthened or changed further on fails on the checksum. Flipping a bit with 0x20 alters the byte
// whatever it held.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPack,
    ::testing::Values(
        Damage{"Empty", [](std::string& b) { b.clear(); }, "not a layout pack of this version"},
        Damage{"OtherVersion", [](std::string& b) { b[7] = '0'; }, "not a layout pack of this version"},
        Damage{"NoBody", [](std::string& b) { b.resize(16); }, "checksum"},
        Damage{"CutShort", [](std::string& b) { b.resize(b.size() - 1); }, "checksum"},
        Damage{"CutInHalf", [](std::string& b) { b.resize(b.size() / 2); }, "checksum"},
        Damage{"OneByteChanged", [](std::string& b) { b[b.size() / 3] ^= 0x20; }, "checksum"},
        Damage{"BytesAdded", [](std::string& b) { b += "xyz"; }, "checksum"}),
    [](const auto& info) { return info.param.name; });

TEST(LayoutPack, APackWhoseLayoutsBreakTheRulesIsRefused) {
    // Sealed as the build seals its packs, from layouts the validator would
    // have failed: a span naming a symbol there is not, a clip started past
    // its last frame, a clip that holds itself.
    struct Case {
        // The symbols are the JSON text of the "symbols" object, and says is the part of the
        // problem that names the broken rule.
        const char* symbols;
        const char* says;
    };
    for (const Case& c : {
             Case{R"({"A": {"layers": [{"name": "l", "spans": [{"id": "s", "symbol": "MISSING", "from": 1, "to": 1}]}]}})",
                  "layouts/test.json: A: layer l span s: unknown symbol MISSING"},
             Case{R"({"B": {"layers": [{"name": "l", "spans": [{"id": "s", "symbol": "C", "from": 1, "to": 1, "frame": 5}]}]},
                     "C": {"layers": [{"name": "l", "spans": [{"id": "t", "shape": {}, "from": 1, "to": 2}]}]}})",
                  "starts C on frame 5, past its last frame (2)"},
             Case{R"({"D": {"layers": [{"name": "l", "spans": [{"id": "s", "symbol": "D", "from": 1, "to": 1}]}]}})",
                  "contains itself"}}) {
        std::vector<std::string> problems;
        // Returns a library even when it finds problems, which is what lets the broken layouts be
        // written to a pack below.
        auto broken = Library::fromDocuments("/nonexistent", {{"layouts/test.json", nlohmann::json::parse(
                                                                   std::string("{\"symbols\":") + c.symbols + "}")}},
                                             problems);
        // Makes sure the layouts really break a rule when read from JSON, so that the refusal
        // further down has a cause.
        ASSERT_FALSE(problems.empty()) << c.says;
        // The same list is used again, and the count below must cover the pack's problems alone.
        problems.clear();
        // The writer seals what it is given, so the checksum is right and only the reader's own
        // check of the rules can refuse this pack.
        auto lib = fromPack("/nonexistent", LayoutPack::write(*broken), problems);
        ASSERT_EQ(problems.size(), 1u) << c.says;
        EXPECT_NE(problems[0].find("damaged (its layouts break the rules: "), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
        EXPECT_TRUE(lib->symbols().empty());
    }
}

TEST(LayoutPack, ANumberThatIsNotFiniteIsRefused) {
    // No JSON can hold one, so no part of the runtime is ready for it.
    const std::string dir = assetsWithImage();
    const std::string bytes = LayoutPack::write(*fixture::library(kEveryField, dir));
    // In kEveryField the value -1.5 occurs only as this offset, so the search for its bytes leads
    // to one known field.
    const double x = -1.5, bad = std::numeric_limits<double>::quiet_NaN();  // DOT_IMG's "y"
    // The first 16 bytes are the header. They are left out because the body is about to change and
    // gets a new header from sealed().
    std::string body = bytes.substr(16);
    // Looks for the number as it lies in this machine's memory, which works as long as the pack
    // stores doubles in that same form. The next check fails if it does not.
    const auto at = body.find(std::string(reinterpret_cast<const char*>(&x), sizeof x));
    ASSERT_NE(at, std::string::npos);
    // Both values are doubles of the same size, so nothing after the number moves and the rest of
    // the body still reads as before.
    body.replace(at, sizeof bad, std::string(reinterpret_cast<const char*>(&bad), sizeof bad));
    std::vector<std::string> problems;
    // Sealing the altered body again makes the checksum match, so the reader gets as far as the
    // number. With the old header this would be one more checksum failure.
    auto lib = fromPack(dir, LayoutPack::sealed(body), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("damaged (a number that is not finite)"), std::string::npos) << problems[0];
    EXPECT_TRUE(lib->symbols().empty());
}

TEST(LayoutPack, LoadReadsThePackBeforeTheJsonAndFailsOnADamagedOne) {
    const std::string dir = assetsWithImage();
    fs::create_directories(dir + "/layouts");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before load() opens it.
    std::ofstream(dir + "/layouts/only.json") << R"({"symbols":{"FROM_JSON":{"layers":[]}}})";
    EXPECT_NE(Library::load(dir)->find("FROM_JSON"), nullptr) << "without a pack the JSON is read";

    std::string bytes = LayoutPack::write(*fixture::library(kEveryField, dir));
    std::ofstream(dir + "/" + LayoutPack::kPath, std::ios::binary) << bytes;
    auto lib = Library::load(dir);
    // The JSON file is still there, yet its symbol is missing: the pack takes the place of the
    // JSON and the two are not merged.
    EXPECT_EQ(lib->find("FROM_JSON"), nullptr);
    EXPECT_NE(lib->find("ALL"), nullptr);

    // Opening the file again empties it first, so what remains is the pack without its last 5
    // bytes.
    std::ofstream(dir + "/" + LayoutPack::kPath, std::ios::binary) << bytes.substr(0, bytes.size() - 5);
    // The JSON beside the pack is valid, but load() must throw and not fall back on it, as that
    // would hide the damage. A call that returns reaches FAIL.
    try {
        Library::load(dir);
        FAIL() << "a damaged pack loads";
    } catch (const rt::LayoutError& e) {
        ASSERT_EQ(e.problems.size(), 1u);
        EXPECT_NE(e.problems[0].find("layouts/library.pack: damaged"), std::string::npos) << e.problems[0];
    }
}

}  // namespace
