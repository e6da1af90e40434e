#pragma once
// The game's service settings, from settings.json in the data folder. There
// are no real identifiers in the source: the defaults are placeholders that
// say so (the reserved example.com domain, application id "salon-desktop").
// A missing file is written with every key's default, these and the
// player's (PlayerSettings), so that it can be edited; a value of the wrong
// type keeps its default (noted on standard error, once a value).
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    std::string facebookAppId = "salon-desktop";
    std::string publisherSite = "https://example.com/zelvora";
    std::string moreGamesPage = "https://example.com/zelvora/more-games";
    std::string shareDayPicture = "https://example.com/zelvora/share-day.png";
    std::string shareStagePicture = "https://example.com/zelvora/share-stage.png";
    // Draw a labelled frame where an advertisement would show.
    bool showAdFrames = false;

    // The more-games page as the game asks for it, with the query "?girls".
    std::string moreGamesAddress() const;

    // Reads dir/settings.json over the defaults; writes it when missing and
    // writeDefaults is set.
    static Settings load(const std::string& dir, bool writeDefaults);
    nlohmann::json toJson() const;
    // The file a first start writes: every key of s and of PlayerSettings.
    static nlohmann::json defaultsFile(const Settings& s);
    void apply(const nlohmann::json& j);

    // Moves the settings file from the folder it used to live in (the data
    // folder) into dir, once, when dir has none: written whole there before
    // the old one goes, byte for byte. Returns the folder to read this run:
    // dir, or oldDir when the move cannot be made (told in one line; the
    // file stays where it is). Nothing is lost either way.
    static std::string moveFromOldFolder(const std::string& oldDir, const std::string& dir);

    // The file's JSON object read within the settings' limits (a plain file
    // of at most 64 KB, nested at most 16 deep): true with the object (an
    // empty one when there is no file); false when it exists but cannot be
    // read as such, so that it is left as it is.
    static bool readObject(const std::string& file, nlohmann::json& out);

    // Writes a settings file whole (rt::writeFileSafely); false with the
    // player's words for what failed ("cannot write ....tmp: why", "cannot
    // replace ...: why").
    static bool writeFile(const std::string& file, const std::string& text, std::string& error);
};

}  // namespace platform
