#include "pc/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "pc/clock.h"

namespace pc {
namespace {

bool IsOrdinaryFile(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string SystemError(int err) {
    return std::strerror(err);
}

// A file's device and inode, which no other file has.
std::string IdentityOf(const struct stat& st) {
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// The temporary file a new version of `name` is written to before it takes the old one's
// place: hidden, named after the file and after us, so that one a killed run left behind is
// known for ours.
std::string TemporaryPrefix(std::string_view name) {
    // The dot as a character: as a string, GCC 12 at -O3 warns falsely (-Wrestrict).
    return '.' + std::string(name) + ".dogrun2-";
}
constexpr std::string_view kUniqueSuffix = "XXXXXX";

// How long a lock held by another program is waited for, and how often it is tried meanwhile:
// a program holds it only while it writes a file.
constexpr Duration kLockWait = std::chrono::seconds(5);
constexpr Duration kLockRetry = std::chrono::milliseconds(10);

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

// The rights of a first file: read and write for all, less what the umask takes.
mode_t UmaskRights() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes `content` into a new temporary file beside `path` with the rights given, and syncs it;
// its descriptor, still open and locked, with its name in `temp`, or -1 with why, nothing left.
int WriteTemporary(const std::filesystem::path& path, std::string_view content, mode_t rights,
                   std::string& temp, std::string& why) {
    // The temporary file stands beside the file, in its folder.
    const std::filesystem::path folder = path.parent_path();
    const std::string file = path.filename().string();
    RemoveStaleTemporaries(folder, file);
    const int fd = CreateTemporary(folder, file, temp);
    if (fd < 0) {
        why = SystemError(errno);
        return -1;
    }
    ::fchmod(fd, rights);
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = SystemError(n < 0 ? errno : ENOSPC);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (done == content.size() && ::fsync(fd) == 0) return fd;
    if (done == content.size()) why = SystemError(errno);
    ::unlink(temp.c_str());
    ::close(fd);
    return -1;
}

// A new name lasts through a power cut only once the folder is on the disk too; a file system
// that cannot sync a folder has nothing to sync, so that is no fault.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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
    const bool known = ::fstat(fd, &st) == 0;
    if (known) r.identity = IdentityOf(st);
    if (!known || !S_ISREG(st.st_mode)) {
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
    // The new file keeps the rights the user gave the old one; a first one gets the umask's.
    std::string temp;
    const int fd =
        WriteTemporary(path, content, exists ? st.st_mode & 07777 : UmaskRights(), temp, why);
    if (fd < 0) return false;
    // Renamed while its lock is still held, so that no one takes it for a stale one meanwhile;
    // written and synced, the file is whole whatever its close says.
    const bool ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        why = SystemError(errno);
        ::unlink(temp.c_str());
    }
    ::close(fd);
    if (ok) SyncFolder(path.parent_path());
    return ok;
}

Files::Made Files::create(std::string_view name, std::string_view content, std::string& why) const {
    const auto path = dir_ / std::string(name);
    std::string temp;
    const int fd = WriteTemporary(path, content, UmaskRights(), temp, why);
    if (fd < 0) return Made::failed;
    // A second name for the whole file, which the system gives only where no file has it.
    Made made = Made::made;
    if (::link(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        if (err == EEXIST) {
            made = Made::exists;
        } else if (err == EPERM || err == EOPNOTSUPP || err == ENOSYS) {
            // A file system without links (a FAT stick): the name is taken by an exclusive
            // create, and the whole file put in its place at once.
            const int claim = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            const int claimError = errno;
            if (claim >= 0) ::close(claim);
            if (claim < 0) {
                made = claimError == EEXIST ? Made::exists : Made::failed;
                why = SystemError(claimError);
            } else if (::rename(temp.c_str(), path.c_str()) != 0) {
                why = SystemError(errno);
                ::unlink(path.c_str());
                made = Made::failed;
            }
        } else {
            why = SystemError(err);
            made = Made::failed;
        }
    }
    ::unlink(temp.c_str());
    ::close(fd);
    if (made == Made::made) SyncFolder(path.parent_path());
    if (made == Made::exists) why = SystemError(EEXIST);
    return made;
}

Files::Lock& Files::Lock::operator=(Lock&& other) noexcept {
    if (this != &other) {
        if (handle_ != kNone) ::close(static_cast<int>(handle_));
        handle_ = std::exchange(other.handle_, kNone);
    }
    return *this;
}

Files::Lock::~Lock() {
    if (handle_ != kNone) ::close(static_cast<int>(handle_));
}

bool Files::lock(std::string_view name, Lock& lock, std::string& why) const {
    const auto path = dir_ / std::string(name);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        why = SystemError(errno);
        return false;
    }
    for (auto waited = Duration::zero();; waited += kLockRetry) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        const int err = errno;
        if (err == EINTR) continue;
        if (err != EWOULDBLOCK) break;  // a file system without locks
        if (waited >= kLockWait) {
            ::close(fd);
            why = "it is in use by another program";
            return false;
        }
        const timespec pause{0, static_cast<long>(kLockRetry.count())};
        ::nanosleep(&pause, nullptr);
    }
    lock = Lock{};
    lock.handle_ = fd;
    return true;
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
    return IdentityOf(st);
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
