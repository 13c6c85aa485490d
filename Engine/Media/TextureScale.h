#pragma once

#include "Engine/Media/Texture2D.h"

namespace Engine {

// The source resampled to a new size with bilinear filtering, pixel centres aligned and edges
// clamped. Colours blend weighted by alpha, so transparent pixels do not darken their
// neighbours. An empty source or a size out of range gives an empty texture and a log line.
Texture2D ScaleBilinear(const Texture2D& source, int width, int height);
// The same into a texture that keeps its size; false with a log line for an empty source or target.
bool ScaleBilinearInto(const Texture2D& source, Texture2D& destination);

}  // namespace Engine
