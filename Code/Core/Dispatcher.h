#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace VEDErire {

// What a notice may carry: bool, int, float, an enumeration, or a class (a record, a text, a vector).
template <class T>
concept NoticePayload = std::is_same_v<T, std::remove_cvref_t<T>> &&
    (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_enum_v<T> ||
     std::is_class_v<T>);

// How a listener takes a payload: small values by value, records and texts by const reference.
template <NoticePayload T>
using NoticeArg = std::conditional_t<std::is_class_v<T> && !std::is_same_v<T, Engine::Vector3>, const T&, T>;

// Notices by name between parts that do not know each other. Each name holds one event of one
// payload kind; listening under a used name with another kind replaces that event and drops its
// listeners, while invoking or removing with another kind is ignored without a message.
class Dispatcher : public Engine::Behaviour {
public:
    // Names a listener so that it can be removed again; it belongs to the event it was added to,
    // so it never removes a listener of an event that later replaced that one.
    struct ListenerId {
        std::uint64_t event = 0;
        std::uint64_t handler = 0;
        bool operator==(const ListenerId&) const = default;
    };

    // Notices without payload.
    ListenerId AddListener(std::string_view name, std::function<void()> listener);
    template <class C>
    ListenerId AddListener(std::string_view name, C* target, void (C::*method)()) {
        Slot<>& slot = Obtain<Slot<>>(name);
        return {slot.serial, slot.event.Add(target, method)};
    }
    template <class C>
    void RemoveListener(std::string_view name, C* target, void (C::*method)()) {
        if (auto* slot = Find<Slot<>>(name)) slot->event.Remove(target, method);
    }
    void Invoke(std::string_view name);

    // Notices with one payload of type T; listeners of function objects name T explicitly:
    // AddListener<int>("name", [](int value) { ... }).
    template <NoticePayload T>
    ListenerId AddListener(std::string_view name, std::function<void(NoticeArg<T>)> listener) {
        Slot<NoticeArg<T>>& slot = Obtain<Slot<NoticeArg<T>>>(name);
        return {slot.serial, slot.event.Add(std::move(listener))};
    }
    template <class C, class A>
    ListenerId AddListener(std::string_view name, C* target, void (C::*method)(A)) {
        CheckArg<A>();
        Slot<A>& slot = Obtain<Slot<A>>(name);
        return {slot.serial, slot.event.Add(target, method)};
    }
    template <class C, class A>
    void RemoveListener(std::string_view name, C* target, void (C::*method)(A)) {
        CheckArg<A>();
        if (auto* slot = Find<Slot<A>>(name)) slot->event.Remove(target, method);
    }
    template <NoticePayload T>
    void Invoke(std::string_view name, const T& value) {
        Raise<Slot<NoticeArg<T>>>(name, value);
    }

    // Removes a listener by the id its AddListener returned, whatever its payload kind.
    void RemoveListener(std::string_view name, ListenerId id);

    // Whether an event is stored under the name (an emptied one stays), and how many listen to it.
    bool HasEvent(std::string_view name) const;
    std::size_t ListenerCount(std::string_view name) const;

private:
    struct SlotBase {
        virtual ~SlotBase() = default;
        virtual void Remove(Engine::Event<>::Id handler) = 0;
        virtual std::size_t Count() const = 0;
        std::uint64_t serial = 0;
    };
    template <class... Args>
    struct Slot final : SlotBase {
        Engine::Event<Args...> event;
        void Remove(Engine::Event<>::Id handler) override { event.Remove(handler); }
        std::size_t Count() const override { return event.Count(); }
    };

    template <class A>
    static constexpr void CheckArg() {
        using T = std::remove_cvref_t<A>;
        static_assert(NoticePayload<T>, "a notice carries bool, int, float, an enumeration or a class");
        static_assert(
            std::is_same_v<A, NoticeArg<T>>,
            "a listener takes bool, int, float, enumerations and Vector3 by value, other classes by "
            "const reference");
    }

    template <class S>
    S* Find(std::string_view name) const {
        auto it = m_events.find(name);
        return it == m_events.end() ? nullptr : dynamic_cast<S*>(it->second.get());
    }

    template <class S>
    S& Obtain(std::string_view name) {
        auto it = m_events.find(name);
        if (it != m_events.end())
            if (auto* slot = dynamic_cast<S*>(it->second.get())) return *slot;
        auto slot = std::make_shared<S>();
        slot->serial = ++m_nextSerial;
        S& stored = *slot;
        if (it != m_events.end())
            it->second = std::move(slot);
        else
            m_events.emplace(std::string(name), std::move(slot));
        return stored;
    }

    template <class S, class... V>
    void Raise(std::string_view name, const V&... values) {
        auto it = m_events.find(name);
        if (it == m_events.end()) return;
        // Held for the raise: a listener may replace the event or destroy this component.
        std::shared_ptr<SlotBase> held = it->second;
        if (auto* slot = dynamic_cast<S*>(held.get())) slot->event.Invoke(values...);
    }

    // Made with the component, so listeners added before it wakes are kept.
    std::map<std::string, std::shared_ptr<SlotBase>, std::less<>> m_events;
    std::uint64_t m_nextSerial = 0;
};

}  // namespace VEDErire
