/*
 * Draws the booster panel and answers which of its buttons is free, charging or usable.
 * BoosterPanelView changes buttons on the presenter's orders, and BoosterList reads the same
 * vectors to pick the button for the next order. Buttons and slots are paired by index: slots stay
 * where they are, while buttons change places in their vector and then slide to the slot of their
 * new index. Initialize has to run before any unlock, since it gives the buttons their callbacks
 * and hides them.
 */
#include "Games/Bubble/Boosters/BoosterPanelView.h"

#include <algorithm>
#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Boosters/BoosterButton.h"
#include "Games/Bubble/Models/BoosterData.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

namespace {

// The layout below is worked out for three: the column height uses 3 * 170 and the offset 170 * (1
// - i) is centred only for three rows. Change them together with this count.
constexpr int PLACEHOLDER_BUTTONS = 3;
constexpr float BUTTON_SIDE = 150;

// The object is returned inactive, so whoever wants sparks has to activate it before calling Play,
// as FillBoosterBar does.
Engine::ParticleSystem* StoppedParticles(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->Stop();
    object->SetActive(false);
    return particles;
}

// The component is added first and its references are filled in afterwards, so nothing may use the
// button's parts until this function returns.
BoosterButton* PlaceholderButton(Engine::Transform* parent, int index, Engine::Vector2 at) {
    Engine::GameObject* object = WB::Element("Booster " + std::to_string(index + 1), parent,
                                             {BUTTON_SIDE, BUTTON_SIDE}, at);
    auto* booster = object->AddComponent<BoosterButton>();
    Engine::Image* background = object->AddComponent<Engine::Image>();
    background->SetColor(booster->_boosterBackgroundDeactivate);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);
    booster->_boosterBackground = background;
    booster->_button = button;
    // A ring of light round a usable booster.
    Engine::GameObject* glow = WB::TintedBox("Ready", object->transform(), {BUTTON_SIDE - 12, BUTTON_SIDE - 12},
                                             {}, {1, 1, 1, 0.35f});
    // The glow, the bar and the icon take no raycasts, so they don't catch a tap meant for the
    // button under them.
    glow->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    glow->SetActive(false);
    booster->_boosterBackgroundActiveAnimation = glow;
    // 150 - 28 gives 122 a side against 138 for the glow, so with both centred 8 units of the glow
    // show round the bar.
    const Engine::Vector2 inner{BUTTON_SIDE - 28, BUTTON_SIDE - 28};
    Engine::Image* bar = WB::Picture("Charge", object->transform(), inner);
    bar->SetType(Engine::Image::Type::Filled);
    bar->SetFillMethod(Engine::Image::FillMethod::Vertical);
    bar->SetFillOrigin(static_cast<int>(Engine::Image::OriginVertical::Bottom));
    bar->SetFillAmount(0);
    bar->SetRaycastTarget(false);
    booster->_boosterLoadBar = bar;
    Engine::Image* icon = WB::Picture("Icon", object->transform(), inner);
    icon->SetType(Engine::Image::Type::Filled);
    icon->SetRaycastTarget(false);
    icon->gameObject()->SetActive(false);
    booster->_booster = icon;
    booster->_caption = WB::Caption("Caption", object->transform(), {BUTTON_SIDE - 16, BUTTON_SIDE - 40}, {}, 26,
                                    "", {1, 1, 1, 1}, 14);
    booster->_timeBoosterParticle = StoppedParticles("Time sparks", object->transform());
    return booster;
}

}  // namespace

void BoosterPanelView::Initialize(std::function<void(BoosterButton*)> applyBooster,
                                  std::function<void()> unlockBooster, const BoosterDataValues* initialBooster) {
    if (Engine::ParticleSystem* particles = _chargeBoosterParticles.Get()) particles->gameObject()->SetActive(false);
    // Every button gets its own copy of both callbacks and is hidden before the first is revealed,
    // so exactly one slot starts out charging.
    for (std::size_t i = 0; i < BoosterButtons.size(); ++i) {
        BoosterButton* button = BoosterButtons[i].Get();
        if (!button) continue;
        button->Initialize(static_cast<int>(i), applyBooster, unlockBooster);
        button->Hide();
    }
    // The check keeps front() from being called on an empty vector.
    if (!BoosterButtons.empty()) UnlockBoosterCharger(BoosterButtons.front().Get(), initialBooster, false);
}

void BoosterPanelView::UnlockBoosterCharger(BoosterButton* button, const BoosterDataValues* boosterInfo,
                                            bool useShowAnimation) {
    if (!button) return;
    // Returning before the button is touched leaves the slot free for a later offer.
    if (!boosterInfo) {
        Engine::Debug::LogError("BoosterPanelView: no booster to offer; the slot stays empty");
        return;
    }
    // A booster whose sprite has no name passes null, and its tint is the colour at the start of
    // its gradient.
    const Engine::Sprite* sprite = boosterInfo->BoosterSprite.name.empty() ? nullptr : &boosterInfo->BoosterSprite;
    button->SetBoosterType(boosterInfo->Type, sprite, boosterInfo->TrialGradient.Evaluate(0));
    button->Show(useShowAnimation);
}

void BoosterPanelView::LockBoosterCharger(BoosterButton* button) {
    if (!button) return;
    // Both states are cleared because a slot counts as free only when its button is neither usable
    // nor shown.
    button->SetBoosterClaimable(false);
    button->Hide();
}

