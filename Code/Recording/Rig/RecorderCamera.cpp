#include "Code/Recording/Rig/RecorderCamera.h"

#include <cmath>
#include <fstream>

#include "Code/Recording/Rig/Constants.h"
#include "Code/Recording/Rig/Movie.h"
#include "Code/Recording/Rig/RigFiles.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Engine/Core/BackgroundJob.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Media/TextureScale.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire::RecordScreen {

using namespace Constants;

void RecorderCamera::Awake() {
    _camera = Engine::Ref<Engine::Camera>(GetComponent<Engine::Camera>());
    StartRoutine(CheckForScreenSpaceOverlayAndAssingItToThisCamera());
    CurrentState = RecordingState::OnHold;
}

void RecorderCamera::OnDestroy() {}

void RecorderCamera::Set(Movie* movie) {
    m_movie = Engine::Ref<Movie>(movie);
    m_info = movie ? movie->movie : nullptr;
    CaptureFrameRate = m_info ? static_cast<int>(std::nearbyint(m_info->framesPerSecond)) : 0;
    if (pixelBuffer.empty() && m_info)
        pixelBuffer.resize(static_cast<std::size_t>(m_info->width) * static_cast<std::size_t>(m_info->height) * 4);
}

Engine::Routine RecorderCamera::CheckForScreenSpaceOverlayAndAssingItToThisCamera() {
    for (Engine::GameObject* root : Engine::AllRootObjects())
        for (Engine::Canvas* canvas : root->GetComponentsInChildren<Engine::Canvas>(true))
            if (canvas->renderMode() == Engine::RenderMode::ScreenSpaceOverlay) {
                canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
                canvas->SetWorldCamera(_camera.Get());
            }
    co_await Engine::WaitRealSeconds(5);
}

void RecorderCamera::OnRenderedImage(const Engine::Texture2D& source) {
    if (CurrentState != RecordingState::Recording && CurrentState != RecordingState::RecordNow) return;
    SaveFrame([&source] { return std::make_shared<Engine::Texture2D>(source); });
}

void RecorderCamera::SaveFrame(const Grab& grab) {
    _elapsedTime += Engine::Time::unscaledDeltaTime();
    if (CaptureFrameRate <= 0 || _elapsedTime < 1.0f / static_cast<float>(CaptureFrameRate)) return;
    std::shared_ptr<Engine::Texture2D> target = grab ? grab() : nullptr;
    _elapsedTime = 0;
    if (target) StartRoutine(StoreCaptureFrame(std::move(target)));
    if (CurrentState == RecordingState::RecordNow) CurrentState = RecordingState::OnHold;
}

Engine::Routine RecorderCamera::StoreCaptureFrame(std::shared_ptr<Engine::Texture2D> target) {
    co_await StoreFrame(target);
    co_await Engine::NextFrame{};
    target.reset();
}

Engine::Routine RecorderCamera::StoreFrame(std::shared_ptr<Engine::Texture2D> target) {
    Movie* movie = m_movie.Get();
    if (!movie || !m_info || movie->IsDestroyed()) co_return;
    const int width = m_info->width, height = m_info->height;
    const Engine::Texture2D scaled = Engine::ScaleBilinear(*target, width, height);
    if (scaled.empty()) co_return;
    // The index is taken now, so that a second frame in flight gets a file of its own.
    const int index = movie->TakeFrameIndex();
    const std::string folder = Movie::FolderName(m_info->matchId);
    m_pathFile = Movie::FramePath(m_info->matchId, index);
    m_pathDir = StringUtilities::FormatPlaceholders(Paths::DIR_FRAMES_PATH_FORMAT, {Engine::DataFolder::Path(), folder});
    const std::vector<std::uint8_t>& raw = scaled.GetRawTextureData();
    if (pixelBuffer.size() != raw.size()) pixelBuffer.resize(raw.size());
    std::copy(raw.begin(), raw.end(), pixelBuffer.begin());
    SaveFrameFileJob job{pixelBuffer, m_pathFile, m_pathDir};
    const std::string path = m_pathFile;
    ++m_inFlight;
    const Engine::JobHandleOf<SaveFrameFileJob> handle = Engine::BackgroundJobs::Schedule(std::move(job));
    Engine::WaitForJob done(handle);
    co_await done;
    --m_inFlight;
    if (Movie* still = m_movie.Get(); still && !still->IsDestroyed()) still->AddFrame(path);
}

void RecorderCamera::SaveFrameFileJob::Execute() {
    if (!RigFiles::IsFolder(dirPath_data)) return;
    std::ofstream out(RigFiles::Utf8Path(filePath_data), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace VEDErire::RecordScreen
