#pragma once
// Runs the built game headless on a script of command lines and collects its
// reply lines, exit status and diagnostics. The showcase scene is the start
// unless showcase is false (then the start is the game's own).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace salontest {

struct SalonRun {
    std::vector<std::string> lines;
    int status = -1;
    std::string err;

    nlohmann::json reply(size_t i) const { return nlohmann::json::parse(lines.at(i)); }
};

// The scratch folders this test program made go when it ends: under CTest
// each test is a process of its own, so they go with their test.
struct ScratchFolders {
    std::set<std::filesystem::path> made;
    ~ScratchFolders() {
        std::error_code ignored;
        for (const auto& dir : made) std::filesystem::remove_all(dir, ignored);
    }
};

inline ScratchFolders& scratchFolders() {
    static ScratchFolders folders;
    return folders;
}

inline std::filesystem::path scratchDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("salon-test-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(dir);
    scratchFolders().made.insert(dir);
    return dir;
}

// A file's bytes; empty when it cannot be read.
inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline SalonRun runSalon(const std::vector<std::string>& commands, const std::string& name,
                         const std::string& args = "", bool showcase = true) {
    auto dir = scratchDir(name);
    auto script = dir / "script.jsonl";
    {
        std::ofstream out(script);
        for (const auto& c : commands) out << c << "\n";
    }
    std::string cmd = std::string("'") + SALON_BINARY + "' --headless --data-dir '" + (dir / "data").string() +
                      "' --script '" + script.string() + "' " + (showcase ? "--showcase " : "") + args + " 2>'" + (dir / "stderr.txt").string() + "'";
    SalonRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::string buf;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, p)) > 0) buf.append(chunk, n);
    int st = pclose(p);
    run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::istringstream in(buf);
    for (std::string l; std::getline(in, l);) run.lines.push_back(l);
    std::ifstream e(dir / "stderr.txt");
    run.err.assign(std::istreambuf_iterator<char>(e), {});
    return run;
}

}  // namespace salontest
