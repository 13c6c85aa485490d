/*
 * Writes the analytics records as JSON and converts time stamps between numbers and text.
 */
#include "Code/Analytics/Framework/AnalyticsModels.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace VEDErire::Analytics {

// Repeated in each subclass because the writer goes by the static type of *this; an inherited body
// would leave out the subclass's own fields.
std::string AnalyticsEventModel::ToJson() const {
    return Engine::Json::ToJson(*this);
}
std::string AnalyticsViewModel::ToJson() const {
    return Engine::Json::ToJson(*this);
}
std::string AnalyticsButtonModel::ToJson() const {
    return Engine::Json::ToJson(*this);
}
std::string AnalyticsPauseModel::ToJson() const {
    return Engine::Json::ToJson(*this);
}
std::string AnalyticsSessionModel::ToJson() const {
    return Engine::Json::ToJson(*this);
}

std::string TimeStampText(double milliseconds) {
    if (!std::isfinite(milliseconds)) return "0";
    char buffer[32];
    // Ties go to the even number in the default rounding mode: 1500.5 gives "1500".
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f", std::nearbyint(milliseconds));
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string("0");
}

std::optional<double> ParseTimeStamp(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "12ab" gives nothing.
    if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace VEDErire::Analytics
