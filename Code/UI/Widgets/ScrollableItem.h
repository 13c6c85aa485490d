#pragma once

#include <any>

#include "Engine/Core/Component.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

// The base of every row of an InfiniteScroller: the row shows one element of the list's data
// through UpdateData and keeps the index of that element. Rows are named by their creation number,
// which is the order the list sorts them back into.
class ScrollableItem : public Engine::Behaviour {
public:
    // Index into the list's data of the element the row shows.
    int _DataIndex = 0;
    // Who receives the row's actions, as a rule the screen that owns the list; the row casts it to
    // what it expects (DelegateListenerAs).
    std::any _DelegateListener;

    virtual int GetIndex() const { return _DataIndex; }
    virtual void SetIndex(int index) { _DataIndex = index; }
    // Shows the given element of the list's data.
    virtual void UpdateData(const std::any& data) = 0;

    void SetDelegateListener(std::any listener) { _DelegateListener = std::move(listener); }
    // The listener as a T*, or null when it holds something else.
    template <class T>
    T* DelegateListenerAs() const {
        const auto* held = std::any_cast<T*>(&_DelegateListener);
        return held ? *held : nullptr;
    }

    // The two objects' names read as decimal integers: 1 when the first is greater, -1 when it is
    // smaller, 0 when equal. A name that is not a number reads as 0.
    static int CompareScrollIndex(const ScrollableItem* a, const ScrollableItem* b);
    static int CompareScrollIndex(const Engine::RectTransform* a, const Engine::RectTransform* b);
    static int CompareIndex(int a, int b);
    // The creation number a row's name holds (0 when the name is not a number).
    static int NameIndex(const Engine::Object* object);
};

}  // namespace VEDErire
