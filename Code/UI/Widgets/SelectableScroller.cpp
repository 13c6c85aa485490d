/*
 * Builds a strip of toggles from a template, reports the id of an entry that is turned on, and
 * scrolls a chosen entry towards the middle. AddItem fills the entry, joins its toggle to the
 * group and only then subscribes, so later changes reach OnToggleChange. The list of entries holds
 * Refs that may have gone empty, so the methods that walk it skip those. Centring is split in two:
 * CenterOnItem picks the entry, and a routine measures and scrolls at the end of the frame.
 */
#include "Code/UI/Widgets/SelectableScroller.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

// An axis-aligned box; BoundsIn expresses the content and the entry in the view's space so that
// their positions can be subtracted.
struct Box {
    Engine::Vector2 min, max;
    Engine::Vector2 size() const { return max - min; }
    Engine::Vector2 centre() const { return (min + max) / 2; }
};

// A rectangle's bounds in another rectangle's local space.
Box BoundsIn(const Engine::RectTransform& rect, const Engine::RectTransform& space) {
    const auto corners = rect.GetWorldCorners();
    space.GetWorldCorners();
    const Engine::Matrix4x4 toSpace = space.worldToLocalMatrix();
    // Starts inside out, with min at the largest float and max at the lowest, so the first corner
    // replaces both.
    Box box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
            {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    // All four corners are taken because a rectangle rotated against the target space has its
    // extremes at different corners.
    for (const auto& corner : corners) {
        const Engine::Vector3 p = toSpace.MultiplyPoint(corner);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

Engine::Toggle* ToggleOf(const Engine::Component* entry) {
    if (!entry) return nullptr;
    // A toggle on the entry's own object wins over one found among its children.
    if (auto* toggle = entry->GetComponent<Engine::Toggle>()) return toggle;
    return entry->GetComponentInChildren<Engine::Toggle>(true);
}

}  // namespace

Engine::ToggleGroup* SelectableScroller::Group() const {
    if (Engine::ToggleGroup* group = _toggleGroup.Get()) return group;
    return GetComponent<Engine::ToggleGroup>();
}

Engine::RectTransform* SelectableScroller::Content() const {
    Engine::ScrollRect* scrollRect = _scrollRect.Get();
    return scrollRect ? scrollRect->content() : nullptr;
}

std::vector<SelectableButton*> SelectableScroller::Buttons() const {
    std::vector<SelectableButton*> out;
    for (const auto& entry : _selectableButtons)
        if (SelectableButton* button = entry.Get()) out.push_back(button);
    return out;
}

void SelectableScroller::ResetScroll() {
    if (Engine::RectTransform* content = Content()) {
        // The count is read once and the index climbs, so the loop relies on Destroy leaving the
        // children in place while it runs.
        for (int i = 0, n = content->childCount(); i < n; ++i)
            Engine::Destroy(content->GetChild(i)->gameObject());
    }
    _selectableButtons.clear();
}

void SelectableScroller::AddItem(const Engine::Sprite* spriteGame, std::string id, bool select,
                                 const std::string& caption) {
    Engine::RectTransform* content = Content();
    if (!content || !_customSelectableButton) {
        Engine::Debug::LogError("SelectableScroller '" + gameObject()->name() +
                                "': an entry template and a scroll view with content are needed to add " +
                                id);
        return;
    }
    Engine::GameObject* go = Engine::Instantiate(_customSelectableButton, content);
    auto* entry = go->GetComponent<SelectableButton>();
    if (!entry) entry = go->GetComponentInChildren<SelectableButton>(true);
    // A copy without a SelectableButton is removed again, so a wrong template leaves no stray
    // object in the strip.
    if (!entry) {
        Engine::Debug::LogError("SelectableScroller '" + gameObject()->name() +
                                "': the entry template carries no SelectableButton");
        Engine::DestroyImmediate(go);
        return;
    }
    entry->SetValues(spriteGame, std::move(id));
    entry->SetCaption(caption);
    _selectableButtons.emplace_back(entry);
    Engine::Toggle* toggle = ToggleOf(entry);
    // Without a toggle the entry stays in the strip and can be found by id, but it never reports
    // anything.
    if (!toggle) return;
    toggle->SetGroup(Group());
    toggle->SetIsOn(select);
    // Subscribed only now, so that the initial state is not reported.
    toggle->onValueChanged.Add(
        [self = Engine::Ref<SelectableScroller>(this), changed = Engine::Ref<Engine::Toggle>(toggle)](bool) {
            // Both are held through Refs, so a change that arrives after the strip or the toggle
            // is gone does nothing.
            if (SelectableScroller* strip = self.Get())
                if (Engine::Toggle* t = changed.Get()) strip->OnToggleChange(t);
        });
}

void SelectableScroller::OnToggleChange(Engine::Toggle* toggle) {
    // Being turned off is ignored, so moving from one entry to another reports only the new id.
    if (!toggle || !toggle->isOn()) return;
    auto* entry = toggle->GetComponent<SelectableButton>();
    if (!entry) entry = toggle->GetComponentInParent<SelectableButton>(true);
    if (!entry) return;
    // The owner's action may rebuild the strip and destroy this entry, so it is looked up again
    // through the Ref before its hook runs.
    Engine::Ref<SelectableButton> alive(entry);
    if (_actionOnValueChange) _actionOnValueChange(entry->GetId());
    if (SelectableButton* still = alive.Get()) still->UpdateSelectableButton();
}

void SelectableScroller::SetAllGroupTogglesOff() {
    Engine::ToggleGroup* group = Group();
    if (!group) return;
    // Switching off has to be allowed before the toggles are cleared, since a group that insists
    // on one being on would resist. It stays allowed until SetAllowToggleOff(false).
    group->SetAllowSwitchOff(true);
    group->SetAllTogglesOff(true);
}

void SelectableScroller::SetAllowToggleOff(bool allow) {
    if (Engine::ToggleGroup* group = Group()) group->SetAllowSwitchOff(allow);
}

void SelectableScroller::EnableToggles(bool enable) {
    for (const auto& entry : _selectableButtons)
        if (Engine::Toggle* toggle = ToggleOf(entry.Get())) toggle->SetInteractable(enable);
}

SelectableButton* SelectableScroller::GetButtonById(const std::string& id) const {
    // With duplicate ids the entry added first wins.
    for (const auto& entry : _selectableButtons)
        if (SelectableButton* button = entry.Get(); button && button->GetId() == id) return button;
    return nullptr;
}

void SelectableScroller::CenterOnItem(const std::string& id) {
    SelectableButton* entry = GetButtonById(id);
    if (!entry) {
        const auto buttons = Buttons();
        if (buttons.empty()) return;  // nothing to centre: the strip stays as it is
        entry = buttons.front();
    }
    // The routine is started on this object, so an inactive strip gets a warning instead.
    if (!isActiveAndEnabled()) {
        Engine::Debug::LogWarning("SelectableScroller '" + gameObject()->name() +
                                  "': cannot centre an entry while the strip is inactive");
        return;
    }
    StartRoutine(CenterAtEndOfFrame(_scrollRect, Engine::Ref<SelectableButton>(entry)));
}

Engine::Routine SelectableScroller::CenterAtEndOfFrame(Engine::Ref<Engine::ScrollRect> scrollRect,
                                                       Engine::Ref<SelectableButton> entry) {
    // Nothing is measured before this wait, and the view or the entry may go away during it, so
    // both Refs are read only afterwards.
    co_await Engine::EndOfFrame{};
    Engine::ScrollRect* view = scrollRect.Get();
    SelectableButton* button = entry.Get();
    if (!view || !button) co_return;
    Engine::RectTransform* viewRect = view->viewRect();
    Engine::RectTransform* content = view->content();
    auto* entryRect = dynamic_cast<Engine::RectTransform*>(button->transform());
    if (!viewRect || !content || !entryRect) co_return;

    // The view's own rect is already in the space that the other two boxes are converted to.
    const Engine::Rect shown = viewRect->rect();
    const Box viewBox{{shown.x, shown.y}, {shown.xMax(), shown.yMax()}};
    const Box contentBox = BoundsIn(*content, *viewRect);
    // How far the content would have to move to bring the entry's centre onto the view's centre.
    const Engine::Vector2 shift = viewBox.centre() - BoundsIn(*entryRect, *viewRect).centre();
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = axis == 0 ? contentBox.size().x : contentBox.size().y;
        const float viewSize = axis == 0 ? viewBox.size().x : viewBox.size().y;
        const float hidden = contentSize - viewSize;
        // An axis on which the content fits has nothing to scroll, and hidden would be a zero or
        // negative divisor below.
        if (!(hidden > 0) || Engine::Mathf::Approximately(contentSize, viewSize)) continue;
        const float movedMin = (axis == 0 ? contentBox.min.x + shift.x : contentBox.min.y + shift.y);
        const float viewMin = axis == 0 ? viewBox.min.x : viewBox.min.y;
        // Example: a view from -200 to 200, content from -200 to 800 and an entry centred at 300
        // give a shift of -300, a moved minimum of -500 and (-200 + 500) / 600 = 0.5. An entry
        // centred at -150 gives -0.25, which is clamped to 0, so the strip stops at its start.
        const float normalized = Engine::Mathf::Clamp01((viewMin - movedMin) / hidden);
        if (axis == 0)
            view->SetHorizontalNormalizedPosition(normalized);
        else
            view->SetVerticalNormalizedPosition(normalized);
    }
}

}  // namespace VEDErire
