// First, plain version: whole-file write with a backup. The crash-safe flush
// (fsync, hard-linked backup, folder fsync) replaces it.
#include "runtime/SharedObject.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace rt {

namespace {
std::string& dataDirStore() {
    static std::string dir = ".";
    return dir;
}
std::map<std::string, std::weak_ptr<SharedObject>>& openRecords() {
    static std::map<std::string, std::weak_ptr<SharedObject>> records;
    return records;
}
bool readJsonObject(const std::string& file, nlohmann::json& out) {
    std::ifstream in(file);
    if (!in) return false;
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    out = std::move(j);
    return true;
}
}  // namespace

void SharedObject::setDataDir(const std::string& dir) { dataDirStore() = dir; }
const std::string& SharedObject::dataDir() { return dataDirStore(); }

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
    auto& open = openRecords();
    if (auto existing = open[name].lock()) return existing;
    auto so = std::make_shared<SharedObject>(name);
    open[name] = so;
    return so;
}

SharedObject::SharedObject(std::string name) : name_(std::move(name)) { load(); }

std::string SharedObject::path() const { return dataDir() + "/" + name_ + ".json"; }

void SharedObject::load() {
    if (!readJsonObject(path(), data) && !readJsonObject(path() + ".bak", data)) data = nlohmann::json::object();
}

nlohmann::json SharedObject::readStored() const {
    nlohmann::json j;
    if (readJsonObject(path(), j) || readJsonObject(path() + ".bak", j)) return j;
    return nlohmann::json::object();
}

bool SharedObject::flush() {
    std::error_code ec;
    std::filesystem::create_directories(dataDir(), ec);
    std::string tmp = path() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << data.dump();
        if (!out) {
            lastError_ = "cannot write " + tmp;
            return false;
        }
    }
    std::filesystem::copy_file(path(), path() + ".bak", std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::rename(tmp, path(), ec);
    if (ec) {
        lastError_ = "cannot replace " + path() + ": " + ec.message();
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace rt
