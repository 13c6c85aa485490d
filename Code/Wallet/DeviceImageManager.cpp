#include "Code/Wallet/DeviceImageManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Code/Core/Log.h"

namespace VEDErire {

Engine::Texture2D DeviceImageManager::ScaleTexture(const Engine::Texture2D& source, int targetWidth,
                                                   int targetHeight) {
    if (source.empty() || targetWidth < 1 || targetHeight < 1) {
        Log::Show("ScaleTexture: nothing to scale or no target size", Log::LogType::WARNING);
        return Engine::Texture2D();
    }
    const int sw = source.width();
    const int sh = source.height();
    const std::vector<Engine::Color32> src = source.GetPixels32();
    auto at = [&](int x, int y) -> const Engine::Color32& { return src[static_cast<size_t>(y) * sw + x]; };

    std::vector<Engine::Color32> out(static_cast<size_t>(targetWidth) * targetHeight);
    for (int y = 0; y < targetHeight; ++y) {
        // Pixel centres map onto pixel centres, so a same-size scale is an exact copy.
        float fy = std::clamp((y + 0.5f) * sh / targetHeight - 0.5f, 0.0f, static_cast<float>(sh - 1));
        int y0 = static_cast<int>(fy);
        int y1 = std::min(y0 + 1, sh - 1);
        float ty = fy - y0;
        for (int x = 0; x < targetWidth; ++x) {
            float fx = std::clamp((x + 0.5f) * sw / targetWidth - 0.5f, 0.0f, static_cast<float>(sw - 1));
            int x0 = static_cast<int>(fx);
            int x1 = std::min(x0 + 1, sw - 1);
            float tx = fx - x0;
            const Engine::Color32 &a = at(x0, y0), &b = at(x1, y0), &c = at(x0, y1), &d = at(x1, y1);
            auto mix = [&](std::uint8_t Engine::Color32::*channel) {
                float top = a.*channel + (b.*channel - a.*channel) * tx;
                float bottom = c.*channel + (d.*channel - c.*channel) * tx;
                return static_cast<std::uint8_t>(
                    std::lround(std::clamp(top + (bottom - top) * ty, 0.0f, 255.0f)));
            };
            out[static_cast<size_t>(y) * targetWidth + x] = {
                mix(&Engine::Color32::r), mix(&Engine::Color32::g), mix(&Engine::Color32::b),
                mix(&Engine::Color32::a)};
        }
    }
    Engine::Texture2D scaled(targetWidth, targetHeight);
    scaled.SetPixels32(out);
    return scaled;
}

}  // namespace VEDErire
