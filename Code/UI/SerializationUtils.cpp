#include "Code/UI/SerializationUtils.h"

#include "Code/Core/Log.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Media/Texture2D.h"

namespace VEDErire {

std::string SerializationUtils::SerializeSprite(const Engine::Texture2D& texture) {
    std::vector<std::uint8_t> jpeg = texture.empty() ? std::vector<std::uint8_t>() : texture.EncodeToJPG(50);
    if (jpeg.empty()) {
        Log::Show("Error serializing image", Log::LogType::ERROR);
        return std::string();
    }
    return Engine::Crypto::Base64Encode(jpeg);
}

}  // namespace VEDErire
