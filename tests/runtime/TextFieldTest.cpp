/*
 * Checks how a text field measures, wraps, aligns, outlines and redraws its text, mostly by
 * comparing its own numbers with the pixels it drew. inkOf reduces a bitmap to the bounds of its
 * drawn pixels; the field's measures are multiplied by kDensity before they are set against those
 * bounds. The font folders are static state shared by all the tests, so the fixture sets the asset
 * folder before each test and puts both folders back afterwards. The last two tests rely on that,
 * as they point the lookup at temporary folders.
 */
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "runtime/Fonts.h"
#include "runtime/Stage.h"

namespace {

namespace fs = std::filesystem;
using rt::TextField;

// Columns and rows of the drawn pixels (alpha above zero), in pixels.
struct Ink {
    // The start values lose to the first drawn pixel in every min and max. When nothing is drawn
    // right stays -1, which is what any() tests, and left and top are then meaningless.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool any() const { return right >= 0; }
};

Ink inkOf(const rt::BitmapData& b) {
    Ink ink;
    for (int y = 0; y < b.pixelHeight(); ++y)
        for (int x = 0; x < b.pixelWidth(); ++x)
            if ((b.getPixel32(x, y) >> 24) > 0) {
                ink.left = std::min(ink.left, x);
                // Right and bottom are exclusive, so right - left is a width: a single pixel at x
                // = 7 gives left 7, right 8 and width 1.
                ink.right = std::max(ink.right, x + 1);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    return ink;
}

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { rt::Fonts::setAssetDir(SALON_ASSET_DIR); }
    // Restoring here rather than at the end of a test also covers one that a failed ASSERT or a
    // skip leaves early.
    void TearDown() override {
        rt::Fonts::setSystemFontDir(kSystemFonts);
        rt::Fonts::setAssetDir(SALON_ASSET_DIR);
    }
    static constexpr const char* kSystemFonts = "/usr/share/fonts/truetype";
    static constexpr int kGutterPx = int(TextField::kGutter * TextField::kDensity);
};

struct MeasureCase {
    const char* text;
    const char* font;
    bool bold;
    double size;
};

class TextMeasureTest : public TextFieldTest, public ::testing::WithParamInterface<MeasureCase> {};

// The measured width is the extent of what is drawn: ink never leaves the
// measured run, and fills it up to the glyphs' side bearings.
TEST_P(TextMeasureTest, MeasuredWidthIsTheDrawnExtent) {
    const MeasureCase& c = GetParam();
    TextField t(c.text, c.font, c.size);
    t.setBold(c.bold);
    ASSERT_GT(t.textWidth(), 0);
    auto bmp = t.bitmap();
    ASSERT_TRUE(bmp);
    // No box is set, so the bitmap is as wide as the measured text plus a gutter on each side.
    EXPECT_DOUBLE_EQ(bmp->width(), t.textWidth() + 2 * TextField::kGutter);
    Ink ink = inkOf(*bmp);
    ASSERT_TRUE(ink.any());
    const double measuredPx = t.textWidth() * TextField::kDensity;
    // Room for the blank space beside the outer glyphs, which grows with the font: size 30 allows
    // 4.5 units and size 12 allows 1.8, each times kDensity.
    const double bearing = c.size * TextField::kDensity * 0.15;
    EXPECT_GE(ink.left, kGutterPx);
    EXPECT_LE(ink.right, kGutterPx + measuredPx);
    EXPECT_NEAR(ink.right - ink.left, measuredPx, bearing);
    EXPECT_LE(ink.bottom, kGutterPx + t.textHeight() * TextField::kDensity);
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextMeasureTest,
                         ::testing::Values(MeasureCase{"Welcome to the Salon", "myFont", true, 30},
                                           MeasureCase{"Welcome to the Salon", "myFont", false, 30},
                                           MeasureCase{"Gold 1,250", "fontCalibri", false, 18},
                                           MeasureCase{"Wash & Cut", "fontCalibri", true, 24},
                                           MeasureCase{"i", "fontCalibri", false, 12}));

TEST_F(TextFieldTest, FontsAndWeightsMeasureDifferently) {
    TextField quick("Hair salon", "myFont", 20), carlito("Hair salon", "fontCalibri", 20);
    TextField bold("Hair salon", "myFont", 20);
    bold.setBold(true);
    EXPECT_NE(quick.textWidth(), carlito.textWidth());
    EXPECT_GT(bold.textWidth(), quick.textWidth());
    TextField bigger("Hair salon", "myFont", 40);
    // Twice the size need only give about twice the width: if the small text measured 100,
    // anything from 190 to 210 would pass.
    EXPECT_NEAR(bigger.textWidth(), 2 * quick.textWidth(), 0.1 * quick.textWidth());
}

TEST_F(TextFieldTest, WrapsAtSpacesWithinTheBox) {
    const std::string text = "Customers are on their way so seat them and keep every heart full";
    TextField t(text, "fontCalibri", 18);
    t.setMultiline(true);
    t.setWordWrap(true);
    // The width alone limits the text; a height of 0 does not cut off lines, as the count below
    // shows.
    t.setBox(160, 0);
    ASSERT_GT(t.numLines(), 2);
    std::string joined;
    for (const auto& l : t.lines()) {
        // One space is put back for each break, so the comparison with the source text fails if a
        // break loses a word, splits one or keeps its space.
        joined += (joined.empty() ? "" : " ") + l;
        // Each line is measured again in a field of its own without wrapping, so the check does
        // not depend on the wrapped field's own width.
        TextField one(l, "fontCalibri", 18);
        EXPECT_LE(one.textWidth(), 160 - 2 * TextField::kGutter) << l;
    }
    EXPECT_EQ(joined, text);
    TextField one("Customers", "fontCalibri", 18);
    EXPECT_NEAR(t.textHeight(), t.numLines() * one.textHeight(), 0.5);
    Ink ink = inkOf(*t.bitmap());
    EXPECT_LE(ink.right, int(160 * TextField::kDensity) - kGutterPx);
}

TEST_F(TextFieldTest, BreaksAWordLongerThanTheLine) {
    TextField t("Supercalifragilistic", "myFont", 20);
    t.setMultiline(true);
    t.setWordWrap(true);
    t.setBox(60, 0);
    ASSERT_GT(t.numLines(), 1);
    std::string joined;
    for (const auto& l : t.lines()) {
        // An empty line would mean a break that took no character. The pieces are joined without
        // spaces, since a break inside a word drops nothing.
        EXPECT_FALSE(l.empty());
        joined += l;
    }
    EXPECT_EQ(joined, "Supercalifragilistic");
}

TEST_F(TextFieldTest, LineBreaksOnlyWhenMultiline) {
    TextField t("first\nsecond", "myFont", 16);
    EXPECT_EQ(t.numLines(), 1);
    // The lines were already counted once, so the switch must lead to a new layout and not to the
    // earlier answer.
    t.setMultiline(true);
    EXPECT_EQ(t.numLines(), 2);
    EXPECT_EQ(t.lines()[1], "second");
}

struct AlignCase {
    TextField::Align align;
    double expectedCentre;  // share of the inner box where the ink's centre lies
};

class TextAlignTest : public TextFieldTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheLineInTheBox) {
    TextField t("Salon", "myFont", 20);
    t.setBox(300, 40);
    t.setAlign(GetParam().align);
    Ink ink = inkOf(*t.bitmap());
    const double inner = 300 * TextField::kDensity - 2 * kGutterPx;
    const double measured = t.textWidth() * TextField::kDensity;
    // The share applies to the space the text leaves free. With an inner width of 500 and text of
    // 100, Left puts the centre 50 past the gutter, Center 50 + 200 = 250, and Right 50 + 400 =
    // 450, where the text ends at the right gutter.
    const double expected = kGutterPx + measured / 2 + (inner - measured) * GetParam().expectedCentre;
    // The 6 pixels allow for side bearings, which move the ink's centre away from the measured
    // run's centre.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, expected, 6);
    EXPECT_DOUBLE_EQ(t.width(), 300);
    EXPECT_DOUBLE_EQ(t.height(), 40);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{TextField::Align::Left, 0}, AlignCase{TextField::Align::Center, 0.5},
                                           AlignCase{TextField::Align::Right, 1}));

