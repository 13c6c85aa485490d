/*
 * Turns a byte array, or one object with primitive members, into a binary stream and back again.
 * The writers test their input first and then append little-endian fields to one growing buffer,
 * so refused input yields an empty result and no partial stream. Both readers pass through
 * ReadHeader, and the root id it returns must turn up again as the object's id. After that the
 * byte-array reader works with fixed offsets, while the class reader walks a Cursor whose failed
 * reads throw a Refusal, caught before the function returns. Refusals in either reader end in
 * Fail, which logs the reason and hands it to the caller.
 */
#include "Engine/Codec/NrbfByteArray.h"

#include <limits>
#include <string_view>

#include "Engine/Core/Log.h"

namespace Engine::Nrbf {
namespace {

// Record type codes: a record opens with one of these bytes, and a reader tests it before it
// trusts the fields that follow.
constexpr uint8_t SERIALIZED_STREAM_HEADER = 0;
constexpr uint8_t CLASS_WITH_MEMBERS_AND_TYPES = 5;
constexpr uint8_t MESSAGE_END = 11;
constexpr uint8_t BINARY_LIBRARY = 12;
constexpr uint8_t ARRAY_SINGLE_PRIMITIVE = 15;
constexpr uint8_t BINARY_TYPE_PRIMITIVE = 0;
constexpr uint8_t PRIMITIVE_BYTE = 2;
// Ids the writers use. The readers accept another positive root id, as long as the object's own
// record repeats it.
constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;
constexpr int32_t HEADER_ID = -1;
constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;
// One type byte and four 32-bit fields: 1 + 4 * 4 = 17.
constexpr std::size_t HEADER_SIZE = 17;
// The fixed part before the array's contents: type byte, object id, length and element type, 1 + 4
// + 4 + 1 = 10.
constexpr std::size_t ARRAY_RECORD_SIZE = 10;

// Appends the low byte first: 258 becomes 02 01 00 00. The value goes through unsigned so that the
// shifts work on its plain bit pattern, and -1 becomes four FF bytes.
void PutInt32(Bytes& out, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Same byte order as PutInt32 over eight bytes; the full bit pattern is kept, which a DateTime
// needs for the kind in its top bits.
void PutInt64(Bytes& out, int64_t value) {
    auto v = static_cast<uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// LengthPrefixedString: the UTF-8 length in 7-bit groups, low group first, then the bytes.
void PutString(Bytes& out, std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // The test comes last so that an empty text still writes its single length byte 0. A length of
    // 300 gives AC 02: the low seven bits are 2C with the continuation bit set, then 300 >> 7 = 2.
    do {
        uint8_t group = length & 0x7f;
        length >>= 7;
        // The length is already shifted here, so a nonzero rest means another group follows.
        out.push_back(length ? static_cast<uint8_t>(group | 0x80) : group);
    } while (length);
    out.insert(out.end(), text.begin(), text.end());
}

// The field order fixes the offsets 1, 5, 9 and 13 that ReadHeader uses.
void PutHeader(Bytes& out) {
    out.push_back(SERIALIZED_STREAM_HEADER);
    PutInt32(out, ROOT_ID);
    PutInt32(out, HEADER_ID);
    PutInt32(out, MAJOR_VERSION);
    PutInt32(out, MINOR_VERSION);
}

// Does no bounds check: the caller must have made sure that four bytes exist from `at`. Each byte
// is widened to unsigned before its shift, since a promoted int would push a high byte into the
// sign bit.
int32_t GetInt32(std::span<const uint8_t> in, std::size_t at) {
    uint32_t v = uint32_t{in[at]} | (uint32_t{in[at + 1]} << 8) | (uint32_t{in[at + 2]} << 16) |
                 (uint32_t{in[at + 3]} << 24);
    return static_cast<int32_t>(v);
}

// The eight-byte counterpart of GetInt32, with the same duty on the caller to check the range
// first.
int64_t GetInt64(std::span<const uint8_t> in, std::size_t at) {
    uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i) v |= uint64_t{in[at + i]} << (8 * i);
    return static_cast<int64_t>(v);
}

// Prints a uint8_t as a number, because std::to_string promotes it to int; appending the byte
// itself to a string would add a character.
std::string N(auto value) {
    return std::to_string(value);
}

// Thrown by a read that finds the stream is not of the shape expected; the reader's top catches it.
struct Refusal {
    // Only the tail of the message; Fail puts in front of it what the stream was expected to be.
    std::string reason;
};

// The serialization header; its root id, or the reason it is not one.
std::optional<int32_t> ReadHeader(std::span<const uint8_t> stream, std::string& reason) {
    if (stream.empty()) {
        reason = "the stream is empty";
        return std::nullopt;
    }
    // Tested before the size, so a short stream of another kind is reported by its record type. A
    // lone byte 5 gives "found record type 5", a lone byte 0 gives "1 of 17 bytes".
    if (stream[0] != SERIALIZED_STREAM_HEADER) {
        reason = "expected the serialization header (record type 0), found record type " + N(stream[0]);
        return std::nullopt;
    }
    if (stream.size() < HEADER_SIZE) {
        reason = "truncated in the serialization header (" + N(stream.size()) + " of 17 bytes)";
        return std::nullopt;
    }
    // The size check above covers all four reads, the last of which ends at byte 17.
    const int32_t rootId = GetInt32(stream, 1);
    const int32_t headerId = GetInt32(stream, 5);
    const int32_t major = GetInt32(stream, 9);
    const int32_t minor = GetInt32(stream, 13);
    if (major != MAJOR_VERSION || minor != MINOR_VERSION) {
        reason = "unsupported format version " + N(major) + "." + N(minor) + " (expected 1.0)";
    } else if (headerId != HEADER_ID) {
        reason = "unexpected header id " + N(headerId) + " (expected -1)";
    } else if (rootId <= 0) {
        reason = "invalid root object id " + N(rootId);
    } else {
        return rootId;
    }
    return std::nullopt;
}

// Logs before the move, which leaves `message` unspecified. A null `error` is allowed; the reason
// then goes to the log alone.
void Fail(std::string* error, const std::string& what, const std::string& reason) {
    std::string message = "Nrbf: not " + what + ": " + reason;
    Debug::LogError(message);
    if (error) *error = std::move(message);
}

// Returns the empty optional so that ReadByteArray can report and leave in one statement.
std::optional<Bytes> Reject(std::string* error, const std::string& reason) {
    Fail(error, "a byte-array stream", reason);
    return std::nullopt;
}

// Reads a stream front to back; every read checks that its bytes are there and names the part
// it was reading when they are not.
class Cursor {
public:
    // `at` must not lie past the end of the stream, or the unsigned subtraction in Left wraps.
    // ReadClassObject may start at HEADER_SIZE because ReadHeader has already required that many
    // bytes.
    explicit Cursor(std::span<const uint8_t> stream, std::size_t at) : m_stream(stream), m_at(at) {}

    bool AtEnd() const { return m_at == m_stream.size(); }
    std::size_t Left() const { return m_stream.size() - m_at; }

    uint8_t Byte(std::string_view part) {
        Need(1, part);
        return m_stream[m_at++];
    }
    int32_t Int32(std::string_view part) {
        Need(4, part);
        // Moves past the field first, so the read goes back by its width.
        m_at += 4;
        return GetInt32(m_stream, m_at - 4);
    }
    int64_t Int64(std::string_view part) {
        Need(8, part);
        m_at += 8;
        return GetInt64(m_stream, m_at - 8);
    }
    // A record's type byte, which must be the one expected.
    void Record(uint8_t expected, std::string_view name) {
        // Tested here and not through Need, so the message can say that the whole record is
        // missing.
        if (AtEnd())
            throw Refusal{"truncated: the " + std::string(name) + " (type " + N(expected) + ") is missing"};
        const uint8_t found = m_stream[m_at++];
        if (found != expected) {
            throw Refusal{"expected the " + std::string(name) + " (record type " + N(expected) +
                          "), found record type " + N(found)};
        }
    }
    // A LengthPrefixedString: at most five length groups, the fifth no more than 7, so the length
    // fits a signed 32-bit value; the text must lie within the stream.
    std::string_view String(std::string_view part) {
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            const uint8_t b = Byte(std::string("the length of ") + std::string(part));
            // Four groups fill 28 bits, which leaves three. The limit also rules out a
            // continuation bit, so the loop ends here at the latest: FF FF FF FF 07 is the largest
            // length, 2147483647.
            if (group == 4 && b > 0x07) {
                throw Refusal{"the length of " + std::string(part) + " does not fit in 31 bits"};
            }
            length |= uint32_t{b & 0x7fu} << (7 * group);
            // Padded lengths pass: 85 00 reads as 5, just like 05.
            if (!(b & 0x80)) break;
        }
        // Must come before the advance below; it keeps m_at within the stream.
        if (length > Left()) {
            throw Refusal{"the length " + N(length) + " of " + std::string(part) + " is more than the " +
                          N(Left()) + " bytes left"};
        }
        // The result is a view into the stream's own bytes, not a copy, so it holds only as long
        // as they do.
        const auto* first = reinterpret_cast<const char*>(m_stream.data() + m_at);
        m_at += length;
        return {first, length};
    }

private:
    // Compares with what is left instead of adding to m_at, so a large count cannot overflow.
    void Need(std::size_t count, std::string_view part) const {
        if (Left() < count) throw Refusal{"truncated in " + std::string(part)};
    }

    std::span<const uint8_t> m_stream;
    // Offset of the next unread byte, at most the stream's size.
    std::size_t m_at;
};

std::string_view TypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::DateTime:
            return "DateTime";
    }
    // Reached only by a value cast into the enum that matches none of its names.
    return "?";
}

}  // namespace

