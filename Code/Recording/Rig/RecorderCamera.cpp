/*
 * Takes pictures of the screen while recording and turns them into raw frame files. A render hook
 * calls SaveFrame, which checks the capture interval, copies the screen into a temporary target
 * and starts a routine; that routine scales the picture to the video size, reads the pixels back
 * and waits for a background job to write them. Only then is the frame added to the Movie. Several
 * frames can be under way at once, so what a frame needs after a wait is kept in locals.
 */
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
#include "Engine/Media/Graphics.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire::RecordScreen {

using namespace Constants;

namespace {
// Gives a temporary target back however its routine ends.
struct TemporaryTarget {
    Engine::RenderTexture* texture = nullptr;
    explicit TemporaryTarget(Engine::RenderTexture* t) : texture(t) {}
    ~TemporaryTarget() {
        if (texture) Engine::RenderTexture::ReleaseTemporary(texture);
    }
    // A copy would give the same target back twice.
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;
};
}  // namespace

void RecorderCamera::Awake() {
    _camera = Engine::Ref<Engine::Camera>(GetComponent<Engine::Camera>());
    StartRoutine(CheckForScreenSpaceOverlayAndAssingItToThisCamera());
    CurrentState = RecordingState::OnHold;
}

// A null movie leaves the rate at 0, which makes SaveFrame grab nothing. The rate is rounded,
// 29.97 to 30, and the buffer gets four bytes per pixel: 640 by 360 needs 921600.
void RecorderCamera::Set(Movie* movie) {
    m_movie = Engine::Ref<Movie>(movie);
    m_info = movie ? movie->movie : nullptr;
    CaptureFrameRate = m_info ? static_cast<int>(std::nearbyint(m_info->framesPerSecond)) : 0;
    if (pixelBuffer.empty() && m_info)
        pixelBuffer.resize(static_cast<std::size_t>(m_info->width) *
                           static_cast<std::size_t>(m_info->height) * 4);
}

// Overlay canvases, inactive ones included, are moved onto this camera so that its picture
// contains them. The walk is made once, when the camera awakes.
Engine::Routine RecorderCamera::CheckForScreenSpaceOverlayAndAssingItToThisCamera() {
    for (Engine::GameObject* root : Engine::AllRootObjects())
        for (Engine::Canvas* canvas : root->GetComponentsInChildren<Engine::Canvas>(true))
            if (canvas->renderMode() == Engine::RenderMode::ScreenSpaceOverlay) {
                canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
                canvas->SetWorldCamera(_camera.Get());
            }
    co_await Engine::WaitRealSeconds(5);
}

// The caller has to release the result; it is null without a camera or a target.
Engine::RenderTexture* RecorderCamera::GetTemporaryRenderTexture(Engine::Camera* camera) {
    if (!camera) return nullptr;
    Engine::RenderTexture* target =
        Engine::RenderTexture::GetTemporary(camera->pixelWidth(), camera->pixelHeight(), 24);
    if (!target) return nullptr;
    target->wrapMode = Engine::TextureWrapMode::Clamp;
    target->filterMode = Engine::FilterMode::Bilinear;
    target->anisoLevel = 0;
    return target;
}

void RecorderCamera::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) {
    // The picture is copied because storing it goes on in a routine of its own; the reference to
    // source is used only inside this call.
    if (CurrentState == RecordingState::Recording || CurrentState == RecordingState::RecordNow)
        SaveFrame([this, &source]() -> Engine::RenderTexture* {
            Engine::RenderTexture* target = GetTemporaryRenderTexture(_camera.Get());
            if (target) Engine::Graphics::Blit(source, *target);
            return target;
        });
    // Runs on hold too, because the destination gets its picture from this copy.
    Engine::Graphics::Blit(source, destination);
}

void RecorderCamera::OnEndCameraRendering(Engine::Camera*) {
    if (CurrentState != RecordingState::Recording && CurrentState != RecordingState::RecordNow) return;
    SaveFrame([this]() -> Engine::RenderTexture* {
        Engine::RenderTexture* active = Engine::RenderTexture::active();
        if (!active) return nullptr;
        Engine::RenderTexture* target = GetTemporaryRenderTexture(_camera.Get());
        if (target) Engine::Graphics::Blit(*active, *target);
        Engine::RenderTexture::SetActive(active);  // the pipeline goes on drawing where it was
        return target;
    });
}

