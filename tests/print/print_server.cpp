#include "tests/print/print_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/support/run_command.h"

namespace print_testing {
namespace {

using namespace std::chrono_literals;
using testing_support::FindProgram;
using testing_support::RunCommand;

constexpr const char* kPdfConf = "/etc/cups/cups-pdf.conf";
constexpr const char* kPdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";

// Makes one word for sh. A quote inside closes the string, adds an escaped quote and opens the
// string again, so a'b becomes 'a'\''b'.
std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Ghostscript writes a PDF under its own name as it goes, so a file that is there may still
// be half written: it is finished once its end-of-file marker stands in its last lines.
bool Finished(const std::filesystem::path& pdf) {
    std::ifstream in(pdf, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0) return false;
    const std::streamoff tail = std::min<std::streamoff>(size, 64);
    in.seekg(size - tail);
    std::string end(static_cast<std::size_t>(tail), '\0');
    in.read(end.data(), tail);
    return in && end.find("%%EOF") != std::string::npos;
}

}  // namespace

PrintServer::~PrintServer() {
    stop();
}

// Nothing is written until the user and the tools have been checked. A failure after the fork may
// leave the child running with pid_ set, and stop() or the destructor then ends it.
std::string PrintServer::start() {
    if (::geteuid() != 0) return "the print server of the test needs the superuser (cups-pdf)";
    for (const char* program : {"cupsd", "lpadmin", "unshare", "mount"})
        if (FindProgram(program).empty())
            return std::string("no ") + program + " here; `make test` installs the package cups";
    for (const char* file : {kPdfConf, kPdfBackend, kPdfPpd})
        if (!std::filesystem::exists(file))
            return std::string("no ") + file + "; `make test` installs printer-driver-cups-pdf";

    // The scheduler's filters run as the user lp, who must reach the spool through here.
    std::filesystem::permissions(dir_.path(), std::filesystem::perms(0755));
    for (const char* sub : {"etc/ppd", "spool/tmp", "state", "cache", "log", "pdf", "pdfspool"})
        std::filesystem::create_directories(dir_ / sub);
    const std::string d = dir_.path().string();
    dir_.write("etc/cupsd.conf",
               "Listen " + socket() +
                   "\n"
                   "LogLevel info\n"
                   "Browsing No\n"
                   "BrowseLocalProtocols none\n"
                   "WebInterface No\n"
                   "DefaultEncryption Never\n"
                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n");
    dir_.write("etc/cups-files.conf",
               "ServerRoot " + d + "/etc\nRequestRoot " + d + "/spool\nTempDir " + d +
                   "/spool/tmp\nStateDir " + d + "/state\nCacheDir " + d + "/cache\nErrorLog " + d +
                   "/log/error_log\nAccessLog " + d + "/log/access_log\nPageLog " + d +
                   "/log/page_log\nPrintcap " + d + "/state/printcap\nServerKeychain " + d +
                   "/etc/ssl\nUser lp\nGroup lp\nSystemGroup root\n");
    // Label 1: each file is named after its job as well as its title, so that two copies of
    // one report are two files.
    dir_.write("cups-pdf.conf", "Out " + d + "/pdf\nAnonDirName " + d + "/pdf\nSpool " + d +
                                    "/pdfspool\nLog " + d + "/log\nLabel 1\nGrp root\n");

    // The exec replaces the shell with cupsd, and unshare without --fork likewise becomes the
    // shell, so pid_ is the scheduler itself and SIGTERM reaches it directly. The -f keeps it in
    // the foreground; a scheduler that detached would look to waitpid as if it had ended. The
    // mount comes first because it must be in place before a print job starts cups-pdf.
    const std::string script = "mount --bind " + Quoted(d + "/cups-pdf.conf") + " " + kPdfConf +
                               " && exec cupsd -f -c " + Quoted(d + "/etc/cupsd.conf") + " -s " +
                               Quoted(d + "/etc/cups-files.conf");
    // execl does not search PATH, so the full path is found here, before the fork.
    const std::string unshare = FindProgram("unshare");
    pid_ = ::fork();
    if (pid_ < 0) return "no process for the server";
    // The child gets past execl only if that fails. It then leaves by _exit, which skips the exit
    // handlers and stream buffers copied from the test process.
    if (pid_ == 0) {
        const std::string out = d + "/log/cupsd.out";
        std::freopen(out.c_str(), "w", stdout);
        // Opened for appending, as a second "w" would truncate the file that stdout has just
        // opened.
        std::freopen(out.c_str(), "a", stderr);
        ::execl(unshare.c_str(), "unshare", "--mount", "--propagation", "private", "sh", "-c",
                script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Ready once it answers on its socket.
    const auto until = std::chrono::steady_clock::now() + 15s;
    // An empty string means that lpstat ran and did not say "not running"; while it gives any
    // other text the loop goes on.
    while (command("lpstat", {"-r"}) != "") {
        int status = 0;
        // With WNOHANG the call returns 0 while the child lives. Once it returns the pid the child
        // has been reaped and the system may reuse the number, so pid_ is cleared to keep stop()
        // from signalling another process.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return "the print server ended at once:\n" + dir_.read("log/cupsd.out") + log();
        }
        if (std::chrono::steady_clock::now() > until) return "the print server does not answer";
        std::this_thread::sleep_for(50ms);
    }
    // The order matters: the first call creates and enables the queue, and the second can make it
    // the default only once it exists.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"-p", kQueue, "-E", "-v", "cups-pdf:/", "-P", kPdfPpd}, {"-d", kQueue}})
        if (std::string why = command("lpadmin", args); !why.empty()) return why;
    return "";
}

void PrintServer::stop() {
    if (pid_ < 0) return;
    resume();
    ::kill(pid_, SIGTERM);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

void PrintServer::pause() {
    if (pid_ >= 0) ::kill(pid_, SIGSTOP);
}

void PrintServer::resume() {
    if (pid_ >= 0) ::kill(pid_, SIGCONT);
}

std::string PrintServer::command(const std::string& name,
                                 const std::vector<std::string>& args) const {
    const std::string path = FindProgram(name);
    if (path.empty()) return "no " + name;
    // LC_ALL=C keeps the messages in English, which the search for "not running" below depends on.
    const auto r = RunCommand(path, args, "", {setting(), "LC_ALL=C"});
    if (!r.started) return "cannot start " + name + ": " + r.why;
    if (r.status != 0) return name + " failed: " + r.err + r.out;
    // lpstat -r says so when the scheduler is not there, with its status 0.
    if (name == "lpstat" && r.out.find("not running") != std::string::npos) return r.out;
    return "";
}

std::vector<std::filesystem::path> PrintServer::pdfs(std::size_t count,
                                                     std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(dir_ / "pdf"))
            if (e.path().extension() == ".pdf" && Finished(e.path())) files.push_back(e.path());
        if (files.size() >= count || std::chrono::steady_clock::now() > until) {
            std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
                return std::filesystem::last_write_time(a) < std::filesystem::last_write_time(b);
            });
            return files;
        }
        std::this_thread::sleep_for(100ms);
    }
}

