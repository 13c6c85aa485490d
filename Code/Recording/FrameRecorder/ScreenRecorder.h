#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Window/CameraImageHook.h"

namespace VEDErire {

class RecordScreenZUV;

// On the recorded camera: passes each image it renders on unchanged and hands it to the frame
// recorder as its capture source.
class ScreenRecorder : public Engine::CameraImageHook {
public:
    void Awake() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;
    void SetRecorder(RecordScreenZUV* recorder) { m_recorder = recorder; }

private:
    Engine::Ref<RecordScreenZUV> m_recorder;
};

}  // namespace VEDErire
