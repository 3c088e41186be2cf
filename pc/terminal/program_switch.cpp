/*
 * Finds the other program through the link to the running executable, checks it with stat and
 * access, and replaces this process by execv, which hands on the environment changed just before.
 */
#include "pc/terminal/program_switch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pc/command_line.h"

namespace pc::terminal {

std::filesystem::path ProgramBesideSelf(Program next) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !self.has_parent_path()) return {};
    return self.parent_path() / ProgramFile(next);
}

bool CanStart(const std::filesystem::path& path, std::string& why) {
    struct stat st {};
    // Tested first, as stat would fail on an empty path with ENOENT and blame a missing file.
    if (path.empty()) {
        why = "the directory of this program cannot be told (/proc/self/exe)";
    } else if (::stat(path.c_str(), &st) != 0) {
        why = errno == ENOENT ? "there is no such file" : std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        // A directory can pass the X_OK test below, so it is turned away here.
        why = "it is not an ordinary file";
    } else if (::access(path.c_str(), X_OK) != 0) {
        why = "it is not executable";
    } else {
        return true;
    }
    return false;
}

std::string StartInPlace(const std::filesystem::path& path, const std::string& library,
                         bool quiet) {
    // Unset, so that a value inherited from an earlier switch does not reach the next program.
    if (library.empty())
        ::unsetenv(kScreenLibraryVariable);
    else
        ::setenv(kScreenLibraryVariable, library.c_str(), 1);
    const std::string name = path.filename().string();
    // Without quiet the list ends at its second entry: name, null.
    char* const argv[] = {const_cast<char*>(name.c_str()),
                          quiet ? const_cast<char*>(kQuietOption) : nullptr, nullptr};
    ::execv(path.c_str(), argv);
    return std::strerror(errno);
}

}  // namespace pc::terminal
