// Decoded art is released once nothing holds it and the open scene has not
// used it; a scene opened again finds its art decoded before its first frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "LayoutFixture.h"
#include "runtime/LibraryBitmap.h"
#include "runtime/SdlRenderer.h"

namespace fs = std::filesystem;

namespace {

// Two 8 x 6 images, one per screen, and a screen clip placing each.
std::shared_ptr<rt::Library> twoScreens() {
    std::string dir = fixture::tempDir("art-release");
    fs::create_directories(dir + "/art");
    for (const char* name : {"a", "b"}) {
        // Each image decodes to 8 * 6 * 4 = 192 bytes, the amount that the release counts in these
        // tests are made of.
        rt::BitmapData pixels(8, 6, true, 0xFF336699);
        EXPECT_TRUE(pixels.savePng(dir + "/art/" + name + ".png"));
    }
    return fixture::library(R"({
      "A_IMG": { "image": "art/a.png" },
      "B_IMG": { "image": "art/b.png" },
      "SCREEN_A": { "layers": [ { "name": "l", "spans": [ { "id": "i", "name": "oArt", "symbol": "A_IMG", "from": 1, "to": 1 } ] } ] },
      "SCREEN_B": { "layers": [ { "name": "l", "spans": [ { "id": "i", "name": "oArt", "symbol": "B_IMG", "from": 1, "to": 3 } ] } ] }
    })", dir);
}

// Reaches the library's own bitmap without placing an instance, so a test can ask whether it is
// decoded without holding the art itself. The name must exist, as the result of find is
// dereferenced unchecked.
const rt::BitmapData& art(const rt::Library& lib, const std::string& image) { return *lib.find(image)->bitmap; }

// Rendering is what makes a placed image decode. The renderer lives only for this call, so nothing
// of it is left to hold the art afterwards.
void draw(rt::DisplayObject& o) {
    rt::SdlRenderer target(16, 16);
    o.render(target, {}, 1.0);
    target.finish();
}

TEST(ArtRelease, ArtGoesWithItsScreenAndComesBackDecodedWithIt) {
    auto lib = twoScreens();
    lib->openScene("A");
    auto a = fixture::make(lib, "SCREEN_A");
    draw(*a);
    ASSERT_TRUE(art(*lib, "A_IMG").decoded());
    // The argument is the number of bytes of unheld art that may stay, and the result is the
    // number freed. Even with 0 allowed, an image on a living screen is kept.
    EXPECT_EQ(lib->releaseUnheld(0), 0u) << "held by the screen on show";

    a.reset();
    EXPECT_EQ(lib->releaseUnheld(0), 0u) << "the open scene used it: a second instance would find it decoded";

    lib->openScene("B");
    auto b = fixture::make(lib, "SCREEN_B");
    draw(*b);
    // Opening B ended A's claim and A's screen is gone, so its 192 bytes go. B's image is both
    // held and used by the open scene, and it accounts for the 192 bytes that remain.
    EXPECT_EQ(lib->releaseUnheld(0), 8u * 6 * 4);
    EXPECT_FALSE(art(*lib, "A_IMG").decoded());
    EXPECT_TRUE(art(*lib, "B_IMG").decoded());
    EXPECT_EQ(lib->decodedBytes(), 8u * 6 * 4);

    // Back to A: its art is decoded as the scene opens, before any draw;
    // B's goes once its screen is gone.
    b.reset();
    // A opens with no screen built yet, so the decoded image can only come from what the library
    // remembers of A's earlier visit.
    lib->openScene("A");
    EXPECT_TRUE(art(*lib, "A_IMG").decoded());
    EXPECT_EQ(lib->releaseUnheld(0), 8u * 6 * 4);
    EXPECT_FALSE(art(*lib, "B_IMG").decoded());

    // A released image decodes again to the same pixels.
    lib->openScene("B");
    auto again = fixture::make(lib, "SCREEN_B");
    auto bitmap = std::dynamic_pointer_cast<rt::LibraryBitmap>(again->getChildByName("oArt"));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData->getPixel32(3, 2), 0xFF336699u);
}

TEST(ArtRelease, WhatTheNextScreensConstructionDecodesIsNotTheOldScenes) {
    auto lib = twoScreens();
    lib->openScene("A");
    // Closes A's account, so that what is decoded between two scenes is not counted as used by A.
    lib->leaveScene();
    // B's screen is built (and, as a button's hover picture does, reads its
    // pixels) before its scene opens.
    auto b = fixture::make(lib, "SCREEN_B");
    // With the shape flag set, the hit test reads pixels and so decodes the image without a draw.
    b->getChildByName("oArt")->hitTestPoint(1, 1, true);
    lib->openScene("B");
    b.reset();
    lib->openScene("A");
    // Nothing here ever decoded A's own image, so these 192 bytes are B's. Had the early decode
    // been charged to A, the result would be 0.
    EXPECT_EQ(lib->releaseUnheld(0), 8u * 6 * 4) << "B's art was never A's";
    lib->leaveScene();
    lib->openScene("A");
    EXPECT_FALSE(art(*lib, "B_IMG").decoded()) << "not prepared for A";
}

