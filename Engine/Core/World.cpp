/*
 * Runs the life of the object tree: it creates objects, calls the scripts' callbacks, steps
 * routines, and loads and unloads scenes. Attaching a behaviour files it in per-phase lists;
 * activation calls Awake and OnEnable and queues Start, and the frame passes then walk the lists
 * by index. Callbacks may create, move or destroy anything, so removed entries become holes closed
 * later, and counters for deferral, destruction and walking hold back work that would pull storage
 * from under a caller. Destroying first expires an object, then a sweep frees it. Scene operations
 * and most destroys are queued and carried out at set points of the frame.
 */
#include "Engine/Core/World.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Engine {
namespace {

// Called from a catch block; where is null when the script destroyed its own object first.
void LogCaught(const Object* where) {
    const std::string in = where ? "'" + where->name() + "'" : std::string("a destroyed object");
    try {
        // The bare throw raises the exception being handled again, only so that the handlers below
        // can sort it by type; outside a catch block it would end the program.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError("Exception in " + in + ": " + e.what());
    } catch (...) {
        Debug::LogError("Unknown exception in " + in);
    }
}

// Scripts' exceptions are logged and the frame goes on, as the engine does.
template <class F>
void Guarded(const Object& where, F&& f) {
    // The token is taken before the call because f may destroy the object; once it has expired,
    // the reference must not be read, not even for the name in the log.
    std::weak_ptr<const void> life = where.LifeToken();
    try {
        f();
    } catch (...) {
        LogCaught(life.expired() ? nullptr : &where);
    }
}

std::string BehaviourName(const Behaviour& b) {
    return b.gameObject() ? b.gameObject()->name() : b.name();
}

// How far ahead a frame walk asks for the behaviours it will call: a large world does not fit in the
// cache, and waiting for each behaviour in turn costs more than its call.
constexpr std::size_t PREFETCH_AHEAD = 32;

// The first lines of a behaviour: its virtual table pointer, the engine's fields and the first of
// the script's own. A hole (null) is harmless: prefetching never faults.
inline void Prefetch(const Behaviour* b) {
#if defined(__GNUC__)
    // Integer arithmetic, since adding an offset to a null pointer would be undefined. The loop
    // covers 256 bytes in steps of 64, so four prefetches for one behaviour.
    const auto at = reinterpret_cast<std::uintptr_t>(b);
    for (std::uintptr_t line = 0; line < 256; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(at + line));
#else
    (void)b;
#endif
}

}  // namespace

World::World() {
    // This scene is kept outside m_scenes, so the loops that unload, count or search the ordinary
    // scenes don't reach it.
    m_dontDestroy = std::make_unique<Scene>();
    m_dontDestroy->m_name = "DontDestroyOnLoad";
    m_dontDestroy->m_handle = -1;
    m_dontDestroy->m_loaded = true;
    // An unnamed scene is active from the start, so objects made before the first load have
    // somewhere to go.
    auto untitled = std::make_unique<Scene>();
    untitled->m_name = "";
    untitled->m_handle = m_nextSceneHandle++;
    untitled->m_loaded = true;
    m_activeScene = untitled.get();
    m_scenes.push_back(std::move(untitled));
}

World::~World() {
    TearDown();
}

World& World::Current() {
    return Application::Current().world();
}

std::map<std::string, SceneBuilder>& World::Builders() {
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}

// ---------------------------------------------------------------- objects

GameObject* World::NewObject(std::string name, bool rect, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
    GameObject* go = owned.get();
    if (parent && parent->gameObject()) {
        GameObject* p = parent->gameObject();
        go->m_parent = p;
        go->m_transform->m_parentTransform = p->m_transform;
        go->m_scene = p->m_scene;
        go->m_activeInHierarchy = p->m_activeInHierarchy;
        Append(p->m_children, std::move(owned));
    } else {
        // A root made while a scene's builder runs belongs to the scene being built, even though
        // another one is still active; the persistent scene is the fallback when no scene is
        // active.
        Scene* scene = m_buildTarget ? m_buildTarget : m_activeScene;
        if (!scene) scene = m_dontDestroy.get();
        go->m_scene = scene;
        Append(scene->m_roots, std::move(owned));
    }
    if (m_deferDepth > 0) m_pendingActivation.emplace_back(go);
    return go;
}

// Files a new behaviour under its phases and, unless activation is deferred, wakes it at once. The
// order number rises with each attachment and later decides the order of the Start calls.
void World::OnAttached(GameObject& go, Component& component, std::uint8_t framePhases) {
    auto* b = component.AsBehaviour();
    if (!b) return;
    b->m_order = m_nextOrder++;
    if (framePhases & detail::PHASE_FIXED_UPDATE) AddToList(FIXED_UPDATE_LIST, *b);
    if (framePhases & detail::PHASE_UPDATE) AddToList(UPDATE_LIST, *b);
    if (framePhases & detail::PHASE_LATE_UPDATE) AddToList(LATE_UPDATE_LIST, *b);
    AddToList(ALL_LIST, *b);
    if (m_deferDepth > 0) {
        m_pendingActivation.emplace_back(&go);
        return;
    }
    if (!go.m_activeInHierarchy) return;
    // Awake may destroy this very component or deactivate its object, so everything is checked
    // again before OnEnable. The flag goes up before the call so that an activation from inside
    // Awake doesn't call it a second time.
    Ref<Behaviour> alive(b);
    b->m_awoken = true;
    Guarded(go, [b] { b->Awake(); });
    if (alive && b->m_enabled && go.m_activeInHierarchy && !b->m_onEnableCalled) {
        MarkEnabled(*b);
        Guarded(go, [b] { b->OnEnable(); });
    }
}

// The behaviour remembers its index, so it can be found again without a search. Its run flag
// starts at 0 and stays there until RefreshRuns sees it both started and enabled.
void World::AddToList(ListKind kind, Behaviour& b) {
    BehaviourList& list = m_lists[kind];
    b.m_slots[kind] = static_cast<std::uint32_t>(list.items.size());
    list.items.push_back(&b);
    list.runs.push_back(0);
}