void BoosterPanelView::FillBoosterBar(BoosterButton* button, Engine::Vector3 position) {
    if (!button) return;
    // The bar is filled before the particles are looked at, so charging works without them. The
    // result is false once the button is full, and the sparks then stop.
    const bool charging = button->FillBoosterBar();
    Engine::ParticleSystem* particles = _chargeBoosterParticles.Get();
    if (!particles) return;
    if (charging) {
        particles->transform()->SetPosition(position);
        particles->gameObject()->SetActive(true);
        particles->Play();
    } else {
        particles->Stop();
        particles->gameObject()->SetActive(false);
    }
}

void BoosterPanelView::UnFillBoosterBar(BoosterButton* button) {
    if (button) button->UnFillBoosterBar();
}

void BoosterPanelView::MoveBoosterAnimation(int index) {
    // The two vectors are filled separately and may differ in length, so the index is checked
    // against both.
    if (index < 0 || static_cast<std::size_t>(index) >= BoosterButtons.size() ||
        static_cast<std::size_t>(index) >= BoosterPositions.size())
        return;
    BoosterButton* button = BoosterButtons[static_cast<std::size_t>(index)].Get();
    Engine::RectTransform* slot = BoosterPositions[static_cast<std::size_t>(index)].Get();
    if (!button || !slot) return;
    Engine::Tween::Move(button->transform(), slot->position(), _translationAnimationTime).SetTarget(button);
}

void BoosterPanelView::PauseBoostersAnimations(bool pause) {
    if (Engine::ParticleSystem* particles = _chargeBoosterParticles.Get()) {
        if (pause)
            particles->Pause();
        else
            particles->Clear();
    }
    for (const Engine::Ref<BoosterButton>& button : BoosterButtons)
        if (button) button->PauseBoosterAnimation(pause);
}

Engine::Template BoosterPanelView::PlaceholderTemplate() {
    return Engine::Template(
        "BoosterPanel",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<BoosterPanelView>();
            // A column at the lower left, beside the grid's left wall, clear of the shooter in the middle.
            Engine::GameObject* column = WB::Element("Boosters", root.transform(), {BUTTON_SIDE + 20, 3 * 170.f}, {});
            if (Engine::RectTransform* rect = WB::RectOf(column)) {
                rect->SetAnchors({0, 0}, {0, 0});
                // With a centred pivot the column's middle lies at (82, 295), which puts its left
                // edge at -3 and its bottom edge at 40.
                rect->SetAnchoredPosition({(BUTTON_SIDE + 20) / 2 - 3, 3 * 170.f / 2 + 40});
            }
            for (int i = 0; i < PLACEHOLDER_BUTTONS; ++i) {
                // The first slot is on top: y is 170, 0 and -170, leaving 20 units between the
                // 150-unit squares.
                const Engine::Vector2 at{0, 170.f * (1 - i)};
                view->BoosterPositions.emplace_back(WB::RectOf(WB::Element(
                    "Slot " + std::to_string(i + 1), column->transform(), {BUTTON_SIDE, BUTTON_SIDE}, at)));
            }
            for (int i = 0; i < PLACEHOLDER_BUTTONS; ++i)
                view->BoosterButtons.emplace_back(PlaceholderButton(column->transform(), i, {0, 170.f * (1 - i)}));
            view->_chargeBoosterParticles = StoppedParticles("Charge sparks", column->transform());
        },
        true);
}

BoosterButton* BoosterList::GetFirstHiddenRechargeableBooster() const {
    if (!_boosterButtons) return nullptr;
    for (const Engine::Ref<BoosterButton>& button : *_boosterButtons)
        if (button && !button->IsBoosterClaimable() && !button->IsBoosterVisible()) return button.Get();
    return nullptr;
}

BoosterButton* BoosterList::GetRechargeableBooster() const {
    const int index = GetRechargeableBoosterIndex();
    return index < 0 ? nullptr : (*_boosterButtons)[static_cast<std::size_t>(index)].Get();
}

// Returns the first match in panel order, or -1 when nothing charges. The index serves for the
// slots as well.
int BoosterList::GetRechargeableBoosterIndex() const {
    if (!_boosterButtons) return -1;
    for (std::size_t i = 0; i < _boosterButtons->size(); ++i) {
        const BoosterButton* button = (*_boosterButtons)[i].Get();
        if (button && button->IsBoosterVisible() && !button->IsBoosterClaimable()) return static_cast<int>(i);
    }
    return -1;
}

// Gives the slot's place and not the button's, so sparks appear at the destination even while the
// button is still sliding. A zero vector also stands for "none", so check GetRechargeableBooster
// first, as the presenter does.
Engine::Vector3 BoosterList::GetRechargeableBoosterPosition() const {
    const int index = GetRechargeableBoosterIndex();
    if (index < 0 || !_buttonPositions || static_cast<std::size_t>(index) >= _buttonPositions->size()) return {};
    const Engine::RectTransform* slot = (*_buttonPositions)[static_cast<std::size_t>(index)].Get();
    return slot ? slot->position() : Engine::Vector3{};
}

bool BoosterList::AreAllBoostersClaimable() const {
    // The empty case must leave here, since size() - 1 would wrap round to a huge unsigned number.
    if (!_boosterButtons || _boosterButtons->empty()) return false;
    const auto usable = std::count_if(_boosterButtons->begin(), _boosterButtons->end(), [](const auto& button) {
        return button && button->IsBoosterVisible() && button->IsBoosterClaimable();
    });
    // With three buttons only a count of exactly 2 passes; three usable ones give false, as no
    // slot is free for a new booster. A null entry counts as not usable.
    return static_cast<std::size_t>(usable) == _boosterButtons->size() - 1;
}

}  // namespace Bubble
