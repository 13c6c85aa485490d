#include "Engine/Codec/JsonRecord.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Engine/Codec/JsonErrors.h"
#include "Engine/Core/Log.h"

namespace Engine::Json {
namespace Detail {

// Nodes live in one vector, strings in one arena: a parse makes two growing buffers instead of
// an allocation per value. Children are linked through `next`, in document order.
struct Node {
    Value::Kind kind = Value::Kind::Null;
    uint32_t next = 0;  // 0: none (the root, index 0, is nobody's sibling)
    uint32_t first = 0;
    uint32_t count = 0;
    uint32_t keyOffset = 0;
    uint32_t keyLength = 0;
    uint32_t textOffset = 0;  // a string's value, or a fractional number's text as written
    uint32_t textLength = 0;
    union {
        bool b;
        int64_t i;
        uint64_t u;
        double d;
    } number{};
};

struct DocumentData {
    std::vector<Node> nodes;
    std::string arena;
};

namespace {

constexpr std::size_t MAX_TEXT = std::numeric_limits<uint32_t>::max() - 1;

// Builds the node tree from the parser's events.
class Builder {
public:
    using json = nlohmann::json;

    Builder(std::string_view text, DocumentData& data) : m_text(text), m_data(data) {}

    const std::string& Error() const { return m_error; }
    bool HasValue() const { return !m_data.nodes.empty(); }

    bool null() {
        Add(Value::Kind::Null);
        return true;
    }
    bool boolean(bool value) {
        Add(Value::Kind::Bool).number.b = value;
        return true;
    }
    bool number_integer(json::number_integer_t value) {
        Add(Value::Kind::Integer).number.i = value;
        return true;
    }
    bool number_unsigned(json::number_unsigned_t value) {
        Add(Value::Kind::Unsigned).number.u = value;
        return true;
    }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        Node& node = Add(Value::Kind::Float);
        node.number.d = value;
        Store(text, node.textOffset, node.textLength);
        return true;
    }
    bool string(json::string_t& value) {
        Node& node = Add(Value::Kind::String);
        Store(value, node.textOffset, node.textLength);
        return true;
    }
    bool binary(json::binary_t& /*value*/) {
        m_error = "binary values have no JSON form";
        return false;
    }
    bool start_object(std::size_t /*elements*/) {
        Open(Value::Kind::Object);
        return true;
    }
    bool key(json::string_t& value) {
        Store(value, m_keyOffset, m_keyLength);
        return true;
    }
    bool end_object() {
        m_open.pop_back();
        return true;
    }
    bool start_array(std::size_t /*elements*/) {
        Open(Value::Kind::Array);
        return true;
    }
    bool end_array() {
        m_open.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& ex) {
        m_error = DescribeParseError(m_text, position, ex);
        return false;
    }

private:
    struct OpenNode {
        uint32_t index;
        uint32_t last;
    };

    Node& Add(Value::Kind kind) {
        auto index = static_cast<uint32_t>(m_data.nodes.size());
        Node& node = m_data.nodes.emplace_back();
        node.kind = kind;
        if (!m_open.empty()) {
            OpenNode& open = m_open.back();
            Node& parent = m_data.nodes[open.index];
            if (parent.count == 0) {
                parent.first = index;
            } else {
                m_data.nodes[open.last].next = index;
            }
            open.last = index;
            ++parent.count;
            if (parent.kind == Value::Kind::Object) {
                node.keyOffset = m_keyOffset;
                node.keyLength = m_keyLength;
            }
        }
        return node;
    }

    void Open(Value::Kind kind) {
        Add(kind);
        m_open.push_back({static_cast<uint32_t>(m_data.nodes.size() - 1), 0});
    }

    void Store(std::string_view text, uint32_t& offset, uint32_t& length) {
        offset = static_cast<uint32_t>(m_data.arena.size());
        length = static_cast<uint32_t>(text.size());
        m_data.arena.append(text);
    }

