#pragma once

#include "Engine/Media/Texture2D.h"

namespace Engine {

// A texture that something draws into every frame (a video player's picture) and a raw image
// shows. The software renderer keeps no depth buffer; the bits asked for are only remembered.
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height, int depth = 0) : Texture2D(width, height), m_depth(depth) {}

    int depth() const { return m_depth; }

private:
    int m_depth = 0;
};

}  // namespace Engine