// Entries are blanked, not erased: a walk in progress goes by index, and the slots remembered by
// the other behaviours must stay right. The flag is cleared with the pointer, which is what lets
// RunPhase dereference an entry whose flag is set.
void World::RemoveFromLists(Behaviour& b) {
    for (int kind = 0; kind < LIST_COUNT; ++kind) {
        std::uint32_t& slot = b.m_slots[kind];
        BehaviourList& list = m_lists[kind];
        if (slot < list.items.size() && list.items[slot] == &b) {
            list.items[slot] = nullptr;
            list.runs[slot] = 0;
            ++list.holes;
        }
        slot = Behaviour::NO_SLOT;
    }
    // The start queue gets a hole as well, which StartPending skips or erases.
    if (b.m_queuedStart && b.m_startSlot < m_startQueue.size() && m_startQueue[b.m_startSlot] == &b)
        m_startQueue[b.m_startSlot] = nullptr;
    b.m_queuedStart = false;
}

// Closes the holes and keeps the order: [A, null, C] becomes [A, C], and C's slot goes from 2 to
// 1. It must not run during a walk, whose index would then point at another behaviour.
void World::CompactList(ListKind kind) {
    BehaviourList& list = m_lists[kind];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        Behaviour* b = list.items[i];
        if (!b) continue;
        b->m_slots[kind] = static_cast<std::uint32_t>(kept);
        list.items[kept] = b;
        list.runs[kept] = list.runs[i];
        ++kept;
    }
    list.items.resize(kept);
    list.runs.resize(kept);
    list.holes = 0;
}

// Has to follow every change of m_started or m_onEnableCalled, as the frame walks look only at
// this flag. ALL_LIST is left out because Broadcast tests m_onEnableCalled itself.
void World::RefreshRuns(Behaviour& b) {
    const std::uint8_t runs = b.m_started && b.m_onEnableCalled;
    for (int kind = 0; kind < ALL_LIST; ++kind) {
        BehaviourList& list = m_lists[kind];
        const std::uint32_t slot = b.m_slots[kind];
        if (slot < list.items.size() && list.items[slot] == &b) list.runs[slot] = runs;
    }
}

// Called before OnEnable, so that code run by the callback already finds the behaviour marked. One
// that has started before goes straight back to its frame calls; a first-timer waits for Start.
void World::MarkEnabled(Behaviour& b) {
    b.m_onEnableCalled = true;
    if (b.m_started)
        RefreshRuns(b);
    else
        QueueStart(b);
}

void World::MarkDisabled(Behaviour& b) {
    b.m_onEnableCalled = false;
    RefreshRuns(b);
}

// Queues a behaviour once for Start. Say order 4 is starting with a limit of 9 and order 8 is
// waiting: if order 6 is enabled now, it goes in before 8 and starts in this pass. Order 2 or
// order 9 is appended past m_startEnd and waits for the next pass.
void World::QueueStart(Behaviour& b) {
    if (b.m_queuedStart) return;
    b.m_queuedStart = true;
    if (m_startPass && b.m_order > m_startingOrder && b.m_order < m_startLimit) {
        // Attached before this pass and after the one starting now: it starts in this pass, in order.
        std::size_t at = m_startCursor + 1;
        while (at < m_startEnd && (!m_startQueue[at] || m_startQueue[at]->m_order < b.m_order)) ++at;
        m_startQueue.insert(m_startQueue.begin() + static_cast<std::ptrdiff_t>(at), &b);
        ++m_startEnd;
        // The insertion moved every later entry up by one, so their remembered slots are
        // renumbered; RemoveFromLists relies on them.
        for (std::size_t i = at; i < m_startQueue.size(); ++i)
            if (m_startQueue[i]) m_startQueue[i]->m_startSlot = static_cast<std::uint32_t>(i);
        return;
    }
    b.m_startSlot = static_cast<std::uint32_t>(m_startQueue.size());
    m_startQueue.push_back(&b);
}

// Wakes and enables an object's behaviours in component order. The loop checks its conditions
// before each step because a callback may destroy or deactivate the object, or add components.
// Calling it again is harmless: the awoken and enabled flags let each callback through only when
// it is due.
void World::ActivateObject(GameObject& go) {
    Ref<GameObject> alive(&go);
    for (std::size_t i = 0; i < go.m_components.size() && alive && go.m_activeInHierarchy; ++i) {
        auto* b = go.m_components[i]->AsBehaviour();
        if (!b || b->IsGone()) continue;
        Ref<Behaviour> bAlive(b);
        if (!b->m_awoken) {
            b->m_awoken = true;
            Guarded(go, [b] { b->Awake(); });
        }
        if (bAlive && b->m_enabled && !b->m_onEnableCalled && go.m_activeInHierarchy) {
            MarkEnabled(*b);
            Guarded(go, [b] { b->OnEnable(); });
        }
    }
}

// Routines stop with their object's activity, even those of a behaviour that was not enabled.
// SetEnabled, in contrast, leaves the routines of a disabled component going.
void World::DisableObject(GameObject& go) {
    for (std::size_t i = 0; i < go.m_components.size(); ++i) {
        auto* b = go.m_components[i]->AsBehaviour();
        if (!b || b->IsGone()) continue;
        StopAllRoutines(*b);
        if (b->m_onEnableCalled) {
            MarkDisabled(*b);
            Guarded(go, [b] { b->OnDisable(); });
        }
    }
}

