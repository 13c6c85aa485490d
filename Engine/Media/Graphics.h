#pragma once

namespace Engine {

class Texture2D;
class RenderTexture;

// Drawing between textures, as the renderer's copy passes do.
class Graphics {
public:
    // Copies the source into the destination, scaled to its size with bilinear filtering (the
    // aspect ratio is not kept), and makes the destination the active render target. A source
    // that is the destination is left as it is.
    static void Blit(const Texture2D& source, RenderTexture& destination);
};

}  // namespace Engine
