/*
 * Draws one texture into another by the cheapest route that fits: nothing for the same object, a
 * plain copy for equal sizes, otherwise a bilinear scale.
 */
#include "Engine/Media/Graphics.h"

#include <algorithm>

#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/TextureScale.h"

namespace Engine {

void Graphics::Blit(const Texture2D& source, RenderTexture& destination) {
    RenderTexture::SetActive(&destination);
    // Tested after SetActive, so a texture drawn onto itself still becomes the active target.
    if (&source == &destination) return;
    if (source.width() == destination.width() && source.height() == destination.height()) {
        const auto& from = source.GetRawTextureData();
        auto to = destination.GetPixelData();
        std::copy(from.begin(), from.end(), to.begin());
        return;
    }
    ScaleBilinearInto(source, destination);
}

}  // namespace Engine
