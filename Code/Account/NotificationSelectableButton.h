#pragma once

#include <string>

#include "Code/UI/Widgets/SelectableButton.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace VEDErire {

class NotificationNumberIcon;

// The my-games button of the bottom bar: the number of history entries with news, hidden while
// the my-games page is the current view.
class HistoryLayoutButton : public Engine::Behaviour {
public:
    Engine::Ref<NotificationNumberIcon> _notificationNumberIcon;

    void Start() override;
    void OnDestroy() override;
    void CheckNotificationState(bool isFromSocket);

private:
    Engine::Event<bool>::Id m_matchesId = 0;
    Engine::Event<int>::Id m_goLayoutId = 0;
};

class ReflectionAnimation;
class LayoutManager;
class LocalDataManager;

// The wallet button of the bottom bar: a badge and a shine while the wallet holds an offer the
// player has not looked at, hidden on the wallet page.
class WalletLayoutButton : public Engine::Behaviour {
public:
    static constexpr int WALLET_PAGE = 3;

    Engine::Ref<Engine::Image> _bgButton;
    Engine::Sprite _bgButtonNotificationSprite;
    Engine::Ref<ReflectionAnimation> _reflectionAnimation;
    bool _isThisLayoutSelected = false;

    void Start() override { Init(); }
    void OnDestroy() override;
    void Init();
    void CheckLayout(int page);
    void CheckNotificationState();

    NotificationNumberIcon* Icon() const { return m_notificationIcon.Get(); }
    int NotificationsNumber() const { return m_notificationsNumber; }

private:
    void Redraw(int count);
    void SetShine(bool on);

    Engine::Ref<NotificationNumberIcon> m_notificationIcon;
    LocalDataManager* m_localDataManager = nullptr;
    LayoutManager* m_layoutManager = nullptr;
    int m_notificationsNumber = 0;
    Engine::Event<int>::Id m_goLayoutId = 0;
    Engine::Event<>::Id m_walletId = 0;
    Engine::Event<>::Id m_dailyRewardId = 0;
};

// A game button of a game carousel with the number of that game's pending matches. The active
// game's button clears its count in the notification model instead.
class NotificationSelectableButton : public SelectableButton {
public:
    Engine::Ref<NotificationNumberIcon> _notificationNumberIcon;

    void SetValues(const Engine::Sprite* spriteGame, std::string id) override;
    void UpdateSelectableButton() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void CheckNotificationState(bool isFromSocket);

    int NotificationsNumber() const { return _notificationsNumber; }

private:
    int _notificationsNumber = 0;
    Engine::Event<bool>::Id m_matchesId = 0;
};

// The badges' places on the bottom bar's buttons: a number badge on the my-games and the wallet
// buttons, with the components that keep them.
namespace NotificationBadges {
// A red number badge in the button's upper right corner, hidden.
NotificationNumberIcon* MakeNumberBadge(Engine::GameObject& button);
// Called by the bottom bar for each page button it makes.
void Place(Engine::GameObject& button, int pageIndex);
}  // namespace NotificationBadges

}  // namespace VEDErire
