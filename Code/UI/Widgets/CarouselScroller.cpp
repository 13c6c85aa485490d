/*
 * Keeps three sets of the same items side by side, so the strip can jump by one set's width
 * without a visible change. Init measures an item, puts a copy of the set on either side and
 * starts a routine that moves to the middle set. Update drifts the strip and shifts it back when
 * it passes an end, carrying the scroll velocity over the jump. Dragging pauses the drift but not
 * the wrap.
 */
#include "Code/UI/Widgets/CarouselScroller.h"

#include <utility>

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

void CarouselScroller::Start() {
    if (_playOnStart) Init();
}

// On a strip that is already initialized, CleanItems has to come first: Init returns early
// otherwise and the new items get no copies. The callback runs for the copies, not for the
// originals built here.
void CarouselScroller::SetItems(std::vector<Engine::Template> items, InstantiateItem onInstantiateItem) {
    _onInstantiateItem = std::move(onInstantiateItem);
    _items.clear();
    _itemTemplates = std::move(items);
    if (Engine::RectTransform* content = _content.Get())
        for (const Engine::Template& item : _itemTemplates) {
            Engine::GameObject* built = Engine::Instantiate(item, content);
            _items.emplace_back(dynamic_cast<Engine::RectTransform*>(built->transform()));
        }
    Init();
}

Engine::GameObject* CarouselScroller::Copy(int index) {
    Engine::GameObject* copy =
        Engine::Instantiate(_itemTemplates[static_cast<std::size_t>(index)], _content.Get());
    if (_onInstantiateItem) _onInstantiateItem(copy, index);
    return copy;
}

void CarouselScroller::Init() {
    if (_isInitialized) return;
    Engine::RectTransform* content = _content.Get();
    if (!content) {
        Log::Show("CarouselScroller: no strip to fill", Log::LogType::WARNING);
        return;
    }
    const int n = static_cast<int>(_items.size());
    // Copy indexes _itemTemplates with positions from _items and checks no range, so the two lists
    // must match in length.
    if (static_cast<int>(_itemTemplates.size()) != n) {
        Log::Show("CarouselScroller: every item needs the template of its copies", Log::LogType::ERROR);
        return;
    }
    float spacing = 0;
    if (auto* group = content->gameObject()->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>())
        spacing = group->spacing();
    Engine::RectTransform* first = n > 0 ? _items.front().Get() : nullptr;
    // The first item's width stands for all of them: four items of 200 with a spacing of 10 give a
    // step of 210 and a set of 840.
    _totalWidthItem = first ? first->rect().width + spacing : 0;
    _isUpdated = false;
    _lastVelocity = {};
    for (const auto& item : _items)
        if (Engine::RectTransform* rect = item.Get()) rect->gameObject()->SetActive(true);

    // The right-hand copies are appended in order. The left-hand ones go in from last to first,
    // because each is pushed to the front: A B C ends as A B C, A B C, A B C with the originals in
    // the middle.
    for (int i = 0; i < n; ++i) Copy(i)->transform()->SetAsLastSibling();
    for (int i = n - 1; i >= 0; --i) Copy(i)->transform()->SetAsFirstSibling();

    if (gameObject()->activeInHierarchy()) StartRoutine(PlaceMiddleSet());
    _isInitialized = true;
}

Engine::Routine CarouselScroller::PlaceMiddleSet() {
    // Waiting for the end of the frame lets the layout take in the new copies before the strip
    // moves one set to the left, to -840 in the example of Init.
    co_await Engine::EndOfFrame{};
    if (Engine::RectTransform* content = _content.Get()) {
        Engine::Vector2 at = content->anchoredPosition();
        at.x = -(_totalWidthItem * static_cast<float>(_items.size()));
        content->SetAnchoredPosition(at);
    }
}

void CarouselScroller::Update() {
    Engine::RectTransform* content = _content.Get();
    if (!content || !_isInitialized) return;
    const float setWidth = _totalWidthItem * static_cast<float>(_items.size());
    // An empty strip has nothing to drift or wrap.
    if (!(setWidth > 0)) return;

    if (!_isDragging && _automaticMovement) {
        Engine::Vector2 at = content->anchoredPosition();
        at.x -= _automaticSpeed;
        content->SetAnchoredPosition(at);
    }
    Engine::ScrollRect* scroll = _scrollRect.Get();
    // The jump happened on the previous frame; putting its velocity back lets a fling carry on
    // across the wrap.
    if (_isUpdated) {
        _isUpdated = false;
        if (scroll) scroll->SetVelocity(_lastVelocity);
    }
    const float x = content->anchoredPosition().x;
    float shift = 0;
    // With a set of 840, an x of 5 becomes -835, which shows the same items one set further on.
    if (x > 0)
        shift = -setWidth;
    else if (x < -content->sizeDelta().x)
        shift = setWidth;
    if (shift != 0) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        if (scroll) _lastVelocity = scroll->velocity();
        Engine::Vector2 at = content->anchoredPosition();
        at.x += shift;
        content->SetAnchoredPosition(at);
        _isUpdated = true;
    }
}

void CarouselScroller::CleanItems() {
    // Runs backwards so that a removed child does not shift the indexes still to be visited.
    if (Engine::RectTransform* content = _content.Get())
        for (int i = content->childCount() - 1; i >= 0; --i)
            Engine::Destroy(content->GetChild(i)->gameObject());
    _items.clear();
    _isInitialized = false;
}

void CarouselScroller::ResetAutomatic() {
    // Dropping the earlier wait makes the delay count from the end of the latest drag.
    StopRoutine(_endDragCoroutine);
    _endDragCoroutine = StartRoutine(ResumeAfterDrag());
}

Engine::Routine CarouselScroller::ResumeAfterDrag() {
    co_await Engine::WaitSeconds(RESUME_AFTER_DRAG);
    _isDragging = false;
}

void CarouselScroller::OnBeginDrag(Engine::PointerEventData& /*eventData*/) {
    _isDragging = true;
}

void CarouselScroller::OnEndDrag(Engine::PointerEventData& /*eventData*/) {
    ResetAutomatic();
}

}  // namespace VEDErire
