#include "pc/terminal/system_printer.h"

#include "pc/terminal/child_task.h"
#include "pc/terminal/cups_job.h"
#include "pc/terminal/printout_file.h"

namespace pc::terminal {
namespace {

PrintResult Fault(std::string why) {
    PrintResult r;
    r.why = std::move(why);
    return r;
}

}  // namespace

SystemPrinter::SystemPrinter(std::filesystem::path dir, StepAside stepAside, Duration stallLimit)
    : dir_(std::move(dir)), stepAside_(std::move(stepAside)), stallLimit_(stallLimit) {}

PrintResult SystemPrinter::print(std::string_view title, std::string_view bytes) {
    const ChildAnswer a = RunInChild(
        [&](const std::function<void()>& progress) {
            return ToText(PrintWithCups(title, bytes, knownDefault_, progress));
        },
        stallLimit_, stepAside_);
    switch (a.end) {
        case ChildAnswer::End::stopped:
            return Fault("stopped");
        case ChildAnswer::End::quiet:
            return Fault("The print server did not answer for " + SecondsText(stallLimit_) + ".");
        case ChildAnswer::End::failed:
            return Fault("Printing could not start: " + a.text + ".");
        case ChildAnswer::End::answered:
            break;
    }
    const CupsOutcome outcome = FromText(a.text);
    switch (outcome.kind) {
        case CupsOutcome::Kind::printed: {
            knownDefault_ = outcome.text;
            PrintResult r;
            r.printed = true;
            r.where = "Printed on " + outcome.text;
            return r;
        }
        case CupsOutcome::Kind::noDefault:
            return AppendToPrintout(dir_ / kPrintoutFile, bytes, stallLimit_, stepAside_);
        case CupsOutcome::Kind::fault:
            break;
    }
    return Fault(outcome.text);
}

}  // namespace pc::terminal
