#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace VEDErire::RecordScreen {

class JsonSaver;
class Movie;
class Queue;
class RecorderCamera;
class ZuvDealer;

// The capture stage: on the begin of a match video (switch on, real money, a new match or turn
// for this player) a new recording and a recorder camera; pause and resume hold and restart the
// grabbing; at the end the camera goes and the recording is handed to the queue.
class Recorder : public Engine::Behaviour {
public:
    Engine::Ref<RecorderCamera> cam;

    void Start() override;

    void RecordScreen();
    void StopRecordingScreen();
    void Pause();
    void Resume();
    bool IsVideoRecordingActiveAndHaveCamera() const;

    Movie* CreateNewMovie(const std::string& matchID);
    void CaptureFrames(Movie* movie);
    RecorderCamera* CreateVirtualCamera();

    // The recording being captured: the first one this stage holds.
    Movie* Held() const;

    void SetZuvDealer(ZuvDealer* dealer) { m_dealer = dealer; }
    void SetQueue(Queue* queue) { m_queue = queue; }
    void SetJsonSaver(JsonSaver* saver) { m_jsonSaver = saver; }

private:
    bool SwitchOn() const;

    ZuvDealer* m_dealer = nullptr;
    Queue* m_queue = nullptr;
    JsonSaver* m_jsonSaver = nullptr;
};

}  // namespace VEDErire::RecordScreen
