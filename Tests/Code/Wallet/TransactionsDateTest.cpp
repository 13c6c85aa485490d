/*
 * Feeds a table of cultures and ISO timestamps through one call and compares the multi-line text a
 * transactions row would show.
 */
#include <gtest/gtest.h>

#include "Code/Wallet/TransactionsDate.h"

using VEDErire::TransactionsDate;

namespace {

TEST(TransactionsDateTest, TheDateIsWrittenInTheLanguagesCultureWithTheBlanksBroken) {
    struct Case {
        const char* iso;
        const char* date;
        // For en_US, 20:30 becomes 8:30 with PM on a third line and 00:15 becomes 12:15 AM; input
        // that is no date gives an empty text.
        const char* text;
    } cases[] = {
        {"es_ES", "2026-12-05T08:07:00", "5/12/2026\n8:07"},
        {"en_GB", "2026-12-05T08:07:00", "05/12/2026\n08:07"},
        {"en_US", "2026-12-05T08:07:00", "12/5/2026\n8:07\nAM"},
        {"en_US", "2026-12-05T20:30:00", "12/5/2026\n8:30\nPM"},
        {"en_US", "2026-12-05T00:15:00", "12/5/2026\n12:15\nAM"},
        {"fr_FR", "2026-12-05T08:07:00.123", "05/12/2026\n08:07"},
        // A culture the table does not hold reads in the invariant one.
        {"de_DE", "2026-12-05T08:07:00", "12/05/2026\n08:07"},
        {"es_ES", "yesterday", ""},
        {"es_ES", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.iso) + " " + c.date);
        EXPECT_EQ(TransactionsDate::RowText(c.date, c.iso), c.text);
    }
}

}  // namespace
