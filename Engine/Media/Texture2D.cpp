/*
 * Holds RGBA pixels bottom row first, with an optional draw that is put off until someone reads
 * them. Reads and partial writes first settle that draw, while writes of the whole picture drop
 * it. Each change of size or pixels ends in Changed, which takes a new version from the draw
 * signal. Decoding, encoding and copying from the active render target build on these rules, with
 * rows flipped on the way to and from the codec.
 */
#include "Engine/Media/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Core/DrawSignal.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Media/ImageCodec.h"
#include "Engine/Media/RenderTexture.h"

namespace Engine {
namespace {

// The product is taken in 64 bits, so two large sides cannot overflow before the comparison.
bool ValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= ImageCodec::MAX_SIDE && height <= ImageCodec::MAX_SIDE &&
           static_cast<std::int64_t>(width) * height <= ImageCodec::MAX_PIXELS;
}

// The codec works top row first; the texture keeps the bottom row first.
std::vector<std::uint8_t> FlipRows(const std::vector<std::uint8_t>& pixels, int width, int height) {
    // Four bytes a pixel with no padding between rows. In a picture of height 3, row 0 goes to row
    // 2 and row 1 stays.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + static_cast<std::size_t>(height - 1 - y) * stride,
                    pixels.data() + static_cast<std::size_t>(y) * stride, stride);
    return flipped;
}

}  // namespace

Texture2D::Texture2D(int width, int height) {
    Reinitialize(width, height);
}

void Texture2D::Changed() {
    m_version = DrawSignal::Bump();
}

void Texture2D::DrawPending() const {
    // The draw is taken first, so that what it calls may read and write this texture. A reader
    // of a texture holds it as const; the pixels are its own all the same.
    std::function<void(Texture2D&)> draw = std::move(m_pendingDraw);
    // A moved-from function may still hold something. Emptying it keeps a read inside the draw
    // from running the draw again.
    m_pendingDraw = nullptr;
    draw(const_cast<Texture2D&>(*this));
}

bool Texture2D::Reinitialize(int width, int height) {
    m_pendingDraw = nullptr;
    if (!ValidSize(width, height)) {
        Debug::LogError("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) +
                        " is out of range");
        return false;
    }
    // Reached only with a valid size, so a refused one leaves the old size and pixels in place.
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    Changed();
    return true;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    Settle();
    std::vector<Color32> colors(static_cast<std::size_t>(m_width) * m_height);
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = {m_pixels[i * 4], m_pixels[i * 4 + 1], m_pixels[i * 4 + 2], m_pixels[i * 4 + 3]};
    return colors;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() != static_cast<std::size_t>(m_width) * m_height) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours for " +
                        std::to_string(m_width) + "x" + std::to_string(m_height) + " pixels");
        return false;
    }
    // Every pixel is about to be replaced, so running the draw would be wasted, and leaving it
    // would overwrite these colours at the next read.
    m_pendingDraw = nullptr;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        m_pixels[i * 4] = colors[i].r;
        m_pixels[i * 4 + 1] = colors[i].g;
        m_pixels[i * 4 + 2] = colors[i].b;
        m_pixels[i * 4 + 3] = colors[i].a;
    }
    Changed();
    return true;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // A pixel outside is answered without running the pending draw.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    Settle();
    const std::uint8_t* p = m_pixels.data() + (static_cast<std::size_t>(y) * m_width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    // One pixel changes and the rest must be right, so the draw runs first; run later, it would
    // paint over this pixel.
    Settle();
    std::uint8_t* p = m_pixels.data() + (static_cast<std::size_t>(y) * m_width + x) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
    Changed();
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    return LoadImage(bytes, nullptr);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, std::string* error) {
    // Decoding goes into a local image, so a failure leaves size, pixels and pending draw
    // untouched.
    ImageCodec::Image image;
    std::string why;
    if (!ImageCodec::Decode(bytes, image, why)) {
        Debug::LogError("Texture2D.LoadImage: " + why);
        if (error) *error = why;
        return false;
    }
    m_pendingDraw = nullptr;
    m_width = image.width;
    m_height = image.height;
    m_pixels = FlipRows(image.rgba, image.width, image.height);
    Changed();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    Settle();
    std::string error;
    auto bytes = ImageCodec::EncodePng({m_width, m_height, FlipRows(m_pixels, m_width, m_height)}, error);
    // An empty result is the sign of failure here; the caller gets it as it is.
    if (bytes.empty()) Debug::LogError("Texture2D.EncodeToPNG: " + error);
    return bytes;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    Settle();
    std::string error;
    auto bytes =
        ImageCodec::EncodeJpeg({m_width, m_height, FlipRows(m_pixels, m_width, m_height)}, quality, error);
    if (bytes.empty()) Debug::LogError("Texture2D.EncodeToJPG: " + error);
    return bytes;
}

void Texture2D::ReadPixels(const Rect& source, int x, int y) {
    const RenderTexture* from = RenderTexture::active();
    if (!from) {
        Debug::LogError("Texture2D.ReadPixels: no render target is active");
        return;
    }
    // Reading from itself changes nothing; the row copies below need source and destination that
    // do not overlap.
    if (from == this) return;
    // Fetching the bytes runs the source's pending draw. This texture settles too, since a draw
    // left for later would cover the copied rectangle.
    const std::vector<std::uint8_t>& src = from->GetRawTextureData();
    Settle();
    // Whole pixels of the rectangle that lie in the target, placed from (x, y) here.
    int sx = static_cast<int>(std::lround(source.x)), sy = static_cast<int>(std::lround(source.y));
    int w = static_cast<int>(std::lround(source.width)), h = static_cast<int>(std::lround(source.height));
    int dx = x, dy = y;
    // Trims one axis: s is the start in the source, d the start here and n the length. Both starts
    // move together, so each pixel keeps its place relative to the rectangle.
    auto cut = [](int& s, int& d, int& n, int sourceSize, int destinationSize) {
        // With s = -3, d = 2 and n = 10, the three missing pixels give s = 0, d = 5 and n = 7.
        if (s < 0) d -= s, n += s, s = 0;
        // The same for a start before this texture: s = 0, d = -4 and n = 10 become s = 4, d = 0
        // and n = 6.
        if (d < 0) s -= d, n += d, d = 0;
        n = std::min({n, sourceSize - s, destinationSize - d});
    };
    cut(sx, dx, w, from->width(), m_width);
    cut(sy, dy, h, from->height(), m_height);
    // The length comes out zero or negative when the rectangle misses either texture; then nothing
    // is copied and the version stays.
    if (w <= 0 || h <= 0) return;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int r = 0; r < h; ++r)
        std::memcpy(m_pixels.data() + (static_cast<std::size_t>(dy + r) * m_width + dx) * 4,
                    src.data() + (static_cast<std::size_t>(sy + r) * from->width() + sx) * 4, row);
    Changed();
}

}  // namespace Engine
