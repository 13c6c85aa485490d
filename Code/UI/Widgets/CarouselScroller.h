#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

// An endless horizontal strip of buttons that drifts left on its own and wraps around: the items
// are copied once to the right and once to the left, and the strip jumps by one set whenever it
// runs past either end. A drag holds the drift until 3 seconds after it ends.
class CarouselScroller : public Engine::Behaviour,
                         public Engine::IBeginDragHandler,
                         public Engine::IEndDragHandler {
public:
    using InstantiateItem = std::function<void(Engine::GameObject* copy, int index)>;

    static constexpr float RESUME_AFTER_DRAG = 3;

    // --- set in the layout
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::RectTransform> _viewPort;
    // The strip, laid out by a horizontal layout group.
    Engine::Ref<Engine::RectTransform> _content;
    // The button rectangles, all of one width.
    std::vector<Engine::Ref<Engine::RectTransform>> _items;
    // How item i is built: the copies at both ends come from these (the engine cannot clone an object).
    std::vector<Engine::Template> _itemTemplates;
    bool _playOnStart = true;
    bool _automaticMovement = true;
    // Layout units per frame.
    float _automaticSpeed = 3;

    Engine::RectTransform* ParentItems() const { return _content.Get(); }
    bool IsInitialized() const { return _isInitialized; }
    bool IsDragging() const { return _isDragging; }
    float TotalWidthItem() const { return _totalWidthItem; }

    void Start() override;
    void Update() override;

    // Builds the items from their templates into the strip, then initializes it.
    void SetItems(std::vector<Engine::Template> items, InstantiateItem onInstantiateItem = {});
    void SetOnInstantiateItem(InstantiateItem onInstantiateItem) {
        _onInstantiateItem = std::move(onInstantiateItem);
    }
    void Init();
    void CleanItems();
    void ResetAutomatic();

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    Engine::Routine PlaceMiddleSet();
    Engine::Routine ResumeAfterDrag();
    Engine::GameObject* Copy(int index);

    Engine::Vector2 _lastVelocity;
    bool _isUpdated = false;
    float _totalWidthItem = 0;
    bool _isDragging = false;
    bool _isInitialized = false;
    Engine::RoutineHandle _endDragCoroutine;
    InstantiateItem _onInstantiateItem;
};

}  // namespace VEDErire
