#pragma once

#include <string>
#include <string_view>

namespace VEDErire {

// The date of a history row (a movement, a refund): the server's date text written in the short
// date-and-time pattern of the device language's culture ("es_ES" reads as "es-ES"), with every
// blank turned into a line break so that the date and the time stack in the row's narrow column.
class TransactionsDate {
public:
    TransactionsDate() = delete;

    // The pattern of a culture ("d/M/yyyy H:mm" for "es-ES"); the invariant one for a culture
    // this table does not hold.
    static std::string_view GeneralPattern(std::string_view culture);
    // Empty, with a log line, for a text that is not a date.
    static std::string RowText(std::string_view serverDate, std::string_view languageISO);
};

}  // namespace VEDErire
