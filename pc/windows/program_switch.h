#pragma once
// The switch from one program to the other on Windows. The other program's file is found beside
// the running one (never in the current folder or on the PATH) and started in the same
// console, while this one waits for it and takes its ending back (see handback.h). The screen
// manager's loaded library goes along in the environment, as it stayed resident when one
// program replaced the other.
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "pc/ending.h"
#include "pc/windows/handback.h"

namespace pc::windows {

inline constexpr const wchar_t* kScreenLibraryVariable = L"DOGRUN2_SCREEN_LIBRARY";

// The file of `next` in the folder of the running program; empty when that cannot be told.
std::filesystem::path ProgramBesideSelf(Program next);

// Whether `path` is a program file that can be started; the reason when it is not.
bool CanStart(const std::filesystem::path& path, std::string& why);

struct SwitchedRun {
    bool started = false;
    std::string why;                   // when it could not be started
    std::optional<Handback> handback;  // none when it ended without one (it crashed)
    DWORD exitCode = 0;
};
// Starts `path` in this console with `library` as the loaded screen library, quiet or not, and
// waits for it.
SwitchedRun RunSwitched(const std::filesystem::path& path, const std::string& library, bool quiet);

// In a program started by the switch: where its ending goes back, taken from the environment;
// null in a program the user started.
HANDLE TakeHandbackHandle();
void SendHandback(HANDLE to, const Handback& handback);

// The screen library handed on by the switch, "" when none.
std::string HandedOnLibrary();

}  // namespace pc::windows
