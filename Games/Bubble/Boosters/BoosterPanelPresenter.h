#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Boosters/BoosterPanelView.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/BoosterId.h"

namespace Bubble {

class BoosterButton;
class BoosterData;
class TimerData;

// The panel's rules: one booster charges at a time from the offer sequence, good shots fill it and
// missed ones empty it, a full one is used with a tap.
class BoosterPanelPresenter : public Presenter {
public:
    static constexpr const char* SUCCESSFUL_SHOOT = "successfulShoot";
    static constexpr const char* MISSED_SHOOT = "missedShoot";
    static constexpr const char* OPEN_BICOLOR_POPUP = "openBicolorPopup";
    static constexpr const char* TUTORIAL_USE_BOOSTER = "USEBOOSTER";
    static constexpr const char* TUTORIAL_BOOSTER_ACTIVE = "BOOSTERACTIVE";
    static constexpr const char* SHOW_BOOSTER_SOUND = "Show Booster";

    static bool IsBallBooster(BoosterId booster) {
        return booster == BoosterId::Bicolor || booster == BoosterId::GoldBall || booster == BoosterId::SuperSonic;
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangedState(State state) override;

    void FillBoosterBar();
    void UnFillBoosterBar();
    void OpenBicolorPopup();
    void CloseBicolorPopup();
    // Reveals the next booster in the first free slot.
    void UnlockBoosterCharger();
    // A tap on a usable booster.
    void ApplyBooster(BoosterButton* button);
    // True when that booster cannot be used now.
    bool CheckIfCantApplyBooster(BoosterId type) const;

    BoosterPanelView* View() const { return _view; }
    const BoosterList& List() const { return _boosterList; }

    static Engine::Template PlaceholderTemplate();

private:
    void InitializeView();
    void RemoveUsedBooster(BoosterButton* button);
    void ReorderBoosterButtons(BoosterButton* button);
    void OnFinishedX2BoosterTime();
    void RaiseTutorial(const char* step);

    BoosterPanelView* _view = nullptr;
    BoosterData* _boosterData = nullptr;
    TimerData* _timerData = nullptr;
    BoosterList _boosterList;
    Engine::Ref<BoosterButton> _multiplierActiveButton;
};

}  // namespace Bubble
