#include "pc/terminal/system_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pc/terminal/child_process.h"

namespace pc::terminal {
namespace {

std::string FirstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

}  // namespace

SystemPrinter::SystemPrinter(std::filesystem::path dir, PrinterCommands commands)
    : dir_(std::move(dir)), commands_(std::move(commands)) {}

SystemPrinter::~SystemPrinter() {
    if (fd_ >= 0) ::close(fd_);
}

std::string SystemPrinter::defaultPrinter() const {
    if (::access(commands_.lpstat.c_str(), X_OK) != 0) return "";
    const ChildResult r = RunChild(commands_.lpstat, {"-d"}, "");
    // "system default destination: NAME"; anything else means there is no default.
    const std::string line = FirstLine(r.out);
    const std::string::size_type colon = line.find(": ");
    if (!r.started || r.status != 0 || colon == std::string::npos ||
        line.find("default destination") == std::string::npos)
        return "";
    return line.substr(colon + 2);
}

bool SystemPrinter::startJob(std::string& why) {
    printer_ = defaultPrinter();
    if (printer_.empty()) {
        const std::filesystem::path file = dir_ / kPrintoutFile;
        fd_ = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0)
            return fail(why,
                        std::string("cannot open ") + kPrintoutFile + ": " + std::strerror(errno));
    }
    inJob_ = true;
    return true;
}

bool SystemPrinter::write(std::string_view bytes, std::string& why) {
    if (!inJob_ && !startJob(why)) return false;
    if (!printer_.empty()) {
        job_ += bytes;
        return true;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            return fail(why, std::string("cannot write ") + kPrintoutFile + ": " +
                                 std::strerror(n < 0 ? errno : ENOSPC));
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool SystemPrinter::endJob(std::string& why) {
    if (!inJob_) return true;  // nothing was printed
    if (!printer_.empty()) {
        const ChildResult r = RunChild(commands_.lp, {"-d", printer_, "-o", "raw", "-s"}, job_);
        if (!r.started) return fail(why, "cannot start " + commands_.lp + ": " + r.why);
        if (r.status != 0) {
            const std::string said = FirstLine(r.err);
            return fail(why, "the printer " + printer_ + " refused the job" +
                                 (said.empty() ? "" : " (" + said + ")"));
        }
    } else {
        // A device such as a printer port has nothing to synchronise (EINVAL).
        if (::fsync(fd_) != 0 && errno != EINVAL)
            return fail(why,
                        std::string("cannot write ") + kPrintoutFile + ": " + std::strerror(errno));
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            return fail(why,
                        std::string("cannot write ") + kPrintoutFile + ": " + std::strerror(errno));
    }
    inJob_ = false;
    job_.clear();
    return true;
}

bool SystemPrinter::fail(std::string& why, std::string reason) {
    why = std::move(reason);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    inJob_ = false;
    job_.clear();
    return false;
}

}  // namespace pc::terminal
