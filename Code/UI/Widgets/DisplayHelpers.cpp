/*
 * Gives small display components their behaviour: anchors computed from offsets, a scroll reset, a
 * label's number passed to an animator, and colours put on images and graphics. They share no
 * state and work only on their own object or the references set on them. The first two start
 * routines, so part of their work happens after the starting call has returned. References are
 * looked up at the moment of use, and an empty one skips its step.
 */
#include "Code/UI/Widgets/DisplayHelpers.h"

#include <charconv>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void AutomaticAnchors::Start() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (rect) {
        const Engine::Vector2 parent = rect->ParentSize();
        // With a parent 200 wide, an offset of 50 becomes 0.25, so an anchor at 0.5 moves to 0.75.
        // A parent of size 0 adds nothing, which avoids dividing by zero.
        auto ratio = [](float offset, float size) { return size != 0 ? offset / size : 0.f; };
        // Offsets and anchors are all read before the first setter runs, because the new anchors
        // are computed from the old values of both.
        const Engine::Vector2 offMin = rect->offsetMin();
        const Engine::Vector2 offMax = rect->offsetMax();
        const Engine::Vector2 min = rect->anchorMin();
        const Engine::Vector2 max = rect->anchorMax();
        rect->SetAnchors({min.x + ratio(offMin.x, parent.x), min.y + ratio(offMin.y, parent.y)},
                         {max.x + ratio(offMax.x, parent.x), max.y + ratio(offMax.y, parent.y)});
        // The anchors now carry the distances, so leaving the offsets in place would count them
        // twice.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        rect->SetPivot({0.5f, 0.5f});
    }
    StartRoutine(Shine());
}

Engine::Routine AutomaticAnchors::Shine() {
    // Cosmetic: the engine's own random source, never the match's.
    co_await Engine::WaitSeconds(Engine::Random::Range(0.f, MAX_SHINE_WAIT));
    if (Engine::Animator* animator = m_Animator.Get()) animator->Play("Shine");
}

void MoveScrollToTop::ToTop() {
    // Start and OnEnable both lead here, so two routines may wait in the same frame; both set the
    // same position.
    if (gameObject()->activeInHierarchy()) StartRoutine(AtEndOfFrame());
}

Engine::Routine MoveScrollToTop::AtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    if (auto* scroll = GetComponent<Engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(1);
}

void FriendRequestShake::Update() {
    const Engine::Text* label = petitions.Get();
    auto* animator = GetComponent<Engine::Animator>();
    if (!label || !animator) return;
    const std::string& text = label->text();
    // std::from_chars accepts no leading blanks, and trailing ones would fail the whole-number
    // check below, so both ends are trimmed first. " 12 " gives 12, while "12 new" stops at the
    // inner blank and is ignored.
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return;
    int count = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    auto [stop, error] = std::from_chars(begin, end, count);
    // Anything but a whole number leaves the animator as it was.
    if (error != std::errc{} || stop != end) return;
    animator->SetInteger(PETITIONS, count);
}

// Header and bottom always share one colour; the close button takes its own to stand out against
// them.
void WebViewPanel::Paint(const Engine::Color& bars, const Engine::Color& close) {
    if (Engine::Image* header = headerImage.Get()) header->SetColor(bars);
    if (Engine::Image* bottom = bottomImage.Get()) bottom->SetColor(bars);
    if (Engine::Image* button = closeButtonImage.Get()) button->SetColor(close);
}

void WebViewPanel::SetDefaultStyle() {
    Paint(Engine::Color::White(), Engine::Color::Black());
}

void WebViewPanel::SetBlueStyle() {
    Paint({27 / 255.f, 34 / 255.f, 64 / 255.f, 1}, Engine::Color::White());
}

void GraphicsColorAssignment::Colorize() const {
    if (!colorToApply) return;
    for (const Engine::Ref<Engine::GameObject>& object : graphicsToColor)
        if (Engine::GameObject* go = object.Get())
            if (auto* graphic = go->GetComponent<Engine::Graphic>())
                graphic->SetColor(colorToApply->GetValue());
}

void ObjectColorAsingment::Colorize() const {
    if (!colorToApply) return;
    if (Engine::Graphic* graphic = objectToColor.Get()) graphic->SetColor(colorToApply->GetValue());
}

}  // namespace VEDErire
