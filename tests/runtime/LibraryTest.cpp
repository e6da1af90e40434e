/*
 * Checks how layout JSON becomes display objects: image symbols, clips served by registered
 * classes, text and shape spans, and a whole folder loaded from disk. Most tests build a library
 * from a JSON string, make a symbol and inspect its named children. The class registry, the
 * current library and the text factory are static state of Library, so a test that sets one resets
 * it once its objects are made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LayoutFixture.h"
#include "runtime/LibraryBitmap.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace fs = std::filesystem;
using rt::Library;
using rt::MovieClip;

namespace {

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// a following load reads it.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// An asset folder with one 8 x 6 pixel PNG (4 x 3 at density 2).
std::string assetsWithImage() { return fixture::assetsWithImage("library", 8, 6); }

TEST(Library, ImageSymbolsAreOffsetBitmapsDecodedOnFirstUse) {
    auto lib = fixture::library(R"({
      "DOT_IMG": { "image": "art/dot.png", "x": -2, "y": -1.5 },
      "DOTS": { "layers": [ { "name": "a", "spans": [
        { "id": "d", "name": "oDot", "symbol": "DOT_IMG", "from": 1, "to": 1, "keys": [ { "frame": 1, "x": 10, "y": 20 } ] } ] } ] }
    })", assetsWithImage());
    auto first = std::dynamic_pointer_cast<rt::LibraryBitmap>(lib->make("DOT_IMG"));
    ASSERT_TRUE(first);
    // The 8 x 6 pixels at density 2 measure 4 x 3, and the symbol's own x and y become the corner
    // of the bounds.
    EXPECT_EQ(first->getBounds(nullptr), (rt::Rectangle{-2, -1.5, 4, 3}));
    EXPECT_FALSE(first->bitmapData->decoded()) << "only the header is read until the first draw";

    auto clip = fixture::make(lib, "DOTS");
    auto dot = std::dynamic_pointer_cast<rt::LibraryBitmap>(clip->getChildByName("oDot"));
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->bitmapData, first->bitmapData) << "one BitmapData per image";
    // The key's position and the symbol's offset add up: 10 - 2 = 8 and 20 - 1.5 = 18.5.
    EXPECT_EQ(clip->getBounds(nullptr), (rt::Rectangle{8, 18.5, 4, 3}));
    EXPECT_TRUE(dot->hitTestPoint(9, 19, true));
    EXPECT_TRUE(dot->hitTestPoint(11.5, 21, true)) << "the far corner of an offset image";
    // The image covers x from 8 to 12, so 12.5 is just outside, while 11.5 above is still inside.
    EXPECT_FALSE(dot->hitTestPoint(12.5, 21, true));
    EXPECT_TRUE(dot->bitmapData->decoded());
}

// Looks up its child in the constructor, which works only if the library has placed the first
// frame's children before the derived constructor runs.
class ShopClip : public MovieClip {
public:
    ShopClip() : start(getChildByName("bStart")) {}
    rt::DisplayObjectPtr start;
};

TEST(Library, SymbolsNameTheClassThatServesThem) {
    auto lib = fixture::library(R"({
      "Shop1": { "class": "Shop", "layers": [ { "name": "a", "spans": [ { "id": "b", "name": "bStart", "shape": {}, "from": 1, "to": 1 } ] } ] },
      "Shop2": { "class": "Shop", "layers": [ { "name": "a", "spans": [ { "id": "b", "name": "bStart", "shape": {}, "from": 1, "to": 1 } ] } ] },
      "HEART": { "layers": [] }
    })");
    // Registered under the "class" value, not a symbol name, so this one entry serves both Shop1
    // and Shop2.
    Library::registerClass<ShopClip>("Shop");
    // create is static and takes no library, so it needs a current one.
    Library::setCurrent(lib);
    auto shop = Library::create<ShopClip>("Shop2");
    auto plain = lib->makePlain("Shop1");
    // Undone before the checks; the clips already made keep their type.
    Library::unregisterClass("Shop");
    Library::setCurrent(nullptr);

    EXPECT_TRUE(shop->start) << "the constructor found its named child";
    EXPECT_EQ(shop->className(), "Shop");
    EXPECT_EQ(shop->symbolName(), "Shop2");
    // makePlain passes over the registered class although "Shop" was still registered when it ran.
    EXPECT_FALSE(std::dynamic_pointer_cast<ShopClip>(plain));
    auto heart = fixture::make(lib, "HEART");
    // With no "class" in the layout, the symbol name serves as the class name.
    EXPECT_EQ(heart->className(), "HEART");
    EXPECT_EQ(&heart->timeline(), &fixture::make(lib, "HEART")->timeline()) << "instances share the timeline";
    EXPECT_EQ(std::make_shared<MovieClip>()->className(), "MovieClip");
}

TEST(Library, TextAndShapeSpans) {
    const char* layout = R"({
      "PANEL": { "layers": [
        { "name": "hit", "spans": [ { "id": "h", "name": "oHit", "shape": { "kind": "rect", "w": 30, "h": 12, "color": "#FF0000" }, "from": 1, "to": 1 } ] },
        { "name": "dot", "spans": [ { "id": "c", "name": "oDot", "shape": { "kind": "circle", "r": 5 }, "from": 1, "to": 1 } ] },
        { "name": "text", "spans": [ { "id": "t", "name": "tMoney", "from": 1, "to": 1,
          "text": { "font": "fontCalibri", "size": 20, "color": "#4A3B47", "align": "right", "text": "$0" } } ] } ] }
    })";
    auto lib = fixture::library(layout);
    auto before = fixture::make(lib, "PANEL");
    auto money = std::dynamic_pointer_cast<rt::TextField>(before->getChildByName("tMoney"));
    ASSERT_TRUE(money);
    EXPECT_EQ(money->text(), "$0");
    EXPECT_EQ(money->font(), "fontCalibri");
    EXPECT_EQ(money->align(), rt::TextField::Align::Right);
    EXPECT_EQ(money->colour(), 0x4A3B47u);
    EXPECT_EQ(before->getChildByName("oHit")->getBounds(before.get()), (rt::Rectangle{0, 0, 30, 12}));
    // A circle is centred on its origin, so radius 5 spans -5 to 5, while the rectangle above
    // starts at its origin.
    EXPECT_EQ(before->getChildByName("oDot")->getBounds(before.get()), (rt::Rectangle{-5, -5, 10, 10}));

    rt::Timeline::TextSpec seen;
    Library::setTextFactory([&](const rt::Timeline::TextSpec& spec) {
        // Copied, so that the checks can read it after the factory has returned.
        seen = spec;
        // A Shape can't be mistaken for the usual TextField, so finding one under the name tMoney
        // shows that the factory's object was placed.
        return std::make_shared<rt::Shape>();
    });
    auto after = fixture::make(lib, "PANEL");
    Library::setTextFactory(nullptr);
    EXPECT_EQ(after->getChildByName("tMoney")->className(), "Shape");
    EXPECT_EQ(seen.font, "fontCalibri");
    EXPECT_EQ(seen.size, 20);
    EXPECT_EQ(seen.color, 0x4A3B47u);
    EXPECT_EQ(seen.align, "right");
    EXPECT_EQ(seen.text, "$0");
}

TEST(Library, LoadsAFolderAndReportsEveryProblem) {
    std::string dir = assetsWithImage();
    writeFile(dir + "/layouts/good.json", R"({ "symbols": { "GOOD": { "layers": [] }, "DOT_IMG": { "image": "art/dot.png" } } })");
    auto lib = Library::load(dir);
    EXPECT_TRUE(lib->find("GOOD") && lib->find("DOT_IMG"));
    // Caught by hand rather than with EXPECT_THROW, so that the message can be checked for the
    // name asked for.
    try {
        lib->make("LEVEL9CUSTOMER");
        ADD_FAILURE() << "unknown symbol";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("\"LEVEL9CUSTOMER\""), std::string::npos) << e.what();
    }

    writeFile(dir + "/layouts/worse.json", R"({ "symbols": { "WORSE": { "image": "art/gone.png" } } })");
    writeFile(dir + "/layouts/zbad.json", "{ not json");
    try {
        Library::load(dir);
        ADD_FAILURE() << "broken layouts load";
    } catch (const rt::LayoutError& e) {
        // Must be an ASSERT, since the next lines index the vector. The file that fails to parse
        // is reported first although its name sorts last, and the bad image in the other file is
        // still reported.
        ASSERT_EQ(e.problems.size(), 2u);
        // rfind from position 0 tests for a prefix; the rest of the line is left open.
        EXPECT_EQ(e.problems[0].rfind("layouts/zbad.json: not valid JSON", 0), 0u) << e.problems[0];
        EXPECT_EQ(e.problems[1], "layouts/worse.json: WORSE: image art/gone.png is missing or not a PNG");
    }
    fs::remove_all(dir);
}

}  // namespace
