// The layout pack's reader on any body: sealed as the build seals a pack (so
// that the checksum lets it through to the reading), read as the game reads
// its pack at start-up, and, when it is accepted, every symbol made.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/LayoutPack.h"
#include "runtime/Library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string pack = rt::LayoutPack::sealed(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> problems;
    auto library = rt::LayoutPack::read(SALON_ASSET_DIR, rt::LayoutPack::kPath, pack, problems);
    if (problems.empty() && library)
        for (const auto& symbol : library->symbols()) library->makePlain(symbol.name);
    return 0;
}
