#include "Code/Lobby/Play/BattleCupsButton.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

std::string BattleCupsButton::RankText(int32_t rank) {
    return "#" + std::to_string(rank);
}

void BattleCupsButton::SetActiveGroup(int32_t currentRank, TimeSpan timeLeft) {
    ShowGroup(true);
    if (Engine::Text* rank = _rankText.Get()) rank->SetText(RankText(currentRank));
    Count(_activeChrono.Get(), timeLeft);
}

void BattleCupsButton::SetInactiveGroup(TimeSpan timeStartsIn) {
    ShowGroup(false);
    Count(_inactiveChrono.Get(), timeStartsIn);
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

void BattleCupsButton::Count(Chrono* chrono, TimeSpan left) {
    const std::uint64_t count = ++m_count;
    if (!chrono) return;
    chrono->SetActionAfterFinish([this, count] {
        if (count != m_count || m_finishedCount == count) return;
        m_finishedCount = count;
        Finished();
    });
    chrono->SetCountDownByTimeSpan(left, true, false, true, false);
}

void BattleCupsButton::Finished() {
    if (finishedBattleCup) finishedBattleCup();
}

}  // namespace VEDErire