    std::string_view m_text;
    DocumentData& m_data;
    std::vector<OpenNode> m_open;
    uint32_t m_keyOffset = 0;
    uint32_t m_keyLength = 0;
    std::string m_error;
};

const Node& NodeOf(const DocumentData* doc, uint32_t index) {
    return doc->nodes[index];
}

std::string_view TextOf(const DocumentData* doc, uint32_t offset, uint32_t length) {
    return std::string_view(doc->arena).substr(offset, length);
}

// 2^63 and 2^64, exactly representable as doubles.
constexpr double TWO_63 = 9223372036854775808.0;
constexpr double TWO_64 = 18446744073709551616.0;

bool IsIntegral(double d) {
    return std::isfinite(d) && std::trunc(d) == d;
}

}  // namespace

void ReadReport::Mismatch(std::string_view field, const Value& got, std::string_view expected, bool element) {
    if (m_count++ > 0) return;
    m_first = element ? "an element of field '" : "field '";
    m_first.append(field);
    m_first += "': expected ";
    m_first.append(expected);
    m_first += ", got ";
    m_first.append(got.KindName());
}

void ReadReport::Flush() const {
    if (m_count == 0) return;
    std::string line = "Json: ";
    line += std::to_string(m_count);
    line +=
        m_count == 1 ? " value of the wrong type was skipped (" : " values of the wrong type were skipped (";
    line += m_first;
    if (m_count > 1) line += ", and others";
    line += ")";
    Debug::LogWarning(line);
}

bool CheckTopLevel(const Document& doc, std::string* error) {
    Value root = doc.Root();
    if (root.IsObject()) return true;
    std::string message = "Json: the top level is ";
    message.append(root ? root.KindName() : "missing");
    message += ", not an object";
    Debug::LogError(message);
    if (error) *error = std::move(message);
    return false;
}

namespace {

std::string DescribeBytes(std::size_t bytes) {
    constexpr std::size_t MIB = std::size_t{1} << 20;
    if (bytes >= MIB && bytes % MIB == 0) return std::to_string(bytes / MIB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string BuildBudget::Describe() const {
    std::string out = "would build more than " + DescribeBytes(m_bytes) + " of records (field '";
    out.append(m_field);
    out += "': ";
    if (m_list) {
        out += "a list of " + std::to_string(m_count) + " elements of " + std::to_string(m_size) + " bytes";
    } else {
        out += "a text of " + std::to_string(m_count) + " bytes";
    }
    out += ")";
    return out;
}

bool RejectOverBudget(std::string_view text, const BuildBudget& budget, std::string* error) {
    // The count runs on the parsed document, which keeps no byte offsets: the line gives the
    // size of the whole text.
    std::string message = "Json: too large: " + DescribeError(text, text.size(), budget.Describe());
    Debug::LogError(message);
    if (error) *error = std::move(message);
    return false;
}

namespace {

std::atomic<std::size_t> g_valuesBuilt{0};

bool ReportMalformed(std::string reason, std::string* error) {
    std::string message = "Json: malformed input: " + reason;
    Debug::LogError(message);
    if (error) *error = std::move(message);
    return false;
}

// Runs the library's parser over `text` with `handler`: why the text is malformed, or nothing.
template <class Handler>
std::optional<std::string> ParseFailure(std::string_view text, Handler& handler) {
    if (text.size() > MAX_TEXT) return "the text is larger than 4 GiB";
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &handler);
    } catch (const std::exception& ex) {
        return DescribeError(text, text.size(), ErrorKind(ex));
    }
    if (!ok || !handler.HasValue())
        return handler.Error().empty() ? DescribeError(text, text.size(), "no value") : handler.Error();
    return std::nullopt;
}

constexpr uint32_t NONE = std::numeric_limits<uint32_t>::max();

// Follows a text through the shape of the record it is read into and notes each value that the
// read would build on the heap: a text, a list with elements, a record holding one of these. A
// value the read skips (at a key the record lacks, of the wrong type) gets no note, nor does
// anything inside it; a repeated key keeps its last value, as Value::Find does.
class Counter {
public:
    using json = nlohmann::json;

    Counter(std::string_view text, const Shape& root) : m_text(text), m_root(root) {}

    const std::string& Error() const { return m_error; }
    bool HasValue() const { return m_rootKind != nullptr; }
    const char* RootKind() const { return m_rootKind; }

    bool null() { return Scalar("null"); }
    bool boolean(bool /*value*/) { return Scalar("boolean"); }
    bool number_integer(json::number_integer_t /*value*/) { return Scalar("number"); }
    bool number_unsigned(json::number_unsigned_t /*value*/) { return Scalar("number"); }
    bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) {
        return Scalar("number");
    }
    bool string(json::string_t& value) {
        if (m_skip > 0) return true;
        Place place = Next("string");
        if (place.shape && place.shape->kind == Shape::Kind::Text && !value.empty())
            Deliver(AddNote(place, static_cast<uint32_t>(value.size())));
        else
            Deliver(NONE);
        return true;
    }
    bool binary(json::binary_t& /*value*/) {
        m_error = "binary values have no JSON form";
        return false;
    }
    bool start_object(std::size_t /*elements*/) {
        if (m_skip > 0 || !Open(Next("object"), Shape::Kind::Record)) ++m_skip;
        return true;
    }
    bool key(json::string_t& value) {
        if (m_skip > 0) return true;
        Frame& frame = m_frames.back();
        frame.slot = NONE;
        const std::vector<ShapeField>& fields = frame.shape->fields;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name == value) frame.slot = static_cast<uint32_t>(i);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*elements*/) {
        if (m_skip > 0 || !Open(Next("array"), Shape::Kind::List)) ++m_skip;
        return true;
    }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& ex) {
        m_error = DescribeParseError(m_text, position, ex);
        return false;
    }