// Brings the effective state of a subtree up to date, parents before children. An object runs its
// callbacks only if its effective state changes: a child switched off itself stays off when its
// parent comes on. While activation is deferred only the flags are set, and EndDeferred reads
// them.
void World::PropagateActive(GameObject& go, bool parentActive) {
    bool now = go.m_activeSelf && parentActive;
    if (now != go.m_activeInHierarchy) {
        go.m_activeInHierarchy = now;
        if (m_deferDepth == 0) {
            if (now)
                ActivateObject(go);
            else
                DisableObject(go);
        }
    }
    // Children may be added or removed by the callbacks; walk by index and re-check.
    for (std::size_t i = 0; i < go.m_children.size(); ++i) {
        // The parent's state is read afresh for each child, since a callback may have changed it
        // since it was worked out above. Slots may be empty where a child has moved away.
        GameObject* child = go.m_children[i].get();
        if (child && !child->IsGone()) PropagateActive(*child, go.m_activeInHierarchy);
    }
}

void World::SetActive(GameObject& go, bool active) {
    if (go.m_activeSelf == active) return;
    go.m_activeSelf = active;
    // Under an inactive parent the object's own flag is stored but its effective state stays
    // false, so no callback runs until the parent is activated.
    PropagateActive(go, go.m_parent ? go.m_parent->m_activeInHierarchy : true);
}

void World::SetEnabled(Behaviour& b, bool enabled) {
    if (b.m_enabled == enabled) return;
    b.m_enabled = enabled;
    GameObject* go = b.gameObject();
    // The new value is already stored, and activation reads it later; callbacks are due now only
    // for an awoken behaviour on an active object outside deferral.
    if (!go || !go->m_activeInHierarchy || m_deferDepth > 0 || !b.m_awoken) return;
    if (enabled && !b.m_onEnableCalled) {
        MarkEnabled(b);
        Guarded(*go, [&b] { b.OnEnable(); });
    } else if (!enabled && b.m_onEnableCalled) {
        MarkDisabled(b);
        Guarded(*go, [&b] { b.OnDisable(); });
    }
}

// Sweeps the owner first, so that the caller gets the siblings without the slots left by moved or
// destroyed ones.
std::vector<std::unique_ptr<GameObject>>& World::OwnerList(GameObject& go) {
    if (go.m_parent) {
        go.m_parent->SweepChildren();
        return go.m_parent->m_children;
    }
    SweepRoots(*go.m_scene);
    return go.m_scene->m_roots;
}

std::unique_ptr<GameObject>& World::OwnerSlot(GameObject& go) {
    return FindSlot(OwnerList(go), go);
}

// The remembered index is only a hint, as removing siblings shifts positions. It is checked first;
// on a miss a linear search finds the object and renews the hint. An object missing from its
// owner's list breaks the tree's basic rule, hence the exception.
std::unique_ptr<GameObject>& World::FindSlot(std::vector<std::unique_ptr<GameObject>>& list, GameObject& go) {
    if (go.m_ownerIndex < list.size() && list[go.m_ownerIndex].get() == &go) return list[go.m_ownerIndex];
    auto it = std::find_if(list.begin(), list.end(), [&go](const auto& p) { return p.get() == &go; });
    if (it == list.end()) throw std::logic_error("object not found in its owner");
    go.m_ownerIndex = static_cast<std::uint32_t>(it - list.begin());
    return *it;
}

void World::Append(std::vector<std::unique_ptr<GameObject>>& list, std::unique_ptr<GameObject> owned) {
    owned->m_ownerIndex = static_cast<std::uint32_t>(list.size());
    list.push_back(std::move(owned));
}

// Hands ownership to the caller, who must keep the result: dropping it frees the object. The
// object's parent and scene must still be the old ones here, because they tell which list to look
// in.
std::unique_ptr<GameObject> World::TakeFromOwner(GameObject& go) {
    // Erasing from the middle would shift every later sibling: moving many children one by one was
    // quadratic. The slot is left empty and the list closed up at its next sweep.
    auto& list = go.m_parent ? go.m_parent->m_children : go.m_scene->m_roots;
    std::unique_ptr<GameObject>& slot = FindSlot(list, go);
    std::unique_ptr<GameObject> owned = std::move(slot);
    // The last slot can go at once, as no sibling comes after it. For any other, the dirty flag
    // makes sure that its owner is listed for the sweep only once.
    if (&slot == &list.back()) {
        list.pop_back();
    } else if (GameObject* parent = go.m_parent) {
        if (!parent->m_childrenDirty) {
            parent->m_childrenDirty = true;
            m_dirtyParents.emplace_back(parent);
        }
    } else if (!go.m_scene->m_rootsDirty) {
        go.m_scene->m_rootsDirty = true;
        m_dirtyScenes.push_back(go.m_scene);
    }
    return owned;
}

void World::SetSceneOfSubtree(GameObject& go, Scene* scene) {
    go.m_scene = scene;
    for (auto& child : go.m_children)
        if (child) SetSceneOfSubtree(*child, scene);
}

void World::Reparent(GameObject& go, GameObject* newParent) {
    if (newParent == go.m_parent) return;
    // Walking up from the new parent finds go if that parent is go itself or lies below it.
    // Linking them would make a loop that the recursive walks never leave.
    for (GameObject* p = newParent; p; p = p->m_parent) {
        if (p == &go) {
            Debug::LogError("Cannot make '" + go.name() + "' a child of itself or of its own descendant");
            return;
        }
    }
    // Taken out before m_parent changes, since the old parent is what leads to the old list. The
    // local pointer owns the object until it is appended again.
    std::unique_ptr<GameObject> owned = TakeFromOwner(go);
    go.m_parent = newParent;
    go.m_transform->m_parentTransform = newParent ? newParent->m_transform : nullptr;
    // What its world values were worked out from no longer holds, for handlers below too.
    go.transform()->Touch();
    ++m_reparents;
    // An object that becomes a root stays in the scene it was in; one given a parent takes the
    // parent's scene, with its whole subtree.
    Scene* scene = newParent ? newParent->m_scene : go.m_scene;
    if (newParent)
        Append(newParent->m_children, std::move(owned));
    else
        Append(scene->m_roots, std::move(owned));
    if (go.m_scene != scene) SetSceneOfSubtree(go, scene);
    // Last, because it runs callbacks, and they should find the parent, list and scene already in
    // agreement.
    PropagateActive(go, newParent ? newParent->m_activeInHierarchy : true);
}

