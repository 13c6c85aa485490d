#include "Games/Pool/PEGameHud.h"

#include "Games/Pool/Settings/PEGameSettings.h"

namespace Pool {

void PEGameHud::SetScore(int64_t score) {
    m_score = score;
    if (PEGameSettings* settings = PEGameSettings::instance(); settings && settings->currentScore != score)
        settings->currentScore = score;
}

void PEGameHud::Restart() {
    if (m_counting) StopRoutine(m_counting);
    SetScore(0);
    m_shown = 0;
}

void PEGameHud::EmpiezaSuma() {
    if (m_counting || !isActiveAndEnabled()) return;
    m_counting = StartRoutine(SumaProgresiva());
}

Engine::Routine PEGameHud::SumaProgresiva() {
    while (m_shown < m_score) {
        ++m_shown;
        co_await Engine::WaitSeconds(0.01f);
    }
}

}  // namespace Pool
