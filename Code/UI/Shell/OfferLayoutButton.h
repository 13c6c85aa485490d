#pragma once

#include "Code/Core/Dispatcher.h"
#include "Code/Core/RewardRecords.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace VEDErire {

class NotificationManager;

// The bottom bar's offers button: a badge while a loyalty reward can be claimed, else a countdown
// to the next one; when the countdown ends the loyalty data are asked for again.
class OfferLayoutButton : public Engine::Behaviour {
public:
    static constexpr float RELOAD_DELAY_SECONDS = 1.5f;

    Engine::Ref<Engine::Button> _buttonOffer;
    Engine::Ref<Engine::GameObject> m_notificationIcon;
    Engine::Ref<Chrono> _chrono;

    // Puts the badge and the countdown on the bar's offers button.
    static OfferLayoutButton* Attach(Engine::GameObject& button);

    void CheckNotification();
    void CheckLayout(int item);
    void QuitNotifications();
    void CountdownClock(Chrono* chrono, Chrono::TimeSpan difference);
    void EndChrono();
    void LoadedLoyaltyData(const LoyaltyData& loyaltyData);

    bool IsThisLayoutSelected() const { return _isThisLayoutSelected; }
    const Engine::DateTime& LastRewardTime() const { return _lastRewardTime; }
    bool ReloadWaiting() const { return m_reloadWaiting; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static Engine::Routine ReloadLater(Engine::Ref<OfferLayoutButton> self);
    void ShowBadge(bool show);

    bool _isThisLayoutSelected = false;
    Engine::DateTime _lastRewardTime;
    bool m_reloadWaiting = false;
    NotificationManager* m_notifications = nullptr;
    bool m_created = false;
};

}  // namespace VEDErire