void World::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (auto& child : go.m_children)
        if (child && !child->IsGone()) CollectSubtree(*child, out);
}

// A request marks the object and leaves the work to ProcessDestroyQueue. A zero or negative delay
// queues it straight away; a second request is ignored.
void World::RequestDestroy(Object* object, float delay) {
    if (!object || object->IsGone()) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroying a Transform is not allowed; destroy its GameObject instead");
        return;
    }
    if (delay > 0) {
        // The delay counts in scaled game time. The object is not marked as requested yet, so a
        // later request without delay can still overtake this one.
        m_delayedDestroy.push_back({Application::Current().time().time + delay, Ref<Object>(object)});
        return;
    }
    if (object->m_destroyRequested) return;
    object->m_destroyRequested = true;
    m_destroyQueue.emplace_back(object);
}

void World::DestroyNow(Object* object) {
    if (!object || object->IsGone()) return;
    // Callbacks may destroy further objects while this one is being handled. The sweep waits for
    // the outermost call, so objects whose code is still on the stack are not freed by an inner
    // one.
    ++m_destroyDepth;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // Transform is a Component too, so it has to be told apart before the general case.
        if (dynamic_cast<Transform*>(c))
            Debug::LogError("Destroying a Transform is not allowed; destroy its GameObject instead");
        else
            DestroyComponentNow(*c);
    }
    if (--m_destroyDepth == 0) SweepDestroyed();
}

// Destroys a subtree in three rounds: disable all, call OnDestroy on all, then expire all. An
// OnDestroy can therefore still reach the other objects of the tree that callbacks have not
// destroyed. The memory is freed later, by a sweep or by the owner of the list.
void World::DestroyObjectNow(GameObject& go) {
    if (go.m_destroying) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Marked before any callback runs, so that a callback destroying this object or one below it
    // returns at the check above and doesn't begin a second round.
    for (GameObject* o : subtree) o->m_destroying = true;
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (auto& r : refs)
        if (r) DisableObject(*r);
    for (auto& r : refs) {
        if (!r) continue;
        for (std::size_t i = 0; i < r->m_components.size(); ++i) {
            auto* b = r->m_components[i]->AsBehaviour();
            // A behaviour that never awoke, such as one on an object that was never active, gets
            // no OnDestroy.
            if (b && b->m_awoken && !b->IsGone()) Guarded(*r, [b] { b->OnDestroy(); });
        }
    }
    // Callbacks may have destroyed parts of the tree already; collect what is left.
    if (go.IsGone()) return;
    subtree.clear();
    CollectSubtree(go, subtree);
    for (GameObject* o : subtree) {
        for (auto& c : o->m_components) {
            if (auto* b = c->AsBehaviour()) {
                // OnDestroy may have started routines or queued work, so they are stopped and the
                // lists cleared here, just before the behaviour expires.
                StopAllRoutines(*b);
                RemoveFromLists(*b);
            }
            c->ExpireLife();
        }
        o->ExpireLife();
    }
    // It leaves its owner's list at the next sweep: finding and erasing it here, one object at a
    // time, made destroying many siblings quadratic.
    MarkOwnerDirty(go);
}

void World::MarkOwnerDirty(GameObject& go) {
    if (GameObject* parent = go.m_parent) {
        if (!parent->m_childrenDirty) {
            parent->m_childrenDirty = true;
            m_dirtyParents.emplace_back(parent);
        }
    } else if (Scene* scene = go.m_scene; scene && !scene->m_rootsDirty) {
        scene->m_rootsDirty = true;
        m_dirtyScenes.push_back(scene);
    }
    // With a destruction under way, the sweep is left to whoever brings the depth back to zero.
    if (m_destroyDepth == 0) SweepDestroyed();
}

void World::SweepDestroyed() {
    // A parent destroyed meanwhile frees its children with itself.
    auto parents = std::move(m_dirtyParents);
    m_dirtyParents.clear();
    for (auto& parent : parents)
        if (parent) parent->SweepChildren();
    auto scenes = std::move(m_dirtyScenes);
    m_dirtyScenes.clear();
    for (Scene* scene : scenes) SweepRoots(*scene);
}

void World::SweepRoots(Scene& scene) {
    if (!scene.m_rootsDirty) return;
    scene.m_rootsDirty = false;
    GameObject::SweepGone(scene.m_roots);
}

void World::DestroyComponentNow(Component& c) {
    GameObject* go = c.gameObject();
    if (auto* b = c.AsBehaviour()) {
        StopAllRoutines(*b);
        if (b->m_onEnableCalled) {
            MarkDisabled(*b);
            Guarded(*go, [b] { b->OnDisable(); });
        }
        if (b->m_awoken && !b->IsGone()) Guarded(*go, [b] { b->OnDestroy(); });
        if (b->IsGone()) return;
        RemoveFromLists(*b);
    }
    c.ExpireLife();
    auto& comps = go->m_components;
    auto it = std::find_if(comps.begin(), comps.end(), [&c](const auto& p) { return p.get() == &c; });
    if (it != comps.end()) {
        // Moved out before the erase, so the destructor runs when the component is no longer in
        // its object's list.
        std::unique_ptr<Component> doomed = std::move(*it);
        comps.erase(it);
    }
}

void World::MoveToDontDestroyOnLoad(GameObject& go) {
    if (go.m_parent) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + go.name() + "'");
        return;
    }
    if (go.m_scene == m_dontDestroy.get()) return;
    // The scene is changed only after the object has left its list, because a root's owner is
    // found through its scene.
    std::unique_ptr<GameObject> owned = TakeFromOwner(go);
    Append(m_dontDestroy->m_roots, std::move(owned));
    SetSceneOfSubtree(go, m_dontDestroy.get());
}