TEST(ArtRelease, AScreenKeepsWhatItsLastVisitUsedNotAllItEverShowed) {
    auto lib = twoScreens();
    auto touch = [&](const char* screen) {
        // The instance is a temporary that dies with this statement. The pixels are then held by
        // no screen, and only the scene's record of use can keep them.
        fixture::make(lib, screen)->getChildByName("oArt")->hitTestPoint(1, 1, true);
    };
    // The first visit shows both (a notice shown once, say), the second A only.
    lib->openScene("M");
    touch("SCREEN_A");
    touch("SCREEN_B");
    lib->openScene("X");
    // X uses neither image, so both are released here. Without this step they would still be
    // decoded when M opens again, and the checks below would prove nothing about preparing them.
    lib->releaseUnheld(0);
    lib->openScene("M");
    EXPECT_TRUE(art(*lib, "A_IMG").decoded());
    EXPECT_TRUE(art(*lib, "B_IMG").decoded()) << "the last visit's art, before a frame of this one";
    EXPECT_EQ(lib->releaseUnheld(0), 0u) << "kept while the scene is open, used again or not";
    // The second visit uses only A's image, and this replaces the record of the first visit
    // instead of adding to it.
    touch("SCREEN_A");
    lib->openScene("X");
    lib->releaseUnheld(0);
    lib->openScene("M");
    EXPECT_TRUE(art(*lib, "A_IMG").decoded());
    EXPECT_FALSE(art(*lib, "B_IMG").decoded()) << "the visit before did without it";
}

TEST(ArtRelease, ABudgetKeepsTheMostRecentlyUsedOfOtherScenesArt) {
    auto lib = twoScreens();
    lib->openScene("A");
    fixture::make(lib, "SCREEN_A")->getChildByName("oArt")->hitTestPoint(1, 1, true);
    lib->openScene("B");
    fixture::make(lib, "SCREEN_B")->getChildByName("oArt")->hitTestPoint(1, 1, true);
    lib->openScene("C");
    // Both images are decoded, 384 bytes, and the budget allows 192. Scene C uses neither, so the
    // order of last use decides and A's image goes.
    EXPECT_EQ(lib->releaseUnheld(8u * 6 * 4), 8u * 6 * 4) << "room for one: the older goes";
    EXPECT_FALSE(art(*lib, "A_IMG").decoded());
    EXPECT_TRUE(art(*lib, "B_IMG").decoded());
}

TEST(ArtRelease, ChangedOrMadePixelsAreNeverReleased) {
    auto lib = twoScreens();
    auto& changed = *lib->find("A_IMG")->bitmap;
    changed.setPixel32(0, 0, 0xFFFF0000);
    EXPECT_FALSE(changed.release()) << "the file no longer holds these pixels";
    rt::BitmapData made(4, 4);
    // Pixels made in memory have no file to be decoded from again, so release refuses and returns
    // false.
    EXPECT_FALSE(made.release());
    lib->openScene("elsewhere");
    // A general release with no budget must respect the same refusal, or the edit made above would
    // be lost.
    lib->releaseUnheld(0);
    EXPECT_EQ(changed.getPixel32(0, 0), 0xFFFF0000u);
}

TEST(ArtRelease, PrepareDecodesEveryImageASymbolPlacesOnAnyFrame) {
    auto lib = twoScreens();
    lib->prepare("SCREEN_B");
    EXPECT_TRUE(art(*lib, "B_IMG").decoded());
    EXPECT_FALSE(art(*lib, "A_IMG").decoded());
    // An unknown symbol is reported by an exception, so a misspelt name does not pass as a symbol
    // without images.
    EXPECT_THROW(lib->prepare("NO_SUCH"), std::out_of_range);
}

TEST(ArtRelease, ATokenTellsTexturesThatThePixelsWentAway) {
    auto lib = twoScreens();
    auto& image = *lib->find("A_IMG")->bitmap;
    image.prepare();
    // Held weakly on purpose: a shared pointer would keep the token alive, and its expiry is the
    // signal that the pixels are gone.
    std::weak_ptr<const void> token = image.pixelsToken();
    EXPECT_FALSE(token.expired());
    ASSERT_TRUE(image.release());
    EXPECT_TRUE(token.expired());
}

}  // namespace
