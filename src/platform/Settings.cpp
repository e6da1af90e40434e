#include "platform/Settings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {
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
}  // namespace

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

Settings Settings::load(const std::string& dir, bool writeDefaults) {
    Settings s;
    std::filesystem::path file = std::filesystem::path(dir) / kFileName;
    std::ifstream in(file);
    if (in) {
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_object())
            s.apply(j);
        else
            std::fprintf(stderr, "settings: %s is not a JSON object; the defaults are used\n", file.c_str());
        return s;
    }
    if (writeDefaults) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::ofstream out(file);
        out << s.toJson().dump(2) << '\n';
    }
    return s;
}

}  // namespace platform
