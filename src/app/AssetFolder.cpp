#include "app/AssetFolder.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "runtime/Fonts.h"
#include "runtime/Library.h"

namespace app {

namespace fs = std::filesystem;

std::string findAssetFolder(const std::string& binaryDir) {
    const fs::path bin = binaryDir.empty() ? fs::path(".") : fs::path(binaryDir);
    // share/games/salon is where Debian puts a game's data (the binary in
    // PREFIX/games), share/salon where a plain install does (PREFIX/bin).
    const fs::path candidates[] = {bin / ".." / "share" / "games" / "salon", bin / ".." / "share" / "salon",
                                   bin / "assets"};
    for (const fs::path& c : candidates) {
        std::error_code ec;
        if (!fs::is_directory(c / "layouts", ec)) continue;
        fs::path clean = fs::weakly_canonical(c, ec);
        return ec ? c.string() : clean.string();
    }
    return (bin / "assets").string();
}

bool loadLibrary() {
    if (char* base = SDL_GetBasePath()) {
        rt::Fonts::setAssetDir(findAssetFolder(base));
        SDL_free(base);
    }
    const std::string assets = rt::Fonts::assetDir();
    try {
        rt::Library::setCurrent(rt::Library::load(assets));
    } catch (const std::exception& e) {
        // The build checks every layout; this is a damaged or missing install.
        std::fprintf(stderr, "salon: the game's layouts in %s/layouts cannot be read:\n%s\n", assets.c_str(), e.what());
        return false;
    }
    return true;
}

}  // namespace app
