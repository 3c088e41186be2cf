#pragma once
// The print system as one test sees it: CUPS_SERVER names a server in the test's directory
// that is not there, the user's and the system's lpoptions are looked for there too, and a
// default printer is named or not; the environment is put back afterwards.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class PrintEnvironment {
public:
    PrintEnvironment(const std::filesystem::path& dir, const char* printer) {
        for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "HOME", "PRINTER", "LPDEST"}) {
            const char* v = std::getenv(name);
            saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("CUPS_SERVER", (dir / "no-print-server").c_str(), 1);
        ::setenv("CUPS_SERVERROOT", dir.c_str(), 1);
        ::setenv("HOME", dir.c_str(), 1);
        if (printer) ::setenv("PRINTER", printer, 1);
    }
    ~PrintEnvironment() {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    PrintEnvironment(const PrintEnvironment&) = delete;
    PrintEnvironment& operator=(const PrintEnvironment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace testing_support
