/*
 * Shows the state of the match in the bar each frame, reading the clients, score and power-up
 * controllers without changing them. A controller that is absent leaves its widgets as they are.
 */
#include "Games/Cooking/Scene/KitchenView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Powerups/PowerupController.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Score/ScoreController.h"

namespace Cooking {

namespace {

// Sets the label only when the text differs, so a clock that still shows the same second causes no
// new text work.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* own = label.Get(); own && own->text() != text) own->SetText(text);
}

}  // namespace

void KitchenHud::Start() {
    if (KitchenController* kitchen = parts.kitchen.Get())
        m_secondsLeft = kitchen->GetLocalizedText("#SECONDS_LEFT");
}

void KitchenHud::LateUpdate() {
    if (const ClientsController* clients = parts.clients.Get()) {
        // A text set by the clients' controller wins; otherwise the remaining time is formatted.
        Write(clock, clients->timerText.empty() ? ClientsController::FormatClock(clients->Remaining())
                                                : clients->timerText);
        if (Engine::Text* own = clock.Get()) own->SetColor(clients->timerColor);
        if (Engine::GameObject* notice = noticeGroup.Get();
            notice && notice->activeSelf() != clients->limitNoticeGroup)
            notice->SetActive(clients->limitNoticeGroup);
        Write(noticeText, clients->limitNoticeText.empty() ? m_secondsLeft : clients->limitNoticeText);
    }
    if (const ScoreController* points = parts.score.Get()) Write(score, points->scoreText);
    // Only the alpha changes: at 0 the frost is invisible.
    if (const PowerupController* powerups = parts.powerups.Get())
        if (Engine::Image* frost = freezeOverlay.Get())
            frost->SetColor({0.75f, 0.9f, 1, powerups->freezeOverlay});
}

}  // namespace Cooking
