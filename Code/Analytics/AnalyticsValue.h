#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace VEDErire {

// One property value of an analytics event: text, a 32- or 64-bit integer, a float, a double or a
// flag. The server copy writes numbers and flags as JSON numbers and booleans, not as text.
class AnalyticsValue {
public:
    using Variant = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;

    AnalyticsValue() = default;
    AnalyticsValue(std::string text) : m_value(std::move(text)) {}
    AnalyticsValue(const char* text) : m_value(std::string(text ? text : "")) {}
    AnalyticsValue(std::string_view text) : m_value(std::string(text)) {}
    AnalyticsValue(std::int32_t number) : m_value(number) {}
    AnalyticsValue(long number) : m_value(static_cast<std::int64_t>(number)) {}
    AnalyticsValue(long long number) : m_value(static_cast<std::int64_t>(number)) {}
    AnalyticsValue(float number) : m_value(number) {}
    AnalyticsValue(double number) : m_value(number) {}
    AnalyticsValue(bool flag) : m_value(flag) {}

    const Variant& Value() const { return m_value; }
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(m_value);
    }
    // The value as text: numbers in their shortest form, flags as "true" or "false".
    std::string Text() const;

    bool operator==(const AnalyticsValue&) const = default;
    // Only a text value equals a text.
    bool operator==(std::string_view text) const {
        const std::string* held = std::get_if<std::string>(&m_value);
        return held && *held == text;
    }
    bool operator==(const char* text) const { return *this == std::string_view(text ? text : ""); }
    bool operator==(const std::string& text) const { return *this == std::string_view(text); }
    // The value's text, for test messages.
    friend std::ostream& operator<<(std::ostream& out, const AnalyticsValue& value);

private:
    Variant m_value{std::string()};
};

// An event's properties in the order they were given.
using AnalyticsProperties = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace VEDErire
