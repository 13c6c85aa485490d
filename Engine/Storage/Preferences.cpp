/*
 * Keeps typed values in memory and moves them to and from one JSON file through DataFolder. The
 * first access to the values runs Load by way of Loaded(); setters and deletes then change the map
 * and mark it dirty, and Save writes it out. One mutex guards the whole Store: public methods take
 * it themselves or leave that to Set, while Loaded, Load and Find expect it to be held already. It
 * is not recursive, so those helpers must not lock it again. A stored file looks like {"version":
 * 1, "values": {"volume": {"float": 0.5}}}.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Codec/JsonTree.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace Engine {
namespace {

using JsonTree = nlohmann::json;
using Value = std::variant<std::string, int32_t, float>;

constexpr int FORMAT_VERSION = 1;
constexpr const char* DAMAGED_SUFFIX = ".damaged";

// JSON has no words for these, so they are written as strings.
constexpr const char* NAN_TEXT = "NaN";
constexpr const char* INFINITY_TEXT = "Infinity";
constexpr const char* NEGATIVE_INFINITY_TEXT = "-Infinity";

struct Store {
    std::mutex mutex;
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;
    // Set as soon as a load is tried, even if it fails, so a bad file is read and reported once
    // and not on every access.
    bool loaded = false;
    // True when the next Save has something to write: a changed value, or a file that has to be
    // replaced because it was damaged or unreadable.
    bool dirty = false;
};

Store& State() {
    static Store store;
    return store;
}

// Decodes each sequence and checks the resulting code point. The bytes E2 82 AC start with 2 and
// become 0x82, then 0x20AC, which is accepted for length 3.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        int length;
        uint32_t code;
        if ((byte & 0xe0) == 0xc0) {
            length = 2;
            code = byte & 0x1f;
        } else if ((byte & 0xf0) == 0xe0) {
            length = 3;
            code = byte & 0x0f;
        } else if ((byte & 0xf8) == 0xf0) {
            length = 4;
            code = byte & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop below would
        // read past it.
        if (i + static_cast<std::size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        static constexpr uint32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses code points written longer than needed, those past the Unicode limit, and
        // surrogates. C0 80 decodes to 0 in two bytes, below the 0x80 minimum for that length.
        if (code < MIN_FOR_LENGTH[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// The JSON writer would print NaN and infinities as null, which FloatFromJson does not accept, so
// they take the string forms it knows.
JsonTree FloatToJson(float value) {
    if (std::isnan(value)) return NAN_TEXT;
    if (std::isinf(value)) return value > 0 ? INFINITY_TEXT : NEGATIVE_INFINITY_TEXT;
    // Every float is exactly a double, and the JSON writer prints doubles so they read back exactly.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const JsonTree& json) {
    if (json.is_number()) {
        // Written values are exact; a hand-edited one such as 0.1 takes the nearest float.
        double value = json.get<double>();
        // The range test must come before the cast, since converting a double beyond the float
        // range is undefined. 1e39 is a valid double but is refused here. Writing the test as a
        // negated <= refuses NaN too.
        if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
            return std::nullopt;
        return static_cast<float>(value);
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == NAN_TEXT) return std::numeric_limits<float>::quiet_NaN();
        if (text == INFINITY_TEXT) return std::numeric_limits<float>::infinity();
        if (text == NEGATIVE_INFINITY_TEXT) return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// Accepts an object with exactly one key, which names the type, such as {"int": 5}. A wrong type
// name, a mismatched value or a number out of range gives nullopt, and ReadValues then drops that
// key alone.
std::optional<Value> ValueFromJson(const JsonTree& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    auto only = entry.begin();
    const std::string& type = only.key();
    const JsonTree& value = only.value();
    if (type == "string" && value.is_string()) return Value(value.get<std::string>());
    if (type == "int" && value.is_number_integer()) {
        // Read as unsigned, a number past 2^63 would wrap into range.
        if (value.is_number_unsigned() &&
            value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            return std::nullopt;
        }
        int64_t wide = value.get<int64_t>();
        // The value is checked in 64 bits before it is narrowed, so -3000000000 is refused instead
        // of turning into some other int32_t.
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return Value(static_cast<int32_t>(wide));
    }
    if (type == "float") {
        if (auto f = FloatFromJson(value)) return Value(*f);
    }
    return std::nullopt;
}

// The inverse of ValueFromJson. The last branch takes whatever is left to be a float, so a new
// alternative in Value needs its own branch in both functions.
JsonTree ValueToJson(const Value& value) {
    JsonTree entry = JsonTree::object();
    if (const auto* s = std::get_if<std::string>(&value)) {
        entry["string"] = *s;
    } else if (const auto* i = std::get_if<int32_t>(&value)) {
        entry["int"] = *i;
    } else {
        entry["float"] = FloatToJson(std::get<float>(value));
    }
    return entry;
}

// Keeps the unreadable original beside the file before the next save replaces it.
std::string KeepDamagedCopy(const std::string& text) {
    // The name is fixed, so a later damaged file replaces the copy of an earlier one. If the copy
    // cannot be written, the returned text is empty and the log message just leaves it out.
    std::string name = std::string(Preferences::FILE_NAME) + DAMAGED_SUFFIX;
    if (!DataFolder::WriteFileAtomic(name, std::string_view(text))) return "";
    return "; the old file is kept as " + name;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a number token is too large for a double. The JSON library stops the whole file at
// such a number; a number too small for one reads as zero.
bool OverflowsDouble(std::string_view token) {
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars reports the same error for too large and too small, so the rest of the function
    // tells them apart. A token it does not consume whole is left for the JSON parser to judge.
    if (error != std::errc::result_out_of_range || end != token.data() + token.size()) return false;
    // Out of range either way: too large when the first significant digit, moved by the
    // exponent, stands at or above the units.
    const std::size_t mark = token.find_first_of("eE");
    const std::string_view digits = token.substr(0, mark);
    // Without a decimal point, find gives npos and min puts the point after the last digit.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    // The power of ten of the first significant digit: 2 for 123.4, and -3 for 0.001. With the
    // exponent added, 0.001e400 gives 397 and counts as too large, while 1e-400 gives -400 and
    // does not.
    long long order =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    if (mark != std::string_view::npos) {
        std::string_view exponent = token.substr(mark + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        // from_chars takes no leading plus sign, so the sign is cut off here and applied when
        // order is adjusted.
        if (!exponent.empty() && (exponent.front() == '+' || negative)) exponent.remove_prefix(1);
        long long e = 0;
        if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), e).ec != std::errc())
            e = std::numeric_limits<int>::max();  // longer than any double's exponent
        order += negative ? -e : e;
    }
    return order >= 0;
}

// The text with each number too large for a double written as a null of the same length, so
// that it drops only its own key and every byte offset stays where it was.
std::string WithHugeNumbersAsNull(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size();) {
        // Strings are skipped whole, so digits inside keys and text are never replaced. A
        // backslash also skips the character after it, which keeps an escaped quote from ending
        // the string early.
        if (out[i] == '"') {
            for (++i; i < out.size() && out[i] != '"'; ++i)
                if (out[i] == '\\') ++i;
            ++i;
        } else if (out[i] == '-' || IsDigit(out[i])) {
            // Takes every character that can occur in a number without checking the grammar;
            // OverflowsDouble returns false for a malformed run, which then stays as it was.
            std::size_t end = i + 1;
            while (end < out.size() && (IsDigit(out[end]) || out[end] == '.' || out[end] == 'e' ||
                                        out[end] == 'E' || out[end] == '+' || out[end] == '-'))
                ++end;
            // A number too large for a double has more than four characters: "null" fits.
            if (OverflowsDouble(std::string_view(out).substr(i, end - i)))
                out.replace(i, end - i, "null" + std::string(end - i - 4, ' '));
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

// Reads the file's values, dropping the keys of damaged ones; what is wrong with the whole file
// otherwise (empty when nothing is).
std::string ReadValues(const std::string& text, std::map<std::string, Value, std::less<>>& values,
                       std::vector<std::string>& dropped) {
    std::string parseError;
    // With the replacement, {"float": 1e400} is parsed as {"float": null}, which ValueFromJson
    // refuses, so one huge number costs one key and not the file.
    std::optional<JsonTree> root = Json::ParseTree<JsonTree>(WithHugeNumbersAsNull(text), parseError);
    if (!root) return parseError;
    if (!root->is_object()) return "it is not a JSON object";
    auto version = root->find("version");
    if (version == root->end() || *version != FORMAT_VERSION)
        return "its format version is missing or unknown";
    auto all = root->find("values");
    if (all == root->end() || !all->is_object()) return "it has no \"values\" object";
    for (const auto& [key, entry] : all->items()) {
        // Set never stores an empty key, so one found in the file is treated as damaged.
        std::optional<Value> value = key.empty() ? std::nullopt : ValueFromJson(entry);
        if (value) {
            values.emplace(key, std::move(*value));
        } else {
            dropped.push_back(key);
        }
    }
    return "";
}

// Replaces everything in memory with the file's content, including changes not yet saved. A
// missing file leaves an empty, clean store, so a Save right after it writes nothing.
void Load(Store& s) {
    s.values.clear();
    s.loaded = true;
    s.dirty = false;

    const std::string file = Preferences::FILE_NAME;
    std::optional<std::string> text = DataFolder::ReadText(file);
    if (!text) {
        // DataFolder has already said why when the file exists but cannot be read.
        if (DataFolder::Exists(file)) {
            Debug::LogWarning("Preferences: starting with no values; the next Save rewrites " + file);
            s.dirty = true;
        }
        return;
    }

    // Whatever stops the reading, the file counts as damaged: it is set aside and the app starts
    // with no values, never with half of them.
    std::vector<std::string> dropped;
    std::string damage;
    try {
        // values is filled while reading, so an exception can leave some entries behind; the
        // damage branch below clears them.
        damage = ReadValues(*text, s.values, dropped);
    } catch (const std::exception& e) {
        damage = "it cannot be read: " + Json::ErrorKind(e);
    }
    if (!damage.empty()) {
        s.values.clear();
        // KeepDamagedCopy writes the copy while this message is being built, so the call has to
        // stay even if the message changes. It uses the original text, not the one with the nulls
        // put in.
        Debug::LogError("Preferences: " + DataFolder::Resolve(file) + " is damaged (" + damage +
                        "); starting with no values" + KeepDamagedCopy(*text));
        s.dirty = true;
        return;
    }
    if (!dropped.empty()) {
        std::string names;
        for (const std::string& key : dropped) names += (names.empty() ? "\"" : ", \"") + key + "\"";
        Debug::LogError("Preferences: " + DataFolder::Resolve(file) + " has " +
                        std::to_string(dropped.size()) + " damaged value(s) (" + names +
                        "); they are dropped and the others kept" + KeepDamagedCopy(*text));
        // Marked dirty so that the next Save writes the file without the dropped keys, even if no
        // value is changed.
        s.dirty = true;
    }
}

Store& Loaded() {
    Store& s = State();
    if (!s.loaded) Load(s);
    return s;
}

// Shared by all setters. It takes the lock itself, so a caller must not hold it.
void Set(std::string_view key, Value value) {
    if (key.empty()) {
        Debug::LogError("Preferences: a key must not be empty; the value is not stored");
        return;
    }
    if (!IsValidUtf8(key)) {
        Debug::LogError("Preferences: a key must be valid UTF-8; the value is not stored");
        return;
    }
    std::lock_guard lock(State().mutex);
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    s.dirty = true;
}

template <class T>
const T* Find(Store& s, std::string_view key) {
    // Null both for an absent key and for a value of another type, so the getters answer either
    // case with the default. The pointer leads into the map and holds only while the lock is held.
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value)) {
        Debug::LogError("Preferences: the string for \"" + std::string(key) +
                        "\" is not valid UTF-8; it is not stored");
        return;
    }
    Set(key, Value(std::string(value)));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(State().mutex);
    const auto* value = Find<std::string>(Loaded(), key);
    // The string is copied into the result before the lock is released.
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Set(key, Value(value));
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) {
    std::lock_guard lock(State().mutex);
    const auto* value = Find<int32_t>(Loaded(), key);
    return value ? *value : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, Value(value));
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    std::lock_guard lock(State().mutex);
    Store& s = Loaded();
    if (const auto* value = Find<float>(s, key)) return *value;
    // An int is accepted where a float is asked for, but GetInt does not convert the other way.
    // Large ints are rounded: 16777217 comes back as 16777216.
    if (const auto* value = Find<int32_t>(s, key)) return static_cast<float>(*value);
    return defaultValue;
}

// True for a value of any type, so GetInt can still return its default for a key that exists as a
// string.
bool Preferences::HasKey(std::string_view key) {
    std::lock_guard lock(State().mutex);
    Store& s = Loaded();
    return s.values.find(key) != s.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(State().mutex);
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void Preferences::DeleteAll() {
    std::lock_guard lock(State().mutex);
    Store& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool Preferences::Save() {
    std::lock_guard lock(State().mutex);
    // Uses State() and not Loaded(): if nothing has been loaded, nothing can have changed, and the
    // file need not be read.
    Store& s = State();
    if (!s.loaded || !s.dirty) return true;
    JsonTree values = JsonTree::object();
    for (const auto& [key, value] : s.values) values[key] = ValueToJson(value);
    JsonTree root = {{"version", FORMAT_VERSION}, {"values", std::move(values)}};
    // The replace handler substitutes invalid UTF-8 where the default one would throw out of Save.
    // The setters check their text already, so this is a second line of defence.
    std::string text = root.dump(2, ' ', false, JsonTree::error_handler_t::replace);
    if (!DataFolder::WriteFileAtomic(FILE_NAME, std::string_view(text))) {
        Debug::LogWarning("Preferences: the values were not saved; they stay in memory for the next Save");
        return false;
    }
    // Cleared only after the write has succeeded; a failed Save leaves it set, so the next one
    // tries again.
    s.dirty = false;
    return true;
}

// Calls Load directly, because Loaded() would skip a store that is already loaded. Unsaved changes
// are lost.
void Preferences::Reload() {
    std::lock_guard lock(State().mutex);
    Load(State());
}

}  // namespace Engine
