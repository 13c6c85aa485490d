#include "Code/UI/Animations/ShowPopUpAnimation.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

Engine::Vector3 ShowPopUpAnimation::Offset(Direction direction) const {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    const Engine::Rect area = rect ? rect->rect() : Engine::Rect{};
    switch (direction) {
        case Direction::TOP:
            return {0, area.height, 0};
        case Direction::DOWN:
            return {0, -area.height, 0};
        case Direction::LEFT:
            return {-area.width, 0, 0};
        case Direction::RIGHT:
            return {area.width, 0, 0};
        case Direction::NONE:
            break;
    }
    return {0, 0, 0};
}

void ShowPopUpAnimation::Show() {
    Stop();
    _closing = false;
    _mediumPos = {0, 0, 0};
    _initialPos = Offset(dirIn);
    _finalPos = Offset(dirOut);
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalPosition(_initialPos);
    m_move = Engine::Tween::LocalMove(transform(), _mediumPos, _durationIn)
                 .SetEase(_easeDotIn)
                 .SetDelay(_delayIn)
                 .SetUpdate(true)
                 .OnComplete([this] {
                     if (_onCompleteStartAnimation) _onCompleteStartAnimation();
                     if (ZUVManager* app = ZUVManager::Instance())
                         if (PopsManager* pops = app->PopsManager()) pops->OnPopUpVisible();
                 });
}

void ShowPopUpAnimation::Hide() {
    if (_closing) return;
    _closing = true;
    Stop();
    m_move = Engine::Tween::LocalMove(transform(), _finalPos, _durationOut)
                 .SetEase(_easeDotOut)
                 .SetDelay(_delayOut)
                 .SetUpdate(true)
                 .OnComplete([this] {
                     if (_onCloseAction) _onCloseAction();
                 });
}

void ShowPopUpAnimation::Stop() {
    m_move.Kill();
}

void ShowPopUpAnimation::OnDestroy() {
    Stop();
}

}  // namespace VEDErire
