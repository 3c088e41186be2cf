#include "calculator/payoff_table.h"

#include "calculator/text_entry.h"

namespace calculator {

PayoffTable LoadPayoffTable() {
    // The win column is the exact $2 return, 2 x (1 + odds); place and show are estimates.
    return {{
        {"1-1", "4.00", "2.80", "2.20"},
        {"6-5", "4.40", "3.00", "2.20"},
        {"7-5", "4.80", "3.20", "2.80"},
        {"8-5", "5.20", "3.20", "2.80"},
        {"9-5", "5.60", "3.20", "2.80"},
        {"2-1", "6.00", "3.40", "2.80"},
        {"5-2", "7.00", "3.60", "3.00"},
        {"3-1", "8.00", "4.00", "3.00"},
        {"4-1", "10.00", "5.20", "3.40"},
        {"5-1", "12.00", "6.00", "4.00"},
        {"6-1", "14.00", "7.00", "4.40"},
        {"8-1", "18.00", "8.00", "5.20"},
        {"10-1", "22.00", "8.00", "5.20"},
        {"20-1", "42.00", "18.00", "10.00"},
    }};
}

void AlignPayoffRow(PayoffRow& row) {
    // Blanks put in as characters: put in as strings, GCC 12 at -O3 warns falsely
    // (-Wrestrict) of an overlapping copy.
    if (row.oddsText.size() == 3) row.oddsText.insert(0, 1, ' ');
    for (std::string* pay : {&row.winPay, &row.placePay, &row.showPay})
        if (pay->size() == 4) pay->insert(0, 1, ' ');
}

float DollarReturn(const std::string& payText) {
    return ReadSingle(payText) / 2.0f;
}

}  // namespace calculator
