#include "Code/Wallet/DeviceImageManager.h"

#include "Engine/Media/TextureScale.h"

namespace VEDErire {

Engine::Texture2D DeviceImageManager::ScaleTexture(const Engine::Texture2D& source, int targetWidth,
                                                   int targetHeight) {
    return Engine::ScaleBilinear(source, targetWidth, targetHeight);
}

}  // namespace VEDErire
