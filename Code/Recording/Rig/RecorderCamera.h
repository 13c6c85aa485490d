#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Recording/Rig/JsonStructure.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

namespace VEDErire::RecordScreen {

class Movie;

enum class RecordingState { OnHold = 0, Recording = 1, RecordNow = 2 };

// On the camera drawn after every other: grabs the finished screen at the capture rate, scales it
// to the video size and has a background job write each frame to its file.
class RecorderCamera : public Engine::Behaviour {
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
    void OnDestroy() override;

    void Set(Movie* movie);
    // The engine's hook after this camera has rendered: grabs when recording.
    void OnRenderedImage(const Engine::Texture2D& source);
    // A grab of the screen: the image, or null when there is none.
    using Grab = std::function<std::shared_ptr<Engine::Texture2D>()>;
    void SaveFrame(const Grab& grab);

    Movie* GetMovie() const { return m_movie.Get(); }
    float elapsedTime() const { return _elapsedTime; }
    // Frames handed to write jobs and not yet counted.
    int framesInFlight() const { return m_inFlight; }

private:
    Engine::Routine CheckForScreenSpaceOverlayAndAssingItToThisCamera();
    Engine::Routine StoreCaptureFrame(std::shared_ptr<Engine::Texture2D> target);
    Engine::Routine StoreFrame(std::shared_ptr<Engine::Texture2D> target);

    float _elapsedTime = 0;
    Engine::Ref<Engine::Camera> _camera;
    std::string m_pathFile, m_pathDir;
    std::vector<std::uint8_t> pixelBuffer;
    Engine::Ref<Movie> m_movie;
    JsonStructure::Local::MovieRef m_info;
    int m_inFlight = 0;
    std::uint64_t m_renderHook = 0;
};

}  // namespace VEDErire::RecordScreen