GameObject* World::Instantiate(const Template& templ, Transform* parent) {
    if (!templ) {
        Debug::LogError("Instantiate: the template is empty");
        return nullptr;
    }
    // With activation deferred, the builder can add components and children and set their fields
    // before any Awake runs.
    BeginDeferred();
    GameObject* go = NewObject(templ.name() + "(Clone)", templ.rect(), parent);
    Ref<GameObject> alive(go);
    try {
        templ.builder()(*go);
    } catch (const std::exception& e) {
        // The failure is logged but what was built so far is kept, and it is activated like a
        // complete object.
        Debug::LogError("Exception while building '" + templ.name() + "': " + e.what());
    }
    EndDeferred();
    // An Awake or OnEnable run by EndDeferred may have destroyed the new object; the result is
    // then null.
    return alive.Get();
}

void World::EndDeferred() {
    // Only the outermost end activates, so a template instantiated while a scene is being built
    // waits for the whole scene. The depth is zero by the time callbacks run, and what they create
    // is activated at once.
    if (--m_deferDepth > 0) return;
    std::vector<Ref<GameObject>> pending = std::move(m_pendingActivation);
    m_pendingActivation.clear();
    // An object may be listed several times: one made here with two behaviours appears three
    // times, once for itself and once for each. The flags checked in ActivateObject make the
    // repeats do nothing.
    for (auto& ref : pending)
        if (ref && ref->m_activeInHierarchy) ActivateObject(*ref);
}

// ---------------------------------------------------------------- frame passes

void World::StartPending() {
    // A Start that leads back here must not begin a second pass over the same queue; the outer one
    // carries on.
    if (m_startQueue.empty() || m_startPass) return;
    std::erase(m_startQueue, nullptr);
    auto byOrder = [](const Behaviour* a, const Behaviour* b) { return a->m_order < b->m_order; };
    // Queued in OnEnable order; Start keeps attach order.
    if (!std::is_sorted(m_startQueue.begin(), m_startQueue.end(), byOrder))
        std::sort(m_startQueue.begin(), m_startQueue.end(), byOrder);
    for (std::size_t i = 0; i < m_startQueue.size(); ++i)
        m_startQueue[i]->m_startSlot = static_cast<std::uint32_t>(i);
    m_startPass = true;
    // Behaviours attached from now on get this order or higher, and QueueStart uses that to keep
    // them out of the current pass.
    m_startLimit = m_nextOrder;
    m_startingOrder = 0;
    m_startEnd = m_startQueue.size();
    for (m_startCursor = 0; m_startCursor < m_startEnd; ++m_startCursor) {
        Behaviour* b = m_startQueue[m_startCursor];
        if (!b) continue;
        // The entry is cleared and the queued flag dropped before Start, so that the behaviour, if
        // destroyed or disabled in the callback, leaves nothing behind in the queue.
        m_startQueue[m_startCursor] = nullptr;
        b->m_queuedStart = false;
        if (b->m_started || !b->m_onEnableCalled) continue;  // disabled since; OnEnable queues it again
        m_startingOrder = b->m_order;
        // Set before the call: a Start that throws is not repeated, and the behaviour gets its
        // frame calls all the same.
        b->m_started = true;
        RefreshRuns(*b);
        Guarded(*b->gameObject(), [b] { b->Start(); });
    }
    // Those queued during the pass wait for the next one.
    m_startQueue.erase(m_startQueue.begin(), m_startQueue.begin() + static_cast<std::ptrdiff_t>(m_startEnd));
    for (std::size_t i = 0; i < m_startQueue.size(); ++i)
        if (m_startQueue[i]) m_startQueue[i]->m_startSlot = static_cast<std::uint32_t>(i);
    m_startPass = false;
}

// Walks one list and calls those whose run flag is set. The flag is read when a behaviour's turn
// comes, so one disabled or destroyed earlier in the same pass is passed over. The lists are
// indexed afresh each time, as additions may move their storage, and m_walking keeps them from
// being compacted.
template <class Call>
void World::RunPhase(ListKind kind, Call call) {
    // Components added during the pass wait for the next frame. The try block stays outside the
    // loop: after a script's exception the walk resumes with the next behaviour.
    BehaviourList& list = m_lists[kind];
    const std::size_t n = list.items.size();
    ++m_walking;
    std::size_t i = 0;
    while (i < n) {
        try {
            for (; i < n; ++i) {
                if (i + PREFETCH_AHEAD < n) Prefetch(list.items[i + PREFETCH_AHEAD]);
                if (list.runs[i]) call(*list.items[i]);
            }
        } catch (...) {
            // A hole here: the script destroyed its own object before throwing.
            const Behaviour* b = list.items[i];
            LogCaught(b ? static_cast<const Object*>(b->gameObject()) : nullptr);
            // Steps past the behaviour that threw; otherwise the resumed loop would call it again
            // without end.
            ++i;
        }
    }
    --m_walking;
}

void World::StartAndUpdate() {
    StartPending();
    RunPhase(UPDATE_LIST, [](Behaviour& b) { b.Update(); });
}

void World::FixedUpdate() {
    // A component's Start comes before its first FixedUpdate too.
    StartPending();
    RunPhase(FIXED_UPDATE_LIST, [](Behaviour& b) { b.FixedUpdate(); });
}

// Starts nothing itself. A behaviour first enabled during Update keeps a run flag of 0 until the
// next StartPending, so its first LateUpdate can't come before its Start.
void World::LateUpdate() {
    RunPhase(LATE_UPDATE_LIST, [](Behaviour& b) { b.LateUpdate(); });
}

// Reaches the enabled behaviours whether or not they have started, which is why it looks at
// m_onEnableCalled and not at the run flags.
void World::Broadcast(void (*call)(Behaviour&, bool), bool value) {
    BehaviourList& list = m_lists[ALL_LIST];
    const std::size_t n = list.items.size();
    ++m_walking;
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list.items[i];
        if (b && b->m_onEnableCalled) Guarded(*b->gameObject(), [&] { call(*b, value); });
    }
    --m_walking;
}

