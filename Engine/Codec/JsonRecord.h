#pragma once

// JSON for plain records: a struct with public fields and one ZUV_RECORD(Type, field, ...) line.
//
//   struct Item { std::string id; float price = 0; ZUV_RECORD(Item, id, price) };
//   std::string text = Engine::Json::ToJson(item);
//   std::optional<Item> copy = Engine::Json::FromJson<Item>(text, &error);
//
// Keys are the field names in declaration order, output is compact, enumerations travel as
// integers. Reading parses the whole text first and only then applies it, so malformed input
// never leaves a record half written, and a text that would build more than MAX_RECORD_BYTES
// is refused before it builds anything (a long one before its document is built, too). A key missing from the
// input keeps the field's value, an extra key is ignored, a value of the wrong type leaves its field as it
// was (one warning per read). Nested records are overwritten in place; a list in the input replaces the whole
// list.
//
// The JSON library stays in JsonRecord.cpp: the templates here only walk fields and talk to
// the small Writer and Value types below.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Declares the record's fields, in the order they are written. Goes inside the struct, once.
#define ZUV_RECORD(Type, ...)                            \
public:                                                  \
    using ZuvRecordType = Type;                          \
    static constexpr std::string_view ZuvFieldList() {   \
        return #__VA_ARGS__;                             \
    }                                                    \
    template <class ZuvVisitor_>                         \
    void ZuvVisitFields(ZuvVisitor_&& zuvVisit_) {       \
        zuvVisit_(__VA_ARGS__);                          \
    }                                                    \
    template <class ZuvVisitor_>                         \
    void ZuvVisitFields(ZuvVisitor_&& zuvVisit_) const { \
        zuvVisit_(__VA_ARGS__);                          \
    }

namespace Engine::Json {

// The most a read may build into a record: its lists, their elements and its texts. A short text
// can ask for a great deal, since each "{}" of a list is a whole record (8 MiB of them into a list
// of 1.7 KiB records would ask for 4.8 GB), so the read counts it on the parsed text before it
// applies anything. The longest lists the app reads (match history, tournaments, friends) are
// pages of at most a few thousand records of under 2 KiB, tens of MiB even at the 8 MiB reply
// cap; this is room for 150 000 such records, and still within what a phone gives an app.
inline constexpr std::size_t MAX_RECORD_BYTES = std::size_t{256} << 20;

// True for a type that declares its own field list with ZUV_RECORD (a type that only inherits
// one from a base is not a record: its own fields would be lost).
template <class T>
concept IsRecord = requires {
    typename T::ZuvRecordType;
}
&&std::is_same_v<typename T::ZuvRecordType, T>;

// Builds compact JSON text. Commas are placed by the writer itself.
class Writer {
public:
    void BeginObject();
    void EndObject();
    void Key(std::string_view key);
    void BeginArray();
    void EndArray();
    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void UInt(uint64_t value);
    // Shortest text that reads back to the same value; NaN and infinities have no JSON form
    // and are written as 0 with a warning.
    void Float(float value);
    void Double(double value);
    // UTF-8; invalid sequences are written as U+FFFD with a warning.
    void String(std::string_view value);

    const std::string& Text() const { return m_out; }
    std::string Take() { return std::move(m_out); }

private:
    void BeforeValue();

    std::string m_out;
    bool m_needComma = false;
    bool m_afterKey = false;
};

namespace Detail {
struct DocumentData;
}

// A read-only view of one value in a parsed Document; valid while the document lives.
// A default-constructed Value is "no value" and converts to false.
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    Value() = default;
    explicit operator bool() const { return m_doc != nullptr; }

    Kind GetKind() const;
    bool IsObject() const { return m_doc && GetKind() == Kind::Object; }
    bool IsArray() const { return m_doc && GetKind() == Kind::Array; }
    // The JSON type's name, for messages: "null", "boolean", "number", "string", "array", "object".
    std::string_view KindName() const;

