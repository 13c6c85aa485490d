#pragma once

#include "Engine/Media/Texture2D.h"

namespace Engine {

// A texture that something draws into every frame (a video player's picture, a camera's image, a
// scaled copy) and a raw image shows. The software renderer keeps no depth buffer; the bits asked
// for are only remembered.
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height, int depth = 0) : Texture2D(width, height), m_depth(depth) {}
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int depth() const { return m_depth; }

    // A target from the pool of temporary ones, for work within a frame or two: one released
    // earlier with the same size and depth when there is one (its pixels are whatever it held),
    // else a new one. Give it back with ReleaseTemporary; released targets unused for a while are
    // freed. Null with an error log line for a size out of range.
    static RenderTexture* GetTemporary(int width, int height, int depth = 0);
    // Back to the pool; it stops being the active target. Anything not from the pool is refused
    // with an error log line.
    static void ReleaseTemporary(RenderTexture* texture);
    // Targets handed out and not yet released.
    static int temporaryInUse();

    // The target that reads (Texture2D::ReadPixels) take their pixels from; null for none.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

private:
    int m_depth = 0;
};

}  // namespace Engine