void World::BroadcastQuit() {
    Broadcast([](Behaviour& b, bool) { b.OnApplicationQuit(); }, false);
}

void World::ProcessDestroyQueue() {
    const double now = Application::Current().time().time;
    // Due entries move to the destroy queue and the others close up in place: at time 2, deadlines
    // 3, 1 and 4 leave 3 and 4. Entries whose target is already gone or already requested simply
    // drop out.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_delayedDestroy.size(); ++i) {
        DelayedDestroy& d = m_delayedDestroy[i];
        if (d.time > now) {
            if (kept != i) m_delayedDestroy[kept] = std::move(d);
            ++kept;
        } else if (Object* target = d.target.Get(); target && !target->m_destroyRequested) {
            target->m_destroyRequested = true;
            m_destroyQueue.emplace_back(target);
        }
    }
    m_delayedDestroy.resize(kept);
    ++m_destroyDepth;
    // Requests made by the callbacks land in the emptied queue and are handled in this same call,
    // until none are left. The raised depth puts the freeing off to one sweep at the end.
    while (!m_destroyQueue.empty()) {
        std::vector<Ref<Object>> batch = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& ref : batch)
            if (ref) DestroyNow(ref.Get());
    }
    if (--m_destroyDepth == 0) SweepDestroyed();
    // No walk is in progress here; compact a list once a quarter of it is holes.
    if (m_walking > 0) return;
    for (int kind = 0; kind < LIST_COUNT; ++kind) {
        BehaviourList& list = m_lists[kind];
        // For example, 3 holes among 12 entries start a compaction, while 3 among 13 do not.
        // Waiting for a share spreads the cost of the full walk over many removals.
        if (list.holes > 0 && list.holes * 4 >= list.items.size()) CompactList(static_cast<ListKind>(kind));
    }
}

void World::DestroyRoots(Scene& scene) {
    // From the back, so that each root leaves its list at once; objects created by the callbacks go too.
    ++m_destroyDepth;
    while (!scene.m_roots.empty()) {
        GameObject* root = scene.m_roots.back().get();
        if (!root) {  // a root that moved away
            scene.m_roots.pop_back();
            continue;
        }
        DestroyObjectNow(*root);
        // If a callback added a root, the back is now that new one. It is destroyed and removed in
        // the next turns; then this root comes up again, DestroyObjectNow returns at once because
        // it is marked, and it is popped.
        if (!scene.m_roots.empty() && scene.m_roots.back().get() == root) scene.m_roots.pop_back();
    }
    if (--m_destroyDepth == 0) SweepDestroyed();
}

void World::TearDown() {
    // Routines go first, so none can step while the objects they use are torn down. A coroutine
    // that is executing right now must not be destroyed, so it is only marked as done and stopped.
    for (auto& r : m_routines) {
        if (!r->done && !r->running && r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
        r->done = true;
        r->stopped = true;
    }
    m_routines.clear();
    // The raised depth holds back the sweeps of the single scenes, so that one sweep follows when
    // all of them are empty.
    ++m_destroyDepth;
    for (auto& scene : m_scenes) DestroyRoots(*scene);
    if (m_dontDestroy) DestroyRoots(*m_dontDestroy);
    --m_destroyDepth;
    SweepDestroyed();
    // The list was cleared above, so these are routines started by callbacks during the
    // destruction.
    for (auto& r : m_routines)
        if (r->handle && !r->running) r->handle.destroy();
    m_routines.clear();
    m_scenes.clear();
    m_activeScene = nullptr;
    // Objects made by callbacks in a scene already emptied went with m_scenes, unannounced; forget the
    // lists without reading their entries.
    if (m_walking == 0) {
        for (auto& list : m_lists) list = {};
        m_startQueue.clear();
    }
}

// ---------------------------------------------------------------- routines

namespace detail {

// The frame is noted because WaitReady lets most waits end only in a later frame than the one they
// began in.
void SetWait(RoutineState& state, RoutineWait wait) {
    state.wait = wait;
    state.waitFrame = Application::Current().time().frameCount;
}

// The deadline is fixed when the wait begins: 0.5 seconds asked for at time 2.0 gives 2.5, and the
// routine goes on in the first pass of a later frame at or past it. Only RealTime measures on the
// real clock.
void SetTimedWait(RoutineState& state, RoutineWait wait, float seconds) {
    SetWait(state, wait);
    TimeState& t = Application::Current().time();
    state.waitTarget = (wait == RoutineWait::RealTime ? t.realtime : t.time) + seconds;
}

void SetConditionWait(RoutineState& state, RoutineWait wait, std::function<bool()> condition) {
    SetWait(state, wait);
    state.condition = std::move(condition);
}

// The child belongs to the same host as its parent, so stopping the host's routines stops both.
// With the host gone there is nothing to run it on, and the result is null.
std::shared_ptr<RoutineState> StartChild(RoutineState& parent, Routine child) {
    if (!parent.host || parent.hostLife.expired()) return nullptr;
    return World::Current().StartRoutine(*parent.host, {}, std::move(child));
}

// An operation completed in frame 10 counts as ready from frame 11, whatever the order of the
// passes within a frame.
bool OperationReady(const AsyncOperation& op) {
    return op.isDone() && op.completedFrame() < Application::Current().time().frameCount;
}

void AwaitOperation(RoutineState& state, std::shared_ptr<AsyncOperation> op) {
    SetWait(state, RoutineWait::Async);
    state.operation = std::move(op);
}

// WaitReady never reports this kind of wait as ready; the parent goes on only through
// FinishRoutine of the child, which goes through the waiters. The child must not be null.
void AwaitRoutine(RoutineState& state, std::shared_ptr<RoutineState> child) {
    SetWait(state, RoutineWait::Routine);
    child->waiters.push_back(state.self);
    state.awaited = std::move(child);
}

}  // namespace detail

std::shared_ptr<RoutineState> World::StartRoutine(Behaviour& host, std::string name, Routine routine) {
    // From here the coroutine frame is owned by hand: every way out must either destroy the handle
    // or store it in a state.
    Routine::Handle handle = routine.Release();
    if (!handle) return nullptr;
    if (!host.gameObject() || !host.gameObject()->activeInHierarchy() || host.IsGone()) {
        Debug::LogError("Routine couldn't be started because the object '" + BehaviourName(host) +
                        "' is inactive");
        handle.destroy();
        return nullptr;
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->host = &host;
    state->hostLife = host.LifeToken();
    state->name = std::move(name);
    state->self = state;
    handle.promise().state = state.get();
    std::erase_if(host.m_routines, [](const auto& w) { return w.expired(); });
    // Registered before the first step, so that a routine which stops its host's routines while
    // taking that step finds itself among them.
    host.m_routines.push_back(state);
    m_routines.push_back(state);
    // Runs at once up to the first suspension, so the returned routine may already be finished.
    Resume(state);
    return state;
}

// Runs one step. The old wait is cleared first, since the step sets up the next one. While running
// is true, the other methods must not destroy the handle; a stop requested meanwhile only sets a
// flag, acted on after the step.
void World::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->done || !state->handle) return;
    state->wait = RoutineWait::None;
    state->condition = nullptr;
    state->awaited.reset();
    state->operation.reset();
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->handle.done()) {
        if (auto error = state->handle.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogError("Exception in a routine of '" +
                                (state->host && !state->hostLife.expired() ? BehaviourName(*state->host)
                                                                           : std::string("?")) +
                                "': " + e.what());
            } catch (...) {
                Debug::LogError("Unknown exception in a routine");
            }
        }
        // A routine that ended with an exception counts as completed as well, so those waiting for
        // it go on.
        FinishRoutine(state, true);
    } else if (state->stopped) {
        FinishRoutine(state, false);
    }
}

