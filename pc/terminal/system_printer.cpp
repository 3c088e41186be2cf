#include "pc/terminal/system_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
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

std::string SystemPrinter::defaultPrinter() const {
    if (::access(commands_.lpstat.c_str(), X_OK) != 0) return "";
    // In the C locale, for its answer is read: "system default destination: NAME", anything
    // else meaning there is no default.
    const ChildResult r = RunChild(commands_.lpstat, {"-d"}, "", {"LC_ALL=C"});
    const std::string line = FirstLine(r.out);
    const std::string::size_type colon = line.find(": ");
    if (!r.started || r.status != 0 || colon == std::string::npos ||
        line.find("default destination") == std::string::npos)
        return "";
    return line.substr(colon + 2);
}

bool SystemPrinter::write(std::string_view bytes, std::string&) {
    if (!inJob_) {
        printer_ = defaultPrinter();
        inJob_ = true;
    }
    job_ += bytes;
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
    } else if (!appendToPrintout(why)) {
        return false;
    }
    inJob_ = false;
    job_.clear();
    return true;
}

bool SystemPrinter::appendToPrintout(std::string& why) {
    const std::filesystem::path file = dir_ / kPrintoutFile;
    // Not waiting for a reader: a named pipe that nothing reads from would hold the program
    // for good.
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return fail(why, "cannot open " + file.string() + ": " +
                             (errno == ENXIO ? "nothing reads from it" : std::strerror(errno)));
    // The writes do wait, for a reader or a device that takes its time.
    ::fcntl(fd, F_SETFL, O_APPEND);
    struct stat st {};
    const bool ordinary = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    int err = 0;
    for (std::string_view rest = job_; !rest.empty() && err == 0;) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            err = n < 0 ? errno : ENOSPC;
        else
            rest.remove_prefix(static_cast<std::size_t>(n));
    }
    // A device such as a printer port has nothing to synchronise (EINVAL).
    if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
    // A copy that did not go in whole is taken out again, so that the file holds whole copies
    // only: those printed before, and none half.
    const bool halfLeft = err != 0 && ordinary && ::ftruncate(fd, st.st_size) != 0;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0) return true;
    return fail(why, "cannot write " + file.string() + ": " + std::strerror(err) +
                         (halfLeft ? "; the unfinished copy is still at its end" : ""));
}

bool SystemPrinter::fail(std::string& why, std::string reason) {
    why = std::move(reason);
    inJob_ = false;
    job_.clear();
    return false;
}

}  // namespace pc::terminal
