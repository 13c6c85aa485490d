#pragma once

#include <string>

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
};

}  // namespace VEDErire
