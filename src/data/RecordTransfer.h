#pragma once
// Keeping progress across machines: the saved record exported to a file of
// its own in the data folder, and a record file imported in its place.
//
// An export is named by the local date and time ("progress-20261224-1830
// 05.json", a number added when that name is taken; the date held within the
// years 1970 to 9999); the newest 20 are kept. A temporary a killed export or
// import left behind goes at the next one. An import reads only a
// plain file of a record's size (no folder, pipe or device; nothing is waited
// on), checks it as the game checks its saved record, and refuses anything
// that is not a record with a clear message, changing nothing. A valid one is
// stored only after the current record has been kept beside it as
// "progress-before-import-DATE.json". The names of what is written come from
// the clock alone: the imported file's name and content never choose where
// anything goes.
#include <cstddef>
#include <string>

namespace data {

class RecordTransfer {
public:
    RecordTransfer() = delete;

    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // Exports kept in the data folder, the newest; the import's backups are
    // all kept.
    static constexpr std::size_t kExportsKept = 20;

    struct Result {
        bool ok = false;
        std::string file;     // the export written, or the backup kept by an import
        std::string message;  // what the player is told
    };

    static Result exportRecord();
    static Result importRecord(const std::string& path);

    // Why the text is no record the game can load, or "" when it is one:
    // judged key by key as the saved record is (with the record's own keys,
    // so it lives beside them).
    static std::string checkRecord(const std::string& text);

    // The file name for now in the data folder, not yet taken.
    static std::string freeName(const std::string& stem);
};

}  // namespace data
