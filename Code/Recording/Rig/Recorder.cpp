/*
 * Turns the dealer's begin, end, pause and resume events into a recording and the camera that
 * feeds it. A begin first closes what is still being captured, then creates a Movie under this
 * object and points a recorder camera at it; an end stops the camera and passes the Movie to the
 * queue. The current Movie has no field of its own but is found among this object's children,
 * while the camera is kept in cam.
 */
#include "Code/Recording/Rig/Recorder.h"

#include <memory>

#include "Code/Recording/Rig/JsonSaver.h"
#include "Code/Recording/Rig/Movie.h"
#include "Code/Recording/Rig/Queue.h"
#include "Code/Recording/Rig/RecorderCamera.h"
#include "Code/Recording/Rig/ZuvDealer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"

namespace VEDErire::RecordScreen {

void Recorder::Start() {
    if (!m_dealer) return;
    m_dealer->AddVideoRecordingListener([this] { RecordScreen(); });
    m_dealer->AddEndVideoRecordingListener([this] { StopRecordingScreen(); });
    m_dealer->AddVideoResumeRecordingListener([this] { Resume(); });
    m_dealer->AddVideoPauseRecordingListener([this] { Pause(); });
}

bool Recorder::SwitchOn() const {
    return m_dealer && m_dealer->IsVideoRecorderOn();
}

Movie* Recorder::Held() const {
    // The search includes inactive objects and passes over recordings already marked as destroyed.
    for (Movie* movie : gameObject()->GetComponentsInChildren<Movie>(true))
        if (!movie->IsDestroyed()) return movie;
    return nullptr;
}

void Recorder::RecordScreen() {
    if (!SwitchOn()) return;
    m_dealer->ValidateAndRun([this](const std::string& id) {
        // An unfinished recording is closed first; otherwise Held() could go on returning it in
        // place of the new one.
        StopRecordingScreen();
        CaptureFrames(CreateNewMovie(id));
    });
}

void Recorder::StopRecordingScreen() {
    Movie* held = Held();
    if (!SwitchOn() || !held || !m_dealer->IsUsingRealMoney()) return;
    if (RecorderCamera* camera = cam.Get()) {
        // On hold before the destroy call, so the camera's hooks grab nothing more for this
        // recording.
        camera->CurrentState = RecordingState::OnHold;
        // Off at once, so that a recording begun in this frame makes a camera of its own.
        if (auto* engineCamera = camera->GetComponent<Engine::Camera>()) engineCamera->SetEnabled(false);
        Engine::Destroy(camera->gameObject());
    }
    // With cam empty, Pause and Resume do nothing until the next CaptureFrames.
    cam = {};
    if (m_queue)
        m_queue->Continue(held);
    else
        held->Destroy();
}

void Recorder::Pause() {
    if (IsVideoRecordingActiveAndHaveCamera()) cam.Get()->CurrentState = RecordingState::OnHold;
}

void Recorder::Resume() {
    if (IsVideoRecordingActiveAndHaveCamera()) cam.Get()->CurrentState = RecordingState::Recording;
}

bool Recorder::IsVideoRecordingActiveAndHaveCamera() const {
    return SwitchOn() && Held() && cam.Get();
}

Movie* Recorder::CreateNewMovie(const std::string& matchID) {
    const std::string player = m_dealer->GetUserID();
    const std::string game = m_dealer->GetGameID();
    const std::string matchUrl = m_dealer->GetMatchURL(player, matchID, game);
    const std::string tournamentUrl = m_dealer->GetTournamentURL(game);
    Engine::GameObject* object = Engine::GameObject::Create("[loading]", transform());
    Movie* movie = object->AddComponent<Movie>();
    auto info = std::make_shared<JsonStructure::Local::MovieInfo>();
    info->date = JsonStructure::Local::FileTimeUtcNow();
    info->matchId = matchID;
    // A tournament address, when there is one, takes the place of the match address.
    info->videoURL = tournamentUrl.empty() ? matchUrl : tournamentUrl;
    info->width = m_dealer->GetWidth();
    info->height = m_dealer->GetHeight();
    info->framesPerSecond = static_cast<float>(m_dealer->GetFrameRate());
    movie->Create(m_jsonSaver, std::move(info));
    return movie;
}

void Recorder::CaptureFrames(Movie* movie) {
    RecorderCamera* camera = CreateVirtualCamera();
    cam = Engine::Ref<RecorderCamera>(camera);
    // Set supplies the recording, the rate and the buffer before the state opens the hooks for
    // grabbing.
    camera->Set(movie);
    camera->CurrentState = RecordingState::Recording;
}

RecorderCamera* Recorder::CreateVirtualCamera() {
    float depth = 0;
    for (Engine::Camera* camera : Engine::Camera::allCameras()) {
        // A recorder camera that is still listed is reused with the settings it has.
        if (auto* existing = camera->GetComponent<RecorderCamera>()) return existing;
        // Stays above the depths seen so far: cameras at 1, 3 and 2 give 1.1, then 3.1, and the
        // last changes nothing.
        if (camera->depth() > depth) depth = camera->depth() + 0.1f;
    }
    Engine::Transform* root = transform()->parent() ? transform()->parent() : transform();
    Engine::GameObject* object = Engine::GameObject::Create("[Recorder Camera]", root);
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->clearFlags = Engine::CameraClearFlags::Nothing;  // it draws over what the others drew
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    camera->SetNearClipPlane(0.01f);
    camera->SetFarClipPlane(0.2f);
    camera->SetDepth(depth);
    // So far out, with a view reaching only 0.2 ahead, it catches no objects placed near the
    // origin.
    object->transform()->SetPosition({1000, 1000, 1000});
    return object->AddComponent<RecorderCamera>();
}

}  // namespace VEDErire::RecordScreen
