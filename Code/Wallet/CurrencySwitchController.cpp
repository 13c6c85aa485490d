/*
 * Animates a two-sided currency switch with two routines that run side by side: one slides the
 * circle and cross-fades the shines, the other swells and shrinks the shine of the chosen side.
 * Both public switches go through Start, and the order in which they pass positions, shines and
 * icons sets the direction. The routines share no progress: each counts its own steps of
 * STEP_SECONDS, and they touch the same shine through different properties, alpha and size. A
 * request kept back while the object is inactive is replayed from OnEnable.
 */
#include "Code/Wallet/CurrencySwitchController.h"

#include <algorithm>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Reads the colour back first so that the tint set in the layout survives and just its alpha
// changes.
void SetAlpha(const Engine::Ref<Engine::Image>& image, float alpha) {
    if (Engine::Image* i = image.Get()) {
        Engine::Color c = i->color();
        c.a = alpha;
        i->SetColor(c);
    }
}

void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

void SwitchCurrencyController::OnEnable() {
    if (!m_switchWhenEnabled) return;
    // Cleared before the call, because SwitchToReal sets the flag again if the object is still not
    // active in the hierarchy; clearing it afterwards would lose that request.
    m_switchWhenEnabled = false;
    SwitchToReal();
}

void SwitchCurrencyController::SwitchToReal() {
    if (!gameObject()->activeInHierarchy()) {
        m_switchWhenEnabled = true;
        return;
    }
    Start(m_circleSwitchFakeMoneyPosition, m_circleSwithRealMoneyPosition, m_realMoneyShine, m_fakeMoneyShine,
          m_realMoneyIcon, m_fakeMoneyIcon);
}

void SwitchCurrencyController::SwitchToFake() {
    Start(m_circleSwithRealMoneyPosition, m_circleSwitchFakeMoneyPosition, m_fakeMoneyShine, m_realMoneyShine,
          m_fakeMoneyIcon, m_realMoneyIcon);
}

// The slide begins at the given start position, wherever an interrupted one left the circle.
void SwitchCurrencyController::Start(float from, float to, Engine::Ref<Engine::Image> shineToShow,
                                     Engine::Ref<Engine::Image> shineToHide,
                                     Engine::Ref<Engine::GameObject> iconToShow,
                                     Engine::Ref<Engine::GameObject> iconToHide) {
    // A second switch stops the first where it stands.
    StopAllRoutines();
    // A hidden object hosts no routines: a switch to practice money while hidden does nothing.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(Slide(from, to, shineToShow, shineToHide, iconToShow, iconToHide));
    StartRoutine(Pulse(shineToShow));
}

// The references are taken by value because the routine outlives the call that started it; they
// are looked up again at each step, so a part that is gone is skipped.
Engine::Routine SwitchCurrencyController::Slide(float from, float to, Engine::Ref<Engine::Image> shineToShow,
                                                Engine::Ref<Engine::Image> shineToHide,
                                                Engine::Ref<Engine::GameObject> iconToShow,
                                                Engine::Ref<Engine::GameObject> iconToHide) {
    // Both icons stay visible during the slide; the old one is hidden once the circle has arrived.
    Show(iconToShow, true);
    float p = 0;
    float q = 0;
    bool complete = false;
    for (;;) {
        if (complete) {
            Show(iconToHide, false);
            co_return;
        }
        // With the default speed of 4 a step adds 4 * 0.05 = 0.2, so the slide takes about five
        // steps, a quarter of a second. Going to real money, the first step puts the circle at 60
        // + (-60 - 60) * 0.2 = 36.
        p += m_animSpeed * STEP_SECONDS;
        q += m_shineFadeSpeed * STEP_SECONDS;
        if (Engine::RectTransform* circle = m_circleSwitch.Get()) {
            const Engine::Vector2 at = circle->anchoredPosition();
            circle->SetAnchoredPosition({from + (to - from) * std::clamp(p, 0.f, 1.f), at.y});
        }
        // The fade has its own speed, but the loop ends on the slide's progress: a fade speed set
        // below the slide speed stops the shines short of their final alpha.
        const float fade = std::clamp(q, 0.f, 1.f);
        SetAlpha(shineToShow, m_shineAlphaMaxValue * fade);
        SetAlpha(shineToHide, m_shineAlphaMaxValue * (1 - fade));
        // Ending one pass later leaves the final position on show for a step before the old icon
        // goes.
        if (p >= 1) complete = true;
        co_await Engine::WaitSeconds(STEP_SECONDS);
    }
}

// Runs t from 0 up to 1 and back to 0, so the shine finishes at its start size. With the defaults
// the width goes 106, 112 and so on to 130 and back, in about half a second.
Engine::Routine SwitchCurrencyController::Pulse(Engine::Ref<Engine::Image> shine) {
    float t = 0;
    bool rising = true;
    bool complete = false;
    for (;;) {
        if (complete) co_return;
        if (rising) {
            t += m_animSpeed * STEP_SECONDS;
            if (t >= 1) rising = false;
        } else {
            t -= m_animSpeed * STEP_SECONDS;
            if (t <= 0) complete = true;
        }
        // The clamp holds the size between the two limits when a step carries t past 1 or below 0.
        if (Engine::Image* image = shine.Get())
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(image->gameObject()->transform()))
                rect->SetSizeDelta(m_shineStartSize +
                                   (m_shineEndSize - m_shineStartSize) * std::clamp(t, 0.f, 1.f));
        co_await Engine::WaitSeconds(STEP_SECONDS);
    }
}

// The parts are laid out as the switch stands on real money: circle on that side, practice shine
// at zero alpha and practice icon hidden. A first SwitchToFake therefore starts from what is on
// screen.
Engine::Template SwitchCurrencyController::PlaceholderTemplate() {
    return Engine::Template(
        "SwitchCurrency",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({240, 100});
            root.AddComponent<Engine::Image>()->SetColor({0.16f, 0.2f, 0.4f, 1});
            Engine::Transform* t = root.transform();
            auto* widget = root.AddComponent<SwitchCurrencyController>();
            widget->m_realMoneyShine = Picture("RealMoneyShine", t, widget->m_shineStartSize, {-60, 0});
            widget->m_realMoneyShine->SetColor({0.3f, 0.9f, 0.4f, 1});
            widget->m_fakeMoneyShine = Picture("PracticeMoneyShine", t, widget->m_shineStartSize, {60, 0});
            widget->m_fakeMoneyShine->SetColor({0.3f, 0.6f, 1, 0});
            Engine::Image* circle =
                Picture("Circle", t, {90, 90}, {widget->m_circleSwithRealMoneyPosition, 0});
            widget->m_circleSwitch = RectOf(circle->gameObject());
            widget->m_realMoneyIcon = Label("RealMoneyIcon", t, {80, 60}, {-60, 0})->gameObject();
            widget->m_realMoneyIcon->GetComponent<Engine::Text>()->SetText("REAL");
            widget->m_fakeMoneyIcon = Label("PracticeMoneyIcon", t, {80, 60}, {60, 0})->gameObject();
            widget->m_fakeMoneyIcon->GetComponent<Engine::Text>()->SetText("GG");
            widget->m_fakeMoneyIcon->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
