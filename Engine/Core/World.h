#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {

class Behaviour;
class Component;

// The objects, scenes, routines and destruction queue of the running application. Internal to the
// engine: scripts use GameObject, SceneManager, Destroy and Behaviour instead.
class World {
public:
    World();
    ~World();

    static World& Current();

    // --- objects
    GameObject* NewObject(std::string name, bool rect, Transform* parent);
    void OnAttached(GameObject& go, Component& component);
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Behaviour& b, bool enabled);
    void Reparent(GameObject& go, GameObject* newParent);
    std::unique_ptr<GameObject>& OwnerSlot(GameObject& go);
    std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject& go);
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void MoveToDontDestroyOnLoad(GameObject& go);
    GameObject* Instantiate(const Template& templ, Transform* parent);
    void BeginDeferred() { ++m_deferDepth; }
    void EndDeferred();
    bool deferred() const { return m_deferDepth > 0; }

    // --- frame passes
    void StartAndUpdate();
    void FixedUpdate();
    void LateUpdate();
    void ProcessDestroyQueue();
    void ResumeRoutines(bool endOfFrame);
    void Broadcast(void (*call)(Behaviour&, bool), bool value);
    void BroadcastQuit();
    void AdvanceSceneOperations();
    void TearDown();

    // --- routines
    std::shared_ptr<RoutineState> StartRoutine(Behaviour& host, std::string name, Routine routine);
    void StopRoutine(RoutineState& state);
    void StopAllRoutines(Behaviour& host);
    void StopRoutinesNamed(Behaviour& host, std::string_view name);

    // --- scenes
    std::shared_ptr<AsyncOperation> QueueLoad(const std::string& name, LoadSceneMode mode, bool immediate);
    std::shared_ptr<AsyncOperation> QueueUnload(const std::string& name);
    Scene* activeScene() const { return m_activeScene; }
    bool SetActiveScene(Scene* scene);
    Scene* SceneByName(const std::string& name) const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return m_scenes; }
    Scene& dontDestroyScene() { return *m_dontDestroy; }
    std::vector<GameObject*> AllRoots() const;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

    static std::map<std::string, SceneBuilder>& Builders();

private:
    void StartPending();
    void EachStarted(void (Behaviour::*callback)());
    void ActivateObject(GameObject& go);
    void PropagateActive(GameObject& go, bool parentActive);
    void DisableObject(GameObject& go);
    void DestroyObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);
    void ActivateLoadedScene(const std::string& name, LoadSceneMode mode, AsyncOperation& op);
    void UnloadSceneNow(Scene& scene, bool notify);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void FinishRoutine(const std::shared_ptr<RoutineState>& state, bool completed);
    bool WaitReady(const RoutineState& state, bool endOfFrame) const;

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_dontDestroy;
    Scene* m_activeScene = nullptr;
    Scene* m_buildTarget = nullptr;
    int m_nextSceneHandle = 1;

    std::vector<Behaviour*> m_behaviours;
    std::vector<Ref<GameObject>> m_pendingActivation;
    int m_deferDepth = 0;

    struct DelayedDestroy {
        double time;
        Ref<Object> target;
    };
    std::vector<Ref<Object>> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroy;

    std::vector<std::shared_ptr<RoutineState>> m_routines;

    struct SceneOperation {
        bool load;
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int requestFrame;
        int stage;
    };
    std::vector<SceneOperation> m_sceneOps;
};

}  // namespace Engine
