// Art decoded ahead of the scene that will show it: what is queued, that it
// is kept until that scene opens, that it counts as no use of the scene on
// show, and that the decoding thread gives the pixels a decode in place gives.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "LayoutFixture.h"
#include "runtime/Bitmap.h"
#include "runtime/DecodeWorker.h"

namespace fs = std::filesystem;

namespace {

// Four images and screens placing them: SCREEN_N shows NOW_IMG on its first
// frame, LATER_IMG only from frame 2, HIDDEN_IMG in a span that starts
// hidden, and NESTED_IMG through a clip on the first frame; SCREEN_O shows
// OTHER_IMG.
std::shared_ptr<rt::Library> screens() {
    std::string dir = fixture::tempDir("decode-ahead");
    fs::create_directories(dir + "/art");
    std::uint32_t colour = 0xFF102030;
    for (const char* name : {"now", "later", "hidden", "nested", "other"}) {
        rt::BitmapData pixels(8, 6, true, colour);
        pixels.setPixel32(1, 2, 0x80FFFFFF);
        colour += 0x00010101;
        EXPECT_TRUE(pixels.savePng(dir + "/art/" + name + ".png"));
    }
    return fixture::library(R"({
      "NOW_IMG": { "image": "art/now.png" },
      "LATER_IMG": { "image": "art/later.png" },
      "HIDDEN_IMG": { "image": "art/hidden.png" },
      "NESTED_IMG": { "image": "art/nested.png" },
      "OTHER_IMG": { "image": "art/other.png" },
      "INNER": { "layers": [ { "name": "l", "spans": [
        { "id": "n", "name": "oNested", "symbol": "NESTED_IMG", "from": 1, "to": 1 } ] } ] },
      "SCREEN_N": { "layers": [ { "name": "l", "spans": [
        { "id": "a", "name": "oNow", "symbol": "NOW_IMG", "from": 1, "to": 3 },
        { "id": "b", "name": "oLater", "symbol": "LATER_IMG", "from": 2, "to": 3 },
        { "id": "c", "name": "oHidden", "symbol": "HIDDEN_IMG", "from": 1, "to": 3, "visible": false },
        { "id": "d", "name": "oInner", "symbol": "INNER", "from": 1, "to": 3 } ] } ] },
      "SCREEN_O": { "layers": [ { "name": "l", "spans": [
        { "id": "o", "name": "oOther", "symbol": "OTHER_IMG", "from": 1, "to": 1 } ] } ] }
    })", dir);
}

bool decoded(const rt::Library& lib, const std::string& image) { return lib.find(image)->bitmap->decoded(); }

// What the frames of a fade do: hand over (or decode) a slice each frame
// until nothing is queued; the thread's work is waited for.
void drain(rt::Library& lib) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (lib.decodeAhead(1) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(lib.aheadQueued()) << "the queue drains";
}

void touch(const std::shared_ptr<rt::Library>& lib, const char* screen, const char* child) {
    fixture::make(lib, screen)->getChildByName(child)->hitTestPoint(1, 1, true);
}

TEST(DecodeAhead, ANewSceneQueuesWhatItsSymbolShowsOnItsFirstFrame) {
    auto lib = screens();
    lib->openScene("shown");
    lib->queueAhead("next", "SCREEN_N");
    drain(*lib);
    EXPECT_TRUE(decoded(*lib, "NOW_IMG"));
    EXPECT_TRUE(decoded(*lib, "NESTED_IMG")) << "through the clip it places";
    EXPECT_FALSE(decoded(*lib, "LATER_IMG")) << "only from frame 2";
    EXPECT_FALSE(decoded(*lib, "HIDDEN_IMG")) << "hidden until code shows it";
    EXPECT_FALSE(decoded(*lib, "OTHER_IMG"));
}

TEST(DecodeAhead, ASceneSeenBeforeQueuesWhatItsLastVisitUsed) {
    auto lib = screens();
    lib->openScene("next");
    touch(lib, "SCREEN_N", "oNow");
    touch(lib, "SCREEN_O", "oOther");  // a notice this visit showed, say
    lib->openScene("shown");
    lib->releaseUnheld(0);
    ASSERT_FALSE(decoded(*lib, "OTHER_IMG"));
    lib->queueAhead("next", "SCREEN_N");
    drain(*lib);
    EXPECT_TRUE(decoded(*lib, "NOW_IMG"));
    EXPECT_TRUE(decoded(*lib, "OTHER_IMG")) << "used on the last visit, whatever the symbol shows";
    EXPECT_FALSE(decoded(*lib, "NESTED_IMG")) << "the last visit did without it";
}

TEST(DecodeAhead, QueuedArtIsKeptUntilTheSceneOpensAndIsNoUseOfTheSceneOnShow) {
    auto lib = screens();
    lib->openScene("shown");
    lib->queueAhead("next", "SCREEN_O");
    drain(*lib);
    ASSERT_TRUE(decoded(*lib, "OTHER_IMG"));
    EXPECT_EQ(lib->releaseUnheld(0), 0u) << "the memory timer leaves the next screen's art alone";

    // The screen changes to another than the one guessed: the art was
    // never the old scene's, so it goes, and the old scene does not decode
    // it when it opens again.
    lib->openScene("elsewhere");
    EXPECT_EQ(lib->releaseUnheld(0), 8u * 6 * 4);
    lib->openScene("shown");
    EXPECT_FALSE(decoded(*lib, "OTHER_IMG"));
}

