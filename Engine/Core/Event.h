#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A typed multicast delegate. Handlers run synchronously in subscription order. The list is
// taken when a raise begins, so adding or removing during a raise is safe: an added handler
// runs from the next raise, a removed one still runs this time.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    // A lambda or function object; remove it with the returned id.
    Id Add(Handler handler) { return Insert(Key{}, std::move(handler)); }

    // A member function, removed again by the same object and method (as a delegate is).
    template <class C>
    Id Add(C* target, void (C::*method)(Args...)) {
        return Insert(MakeKey(target, method),
                      [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
    }

    // A free or static function, removed again by the same pointer.
    Id Add(void (*function)(Args...)) { return Insert(MakeKey(function), Handler(function)); }

    // Removes the last subscription with this id; unknown ids are ignored.
    void Remove(Id id) {
        RemoveLast([id](const Entry& e) { return e.id == id; });
    }
    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) {
        Key key = MakeKey(target, method);
        RemoveLast([&key](const Entry& e) { return e.key == key; });
    }
    void Remove(void (*function)(Args...)) {
        Key key = MakeKey(function);
        RemoveLast([&key](const Entry& e) { return e.key == key; });
    }

    void Clear() { m_entries = std::make_shared<const List>(); }
    std::size_t Count() const { return m_entries->size(); }
    bool Empty() const { return m_entries->empty(); }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = m_entries;
        for (const Entry& entry : *snapshot) entry.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Key {
        const void* target = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        bool set = false;
        bool operator==(const Key& o) const {
            return set && o.set && target == o.target && std::memcmp(method, o.method, sizeof(method)) == 0;
        }
    };
    struct Entry {
        Id id;
        Key key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class M>
    static Key MakeKey(const void* target, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key key;
        key.target = target;
        std::memcpy(key.method, &method, sizeof(M));
        key.set = true;
        return key;
    }
    static Key MakeKey(void (*function)(Args...)) { return MakeKey(nullptr, function); }

    Id Insert(Key key, Handler handler) {
        auto list = std::make_shared<List>(*m_entries);
        Id id = ++m_nextId;
        list->push_back({id, key, std::move(handler)});
        m_entries = std::move(list);
        return id;
    }
    template <class Pred>
    void RemoveLast(Pred pred) {
        for (std::size_t i = m_entries->size(); i-- > 0;) {
            if (pred((*m_entries)[i])) {
                auto list = std::make_shared<List>(*m_entries);
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                m_entries = std::move(list);
                return;
            }
        }
    }

    std::shared_ptr<const List> m_entries = std::make_shared<const List>();
    Id m_nextId = 0;
};

}  // namespace Engine