// lpstat prints one line per job, so the newlines are the count, and no output gives 0.
int PrintServer::completedJobs() const {
    const auto r =
        RunCommand(FindProgram("lpstat"), {"-W", "completed", "-o"}, "", {setting(), "LC_ALL=C"});
    return static_cast<int>(std::count(r.out.begin(), r.out.end(), '\n'));
}

std::string PrintServer::log() const {
    return dir_.read("log/error_log");
}

RawPrinter::RawPrinter() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, which asks the system for a free one; getsockname then tells which
    // it chose. If a step fails, port_ stays 0 and no thread is started.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);
    // One job after the other, each on a connection of its own.
    thread_ = std::thread([this] {
        while (!done_) {
            pollfd waiting{listener_, POLLIN, 0};
            // Waits at most 50 ms at a time so that done_ is looked at regularly; a plain blocking
            // accept could keep the destructor waiting in join().
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int job = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (job < 0) continue;
            char buf[4096];
            // Reads until the sender closes the connection or an error comes. The lock is taken
            // for the append alone, so received() can look at the bytes between two reads.
            for (ssize_t n; (n = ::read(job, buf, sizeof buf)) > 0;) {
                const std::lock_guard lock(mutex_);
                bytes_.append(buf, static_cast<std::size_t>(n));
            }
            ::close(job);
        }
    });
}

