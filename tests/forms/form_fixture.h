#pragma once
// A form engine on the headless PC with the screen library loaded, for the form tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/colors.h"
#include "common/screen_command.h"
#include "forms/form_engine.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace forms_testing {

inline const std::string kUp = pc::ExtendedKey(pc::scan::kUp);
inline const std::string kDown = pc::ExtendedKey(pc::scan::kDown);
inline const std::string kLeft = pc::ExtendedKey(pc::scan::kLeft);
inline const std::string kRight = pc::ExtendedKey(pc::scan::kRight);
inline const std::string kHome = pc::ExtendedKey(pc::scan::kHome);
inline const std::string kEnd = pc::ExtendedKey(pc::scan::kEnd);
inline const std::string kIns = pc::ExtendedKey(pc::scan::kIns);
inline const std::string kDel = pc::ExtendedKey(pc::scan::kDel);
inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";

// A fresh PC and form engine; a table test makes one per case.
struct FormHarness {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    common::ColorSet colours = common::ColorSetFor(common::MonitorKind::monochrome);
    forms::RaceInfo race;
    forms::DogForm dog;
    forms::FormEngine engine{pc, colours, race, dog};

    // Runs `body` on the PC after the handicapper's start-up has loaded the screen library.
    pc::Ending run(const std::function<void()>& body) {
        return pc.run([&](pc::Pc& p) {
            common::SendScreenCommand(p, "~x:l=dogrun2/");
            body();
        });
    }
    void keys(const std::vector<std::string>& script) {
        for (const auto& k : script) pc.key(k);
    }
    int tonesOf(double hz) const {
        int n = 0;
        for (const auto& t : pc.tones()) n += t.hz == hz;
        return n;
    }
};

struct FormFixture : ::testing::Test, FormHarness {};

}  // namespace forms_testing
