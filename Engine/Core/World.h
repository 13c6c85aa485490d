#pragma once

#include <cstdint>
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
    void OnAttached(GameObject& go, Component& component, std::uint8_t framePhases);
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Behaviour& b, bool enabled);
    void Reparent(GameObject& go, GameObject* newParent);
    // Counts the objects given another parent, so that what is worked out from the tree's shape
    // can tell when to work it out again.
    std::uint64_t reparents() const { return m_reparents; }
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
    // Behaviours in attach order, for one walk. A destroyed one leaves a hole (a null entry) so that a
    // walk in progress keeps its place; holes are compacted away at the destroy step once they are many.
    struct BehaviourList {
        std::vector<Behaviour*> items;
        // Started, enabled and on an active object: read by the frame walks without touching the behaviour.
        std::vector<std::uint8_t> runs;
        std::size_t holes = 0;
    };
    enum ListKind { FIXED_UPDATE_LIST, UPDATE_LIST, LATE_UPDATE_LIST, ALL_LIST, LIST_COUNT };

    void AddToList(ListKind kind, Behaviour& b);
    void RemoveFromLists(Behaviour& b);
    void CompactList(ListKind kind);
    void RefreshRuns(Behaviour& b);
    void MarkEnabled(Behaviour& b);
    void MarkDisabled(Behaviour& b);
    void QueueStart(Behaviour& b);
    template <class Call>
    void RunPhase(ListKind kind, Call call);
    void StartPending();
    void MarkOwnerDirty(GameObject& go);
    void SweepDestroyed();
    void SweepRoots(Scene& scene);
    void DestroyRoots(Scene& scene);
    void ActivateObject(GameObject& go);
    void PropagateActive(GameObject& go, bool parentActive);
    void DisableObject(GameObject& go);
    void DestroyObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);
    static std::unique_ptr<GameObject>& FindSlot(std::vector<std::unique_ptr<GameObject>>& list,
                                                 GameObject& go);
    static void Append(std::vector<std::unique_ptr<GameObject>>& list, std::unique_ptr<GameObject> owned);
    // Takes the object out of its parent's children or its scene's roots, without a sweep.
    std::unique_ptr<GameObject> TakeFromOwner(GameObject& go);
    static void SetSceneOfSubtree(GameObject& go, Scene* scene);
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

    BehaviourList m_lists[LIST_COUNT];
    std::uint64_t m_nextOrder = 1;
    std::uint64_t m_reparents = 0;
    int m_walking = 0;  // frame walks in progress; lists are not compacted under them

    // Behaviours enabled and not started yet, sorted by attach order at the start of a pass (one
    // disabled since is dropped when its turn comes; OnEnable queues it again). A destroyed one
    // leaves a null entry.
    std::vector<Behaviour*> m_startQueue;
    bool m_startPass = false;
    std::size_t m_startCursor = 0;      // during a pass: the entry starting now
    std::size_t m_startEnd = 0;         // during a pass: entries from here on wait for the next pass
    std::uint64_t m_startLimit = 0;     // during a pass: behaviours attached from here on wait
    std::uint64_t m_startingOrder = 0;  // during a pass: the order of the one starting now

    // Owners whose lists still hold destroyed objects, swept when the outermost destruction ends.
    int m_destroyDepth = 0;
    std::vector<Ref<GameObject>> m_dirtyParents;
    std::vector<Scene*> m_dirtyScenes;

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
