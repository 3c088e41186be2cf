#include "pc/terminal/cups_job.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "pc/terminal/cups_library.h"

namespace pc::terminal {
namespace {

// The library's waits: long enough for a server across a network, and the program's own
// wait on the child process gives up at about the same time.
constexpr int kConnectMs = 30'000;

// How CUPS' text filter is to lay a copy out, unless the user's own options for the
// destination (lpoptions) say otherwise. It sets 10 characters to the inch: the report's 80
// columns would take 8 inches, more than most printers print across A4 (8.27 inches less their
// margins), and its lines would wrap. At 12 to the inch ("cpi") they take 6.7 inches and fit A4
// and Letter with margins to spare. Its margins are the printer's own, none at all on a PDF
// printer, where a copy would start at the very corner of the page and a printer clip its first
// column: half an inch (36 points) all round is within what any printer prints and leaves the
// 6 lines to the inch 60 lines or more to a page, more than the longest report (52 lines with
// 16 dogs).
constexpr std::pair<const char*, const char*> kTextLayout[] = {
    {"cpi", "12"},      {"page-left", "36"},   {"page-right", "36"},
    {"page-top", "36"}, {"page-bottom", "36"},
};

CupsOutcome Outcome(CupsOutcome::Kind kind, std::string text = "") {
    return CupsOutcome{kind, std::move(text)};
}

CupsOutcome Fault(const CupsLibrary& cups, const std::string& what) {
    return Outcome(CupsOutcome::Kind::fault, what + ": " + cups.lastErrorString());
}

// What the library says when no default is set up anywhere, in the C locale the child runs in.
// A default named on this side of the server (lpoptions -d, PRINTER, LPDEST) that cannot be
// found is reported otherwise.
bool NoDefaultAtAll(const CupsLibrary& cups) {
    return std::strcmp(cups.lastErrorString(), "No default destination.") == 0;
}

// The copy as CUPS is to have it. A queue without a driver (CUPS names its model "Local Raw
// Printer") passes it on to a printer that takes text as it is, byte for byte. For any other
// CUPS lays the text out in pages itself, and a line end after the last form feed would begin
// a page of its own, a blank sheet after every report: that line end is left off.
std::string_view AsLaidOut(const CupsLibrary& cups, std::string_view copy,
                           const cups_dest_t& dest) {
    const char* model = cups.getOption("printer-make-and-model", dest.num_options, dest.options);
    if (model && std::strcmp(model, "Local Raw Printer") == 0) return copy;
    const std::size_t last = copy.find_last_not_of("\r\n");
    if (last != std::string_view::npos && copy[last] == '\f') return copy.substr(0, last + 1);
    return copy;
}

// What the library gives out, given back to it at the end of the scope.
template <class T, void (*Free)(const CupsLibrary&, T*)>
class Held {
public:
    Held(const CupsLibrary& cups, T* p) : cups_(cups), p_(p) {}
    ~Held() {
        if (p_) Free(cups_, p_);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    const CupsLibrary& cups_;
    T* p_;
};
void CloseHttp(const CupsLibrary& cups, http_t* http) {
    cups.close(http);
}
void FreeDest(const CupsLibrary& cups, cups_dest_t* dest) {
    cups.freeDests(1, dest);
}
void FreeInfo(const CupsLibrary& cups, cups_dinfo_t* info) {
    cups.freeDestInfo(info);
}
using Http = Held<http_t, CloseHttp>;
using Dest = Held<cups_dest_t, FreeDest>;
using Info = Held<cups_dinfo_t, FreeInfo>;

struct Options {
    const CupsLibrary& cups;
    int count = 0;
    cups_option_t* options = nullptr;
    ~Options() { cups.freeOptions(count, options); }
    void add(const char* name, const char* value) {
        count = cups.addOption(name, value, count, &options);
    }
};

}  // namespace

CupsOutcome PrintWithCups(std::string_view title, std::string_view copy,
                          const std::string& knownDefault, const std::function<void()>& progress) {
    // Without the library there is no print system here to have a default.
    CupsLibrary cups;
    std::string why;
    if (!LoadCupsLibrary(cups, why)) return Outcome(CupsOutcome::Kind::noDefault);
    // The library's messages in English, as the program's own are, and as NoDefaultAtAll()
    // knows them.
    ::setenv("LC_ALL", "C", 1);
    const Http server(cups, cups.connect(cups.server(), cups.ippPort(), nullptr, AF_UNSPEC,
                                         cups.encryption(), 1, kConnectMs, nullptr));
    progress();
    // Without the server the library still finds a default named here, or a printer of the
    // network that it names.
    const Dest dest(cups,
                    cups.getNamedDest(server ? server.get() : CUPS_HTTP_DEFAULT, nullptr, nullptr));
    progress();
    if (!dest) {
        const bool none = NoDefaultAtAll(cups);
        if (!server && (!none || !knownDefault.empty()))
            return Outcome(CupsOutcome::Kind::fault, "The print server does not answer.");
        if (none) return Outcome(CupsOutcome::Kind::noDefault);
        return Outcome(CupsOutcome::Kind::fault, cups.lastErrorString());
    }
    const std::string name = dest->name;

    // The job goes to the server that named the destination; without one, to the printer
    // itself.
    char resource[1024];
    const Http own(cups,
                   server ? nullptr
                          : cups.connectDest(dest.get(), CUPS_DEST_FLAGS_NONE, kConnectMs, nullptr,
                                             resource, sizeof resource, nullptr, nullptr));
    http_t* const http = server ? server.get() : own.get();
    progress();
    if (!http) return Fault(cups, name);
    const Info info(cups, cups.copyDestInfo(http, dest.get()));
    progress();
    if (!info) return Fault(cups, name);

    // The user's own options for the destination, and the layout where they give none. A
    // queue that takes text as it is heeds neither.
    Options options{cups};
    for (int i = 0; i < dest->num_options; ++i)
        options.add(dest->options[i].name, dest->options[i].value);
    for (const auto& [option, value] : kTextLayout)
        if (cups.getOption(option, options.count, options.options) == nullptr)
            options.add(option, value);

    const std::string job(title);
    const std::string_view data = AsLaidOut(cups, copy, *dest.get());
    int id = 0;
    if (cups.createDestJob(http, dest.get(), info.get(), &id, job.c_str(), options.count,
                           options.options) >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        return Fault(cups, name);
    progress();
    if (cups.startDestDocument(http, dest.get(), info.get(), id, job.c_str(), CUPS_FORMAT_TEXT, 0,
                               nullptr, 1) != HTTP_STATUS_CONTINUE ||
        cups.writeRequestData(http, data.data(), data.size()) != HTTP_STATUS_CONTINUE)
        return Fault(cups, name);
    progress();
    if (cups.finishDestDocument(http, dest.get(), info.get()) >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        return Fault(cups, name);
    return Outcome(CupsOutcome::Kind::printed, name);
}

std::string ToText(const CupsOutcome& outcome) {
    const char kind = outcome.kind == CupsOutcome::Kind::printed     ? 'P'
                      : outcome.kind == CupsOutcome::Kind::noDefault ? 'N'
                                                                     : 'F';
    return kind + outcome.text;
}

CupsOutcome FromText(std::string_view text) {
    if (text.empty()) return Outcome(CupsOutcome::Kind::fault, "no answer");
    const std::string rest(text.substr(1));
    switch (text[0]) {
        case 'P':
            return Outcome(CupsOutcome::Kind::printed, rest);
        case 'N':
            return Outcome(CupsOutcome::Kind::noDefault);
        default:
            return Outcome(CupsOutcome::Kind::fault, rest);
    }
}

}  // namespace pc::terminal
