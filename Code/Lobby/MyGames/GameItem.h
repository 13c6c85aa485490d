#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "Code/Core/MatchRecords.h"
#include "Code/UI/Widgets/ScrollableItem.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

class GameItemFinished;
class GameItemNotFinished;
class LayoutGames;

// The won panel's picture for prizes in one currency ("GG", "EUR", ...).
struct HistoryWonBackground {
    std::string Key;
    std::optional<Engine::Sprite> Background;
};

// One card of the my-games tab: a finished face and a not-finished face, exactly one shown.
class GameItem : public ScrollableItem {
public:
    using Record = std::shared_ptr<::VEDErire::GameEndData>;

    Engine::Ref<GameItemNotFinished> m_gameItemNotFinished;
    Engine::Ref<GameItemFinished> m_gameItemFinished;

    void Setup(Record record);
    // Keeps the element only when it is a game record, else keeps none; then lays the card out.
    void UpdateData(const std::any& data) override;
    void SetupAppareance();
    const Record& GameEndData() const { return m_gameEndData; }

    // The my-games tab as the views manager holds it; none outside the lobby.
    static LayoutGames* FindLayoutGames();
    // A record handed over as an element of a list: shared as the facade keeps it.
    static Record RecordOf(const std::any& data);

private:
    Record m_gameEndData;
};

}  // namespace VEDErire
