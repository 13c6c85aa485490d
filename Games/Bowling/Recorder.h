#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Physics3D/Physics.h"

namespace Engine {
class GameObject;
}

namespace Bowling {

struct RecordEntry {
    float time = 0;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
};

struct Record {
    std::vector<RecordEntry> entries;
};

struct SoundRecordEntry {
    Engine::Ref<Engine::GameObject> emitter;
    Engine::Collision collision;
    float time = 0;
};

enum class RecorderState { IDLE = 0, RECORDING = 1, REPLAYING = 2 };

// Records the live roll of the ball and the pins, frame by frame with its contacts, and plays it
// back with the physics off: poses blended between the recorded frames, the contacts' sounds
// again, and a short slow motion when the pins start to fly.
class Recorder : public Engine::Behaviour {
public:
    static constexpr float SLOW_MOTION_SCALE = 0.1f;
    static constexpr float SLOW_MOTION_SECONDS = 0.6f;
    static constexpr float PIN_JUMP = 0.05f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StartRecord();
    void SoundProduced(Engine::GameObject* emitter, const Engine::Collision& collision);
    void StopRecord();
    void StartReplay(float startTime);
    void StopReplay();
    float GetRecordDuration() const;
    float GetCurrentRecordTime() const { return m_time; }
    RecorderState state() const { return m_state; }

    // One frame of the clock: appends every object's pose, or moves every object to its blended
    // pose and plays the contacts now due.
    void Advance(float dt);
    // The blend of a record at a time, moving the cursor on; false where the object stays.
    static bool Sample(const Record& record, std::size_t& cursor, float time, Engine::Vector3& position,
                       Engine::Quaternion& rotation);

    // The ball first, then the ten pins.
    std::vector<Engine::Ref<Engine::GameObject>> m_recordedObjects;
    std::vector<Record> m_recordings;
    std::vector<SoundRecordEntry> m_soundRecord;
    std::vector<std::size_t> currentRecordIndices;
    bool slowMoDone = false;

private:
    void SetPhysical(bool physical);
    void EndSlowMotion();
    Engine::Routine SlowMotion();

    float m_time = 0;
    RecorderState m_state = RecorderState::IDLE;
    Engine::Event<Engine::GameObject*, const Engine::Collision&>::Id m_listener = 0;
    bool m_listening = false;
    bool m_slowMotion = false;
};

}  // namespace Bowling
