#pragma once

#include "Engine/Media/Texture2D.h"

namespace VEDErire {

class DeviceImageManager {
public:
    DeviceImageManager() = delete;

    // A new picture of the target size, every pixel sampled bilinearly from the source. An empty
    // source or a size below 1 gives an empty picture and a log line.
    static Engine::Texture2D ScaleTexture(const Engine::Texture2D& source, int targetWidth, int targetHeight);
};

}  // namespace VEDErire
