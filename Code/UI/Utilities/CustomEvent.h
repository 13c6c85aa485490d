#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Code/UI/Core/IViewEvent.h"
#include "Code/UI/Utilities/DataAsset.h"
#include "Engine/Core/Event.h"

namespace VEDErire::SO {

class SO_AnalyticsViewVariable;

// The multicast event an event asset carries.
template <class T>
using CustomEvent = Engine::Event<const T&>;

// A shared event that carries one value to its listeners, synchronously and in the order they
// were added. Listeners remove themselves when they go away.
template <class T>
class SO_CustomEvent : public DynamicDataAsset {
public:
    using Listener = typename CustomEvent<T>::Handler;
    using ListenerId = typename CustomEvent<T>::Id;

    CustomEvent<T> MyEvent;
    std::string m_developerDescription;
    // The value TriggerTest raises (an editor aid).
    T TestValue{};

    virtual void Trigger(const T& value) { MyEvent.Invoke(value); }
    virtual void TriggerTest() { MyEvent.Invoke(TestValue); }

    ListenerId AddListener(Listener listener) { return MyEvent.Add(std::move(listener)); }
    template <class C>
    ListenerId AddListener(C* target, void (C::*method)(const T&)) {
        return MyEvent.Add(target, method);
    }
    void RemoveListener(ListenerId id) { MyEvent.Remove(id); }
    template <class C>
    void RemoveListener(C* target, void (C::*method)(const T&)) {
        MyEvent.Remove(target, method);
    }
    void RemoveAllListeners() { MyEvent.Clear(); }
};

class SO_FloatEvent : public SO_CustomEvent<float> {};

// Button clicks and custom texts for analytics; the screen-view event derives from it.
class SO_StringEvent : public SO_CustomEvent<std::string> {};

struct StringFloat {
    std::string text;
    float param = 0;
    std::string currency;
    bool operator==(const StringFloat&) const = default;
};

// A named event with a value and its currency (revenue).
class SO_StringFloatEvent : public SO_CustomEvent<StringFloat> {};

// A shared event without a value.
class SO_VoidEvent {
public:
    using ListenerId = Engine::Event<>::Id;

    Engine::Event<> myEvent;

    SO_VoidEvent() = default;
    SO_VoidEvent(const SO_VoidEvent&) = delete;
    SO_VoidEvent& operator=(const SO_VoidEvent&) = delete;
    virtual ~SO_VoidEvent() = default;

    ListenerId AddListener(std::function<void()> listener) { return myEvent.Add(std::move(listener)); }
    template <class C>
    ListenerId AddListener(C* target, void (C::*method)()) {
        return myEvent.Add(target, method);
    }
    void RemoveListener(ListenerId id) { myEvent.Remove(id); }
    template <class C>
    void RemoveListener(C* target, void (C::*method)()) {
        myEvent.Remove(target, method);
    }
    void RemoveAllListeners() { myEvent.Clear(); }
    void Trigger() { myEvent.Invoke(); }
};

// The analytics event of screens: a view or popup raises it with its name when it opens and when
// it closes. The view's name and whether it opened are written into ViewData before the listeners
// run.
class SO_ViewEvent : public SO_StringEvent, public IViewEvent {
public:
    std::shared_ptr<SO_AnalyticsViewVariable> ViewData;

    void Trigger(const std::string& viewId, bool isOpen) override;
    void Trigger(const std::string& viewId) override { Trigger(viewId, true); }
    // Raises the test event with the current view's name.
    void TriggerTest() override;
};

}  // namespace VEDErire::SO
