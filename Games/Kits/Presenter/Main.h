#pragma once

#include <memory>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Random.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Presenter/DataModels.h"
#include "Games/Kits/Presenter/GameAudioController.h"
#include "Games/Kits/Presenter/MatchSeed.h"
#include "Games/Kits/Presenter/ObjectPooling.h"
#include "Games/Kits/Presenter/Singleton.h"
#include "Games/Kits/Presenter/StateMachine.h"
#include "Games/Kits/Presenter/TemplateContainers.h"
#include "Games/Kits/Presenter/ZuvConnection.h"

namespace Kits::Presenter {

template <class G>
class Presenter;

// A game whose scene is entered with the source already seeded (its scene selector did it), or
// whose match model seeds it when it wakes: the composition root then leaves the source as it is.
template <class G>
concept SeededBeforeWake = requires { requires !G::SEEDS_MATCH; };
// A game whose audio controller starts the music itself, when it wakes.
template <class G>
concept AudioStartsMusic = requires { requires G::AUDIO_STARTS_MUSIC; };

// The composition root of a game scene, created first: it seeds the match, builds the bus and the
// model registry, connects the bridge, creates every presenter from the template groups and fills
// the pools. The scene sets its fields on an inactive object and then activates it.
template <class G>
class Main : public Singleton<Main<G>> {
public:
    using PoolsId = typename G::PoolsId;
    static constexpr const char* SINGLETON_NAME = "Main";

    std::vector<Engine::GameObject*> _modelObjects;
    Engine::GameObject* _gameParent = nullptr;
    Engine::GameObject* _poolsParent = nullptr;
    Engine::GameObject* _gameUIParent = nullptr;
    Engine::GameObject* _commonUIParent = nullptr;
    TemplateContainers _templateContainers;
    VEDErire::LocalizationManager* _localization = nullptr;
    Engine::Ref<GameAudioController> _audioController;
    Engine::Ref<ZuvConnection<G>> _zuvConnection;

    GameAudioController* AudioController() const { return _audioController.Get(); }
    Engine::GameObject* GameUIParent() const { return _gameUIParent; }
    DataModels<G>* Models() const { return _dataModels.get(); }
    VEDErire::Dispatcher* Bus() const { return _dispatcher; }

    void ConfigInitialization(Presenter<G>* presenter) {
        presenter->Initialize(_dataModels.get(), _dispatcher, _audioController.Get());
    }

    // The pool of that id; an id without one answers the game's fallback pool, or none.
    ObjectPooling* GetPool(PoolsId poolId) const {
        const auto index = static_cast<std::size_t>(poolId);
        if (index < _pools.size()) return _pools[index].Get();
        if constexpr (HasFallbackPool<G>) {
            const auto fallback = static_cast<std::size_t>(G::FALLBACK_POOL);
            return fallback < _pools.size() ? _pools[fallback].Get() : nullptr;
        } else {
            return nullptr;
        }
    }

    void Awake() override {
        this->_DestroyOnLoad = true;
        if (!this->CreationStep()) return;
        // Free and stand-alone play get a new deal each time; a game seeded before its scene woke, or
        // whose bridge seeds, leaves the source as it is.
        if constexpr (!SeededBeforeWake<G> && !ConnectionSeeds<G>) SeedMatchOrDraw();
        Initialize();
    }

    void Start() override {
        // A second Main that is being destroyed built nothing.
        if (!_dataModels) return;
        if (auto* states = _dataModels->template GetModelAs<StateMachine<G>>(G::ModelsId::StateData))
            if (states->CurrentState() == typename G::State{}) states->ChangeState(G::FIRST_STATE);
        if constexpr (!AudioStartsMusic<G>)
            if (_audioController) _audioController->PlayMusic(0, 1);
    }

private:
    void Initialize() {
        _dispatcher = this->gameObject()->template AddComponent<VEDErire::Dispatcher>();
        _dataModels = std::make_unique<DataModels<G>>(_dispatcher, this->gameObject(), _localization,
                                                      !MatchPlatform::IsPresent(), _modelObjects);
        if (_zuvConnection) _zuvConnection->Initialize(_dispatcher, _dataModels.get());
        AddTemplatesToHierarchy();
    }

    void AddTemplatesToHierarchy() {
        TemplateContainers::SetChildrenToParent(_gameParent, _templateContainers.GameTemplates);
        TemplateContainers::SetChildrenToParent(_gameUIParent, _templateContainers.GameUITemplates);
        TemplateContainers::SetChildrenToParent(_commonUIParent, _templateContainers.CommonUITemplates);
        const std::vector<Engine::Template>& pools = _templateContainers.Pools;
        if (pools.empty() || !pools.front()) return;
        for (const Engine::Template& templ : pools) _pools.emplace_back(GetPoolObject(templ));
    }

    ObjectPooling* GetPoolObject(const Engine::Template& templ) {
        Engine::GameObject* object = Engine::Instantiate(templ, _poolsParent ? _poolsParent->transform() : nullptr);
        return object ? object->GetComponent<ObjectPooling>() : nullptr;
    }

    std::unique_ptr<DataModels<G>> _dataModels;
    VEDErire::Dispatcher* _dispatcher = nullptr;
    std::vector<Engine::Ref<ObjectPooling>> _pools;
};

}  // namespace Kits::Presenter
