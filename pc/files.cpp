#include "pc/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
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

// The temporary file a new version of `name` is written to before it takes the old one's
// place: hidden, named after the file and after us, so that one a killed run left behind is
// known for ours.
std::string TemporaryPrefix(std::string_view name) {
    // The dot as a character: as a string, GCC 12 at -O3 warns falsely (-Wrestrict).
    return '.' + std::string(name) + ".dogrun2-";
}
constexpr std::string_view kUniqueSuffix = "XXXXXX";

// Whether `fd` is still the file at `path`, and not one that has taken its name meanwhile.
bool IsFileAt(int fd, const std::filesystem::path& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Makes the temporary file, locked for as long as it is open: the lock tells a file being
// written from one left behind by a run that was killed. A file that another program took for
// stale between its making and its lock is given up and another made.
int CreateTemporary(const std::filesystem::path& dir, std::string_view name, std::string& temp) {
    for (int tries = 1;; ++tries) {
        temp = (dir / (TemporaryPrefix(name) + std::string(kUniqueSuffix))).string();
        const int fd = ::mkstemp(temp.data());
        if (fd < 0) return -1;
        int locked;
        do locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        // Where the file system has no locks, no one can take the file for stale either.
        if (locked != 0 || tries == 3 || IsFileAt(fd, temp)) return fd;
        ::close(fd);
    }
}

// Removes the temporary files of `name` that nobody holds: those of a run that was killed
// while it wrote the file. A program writing the file at this moment holds its own locked.
void RemoveStaleTemporaries(const std::filesystem::path& dir, std::string_view name) {
    const std::string prefix = TemporaryPrefix(name);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string candidate = entry.path().filename().string();
        if (!candidate.starts_with(prefix) ||
            candidate.size() != prefix.size() + kUniqueSuffix.size())
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            IsFileAt(fd, entry.path()))
            ::unlink(entry.path().c_str());
        ::close(fd);
    }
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
    r.content.resize(FirstRoom(static_cast<std::uintmax_t>(st.st_size), limit));
    std::size_t got = 0;
    while (got < limit) {
        if (got == r.content.size()) r.content.resize(MoreRoom(got, limit));
        const ssize_t n = ::read(fd, r.content.data() + got, r.content.size() - got);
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
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists &&
        ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)) {
        why = "the file is read-only";
        return false;
    }
    // The temporary file stands beside the file, in its folder.
    const std::filesystem::path folder = path.parent_path();
    const std::string file = path.filename().string();
    RemoveStaleTemporaries(folder, file);
    std::string temp;
    const int fd = CreateTemporary(folder, file, temp);
    if (fd < 0) {
        why = SystemError(errno);
        return false;
    }
    // The new file keeps the rights the user gave the old one; a first one gets the umask's.
    if (exists) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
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
    // Renamed while its lock is still held, so that no one takes it for a stale one meanwhile;
    // written and synced, the file is whole whatever its close says.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        why = SystemError(errno);
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    ::close(fd);
    // The rename lasts through a power cut only once the folder is on the disk too; a file
    // system that cannot sync a folder has nothing to sync, so that is no fault.
    if (ok) {
        const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd >= 0) {
            ::fsync(folderFd);
            ::close(folderFd);
        }
    }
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

std::optional<std::string> Files::identity(std::string_view name) const {
    struct stat st {};
    if (::stat((dir_ / std::string(name)).c_str(), &st) != 0) return std::nullopt;
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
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
