#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace VEDErire {

// One streak message: the streak it belongs to and its picture.
struct StreakMessage {
    int MinStreakMessage = 0;
    Engine::Sprite StreakSprite;
};

// Shows the picture message of a streak: it flies in from the right, stays briefly and flies out
// to the left. A new streak cuts a running message short.
class StreakMessageController : public Engine::Behaviour {
public:
    static constexpr float SHOW_SECONDS = 1;
    static constexpr float STAY_SECONDS = 1.5f;
    static constexpr float HIDE_SECONDS = 1;
    static constexpr Engine::Vector3 START = {4000, 0, 0};
    static constexpr Engine::Vector3 SHOWN = {0, -170, 0};
    static constexpr Engine::Vector3 END = {-4000, 0, 0};

    Engine::Ref<Engine::Image> _2DSprite;
    Engine::Tweener<Engine::Vector3> _positionAnimation;
    Engine::Tweener<Engine::Vector3> _scaleAnimation;
    std::vector<StreakMessage> _streakMessages;  // normally by rising minimum

    // An entry shows when its minimum equals the streak, or when it is the last entry and the
    // streak is at least its minimum; a later match shows again and wins.
    void ShowStreakMessage(int streak);

    // The entry the last ShowStreakMessage showed; -1 for none.
    int ShownIndex() const { return m_shownIndex; }
    bool HidePending() const { return _waitAndHideStreakAnimation.IsRunning(); }

private:
    void ShowAnimation();
    Engine::Routine WaitAndHide();

    Engine::RoutineHandle _waitAndHideStreakAnimation;
    int m_shownIndex = -1;
};

}  // namespace VEDErire
