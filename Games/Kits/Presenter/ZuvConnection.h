#pragma once

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/Component.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Presenter/DataModels.h"
#include "Games/Kits/Presenter/StateMachine.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"

namespace Kits::Presenter {

// The notice of the results screen's send button: the match ends on the platform.
inline constexpr const char* SEND_END_SCORE = "sendEndScore";

template <class G>
constexpr const char* SendEndScoreNotice() {
    if constexpr (requires { G::SEND_END_SCORE_NOTICE; })
        return G::SEND_END_SCORE_NOTICE;
    else
        return SEND_END_SCORE;
}

// A game whose bridge seeds the match (the composition root then leaves the random source alone)
// and stays inert for a whole tutorial run, when the scene holds the platform's tutorial manager.
template <class G>
concept ConnectionSeeds = requires { requires G::CONNECTION_SEEDS; };

// The bridge from a game's states to the platform's recording and score calls. Each game's copy
// maps its states in ChangedState; the calls themselves are the kit's, through the shared
// platform piece, and are skipped in tutorial mode. Without the platform manager the bridge does
// not listen at all.
template <class G>
class ZuvConnection : public Engine::Behaviour {
public:
    using State = typename G::State;

    // Called by the composition root once the models are registered, before any presenter
    // listens, so that the bridge hears each change first.
    void Initialize(VEDErire::Dispatcher* dispatcher, DataModels<G>* dataModels) {
        if constexpr (ConnectionSeeds<G>) {
            if (Engine::FindObjectOfType<Kits::GameTutorialManager>()) return;
        }
        _Dispatcher = dispatcher;
        _DataModels = dataModels;
        _GameData =
            dataModels ? dataModels->template GetModelAs<IMatchScore>(G::ModelsId::GameData) : nullptr;
        _isDebug = !MatchPlatform::IsPresent();
        if constexpr (ConnectionSeeds<G>) {
            if (!_isDebug) MatchPlatform::SeedMatch();
        }
        if (_isDebug || !_Dispatcher) return;
        _Dispatcher->AddListener(ChangedStateNotice<G>(), this, &ZuvConnection::ChangedState);
        _Dispatcher->AddListener(SendEndScoreNotice<G>(), this, &ZuvConnection::EndGame);
        AddGameListeners();
    }

    void OnDisable() override {
        if (_isDebug || !_Dispatcher) return;
        _Dispatcher->RemoveListener(ChangedStateNotice<G>(), this, &ZuvConnection::ChangedState);
        _Dispatcher->RemoveListener(SendEndScoreNotice<G>(), this, &ZuvConnection::EndGame);
        RemoveGameListeners();
    }

    // The game's mapping of its states to the calls below.
    virtual void ChangedState(State state) = 0;

    // Begins the recording at the first shot of the scene only.
    void StartRecordVideo() {
        if (_firstShoot) return;
        _firstShoot = true;
        MatchPlatform::BeginRecording(IsTutorial());
        _recording = true;
    }
    // The running score; the argument is not used, the match model's score is sent.
    void UploadPartialScore(int /*points*/) { MatchPlatform::SaveRunningScore(IsTutorial(), TotalScore()); }
    void ResumeRecordVideo() { MatchPlatform::ResumeRecording(IsTutorial()); }
    void PauseRecordVideo() { MatchPlatform::PauseRecording(IsTutorial()); }
    void EndRecordVideo() { MatchPlatform::EndRecording(IsTutorial()); }
    // Ends the match once: the send button may be pressed again while the scene is leaving. A game
    // whose end sends more (its analytics record) replaces it and keeps the latch.
    virtual void EndGame() {
        if (_ended) return;
        _ended = true;
        MatchPlatform::EndMatch(IsTutorial(), TotalScore());
    }

    bool IsDebug() const { return _isDebug; }
    bool IsRecording() const { return _recording; }

protected:
    // The game's further notices, heard and dropped with the two above.
    virtual void AddGameListeners() {}
    virtual void RemoveGameListeners() {}

    bool IsTutorial() const { return _GameData && _GameData->PlatformTutorial(); }
    int TotalScore() const { return _GameData ? _GameData->PlatformScore() : 0; }

    VEDErire::Dispatcher* _Dispatcher = nullptr;
    DataModels<G>* _DataModels = nullptr;
    IMatchScore* _GameData = nullptr;
    bool _firstShoot = false;
    bool _recording = false;
    bool _isDebug = false;
    bool _ended = false;
};

}  // namespace Kits::Presenter
