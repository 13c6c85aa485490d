#pragma once

// A byte array in the .NET binary serialization format (MS-NRBF), as the old client stored
// blobs: a serialization header, one ArraySinglePrimitive record of bytes, and MessageEnd.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Nrbf {

using Bytes = std::vector<uint8_t>;

// Header (17 bytes) + array record (10 bytes) + the bytes + MessageEnd (1 byte). An array
// longer than a 32-bit signed length can say gives an empty result and an error line.
Bytes WriteByteArray(std::span<const uint8_t> bytes);

// Reads exactly that shape back; anything else returns nullopt with the reason in `error`
// (also logged).
std::optional<Bytes> ReadByteArray(std::span<const uint8_t> stream, std::string* error = nullptr);

}  // namespace Engine::Nrbf