    // Counts the notes in the order CountRecord walks a document.
    bool Fits(BuildBudget& budget) const { return m_rootNote == NONE || Walk(m_rootNote, budget); }

private:
    // Where a value lands: the field (or the list's field) it is read for, and what it builds.
    struct Place {
        const std::string_view* name = nullptr;
        const Shape* shape = nullptr;
    };
    struct Note {
        uint32_t place;  // into m_places
        uint32_t count;  // a text's bytes, a list's elements
        uint32_t first = NONE;
        uint32_t next = NONE;
    };
    struct Frame {
        Place place;
        const Shape* shape;
        uint32_t slots;                      // a record's: where its fields' notes start in m_slots
        uint32_t slot = NONE;                // a record's: the field of the member being read
        uint32_t count = 0;                  // a list's elements
        uint32_t first = NONE, last = NONE;  // a list's noted elements
    };

    bool Scalar(const char* kind) {
        if (m_skip == 0) {
            Next(kind);
            Deliver(NONE);
        }
        return true;
    }

    // The place of the next value; the root's kind is kept for the top-level check.
    Place Next(const char* kind) {
        if (m_frames.empty()) {
            if (m_rootKind) return {};
            m_rootKind = kind;
            return {&ROOT_NAME, &m_root};
        }
        Frame& frame = m_frames.back();
        if (frame.shape->kind == Shape::Kind::List) {
            ++frame.count;
            return frame.shape->element ? Place{frame.place.name, &frame.shape->element()} : Place{};
        }
        if (frame.slot == NONE) return {};
        const ShapeField& field = frame.shape->fields[frame.slot];
        return {&field.name, field.shape};
    }

    bool Open(Place place, Shape::Kind kind) {
        if (!place.shape || place.shape->kind != kind) {
            Deliver(NONE);
            return false;
        }
        Frame frame{place, place.shape, static_cast<uint32_t>(m_slots.size())};
        if (kind == Shape::Kind::Record) m_slots.resize(m_slots.size() + place.shape->fields.size(), NONE);
        m_frames.push_back(frame);
        return true;
    }

    bool Close() {
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        const Frame frame = m_frames.back();
        m_frames.pop_back();
        uint32_t note = NONE;
        if (frame.shape->kind == Shape::Kind::List) {
            if (frame.count > 0) {
                note = AddNote(frame.place, frame.count);
                m_notes[note].first = frame.first;
            }
        } else {
            // The fields' notes in declaration order.
            uint32_t first = NONE, last = NONE;
            for (std::size_t i = frame.slots; i < m_slots.size(); ++i) {
                if (m_slots[i] == NONE) continue;
                (last == NONE ? first : m_notes[last].next) = m_slots[i];
                last = m_slots[i];
            }
            m_slots.resize(frame.slots);
            if (first != NONE) {
                note = AddNote(frame.place, 0);
                m_notes[note].first = first;
            }
        }
        Deliver(note);
        return true;
    }

