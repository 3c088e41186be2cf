#include "pc/terminal/cups_job.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace pc::terminal {
namespace {

// The library's waits: long enough for a server across a network, and the program's own
// wait on the child process gives up at about the same time.
constexpr int kConnectMs = 30'000;

// In 80 columns a report line needs 6.7 inches at 12 characters to the inch; CUPS' text
// filter sets 10 by default, which leaves 77 columns on A4 between its margins, so a line
// of the report would wrap. 6 lines to the inch, the default, give a page of 60 lines or
// more on A4 and Letter, more than the longest report.
constexpr const char* kCharactersPerInch = "12";

CupsOutcome Outcome(CupsOutcome::Kind kind, std::string text = "") {
    return CupsOutcome{kind, std::move(text)};
}

CupsOutcome Fault(const std::string& what) {
    return Outcome(CupsOutcome::Kind::fault, what + ": " + cupsLastErrorString());
}

// What the library says when no default is set up anywhere, in the C locale the child runs in.
// A default named on this side of the server (lpoptions -d, PRINTER, LPDEST) that cannot be
// found is reported otherwise.
bool NoDefaultAtAll() {
    return std::strcmp(cupsLastErrorString(), "No default destination.") == 0;
}

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
struct OptionsFree {
    int count = 0;
    cups_option_t* options = nullptr;
    ~OptionsFree() { cupsFreeOptions(count, options); }
};

}  // namespace

CupsOutcome PrintWithCups(std::string_view title, std::string_view copy,
                          const std::string& knownDefault, const std::function<void()>& progress) {
    // The library's messages in English, as the program's own are, and as NoDefaultAtAll()
    // knows them.
    ::setenv("LC_ALL", "C", 1);
    const std::unique_ptr<http_t, HttpClose> server(httpConnect2(
        cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, nullptr));
    progress();
    // Without the server the library still finds a default named here, or a printer of the
    // network that it names.
    const std::unique_ptr<cups_dest_t, DestFree> dest(
        cupsGetNamedDest(server ? server.get() : CUPS_HTTP_DEFAULT, nullptr, nullptr));
    progress();
    if (!dest) {
        const bool none = NoDefaultAtAll();
        if (!server && (!none || !knownDefault.empty()))
            return Outcome(CupsOutcome::Kind::fault, "The print server does not answer.");
        if (none) return Outcome(CupsOutcome::Kind::noDefault);
        return Outcome(CupsOutcome::Kind::fault, cupsLastErrorString());
    }
    const std::string name = dest->name;

    char resource[1024];
    const std::unique_ptr<http_t, HttpClose> http(cupsConnectDest(
        dest.get(), CUPS_DEST_FLAGS_NONE, kConnectMs, nullptr, resource, sizeof resource,
        nullptr, nullptr));
    progress();
    if (!http) return Fault(name);
    const std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http.get(), dest.get()));
    progress();
    if (!info) return Fault(name);

    // The user's own options for the destination, then ours.
    OptionsFree options;
    for (int i = 0; i < dest->num_options; ++i)
        options.count = cupsAddOption(dest->options[i].name, dest->options[i].value,
                                      options.count, &options.options);
    options.count = cupsAddOption("cpi", kCharactersPerInch, options.count, &options.options);

    const std::string job(title);
    int id = 0;
    if (cupsCreateDestJob(http.get(), dest.get(), info.get(), &id, job.c_str(), options.count,
                          options.options) >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        return Fault(name);
    progress();
    if (cupsStartDestDocument(http.get(), dest.get(), info.get(), id, job.c_str(),
                              CUPS_FORMAT_TEXT, 0, nullptr, 1) != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(http.get(), copy.data(), copy.size()) != HTTP_STATUS_CONTINUE)
        return Fault(name);
    progress();
    if (cupsFinishDestDocument(http.get(), dest.get(), info.get()) >=
        IPP_STATUS_REDIRECTION_OTHER_SITE)
        return Fault(name);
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
