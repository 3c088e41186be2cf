#include "pc/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pc {
namespace {

bool IsOrdinaryFile(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string SystemError(int err) {
    return std::strerror(err);
}

}  // namespace

bool Files::findFirst(std::string_view pattern) const {
    const std::string name(pattern);
    if (name.find_first_of("*?") == std::string::npos) return IsOrdinaryFile(dir_ / name);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string candidate = entry.path().filename().string();
        if (::fnmatch(name.c_str(), candidate.c_str(), FNM_PERIOD) == 0 &&
            IsOrdinaryFile(entry.path()))
            return true;
    }
    return false;
}

Files::ReadResult Files::read(std::string_view name, std::size_t limit) const {
    ReadResult r;
    const auto path = dir_ / std::string(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.status = errno == ENOENT ? ReadResult::Status::missing : ReadResult::Status::failed;
        r.why = SystemError(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.why = S_ISDIR(st.st_mode) ? "it is a directory" : "it is not an ordinary file";
        ::close(fd);
        return r;
    }
    r.content.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, r.content.data() + got, limit - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.why = SystemError(errno);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    r.content.resize(got);
    r.status = ReadResult::Status::ok;
    return r;
}

bool Files::replace(std::string_view name, std::string_view content, std::string& why) const {
    const auto path = dir_ / std::string(name);
    // A file without write rights is read-only, also for a superuser who could write it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 &&
        ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)) {
        why = "the file is read-only";
        return false;
    }
    std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        why = SystemError(errno);
        return false;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = SystemError(n < 0 ? errno : ENOSPC);
            ok = false;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0) {
        why = SystemError(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        why = SystemError(errno);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        why = SystemError(errno);
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool Files::makeFolder(std::string_view name, std::string& why) const {
    const auto path = dir_ / std::string(name);
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    const int err = errno;
    struct stat st {};
    if (err == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    why = err == EEXIST ? "it is not a folder" : SystemError(err);
    return false;
}

std::vector<std::string> Files::list(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / std::string(folder), ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with('.') && IsOrdinaryFile(entry.path()))
            names.push_back(std::move(name));
    }
    return names;
}

}  // namespace pc
