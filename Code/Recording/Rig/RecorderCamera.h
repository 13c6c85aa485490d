#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Recording/Rig/JsonStructure.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Window/CameraImageHook.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace VEDErire::RecordScreen {

class Movie;

enum class RecordingState { OnHold = 0, Recording = 1, RecordNow = 2 };

// On the camera drawn after every other: grabs the finished screen at the capture rate, scales it
// to the video size and has a background job write each frame to its file.
class RecorderCamera : public Engine::CameraImageHook {
public:
    // The background job of one frame: copies of its inputs only, UTF-8 paths.
    struct SaveFrameFileJob {
        std::vector<std::uint8_t> bytes;
        std::string filePath_data;
        std::string dirPath_data;
        void Execute();
    };

    RecordingState CurrentState = RecordingState::OnHold;
    int CaptureFrameRate = 0;

    void Awake() override;

    void Set(Movie* movie);
    // After this camera has rendered: grabs when recording, then passes the picture on.
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;
    // When a camera begins rendering through a configurable pipeline: grabs the target active
    // then. Our engine draws without one, so the image hook above is the path it takes.
    void OnEndCameraRendering(Engine::Camera* camera);
    // A grab of the screen into a temporary target, or null when there is none.
    using Grab = std::function<Engine::RenderTexture*()>;
    void SaveFrame(const Grab& grab);
    // A temporary target of the camera's pixel size, 8-bit RGBA with depth, clamped and bilinear.
    Engine::RenderTexture* GetTemporaryRenderTexture(Engine::Camera* camera);

    Movie* GetMovie() const { return m_movie.Get(); }
    float elapsedTime() const { return _elapsedTime; }
    // Frames handed to write jobs and not yet counted.
    int framesInFlight() const { return m_inFlight; }

private:
    Engine::Routine CheckForScreenSpaceOverlayAndAssingItToThisCamera();
    Engine::Routine StoreCaptureFrame(Engine::RenderTexture* target);
    Engine::Routine StoreFrame(Engine::RenderTexture* target);

    float _elapsedTime = 0;
    Engine::Ref<Engine::Camera> _camera;
    std::string m_pathFile, m_pathDir;
    std::vector<std::uint8_t> pixelBuffer;
    Engine::Ref<Movie> m_movie;
    JsonStructure::Local::MovieRef m_info;
    int m_inFlight = 0;
};

}  // namespace VEDErire::RecordScreen