TEST(DecodeAhead, GuessedArtTheNewSceneNeverReadsGoesAgainThoughItIsHeld) {
    auto lib = screens();
    lib->openScene("shown");
    lib->queueAhead("next", "SCREEN_N");
    drain(*lib);
    lib->openScene("next");
    auto screen = fixture::make(lib, "SCREEN_N");  // holds both images
    screen->getChildByName("oNow")->hitTestPoint(1, 1, true);
    EXPECT_EQ(lib->releaseUnheld(0), 0u) << "the first pass may come before the first frame";
    EXPECT_EQ(lib->releaseUnheld(0), 8u * 6 * 4) << "the nested image: placed, kept hidden, never read";
    EXPECT_TRUE(decoded(*lib, "NOW_IMG"));
    EXPECT_FALSE(decoded(*lib, "NESTED_IMG"));
    // Not the scene's art either: its next visit does not decode it ahead.
    screen.reset();
    lib->openScene("shown");
    lib->releaseUnheld(0);
    lib->queueAhead("next", "SCREEN_N");
    drain(*lib);
    EXPECT_TRUE(decoded(*lib, "NOW_IMG"));
    EXPECT_FALSE(decoded(*lib, "NESTED_IMG"));
}

TEST(DecodeAhead, AQueueForAnotherSceneReplacesTheLastOne) {
    auto lib = screens();
    lib->openScene("shown");
    lib->queueAhead("next", "SCREEN_O");
    lib->queueAhead("next", "SCREEN_N");
    drain(*lib);
    EXPECT_TRUE(decoded(*lib, "NOW_IMG"));
    lib->openScene("next");
    lib->releaseUnheld(0);
    EXPECT_FALSE(decoded(*lib, "OTHER_IMG")) << "decoded or not, not kept for the scene that opened";
}

TEST(DecodeAhead, NothingIsDecodedBeforeItIsReadWhereNothingIsDrawn) {
    auto lib = screens();
    rt::Library::setPrepareArt(false);
    lib->openScene("next");
    touch(lib, "SCREEN_N", "oNow");
    lib->openScene("shown");
    lib->releaseUnheld(0);
    lib->queueAhead("next", "SCREEN_N");
    EXPECT_FALSE(lib->aheadQueued());
    lib->openScene("next");
    EXPECT_FALSE(decoded(*lib, "NOW_IMG")) << "not even the last visit's art as the scene opens";
    auto screen = fixture::make(lib, "SCREEN_N");
    auto now = std::dynamic_pointer_cast<rt::Bitmap>(screen->getChildByName("oNow"));
    rt::Library::setPrepareArt(true);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->bitmapData->getPixel32(1, 2), 0x80FFFFFFu) << "read, it decodes as ever";
}

TEST(DecodeAhead, TheThreadDecodesAFileToThePixelsADecodeInPlaceGives) {
    if (!rt::DecodeWorker::available()) GTEST_SKIP() << "no threads in this build";
    std::string dir = fixture::tempDir("decode-worker");
    rt::BitmapData source(5, 3, true, 0xFF445566);
    source.setPixel32(4, 2, 0x11223344);
    ASSERT_TRUE(source.savePng(dir + "/a.png"));
    std::ofstream(dir + "/broken.png") << "\x89PNG\r\n\x1a\n not really";
    auto inPlace = rt::BitmapData::fromFile(dir + "/a.png", 1);

    rt::DecodeWorker worker;
    int a = 0, broken = 0;
    worker.submit({{&a, dir + "/a.png", 5, 3}, {&broken, dir + "/broken.png", 2, 2}});
    std::vector<rt::DecodeWorker::Done> done;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (done.size() < 2 && std::chrono::steady_clock::now() < until) {
        for (auto& d : worker.collect()) done.push_back(std::move(d));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(done.size(), 2u);
    EXPECT_TRUE(worker.idle());
    ASSERT_EQ(done[0].key, &a);
    EXPECT_TRUE(done[0].ok);
    ASSERT_EQ(done[0].pixels.size(), 15u);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(done[0].pixels[size_t(i)], inPlace->getPixel32(i % 5, i / 5)) << i;
    EXPECT_EQ(done[1].key, &broken);
    EXPECT_FALSE(done[1].ok);
    EXPECT_EQ(done[1].pixels, rt::DecodeWorker::Pixels(4, 0u)) << "as a failed decode in place: all clear";

    // Handed to a bitmap of that file, the pixels are its own.
    auto taken = rt::BitmapData::fromFile(dir + "/a.png", 1);
    EXPECT_TRUE(taken->adoptDecoded(std::move(done[0].pixels)));
    EXPECT_TRUE(taken->decoded());
    EXPECT_EQ(taken->getPixel32(4, 2), 0x11223344u);
    EXPECT_FALSE(taken->adoptDecoded(rt::DecodeWorker::Pixels(15, 0u))) << "already decoded: kept";
    EXPECT_EQ(taken->getPixel32(4, 2), 0x11223344u);
}

TEST(DecodeAhead, CancelledJobsHandNothingBack) {
    if (!rt::DecodeWorker::available()) GTEST_SKIP() << "no threads in this build";
    std::string dir = fixture::tempDir("decode-cancel");
    rt::BitmapData source(64, 64, true, 0xFF000000);
    ASSERT_TRUE(source.savePng(dir + "/a.png"));
    rt::DecodeWorker worker;
    int key = 0;
    worker.submit(std::vector<rt::DecodeWorker::Job>(20, {&key, dir + "/a.png", 64, 64}));
    worker.cancel();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!worker.idle() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(worker.idle());
    EXPECT_TRUE(worker.collect().empty());
}

}  // namespace
