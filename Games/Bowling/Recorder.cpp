/*
 * Captures the poses of a list of objects each frame, together with the contacts reported by an
 * event, then replays both against one clock, m_time. Advance does the work in both modes: while
 * recording it appends a pose per object, and while replaying it samples the poses, writes them to
 * the transforms and hands due contacts back to the ball or pin. Records, cursors and objects
 * share one index, so the object list must not be reordered between recording and replay. Slow
 * motion changes the global time scale, so it is undone when a replay stops or the component is
 * destroyed.
 */
#include "Games/Bowling/Recorder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Collider.h"
#include "Engine/Physics3D/Rigidbody.h"
#include "Games/Bowling/GameEvents.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/Lane.h"
#include "Games/Bowling/SceneLinker.h"

namespace Bowling {

void Recorder::Awake() {
    m_recordings.assign(m_recordedObjects.size(), Record{});
    currentRecordIndices.assign(m_recordedObjects.size(), 0);
    m_state = RecorderState::IDLE;
}

// The listener captures this, so it must leave the event before the object is gone.
void Recorder::OnDestroy() {
    if (m_listening) GameEvents::SoundProduced().Remove(m_listener);
    m_listening = false;
    EndSlowMotion();
}

void Recorder::StartRecord() {
    m_time = 0;
    m_state = RecorderState::RECORDING;
    // Starting again while already recording keeps the one listener, so no contact is stored
    // twice.
    if (!m_listening)
        m_listener = GameEvents::SoundProduced().Add(
            [this](Engine::GameObject* emitter, const Engine::Collision& collision) { SoundProduced(emitter, collision); });
    m_listening = true;
    m_recordings.assign(m_recordedObjects.size(), Record{});
    m_soundRecord.clear();
}

void Recorder::SoundProduced(Engine::GameObject* emitter, const Engine::Collision& collision) {
    m_soundRecord.push_back({emitter, collision, m_time});
}

void Recorder::StopRecord() {
    m_time = 0;
    m_state = RecorderState::IDLE;
    if (m_listening) GameEvents::SoundProduced().Remove(m_listener);
    m_listening = false;
}

// Turning physics off makes the bodies kinematic and disables the colliders, so the simulation
// does not move the objects while a replay writes their poses.
void Recorder::SetPhysical(bool physical) {
    for (const Engine::Ref<Engine::GameObject>& ref : m_recordedObjects) {
        Engine::GameObject* object = ref.Get();
        if (!object) continue;
        if (Engine::Rigidbody* body = object->GetComponent<Engine::Rigidbody>()) {
            body->SetIsKinematic(!physical);
            body->SetInterpolation(physical ? Engine::RigidbodyInterpolation::Interpolate
                                            : Engine::RigidbodyInterpolation::None);
        }
        for (Engine::Collider* collider : object->GetComponents<Engine::Collider>()) collider->SetEnabled(physical);
    }
}

void Recorder::StartReplay(float startTime) {
    slowMoDone = false;
    GameManager* manager = GameManager::sharedManager();
    if (manager && manager->BowlingGuardManager) manager->BowlingGuardManager->resetPosition();
    if (manager && manager->sceneLinker && manager->sceneLinker->Ball) manager->sceneLinker->Ball->fxDone = false;
    m_time = startTime;
    m_state = RecorderState::REPLAYING;
    currentRecordIndices.assign(m_recordedObjects.size(), 0);
    SetPhysical(false);
}

void Recorder::StopReplay() {
    slowMoDone = false;
    GameManager* manager = GameManager::sharedManager();
    if (manager && manager->BowlingGuardManager) manager->BowlingGuardManager->resetPosition();
    m_time = 0;
    m_state = RecorderState::IDLE;
    // A slow motion cut short by a skipped replay must not slow the next ball.
    EndSlowMotion();
    SetPhysical(true);
}

float Recorder::GetRecordDuration() const {
    if (m_recordings.empty() || m_recordings.front().entries.empty()) return 0;
    return m_recordings.front().entries.back().time;
}

void Recorder::Update() {
    Advance(Engine::Time::deltaTime());
}

bool Recorder::Sample(const Record& record, std::size_t& cursor, float time, Engine::Vector3& position,
                      Engine::Quaternion& rotation) {
    const std::vector<RecordEntry>& entries = record.entries;
    while (cursor < entries.size() && entries[cursor].time < time) ++cursor;
    if (cursor >= entries.size() || cursor == 0) return false;
    const RecordEntry& a = entries[cursor - 1];
    const RecordEntry& b = entries[cursor];
    const float span = b.time - a.time;
    // Two entries with the same time give t = 1 instead of a division by zero.
    const float t = Engine::Mathf::Clamp01(span > 0 ? (time - a.time) / span : 1);
    position = a.position + (b.position - a.position) * t;
    rotation = Engine::Quaternion::Lerp(a.rotation, b.rotation, t);
    return true;
}

void Recorder::Advance(float dt) {
    if (m_state == RecorderState::RECORDING) {
        m_time += dt;
        if (m_recordings.size() != m_recordedObjects.size()) m_recordings.resize(m_recordedObjects.size());
        for (std::size_t i = 0; i < m_recordedObjects.size(); ++i)
            if (Engine::GameObject* object = m_recordedObjects[i].Get())
                m_recordings[i].entries.push_back(
                    {m_time, object->transform()->position(), object->transform()->rotation()});
        return;
    }
    if (m_state != RecorderState::REPLAYING) return;
    m_time += dt;
    currentRecordIndices.resize(m_recordedObjects.size(), 0);
    for (std::size_t i = 0; i < m_recordedObjects.size() && i < m_recordings.size(); ++i) {
        Engine::GameObject* object = m_recordedObjects[i].Get();
        if (!object) continue;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        if (!Sample(m_recordings[i], currentRecordIndices[i], m_time, position, rotation)) continue;
        Engine::Transform* t = object->transform();
        // Indices 1 to 10 are the pins. The jump is measured from the pose still on the transform,
        // so this test must come before SetPosition.
        if (i >= 1 && i <= 10 && !slowMoDone && Engine::Vector3::Distance(position, t->position()) >= PIN_JUMP) {
            StopRoutine("SlowMotion");
            StartRoutine("SlowMotion", SlowMotion());
        }
        t->SetPosition(position);
        t->SetRotation(rotation);
    }
    // Walking backwards lets an entry be erased without skipping one not yet visited; the entry is
    // copied first because erase destroys it.
    for (std::size_t i = m_soundRecord.size(); i-- > 0;) {
        if (m_soundRecord[i].time > m_time) continue;
        const SoundRecordEntry entry = m_soundRecord[i];
        m_soundRecord.erase(m_soundRecord.begin() + static_cast<std::ptrdiff_t>(i));
        Engine::GameObject* emitter = entry.emitter.Get();
        if (!emitter) continue;
        if (BowlingBall* ball = emitter->GetComponent<BowlingBall>())
            ball->HandleContact(entry.collision);
        else if (Bowl* pin = emitter->GetComponent<Bowl>())
            pin->HandleContact(entry.collision);
    }
}

// The wait is in real seconds; in scaled time it would last 6 seconds instead of 0.6.
Engine::Routine Recorder::SlowMotion() {
    m_slowMotion = true;
    Engine::Time::SetTimeScale(SLOW_MOTION_SCALE);
    co_await Engine::WaitRealSeconds(SLOW_MOTION_SECONDS);
    slowMoDone = true;
    m_slowMotion = false;
    Engine::Time::SetTimeScale(1);
}

// Resets the time scale only if this recorder slowed it, leaving a scale set elsewhere alone.
void Recorder::EndSlowMotion() {
    StopRoutine("SlowMotion");
    if (m_slowMotion) Engine::Time::SetTimeScale(1);
    m_slowMotion = false;
}

}  // namespace Bowling
