#pragma once
// The headless run: one JSON command per input line, exactly one JSON reply
// line per command on the output, flushed. A bad command is an error reply,
// never the end of the run; the end of input ends it as "exiting" would.
#include <iosfwd>
#include <string>

namespace app {

class Application;

class HeadlessDriver {
public:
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
