#include "pc/terminal/printout_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "pc/file_message.h"

namespace pc::terminal {
namespace {

using namespace std::chrono_literals;

// How often a lock held by another program is tried again.
constexpr Duration kLockRetry = 20ms;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes it, giving the error a delayed write may only report now.
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

PrintResult Fault(std::string why) {
    PrintResult r;
    r.why = std::move(why);
    return r;
}

// A fault that names the file with its directory.
PrintResult Fault(std::string_view before, const std::filesystem::path& file,
                  std::string_view after) {
    return Fault(FileMessage(before, file, after, kPrinterFaultWidth));
}

// Takes the lock, waiting while another program holds it; 0, or why not.
int Lock(int fd, const std::filesystem::path& file, Duration stallLimit, const StepAside& stepAside,
         std::string& why) {
    PrinterWait wait(stallLimit, stepAside);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return 0;  // a file system without locks: copies as before
        switch (wait.pause(kLockRetry)) {
            case PrinterWait::End::stopped:
                return EINTR;
            case PrinterWait::End::timedOut:
                why = FileMessage("", file,
                                  " is in use by another program (" + SecondsText(stallLimit) + ")",
                                  kPrinterFaultWidth);
                return EWOULDBLOCK;
            case PrinterWait::End::ready:
                break;
        }
    }
}

// The kernel's protected-symlinks rule, kept whatever the system sets: in a sticky folder that
// anyone may write to (/tmp), where another user could leave a link named printout.txt that
// points at the user's own files, a link is followed only when it is the follower's own or the
// folder owner's. Elsewhere only those who may write the folder could have made it.
bool MayFollow(const struct stat& link, const struct stat& folder, uid_t follower) {
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == follower || link.st_uid == folder.st_uid;
}

// Opens the file to add to, following a link named so only by the rule above; -1 with errno,
// EACCES with `refused` set for a link not to follow. A file that is no link is opened without
// following one, so that a link made between the look and the open is looked at again. In such
// a folder a link that may be followed can only be changed by the user or the folder's owner.
int OpenToAppend(const std::filesystem::path& file, bool& refused) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const Descriptor dir(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return -1;
    const std::string name = file.filename().string();
    // Not waiting for a reader: a named pipe that nothing reads from would hold the program.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    for (int look = 0; look < 3; ++look) {
        struct stat link {
        }, folderStat{};
        if (::fstatat(dir.get(), name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(link.st_mode)) {
            if (::fstat(dir.get(), &folderStat) != 0) return -1;
            if (!MayFollow(link, folderStat, ::geteuid())) {
                refused = true;
                errno = EACCES;
                return -1;
            }
            return ::openat(dir.get(), name.c_str(), kFlags, 0666);
        }
        const int fd = ::openat(dir.get(), name.c_str(), kFlags | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != ELOOP) return fd;
    }
    return -1;  // ELOOP: a name that keeps changing between a link and a file
}

// Writes all of `bytes`; 0, EINTR when a stop signal came, ETIMEDOUT when nothing went for
// `stallLimit`, or the error of the write.
int WriteAll(int fd, std::string_view bytes, Duration stallLimit, const StepAside& stepAside) {
    PrinterWait wait(stallLimit, stepAside);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            wait.progress();
            continue;
        }
        if (n == 0) return ENOSPC;
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return errno;
        switch (wait.untilReady(fd, POLLOUT)) {
            case PrinterWait::End::stopped:
                return EINTR;
            case PrinterWait::End::timedOut:
                return ETIMEDOUT;
            case PrinterWait::End::ready:
                break;
        }
    }
    return 0;
}

}  // namespace

PrintResult AppendToPrintout(const std::filesystem::path& file, std::string_view copy,
                             Duration stallLimit, const StepAside& stepAside) {
    // The writes do not wait either, but in WriteAll, where a signal can end the wait.
    bool refused = false;
    Descriptor fd(OpenToAppend(file, refused));
    if (refused) return Fault("", file, ": another user's link, not followed");
    if (fd.get() < 0)
        return errno == ENXIO
                   ? Fault("nothing reads from ", file, "")
                   : Fault("cannot open ", file, std::string(": ") + std::strerror(errno));
    struct stat st {};
    const bool ordinary = ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode);
    std::string why;
    if (ordinary) {
        if (const int err = Lock(fd.get(), file, stallLimit, stepAside, why))
            return Fault(err == EINTR ? "stopped" : why);
        // The end of the file as it is now that no one else adds to it: where this copy starts.
        if (::fstat(fd.get(), &st) != 0)
            return Fault("cannot read ", file, std::string(": ") + std::strerror(errno));
    }

    int err = WriteAll(fd.get(), copy, stallLimit, stepAside);
    // What the disk could not keep is only known once it is written out.
    if (err == 0 && ordinary && ::fsync(fd.get()) != 0) err = errno;
    std::string undone;
    if (err != 0 && ordinary) {
        // A copy that did not go in whole is taken out again, still under the lock, so that
        // the file holds whole copies only: this program's and another's, and none half.
        undone = ::ftruncate(fd.get(), st.st_size) == 0 ? "; the copy was taken out again"
                                                        : "; part of the copy is left at its end";
    }
    // The lock goes with the descriptor.
    const int closed = fd.close();
    if (err == 0) err = closed;
    if (err == 0) {
        PrintResult r;
        r.printed = true;
        r.where = "Added to printout.txt";
        return r;
    }
    switch (err) {
        case EINTR:
            return Fault("stopped");
        case ETIMEDOUT:
            return Fault("", file, " took nothing for " + SecondsText(stallLimit) + undone);
        case EPIPE:
            return Fault("nothing reads from ", file, " any more");
        default:
            return Fault("cannot write ", file, std::string(": ") + std::strerror(err) + undone);
    }
}

}  // namespace pc::terminal