    // Each getter returns false, leaving `out` alone, when the value does not fit.
    bool GetBool(bool& out) const;
    // Integral numbers only (3 and 3.0, not 3.5), within the range of the target.
    bool GetInt64(int64_t& out) const;
    bool GetUInt64(uint64_t& out) const;
    // Any finite number within the target's range, rounded to nearest.
    bool GetFloat(float& out) const;
    bool GetDouble(double& out) const;
    bool GetString(std::string_view& out) const;

    // Objects: the member with this key (the last one if the key repeats), or no value.
    Value Find(std::string_view key) const;
    // Arrays and objects: the number of elements, the first one, and the one after this.
    std::size_t Size() const;
    Value FirstChild() const;
    Value Next() const;
    // The key of an object member.
    std::string_view Key() const;

private:
    friend class Document;
    Value(const Detail::DocumentData* doc, uint32_t index) : m_doc(doc), m_index(index) {}

    const Detail::DocumentData* m_doc = nullptr;
    uint32_t m_index = 0;
};

// A whole JSON text, parsed.
class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // Returns false with an error text (also logged) on malformed JSON: the kind of error and its
    // byte offset, never the text, which may hold tokens. Nesting of any depth is read without
    // recursion.
    bool Parse(std::string_view text, std::string* error = nullptr);
    // The top-level value, or no value before a successful Parse.
    Value Root() const;

private:
    std::unique_ptr<Detail::DocumentData> m_data;
};

namespace Detail {

template <class T>
inline constexpr bool ALWAYS_FALSE = false;

template <class T>
struct IsVectorT : std::false_type {};
template <class E, class A>
struct IsVectorT<std::vector<E, A>> : std::true_type {};

constexpr bool IsIdentifierStart(char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsIdentifierChar(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

constexpr std::size_t CountFields(std::string_view list) {
    if (Trim(list).empty()) return 0;
    std::size_t n = 1;
    for (char c : list) n += c == ',' ? 1 : 0;
    return n;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> SplitFields(std::string_view list) {
    std::array<std::string_view, N> names{};
    std::size_t n = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; N > 0 && i <= list.size(); ++i) {
        if (i == list.size() || list[i] == ',') {
            names[n++] = Trim(list.substr(start, i - start));
            start = i + 1;
        }
    }
    return names;
}

// Every name a plain identifier, none twice.
template <std::size_t N>
constexpr bool ValidFieldNames(const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i].empty() || !IsIdentifierStart(names[i][0])) return false;
        for (char c : names[i]) {
            if (!IsIdentifierChar(c)) return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (names[j] == names[i]) return false;
        }
    }
    return true;
}

template <IsRecord T>
inline constexpr auto FIELD_NAMES = SplitFields<CountFields(T::ZuvFieldList())>(T::ZuvFieldList());

// Counts values of the wrong type met while applying a document, and logs them once.
class ReadReport {
public:
    void Mismatch(std::string_view field, const Value& got, std::string_view expected, bool element);
    void Flush() const;

private:
    int m_count = 0;
    std::string m_first;
};

// The JSON type a field of type T reads from, for messages.
template <class T>
constexpr std::string_view ExpectedKind() {
    if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return "integer in range";
    else if constexpr (std::is_floating_point_v<T>)
        return "number in range";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (IsVectorT<T>::value)
        return "array";
    else
        return "object";
}

template <class T>
void WriteValue(Writer& w, const T& value);

template <IsRecord T>
void WriteRecord(Writer& w, const T& record) {
    constexpr auto& names = FIELD_NAMES<T>;
    static_assert(ValidFieldNames(names), "ZUV_RECORD: list each field once, by its plain name");
    w.BeginObject();
    record.ZuvVisitFields([&w](const auto&... fields) {
        static_assert(sizeof...(fields) == names.size());
        [[maybe_unused]] std::size_t i = 0;
        ((w.Key(names[i++]), WriteValue(w, fields)), ...);
    });
    w.EndObject();
}

