#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Event.h"

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A loaded scene: its name and root objects.
class Scene {
public:
    const std::string& name() const { return m_name; }
    int handle() const { return m_handle; }
    bool isLoaded() const { return m_loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

private:
    friend class World;
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    std::string m_name;
    int m_handle = 0;
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_rootsDirty =
        false;  // a destroyed root or a moved root's slot is in m_roots, until World sweeps it
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

// Scenes are code: a builder registered by name creates a scene's objects.
using SceneBuilder = std::function<void(Scene&)>;

// Loads and unloads scenes by name, over several frames, as the engine's would.
class SceneManager {
public:
    // The extension of a scene's file in the content catalogue; a scene delivered as downloadable
    // content is registered under its address, which ends with it.
    static constexpr const char* SCENE_FILE_EXTENSION = ".scene";

    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    static void Unregister(const std::string& name);

    // Starts a load; the operation completes after at least one frame. An unknown name logs an
    // error and gives an empty result.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // The same, without a handle to wait on (the scene arrives in the next frame).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Empty result when no scene of that name is loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
    static Event<Scene*, Scene*>& activeSceneChanged();
};

// The engine's prefab: a named builder that Instantiate runs under a parent.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;
    Template() = default;
    Template(std::string name, Builder builder, bool rect = false)
        : m_name(std::move(name)), m_builder(std::move(builder)), m_rect(rect) {}
    const std::string& name() const { return m_name; }
    const Builder& builder() const { return m_builder; }
    bool rect() const { return m_rect; }
    explicit operator bool() const { return static_cast<bool>(m_builder); }

private:
    std::string m_name;
    Builder m_builder;
    bool m_rect = false;
};

}  // namespace Engine
