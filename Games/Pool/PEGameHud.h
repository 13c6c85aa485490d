#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Graphic;
class Image;
class Text;
}  // namespace Engine

namespace Pool {

class PEGameMenu;

// The HUD: the score counting up to the match total, the stored high score, the strip of potted
// balls, the cue-ball lives indicator with its announcement, and the pause button.
class PEGameHud : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> scoreLabel;
    Engine::Ref<Engine::Text> scoreTitle;
    Engine::Ref<Engine::Text> highScoreLabel;
    Engine::Ref<Engine::Text> ballAnuncios;
    Engine::Ref<PEGameMenu> menu;
    // Ball n's picture is colour n-1; the strip's slots stay empty while their alpha is 0.
    std::vector<Engine::Color> imagenBolas;
    std::vector<Engine::Ref<Engine::Image>> bolas;
    // Where a potted ball's picture starts its flight (local to the strip).
    Engine::Vector3 bolaInicio;
    // The lives indicator: the first cue ball (Inicial) and the two spares, each green while
    // unused, striped while in play and crossed out once lost.
    Engine::Ref<Engine::Graphic> tachada1, tachada2, tachada3, rayada1, rayada2, rayada3, tachadaInicial,
        rayadaInicial, verde1, verde2, verde3, verdeInicial;
    int sumatorio = 0;

    int64_t score() const { return m_score; }
    // Also mirrored into the stored settings' current score when it differs.
    void SetScore(int64_t score);
    // What the score label shows.
    int64_t shownScore() const { return m_shown; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void Restart();
    // Starts the count-up unless one runs.
    void EmpiezaSuma();
    // The pause button: the menu appears and the recording pauses (not in the tutorial).
    void OnMenu();
    void CargaBola(int number);
    // A cue ball left the table with `vidas` spares after it (1, 0, then -1 for a lost match).
    void AnunciaBola(int vidas);

    static constexpr float SLOT_FADE = 0.3f;
    static constexpr float SLOT_FLIGHT = 0.5f;

private:
    Engine::Routine SumaProgresiva();
    int64_t m_score = 0;
    int64_t m_shown = 0;
    Engine::RoutineHandle m_counting;
};

}  // namespace Pool
