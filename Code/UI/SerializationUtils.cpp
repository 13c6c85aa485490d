/*
 * Turns pictures into Base64 text and back, and byte arrays into MS-NRBF streams and back, keeping
 * no state between calls. Failures are reported as an empty string, a null pointer or nullopt, so
 * callers must test each result.
 */
#include "Code/UI/SerializationUtils.h"

#include "Code/Core/Log.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/NrbfByteArray.h"
#include "Engine/Media/Texture2D.h"

namespace VEDErire {

std::string SerializationUtils::SerializeSprite(const Engine::Texture2D& texture) {
    // An empty texture skips the encoder and shares the error path of a failed encoding.
    std::vector<std::uint8_t> jpeg = texture.empty() ? std::vector<std::uint8_t>() : texture.EncodeToJPG(50);
    if (jpeg.empty()) {
        Log::Show("Error serializing image", Log::LogType::ERROR);
        return std::string();
    }
    // Base64 adds about a third: 30,000 JPEG bytes become 40,000 characters.
    return Engine::Crypto::Base64Encode(jpeg);
}

std::shared_ptr<Engine::Texture2D> SerializationUtils::DeserializeSprite(const std::string& serializedData) {
    std::optional<std::vector<std::uint8_t>> bytes = Engine::Crypto::Base64Decode(serializedData);
    auto texture = std::make_shared<Engine::Texture2D>();
    // The order matters: the bytes are dereferenced only once decoding is known to have worked.
    if (!bytes || bytes->empty() || !texture->LoadImage(*bytes)) {
        Log::Show("Invalid image string or unable to deserialize", Log::LogType::ERROR);
        return nullptr;
    }
    return texture;
}

std::optional<SerializationUtils::Bytes> SerializationUtils::SerializeToByteArray(
    const std::optional<Bytes>& obj) {
    // Only an absent array stops here; a present but empty one still goes to the writer.
    if (!obj) return std::nullopt;
    Bytes stream = Engine::Nrbf::WriteByteArray(*obj);
    if (stream.empty()) return std::nullopt;  // too long for the format; the writer said why
    return stream;
}

std::optional<SerializationUtils::Bytes> SerializationUtils::DeserializeByteArray(
    const std::optional<Bytes>& byteArray) {
    if (!byteArray) return std::nullopt;
    std::string error;
    std::optional<Bytes> bytes = Engine::Nrbf::ReadByteArray(*byteArray, &error);
    if (!bytes) Log::Show("SerializationUtils: the bytes hold no byte array: " + error, Log::LogType::ERROR);
    return bytes;
}

}  // namespace VEDErire
