#include "pc/terminal/terminal_capabilities.h"

#include <curses.h>
#include <term.h>

#include "pc/terminal/terminal_session.h"

namespace pc::terminal {

TerminalCapabilities LoadedCapabilities() {
    // The standard capabilities by the variable names curses gives them, which read its table
    // at once; the name of one of the description's own is looked up.
    TerminalCapabilities c;
    c.cup = WithoutPadding(cursor_address);
    c.hpa = WithoutPadding(column_address);
    c.vpa = WithoutPadding(row_address);
    c.cuf = WithoutPadding(parm_right_cursor);
    c.cub1 = WithoutPadding(cursor_left);
    c.cuf1 = WithoutPadding(cursor_right);
    c.cr = WithoutPadding(carriage_return);
    c.cud1 = WithoutPadding(cursor_down);
    c.clear = WithoutPadding(clear_screen);
    c.el = WithoutPadding(clr_eol);
    c.ech = WithoutPadding(erase_chars);
    c.rep = WithoutPadding(repeat_char);
    c.ich = WithoutPadding(parm_ich);
    c.ich1 = WithoutPadding(insert_character);
    c.rmam = WithoutPadding(exit_am_mode);
    c.smam = WithoutPadding(enter_am_mode);
    c.smcup = WithoutPadding(enter_ca_mode);
    c.sgr0 = WithoutPadding(exit_attribute_mode);
    c.bold = WithoutPadding(enter_bold_mode);
    c.blink = WithoutPadding(enter_blink_mode);
    c.smul = WithoutPadding(enter_underline_mode);
    c.rev = WithoutPadding(enter_reverse_mode);
    c.setaf = WithoutPadding(set_a_foreground);
    c.setab = WithoutPadding(set_a_background);
    c.op = WithoutPadding(orig_pair);
    c.civis = WithoutPadding(cursor_invisible);
    c.cnorm = WithoutPadding(cursor_normal);
    c.cvvis = WithoutPadding(cursor_visible);
    c.ss = TerminalCapability("Ss");
    c.bce = back_color_erase > 0;
    c.am = auto_right_margin > 0;
    c.xenl = eat_newline_glitch > 0;
    c.msgr = move_standout_mode > 0;
    // Colours are written with setaf and setab alone; a terminal without them is shown as the
    // monochrome adapter would show it.
    c.level = LevelFor(!c.setaf.empty() && !c.setab.empty(), max_colors);
    if (LINES > 0 && COLS > 0) {
        c.rows = LINES;
        c.cols = COLS;
    }
    return c;
}

}  // namespace pc::terminal
