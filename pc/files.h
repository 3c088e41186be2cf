#pragma once
// Text files in the program's directory (the current directory when a user runs it).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

class Files {
public:
    explicit Files(std::filesystem::path dir) : dir_(std::move(dir)) {}

    const std::filesystem::path& dir() const { return dir_; }

    // The directory search: whether an ordinary file matches the name (which may hold the
    // wildcards * and ?). Directories and other special files never match.
    bool findFirst(std::string_view pattern) const;

    struct ReadResult {
        enum class Status { ok, missing, failed } status = Status::failed;
        std::string content;  // at most the limit asked for
        std::string why;      // for failed: what the system said
        // The file's identity, as identity() gives it, where the system tells it of the file
        // as opened; none elsewhere.
        std::optional<std::string> identity;
    };
    // The file's content, or its first `limit` bytes. A file that grows while it is read is
    // read on to its new end, within the limit.
    ReadResult read(std::string_view name, std::size_t limit) const;

    // Writes the file anew with exactly `content`. The new text goes to a temporary file
    // beside it (".cap.cfg.dogrun2-" and six characters), which then takes the old one's place,
    // so a crash or a full disk leaves either the old file or the new one, whole. A temporary
    // file that a killed run left behind is removed. A read-only file is not replaced. The
    // name may lead through a folder ("races/x.csv"); the temporary file is made in that
    // folder.
    bool replace(std::string_view name, std::string_view content, std::string& why) const;

    // Writes a new file with exactly `content` under a name that no file holds: written whole
    // beside it first, as replace() writes, then given the name only where no file has it, in
    // one step, so that of two programs making one name at the same moment one makes it and
    // the other is told it exists. The new file gets the rights the umask leaves.
    enum class Made { made, exists, failed };
    Made create(std::string_view name, std::string_view content, std::string& why) const;

    // An advisory lock, held for as long as the object lives: programs that write the same
    // files take the same lock first, so that no two of them write at the same moment.
    class Lock {
    public:
        Lock() = default;
        Lock(Lock&& other) noexcept : handle_(std::exchange(other.handle_, kNone)) {}
        Lock& operator=(Lock&& other) noexcept;
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

    private:
        friend class Files;
        static constexpr std::intptr_t kNone = -1;
        std::intptr_t handle_ = kNone;  // the system's handle of the open lock file
    };
    // Takes the lock on the file `name` (made when missing, never removed), waiting while
    // another program holds it, for five seconds at most; false with why. On a file system
    // without locks the lock is taken with nothing held, and the programs write as they would
    // without it.
    bool lock(std::string_view name, Lock& lock, std::string& why) const;

    // Makes the folder unless it is there already.
    bool makeFolder(std::string_view name, std::string& why) const;

    // What tells one file from every other however it is named: every name of one file (as
    // it stands, through a link, with "." or "..", or another hard link to it) gives the same
    // identity, the names of two files two. None where the name leads to no file.
    std::optional<std::string> identity(std::string_view name) const;

    // The names of the ordinary files in a folder, hidden ones (a leading dot) left out, in no
    // particular order; none when there is no such folder.
    std::vector<std::string> list(std::string_view folder) const;

private:
    // The room a file is read into: its own size and a byte more, to find its end in one read
    // without filling a buffer of the limit; then, should it have grown meanwhile, twice what
    // it had. Never more than the limit.
    static std::size_t FirstRoom(std::uintmax_t size, std::size_t limit) {
        return size < limit ? static_cast<std::size_t>(size) + 1 : limit;
    }
    static std::size_t MoreRoom(std::size_t room, std::size_t limit) {
        return room < limit / 2 ? std::min(limit, std::max<std::size_t>(2 * room, 4096)) : limit;
    }

    std::filesystem::path dir_;
};

}  // namespace pc
