/*
 * Loads, checks and writes the settings file, and moves it from an old folder to a new one.
 * Reading goes through readSettings(), which gives the text or a reason; load() answers a bad file
 * with defaults, while readObject() reports it so that PlayerSettings::store() does not overwrite
 * it. Writing goes through writeFile(), which turns a failure of rt::writeFileSafely() into a
 * readable message.
 */
#include "platform/Settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/PlayerSettings.h"
#include "runtime/JsonDepth.h"
#include "runtime/SafeWrite.h"

namespace platform {

namespace {
// get() throws before the assignment, so a value of the wrong type leaves the field as it was and
// the other keys are still read.
template <class T>
void take(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        field = it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        std::fprintf(stderr, "settings: \"%s\" has the wrong type; the default is used\n", key);
    }
}
constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;
constexpr int kMaxSettingsDepth = 16;
}  // namespace

// Extends a query that is already there: "page" becomes "page?girls", while "page?a=1" becomes
// "page?a=1&girls".
std::string Settings::moreGamesAddress() const {
    return moreGamesPage + (moreGamesPage.find('?') == std::string::npos ? "?girls" : "&girls");
}

nlohmann::json Settings::toJson() const {
    return {{"facebookAppId", facebookAppId},         {"publisherSite", publisherSite},
            {"moreGamesPage", moreGamesPage},         {"shareDayPicture", shareDayPicture},
            {"shareStagePicture", shareStagePicture}, {"showAdFrames", showAdFrames}};
}

void Settings::apply(const nlohmann::json& j) {
    if (!j.is_object()) return;
    take(j, "facebookAppId", facebookAppId);
    take(j, "publisherSite", publisherSite);
    take(j, "moreGamesPage", moreGamesPage);
    take(j, "shareDayPicture", shareDayPicture);
    take(j, "shareStagePicture", shareStagePicture);
    take(j, "showAdFrames", showAdFrames);
}

namespace {
// The settings file's text, or nullopt with the reason when it cannot be
// read: a missing file, a folder or device in its place, no permission, or a
// file far larger than any settings file.
std::optional<std::string> readSettings(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    // Tested before ec, because status() may set ec for a missing file too. load() and
    // readObject() compare the exact word "missing", the one failure they treat as normal.
    if (status.type() == std::filesystem::file_type::not_found) {
        why = "missing";
        return std::nullopt;
    }
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    // A pipe or device could block or give no end of data, so it is refused before it is opened.
    if (!std::filesystem::is_regular_file(status)) {
        why = "not a plain file";
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(file, ec);
    // Checked before reading, so a huge file is not pulled into memory; exactly 65536 bytes still
    // pass.
    if (ec || size > kMaxSettingsBytes) {
        why = ec ? ec.message() : "larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        why = "read error";
        return std::nullopt;
    }
    return text;
}

}  // namespace

nlohmann::json Settings::defaultsFile(const Settings& s) {
    nlohmann::json j = s.toJson();
    // PlayerSettings::load() reads the same file, so its keys go in too, at their defaults.
    j.update(PlayerSettings{}.toJson());
    return j;
}

bool Settings::readObject(const std::string& file, nlohmann::json& out) {
    std::string why;
    auto text = readSettings(file, why);
    if (!text) {
        // A missing file counts as an empty object, so a first store can create it. Any other
        // failure returns false with out untouched.
        if (why != "missing") return false;
        out = nlohmann::json::object();
        return true;
    }
    // Depth is measured on the raw text, before the parser builds nested values from it.
    if (rt::JsonDepth::of(*text) > kMaxSettingsDepth) return false;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return false;
    out = std::move(j);
    return true;
}

Settings Settings::load(const std::string& dir, bool writeDefaults) {
    Settings s;
    std::filesystem::path file = std::filesystem::path(dir) / kFileName;
    std::string why;
    if (auto text = readSettings(file, why)) {
        // Text nested too deeply becomes a discarded value, the same result the parser gives for
        // malformed text with exceptions off, so both end in the message below.
        auto j = rt::JsonDepth::of(*text) > kMaxSettingsDepth ? nlohmann::json(nlohmann::json::value_t::discarded)
                                                : nlohmann::json::parse(*text, nullptr, false);
        if (j.is_object())
            s.apply(j);
        else
            std::fprintf(stderr, "settings: %s is not a JSON object; the defaults are used\n", file.c_str());
        return s;
    }
    if (why != "missing") {
        std::fprintf(stderr, "settings: %s cannot be read (%s); the defaults are used\n", file.c_str(), why.c_str());
        return s;
    }
    if (writeDefaults) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // Whole or not at all: a half-written file would refuse every later store.
        std::string error;
        if (!writeFile(file.string(), defaultsFile(s).dump(2) + "\n", error))
            std::fprintf(stderr, "settings: %s could not be written (%s); the defaults are used\n", file.c_str(),
                         error.c_str());
    }
    return s;
}

// Returns the folder to read settings from: oldDir when the move failed, otherwise dir. The old
// file is removed after the new one is written, so a failed write still leaves the old one to
// read.
std::string Settings::moveFromOldFolder(const std::string& oldDir, const std::string& dir) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(oldDir) / kFileName, to = fs::path(dir) / kFileName;
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return dir;
    // One already in the new place is the one in use; the old stays untouched.
    if (fs::exists(fs::symlink_status(to, ec))) return dir;
    std::string why;
    auto text = readSettings(from, why);
    if (text) {
        fs::create_directories(dir, ec);
        if (ec) why = "cannot create " + dir + ": " + ec.message();
    }
    if (!text || ec || !writeFile(to.string(), *text, why)) {
        std::fprintf(stderr, "settings: %s could not be moved to %s (%s); it is read where it is\n", from.c_str(),
                     to.c_str(), why.c_str());
        return oldDir;
    }
    // False without an error means the old file is already gone, which counts as moved. If it
    // cannot be removed, dir is still the right answer: a later call finds the new file there and
    // returns early.
    if (!fs::remove(from, ec) && ec)
        std::fprintf(stderr, "settings: moved to %s; the old %s could not be removed (%s)\n", to.c_str(), from.c_str(),
                     ec.message().c_str());
    else
        std::fprintf(stderr, "settings: moved from %s to %s\n", from.c_str(), to.c_str());
    return dir;
}

bool Settings::writeFile(const std::string& file, const std::string& text, std::string& error) {
    rt::WriteFailure why;
    if (rt::writeFileSafely(file, text, why)) return true;
    switch (why.step) {
    case rt::WriteFailure::Step::Replace: error = "cannot replace " + file + ": " + why.reason; break;
    case rt::WriteFailure::Step::SyncFolder: error = "the folder of " + file + " did not sync: " + why.reason; break;
    default: error = "cannot write " + why.temporary + ": " + why.reason; break;
    }
    return false;
}

}  // namespace platform
