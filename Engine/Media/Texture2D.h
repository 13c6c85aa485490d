#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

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
    const std::vector<std::uint8_t>& GetRawTextureData() const { return m_pixels; }
    // The same bytes to write in place, for producers that fill the whole picture every frame
    // (a video player). Asking counts as a change of the pixels.
    std::span<std::uint8_t> GetPixelData() {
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

    std::uint64_t m_version = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace Engine