void World::FinishRoutine(const std::shared_ptr<RoutineState>& state, bool completed) {
    if (state->done) return;
    // Marked first, as destroying the coroutine runs the destructors of its locals, and these may
    // ask to stop this routine again.
    state->done = true;
    if (state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
    auto waiters = std::move(state->waiters);
    for (auto& w : waiters) {
        auto waiter = w.lock();
        // A waiter may have been stopped or have moved on to another wait since it signed up; only
        // one still waiting for this very routine is released.
        if (!waiter || waiter->done || waiter->stopped || waiter->awaited != state) continue;
        if (completed) {
            Resume(waiter);
        } else {
            // A stopped routine releases its waiters at the next routine step.
            waiter->wait = RoutineWait::Ready;
            waiter->awaited.reset();
        }
    }
}

void World::StopRoutine(RoutineState& state) {
    if (state.done) return;
    state.stopped = true;
    // A routine that stops itself is still executing, and its frame can't be destroyed under it;
    // Resume finishes it when the step returns.
    if (!state.running) {
        if (auto self = state.self.lock()) FinishRoutine(self, false);
    }
}

void World::StopAllRoutines(Behaviour& host) {
    // Works on a copy, because stopping a routine can run code that starts another on this host,
    // which changes the original list.
    auto routines = host.m_routines;
    for (auto& w : routines)
        if (auto s = w.lock()) StopRoutine(*s);
}

void World::StopRoutinesNamed(Behaviour& host, std::string_view name) {
    auto routines = host.m_routines;
    for (auto& w : routines)
        if (auto s = w.lock(); s && s->name == name) StopRoutine(*s);
}

bool World::WaitReady(const RoutineState& s, bool endOfFrame) const {
    const TimeState& t = Application::Current().time();
    // The end-of-frame pass resumes only waits of its own kind, and does so even in the frame they
    // began in. The ordinary pass falls through to false for them.
    if (endOfFrame) return s.wait == RoutineWait::EndOfFrame;
    if (s.wait == RoutineWait::Ready) return true;
    // A wait that began in frame 10 can't end before frame 11, even if its time or condition is
    // already met. Ready is tested earlier and is free of this rule.
    if (s.waitFrame >= t.frameCount) return false;
    switch (s.wait) {
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::ScaledTime:
            return t.time >= s.waitTarget;
        case RoutineWait::RealTime:
            return t.realtime >= s.waitTarget;
        case RoutineWait::Until:
            // Without a condition, this wait never ends, while the next one ends at once.
            return s.condition && s.condition();
        case RoutineWait::While:
            return !s.condition || !s.condition();
        case RoutineWait::Async:
            return !s.operation || detail::OperationReady(*s.operation);
        default:
            return false;
    }
}

void World::ResumeRoutines(bool endOfFrame) {
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy of the pointer, as the step may add routines and move the vector's storage. The
        // count was fixed above: routines added meanwhile have had their first step already and
        // wait for a later pass.
        std::shared_ptr<RoutineState> s = m_routines[i];
        if (s->done || s->running) continue;
        if (s->hostLife.expired()) {
            FinishRoutine(s, false);
            continue;
        }
        bool ready = false;
        try {
            // A condition that throws leaves ready false, so the routine stays suspended and the
            // condition is asked again in a later pass.
            ready = WaitReady(*s, endOfFrame);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in a routine's wait condition: ") + e.what());
        }
        if (ready) Resume(s);
    }
    std::erase_if(m_routines, [](const auto& s) { return s->done; });
}

// ---------------------------------------------------------------- scenes

