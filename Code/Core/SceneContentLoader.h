#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class LoadingBar;

// Loads the scenes of games that are not part of the build: downloadable content reached by
// address ("Assets/Games/<game>/Scenes/<scene>" + the scene-file extension).
class SceneContentLoader : public Engine::Behaviour {
public:
    static constexpr int LOAD_PRIORITY = 100;

    // One load by address. Valid from a started load on; failed when the content is not there.
    struct LoadHandle {
        std::string address;
        std::shared_ptr<Engine::AsyncOperation> operation;
        bool failed = false;
        std::string error;

        bool IsValid() const { return operation != nullptr; }
        bool IsDone() const { return failed || (operation && operation->isDone()); }
        float PercentComplete() const { return operation ? operation->progress() : (failed ? 1.f : 0.f); }
    };

    void LoadSceneByName(const std::string& game, const std::string& scene, bool showDefaultLoading,
                         bool isAdditive);
    void LoadScene(const std::string& game, const std::string& scene, bool isAdditive);
    // Starts the load and passes its progress to the bar, frame by frame, until it is done.
    Engine::Routine LoadSceneByNameRoutine(std::string game, std::string scene, bool isAdditive,
                                           LoadingBar* bar, bool showLoadingText);
    // Releases a scene loaded by address, else unloads the scene of that name.
    void UnloadScene(const std::string& game, const std::string& scene);
    static std::string GetAddressScene(const std::string& game, const std::string& scene);

    const LoadHandle* SceneLoadHandle() const { return _sceneLoadHandle.get(); }
    // Null until the first successful load.
    const std::map<std::string, std::shared_ptr<LoadHandle>>* LoadedScenes() const {
        return _loadedScenes.get();
    }

private:
    void OnLoaded(const std::shared_ptr<LoadHandle>& handle);

    std::shared_ptr<LoadHandle> _sceneLoadHandle;
    std::unique_ptr<std::map<std::string, std::shared_ptr<LoadHandle>>> _loadedScenes;
    std::string _sceneAddress;
    Engine::Ref<LoadingBar> _loadingBar;
    bool _showDefaultLoading = false;
    std::vector<std::shared_ptr<LoadHandle>> m_pending;
};

}  // namespace VEDErire
