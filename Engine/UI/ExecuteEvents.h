#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"

namespace Engine {

// Sends UI events to the handlers of an object, or to the first object up the parents that has one.
namespace ExecuteEvents {

template <class Handler>
std::vector<Handler*> Handlers(const GameObject* go) {
    std::vector<Handler*> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (const auto& c : go->components()) {
        if (c->IsGone()) continue;
        auto* h = dynamic_cast<Handler*>(c.get());
        if (!h) continue;
        if (auto* b = c->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        out.push_back(h);
    }
    return out;
}

template <class Handler>
bool CanHandleEvent(const GameObject* go) {
    return !Handlers<Handler>(go).empty();
}

// The object or nearest ancestor that handles the event, or null.
template <class Handler>
GameObject* GetEventHandler(GameObject* go) {
    for (; go; go = go->ParentObject())
        if (CanHandleEvent<Handler>(go)) return go;
    return nullptr;
}

// Calls every handler on the object; true when there was one.
template <class Handler, class Data>
bool Execute(GameObject* go, Data& data, void (Handler::*method)(Data&)) {
    auto handlers = Handlers<Handler>(go);
    if (handlers.empty()) return false;
    std::vector<Ref<Component>> alive;
    for (Handler* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
    for (std::size_t i = 0; i < handlers.size(); ++i)
        if (alive[i]) (handlers[i]->*method)(data);
    return true;
}

// Executes on the first handler up the parents and returns its object, or null.
template <class Handler, class Data>
GameObject* ExecuteHierarchy(GameObject* go, Data& data, void (Handler::*method)(Data&)) {
    GameObject* target = GetEventHandler<Handler>(go);
    if (target) Execute(target, data, method);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace Engine