TEST_F(TextFieldTest, OutlineSurroundsTheFill) {
    TextField plain("Open", "myFont", 24, 0xFFFFFF);
    plain.setBold(true);
    TextField outlined("Open", "myFont", 24, 0xFFFFFF);
    outlined.setBold(true);
    outlined.setOutline(0xF27A93, 2);
    // An outline of 2 adds 2 on the left and 2 on the right, hence 4.
    EXPECT_NEAR(outlined.textWidth(), plain.textWidth() + 4, 0.5);
    auto b = outlined.bitmap();
    int fill = 0, outline = 0;
    for (int y = 0; y < b->pixelHeight(); ++y)
        for (int x = 0; x < b->pixelWidth(); ++x) {
            std::uint32_t p = b->getPixel32(x, y);
            // Smoothed edge pixels can hold a mix of colours, so only fully opaque ones are
            // counted as fill or outline.
            if ((p >> 24) != 255) continue;
            if ((p & 0xFFFFFF) == 0xFFFFFF) ++fill;
            if ((p & 0xFFFFFF) == 0xF27A93) ++outline;
        }
    EXPECT_GT(fill, 100);
    EXPECT_GT(outline, 100);
    // The outside of the ink is the outline colour, never the fill.
    Ink ink = inkOf(*b);
    // Each row is walked from the left to its first drawn pixel, which is judged only when it is
    // opaque.
    for (int y = ink.top; y < ink.bottom; ++y) {
        int x = ink.left;
        while ((b->getPixel32(x, y) >> 24) == 0 && x < ink.right) ++x;
        if (x < ink.right && (b->getPixel32(x, y) >> 24) == 255) {
            EXPECT_NE(b->getPixel32(x, y) & 0xFFFFFF, 0xFFFFFFu);
        }
    }
}

