/*
 * Turns the server's date text into the stacked date and time of a history row. RowText parses the
 * text, moves a universal time to the device's zone, picks a pattern by culture and has Write
 * expand that pattern letter by letter. The patterns are fixed strings in a small table, so the
 * system's own locale settings play no part in the choice.
 */
#include "Code/Wallet/TransactionsDate.h"

#include <array>
#include <optional>

#include "Code/Core/Log.h"
#include "Engine/Core/DateTime.h"

namespace VEDErire {
namespace {

struct CulturePattern {
    std::string_view culture;
    std::string_view pattern;
};

// The short date and short time of the cultures the app ships texts for.
constexpr std::array PATTERNS = {
    CulturePattern{"es-ES", "d/M/yyyy H:mm"},    CulturePattern{"en-GB", "dd/MM/yyyy HH:mm"},
    CulturePattern{"en-US", "M/d/yyyy h:mm tt"}, CulturePattern{"fr-FR", "dd/MM/yyyy HH:mm"},
    CulturePattern{"fr-CA", "yyyy-MM-dd HH:mm"},
};
constexpr std::string_view INVARIANT = "MM/dd/yyyy HH:mm";

// Pads with zeros on the left up to the width and never cuts: (7, 2) gives "07", (7, 1) gives "7"
// and (12, 1) gives "12".
std::string Number(int value, std::size_t width) {
    std::string text = std::to_string(value);
    while (text.size() < width) text.insert(text.begin(), '0');
    return text;
}

std::string Write(const Engine::DateTime& date, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A run of equal letters is one field, and its length is the minimum width: "dd/MM" on 7
        // March splits into "dd", "/" and "MM" and gives "07/03".
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        switch (c) {
            case 'y':
                out += Number(date.Year(), run);
                break;
            case 'M':
                out += Number(date.Month(), run);
                break;
            case 'd':
                out += Number(date.Day(), run);
                break;
            case 'H':
                out += Number(date.Hour(), run);
                break;
            case 'h':
                // Hours 0 and 12 both read as 12, so 0:05 gives 12:05 and 13:05 gives 1:05.
                out += Number(date.Hour() % 12 == 0 ? 12 : date.Hour() % 12, run);
                break;
            case 'm':
                out += Number(date.Minute(), run);
                break;
            case 't':
                out += date.Hour() < 12 ? "AM" : "PM";
                break;
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace

std::string_view TransactionsDate::GeneralPattern(std::string_view culture) {
    for (const CulturePattern& known : PATTERNS)
        if (known.culture == culture) return known.pattern;
    return INVARIANT;
}

std::string TransactionsDate::RowText(std::string_view serverDate, std::string_view languageISO) {
    std::optional<Engine::DateTime> date = Engine::DateTime::ParseRoundTrip(serverDate);
    if (!date) {
        Log::Show("TransactionsDate: not a date; the row shows none", Log::LogType::WARNING);
        return {};
    }
    // A time the server gives in universal time is shown in the device's.
    const Engine::DateTime shown = date->kind == Engine::DateTimeKind::Utc ? date->ToLocalTime() : *date;
    // The table is matched exactly, so "es_ES" has to become "es-ES" before the lookup or it would
    // get the invariant pattern.
    std::string culture(languageISO);
    for (char& c : culture)
        if (c == '_') c = '-';
    std::string text = Write(shown, GeneralPattern(culture));
    for (char& c : text)
        if (c == ' ') c = '\n';
    return text;
}

}  // namespace VEDErire
