/*
 * Turns a font name, weight, pixel size and outline into a shared SDL_ttf face. A request goes
 * from face, which picks the file and the substitutes, to open, which looks in the cache before it
 * tries the disk. The cache, the two folders and the set of messages already printed are shared by
 * all callers. Closing the faces empties the cache and raises the generation, and a handle
 * obtained before that must not be used again.
 */
#include "runtime/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <set>

namespace rt {

namespace {

std::string& assetDirRef() {
    static std::string dir = [] {
        // SDL hands over a string the caller must free, ending in a path separator, hence no slash
        // before "assets"; on null the path is relative to the working directory.
        char* base = SDL_GetBasePath();
        std::string d = base ? std::string(base) + "assets" : std::string("assets");
        SDL_free(base);
        return d;
    }();
    return dir;
}

using FaceKey = std::tuple<std::string, int, int>;
// Never destroyed: faces stay reachable until closeAll, even at exit.
std::map<FaceKey, TTF_Font*>& faces() {
    static auto* map = new std::map<FaceKey, TTF_Font*>;
    return *map;
}
std::set<std::string>& reported() {
    static auto* files = new std::set<std::string>;
    return *files;
}
unsigned generationCount = 1;

const char* kMainFont = "myFont";

std::string& systemFontDirRef() {
    static std::string dir = "/usr/share/fonts/truetype";
    return dir;
}

// Where Debian's font packages put a carried font file (fonts-quicksand,
// fonts-crosextra-carlito); empty for any other file.
std::string systemFontFile(const std::string& file) {
    const std::string& root = systemFontDirRef();
    // With no slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    // "fonts/Carlito-Bold.ttf" becomes "Carlito-Bold.ttf" and is sought in crosextra under the
    // root.
    const std::string name = file.substr(file.rfind('/') + 1);
    if (root.empty()) return "";
    if (name.rfind("Quicksand-", 0) == 0) return root + "/quicksand/" + name;
    if (name.rfind("Carlito-", 0) == 0) return root + "/crosextra/" + name;
    return "";
}

}  // namespace

void Fonts::setAssetDir(const std::string& dir) {
    // Cache keys hold the relative file, not the folder, so faces from the old folder would
    // otherwise still be returned.
    closeAll();
    assetDirRef() = dir;
}

const std::string& Fonts::assetDir() { return assetDirRef(); }

void Fonts::setSystemFontDir(const std::string& dir) {
    closeAll();
    systemFontDirRef() = dir;
}

std::string Fonts::fileFor(const std::string& fontName, bool bold) {
    if (fontName == "fontCalibri") return bold ? "fonts/Carlito-Bold.ttf" : "fonts/Carlito-Regular.ttf";
    return bold ? "fonts/Quicksand-Bold.ttf" : "fonts/Quicksand-Medium.ttf";
}

Fonts::Face Fonts::open(const std::string& file, int pixelSize, int outline) {
    FaceKey key{file, pixelSize, outline};
    auto it = faces().find(key);
    if (it != faces().end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        // This failure is not cached: each later call tries to start SDL_ttf again, but the
        // message is printed once.
        if (reported().insert("<ttf>").second) std::fprintf(stderr, "text: SDL_ttf failed to start: %s\n", TTF_GetError());
        return nullptr;
    }
    // The system's copy first (a Debian package ships none of its own),
    // then the one the build carried into the asset folder.
    std::string path = assetDir() + "/" + file;
    TTF_Font* f = nullptr;
    const std::string system = systemFontFile(file);
    if (!system.empty()) f = TTF_OpenFont(system.c_str(), pixelSize);
    if (!f) f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        if (reported().insert(path).second)
            std::fprintf(stderr, "text: font %s could not be opened (%s); using the other font\n", path.c_str(),
                         TTF_GetError());
    } else {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    // A null is stored too, so a missing file costs one attempt per size and outline until
    // closeAll, not one per request.
    faces()[key] = f;
    return f;
}

Fonts::Face Fonts::face(const std::string& fontName, bool bold, int pixelSize, int outline) {
    // Clamped before the key is built, so sizes 0 and -3 share the entry of size 1.
    pixelSize = std::max(1, pixelSize);
    if (fontName != kMainFont && fontName != "fontCalibri" && reported().insert("name:" + fontName).second)
        std::fprintf(stderr, "text: unknown font name '%s'; using %s\n", fontName.c_str(), kMainFont);
    if (Face f = open(fileFor(fontName, bold), pixelSize, outline)) return f;
    // The other family, same weight, then anything at all.
    std::string other = fontName == "fontCalibri" ? kMainFont : "fontCalibri";
    // Bold "fontCalibri" tries Carlito-Bold, Quicksand-Bold, Carlito-Regular, then
    // Quicksand-Medium.
    if (Face f = open(fileFor(other, bold), pixelSize, outline)) return f;
    if (Face f = open(fileFor(fontName, !bold), pixelSize, outline)) return f;
    return open(fileFor(other, !bold), pixelSize, outline);
}

void Fonts::closeAll() {
    for (auto& [key, f] : faces())
        if (f) TTF_CloseFont(f);
    faces().clear();
    ++generationCount;
}

unsigned Fonts::generation() { return generationCount; }

}  // namespace rt