TEST_F(TextFieldTest, EmptyTextHasNoSizeButItsGutters) {
    TextField t("", "myFont", 20);
    EXPECT_EQ(t.textWidth(), 0);
    EXPECT_EQ(t.textHeight(), 0);
    EXPECT_DOUBLE_EQ(t.width(), 2 * TextField::kGutter);
    t.setText("A");
    EXPECT_GT(t.textWidth(), 0);
}

// A counter that changes every second keeps one bitmap, so the renderer
// updates one texture instead of piling up new ones.
TEST_F(TextFieldTest, ChangedTextRedrawsTheSameBitmap) {
    TextField t("00:45", "fontCalibri", 20);
    t.setBox(120, 30);
    const rt::BitmapData* before = t.bitmap().get();
    Ink first = inkOf(*t.bitmap());
    t.setText("1");
    EXPECT_EQ(t.bitmap().get(), before);
    Ink second = inkOf(*t.bitmap());
    // The shorter text must leave narrower ink: glyphs of the old text still in the reused bitmap
    // would keep it wide.
    EXPECT_LT(second.right - second.left, first.right - first.left);
    t.setText("");
    EXPECT_FALSE(inkOf(*t.bitmap()).any());
}

TEST_F(TextFieldTest, IsHitByItsBox) {
    auto stage = std::make_shared<rt::Stage>();
    auto t = std::make_shared<TextField>("Hi", "myFont", 20);
    t->setBox(200, 50);
    t->setPosition(100, 100);
    stage->addChild(t);
    EXPECT_TRUE(t->isInteractive());
    // The box covers x from 100 to 300 and y from 100 to 150, so 290 is inside and 301 just past
    // the right edge.
    EXPECT_EQ(stage->mouseTargetAt(290, 140), t.get());  // far from the glyphs, inside the box
    EXPECT_NE(stage->mouseTargetAt(301, 140), t.get());
    EXPECT_TRUE(t->hitTestPoint(101, 101, true));
}

// The system's fonts are opened first; an asset folder without its copies
// (the Debian package's) draws the same text with nothing said.
TEST_F(TextFieldTest, SystemFontsNeedNoCopyInTheAssetFolder) {
    if (!fs::exists(fs::path(kSystemFonts) / "quicksand" / "Quicksand-Medium.ttf"))
        GTEST_SKIP() << "Debian's fonts-quicksand is not installed";
    // Measured while the shipped asset folder is still set, as the reference for the width with an
    // empty folder.
    const double carried = TextField("Salon", "myFont", 20).textWidth();
    fs::path dir = fs::temp_directory_path() / ("salon-nofonts-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    rt::Fonts::setAssetDir(dir.string());
    testing::internal::CaptureStderr();
    TextField main("Salon", "myFont", 20), carlito("Salon", "fontCalibri", 20);
    EXPECT_DOUBLE_EQ(main.textWidth(), carried);
    EXPECT_GT(carlito.textWidth(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    fs::remove_all(dir);
}

// Without the system's fonts, the asset folder's copies.
TEST_F(TextFieldTest, MissingFontFallsBackToTheOtherWithOneLine) {
    rt::Fonts::setSystemFontDir("");
    fs::path dir = fs::temp_directory_path() / ("salon-fonts-" + std::to_string(::getpid()));
    fs::create_directories(dir / "fonts");
    // Only the Carlito files are copied, so myFont finds no Quicksand here and has to take
    // Carlito, which the equal widths below confirm.
    for (const char* f : {"Carlito-Regular.ttf", "Carlito-Bold.ttf"})
        fs::copy_file(fs::path(SALON_ASSET_DIR) / "fonts" / f, dir / "fonts" / f, fs::copy_options::overwrite_existing);
    rt::Fonts::setAssetDir(dir.string());
    TextField fallback("Salon", "myFont", 20), carlito("Salon", "fontCalibri", 20);
    testing::internal::CaptureStderr();
    // The fields were built before the capture began, so the expected message has to come from
    // measuring, not from the constructor.
    double w = fallback.textWidth();
    // A second field with the same missing font must not repeat the message; the count of one
    // newline below covers both.
    TextField again("Salon again", "myFont", 20);
    again.textWidth();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_DOUBLE_EQ(w, carlito.textWidth());
    EXPECT_NE(err.find("Quicksand-Medium.ttf"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    // With no font at all the text is simply not drawn.
    fs::remove_all(dir / "fonts");
    // The path is the same as before, but Carlito was already in use from it; the zero width
    // expected below needs that font to be forgotten once its file is gone.
    rt::Fonts::setAssetDir(dir.string());
    testing::internal::CaptureStderr();
    TextField none("Salon", "fontCalibri", 20);
    EXPECT_EQ(none.textWidth(), 0);
    // The text is not checked, but the capture has to be ended, as GoogleTest allows only one at a
    // time.
    testing::internal::GetCapturedStderr();
    fs::remove_all(dir);
}

}  // namespace
