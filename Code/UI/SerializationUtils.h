#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {
class Texture2D;
}

namespace VEDErire {

class SerializationUtils {
public:
    SerializationUtils() = delete;

    // The picture as Base64 text of a JPEG of quality 50; empty text, with an error line, when it
    // cannot be encoded.
    static std::string SerializeSprite(const Engine::Texture2D& texture);
    // A new texture from Base64 text of a PNG or JPEG, sized by the picture; nothing, with an error
    // line, when the text or the picture is damaged.
    static std::shared_ptr<Engine::Texture2D> DeserializeSprite(const std::string& serializedData);

    // Objects as MS-NRBF bytes, for data the app itself wrote. The app keeps only byte arrays this
    // way; nothing in gives nothing out.
    using Bytes = std::vector<std::uint8_t>;
    static std::optional<Bytes> SerializeToByteArray(const std::optional<Bytes>& obj);
    // Nothing for nothing, and nothing (with an error line) for bytes of another shape.
    template <class T>
    static std::optional<T> Deserialize(const std::optional<Bytes>& byteArray) {
        static_assert(std::is_same_v<T, Bytes>, "only byte arrays are kept as MS-NRBF bytes");
        return DeserializeByteArray(byteArray);
    }

private:
    static std::optional<Bytes> DeserializeByteArray(const std::optional<Bytes>& byteArray);
};

}  // namespace VEDErire
