#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

struct Rect;

// How a picture is sampled between its pixels and beyond its edges. The software renderer and the
// scaled copy always filter bilinearly and clamp; the values set are remembered.
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// An image in memory: 8-bit RGBA. Rows run bottom to top, as the engine's textures do, so
// GetPixel(0, 0) is the lower-left corner of a loaded picture.
class Texture2D {
public:
    Texture2D() = default;
    // Transparent black; a size out of range leaves the texture empty and logs an error.
    Texture2D(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }

    // width * height * 4 bytes, bottom row first.
    const std::vector<std::uint8_t>& GetRawTextureData() const {
        Settle();
        return m_pixels;
    }
    // The same bytes to write in place, for producers that fill the whole picture every frame
    // (a video player). Asking counts as a change of the pixels.
    std::span<std::uint8_t> GetPixelData() {
        Settle();
        Changed();
        return m_pixels;
    }
    std::vector<Color32> GetPixels32() const;
    // Needs exactly width * height colours; false with a log line otherwise.
    bool SetPixels32(std::span<const Color32> colors);
    // Outside the texture: GetPixel gives transparent black and SetPixel does nothing.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    bool Reinitialize(int width, int height);

    // Copies a rectangle of the active render target (RenderTexture::active, pixels from its lower
    // left) to (x, y) of this texture, rows as both keep them; what falls outside either is left
    // out. Without an active target nothing is read and an error is logged.
    void ReadPixels(const Rect& source, int x, int y);
    // The pixels set are in the texture at once; kept for the callers that upload them.
    void Apply() {}

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    int anisoLevel = 1;

    // For a producer that draws the pixels only when someone reads them (a camera's image): `draw`
    // runs once, at the first read of the pixels, and fills them. Writing the whole picture
    // (SetPixels32, Reinitialize, LoadImage) drops it.
    void SetPendingDraw(std::function<void(Texture2D&)> draw) { m_pendingDraw = std::move(draw); }
    bool hasPendingDraw() const { return static_cast<bool>(m_pendingDraw); }

    // Replaces size and pixels with a decoded PNG or JPEG. Anything else, or damaged data, leaves
    // the texture as it was and returns false with a log line; `error` (when given) says why.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    bool LoadImage(std::span<const std::uint8_t> bytes, std::string* error);

    // Empty with a log line when the texture is empty.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Alpha is dropped; quality 1..100.
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

    // Changes with every change of size or pixels: a value of the draw signal, which it bumps, so
    // that a shown texture that changes is drawn again.
    std::uint64_t version() const { return m_version; }

private:
    void Changed();
    void Settle() const {
        if (m_pendingDraw) DrawPending();
    }
    void DrawPending() const;

    std::uint64_t m_version = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
    mutable std::function<void(Texture2D&)> m_pendingDraw;
};

}  // namespace Engine
