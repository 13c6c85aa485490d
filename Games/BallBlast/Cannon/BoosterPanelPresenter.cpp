/*
 * Shows a running booster as an icon whose bar drains to empty over the booster's time. The
 * presenter hears ACTIVE_BOOSTER, looks up the duration in the game data and passes both to the
 * view, which picks the icon by type, refills its bar and starts a tween on it. When the tween
 * completes, the icon hides itself, so no finishing event is needed here. Game state changes reach
 * the same tweens as pause and resume.
 */
#include "Games/BallBlast/Cannon/BoosterPanelPresenter.h"

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/BallBlast/Cannon/BoosterCoin.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace BallBlast {

namespace WB = VEDErire::WidgetBuild;

namespace {

// The bar is found by position, as the icon's first child, not by name. An icon without children
// gives null.
Engine::Image* BarOfIcon(const Engine::Image* icon) {
    if (!icon || icon->transform()->childCount() == 0) return nullptr;
    return icon->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>();
}

}  // namespace

// A value outside the four cases falls through to null, which the callers treat as nothing to
// show.
Engine::Image* BoosterPanelView::IconOf(CannonBoosterType type) const {
    switch (type) {
        case CannonBoosterType::Shield: return _shieldBooster.Get();
        case CannonBoosterType::DoubleShoot: return _doubleBooster.Get();
        case CannonBoosterType::x10Shoot: return _x10Booster.Get();
        case CannonBoosterType::Freezing: return _freezingBooster.Get();
    }
    return nullptr;
}

float BoosterPanelView::BarOf(CannonBoosterType type) const {
    const Engine::Image* icon = IconOf(type);
    // A hidden icon reports 0 whatever fill its bar was left with.
    if (!icon || !icon->gameObject()->activeSelf()) return 0;
    const Engine::Image* bar = BarOfIcon(icon);
    return bar ? bar->fillAmount() : 0;
}

void BoosterPanelView::ShowBooster(CannonBoosterType type, int seconds) {
    // The enum value doubles as the index into _bars and _running, so booster values must stay
    // below CANNON_BOOSTER_COUNT.
    const auto slot = static_cast<std::size_t>(type);
    Engine::Image* icon = IconOf(type);
    if (!icon) return;
    // Picking up a booster that is still running restarts its bar from full; the remaining time is
    // not added to the new one.
    if (_running[slot]) _bars[slot].Kill();
    EnableBooster(icon, seconds);
    Engine::Image* bar = BarOfIcon(icon);
    if (!bar) return;
    Engine::Ref<Engine::Image> iconRef(icon);
    // The fill goes from the 1 set by EnableBooster down to 0 at an even rate: with 10 seconds,
    // the bar stands at 0.5 after 5. Linear easing is what keeps the bar proportional to the time
    // left.
    _bars[slot] = Engine::Tween::To(
                      bar, [bar] { return bar->fillAmount(); }, [bar](float value) { bar->SetFillAmount(value); }, 0.0f,
                      static_cast<float>(seconds))
                      .SetEase(Engine::Ease::Linear)
                      .OnComplete([this, iconRef, slot] {
                          _running[slot] = false;
                          // The icon is looked up again through the reference, since it may be
                          // gone by the time the tween ends.
                          if (Engine::Image* shown = iconRef.Get()) shown->gameObject()->SetActive(false);
                      });
    _running[slot] = true;
}

void BoosterPanelView::EnableBooster(Engine::Image* icon, int /*seconds*/) {
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    if (Engine::Image* bar = BarOfIcon(icon)) {
        // The tween in ShowBooster has the bar as its target, so killing by target stops whatever
        // still drives the fill before it is reset.
        Engine::Tweening::Kill(bar);
        bar->SetFillAmount(1);
    }
}

void BoosterPanelView::PauseBoosterAnimation(bool pause) {
    for (std::size_t i = 0; i < _bars.size(); ++i) {
        // Only slots with a tween in progress are touched; the other handles are empty or
        // finished.
        if (!_running[i]) continue;
        if (pause)
            _bars[i].Pause();
        else
            _bars[i].Play();
    }
}

void BoosterPanelView::OnCompleteMultiplierAnimation(Engine::GameObject* object) {
    if (object) object->SetActive(false);
}

Engine::Template BoosterPanelView::PlaceholderTemplate() {
    return Engine::Template(
        "BoosterPanel",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<BoosterPanelView>();
            // A column of icons on the left, under the top bar.
            const CannonBoosterType types[] = {CannonBoosterType::Shield, CannonBoosterType::DoubleShoot,
                                               CannonBoosterType::Freezing, CannonBoosterType::x10Shoot};
            // This list runs parallel to types: the same index must name the same booster in both,
            // or icons end up in the wrong fields.
            Engine::Ref<Engine::Image>* slots[] = {&view->_shieldBooster, &view->_doubleBooster,
                                                   &view->_freezingBooster, &view->_x10Booster};
            float y = 560;
            for (std::size_t i = 0; i < 4; ++i) {
                Engine::Image* icon = WB::Picture(std::string("Booster") + BoosterCoin::LabelOf(types[i]),
                                                  root.transform(), {130, 130}, {-450, y});
                icon->SetColor(BoosterCoin::ColorOf(types[i]));
                // The bar has to be created before the label, because BarOfIcon takes child 0.
                Engine::Image* bar = WB::Picture("Bar", icon->transform(), {130, 18}, {0, -80});
                bar->SetColor({1, 1, 1, 0.9f});
                // The filled type is what makes the fill amount visible as a shrinking strip.
                bar->SetType(Engine::Image::Type::Filled);
                bar->SetFillMethod(Engine::Image::FillMethod::Horizontal);
                WB::FitLabel("Name", icon->transform(), {120, 80}, {0, 0}, 48, BoosterCoin::LabelOf(types[i]),
                             {0.1f, 0.1f, 0.2f, 1});
                icon->gameObject()->SetActive(false);
                *slots[i] = icon;
                // The icons sit at y 560, 390, 220 and 50: each is 130 high, which leaves 40
                // between them for the bar.
                y -= 170;
            }
        },
        true);
}

void BoosterPanelPresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<BoosterPanelView>() : nullptr;
    if (_Dispatcher) _Dispatcher->AddListener(EventConstants::ACTIVE_BOOSTER, this, &BoosterPanelPresenter::ActivateBooster);
}

// States other than Play and Pause leave the panel as it is.
void BoosterPanelPresenter::ChangedState(State state) {
    if (state == State::Play) {
        if (_view) _view->PauseBoosterAnimation(false);
        if (_viewObject) _viewObject->SetActive(true);
    } else if (state == State::Pause) {
        if (_view) _view->PauseBoosterAnimation(true);
    }
}

void BoosterPanelPresenter::ActivateBooster(CannonBoosterType type) {
    auto* gameData = dynamic_cast<GameData*>(_GameData);
    // Without a GameData model the duration falls back to 0.
    if (_view) _view->ShowBooster(type, gameData ? gameData->BoosterTime(type) : 0);
}

Engine::Template BoosterPanelPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<BoosterPanelPresenter>("BoosterPanelPresenter",
                                                                  BoosterPanelView::PlaceholderTemplate());
}

}  // namespace BallBlast
