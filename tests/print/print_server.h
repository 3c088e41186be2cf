#pragma once
// A print server of the test's own: the system's CUPS scheduler run in the foreground as a
// child of the test, with its configuration, spool, state, logs and the PDF printer's output
// all in a scratch directory, and listening on a socket there and nowhere else. Its one queue,
// "PDF", is a cups-pdf printer and the default, so a copy printed on it arrives as a PDF file.
//
// cups-pdf reads where to put its files from /etc/cups/cups-pdf.conf only. The scheduler is
// therefore started in a mount namespace of its own in which a configuration of the test's is
// bound over that file; nothing of the system is changed. That and cups-pdf itself need the
// superuser, as the tests run here and in CI.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace print_testing {

class PrintServer {
public:
    static constexpr const char* kQueue = "PDF";

    PrintServer() = default;
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // Starts the server with the PDF queue as the default; "" or why it could not.
    std::string start();
    // Stops the server and waits for it to end.
    void stop();
    // Holds the server still, as a server that has hung: it takes connections and answers
    // nothing, until it is let go on.
    void pause();
    void resume();

    // "CUPS_SERVER=..." for a program to print on this server.
    std::string setting() const { return "CUPS_SERVER=" + socket(); }
    std::string socket() const { return (dir_ / "cups.sock").string(); }

    // Runs a CUPS command (lpadmin, cupsreject, lpstat, ...) against this server; "" or what
    // went wrong.
    std::string command(const std::string& name, const std::vector<std::string>& args) const;

    // The PDF files cups-pdf has written, oldest first, once `count` of them are there
    // (fewer when the time is up).
    std::vector<std::filesystem::path> pdfs(std::size_t count,
                                            std::chrono::milliseconds limit) const;
    // The number of jobs the server has completed.
    int completedJobs() const;
    // The server's error log, for a failure to show.
    std::string log() const;

private:
    testing_support::TempDir dir_;
    pid_t pid_ = -1;
};

// A printer that takes text as it is, on the network as a JetDirect printer is: what comes to
// its port (on 127.0.0.1, one the system picks) is kept for the test.
class RawPrinter {
public:
    RawPrinter();
    ~RawPrinter();
    RawPrinter(const RawPrinter&) = delete;
    RawPrinter& operator=(const RawPrinter&) = delete;

    // The device of a CUPS queue for it.
    std::string uri() const { return "socket://127.0.0.1:" + std::to_string(port_); }
    // What it was sent, once that is `size` bytes or more or the time is up.
    std::string received(std::size_t size, std::chrono::milliseconds limit);

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> done_{false};
    std::mutex mutex_;
    std::string bytes_;
    std::thread thread_;
};

// The text of one page of a PDF: by pdftotext where the PDF's fonts map to text, otherwise
// read back by OCR from the page rendered by pdftoppm, as CUPS' text filter gives the PDF
// printer fonts without such a map. "" with `why` set when neither works.
std::string PageText(const std::filesystem::path& pdf, int page, std::string& why);
// The number of pages of a PDF, 0 when it cannot be read.
int Pages(const std::filesystem::path& pdf);

// Where the ink of a page lies, in points from its top left: the box around every mark on it,
// read from the page rendered by pdftoppm (the fonts of CUPS' text filter map to no text that
// pdftotext could place).
struct InkBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
};
// The ink of one page; `why` set when it cannot be read or the page is blank.
InkBox PageInk(const std::filesystem::path& pdf, int page, std::string& why);

}  // namespace print_testing