    uint32_t AddNote(Place place, uint32_t count) {
        const auto [at, added] =
            m_placeIndex.try_emplace({place.name, place.shape}, static_cast<uint32_t>(m_places.size()));
        if (added) m_places.push_back(place);
        m_notes.push_back({at->second, count});
        return static_cast<uint32_t>(m_notes.size() - 1);
    }

    // Hands the value just read (its note, or NONE) to the container it is in.
    void Deliver(uint32_t note) {
        if (m_frames.empty()) {
            if (m_rootNote == NONE && note != NONE) m_rootNote = note;
            return;
        }
        Frame& frame = m_frames.back();
        if (frame.shape->kind == Shape::Kind::List) {
            if (note == NONE) return;
            (frame.last == NONE ? frame.first : m_notes[frame.last].next) = note;
            frame.last = note;
        } else if (frame.slot != NONE) {
            // A later member with the same key replaces the earlier one, whatever it is.
            m_slots[frame.slots + frame.slot] = note;
        }
    }

    bool Walk(uint32_t index, BuildBudget& budget) const {
        const Note& note = m_notes[index];
        const Place& place = m_places[note.place];
        if (place.shape->kind == Shape::Kind::Text) return budget.Take(note.count, 1, *place.name, false);
        if (place.shape->kind == Shape::Kind::List &&
            !budget.Take(note.count, place.shape->elementSize, *place.name, true))
            return false;
        for (uint32_t child = note.first; child != NONE; child = m_notes[child].next)
            if (!Walk(child, budget)) return false;
        return true;
    }

    static constexpr std::string_view ROOT_NAME = "";

    std::string_view m_text;
    const Shape& m_root;
    const char* m_rootKind = nullptr;
    uint32_t m_rootNote = NONE;
    std::size_t m_skip = 0;  // depth inside a value that builds nothing
    std::vector<Frame> m_frames;
    std::vector<uint32_t> m_slots;
    std::vector<Note> m_notes;
    std::vector<Place> m_places;
    std::map<std::pair<const std::string_view*, const Shape*>, uint32_t> m_placeIndex;
    std::string m_error;
};

}  // namespace

bool CountText(std::string_view text, const Shape& shape, std::size_t maxBytes, std::string* error) {
    Counter counter(text, shape);
    if (std::optional<std::string> reason = ParseFailure(text, counter))
        return ReportMalformed(std::move(*reason), error);
    if (std::string_view(counter.RootKind()) != "object") {
        std::string message = "Json: the top level is " + std::string(counter.RootKind()) + ", not an object";
        Debug::LogError(message);
        if (error) *error = std::move(message);
        return false;
    }
    BuildBudget budget(maxBytes);
    if (!counter.Fits(budget)) return RejectOverBudget(text, budget, error);
    return true;
}

std::size_t DocumentValuesBuilt() {
    return g_valuesBuilt.load(std::memory_order_relaxed);
}

}  // namespace Detail

// ---- Writer ----

namespace {

void AppendEscaped(std::string& out, std::string_view s) {
    static constexpr char HEX[] = "0123456789abcdef";
    bool replaced = false;
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const unsigned char* end = p + s.size();
    while (p < end) {
        unsigned char c = *p;
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            const unsigned char* run = p;
            while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
            out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
            continue;
        }
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    out += "\\u00";
                    out += HEX[c >> 4];
                    out += HEX[c & 0xF];
            }
            ++p;
            continue;
        }
        // A multi-byte sequence: copied when well formed (no overlong forms, no surrogates,
        // nothing past U+10FFFF), otherwise one byte becomes U+FFFD.
        std::size_t length = 0;
        uint32_t min = 0;
        uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, cp = c & 0x07;
        }
        bool ok = length > 0 && static_cast<std::size_t>(end - p) >= length;
        for (std::size_t k = 1; ok && k < length; ++k) {
            if ((p[k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (p[k] & 0x3F);
        }
        ok = ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (ok) {
            out.append(reinterpret_cast<const char*>(p), length);
            p += length;
        } else {
            out += "\xEF\xBF\xBD";
            replaced = true;
            ++p;
        }
    }
    out += '"';
    if (replaced) Debug::LogWarning("Json: a string held invalid UTF-8; wrote U+FFFD in its place");
}

template <class F>
void AppendFloat(std::string& out, F value) {
    if (!std::isfinite(value)) {
        Debug::LogWarning("Json: NaN or infinity has no JSON form; wrote 0");
        out += '0';
        return;
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out.append(text);
    // Keep it a fraction, so that -0 keeps its sign and the reader sees a number with a point.
    if (text.find_first_of(".e") == text.npos) out += ".0";
}

}  // namespace

void Writer::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
    } else if (m_needComma) {
        m_out += ',';
    }
    m_needComma = true;
}

