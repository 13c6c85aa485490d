/*
 * Copies the camera's image through, then lends the recorder a pointer to it.
 */
#include "Code/Recording/FrameRecorder/ScreenRecorder.h"

#include "Code/Recording/FrameRecorder/RecordScreenZUV.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Graphics.h"
#include "Engine/Media/RenderTexture.h"

namespace VEDErire {

void ScreenRecorder::Awake() {
    m_recorder = Engine::FindObjectOfType<RecordScreenZUV>();
}

void ScreenRecorder::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) {
    // Done with or without a recorder, since the destination gets its image only from this copy.
    Engine::Graphics::Blit(source, destination);
    if (m_recorder) m_recorder->OnRenderImageFromCamera(&source, &destination);
}

}  // namespace VEDErire
