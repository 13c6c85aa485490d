/*
 * Turns a list element or a ready record into one shared game record and shows the card face that
 * fits it. Both ways in replace the stored record and end in SetupAppareance, which asks the
 * record whether it is finished and switches the other face off.
 */
#include "Code/Lobby/MyGames/GameItem.h"

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/MyGames/GameItemFinished.h"
#include "Code/Lobby/MyGames/GameItemNotFinished.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

void GameItem::Setup(Record record) {
    m_gameEndData = std::move(record);
    SetupAppareance();
}

void GameItem::UpdateData(const std::any& data) {
    m_gameEndData = RecordOf(data);
    SetupAppareance();
}

GameItem::Record GameItem::RecordOf(const std::any& data) {
    // any_cast matches the exact stored type, so a pointer to a derived record is not found by
    // asking for Record. Hence the separate tries, whose results share ownership with the element.
    if (const auto* record = std::any_cast<Record>(&data)) return *record;
    if (const auto* match = std::any_cast<std::shared_ptr<MatchEndData>>(&data)) return *match;
    if (const auto* turn = std::any_cast<std::shared_ptr<TournamentEndData>>(&data)) return *turn;
    return nullptr;
}

void GameItem::SetupAppareance() {
    if (!m_gameEndData) return;
    GameItemFinished* finished = m_gameItemFinished.Get();
    GameItemNotFinished* notFinished = m_gameItemNotFinished.Get();
    if (m_gameEndData->IsFinished()) {
        // A false from Setup means the record lacks data the finished face needs; both faces are
        // then hidden.
        const bool shown = finished && finished->Setup(m_gameEndData);
        if (finished) finished->gameObject()->SetActive(shown);
        if (notFinished) notFinished->gameObject()->SetActive(false);
    } else {
        if (notFinished) {
            notFinished->Setup(m_gameEndData);
            notFinished->gameObject()->SetActive(true);
        }
        if (finished) finished->gameObject()->SetActive(false);
    }
}

LayoutGames* GameItem::FindLayoutGames() {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    return views ? dynamic_cast<LayoutGames*>(views->GetView(ViewTypes::LAYOUT_GAMES)) : nullptr;
}

}  // namespace VEDErire
