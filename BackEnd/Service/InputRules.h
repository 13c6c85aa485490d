#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {
class Value;
}

namespace BackEnd::InputRules {

// The most characters (code points) each stored text may hold. The app's own fields stay within
// these (its forms cap their input at the same figures), so only a hand-made request meets them.
inline constexpr std::size_t MIN_NICKNAME = 3;
inline constexpr std::size_t MAX_NICKNAME = 24;
inline constexpr std::size_t MAX_EMAIL = 254;  // the longest address mail can carry
inline constexpr std::size_t MIN_PASSWORD = 6;
inline constexpr std::size_t MAX_PASSWORD = 256;  // hashed, never stored as sent
inline constexpr std::size_t MAX_LANGUAGE = 16;   // "en", "pt-BR", "zh-Hant-TW"
inline constexpr std::size_t MAX_DEVICE_ID = 128;
inline constexpr std::size_t MAX_NAME = 100;  // a first name, a surname, an account holder
inline constexpr std::size_t MAX_PHONE = 32;
inline constexpr std::size_t MAX_ADDRESS = 200;
inline constexpr std::size_t MAX_CITY = 100;
inline constexpr std::size_t MAX_COUNTRY = 100;
inline constexpr std::size_t MAX_POSTAL_CODE = 16;
inline constexpr std::size_t MAX_SWIFT = 16;
inline constexpr std::size_t MAX_IBAN = 42;
inline constexpr std::size_t MAX_CODE = 32;  // a promotion code
inline constexpr std::size_t MAX_MATCH_ID = 36;
inline constexpr std::size_t MAX_MESSAGE = 2000;  // a support message

// Every check below answers nothing for an acceptable text and a short reason for a refusal,
// meant for a 400 reply; `field` names the text in that reason.

// Well-formed UTF-8 of at most `maxCharacters` code points.
std::optional<std::string> CheckText(std::string_view field, std::string_view text,
                                     std::size_t maxCharacters);
// A person's name or a nickname: a CheckText that also refuses control characters (C0, C1) and
// the marks that reorder text (U+200E/F, U+202A-202E, U+2066-2069), which would let a name
// pass for another one on screen.
std::optional<std::string> CheckName(std::string_view field, std::string_view text,
                                     std::size_t maxCharacters);
// A CheckName of MIN_NICKNAME to MAX_NICKNAME characters.
std::optional<std::string> CheckNickname(std::string_view nickname);
// One "local@domain" with a dot inside the domain, no blanks or control characters, at most
// MAX_EMAIL bytes.
std::optional<std::string> CheckEmail(std::string_view email);
// The nickname (empty: none given), the language and the device identifier of a quick account.
std::optional<std::string> CheckQuickAccount(std::string_view nickname, std::string_view language,
                                             std::string_view deviceId);
// The e-mail, the password, the nickname (empty: none given) and the language of a sign-up.
std::optional<std::string> CheckSignUp(std::string_view email, std::string_view password,
                                       std::string_view nickname, std::string_view language = {});

// A form-encoded text ("a%20b", "a+b") as typed; nullopt when an escape is broken.
std::optional<std::string> FormDecoded(std::string_view text);

bool IsValidUtf8(std::string_view text);
// The parts of a route between its slashes (empty parts kept).
std::vector<std::string> Segments(std::string_view route);
// Code points of well-formed UTF-8.
std::size_t CharacterCount(std::string_view text);
bool HasControlOrBidi(std::string_view text);

// True when an object anywhere in the JSON text names a key twice ("a" and "\u0061" are the same
// key). Readers take one of the two silently, so a body that moves money refuses them; a text
// that is not JSON is false (its handler refuses it as it is).
bool HasDuplicateKeys(std::string_view text);
// The same for a document already parsed.
bool HasDuplicateKeys(const Engine::Json::Value& root);
// The refusal of such a body.
inline constexpr std::string_view REPEATED_KEY = "the body names a key twice";

// At most `limit` events per key (a client's address) in each window of `seconds`, counted from
// the key's first event of the window; a limit of 0 allows everything. Keys whose window has
// passed are forgotten as others come, so that a stream of addresses cannot grow it for good.
class WindowLimit {
public:
    WindowLimit(int limit, std::int64_t seconds) : m_limit(limit), m_seconds(seconds) {}
    void SetLimit(int limit) { m_limit = limit; }
    // Counts the event and answers whether it is within the limit; a refused one is not counted.
    bool Take(const std::string& key, std::int64_t now);

private:
    struct Window {
        std::int64_t start = 0;
        int count = 0;
    };
    int m_limit;
    std::int64_t m_seconds;
    std::map<std::string, Window> m_windows;
};

}  // namespace BackEnd::InputRules
