#pragma once
// Where the game's run-time assets are, found from the binary's own folder so
// that an installed game never reads a build folder: PREFIX/bin/salon uses
// PREFIX/share/salon, PREFIX/games/salon (Debian's place for games)
// PREFIX/share/games/salon; a binary in the build folder uses the assets
// beside it.
#include <string>

namespace app {

// The first of binaryDir/../share/games/salon, binaryDir/../share/salon and
// binaryDir/assets that holds the layouts; binaryDir/assets when none does
// (the start then names it).
std::string findAssetFolder(const std::string& binaryDir);

// Finds the assets from the running binary, points the fonts at them and
// loads the symbol library. False (the reason printed) when it cannot be read.
bool loadLibrary();

}  // namespace app
