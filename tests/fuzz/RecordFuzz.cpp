// The saved-record loader on any file: the record is loaded as at start-up
// (set aside and replaced by the backup or defaults when it cannot be read),
// filled in by LOAD, every key read through the typed accessors and stored.
#include <cstddef>
#include <cstdint>

#include "data/DataGame.h"
#include "runtime/FileOps.h"
#include "runtime/SharedObject.h"
#include "FuzzScratch.h"

namespace {

// The real file operations without the wait for the disk, which would make
// the run a hundred times slower and proves nothing about the loader.
class NoSyncFileOps : public rt::FileOps {
public:
    int fsync(int) override { return 0; }
};

void readEveryKey() {
    using data::DataGame;
    using Kind = DataGame::KeyShape::Kind;
    for (const auto& key : DataGame::recordKeys()) {
        const bool array = key.slots > 0;
        for (int i = 0; i < (array ? key.slots : 1); ++i) {
            switch (key.kind) {
                case Kind::Number:
                    array ? DataGame::num(key.name, i) : DataGame::num(key.name);
                    break;
                case Kind::Flag:
                    array ? DataGame::flag(key.name, i) : DataGame::flag(key.name);
                    break;
                case Kind::Text:
                    if (array) DataGame::text(key.name, i);
                    break;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        static NoSyncFileOps ops;
        rt::SharedObject::setFileOps(&ops);
        rt::SharedObject::setDataDir(fuzz::scratchDir().string());
        return true;
    }();
    (void)ready;
    const auto& dir = fuzz::scratchDir();
    fuzz::emptyDir(dir);
    fuzz::writeFile(dir / (std::string(data::DataGame::STORE_KEY) + ".json"), data, size);
    data::DataGame::reset();
    data::DataGame::LOAD();
    readEveryKey();
    // A win written over whatever loaded, as the end of a day does.
    data::DataGame::recordWin(1, 1, 1000, 15);
    data::DataGame::reset();
    return 0;
}