Bytes WriteByteArray(std::span<const uint8_t> bytes) {
    // The length field is a signed 32-bit value. The empty result cannot be mistaken for an empty
    // array, whose stream has 17 + 10 + 1 = 28 bytes.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        Debug::LogError("Nrbf: a byte array of " + std::to_string(bytes.size()) +
                        " bytes is longer than the format's 32-bit length allows");
        return {};
    }
    Bytes out;
    out.reserve(HEADER_SIZE + ARRAY_RECORD_SIZE + bytes.size() + 1);
    PutHeader(out);
    out.push_back(ARRAY_SINGLE_PRIMITIVE);
    // Repeating the header's root id marks this array as the stream's root object.
    PutInt32(out, ROOT_ID);
    PutInt32(out, static_cast<int32_t>(bytes.size()));
    out.push_back(PRIMITIVE_BYTE);
    out.insert(out.end(), bytes.begin(), bytes.end());
    out.push_back(MESSAGE_END);
    return out;
}

std::optional<Bytes> ReadByteArray(std::span<const uint8_t> stream, std::string* error) {
    std::string reason;
    const std::optional<int32_t> header = ReadHeader(stream, reason);
    if (!header) return Reject(error, reason);
    const int32_t rootId = *header;

    std::size_t at = HEADER_SIZE;
    // Equality is enough, since ReadHeader has refused anything shorter than the header.
    if (stream.size() == at) return Reject(error, "truncated: the array record is missing");
    if (stream[at] != ARRAY_SINGLE_PRIMITIVE) {
        return Reject(error, "expected a single-primitive array record (record type 15), found record type " +
                                 N(stream[at]));
    }
    if (stream.size() < at + ARRAY_RECORD_SIZE) {
        return Reject(error, "truncated in the array record (" + N(stream.size() - at) + " of 10 bytes)");
    }
    // Offsets within the record: type at 0, object id at 1, length at 5, element type at 9.
    const int32_t objectId = GetInt32(stream, at + 1);
    const int32_t length = GetInt32(stream, at + 5);
    const uint8_t primitive = stream[at + 9];
    if (objectId != rootId) {
        return Reject(error, "the array's object id " + N(objectId) + " is not the root id " + N(rootId));
    }
    if (primitive != PRIMITIVE_BYTE) {
        return Reject(error, "the array holds primitive type " + N(primitive) + ", not bytes (2)");
    }
    // Has to precede the cast to size_t, which would turn -1 into a huge count.
    if (length < 0) return Reject(error, "negative array length " + N(length));
    at += ARRAY_RECORD_SIZE;

    const std::size_t left = stream.size() - at;
    const auto count = static_cast<std::size_t>(length);
    // Checked against the bytes left, not as at + count, so the sum cannot wrap. A count equal to
    // `left` passes here and is refused next, as no byte remains for MessageEnd.
    if (count > left) {
        return Reject(error,
                      "the array length " + N(length) + " is more than the " + N(left) + " bytes left");
    }
    const std::size_t start = at;
    at += count;
    if (at == stream.size()) return Reject(error, "truncated: the MessageEnd record (type 11) is missing");
    if (stream[at] != MESSAGE_END) {
        return Reject(error, "expected MessageEnd (record type 11) after the array, found record type " +
                                 N(stream[at]));
    }
    ++at;
    if (at != stream.size()) {
        return Reject(error, N(stream.size() - at) + " trailing byte(s) after MessageEnd");
    }
    // Wipes a reason left in the caller's string by an earlier failure.
    if (error) error->clear();
    auto first = stream.begin() + static_cast<std::ptrdiff_t>(start);
    // Copies the contents, so the result outlives the stream. An empty array returns an engaged
    // optional holding no bytes, unlike the nullopt of a refusal.
    return Bytes(first, first + static_cast<std::ptrdiff_t>(count));
}

