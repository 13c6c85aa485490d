#include "Engine/Codec/NrbfByteArray.h"

#include <limits>
#include <string_view>

#include "Engine/Core/Log.h"

namespace Engine::Nrbf {
namespace {

constexpr uint8_t SERIALIZED_STREAM_HEADER = 0;
constexpr uint8_t ARRAY_SINGLE_PRIMITIVE = 15;
constexpr uint8_t MESSAGE_END = 11;
constexpr uint8_t PRIMITIVE_BYTE = 2;
constexpr int32_t ROOT_ID = 1;
constexpr int32_t HEADER_ID = -1;
constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;
constexpr std::size_t HEADER_SIZE = 17;
constexpr std::size_t ARRAY_RECORD_SIZE = 10;

void PutInt32(Bytes& out, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

int32_t GetInt32(std::span<const uint8_t> in, std::size_t at) {
    uint32_t v = uint32_t{in[at]} | (uint32_t{in[at + 1]} << 8) | (uint32_t{in[at + 2]} << 16) |
                 (uint32_t{in[at + 3]} << 24);
    return static_cast<int32_t>(v);
}

std::optional<Bytes> Reject(std::string* error, std::string reason) {
    std::string message = "Nrbf: not a byte-array stream: " + reason;
    Debug::LogError(message);
    if (error) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

Bytes WriteByteArray(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        Debug::LogError("Nrbf: a byte array of " + std::to_string(bytes.size()) +
                        " bytes is longer than the format's 32-bit length allows");
        return {};
    }
    Bytes out;
    out.reserve(HEADER_SIZE + ARRAY_RECORD_SIZE + bytes.size() + 1);
    out.push_back(SERIALIZED_STREAM_HEADER);
    PutInt32(out, ROOT_ID);
    PutInt32(out, HEADER_ID);
    PutInt32(out, MAJOR_VERSION);
    PutInt32(out, MINOR_VERSION);
    out.push_back(ARRAY_SINGLE_PRIMITIVE);
    PutInt32(out, ROOT_ID);
    PutInt32(out, static_cast<int32_t>(bytes.size()));
    out.push_back(PRIMITIVE_BYTE);
    out.insert(out.end(), bytes.begin(), bytes.end());
    out.push_back(MESSAGE_END);
    return out;
}

std::optional<Bytes> ReadByteArray(std::span<const uint8_t> stream, std::string* error) {
    auto n = [](auto value) { return std::to_string(value); };
    if (stream.empty()) return Reject(error, "the stream is empty");
    if (stream[0] != SERIALIZED_STREAM_HEADER) {
        return Reject(error,
                      "expected the serialization header (record type 0), found record type " + n(stream[0]));
    }
    if (stream.size() < HEADER_SIZE) {
        return Reject(error, "truncated in the serialization header (" + n(stream.size()) + " of 17 bytes)");
    }
    const int32_t rootId = GetInt32(stream, 1);
    const int32_t headerId = GetInt32(stream, 5);
    const int32_t major = GetInt32(stream, 9);
    const int32_t minor = GetInt32(stream, 13);
    if (major != MAJOR_VERSION || minor != MINOR_VERSION) {
        return Reject(error, "unsupported format version " + n(major) + "." + n(minor) + " (expected 1.0)");
    }
    if (headerId != HEADER_ID) return Reject(error, "unexpected header id " + n(headerId) + " (expected -1)");
    if (rootId <= 0) return Reject(error, "invalid root object id " + n(rootId));

    std::size_t at = HEADER_SIZE;
    if (stream.size() == at) return Reject(error, "truncated: the array record is missing");
    if (stream[at] != ARRAY_SINGLE_PRIMITIVE) {
        return Reject(error, "expected a single-primitive array record (record type 15), found record type " +
                                 n(stream[at]));
    }
    if (stream.size() < at + ARRAY_RECORD_SIZE) {
        return Reject(error, "truncated in the array record (" + n(stream.size() - at) + " of 10 bytes)");
    }
    const int32_t objectId = GetInt32(stream, at + 1);
    const int32_t length = GetInt32(stream, at + 5);
    const uint8_t primitive = stream[at + 9];
    if (objectId != rootId) {
        return Reject(error, "the array's object id " + n(objectId) + " is not the root id " + n(rootId));
    }
    if (primitive != PRIMITIVE_BYTE) {
        return Reject(error, "the array holds primitive type " + n(primitive) + ", not bytes (2)");
    }
    if (length < 0) return Reject(error, "negative array length " + n(length));
    at += ARRAY_RECORD_SIZE;

    const std::size_t left = stream.size() - at;
    const auto count = static_cast<std::size_t>(length);
    if (count > left) {
        return Reject(error,
                      "the array length " + n(length) + " is more than the " + n(left) + " bytes left");
    }
    const std::size_t start = at;
    at += count;
    if (at == stream.size()) return Reject(error, "truncated: the MessageEnd record (type 11) is missing");
    if (stream[at] != MESSAGE_END) {
        return Reject(error, "expected MessageEnd (record type 11) after the array, found record type " +
                                 n(stream[at]));
    }
    ++at;
    if (at != stream.size()) {
        return Reject(error, n(stream.size() - at) + " trailing byte(s) after MessageEnd");
    }
    if (error) error->clear();
    auto first = stream.begin() + static_cast<std::ptrdiff_t>(start);
    return Bytes(first, first + static_cast<std::ptrdiff_t>(count));
}

}  // namespace Engine::Nrbf