template <class T>
void WriteValue(Writer& w, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(w, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) <= sizeof(int64_t));
        if constexpr (std::is_signed_v<T>) {
            w.Int(static_cast<int64_t>(value));
        } else {
            w.UInt(static_cast<uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        w.Double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.String(value);
    } else if constexpr (IsRecord<T>) {
        WriteRecord(w, value);
    } else if constexpr (IsVectorT<T>::value) {
        w.BeginArray();
        for (const auto& element : value) WriteValue(w, element);
        w.EndArray();
    } else {
        static_assert(ALWAYS_FALSE<T>,
                      "record fields may be bool, integers, float, double, std::string, enumerations, "
                      "records or std::vector of these");
    }
}

// Reads `value` into `out`; returns false, leaving `out` as it was, when the type is wrong.
template <class T>
bool ReadValue(const Value& value, T& out, std::string_view field, ReadReport& report);

template <class F>
void ReadField(const Value& object, std::string_view name, F& field, ReadReport& report) {
    if (Value v = object.Find(name)) {
        if (!ReadValue(v, field, name, report)) report.Mismatch(name, v, ExpectedKind<F>(), false);
    }
}

template <IsRecord T>
void ReadRecord(const Value& object, T& record, ReadReport& report) {
    constexpr auto& names = FIELD_NAMES<T>;
    static_assert(ValidFieldNames(names), "ZUV_RECORD: list each field once, by its plain name");
    record.ZuvVisitFields([&object, &report](auto&... fields) {
        static_assert(sizeof...(fields) == names.size());
        [[maybe_unused]] std::size_t i = 0;
        (ReadField(object, names[i++], fields, report), ...);
    });
}

template <class T>
bool ReadInteger(const Value& value, T& out) {
    static_assert(sizeof(T) <= sizeof(int64_t));
    if constexpr (std::is_signed_v<T>) {
        int64_t v = 0;
        if (!value.GetInt64(v)) return false;
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            v > static_cast<int64_t>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(v);
    } else {
        uint64_t v = 0;
        if (!value.GetUInt64(v)) return false;
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(v);
    }
    return true;
}

template <class T>
bool ReadValue(const Value& value, T& out, std::string_view field, ReadReport& report) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.GetBool(out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadValue(value, raw, field, report)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(value, out);
    } else if constexpr (std::is_same_v<T, float>) {
        return value.GetFloat(out);
    } else if constexpr (std::is_same_v<T, double>) {
        return value.GetDouble(out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view text;
        if (!value.GetString(text)) return false;
        out.assign(text);
        return true;
    } else if constexpr (IsRecord<T>) {
        if (!value.IsObject()) return false;
        ReadRecord(value, out, report);
        return true;
    } else if constexpr (IsVectorT<T>::value) {
        if (!value.IsArray()) return false;
        using E = typename T::value_type;
        T list;
        list.reserve(value.Size());
        for (Value e = value.FirstChild(); e; e = e.Next()) {
            // An element of the wrong type stays default-constructed.
            if constexpr (std::is_same_v<E, bool>) {
                bool b{};
                if (!ReadValue(e, b, field, report)) report.Mismatch(field, e, ExpectedKind<E>(), true);
                list.push_back(b);
            } else {
                E& element = list.emplace_back();
                if (!ReadValue(e, element, field, report)) report.Mismatch(field, e, ExpectedKind<E>(), true);
            }
        }
        out = std::move(list);
        return true;
    } else {
        static_assert(ALWAYS_FALSE<T>,
                      "record fields may be bool, integers, float, double, std::string, enumerations, "
                      "records or std::vector of these");
        return false;
    }
}

// Reports why a document cannot be applied to a record (its top level is not an object).
bool CheckTopLevel(const Document& doc, std::string* error);

// The heap bytes a read would build, counted ahead of it; it stops at the first value that does
// not fit, and remembers that value for the error line.
class BuildBudget {
public:
    explicit BuildBudget(std::size_t bytes) : m_bytes(bytes), m_left(bytes) {}

