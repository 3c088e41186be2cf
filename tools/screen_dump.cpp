// Writes pictures of the programs' main screens, for the README: each program is run headless
// through the keys a user would type, and the screen it waits on is written as a text file
// (25 rows of glyphs, 25 rows of attribute bytes in hexadecimal, the border colour), which
// tools/render_screens.py turns into a PNG image.
//
//   screen_dump OUTPUT-DIRECTORY
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "calculator/calculator.h"
#include "handicapper/handicapper.h"
#include "pc/cp437.h"
#include "tests/headless/headless_pc.h"

namespace {

namespace fs = std::filesystem;
using pc::headless::HeadlessPc;

void Write(const HeadlessPc& pc, const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    for (int r = 1; r <= pc::kRows; ++r) {
        for (int c = 1; c <= pc::kCols; ++c)
            out << pc::Utf8(pc::Cp437ToUnicode(pc.video().at(r, c).ch));
        out << "\n";
    }
    for (int r = 1; r <= pc::kRows; ++r) {
        static const char* hex = "0123456789ABCDEF";
        for (int c = 1; c <= pc::kCols; ++c) {
            const std::uint8_t a = pc.video().at(r, c).attr;
            out << hex[a >> 4] << hex[a & 15];
        }
        out << "\n";
    }
    out << "border " << pc.video().border() << "\n";
}

// Runs a program from its start with `keys` and writes the screen it then waits on.
void Shot(const fs::path& out, const std::string& name, const std::string& capCfg,
          pc::Program program, const std::function<void(HeadlessPc&)>& keys) {
    const fs::path dir = fs::temp_directory_path() / ("dogrun-shot-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "cap.cfg") << capCfg;
    HeadlessPc pc(dir);
    if (program == pc::Program::calculator) pc.screenManager().load("dogrun2");
    keys(pc);
    pc.run([&](pc::Pc& p) {
        if (program == pc::Program::handicapper)
            handicapper::Handicapper(p).run();
        else
            calculator::Calculator(p).run();
    });
    Write(pc, out / (name + ".screen"));
    fs::remove_all(dir);
}

void RaceForm(HeadlessPc& pc) {
    pc.type("1SARATOGA\r122426SEVENTH RACE  5/16 MILE  GRADE B");
    pc.key("\x1b");
    pc.type("YY");
}

void Dog(HeadlessPc& pc, const std::string& name, const std::string& keys, bool last) {
    pc.type(name + "\r" + keys);
    pc.key("\x1b");
    pc.type("YYY");
    pc.type(last ? "N" : "Y");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: screen_dump OUTPUT-DIRECTORY\n";
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    const auto handicapper = pc::Program::handicapper;
    const auto calculator = pc::Program::calculator;

    // The title: both windows, caught while the tune's last wait runs.
    {
        const fs::path dir = fs::temp_directory_path() / "dogrun-shot-title";
        fs::create_directories(dir);
        std::ofstream(dir / "cap.cfg") << "C\r\n";
        HeadlessPc pc(dir);
        pc.onWait([&](pc::Duration d) {
            if (d == std::chrono::seconds(3)) Write(pc, out / "title.screen");
        });
        pc.run([](pc::Pc& p) { handicapper::Handicapper(p).run(); });
        fs::remove_all(dir);
    }
    Shot(out, "menu", "C\r\n", handicapper, [](HeadlessPc&) {});
    Shot(out, "menu-monochrome", "M\r\n", handicapper, [](HeadlessPc&) {});
    Shot(out, "race-form", "C\r\n", handicapper, [](HeadlessPc& pc) {
        pc.type("1SARATOGA\r122426SEVENTH RACE  5/16 MILE  GRADE B");
        pc.key(pc::ExtendedKey(pc::scan::kUp));
    });
    Shot(out, "dog-form", "C\r\n", handicapper, [](HeadlessPc& pc) {
        RaceForm(pc);
        pc.type("3 FLASHY FELLOW\r3150231201235NY121426");
    });
    Shot(out, "report", "C\r\n", handicapper, [](HeadlessPc& pc) {
        RaceForm(pc);
        Dog(pc, "3 FLASHY FELLOW", "3150231201235NY121426N", false);
        Dog(pc, "1 RAPID REBEL", "3098331104213YN120126Y", false);
        Dog(pc, "6 LADY LUCK", "3176336031342NN120326N", false);
        Dog(pc, "8 MOON DANCER", "3122438021124NY120926Y", false);
        Dog(pc, "2 GOLDEN GLORY", "3190223201233YY120626N", true);
        pc.type("O5-2\r2-1\r7-2\r9-2\r12-1\x1b");  // the board's odds of the five
    });
    Shot(out, "calculator-menu", "C\r\n", calculator, [](HeadlessPc&) {});
    Shot(out, "standard-payoffs", "C\r\n", calculator, [](HeadlessPc& pc) { pc.type("1"); });
    Shot(out, "return-per-wager", "C\r\n", calculator,
         [](HeadlessPc& pc) { pc.type("25\r2\r2\r2\r"); });
    Shot(out, "trifecta", "C\r\n", calculator, [](HeadlessPc& pc) { pc.type("65\r3\r7\r1\r"); });
    Shot(out, "exotic-tickets", "C\r\n", calculator,
         [](HeadlessPc& pc) { pc.type("83\r2\r1 2 3 4 5\r\r20\r245.60\r"); });
    Shot(out, "odds", "C\r\n", calculator, [](HeadlessPc& pc) { pc.type("911/8\r"); });
    Shot(out, "stakes", "C\r\n", calculator,
         [](HeadlessPc& pc) { pc.type("0d3/1\r5/1\r7/1\r\r100\r"); });
    return 0;
}