void Writer::BeginObject() {
    BeforeValue();
    m_out += '{';
    m_needComma = false;
}

void Writer::EndObject() {
    m_out += '}';
    m_needComma = true;
    m_afterKey = false;
}

void Writer::Key(std::string_view key) {
    if (m_needComma) m_out += ',';
    AppendEscaped(m_out, key);
    m_out += ':';
    m_afterKey = true;
}

void Writer::BeginArray() {
    BeforeValue();
    m_out += '[';
    m_needComma = false;
}

void Writer::EndArray() {
    m_out += ']';
    m_needComma = true;
    m_afterKey = false;
}

void Writer::Null() {
    BeforeValue();
    m_out += "null";
}

void Writer::Bool(bool value) {
    BeforeValue();
    m_out += value ? "true" : "false";
}

void Writer::Int(int64_t value) {
    BeforeValue();
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    m_out.append(buffer, end);
}

void Writer::UInt(uint64_t value) {
    BeforeValue();
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    m_out.append(buffer, end);
}

void Writer::Float(float value) {
    BeforeValue();
    AppendFloat(m_out, value);
}

void Writer::Double(double value) {
    BeforeValue();
    AppendFloat(m_out, value);
}

void Writer::String(std::string_view value) {
    BeforeValue();
    AppendEscaped(m_out, value);
}

// ---- Value ----

Value::Kind Value::GetKind() const {
    return Detail::NodeOf(m_doc, m_index).kind;
}

std::string_view Value::KindName() const {
    if (!m_doc) return "no value";
    switch (GetKind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "boolean";
        case Kind::Integer:
        case Kind::Unsigned:
        case Kind::Float:
            return "number";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
    }
    return "unknown";
}

bool Value::GetBool(bool& out) const {
    if (!m_doc) return false;
    const Detail::Node& n = Detail::NodeOf(m_doc, m_index);
    if (n.kind != Kind::Bool) return false;
    out = n.number.b;
    return true;
}

