#pragma once
// The game's font names mapped to their TTF files, opened from where Debian's
// font packages put them or else from the copies carried in the asset folder,
// and the opened faces by file, pixel size and outline. A font that cannot be
// opened is reported once on stderr and the other face is used instead, so a
// missing file never stops the game.
#include <map>
#include <string>
#include <tuple>

namespace rt {

class Fonts {
public:
    // Opaque handle to an opened face (a TTF_Font); null when no face loads.
    using Face = void*;

    // The folder that holds fonts/ (the build's asset folder). Defaults to
    // "assets" beside the executable.
    static void setAssetDir(const std::string& dir);
    static const std::string& assetDir();
    // The folder of the system's TrueType fonts, tried before the asset
    // folder (default /usr/share/fonts/truetype, where Debian's font packages
    // put them); empty: the asset folder's copies only.
    static void setSystemFontDir(const std::string& dir);

    // The file (relative to the asset folder) of a font name; unknown names
    // fall back to the game's main font.
    static std::string fileFor(const std::string& fontName, bool bold);

    // The face of a font name at a pixel size, with an outline width in
    // pixels (0: none).
    static Face face(const std::string& fontName, bool bold, int pixelSize, int outline = 0);

    // Closes every face (tests, shut-down).
    static void closeAll();
    // Changes whenever faces are closed, so caches keyed by face can tell.
    static unsigned generation();

private:
    static Face open(const std::string& file, int pixelSize, int outline);
};

}  // namespace rt
