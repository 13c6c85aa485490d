#include "Code/Offers/UpdateLevelAnimation.h"

#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

Engine::Template UpdateLevelAnimation::PlaceholderTemplate() {
    return Engine::Template(
        "UpdateLevelAnimation",
        [](Engine::GameObject& root) {
            WidgetBuild::Stretch(&root);
            auto* popup = root.AddComponent<UpdateLevelAnimation>();
            Engine::GameObject* panel = WidgetBuild::Element("LevelUpPanel", root.transform(), {0, 0});
            WidgetBuild::Stretch(panel);
            panel->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.7f});
            popup->_canvasGroup = panel->AddComponent<Engine::CanvasGroup>();
            Engine::Image* box = WidgetBuild::Picture("LevelUpBox", panel->transform(), {760, 620});
            box->SetColor({0.36f, 0.2f, 0.62f, 1});
            popup->_titleText = WidgetBuild::Label("Title", box->transform(), {700, 120}, {0, 200});
            popup->_titleText->SetFontSize(56);
            popup->_titleText->SetColor(Engine::Color::White());
            popup->_levelText = WidgetBuild::Label("Level", box->transform(), {700, 160}, {0, 30});
            popup->_levelText->SetFontSize(96);
            popup->_levelText->SetColor({1, 0.85f, 0.1f, 1});
            Engine::Text* claim = nullptr;
            popup->_claimButton =
                WidgetBuild::TextButton("ClaimButton", box->transform(), {420, 120}, {0, -200}, &claim);
            if (auto* image = popup->_claimButton->GetComponent<Engine::Image>())
                image->SetColor({0.2f, 0.7f, 0.35f, 1});
            claim->SetFontSize(44);
            claim->SetColor(Engine::Color::White());
            popup->_claimText = claim;
            popup->_panel = panel;
            panel->SetActive(false);
        },
        true);
}

void UpdateLevelAnimation::Awake() {
    if (Engine::Button* claim = _claimButton.Get())
        claim->onClick.Add(this, &UpdateLevelAnimation::OnClickClaim);
}

void UpdateLevelAnimation::OnDestroy() {
    if (Engine::Button* claim = _claimButton.Get())
        claim->onClick.Remove(this, &UpdateLevelAnimation::OnClickClaim);
}

void UpdateLevelAnimation::SetUp(const PlayerLevels& levels, std::function<void()> onClose) {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!data || !data->showPrizesPlayAnimation) {
        Log::Show("UpdateLevelAnimation: no after-match sequence asked; the level-up stays closed");
        return;
    }
    if (_fading.IsRunning()) StopRoutine(_fading);
    _levels = levels;
    _onClose = std::move(onClose);
    _showing = true;
    if (Engine::Text* title = _titleText.Get())
        title->SetText(CardTexts::Localized("#CONGRATS_LEVELUP", true));
    if (Engine::Text* level = _levelText.Get()) level->SetText(std::to_string(levels.level));
    if (Engine::Text* claim = _claimText.Get())
        claim->SetText(CardTexts::Localized("#POPUP_BONUS_OFFER_CLAIM", true));
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
    if (Engine::GameObject* panel = _panel.Get()) panel->SetActive(true);
}

void UpdateLevelAnimation::CloseLevelUp(bool closeByClick) {
    if (!_showing) return;
    _showing = false;
    if (_fading.IsRunning()) StopRoutine(_fading);
    if (!isActiveAndEnabled()) {
        // No frames to fade in: closed at once.
        if (Engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
        return;
    }
    _fading = StartRoutine(FadeOut(closeByClick));
}

Engine::Routine UpdateLevelAnimation::FadeOut(bool closeByClick) {
    float elapsed = 0;
    while (elapsed < FADE_OUT_SECONDS) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        if (Engine::CanvasGroup* group = _canvasGroup.Get())
            group->SetAlpha(elapsed >= FADE_OUT_SECONDS ? 0 : 1 - elapsed / FADE_OUT_SECONDS);
    }
    if (Engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
    std::function<void()> onClose = std::exchange(_onClose, nullptr);
    if (!closeByClick) co_return;
    if (std::exchange(_onCloseShowBattleCups, false) && showBattleCups) showBattleCups();
    if (onClose) onClose();
}

}  // namespace VEDErire
