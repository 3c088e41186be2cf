// The files of the program's directory on Windows, with the same guarantees as elsewhere: a
// file is replaced whole or not at all, and only ordinary files count.
#include "pc/files.h"

#include <windows.h>

#include <algorithm>
#include <random>

#include "system_error.h"  // beside this file: a part of the PC layer built for Windows

namespace pc {
namespace {

using windows::LastSystemMessage;

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Closes a handle when it goes out of scope.
struct HandleCloser {
    HANDLE h;
    ~HandleCloser() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

// The temporary file a new version of `name` is written to before it takes the old one's
// place, named after the file and after us, so that one a killed run left behind is known for
// ours: ".cap.cfg.dogrun2-" and six letters or digits.
std::string TemporaryPrefix(std::string_view name) {
    return "." + std::string(name) + ".dogrun2-";
}
constexpr std::size_t kUniqueLength = 6;

// How long a lock held by another program is waited for, and how often it is tried meanwhile:
// a program holds it only while it writes a file.
constexpr DWORD kLockWaitMs = 5000;
constexpr DWORD kLockRetryMs = 10;

// Makes the temporary file, held open for as long as it is written: shared with nobody but
// for its move into place, which tells a file being written from one left behind.
HANDLE CreateTemporary(const std::filesystem::path& dir, std::string_view name,
                       std::wstring& temp) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int tries = 0; tries < 100; ++tries) {
        std::string unique = TemporaryPrefix(name);
        for (std::size_t i = 0; i < kUniqueLength; ++i) unique += kLetters[random() % 36];
        temp = (dir / unique).wstring();
        const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Removes the temporary files of `name` that nobody holds: those of a run that was killed while
// it wrote the file. One being written this moment is held open by its writer, and cannot be
// opened for deleting while it is.
void RemoveStaleTemporaries(const std::filesystem::path& dir, std::string_view name) {
    const std::string prefix = TemporaryPrefix(name);
    const std::wstring query = (dir / (prefix + "*")).wstring();
    WIN32_FIND_DATAW found;
    const HANDLE search =
        FindFirstFileExW(query.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::filesystem::path candidate = dir / found.cFileName;
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            candidate.filename().string().size() != prefix.size() + kUniqueLength)
            continue;
        const HANDLE stale =
            CreateFileW(candidate.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                        FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (stale != INVALID_HANDLE_VALUE) CloseHandle(stale);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Writes `content` into a new temporary file beside `path` and flushes it to the disk; its
// handle, still open, with its name in `temp`, or INVALID_HANDLE_VALUE with why, nothing left.
HANDLE WriteTemporary(const std::filesystem::path& path, std::string_view content,
                      std::wstring& temp, std::string& why) {
    // The temporary file stands beside the file, in its folder.
    const std::filesystem::path folder = path.parent_path();
    const std::string fileName = path.filename().string();
    RemoveStaleTemporaries(folder, fileName);
    const HANDLE file = CreateTemporary(folder, fileName, temp);
    if (file == INVALID_HANDLE_VALUE) {
        why = LastSystemMessage();
        return file;
    }
    bool ok = true;
    for (std::string_view rest = content; ok && !rest.empty();) {
        DWORD n = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1 << 20));
        ok = WriteFile(file, rest.data(), want, &n, nullptr) && n > 0;
        if (ok) rest.remove_prefix(n);
    }
    if (ok && FlushFileBuffers(file)) return file;
    why = LastSystemMessage();
    DeleteFileW(temp.c_str());  // gone as the handle closes
    CloseHandle(file);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool Files::findFirst(std::string_view pattern) const {
    // The system's own directory search, wildcards and all, as the program asked DOS for it.
    const std::wstring query = (dir_ / std::string(pattern)).wstring();
    WIN32_FIND_DATAW found;
    const HANDLE search =
        FindFirstFileExW(query.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return false;
    bool ordinary = false;
    do {
        ordinary =
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
    } while (!ordinary && FindNextFileW(search, &found));
    FindClose(search);
    return ordinary;
}

Files::ReadResult Files::read(std::string_view name, std::size_t limit) const {
    ReadResult r;
    const std::wstring path = (dir_ / std::string(name)).wstring();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        r.status = IsMissing(error) ? ReadResult::Status::missing : ReadResult::Status::failed;
        // A missing file is told in the same words as on the other machines.
        r.why = IsMissing(error) ? "No such file or directory" : windows::SystemMessage(error);
        return r;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        r.why = "it is a directory";
        return r;
    }
    const HandleCloser file{CreateFileW(path.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.h == INVALID_HANDLE_VALUE) {
        r.why = LastSystemMessage();
        return r;
    }
    // A device name (CON, NUL, a port) opens as well, and would be read for good.
    if (GetFileType(file.h) != FILE_TYPE_DISK) {
        r.why = "it is not an ordinary file";
        return r;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.h, &size)) size.QuadPart = 0;
    r.content.resize(FirstRoom(static_cast<std::uintmax_t>(size.QuadPart), limit));
    std::size_t got = 0;
    while (got < limit) {
        if (got == r.content.size()) r.content.resize(MoreRoom(got, limit));
        DWORD n = 0;
        const DWORD want =
            static_cast<DWORD>(std::min<std::size_t>(r.content.size() - got, 1 << 20));
        if (!ReadFile(file.h, r.content.data() + got, want, &n, nullptr)) {
            r.why = LastSystemMessage();
            return r;
        }
        if (n == 0) break;
        got += n;
    }
    r.content.resize(got);
    r.status = ReadResult::Status::ok;
    return r;
}

bool Files::replace(std::string_view name, std::string_view content, std::string& why) const {
    const std::filesystem::path path = dir_ / std::string(name);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        why = "the file is read-only";
        return false;
    }
    std::wstring temp;
    const HANDLE file = WriteTemporary(path, content, temp, why);
    if (file == INVALID_HANDLE_VALUE) return false;
    // Moved while it is still held open, so that no one takes it for a stale one meanwhile.
    const bool ok = MoveFileExW(temp.c_str(), path.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        why = LastSystemMessage();
        DeleteFileW(temp.c_str());  // gone as the handle closes
    }
    CloseHandle(file);
    return ok;
}

Files::Made Files::create(std::string_view name, std::string_view content, std::string& why) const {
    const std::filesystem::path path = dir_ / std::string(name);
    std::wstring temp;
    const HANDLE file = WriteTemporary(path, content, temp, why);
    if (file == INVALID_HANDLE_VALUE) return Made::failed;
    // Without leave to replace, the move gives the name only where no file has it.
    Made made = Made::made;
    if (!MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        made = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Made::exists
                                                                           : Made::failed;
        why = windows::SystemMessage(error);
        DeleteFileW(temp.c_str());
    }
    CloseHandle(file);
    return made;
}

namespace {

// Closes the lock file, which lets its lock go. The handle is kept as the integer of the
// header that every machine shares.
void CloseLockFile(std::intptr_t handle) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a handle kept as an integer, made back
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

}  // namespace

Files::Lock& Files::Lock::operator=(Lock&& other) noexcept {
    if (this != &other) {
        if (handle_ != kNone) CloseLockFile(handle_);
        handle_ = std::exchange(other.handle_, kNone);
    }
    return *this;
}

Files::Lock::~Lock() {
    if (handle_ != kNone) CloseLockFile(handle_);
}

bool Files::lock(std::string_view name, Lock& lock, std::string& why) const {
    const std::wstring path = (dir_ / std::string(name)).wstring();
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = LastSystemMessage();
        return false;
    }
    // The lock covers bytes far past the file's end, which holds nothing: a lock of Windows
    // keeps others from reading what it covers.
    for (DWORD waited = 0;; waited += kLockRetryMs) {
        OVERLAPPED at{};
        at.OffsetHigh = 0x7FFFFFFF;
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
            break;
        if (GetLastError() != ERROR_LOCK_VIOLATION) break;  // a file system without locks
        if (waited >= kLockWaitMs) {
            CloseHandle(file);
            why = "it is in use by another program";
            return false;
        }
        Sleep(kLockRetryMs);
    }
    lock = Lock{};
    lock.handle_ = reinterpret_cast<std::intptr_t>(file);
    return true;
}

bool Files::makeFolder(std::string_view name, std::string& why) const {
    const std::wstring path = (dir_ / std::string(name)).wstring();
    if (CreateDirectoryW(path.c_str(), nullptr)) return true;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    why = error == ERROR_ALREADY_EXISTS ? "it is not a folder" : windows::SystemMessage(error);
    return false;
}

std::optional<std::string> Files::identity(std::string_view name) const {
    // The volume and the file's index on it, as the system tells them of the file the name
    // opens, a link followed.
    const std::wstring path = (dir_ / std::string(name)).wstring();
    const HandleCloser file{CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    BY_HANDLE_FILE_INFORMATION info;
    if (file.h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(file.h, &info))
        return std::nullopt;
    return std::to_string(info.dwVolumeSerialNumber) + ":" +
           std::to_string((static_cast<unsigned long long>(info.nFileIndexHigh) << 32) |
                          info.nFileIndexLow);
}

std::vector<std::string> Files::list(std::string_view folder) const {
    std::vector<std::string> names;
    const std::wstring query = (dir_ / std::string(folder) / "*").wstring();
    WIN32_FIND_DATAW found;
    const HANDLE search =
        FindFirstFileExW(query.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = std::filesystem::path(found.cFileName).string();
        if (!name.starts_with('.') &&
            !(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
            names.push_back(std::move(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

}  // namespace pc