    // Takes `count` items of `size` bytes each (a list's elements, a text's bytes) for `field`.
    bool Take(std::size_t count, std::size_t size, std::string_view field, bool list) {
        if (size != 0 && count > m_left / size) {
            m_field = field;
            m_count = count;
            m_size = size;
            m_list = list;
            return false;
        }
        m_left -= count * size;
        return true;
    }

    // "would build more than 256 MiB of records (field 'matches': a list of N elements of S bytes)"
    std::string Describe() const;

private:
    std::size_t m_bytes;
    std::size_t m_left;
    std::string_view m_field;
    std::size_t m_count = 0;
    std::size_t m_size = 0;
    bool m_list = false;
};

// Whether a value of type T can own heap memory; the others live inside their record or list.
template <class T>
inline constexpr bool BUILDS_ON_HEAP = std::is_same_v<T, std::string> || IsVectorT<T>::value || IsRecord<T>;

template <class T>
bool CountValue(const Value& value, const T& prototype, std::string_view field, BuildBudget& budget);

template <class F>
bool CountField(const Value& object, std::string_view name, const F& field, BuildBudget& budget) {
    if constexpr (BUILDS_ON_HEAP<F>) {
        Value v = object.Find(name);
        return !v || CountValue(v, field, name, budget);
    } else {
        return true;
    }
}

// What ReadRecord would build into `record`, whose fields give only their types here. False as
// soon as the budget is spent.
template <IsRecord T>
bool CountRecord(const Value& object, const T& record, BuildBudget& budget) {
    constexpr auto& names = FIELD_NAMES<T>;
    bool fits = true;
    record.ZuvVisitFields([&object, &budget, &fits](const auto&... fields) {
        static_assert(sizeof...(fields) == names.size());
        [[maybe_unused]] std::size_t i = 0;
        fits = (CountField(object, names[i++], fields, budget) && ...);
    });
    return fits;
}

// Mirrors ReadValue: a value the read would skip (of the wrong type) builds nothing, a list
// builds every element it holds (the read reserves them all, and an element of the wrong type
// stays a default one), a text builds its length. What a field's default value holds is not
// counted: the app's records default to empty texts and lists.
template <class T>
bool CountValue(const Value& value, [[maybe_unused]] const T& prototype, std::string_view field,
                BuildBudget& budget) {
    if constexpr (std::is_same_v<T, std::string>) {
        std::string_view text;
        return !value.GetString(text) || budget.Take(text.size(), 1, field, false);
    } else if constexpr (IsRecord<T>) {
        return !value.IsObject() || CountRecord(value, prototype, budget);
    } else if constexpr (IsVectorT<T>::value) {
        using E = typename T::value_type;
        if (!value.IsArray() || value.Size() == 0) return true;
        if (!budget.Take(value.Size(), sizeof(E), field, true)) return false;
        if constexpr (BUILDS_ON_HEAP<E>) {
            // Gives the element's field types to the walk; made only once the list's elements
            // have been paid for, so a flood of small lists cannot make many of them.
            const E element{};
            for (Value e = value.FirstChild(); e; e = e.Next()) {
                if (!CountValue(e, element, field, budget)) return false;
            }
        }
        return true;
    } else {
        return true;
    }
}

// Reports a document that would build more than the budget: false, with the error text (also
// logged) giving the size it asked for and the text's, never the text.
bool RejectOverBudget(std::string_view text, const BuildBudget& budget, std::string* error);

// What a value at one place of a record builds on the heap, for counting a text as it is read.
struct Shape;
struct ShapeField {
    std::string_view name;
    const Shape* shape;
};
struct Shape {
    enum class Kind : uint8_t { Text, List, Record };
    Kind kind = Kind::Text;
    std::size_t elementSize = 0;          // a list's
    const Shape& (*element)() = nullptr;  // a list's, when its elements build on the heap
    std::vector<ShapeField> fields;       // a record's fields that build on the heap, in order
};

