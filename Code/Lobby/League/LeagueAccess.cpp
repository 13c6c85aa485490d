/*
 * Fills the league access panel in one of two states and animates its progress bar. Localize() has
 * to come before SetProgress(), because it sets the currency from which the real prize is written.
 * SetProgress() then picks the state, binds the single play button to GoPlay() or GoLeague() and
 * starts the bar. The routine handle is shared state: a new SetProgress() or a disable stops the
 * routine that is running.
 */
#include "Code/Lobby/League/LeagueAccess.h"

#include <algorithm>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/League/LeagueCommon.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/FontSizeSynchronizer.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

using League::Write;

// Falls back to the shared lookup while no manager has been handed over, so texts can be resolved
// before Localize() too.
std::string LeagueAccess::Text(const std::string& key, bool upper) const {
    return m_localizationManager ? m_localizationManager->GetLocalizedText(key, upper)
                                 : League::Localized(key, upper);
}

// The bar stays at the value it had reached; the next SetProgress() brings it to its target.
void LeagueAccess::OnDisable() {
    if (m_animationRoutine) StopRoutine(m_animationRoutine);
    m_animationRoutine = {};
}

void LeagueAccess::Localize(LocalizationManager* localizationManager) {
    m_localizationManager = localizationManager;
    DataManager* data = League::Data();
    const PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    // Without data or a balance the panel shows its real prizes in EUR. This must stay ahead of
    // the classification text below, which puts the currency's symbol in its placeholder.
    currency = balance ? balance->currency : std::string("EUR");
    Write(m_guaranteedPrizesInProgressText.Get(), Text("#GUARANTEED_PRIZES_POP_LEAGUE", true));
    Write(m_guaranteedPrizesCompleteText.Get(), Text("#GUARANTEED_PRIZES_POP_LEAGUE", true));
    Write(m_clasificationInfoText.Get(),
          StringUtilities::FormatPlaceholders(Text("#EARN_MEDALS_CLASIFICATION", false),
                                              {League::SymbolOf(currency)}));
}

void LeagueAccess::WritePrizes(Engine::Text* real, Engine::Text* practice, float realPrize,
                               float practicePrize) const {
    Write(real, League::SymbolOf(currency) + Converters::NumberLocalizedAutodecimals(realPrize));
    Write(practice, StringUtilities::GetGGEmoji() + Converters::NumberLocalizedAutodecimals(practicePrize));
}

void LeagueAccess::SetProgress(int progress, int total, float realPrize, float practicePrize,
                               const std::string& /*playerLanguage*/) {
    Engine::Button* button = m_playButton.Get();
    // One button serves both states, so the old handler goes first. Otherwise repeated calls would
    // pile up handlers, and a press on Accept could still run GoPlay().
    if (button) button->onClick.Clear();
    AppTextStyles* styles = League::TextStyles();
    // Reaching the total counts as complete: 7 of 10 is in progress, 10 of 10 is not, and neither
    // is 0 of 0.
    const bool inProgress = progress < total;
    League::Show(m_inProgressPanel.Get(), inProgress);
    League::Show(m_completePanel.Get(), !inProgress);
    float target = 1;
    if (inProgress) {
        Write(m_titleText.Get(), Text("#PLAY_LEAGUE_UNLOCK", true));
        Write(m_playMoreToUnlockText.Get(),
              StringUtilities::FormatPlaceholders(Text("#PLAY_MORE_TO_UNLOCK", false),
                                                  {std::to_string(total - progress)}));
        // For 7 of 10 the text above says 3 more and the bar aims at 0.7. The guard matters only
        // for a negative progress such as -1 of 0, since 0 of 0 already counts as complete.
        target = total > 0 ? static_cast<float>(progress) / static_cast<float>(total) : 0;
        WritePrizes(m_PrizeInProgressTextReal.Get(), m_PrizeInProgressTextFake.Get(), realPrize,
                    practicePrize);
        if (Engine::Image* image = _playButtonImage.Get()) image->SetSprite(_greenButtonSprite);
        if (styles) styles->StylingText(m_playButtonText.Get(), "Black Green Outline");
        Write(m_playButtonText.Get(), Text("#PLAY", false));
        Write(m_playMore.Get(), Text("#PLAY_LEAGUE_UNLOCK", false));
        if (button) button->onClick.Add(this, &LeagueAccess::GoPlay);
        if (FontSizeSynchronizer* sync = inprogressSyncro.Get()) sync->Synchronize();
    } else {
        Write(m_titleText.Get(), Text("#WELCOME_TO_LEAGUES", true));
        WritePrizes(m_PrizeCompleteTextReal.Get(), m_PrizeCompleteTextFake.Get(), realPrize, practicePrize);
        if (Engine::Image* image = _playButtonImage.Get()) image->SetSprite(_orangeButtonSprite);
        if (styles) styles->StylingText(m_playButtonText.Get(), "Black Orange Outline");
        Write(m_playButtonText.Get(), Text("#ACCEPT", true));
        if (button) button->onClick.Add(this, &LeagueAccess::GoLeague);
        if (FontSizeSynchronizer* sync = completeSyncro.Get()) sync->Synchronize();
    }
    // A routine left running would write the slider in turn with the new one, and the bar would
    // jump between two values.
    if (m_animationRoutine) StopRoutine(m_animationRoutine);
    m_animationRoutine = {};
    if (gameObject()->activeInHierarchy())
        m_animationRoutine = StartRoutine(AnimateBar(target));
    else if (Engine::Slider* slider = m_progressSlider.Get())
        slider->SetValue(target);
}

// Moves p from 0 to 1 and scales it by the target, so a short bar takes as long as a full one.
// With speed 1, steps of 0.25 and a target of 0.8, the slider gets 0, 0.2, 0.4, 0.6 and 0.8. The
// speed has to be above zero, or p never passes 1 and the loop does not end.
Engine::Routine LeagueAccess::AnimateBar(float target) {
    float p = 0;
    while (p <= 1) {
        if (Engine::Slider* slider = m_progressSlider.Get())
            slider->SetValue(std::clamp(p, 0.f, 1.f) * target);
        p += Engine::Time::deltaTime() * m_progressBarAnimationSpeed;
        co_await Engine::NextFrame{};
    }
    // A frame can carry p from 0.9 to 1.2, which ends the loop without writing the end value, so
    // it is written here.
    if (Engine::Slider* slider = m_progressSlider.Get()) slider->SetValue(target);
}

void LeagueAccess::GoPlay() {
    League::SendEngagement("TrophyScreen", "PlayToUnlock", "Pressed");
    UIEvents::Trigger_GoLayout(2);
    UIEvents::Trigger_LayoutItemShown(2);
}

void LeagueAccess::GoLeague() {
    League::SendEngagement("TrophyScreen", "Unlock", "Pressed");
    // Marked as seen before the reload below, so that a reload that reads the mark finds it set.
    if (DataManager* data = League::Data())
        if (LocalDataManager* local = data->GetLocalData()) local->SetLeagueAccessHasBeenSeen(true, true);
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    if (auto* league =
            views ? dynamic_cast<LayoutLeague*>(views->GetView(ViewTypes::LAYOUT_LEAGUE)) : nullptr)
        league->ReloadView();
}

}  // namespace VEDErire
