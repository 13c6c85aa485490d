/*
 * Resamples a texture bilinearly. Taps works out once per column and once per row which two source
 * pixels to mix and how, and ScaleBilinearInto combines the two tables for each destination pixel.
 * ScaleBilinear checks the size, makes a texture of it and leaves the rest to ScaleBilinearInto.
 */
#include "Engine/Media/TextureScale.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Media/ImageCodec.h"

namespace Engine {

namespace {

// Where a destination pixel centre falls in the source, as two neighbours and a weight.
struct Tap {
    int i0, i1;
    float t;
};

// Both sizes must be above zero; the callers see to it by turning away empty textures.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const float ratio = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        // The halves line up pixel centres. From 4 to 2 pixels, i = 0 gives 0.5 * 2 - 0.5 = 0.5,
        // an even mix of pixels 0 and 1. From 2 to 4, i = 0 gives -0.25, which is clamped to 0.
        const float s =
            std::clamp((static_cast<float>(i) + 0.5f) * ratio - 0.5f, 0.0f, static_cast<float>(from - 1));
        const int i0 = static_cast<int>(std::floor(s));
        // At the last source pixel the second neighbour is the same pixel, so no read goes past
        // the edge.
        taps[static_cast<std::size_t>(i)] = {i0, std::min(i0 + 1, from - 1), s - static_cast<float>(i0)};
    }
    return taps;
}

}  // namespace

Texture2D ScaleBilinear(const Texture2D& source, int width, int height) {
    if (source.empty()) {
        Debug::LogError("ScaleBilinear: the source texture is empty");
        return {};
    }
    if (width <= 0 || height <= 0 || width > ImageCodec::MAX_SIDE || height > ImageCodec::MAX_SIDE ||
        static_cast<long long>(width) * height > ImageCodec::MAX_PIXELS) {
        Debug::LogError("ScaleBilinear: cannot scale to " + std::to_string(width) + "x" +
                        std::to_string(height));
        return {};
    }
    Texture2D result(width, height);
    ScaleBilinearInto(source, result);
    return result;
}

bool ScaleBilinearInto(const Texture2D& source, Texture2D& destination) {
    if (source.empty() || destination.empty()) {
        Debug::LogError(std::string("ScaleBilinear: the ") + (source.empty() ? "source" : "destination") +
                        " texture is empty");
        return false;
    }
    const int width = destination.width(), height = destination.height();
    const std::vector<Tap> xs = Taps(source.width(), width);
    const std::vector<Tap> ys = Taps(source.height(), height);
    const auto& src = source.GetRawTextureData();
    auto at = [&](int x, int y, int c) {
        return static_cast<float>(
            src[(static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width()) +
                 static_cast<std::size_t>(x)) *
                    4 +
                static_cast<std::size_t>(c)]);
    };
    // This runs a draw still pending on the destination, which would otherwise cover the result
    // later.
    std::span<std::uint8_t> out = destination.GetPixelData();
    for (int y = 0; y < height; ++y) {
        const Tap& ty = ys[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Tap& tx = xs[static_cast<std::size_t>(x)];
            const int px[4] = {tx.i0, tx.i1, tx.i0, tx.i1};
            const int py[4] = {ty.i0, ty.i0, ty.i1, ty.i1};
            // The four weights add up to 1; k = 0 and 1 lie on the lower row, 2 and 3 on the
            // upper.
            const float w[4] = {(1 - tx.t) * (1 - ty.t), tx.t * (1 - ty.t), (1 - tx.t) * ty.t, tx.t * ty.t};
            float alpha = 0, rgb[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const float a = at(px[k], py[k], 3);
                alpha += w[k] * a;
                // Each colour counts by its alpha, and the division below takes that out again.
                // Opaque red mixed evenly with transparent black gives alpha 127.5 and red 0.5 *
                // 255 * 255 / 127.5 = 255: still full red, at alpha 128 after rounding.
                for (int c = 0; c < 3; ++c) rgb[c] += w[k] * a * at(px[k], py[k], c);
            }
            auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
            };
            std::uint8_t* p = out.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                            static_cast<std::size_t>(x)) *
                                               4;
            // Where all four pixels are transparent there is no colour to recover, and dividing
            // would be by zero.
            if (alpha > 0) {
                p[0] = byte(rgb[0] / alpha);
                p[1] = byte(rgb[1] / alpha);
                p[2] = byte(rgb[2] / alpha);
                p[3] = byte(alpha);
            } else {
                p[0] = p[1] = p[2] = p[3] = 0;
            }
        }
    }
    return true;
}

}  // namespace Engine
