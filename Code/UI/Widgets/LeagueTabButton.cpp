/*
 * Runs one selectable tab: SetData gives it its look and callback, a click hands the tab itself to
 * that callback, and SetOnOff shows or hides the selected background. A click does not change the
 * look by itself; only SetOnOff does.
 */
#include "Code/UI/Widgets/LeagueTabButton.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void LeagueTabButton::OnEnable() {
    // The id is kept so that OnDisable can remove exactly this handler; otherwise each new
    // enabling would add another call per click.
    if (Engine::Button* button = _button.Get()) m_click = button->onClick.Add([this] { OnClick(); });
}

void LeagueTabButton::OnDisable() {
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(m_click);
    m_click = 0;
}

void LeagueTabButton::SetData(const Engine::Sprite& logoOn, const Engine::Sprite& logoOff,
                              LeagueMoneyType typeLeague,
                              std::function<void(LeagueTabButton*)> onClickedButton) {
    if (Engine::Image* on = _logoOn.Get()) on->SetSprite(logoOn);
    if (Engine::Image* off = _logoOff.Get()) off->SetSprite(logoOff);
    _typeLeague = typeLeague;
    _onClickedButton = std::move(onClickedButton);
    SetOnOff(false);
}

void LeagueTabButton::SetOnOff(bool isOn) {
    Engine::Image* background = _backgroundOn.Get();
    if (!isOn) {
        if (background) background->gameObject()->SetActive(false);
        return;
    }
    // Done before the background check, so a tab without a background still moves to the end of
    // its siblings.
    transform()->SetAsLastSibling();
    if (!background) return;
    background->gameObject()->SetActive(true);
    Engine::Transform* t = background->transform();
    // A tween left from an earlier selection would go on writing the scale and fight the restart
    // from 0.6.
    Engine::Tweening::Kill(t);
    t->SetLocalScale({0.6f, 0.6f, 0.6f});
    // Grows from 0.6 to 1 in 0.4 seconds; OutBack goes slightly past 1 before it settles.
    Engine::Tween::Scale(t, 1.f, 0.4f).SetEase(Engine::Ease::OutBack);
}

void LeagueTabButton::OnClick() {
    if (_onClickedButton) _onClickedButton(this);
}

}  // namespace VEDErire
