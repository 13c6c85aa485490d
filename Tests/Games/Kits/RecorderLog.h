/*
 * Listens to the four static video recording events while the object lives and appends one word
 * for each to a shared list, so a test can compare the order in which they were raised.
 */
#pragma once

#include <string>
#include <vector>

#include "Code/Core/ZuvEvents.h"
#include "Engine/Core/Event.h"

namespace Tests {

// The recording switches as the recorder hears them.
class RecorderLog {
public:
    RecorderLog() {
        m_ids[0] = VEDErire::ZuvEvents::OnBeginVideoRecording.Add([this] { calls.push_back("begin"); });
        m_ids[1] = VEDErire::ZuvEvents::OnEndVideoRecording.Add([this] { calls.push_back("end"); });
        m_ids[2] = VEDErire::ZuvEvents::OnVideoPauseRecording.Add([this] { calls.push_back("pause"); });
        m_ids[3] = VEDErire::ZuvEvents::OnVideoResumeRecording.Add([this] { calls.push_back("resume"); });
    }
    ~RecorderLog() {
        VEDErire::ZuvEvents::OnBeginVideoRecording.Remove(m_ids[0]);
        VEDErire::ZuvEvents::OnEndVideoRecording.Remove(m_ids[1]);
        VEDErire::ZuvEvents::OnVideoPauseRecording.Remove(m_ids[2]);
        VEDErire::ZuvEvents::OnVideoResumeRecording.Remove(m_ids[3]);
    }
    std::vector<std::string> calls;

private:
    // Index n is the same event in constructor and destructor. The handlers capture this, so they
    // must be removed before the object goes.
    Engine::Event<>::Id m_ids[4]{};
};

}  // namespace Tests
