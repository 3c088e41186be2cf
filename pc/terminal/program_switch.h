#pragma once
// The switch from one program to the other: the other program's file is found beside the
// running one (never in the current directory or on the PATH) and started in this process's
// place, in the same terminal. The screen manager's loaded library goes along in the
// environment, as it stayed resident when one program replaced the other; a quiet program
// starts the other one quiet.
#include <filesystem>
#include <string>

#include "pc/ending.h"

namespace pc::terminal {

inline constexpr const char* kScreenLibraryVariable = "DOGRUN2_SCREEN_LIBRARY";

// The file of `next` in the directory of the running executable; empty when that directory
// cannot be told.
std::filesystem::path ProgramBesideSelf(Program next);

// Whether `path` is a program file that can be started; the reason when it is not.
bool CanStart(const std::filesystem::path& path, std::string& why);

// Starts `path` in this process's place with `library` (may be "") as the loaded screen
// library, quiet or not. Returns only when that failed, with the reason.
std::string StartInPlace(const std::filesystem::path& path, const std::string& library,
                         bool quiet);

}  // namespace pc::terminal
