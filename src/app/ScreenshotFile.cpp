/*
 * Vets the name for a screenshot, then replaces the target in one rename. refusal changes nothing
 * on disk and write does not call it, so it has to be asked first. A failure at any step of write
 * leaves an existing target as it was.
 */
#include "app/ScreenshotFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/SafeWrite.h"

namespace app {

namespace {
bool endsWithPng(const std::string& file) {
    if (file.size() < 5) return false;
    std::string ext = file.substr(file.size() - 4);
    for (char& c : ext) c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    // "a.png" passes; "shots/.png" has the right ending but no name before the dot.
    return ext == ".png" && file[file.size() - 5] != '/';
}
}  // namespace

std::string ScreenshotFile::refusal(const std::string& file) {
    if (file.empty()) return "'file' must not be empty";
    for (unsigned char c : file)
        if (c < 0x20 || c == 0x7f) return "'file' must not hold control characters";
    if (!endsWithPng(file)) return "'file' must name a .png file";
    struct stat st {};
    // A failed lstat, as for a new name, is no refusal; write reports what goes wrong later.
    if (::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return "'" + file + "' is not a plain file; a screenshot only writes or replaces plain files";
    return {};
}

std::string ScreenshotFile::write(const std::string& file, const std::function<bool(int fd)>& write) {
    std::string tmp = file + ".part-" + std::to_string(::getpid());
    struct stat st {};
    if (::lstat(tmp.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || ::unlink(tmp.c_str()) != 0))
        return "'" + tmp + "' is in the way";
    const int fd = rt::createTemporary(tmp, 0666);
    if (fd < 0) return "cannot write the screenshot to '" + file + "': " + std::strerror(errno);
    if (!write(fd)) {
        ::unlink(tmp.c_str());
        return "cannot write the screenshot to '" + file + "'";
    }
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        // Kept before unlink, which may overwrite errno.
        std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return "cannot write the screenshot to '" + file + "': " + why;
    }
    return {};
}

}  // namespace app
