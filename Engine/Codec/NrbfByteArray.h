#pragma once

// Streams in the .NET binary serialization format (MS-NRBF) of the two shapes the old client
// stored: a byte array (a serialization header, one ArraySinglePrimitive record of bytes, and
// MessageEnd), and one object of a class of primitive members (header, BinaryLibrary,
// ClassWithMembersAndTypes with the values, MessageEnd).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Nrbf {

using Bytes = std::vector<uint8_t>;

// Header (17 bytes) + array record (10 bytes) + the bytes + MessageEnd (1 byte). An array
// longer than a 32-bit signed length can say gives an empty result and an error line.
Bytes WriteByteArray(std::span<const uint8_t> bytes);

// Reads exactly that shape back; anything else returns nullopt with the reason in `error`
// (also logged).
std::optional<Bytes> ReadByteArray(std::span<const uint8_t> stream, std::string* error = nullptr);

// The primitive member types a class object may hold here, by their format codes.
enum class PrimitiveType : uint8_t { Boolean = 1, Int32 = 8, Int64 = 9, DateTime = 13 };

struct Member {
    std::string_view name;
    PrimitiveType type;
};

// The one layout a class object must have: the caller fixes it, the stream never does.
struct ClassLayout {
    std::string_view className;
    std::span<const Member> members;
};

// One value per member, in member order: a Boolean as 0 or 1, an Int32 or Int64 as itself, a
// DateTime as its 64 bits (ticks in the low 62, kind in the top 2).
using Values = std::vector<int64_t>;

// The object gets id 1 and its library id 2. A value count that does not match the members, a
// Boolean other than 0 or 1 or an Int32 out of range gives an empty result and an error line.
Bytes WriteClassObject(std::string_view libraryName, const ClassLayout& layout,
                       std::span<const int64_t> values);

// Reads one object of exactly that layout (class name, member names, binary and primitive types,
// in order) and nothing after MessageEnd; the library name is not checked. Anything else returns
// nullopt with the reason in `error` (also logged).
std::optional<Values> ReadClassObject(std::span<const uint8_t> stream, const ClassLayout& layout,
                                      std::string* error = nullptr);

}  // namespace Engine::Nrbf
