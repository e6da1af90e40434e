// The screenshot's temporary beside the picture: created afresh, never
// through a link planted at its name.
#include "app/ScreenshotFile.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The first half puts a link where the temporary goes and expects a refusal; the second removes it
// and repeats the same write, which shows that the link alone was the obstacle.
TEST(ScreenshotFile, ALinkAtTheTemporaryIsRefusedAndNeverFollowed) {
    const fs::path dir = fs::temp_directory_path() / ("salon-shotfile-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path shot = dir / "shot.png";
    const fs::path outside = dir / "outside.txt";
    // This repeats the name that write gives its temporary, with the process id at the end, and
    // must change together with it, or the link blocks nothing.
    const fs::path part = shot.string() + ".part-" + std::to_string(::getpid());
    // The link's target does not exist, so a write that followed the link would create outside.txt
    // and be noticed below.
    fs::create_symlink(outside, part);
    bool called = false;
    const std::string failed = app::ScreenshotFile::write(shot.string(), [&](int fd) {
        called = true;
        ::close(fd);
        return true;
    });
    EXPECT_NE(failed.find("is in the way"), std::string::npos) << failed;
    EXPECT_FALSE(called);
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
    EXPECT_FALSE(fs::exists(shot));

    fs::remove(part);
    const std::string written = app::ScreenshotFile::write(shot.string(), [](int fd) {
        // The callback closes the descriptor itself, and its result tells write whether the
        // picture is complete.
        return ::write(fd, "png", 3) == 3 && ::close(fd) == 0;
    });
    EXPECT_EQ(written, "");
    std::ifstream in(shot);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "png");
    EXPECT_FALSE(fs::exists(fs::symlink_status(part)));
    fs::remove_all(dir);
}

}  // namespace
