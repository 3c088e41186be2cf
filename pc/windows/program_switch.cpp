/*
 * Starts the other program in the same console and gets its ending back through a pipe. The
 * starting side finds the file with ProgramBesideSelf() and waits in RunSwitched(), which passes
 * the pipe's handle and the library name in environment variables. The started side picks these up
 * with TakeHandbackHandle() and HandedOnLibrary(), and answers with SendHandback().
 */
#include "pc/windows/program_switch.h"

#include <cstdint>
#include <cwchar>
#include <vector>

#include "pc/command_line.h"
#include "pc/windows/console_events.h"
#include "pc/windows/system_error.h"

namespace pc::windows {
namespace {

constexpr const wchar_t* kHandbackVariable = L"DOGRUN2_HANDBACK";

// The first call counts the closing null and the second does not, so the last resize cuts it off:
// "abc" gives 4, then 3. An unset variable reads as empty.
std::wstring Variable(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return L"";
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    return value;
}

}  // namespace

std::filesystem::path ProgramBesideSelf(Program next) {
    std::vector<wchar_t> self(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        if (n == 0) return {};
        // A path that was cut short gives n equal to the size, so only a smaller n means the whole
        // path; otherwise the buffer doubles, from 260 to 520 and on.
        if (n < self.size()) break;
        self.resize(self.size() * 2);
    }
    const std::filesystem::path path(self.data());
    if (!path.has_parent_path()) return {};
    return path.parent_path() / (std::string(ProgramFile(next)) + ".exe");
}

bool CanStart(const std::filesystem::path& path, std::string& why) {
    if (path.empty()) {
        why = "the folder of this program cannot be told";
        return false;
    }
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        why = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                  ? "there is no such file"
                  : SystemMessage(error);
        return false;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        why = "it is not an ordinary file";
        return false;
    }
    return true;
}

SwitchedRun RunSwitched(const std::filesystem::path& path, const std::string& library, bool quiet) {
    SwitchedRun run;
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE reading = nullptr, writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inheritable, 1 << 16)) {
        run.why = LastSystemMessage();
        return run;
    }
    // Only the writing end goes to the other program.
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    // An inherited handle has the same number in the other program, so the number is enough. It
    // must be set before the start, which copies this environment.
    SetEnvironmentVariableW(kHandbackVariable,
                            std::to_wstring(reinterpret_cast<std::uintptr_t>(writing)).c_str());
    const std::wstring libraryW(library.begin(), library.end());
    // Null removes the variable, so that no library name from an earlier switch is passed on.
    SetEnvironmentVariableW(kScreenLibraryVariable, library.empty() ? nullptr : libraryW.c_str());

    std::wstring commandLine = L"\"" + path.wstring() + L"\"";
    if (quiet) commandLine += L" " + std::filesystem::path(kQuietOption).wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The other program takes Ctrl-C and a closing window for itself and hands its ending back.
    LeaveConsoleEventsToOthers(true);
    run.started = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                 nullptr, nullptr, &startup, &process);
    if (!run.started) run.why = LastSystemMessage();
    SetEnvironmentVariableW(kHandbackVariable, nullptr);
    // This copy has to be closed before reading: while a writing end is open here, the pipe would
    // not end and the loop below would wait for good.
    CloseHandle(writing);
    if (run.started) {
        CloseHandle(process.hThread);
        // Read to the end first: the pipe ends when the other program does.
        std::string bytes;
        char chunk[4096];
        DWORD n = 0;
        while (ReadFile(reading, chunk, sizeof chunk, &n, nullptr) && n > 0) bytes.append(chunk, n);
        // Waiting before reading could hang both programs, the other one being stuck on a full
        // pipe.
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hProcess);
        // Stays empty when the other program ended without sending a whole handback; the exit code
        // is then what tells of its end.
        run.handback = DecodeHandback(bytes);
    }
    CloseHandle(reading);
    LeaveConsoleEventsToOthers(false);
    return run;
}

// Null when the variable is not set. It is removed once read, so a second call gives null and
// programs started from here do not inherit it. The handle is then the caller's, until
// SendHandback() closes it.
HANDLE TakeHandbackHandle() {
    const std::wstring value = Variable(kHandbackVariable);
    if (value.empty()) return nullptr;
    SetEnvironmentVariableW(kHandbackVariable, nullptr);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the handle's number as the other program wrote it
    return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(std::wcstoull(value.c_str(), nullptr, 10)));
}

// Closing the handle lets the reader come to the end of the pipe, so a handle serves for one
// handback.
void SendHandback(HANDLE to, const Handback& handback) {
    const std::string bytes = EncodeHandback(handback);
    DWORD n = 0;
    WriteFile(to, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
    CloseHandle(to);
}

std::string HandedOnLibrary() {
    const std::wstring value = Variable(kScreenLibraryVariable);
    // Library names are plain ASCII (the screen files' folder names).
    std::string library;
    for (const wchar_t c : value)
        if (c < 128) library += static_cast<char>(c);
    return library;
}

}  // namespace pc::windows