std::shared_ptr<AsyncOperation> World::QueueLoad(const std::string& name, LoadSceneMode mode,
                                                 bool immediate) {
    if (!Builders().contains(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // An immediate load begins at stage 1 and skips the waiting step. Requested in frame 10 and
    // advanced once a frame, it is activated in frame 11; an ordinary one reports 0.9 in frame 11
    // and is activated in frame 12.
    m_sceneOps.push_back({true, name, mode, op, Application::Current().time().frameCount, immediate ? 1 : 0});
    return op;
}

std::shared_ptr<AsyncOperation> World::QueueUnload(const std::string& name) {
    Scene* scene = SceneByName(name);
    if (!scene || scene->m_unloading) return nullptr;
    // Scenes already marked for unloading don't count. With A and B loaded, unloading A is
    // accepted; a request for B right after it finds only one left and is refused.
    int loaded = 0;
    for (auto& s : m_scenes)
        if (s->m_loaded && !s->m_unloading) ++loaded;
    if (loaded <= 1) {
        Debug::LogWarning("Unloading the last loaded scene '" + name + "' is not supported");
        return nullptr;
    }
    // Marked at the request, not when the work is done, so that a second request for the scene is
    // turned down and later counts leave it out.
    scene->m_unloading = true;
    auto op = std::make_shared<AsyncOperation>();
    m_sceneOps.push_back(
        {false, name, LoadSceneMode::Single, op, Application::Current().time().frameCount, 0});
    return op;
}

void World::AdvanceSceneOperations() {
    const int frame = Application::Current().time().frameCount;
    // The list is taken out before the loop because scripts called below may queue new operations.
    auto ops = std::move(m_sceneOps);
    m_sceneOps.clear();
    std::vector<SceneOperation> remaining;
    for (auto& op : ops) {
        if (op.requestFrame >= frame) {
            remaining.push_back(std::move(op));
            continue;
        }
        if (op.load && op.stage == 0) {
            op.stage = 1;
            op.op->SetProgress(0.9f);
            remaining.push_back(std::move(op));
            continue;
        }
        if (op.load) {
            ActivateLoadedScene(op.name, op.mode, *op.op);
        } else {
            Scene* scene = nullptr;
            for (auto& s : m_scenes)
                if (s->m_name == op.name && s->m_unloading) scene = s.get();
            if (scene) UnloadSceneNow(*scene, true);
            // Completed even if the scene was not found, for instance because a Single load
            // removed it first; a routine waiting for the operation would otherwise hang.
            op.op->Complete();
        }
    }
    // Operations queued by the callbacks above join the ones still waiting.
    for (auto& op : m_sceneOps) remaining.push_back(std::move(op));
    m_sceneOps = std::move(remaining);
}

void World::ActivateLoadedScene(const std::string& name, LoadSceneMode mode, AsyncOperation& op) {
    if (mode == LoadSceneMode::Single) {
        // The pointers are copied, since each unload erases its scene from m_scenes.
        std::vector<Scene*> old;
        for (auto& s : m_scenes) old.push_back(s.get());
        for (Scene* s : old) UnloadSceneNow(*s, true);
    }
    auto owned = std::make_unique<Scene>();
    Scene* scene = owned.get();
    scene->m_name = name;
    scene->m_handle = m_nextSceneHandle++;
    m_scenes.push_back(std::move(owned));
    BeginDeferred();
    Scene* previousTarget = m_buildTarget;
    // Roots made by the builder go to the new scene. The previous target is put back afterwards,
    // also when the builder fails.
    m_buildTarget = scene;
    try {
        Builders().at(name)(*scene);
    } catch (const std::exception& e) {
        Debug::LogError("Exception while building scene '" + name + "': " + e.what());
    }
    m_buildTarget = previousTarget;
    // Has to come before SetActiveScene, which refuses a scene that isn't loaded, and after the
    // building, so that SceneByName doesn't find a half-built scene.
    scene->m_loaded = true;
    if (mode == LoadSceneMode::Single || !m_activeScene) {
        SetActiveScene(scene);
        Application::Current().time().levelLoadTime = Application::Current().time().time;
    }
    // Awake and OnEnable run here, with the active scene already settled; the loaded event and the
    // completion of the operation follow them.
    EndDeferred();
    sceneLoaded.Invoke(*scene, mode);
    op.Complete();
}

void World::UnloadSceneNow(Scene& scene, bool notify) {
    scene.m_unloading = true;
    DestroyRoots(scene);
    // The dirty list holds plain pointers, and a sweep held back by an outer destruction would
    // otherwise read this scene after it is freed.
    std::erase(m_dirtyScenes, &scene);
    auto it =
        std::find_if(m_scenes.begin(), m_scenes.end(), [&scene](const auto& p) { return p.get() == &scene; });
    if (it == m_scenes.end()) return;
    // Kept alive to the end of the method, so that the handlers of both events below can still
    // read the scene that is going away.
    std::unique_ptr<Scene> owned = std::move(*it);
    m_scenes.erase(it);
    owned->m_loaded = false;
    if (m_activeScene == owned.get()) {
        m_activeScene = nullptr;
        for (auto& s : m_scenes)
            if (s->m_loaded) {
                SetActiveScene(s.get());
                break;
            }
    }
    if (notify) sceneUnloaded.Invoke(*owned);
}

// The scene is switched before the event, so handlers asking for the active scene get the new one.
// Choosing the scene that is already active succeeds without an event.
bool World::SetActiveScene(Scene* scene) {
    if (!scene || !scene->m_loaded || scene == m_dontDestroy.get()) return false;
    Scene* previous = m_activeScene;
    m_activeScene = scene;
    if (previous != scene) activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene* World::SceneByName(const std::string& name) const {
    for (auto& s : m_scenes)
        if (s->m_name == name && s->m_loaded) return s.get();
    return nullptr;
}

// Skips the slots of roots that moved away and the destroyed ones still waiting for a sweep. The
// persistent scene's roots come last.
std::vector<GameObject*> World::AllRoots() const {
    std::vector<GameObject*> out;
    for (auto& s : m_scenes)
        for (auto& r : s->m_roots)
            if (r && !r->IsGone()) out.push_back(r.get());
    for (auto& r : m_dontDestroy->m_roots)
        if (r && !r->IsGone()) out.push_back(r.get());
    return out;
}

}  // namespace Engine