// At 30 frames per second the interval is about 0.033 s: with screen frames of 0.02 s the first is
// skipped and the second, at 0.04, grabs. The excess is dropped, so this case yields 25 frames per
// second. The grab is called only when a frame is due, so no target is taken in vain.
void RecorderCamera::SaveFrame(const Grab& grab) {
    _elapsedTime += Engine::Time::unscaledDeltaTime();
    if (CaptureFrameRate <= 0 || _elapsedTime < 1.0f / static_cast<float>(CaptureFrameRate)) return;
    Engine::RenderTexture* target = grab ? grab() : nullptr;
    _elapsedTime = 0;
    if (target) StartRoutine(StoreCaptureFrame(target));
    // RecordNow is a single shot: it goes back on hold after this attempt, even if no target was
    // available.
    if (CurrentState == RecordingState::RecordNow) CurrentState = RecordingState::OnHold;
}

Engine::Routine RecorderCamera::StoreCaptureFrame(Engine::RenderTexture* target) {
    // Owns the target until the routine ends, so the early returns in StoreFrame still release it.
    const TemporaryTarget grabbed(target);
    co_await StoreFrame(target);
    co_await Engine::NextFrame{};
}

Engine::Routine RecorderCamera::StoreFrame(Engine::RenderTexture* target) {
    Movie* movie = m_movie.Get();
    if (!movie || !m_info || movie->IsDestroyed()) co_return;
    const int width = m_info->width, height = m_info->height;
    target->filterMode = Engine::FilterMode::Bilinear;
    Engine::Texture2D frame;
    {
        const TemporaryTarget small(Engine::RenderTexture::GetTemporary(width, height));
        if (!small.texture) co_return;
        // Scaled to the video's size whatever the screen's shape: nothing is cropped.
        Engine::Graphics::Blit(*target, *small.texture);
        frame = Engine::Texture2D(width, height);
        frame.wrapMode = Engine::TextureWrapMode::Clamp;
        frame.filterMode = Engine::FilterMode::Bilinear;
        frame.anisoLevel = 0;
        frame.ReadPixels(Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
        // Unset before the block ends, where the small target is given back.
        Engine::RenderTexture::SetActive(nullptr);
    }
    // The index is taken now, so that a second frame in flight gets a file of its own.
    const int index = movie->TakeFrameIndex();
    m_pathFile = Movie::FramePath(m_info->matchId, index);
    m_pathDir = StringUtilities::FormatPlaceholders(
        Paths::DIR_FRAMES_PATH_FORMAT, {Engine::DataFolder::Path(), Movie::FolderName(m_info->matchId)});
    const std::vector<std::uint8_t>& raw = frame.GetRawTextureData();
    if (pixelBuffer.size() != raw.size()) pixelBuffer.resize(raw.size());
    std::copy(raw.begin(), raw.end(), pixelBuffer.begin());
    // m_pathFile may name a later frame by the time the job is done.
    const std::string path = m_pathFile;
    ++m_inFlight;
    // The job gets its own copy of the buffer, so the next frame can overwrite pixelBuffer while
    // this one is being written.
    const Engine::JobHandleOf<SaveFrameFileJob> handle =
        Engine::BackgroundJobs::Schedule(SaveFrameFileJob{pixelBuffer, m_pathFile, m_pathDir});
    Engine::WaitForJob done(handle);
    co_await done;
    --m_inFlight;
    // Looked up again, since the recording can be destroyed during the wait.
    if (Movie* still = m_movie.Get(); still && !still->IsDestroyed()) still->AddFrame(path);
}

void RecorderCamera::SaveFrameFileJob::Execute() {
    // Without its folder the frame is not written; the job does not create one.
    if (!RigFiles::IsFolder(dirPath_data)) return;
    std::ofstream out(RigFiles::Utf8Path(filePath_data), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace VEDErire::RecordScreen
