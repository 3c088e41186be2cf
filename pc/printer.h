#pragma once
// The printer on the first parallel port. Output comes in jobs: one printed copy of a report
// or one printed selection is one job.
#include <string>
#include <string_view>

namespace pc {

class Printer {
public:
    virtual ~Printer() = default;
    // Sends bytes as they are; false, with the reason, when the printer reports a fault.
    virtual bool write(std::string_view bytes, std::string& why) = 0;
    // Ends the job: what was written is printed. False, with the reason, on a fault.
    virtual bool endJob(std::string& why) = 0;
};

}  // namespace pc
