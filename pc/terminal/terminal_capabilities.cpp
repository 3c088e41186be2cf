/*
 * Copies the description curses has loaded into plain data. It needs a current curses terminal,
 * which TerminalSession::Open sets up with newterm and set_term before it calls here.
 */
#include "pc/terminal/terminal_capabilities.h"

#include <curses.h>
#include <term.h>

#include "pc/terminal/terminal_session.h"

namespace pc::terminal {

TerminalCapabilities LoadedCapabilities() {
    TerminalCapabilities c;
    c.cup = TerminalCapability("cup");
    c.hpa = TerminalCapability("hpa");
    c.vpa = TerminalCapability("vpa");
    c.cuf = TerminalCapability("cuf");
    c.cub1 = TerminalCapability("cub1");
    c.cuf1 = TerminalCapability("cuf1");
    c.cr = TerminalCapability("cr");
    c.cud1 = TerminalCapability("cud1");
    c.clear = TerminalCapability("clear");
    c.el = TerminalCapability("el");
    c.ech = TerminalCapability("ech");
    c.rep = TerminalCapability("rep");
    c.ich = TerminalCapability("ich");
    c.ich1 = TerminalCapability("ich1");
    c.rmam = TerminalCapability("rmam");
    c.smam = TerminalCapability("smam");
    c.smcup = TerminalCapability("smcup");
    c.sgr0 = TerminalCapability("sgr0");
    c.bold = TerminalCapability("bold");
    c.blink = TerminalCapability("blink");
    c.smul = TerminalCapability("smul");
    c.rev = TerminalCapability("rev");
    c.setaf = TerminalCapability("setaf");
    c.setab = TerminalCapability("setab");
    c.op = TerminalCapability("op");
    c.civis = TerminalCapability("civis");
    c.cnorm = TerminalCapability("cnorm");
    c.cvvis = TerminalCapability("cvvis");
    // Terminfo names are case-sensitive: this one is "Ss", though the field is ss.
    c.ss = TerminalCapability("Ss");
    // tigetflag returns -1 for a name that is no boolean capability and 0 for one the terminal
    // lacks, so a plain truth test would take -1 for yes.
    c.bce = tigetflag("bce") > 0;
    c.am = tigetflag("am") > 0;
    c.xenl = tigetflag("xenl") > 0;
    c.msgr = tigetflag("msgr") > 0;
    // Colours are written with setaf and setab alone; a terminal without them is shown as the
    // monochrome adapter would show it.
    c.level = LevelFor(!c.setaf.empty() && !c.setab.empty(), tigetnum("colors"));
    if (LINES > 0 && COLS > 0) {
        c.rows = LINES;
        c.cols = COLS;
    }
    return c;
}

}  // namespace pc::terminal