Bytes WriteClassObject(std::string_view libraryName, const ClassLayout& layout,
                       std::span<const int64_t> values) {
    const std::string what = "Nrbf: cannot write a " + std::string(layout.className) + " object: ";
    // The loops below index values and members with the same `i`, so the counts must agree.
    if (values.size() != layout.members.size()) {
        Debug::LogError(what + N(values.size()) + " values for " + N(layout.members.size()) + " members");
        return {};
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Member& member = layout.members[i];
        const int64_t v = values[i];
        // Guards the narrowing casts further down: as an Int32, 4294967296 would be written as 0.
        // Int64 and DateTime take the full 64 bits, so any value fits.
        const bool fits = member.type == PrimitiveType::Boolean ? (v == 0 || v == 1)
                          : member.type == PrimitiveType::Int32 ? (v >= std::numeric_limits<int32_t>::min() &&
                                                                   v <= std::numeric_limits<int32_t>::max())
                                                                : true;
        if (!fits) {
            Debug::LogError(what + "the value " + N(v) + " of " + std::string(member.name) +
                            " does not fit in " + std::string(TypeName(member.type)));
            return {};
        }
    }
    Bytes out;
    PutHeader(out);
    // The library record goes first; ReadClassObject expects it ahead of the class record that
    // refers to it.
    out.push_back(BINARY_LIBRARY);
    PutInt32(out, LIBRARY_ID);
    PutString(out, libraryName);
    out.push_back(CLASS_WITH_MEMBERS_AND_TYPES);
    PutInt32(out, ROOT_ID);
    PutString(out, layout.className);
    PutInt32(out, static_cast<int32_t>(layout.members.size()));
    // Members are written column by column, not one after another. For a Boolean "A" and an Int32
    // "B" the names A and B come first, then the binary types 0 0, then the primitive types 1 8.
    for (const Member& member : layout.members) PutString(out, member.name);
    for (std::size_t i = 0; i < layout.members.size(); ++i) out.push_back(BINARY_TYPE_PRIMITIVE);
    for (const Member& member : layout.members) out.push_back(static_cast<uint8_t>(member.type));
    PutInt32(out, LIBRARY_ID);
    // Values carry no tag or separator; their widths follow from the types written above. A
    // Boolean followed by an Int32 takes 1 + 4 bytes.
    for (std::size_t i = 0; i < values.size(); ++i) {
        switch (layout.members[i].type) {
            case PrimitiveType::Boolean:
                out.push_back(static_cast<uint8_t>(values[i]));
                break;
            case PrimitiveType::Int32:
                PutInt32(out, static_cast<int32_t>(values[i]));
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::DateTime:
                PutInt64(out, values[i]);
                break;
        }
    }
    out.push_back(MESSAGE_END);
    return out;
}

