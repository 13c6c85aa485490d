#pragma once

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {

namespace detail {

// dynamic_cast<T*> of a component, remembered by the component's own type: the frame's many
// component lookups skip the runtime's walk of the class tree after the first of each type.
template <class T>
T* CastComponent(Component* c) {
    constexpr std::ptrdiff_t NONE = PTRDIFF_MIN;
    thread_local std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> seen;
    const std::type_info* type = &typeid(*c);
    for (const auto& [known, offset] : seen)
        if (known == type)
            return offset == NONE ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    T* cast = dynamic_cast<T*>(c);
    seen.emplace_back(type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : NONE);
    return cast;
}

}  // namespace detail

class Scene;
class Transform;
class Template;

// An object of a scene: a name, tag, layer, active flag, a transform in a parent-child tree and
// the components it owns. Children are owned by their parent, roots by their scene.
class GameObject final : public Object {
public:
    // From SceneObjectPool, as components.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    // A new active object at the root of the active scene, or under a parent.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The same with a RectTransform, for the user interface.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return m_transform; }
    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Behaviour, T>)
            Attach(std::move(component), detail::DeclaredFramePhases<T>());
        else
            Attach(std::move(component), 0);
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = detail::CastComponent<T>(c.get()); t && !c->IsGone()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = detail::CastComponent<T>(c.get()); t && !c->IsGone()) out.push_back(t);
        return out;
    }
    // Searches this object and its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&found](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Visit(includeInactive, [&out](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Searches this object and its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->ParentObject())
            if (includeInactive || go->activeInHierarchy())
                if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    void SetActive(bool active);
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }

    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) {
        if (layer == m_layer) return;
        m_layer = layer;
        m_layerChange = s_layerChanges.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    // The value LayerChanges took when this object last changed layer (0: never).
    std::uint64_t layerChange() const { return m_layerChange; }
    // Moves whenever an object changes layer, so that what was found by layer can be kept while it stands.
    static std::uint64_t LayerChanges() { return s_layerChanges.load(std::memory_order_relaxed); }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // The first active object with this name in any loaded scene; a name with "/" is a path from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject* ParentObject() const { return m_parent; }

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, bool rect);
    void Attach(std::unique_ptr<Component> component, std::uint8_t framePhases);
    // Frees the children destroyed since the last sweep and closes the gaps left by children moved
    // away (both leave their slot behind so that destroying or moving many siblings stays linear).
    void SweepChildren();
    static void SweepGone(std::vector<std::unique_ptr<GameObject>>& list);
    template <class F>
    bool Visit(bool includeInactive, F&& f) const;

    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
    Scene* m_scene = nullptr;
    GameObject* m_parent = nullptr;
    bool m_destroying = false;
    bool m_childrenDirty = false;  // a destroyed child, or the empty slot of a moved one, is in m_children
    // Where this object stands in its owner's list; a hint, checked before use.
    std::uint32_t m_ownerIndex = 0;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    std::uint64_t m_layerChange = 0;
    static inline std::atomic<std::uint64_t> s_layerChanges{0};
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
};

template <class F>
bool GameObject::Visit(bool includeInactive, F&& f) const {
    if (!includeInactive && !m_activeInHierarchy) return true;
    if (!f(*this)) return false;
    for (const auto& child : m_children)
        if (child && !child->IsGone() && !child->Visit(includeInactive, f)) return false;
    return true;
}

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}

// Destroys at the end of the frame (a component alone, or an object with its children).
void Destroy(Object* object);
void Destroy(Object* object, float delaySeconds);
// Destroys at once; for tests and tear-down.
void DestroyImmediate(Object* object);
// Moves a root object out of its scene so that it lives until destroyed.
void DontDestroyOnLoad(GameObject* object);
// Builds a template under a parent (or at the root of the active scene); Awake and OnEnable of its
// components have run, parent before children, when this returns.
GameObject* Instantiate(const Template& templ, Transform* parent = nullptr);

// The first component of type T on any object of the loaded scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
std::vector<GameObject*> AllRootObjects();

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (GameObject* root : AllRootObjects())
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace Engine
