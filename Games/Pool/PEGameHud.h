#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Pool {

// The HUD's score: the match total and the label that counts up to it one step at a time.
class PEGameHud : public Engine::Behaviour {
public:
    int64_t score() const { return m_score; }
    // Also mirrored into the stored settings' current score when it differs.
    void SetScore(int64_t score);
    // What the score label shows.
    int64_t shownScore() const { return m_shown; }

    void Restart();
    // Starts the count-up unless one runs.
    void EmpiezaSuma();

private:
    Engine::Routine SumaProgresiva();
    int64_t m_score = 0;
    int64_t m_shown = 0;
    Engine::RoutineHandle m_counting;
};

}  // namespace Pool
