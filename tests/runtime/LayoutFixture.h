#pragma once
// Libraries from layout text in the test itself, and a stage to tick them on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Library.h"
#include "runtime/Stage.h"

namespace fixture {

// The folders tempDir made go when the test program ends (one test a
// process under CTest).
struct TempDirs {
    std::vector<std::filesystem::path> made;
    ~TempDirs() {
        std::error_code ignored;
        for (const auto& dir : made) std::filesystem::remove_all(dir, ignored);
    }
};

// Named by the process too: CTest runs the tests of one program side by side,
// and each must have a folder of its own.
inline std::string tempDir(const std::string& name) {
    static TempDirs dirs;
    auto dir = std::filesystem::temp_directory_path() /
               ("salon-" + name + "-" + std::to_string(::getpid()) + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    dirs.made.push_back(dir);
    return dir.string();
}

// An asset folder (named after the test's own) with one PNG of w x h
// pixels, art/dot.png, all of one colour.
inline std::string assetsWithImage(const std::string& name, int w, int h, std::uint32_t argb = 0xFF336699) {
    std::string dir = tempDir(name);
    std::filesystem::create_directories(dir + "/art");
    rt::BitmapData pixels(w, h, true, argb);
    EXPECT_TRUE(pixels.savePng(dir + "/art/dot.png"));
    return dir;
}

// A library of one document; the test fails when it has problems.
inline std::shared_ptr<rt::Library> library(const std::string& symbolsJson, const std::string& assetDir = "/nonexistent") {
    std::vector<std::string> problems;
    auto doc = nlohmann::json::parse("{\"symbols\":" + symbolsJson + "}");
    auto lib = rt::Library::fromDocuments(assetDir, {{"layouts/test.json", doc}}, problems);
    for (auto& p : problems) ADD_FAILURE() << p;
    return lib;
}

template <class T = rt::MovieClip>
std::shared_ptr<T> make(const std::shared_ptr<rt::Library>& lib, const std::string& name) {
    auto object = std::dynamic_pointer_cast<T>(lib->make(name));
    EXPECT_TRUE(object) << name;
    return object;
}

inline void ticks(rt::Stage& stage, int n) {
    for (int i = 0; i < n; ++i) stage.tick();
}

}  // namespace fixture
