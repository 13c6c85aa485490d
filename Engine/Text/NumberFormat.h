#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Text {

// Culture-aware number texts, as the platform's number formatting writes them.
//
// Patterns:
//   "n0", "N2", ...  grouped, with that many decimals ("n" alone: two)
//   "f0", "F2", ...  the same without grouping
//   custom "0", "0.0", "0.00", "#,##0.00", "0.##": '0' a digit always written, '#' one written
//                    only when needed, ',' before the point groups the whole part
//   "{0:0.00}"       the composite form of any of the above: the format after the colon
// Halves round away from zero, on the shortest decimal text that reads back to the value (so a
// float 2.675 is 2.68 with two decimals). Negative zero is written without a sign. Numbers are
// grouped from four digits in every culture ("1.234,50" for "es-ES", where the culture data alone
// would leave four digits ungrouped). An empty culture is the device's (Culture::Current()); an
// unknown one writes as the root culture does. An unknown pattern writes the shortest text
// without grouping, with one error line per pattern.
class NumberFormat {
public:
    NumberFormat() = delete;

    static std::string Format(double value, std::string_view pattern, std::string_view culture = {});
    static std::string Format(float value, std::string_view pattern, std::string_view culture = {});
    static std::string Format(int64_t value, std::string_view pattern, std::string_view culture = {});
    static std::string Format(int32_t value, std::string_view pattern, std::string_view culture = {}) {
        return Format(static_cast<int64_t>(value), pattern, culture);
    }

    // Formatters are kept per culture and pattern; this drops them (benchmarks of a cold start;
    // never while another thread formats).
    static void ClearCache();
};

}  // namespace Engine::Text
