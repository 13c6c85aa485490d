#pragma once

#include "Games/BallBlast/Main.h"

namespace BallBlast {
class CannonView;
class TimerData;
}  // namespace BallBlast

// The cannon's presenter: it starts the boosters the cannon picks up and blows the cannon up when
// a meteor reaches it.
class CannonPresenter : public BallBlast::Presenter {
public:
    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;
#ifdef ZUV_DEVELOPER_TOOLS
    // Q, W, E and R give the double shot, the ray, freezing and the shield, to try them by hand.
    void Update() override;
#endif

    void SetPause(bool pause);
    void Kill();
    void StartBoosterTimer(BallBlast::CannonBoosterType type);
    void SetShieldBoosterActive(bool on);
    void StopShieldBooster();
    void StopDoubleShootBooster();

    BallBlast::CannonView* View() const;

private:
    BallBlast::TimerData* _timerData = nullptr;
};
