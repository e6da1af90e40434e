#pragma once
// The layouts as the build leaves them for the game: every symbol of a
// checked library in one binary file, layouts/library.pack. A start reads it
// in one pass instead of parsing every layout's JSON and opening every PNG
// for its size. salon_validate writes it once the layouts pass their checks
// (so a broken layout still fails the build with its file and symbol);
// Library::load reads it where it is, the JSON files otherwise.
//
// The bytes: "SALONPK" and a format version, a checksum of the rest, then
// the symbols in library order with their timelines as the reader left them.
// Little-endian, doubles as they are. A pack read is linked and checked by
// the layout reader's own rules, so whatever a pack holds, the runtime gets
// only what it relies on.
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Library;

class LayoutPack {
public:
    // Where the pack lies in an asset folder.
    static constexpr const char* kPath = "layouts/library.pack";

    // The whole library as the bytes of a pack.
    static std::string write(const Library& library);
    // Bytes of a pack's body with the header before them (write's own last
    // step; the fuzzing harness seals bytes of its own this way).
    static std::string sealed(const std::string& body);
    // The library of a pack's bytes (file is the name used in messages);
    // images stay files under assetDir, decoded on first use. A damaged or
    // foreign pack adds one problem naming the file, and what it holds is
    // not used.
    static std::shared_ptr<Library> read(const std::string& assetDir, const std::string& file,
                                         const std::string& bytes, std::vector<std::string>& problems);
};

}  // namespace rt