bool Value::GetInt64(int64_t& out) const {
    if (!m_doc) return false;
    const Detail::Node& n = Detail::NodeOf(m_doc, m_index);
    switch (n.kind) {
        case Kind::Integer:
            out = n.number.i;
            return true;
        case Kind::Unsigned:
            if (n.number.u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
            out = static_cast<int64_t>(n.number.u);
            return true;
        case Kind::Float:
            if (!Detail::IsIntegral(n.number.d) || n.number.d < -Detail::TWO_63 ||
                n.number.d >= Detail::TWO_63)
                return false;
            out = static_cast<int64_t>(n.number.d);
            return true;
        default:
            return false;
    }
}

bool Value::GetUInt64(uint64_t& out) const {
    if (!m_doc) return false;
    const Detail::Node& n = Detail::NodeOf(m_doc, m_index);
    switch (n.kind) {
        case Kind::Unsigned:
            out = n.number.u;
            return true;
        case Kind::Integer:
            if (n.number.i < 0) return false;
            out = static_cast<uint64_t>(n.number.i);
            return true;
        case Kind::Float:
            if (!Detail::IsIntegral(n.number.d) || n.number.d < 0 || n.number.d >= Detail::TWO_64)
                return false;
            out = static_cast<uint64_t>(n.number.d);
            return true;
        default:
            return false;
    }
}

bool Value::GetFloat(float& out) const {
    if (!m_doc) return false;
    const Detail::Node& n = Detail::NodeOf(m_doc, m_index);
    switch (n.kind) {
        case Kind::Integer:
            out = static_cast<float>(n.number.i);
            return true;
        case Kind::Unsigned:
            out = static_cast<float>(n.number.u);
            return true;
        case Kind::Float: {
            // From the text as written: going through the double could round twice.
            std::string_view text = Detail::TextOf(m_doc, n.textOffset, n.textLength);
            float value = 0;
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (ec == std::errc() && ptr == text.data() + text.size()) {
                out = value;
                return true;
            }
            // Out of range: too large is an error, too small rounds towards zero.
            if (std::fabs(n.number.d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
            out = static_cast<float>(n.number.d);
            return true;
        }
        default:
            return false;
    }
}

bool Value::GetDouble(double& out) const {
    if (!m_doc) return false;
    const Detail::Node& n = Detail::NodeOf(m_doc, m_index);
    switch (n.kind) {
        case Kind::Integer:
            out = static_cast<double>(n.number.i);
            return true;
        case Kind::Unsigned:
            out = static_cast<double>(n.number.u);
            return true;
        case Kind::Float:
            out = n.number.d;
            return true;
        default:
            return false;
    }
}

bool Value::GetString(std::string_view& out) const {
    if (!m_doc) return false;
    const Detail::Node& n = Detail::NodeOf(m_doc, m_index);
    if (n.kind != Kind::String) return false;
    out = Detail::TextOf(m_doc, n.textOffset, n.textLength);
    return true;
}

Value Value::Find(std::string_view key) const {
    if (!m_doc) return {};
    const Detail::Node& n = Detail::NodeOf(m_doc, m_index);
    if (n.kind != Kind::Object || n.count == 0) return {};
    uint32_t found = 0;
    bool any = false;
    for (uint32_t i = n.first, k = 0; k < n.count; i = m_doc->nodes[i].next, ++k) {
        const Detail::Node& child = m_doc->nodes[i];
        if (child.keyLength == key.size() && Detail::TextOf(m_doc, child.keyOffset, child.keyLength) == key) {
            found = i;
            any = true;
        }
    }
    return any ? Value(m_doc, found) : Value();
}

std::size_t Value::Size() const {
    if (!m_doc) return 0;
    const Detail::Node& n = Detail::NodeOf(m_doc, m_index);
    return n.kind == Kind::Array || n.kind == Kind::Object ? n.count : 0;
}

Value Value::FirstChild() const {
    if (!m_doc) return {};
    const Detail::Node& n = Detail::NodeOf(m_doc, m_index);
    if ((n.kind != Kind::Array && n.kind != Kind::Object) || n.count == 0) return {};
    return Value(m_doc, n.first);
}

Value Value::Next() const {
    if (!m_doc) return {};
    uint32_t next = Detail::NodeOf(m_doc, m_index).next;
    return next == 0 ? Value() : Value(m_doc, next);
}

std::string_view Value::Key() const {
    if (!m_doc) return {};
    const Detail::Node& n = Detail::NodeOf(m_doc, m_index);
    return Detail::TextOf(m_doc, n.keyOffset, n.keyLength);
}

// ---- Document ----

Document::Document() = default;
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

bool Document::Parse(std::string_view text, std::string* error) {
    m_data.reset();
    if (text.size() > Detail::MAX_TEXT)
        return Detail::ReportMalformed("the text is larger than 4 GiB", error);

    auto data = std::make_unique<Detail::DocumentData>();
    // Typical texts need a node per ten or so characters; the cap keeps a text that is one
    // long string from reserving nodes it will never use.
    data->nodes.reserve(std::min<std::size_t>(text.size() / 12 + 1, std::size_t{1} << 16));
    data->arena.reserve(text.size() / 2);
    Detail::Builder builder(text, *data);
    std::optional<std::string> reason = Detail::ParseFailure(text, builder);
    Detail::g_valuesBuilt.fetch_add(data->nodes.size(), std::memory_order_relaxed);
    if (reason) return Detail::ReportMalformed(std::move(*reason), error);
    m_data = std::move(data);
    if (error) error->clear();
    return true;
}

Value Document::Root() const {
    return m_data && !m_data->nodes.empty() ? Value(m_data.get(), 0) : Value();
}

}  // namespace Engine::Json