template <class T>
const Shape& ShapeOf(const T& prototype);

// Made on first use, so that a record may hold a list of itself.
template <class E>
const Shape& ElementShape() {
    static const E element{};
    return ShapeOf(element);
}

template <class T>
Shape MakeShape([[maybe_unused]] const T& prototype) {
    Shape shape;
    if constexpr (std::is_same_v<T, std::string>) {
        shape.kind = Shape::Kind::Text;
    } else if constexpr (IsVectorT<T>::value) {
        using E = typename T::value_type;
        shape.kind = Shape::Kind::List;
        shape.elementSize = sizeof(E);
        if constexpr (BUILDS_ON_HEAP<E>) shape.element = &ElementShape<E>;
    } else {
        static_assert(IsRecord<T>);
        constexpr auto& names = FIELD_NAMES<T>;
        shape.kind = Shape::Kind::Record;
        prototype.ZuvVisitFields([&shape](const auto&... fields) {
            [[maybe_unused]] std::size_t i = 0;
            auto add = [&shape](std::string_view name, const auto& field) {
                if constexpr (BUILDS_ON_HEAP<std::decay_t<decltype(field)>>)
                    shape.fields.push_back({name, &ShapeOf(field)});
            };
            (add(names[i++], fields), ...);
        });
    }
    return shape;
}

// One per type: the field types are all it reads of the prototype.
template <class T>
const Shape& ShapeOf(const T& prototype) {
    static const Shape shape = MakeShape(prototype);
    return shape;
}

// From this length on, a text is counted as it is read, before any document is built: a
// document takes some twenty bytes per byte of text, and a text that would build too much
// should not cost that first. Shorter texts are counted on their document.
inline constexpr std::size_t COUNT_FIRST_BYTES = std::size_t{64} << 10;

// Reads `text` once, building nothing but a note of the values that a read into a record of
// `shape` would build, and counts them as CountRecord counts a document. False, with the error
// that parsing, the top-level check or RejectOverBudget gives (also logged), when any of them
// would refuse the text.
bool CountText(std::string_view text, const Shape& shape, std::size_t maxBytes, std::string* error);

// The values that parses have built into documents so far, for tests.
std::size_t DocumentValuesBuilt();

}  // namespace Detail

// The record as compact JSON.
template <IsRecord T>
std::string ToJson(const T& record) {
    Writer w;
    Detail::WriteRecord(w, record);
    return w.Take();
}

// Reads `text` into an existing record: only what the text holds is overwritten. Malformed
// JSON, a top level that is not an object, or a text that would build more than `maxBytes`
// returns false with an error text (also logged) and leaves the record untouched.
template <IsRecord T>
bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr,
                       std::size_t maxBytes = MAX_RECORD_BYTES) {
    // The record itself is there already: only what the text adds to it counts.
    const bool countFirst = text.size() >= Detail::COUNT_FIRST_BYTES;
    if (countFirst && !Detail::CountText(text, Detail::ShapeOf(record), maxBytes, error)) return false;
    Document doc;
    if (!doc.Parse(text, error) || !Detail::CheckTopLevel(doc, error)) return false;
    if (!countFirst) {
        Detail::BuildBudget budget(maxBytes);
        if (!Detail::CountRecord(doc.Root(), record, budget))
            return Detail::RejectOverBudget(text, budget, error);
    }
    Detail::ReadReport report;
    Detail::ReadRecord(doc.Root(), record, report);
    report.Flush();
    if (error) error->clear();
    return true;
}

// A new record read from `text`; fields the text does not hold keep their defaults.
template <IsRecord T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr,
                          std::size_t maxBytes = MAX_RECORD_BYTES) {
    static_assert(std::is_default_constructible_v<T>, "FromJson needs a default-constructible record");
    std::optional<T> record(std::in_place);
    if (!FromJsonOverwrite(text, *record, error, maxBytes)) return std::nullopt;
    return record;
}

}  // namespace Engine::Json
