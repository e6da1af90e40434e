#pragma once
// The headless run: one JSON command per input line, exactly one JSON reply
// line per command on the output, flushed. A bad command is an error reply,
// never the end of the run; the end of input ends it as "exiting" would.
#include <cstddef>
#include <iosfwd>
#include <string>

namespace app {

class Application;

class HeadlessDriver {
public:
    // Lines past these limits are refused whole, with an error reply.
    static constexpr std::size_t kMaxLineBytes = 1 << 20;
    static constexpr int kMaxDepth = 64;

    explicit HeadlessDriver(Application& app) : app_(app) {}

    // Runs every command of in, replying on out. Returns the exit status.
    int run(std::istream& in, std::ostream& out);
    // The reply line (without newline) to one command line.
    std::string handle(const std::string& line);

private:
    std::string reply(bool ok, const std::string& fieldsOrError);
    Application& app_;
};

}  // namespace app
