#include "app/AssetFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// An installed game reads PREFIX/share/salon from PREFIX/bin; a build folder
// reads the assets beside its binary; the installed layout wins when both
// could serve, so an install never reads a build folder.
TEST(AssetFolder, FoundFromTheBinarysOwnFolder) {
    fs::path root = fs::temp_directory_path() / ("salon-assets-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    EXPECT_EQ(app::findAssetFolder((root / "bin").string()), (root / "bin" / "assets").string());
    fs::create_directories(root / "bin" / "assets" / "layouts");
    EXPECT_EQ(app::findAssetFolder((root / "bin").string()), (root / "bin" / "assets").string());
    fs::create_directories(root / "share" / "salon" / "layouts");
    EXPECT_EQ(app::findAssetFolder((root / "bin/").string()), (root / "share" / "salon").string());
    fs::remove_all(root);
}

// The Debian package's layout: PREFIX/games/salon reads PREFIX/share/games/salon.
TEST(AssetFolder, FoundInDebiansPlaceForGames) {
    fs::path root = fs::temp_directory_path() / ("salon-assets-games-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "games");
    fs::create_directories(root / "share" / "games" / "salon" / "layouts");
    EXPECT_EQ(app::findAssetFolder((root / "games").string()), (root / "share" / "games" / "salon").string());
    fs::remove_all(root);
}

}  // namespace
