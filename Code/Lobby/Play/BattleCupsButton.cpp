/*
 * Switches the battle-cups button between its running and waiting looks and starts the countdown
 * that goes with the look. Showing either group raises m_count, which retires the finish action of
 * the count before it. When the current running count ends, the action stored by
 * SetOnFinishedBattleCup runs, and that action may lead straight back into SetActiveGroup or
 * SetInactiveGroup.
 */
#include "Code/Lobby/Play/BattleCupsButton.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

std::string BattleCupsButton::RankText(int32_t rank) {
    return "#" + std::to_string(rank);
}

void BattleCupsButton::SetActiveGroup(int32_t currentRank, TimeSpan timeLeft) {
    ShowGroup(true);
    if (Engine::Text* title = _currentRankTitleText.Get()) {
        ZUVManager* app = ZUVManager::Instance();
        LocalizationManager* localization = app ? app->GetLocalizationManager() : nullptr;
        title->SetText(localization ? localization->GetLocalizedText(CURRENT_RANK_KEY, false)
                                    : std::string());
    }
    if (Engine::Text* rank = _currentRankValueText.Get()) rank->SetText(RankText(currentRank));
    if (Engine::Image* image = _imageButton.Get()) image->SetSprite(_battleCupsActiveSprite);
    const std::uint64_t count = ++m_count;
    Chrono* chrono = _timeValue.Get();
    if (!chrono) return;
    chrono->SetSuffix(TIME_LEFT_SUFFIX);
    chrono->SetActionAfterFinish([this, count] {
        // The first SetActiveGroup makes count 1. Its first finish call sets m_finishedCount to 1
        // and goes on; a second one stops because 1 equals 1. After a further switch m_count is 2,
        // so a late call from count 1 is dropped too.
        if (count != m_count || m_finishedCount == count) return;
        m_finishedCount = count;
        OnChronoFinished();
    });
    chrono->SetCountDownByTimeSpan(timeLeft, true, false, false, true);
}

void BattleCupsButton::SetInactiveGroup(TimeSpan timeStartsIn) {
    ShowGroup(false);
    if (Engine::Image* image = _imageButton.Get()) image->SetSprite(_battleCupsInactiveSprite);
    // Retires the running count, whose chrono is not stopped here.
    ++m_count;
    if (Chrono* chrono = _timeStartsValue.Get())
        chrono->SetCountDownByTimeSpan(timeStartsIn, true, false, false, true);
}

void BattleCupsButton::OnChronoFinished() {
    if (_finishedBattleCup) _finishedBattleCup();
}

bool BattleCupsButton::IsActiveGroupShown() const {
    return _activeGroup && _activeGroup->activeSelf();
}

bool BattleCupsButton::IsInactiveGroupShown() const {
    return _inactiveGroup && _inactiveGroup->activeSelf();
}

void BattleCupsButton::ShowGroup(bool active) {
    if (Engine::GameObject* group = _activeGroup.Get()) group->SetActive(active);
    if (Engine::GameObject* group = _inactiveGroup.Get()) group->SetActive(!active);
}

}  // namespace VEDErire
