/*
 * Declares the panel component shown on the way to the leagues; its owner calls Localize() first,
 * then SetProgress() whenever the match count changes.
 */
#pragma once

#include <string>

#include "Code/UI/Utilities/Chrono.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace VEDErire {

class FontSizeSynchronizer;
class LocalizationManager;

// How far the player is from the leagues: the matches still missing and a Play button, or, once
// there, a welcome panel whose Accept marks the access as seen and reloads the league tab.
class LeagueAccess : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> m_titleText, m_guaranteedPrizesInProgressText, m_guaranteedPrizesCompleteText,
        m_playMoreToUnlockText, m_clasificationInfoText, m_endInfoText, m_countdownText, m_playButtonText,
        m_playMore, m_PrizeInProgressTextReal, m_PrizeInProgressTextFake, m_PrizeCompleteTextReal,
        m_PrizeCompleteTextFake;
    Engine::Ref<Chrono> m_countdown_chrono;
    Engine::Ref<Engine::GameObject> m_inProgressPanel, m_completePanel;
    Engine::Ref<Engine::Button> m_playButton;
    Engine::Ref<Engine::Image> _playButtonImage;
    Engine::Sprite _greenButtonSprite, _orangeButtonSprite;
    Engine::Ref<Engine::Slider> m_progressSlider;
    // Progress added per unit of frame time: 1 fills the bar in one unit, 2 in half of one. Keep
    // it above zero, since AnimateBar() ends only once its counter passes 1.
    float m_progressBarAnimationSpeed = 1;
    Engine::Ref<FontSizeSynchronizer> inprogressSyncro, completeSyncro;

    void OnDisable() override;

    void Localize(LocalizationManager* localizationManager);
    void SetProgress(int progress, int total, float realPrize, float practicePrize,
                     const std::string& playerLanguage);
    // May be null when the layout leaves the reference unset, as may the countdown below.
    Engine::Text* GetEndInText() const { return m_endInfoText.Get(); }
    Chrono* GetCountDownText() const { return m_countdown_chrono.Get(); }
    void GoPlay();
    void GoLeague();
    bool IsAnimating() const { return static_cast<bool>(m_animationRoutine); }

private:
    Engine::Routine AnimateBar(float target);
    void WritePrizes(Engine::Text* real, Engine::Text* practice, float realPrize, float practicePrize) const;
    std::string Text(const std::string& key, bool upper) const;

    // Borrowed, not owned: the manager passed to Localize() has to outlive this panel or be
    // replaced by another call. Null makes Text() use the shared lookup.
    LocalizationManager* m_localizationManager = nullptr;
    // Empty until Localize() runs; afterwards it holds the balance's currency, or EUR without a
    // balance.
    std::string currency;
    Engine::RoutineHandle m_animationRoutine;
};

}  // namespace VEDErire
