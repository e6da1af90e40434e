#include "app/AssetFolder.h"

#include <filesystem>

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

}  // namespace app
