#pragma once

#include "Engine/Core/Component.h"

namespace Engine {

class Camera;
class RenderTexture;

// A component on a camera's object that sees the picture after that camera has rendered: each
// frame, after the UI's pass, the enabled hooks on enabled cameras are called in the cameras'
// depth order (lowest first; equal depths in the order the cameras were enabled). Our renderer
// draws the world and the whole UI as one picture, so `source` holds everything of the frame; it
// is drawn only when a hook first reads its pixels, and then redraws only what changed, so a hook
// that skips a frame costs no drawing. `destination` is what is shown and what later hooks get:
// the same texture as `source`, so that passing the picture on (Graphics::Blit(source,
// destination)) costs nothing. The window shows the frame it draws itself. Both textures belong to
// the engine and stay valid for the app's run; their pixels are the screen at the time they are
// read.
class CameraImageHook : public Behaviour {
public:
    CameraImageHook();

    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

    // The camera on the same object, or null.
    Camera* camera() const;
};

}  // namespace Engine
