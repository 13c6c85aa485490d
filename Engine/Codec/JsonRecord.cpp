#include "Engine/Codec/JsonRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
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
    auto fail = [&](std::string reason) {
        m_data.reset();
        std::string message = "Json: malformed input: " + reason;
        Debug::LogError(message);
        if (error) *error = std::move(message);
        return false;
    };
    if (text.size() > Detail::MAX_TEXT) return fail("the text is larger than 4 GiB");

    auto data = std::make_unique<Detail::DocumentData>();
    // Typical texts need a node per ten or so characters; the cap keeps a text that is one
    // long string from reserving nodes it will never use.
    data->nodes.reserve(std::min<std::size_t>(text.size() / 12 + 1, std::size_t{1} << 16));
    data->arena.reserve(text.size() / 2);
    Detail::Builder builder(text, *data);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    } catch (const std::exception& ex) {
        return fail(DescribeError(text, text.size(), ErrorKind(ex)));
    }
    if (!ok || data->nodes.empty())
        return fail(builder.Error().empty() ? DescribeError(text, text.size(), "no value") : builder.Error());
    m_data = std::move(data);
    if (error) error->clear();
    return true;
}

Value Document::Root() const {
    return m_data && !m_data->nodes.empty() ? Value(m_data.get(), 0) : Value();
}

}  // namespace Engine::Json
