/*
 * Builds and tears down scene objects and finds them by name, path or tag. An object owns its
 * components and children, while placing, activating and destroying go through the current World.
 * Where the user interface may be affected, RectTransform::Notify is called once the World has
 * made the change, so layout meets the tree in its new shape. Destroyed or moved children leave
 * slots in the child list until SweepChildren closes the gaps.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace Engine {

// The transform is put straight into the component list rather than through Attach, which already
// needs m_transform. The list owns it and m_transform only borrows it.
GameObject::GameObject(std::string name, bool rect) {
    m_name = std::move(name);
    m_components.reserve(4);  // the transform and the usual few: no regrowth while a screen is built
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    m_transform = t.get();
    t->m_gameObject = this;
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // A parent that stays loses a child (a parent going too needs no telling).
    if (m_parent && !m_parent->m_destroying && !m_parent->IsGone() && m_transform && m_transform->IsRect())
        RectTransform::Notify(m_parent->transform(), RectTransform::Change::Children);
    // Children first, so that nothing points at a freed parent while they go.
    while (!m_children.empty()) m_children.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().NewObject(std::move(name), false, parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    GameObject* go = World::Current().NewObject(std::move(name), true, parent);
    RectTransform::Notify(go->transform(), RectTransform::Change::Parent);
    return go;
}

Scene* GameObject::scene() const {
    return m_scene;
}

// The back pointer and the slot in m_components are set before the World hears of the component,
// so whatever OnAttached runs can already reach its object. A component without a name takes the
// object's.
void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t framePhases) {
    Component& c = *component;
    c.m_gameObject = this;
    if (c.name().empty()) c.SetName(m_name);
    m_components.push_back(std::move(component));
    // The UI's record of the object's layout components is looked at again.
    if (m_transform->IsRect())
        static_cast<RectTransform*>(m_transform)->layoutState().componentsKnown = false;
    World::Current().OnAttached(*this, c, framePhases);
}

// The flag is cleared before the sweep, so a destructor that sets it again during the sweep leaves
// a request for the next one.
void GameObject::SweepChildren() {
    if (!m_childrenDirty) return;
    m_childrenDirty = false;
    SweepGone(m_children);
}

// Compacts the list in order and renumbers the survivors. With A, an empty slot, a gone B and C, A
// keeps index 0, C moves to index 1, the list shrinks to 2, and B is freed when doomed leaves
// scope.
void GameObject::SweepGone(std::vector<std::unique_ptr<GameObject>>& list) {
    // The list is whole again before any destructor runs.
    std::vector<std::unique_ptr<GameObject>> doomed;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;  // the slot of an object moved to another owner
        if (list[i]->IsGone()) {
            doomed.push_back(std::move(list[i]));
            continue;
        }
        list[i]->m_ownerIndex = static_cast<std::uint32_t>(kept);
        // The old count is compared with i, then kept - 1 names that same slot; an object already
        // in place is not moved.
        if (kept++ != i) list[kept - 1] = std::move(list[i]);
    }
    list.resize(kept);
}

// Compares the object's own flag, not its state in the hierarchy, so a change under an inactive
// parent still goes through.
void GameObject::SetActive(bool active) {
    if (active == m_activeSelf) return;
    World::Current().SetActive(*this, active);
    RectTransform::Notify(m_transform, RectTransform::Change::Active);
}

namespace {

// Depth first, the object before its children. An inactive object ends the search of its whole
// branch.
GameObject* FindByName(GameObject& go, std::string_view name) {
    if (!go.activeInHierarchy()) return nullptr;
    if (go.name() == name) return &go;
    Transform* t = go.transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindByName(*t->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

// For "/Canvas/Panel/Button" the root must be named "Canvas" and "Panel/Button" is looked up below
// it. A root that matches without leading to an active object does not end the search, as several
// roots may share a name.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    for (GameObject* root : World::Current().AllRoots()) {
        if (slash == std::string_view::npos) {
            if (GameObject* found = FindByName(*root, nameOrPath)) return found;
        } else if (root->name() == nameOrPath.substr(0, slash) && root->activeInHierarchy()) {
            Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Inactive branches are skipped by Visit, and returning true keeps the walk going. Visit hands out
// const objects, hence the cast back for the caller.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : World::Current().AllRoots()) {
        root->Visit(false, [&](const GameObject& go) {
            if (go.CompareTag(tag)) out.push_back(const_cast<GameObject*>(&go));
            return true;
        });
    }
    return out;
}

void Destroy(Object* object) {
    World::Current().RequestDestroy(object, 0);
}
void Destroy(Object* object, float delaySeconds) {
    World::Current().RequestDestroy(object, delaySeconds);
}
void DestroyImmediate(Object* object) {
    World::Current().DestroyNow(object);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) World::Current().MoveToDontDestroyOnLoad(*object);
}
GameObject* Instantiate(const Template& templ, Transform* parent) {
    GameObject* go = World::Current().Instantiate(templ, parent);
    if (go) RectTransform::Notify(go->transform(), RectTransform::Change::Parent);
    return go;
}
std::vector<GameObject*> AllRootObjects() {
    return World::Current().AllRoots();
}

}  // namespace Engine
