#pragma once

#include <any>
#include <memory>
#include <string>

#include "Code/Core/TransactionRecords.h"
#include "Code/UI/Widgets/ScrollableItem.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class LocalizationManager;
class ZUVManager;

// One row of the transactions history: the game icon, what the movement was, its date, the
// amount and the balance after it, and the button that shows the identifier behind it (match,
// tournament, league, challenge or purchase) in the history's popup.
class TransactionScrollItem : public ScrollableItem {
public:
    // Vertical position of the event text without and with the identifier button.
    static constexpr float INIT_POS_Y_EVENT = 9.0f;
    static constexpr float BUTTON_POS_Y_EVENT = 60.0f;

    // --- set in the layout
    Engine::Ref<Engine::Image> m_gameIcon;
    Engine::Ref<Engine::GameObject> m_gameIconFrame;
    Engine::Ref<Engine::Text> m_eventText;
    Engine::Ref<Engine::Button> m_matchButton;
    Engine::Ref<Engine::Text> m_transactionDate;
    Engine::Ref<Engine::Text> m_transactionAmount;
    Engine::Ref<Engine::Text> m_transactionTotal;
    Engine::Ref<Engine::Text> m_matchText;
    // Shown while an icon downloads.
    Engine::Sprite m_transparentIcon;
    Engine::Ref<Engine::GameObject> m_bgButton;
    // Text colour gradients and outline materials of the three currencies.
    std::string blueGradient = "blueGradient", greenGradient = "greenGradient", pinkGradient = "pinkGradient";
    std::string strokeBlue = "strokeBlue", strokeGreen = "strokeGreen", strokePink = "strokePink";

    void Awake() override;
    void OnDestroy() override;

    // A TransactionData; anything else is ignored with a log line.
    void UpdateData(const std::any& data) override;
    void Populate(const TransactionData& data);
    // Replaces the event text and drops the identifier button.
    void SetEventText(const std::string& value);
    void UnsucribeAll();

    // What the row decided for the identifier button.
    bool ShowsMatchId() const { return _showMatchID; }
    const std::string& MatchId() const { return _matchID; }
    const std::string& IdType() const { return _idType; }
    const std::string& CurrentIconURL() const { return _currentIconURL; }

    // The text of an "error" movement's origin: "EVENT", "CHALLENGE", "LEAGUE" and "1VS1" by their
    // keys, any other unchanged.
    std::string GetOriginError(const std::string& subName) const;

    // A row of labelled placeholder shapes with every part wired, for lists without art.
    static Engine::Template PlaceholderTemplate();

private:
    void CheckDataID(const std::string& id, const std::string& eventName, bool isMatch,
                     const std::string& subName, float amount, bool isChallenge);
    void SetUpItem();
    void ShowIcon(const TransactionData& data);
    void LoadAndCacheIcon(const std::string& address);
    Engine::Routine DownloadIcon(std::string address);
    void OpenMatchId();
    std::string Localized(const std::string& key) const;

    Engine::Ref<ZUVManager> _zuvManager;
    LocalizationManager* _localization = nullptr;
    DataManager* _dataManager = nullptr;
    Engine::Ref<Engine::RectTransform> _eventRectTransform;
    std::string _matchID;
    std::string _idType;
    std::string _currentIconURL;
    bool _showMatchID = false;
    bool _subscribed = false;
    Engine::Event<>::Id _matchTap = 0;
};

}  // namespace VEDErire