std::optional<Values> ReadClassObject(std::span<const uint8_t> stream, const ClassLayout& layout,
                                      std::string* error) {
    const std::string what = "a " + std::string(layout.className) + " object";
    std::string reason;
    const std::optional<int32_t> rootId = ReadHeader(stream, reason);
    if (!rootId) {
        Fail(error, what, reason);
        return std::nullopt;
    }
    // Only a Refusal is turned into nullopt; other exceptions, such as a failed allocation, pass
    // on to the caller.
    try {
        Cursor in(stream, HEADER_SIZE);
        in.Record(BINARY_LIBRARY, "library record");
        const int32_t libraryId = in.Int32("the library record");
        // The library and the root object must have different ids, or a reference by id would be
        // ambiguous.
        if (libraryId <= 0 || libraryId == *rootId) throw Refusal{"invalid library id " + N(libraryId)};
        // The name is dropped, but the call is needed to move past it and to check its length.
        in.String("the library name");

        in.Record(CLASS_WITH_MEMBERS_AND_TYPES, "class record with members and types");
        const int32_t objectId = in.Int32("the class record");
        if (objectId != *rootId) {
            throw Refusal{"the object id " + N(objectId) + " is not the root id " + N(*rootId)};
        }
        if (in.String("the class name") != layout.className) {
            throw Refusal{"the class is not named \"" + std::string(layout.className) + "\""};
        }
        const int32_t count = in.Int32("the member count");
        // The sign is tested before the cast to an unsigned size. From here on the loops run over
        // the layout's own size, which the stream has been shown to match.
        if (count < 0 || static_cast<std::size_t>(count) != layout.members.size()) {
            throw Refusal{"the class has " + N(count) + " members, not " + N(layout.members.size())};
        }
        // Names a member in messages by its zero-based position and its expected name.
        auto label = [&](std::size_t i) {
            return "member " + N(i) + " (" + std::string(layout.members[i].name) + ")";
        };
        for (std::size_t i = 0; i < layout.members.size(); ++i) {
            if (in.String("the name of member " + N(i)) != layout.members[i].name) {
                throw Refusal{"member " + N(i) + " is not named \"" + std::string(layout.members[i].name) +
                              "\""};
            }
        }
        // Binary types for the whole class come before the first primitive type, so these two
        // loops cannot be merged.
        for (std::size_t i = 0; i < layout.members.size(); ++i) {
            const uint8_t binaryType = in.Byte("the member types");
            if (binaryType != BINARY_TYPE_PRIMITIVE) {
                throw Refusal{label(i) + " has binary type " + N(binaryType) + ", not Primitive (0)"};
            }
        }
        for (std::size_t i = 0; i < layout.members.size(); ++i) {
            const uint8_t primitive = in.Byte("the primitive types");
            const auto expected = static_cast<uint8_t>(layout.members[i].type);
            if (primitive != expected) {
                throw Refusal{label(i) + " has primitive type " + N(primitive) + ", not " +
                              std::string(TypeName(layout.members[i].type)) + " (" + N(expected) + ")"};
            }
        }
        // Follows the type columns and must repeat the id read from the library record.
        const int32_t classLibrary = in.Int32("the class record's library id");
        if (classLibrary != libraryId) {
            throw Refusal{"the class names library " + N(classLibrary) + ", not the library record's " +
                          N(libraryId)};
        }

        Values values;
        values.reserve(layout.members.size());
        for (std::size_t i = 0; i < layout.members.size(); ++i) {
            const std::string part = "the value of " + label(i);
            switch (layout.members[i].type) {
                case PrimitiveType::Boolean: {
                    const uint8_t b = in.Byte(part);
                    // Holds the stream to the same 0 or 1 that WriteClassObject demands, so values
                    // read here can be written again.
                    if (b > 1) throw Refusal{label(i) + " holds " + N(b) + ", not a Boolean"};
                    values.push_back(b);
                    break;
                }
                case PrimitiveType::Int32:
                    // Widens with its sign, so an Int32 of -5 is stored as -5.
                    values.push_back(in.Int32(part));
                    break;
                case PrimitiveType::Int64:
                case PrimitiveType::DateTime:
                    values.push_back(in.Int64(part));
                    break;
            }
        }
        in.Record(MESSAGE_END, "MessageEnd record");
        // MessageEnd must be the last byte; anything after it refuses the stream although the
        // values were read.
        if (!in.AtEnd()) throw Refusal{N(in.Left()) + " trailing byte(s) after MessageEnd"};
        if (error) error->clear();
        return values;
    } catch (const Refusal& refusal) {
        Fail(error, what, refusal.reason);
        return std::nullopt;
    }
}

}  // namespace Engine::Nrbf
