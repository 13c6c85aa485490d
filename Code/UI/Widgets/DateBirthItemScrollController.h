#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class ScrollRect;
class Text;
}  // namespace Engine

namespace VEDErire {

// One row of a date wheel: its plain label.
class DateBirthItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> value;
};

// Makes a vertical scroll view behave like one wheel of a date picker: when a drag ends the list
// glides so that one item rests at its point, and the owner reads the chosen item's place.
class DateBirthItemScrollController : public Engine::Behaviour,
                                      public Engine::IBeginDragHandler,
                                      public Engine::IDragHandler,
                                      public Engine::IEndDragHandler {
public:
    // The normalized vertical position at which item i rests (item 0 at the bottom).
    std::vector<float> points;
    // The value reported for item i: its 1-based place counted from the top.
    std::vector<int> invertedArray;
    float stepSize = 0;
    // Gliding toward targetV.
    bool lerpH = false;
    float targetV = 0;
    // --- set in the layout
    float snapSpeed = 10;
    float inertiaCutoffMagnitude = 0;
    int dragStartNearest = 0;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    // The item at rest.
    int index = 0;

    void Update() override;

    // Prepares the wheel for that many rows. A wheel of one row rests it at position 0 and reports
    // 1; a wheel of none has no points and reports 0.
    void SetLength(int numberItems);
    int GetIndexValue() const;
    // The index of the point nearest to f (the first on a tie; 0 for no points).
    static int FindNearest(float f, const std::vector<float>& points);
    // Picks the item to rest on at the end of a drag and starts the glide toward it.
    void PerformNormalSwitch();

    void OnBeginDrag(Engine::PointerEventData& /*eventData*/) override {}
    void OnDrag(Engine::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(Engine::PointerEventData& /*eventData*/) override { PerformNormalSwitch(); }
};

}  // namespace VEDErire
