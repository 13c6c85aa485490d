#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class Object;

// What a tween is found by: a number, a text or an object. Looking tweens up by an object matches
// the tweens whose target or id is that object.
class TweenId {
public:
    TweenId() = default;
    template <std::integral I>
    requires(!std::same_as<I, bool>) TweenId(I value) : m_value(static_cast<std::int64_t>(value)) {}
    TweenId(const char* text) : m_value(std::string(text ? text : "")) {}
    TweenId(std::string text) : m_value(std::move(text)) {}
    TweenId(std::string_view text) : m_value(std::string(text)) {}
    TweenId(const Object* object) : m_value(static_cast<const void*>(object)) {}
    TweenId(bool) = delete;

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    // The object this id stands for, or null when it is a number or a text.
    const void* object() const {
        auto* p = std::get_if<const void*>(&m_value);
        return p ? *p : nullptr;
    }
    std::string ToString() const;

    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, std::int64_t, std::string, const void*> m_value;
};

inline std::string TweenId::ToString() const {
    if (auto* n = std::get_if<std::int64_t>(&m_value)) return std::to_string(*n);
    if (auto* s = std::get_if<std::string>(&m_value)) return *s;
    if (std::holds_alternative<const void*>(m_value)) return "<object>";
    return "";
}

}  // namespace Engine