// The thread polls listener_ until it sees done_, so it has to be joined before the socket is
// closed.
RawPrinter::~RawPrinter() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

// Returns a copy of what has come since construction, over all connections; nothing is cleared
// between jobs.
std::string RawPrinter::received(std::size_t size, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        {
            // The lock ends with this block, before the sleep, or the thread could not append
            // meanwhile.
            const std::lock_guard lock(mutex_);
            if (bytes_.size() >= size || std::chrono::steady_clock::now() > until) return bytes_;
        }
        std::this_thread::sleep_for(50ms);
    }
}

// The newline ties the match to the start of a line. Skipping the 7 characters of "\nPages:"
// leaves the number, whose leading blanks atoi passes over, so "\nPages:   3" gives 3.
int Pages(const std::filesystem::path& pdf) {
    const auto r = RunCommand(FindProgram("pdfinfo"), {pdf.string()}, "");
    const std::size_t at = r.out.find("\nPages:");
    return at == std::string::npos ? 0 : std::atoi(r.out.c_str() + at + 7);
}

InkBox PageInk(const std::filesystem::path& pdf, int page, std::string& why) {
    // Two pixels a point.
    constexpr int kDpi = 144;
    constexpr double kPerPoint = kDpi / 72.0;
    const std::string n = std::to_string(page);
    const std::string pgm = pdf.string() + "-ink-" + n;
    const auto render = RunCommand(
        FindProgram("pdftoppm"),
        {"-r", std::to_string(kDpi), "-gray", "-singlefile", "-f", n, "-l", n, pdf.string(), pgm},
        "");
    std::ifstream in(pgm + ".pgm", std::ios::binary);
    std::string magic;
    std::size_t width = 0, height = 0;
    int maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    in.get();  // the one blank after the header
    std::string pixels(width * height, '\0');
    in.read(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    if (render.status != 0 || magic != "P5" || maxValue != 255 || !in) {
        why = "pdftoppm gave no page: " + render.err;
        return {};
    }
    std::size_t left = width, top = height, right = 0, bottom = 0;
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            if (static_cast<unsigned char>(pixels[y * width + x]) < 128) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (right == 0) {
        why = "the page is blank";
        return {};
    }
    const auto points = [&](std::size_t pixel) { return static_cast<double>(pixel) / kPerPoint; };
    return {points(left), points(top), points(right), points(bottom)};
}

// Tries pdftotext first and takes its output if it holds at least one ASCII letter. Otherwise the
// page is rendered and read by OCR, so the OCR tools are asked for only then.
std::string PageText(const std::filesystem::path& pdf, int page, std::string& why) {
    const std::string n = std::to_string(page);
    const auto text =
        RunCommand(FindProgram("pdftotext"), {"-layout", "-f", n, "-l", n, pdf.string(), "-"}, "");
    // A text map gives the letters themselves; without one they come out as other characters.
    if (text.status == 0 && std::any_of(text.out.begin(), text.out.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        }))
        return text.out;
    if (FindProgram("pdftoppm").empty() || FindProgram("tesseract").empty()) {
        why =
            "no pdftoppm or tesseract to read the page; `make test` installs poppler-utils and "
            "tesseract-ocr";
        return "";
    }
    // With -singlefile pdftoppm adds just ".png" and no page number of its own, so page 1 of a.pdf
    // is written to a.pdf-1.png. That extension also keeps the image out of what pdfs() lists.
    const std::string png = pdf.string() + "-" + n;
    const auto render = RunCommand(
        FindProgram("pdftoppm"),
        {"-r", "300", "-gray", "-png", "-singlefile", "-f", n, "-l", n, pdf.string(), png}, "");
    if (render.status != 0) {
        why = "pdftoppm failed: " + render.err;
        return "";
    }
    // The "-" sends the text to standard output, and --psm 6 treats the page as one uniform block
    // of text.
    const auto ocr = RunCommand(FindProgram("tesseract"), {png + ".png", "-", "--psm", "6"}, "");
    if (ocr.status != 0) {
        why = "tesseract failed: " + ocr.err;
        return "";
    }
    return ocr.out;
}

}  // namespace print_testing
