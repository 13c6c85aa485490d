#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Sumtor/TableContracts.h"

namespace Engine {
class AudioSource;
struct AudioClip;
}  // namespace Engine

namespace Sumtor {

// The game's effects and music on four sources: cards, effects, combos and music. A new sound on a
// source cuts the one it was playing. The music goes on track after track until the results.
class SoundsManager : public Engine::Behaviour, public ISoundManager {
public:
    // The placeholder tones the template's clips are made from.
    static constexpr const char* CLIPS_ASSET_PATH = "Games/Sumtor/Sounds.json";

    Engine::Ref<Engine::AudioSource> _cardsAudioSource;
    Engine::Ref<Engine::AudioSource> _sfxAudioSource;
    Engine::Ref<Engine::AudioSource> _combosAudioSource;
    Engine::Ref<Engine::AudioSource> _musicAudioSource;

    std::shared_ptr<Engine::AudioClip> _initialCardsSound;
    std::shared_ptr<Engine::AudioClip> _moveCardSound;
    std::shared_ptr<Engine::AudioClip> _drawCardSound;
    std::shared_ptr<Engine::AudioClip> _cardErrorSound;
    std::shared_ptr<Engine::AudioClip> _exceededSound;
    std::shared_ptr<Engine::AudioClip> _sum21PointsSound;
    std::shared_ptr<Engine::AudioClip> _blackJackSound;
    std::shared_ptr<Engine::AudioClip> _complete5CardsSound;
    std::shared_ptr<Engine::AudioClip> _buttonClickSound;
    std::shared_ptr<Engine::AudioClip> _cardCompleteSound;
    std::shared_ptr<Engine::AudioClip> _gameOverScreenPointsSound;
    std::shared_ptr<Engine::AudioClip> _gameOverScreenTotalPointsSound;
    std::shared_ptr<Engine::AudioClip> _gameOverScreenUsedCardsSound;
    std::shared_ptr<Engine::AudioClip> _endGameOutOfTime;
    std::shared_ptr<Engine::AudioClip> _endGameOutOfMovements;
    std::shared_ptr<Engine::AudioClip> _endGameComplete;
    std::shared_ptr<Engine::AudioClip> _clockTicking;
    std::shared_ptr<Engine::AudioClip> _comboCardsSound;
    // Track k is entry k - 1.
    std::vector<std::shared_ptr<Engine::AudioClip>> _musicClips;

    void Start() override;
    void Update() override;

    void PlayInitialCardsSound() override;
    void PlayMoveCardSound() override;
    void PlayDrawCardSound() override;
    void PlayCardErrorSound() override;
    void PlayExceededSound() override;
    void PlaySum21PointsSound() override;
    void PlayBlackJackSound() override;
    void PlayComplete5CardsSound() override;
    void PlayComboSound() override;
    void PlayButtonClickSound();
    void PlayCardCompletedSound(float delay);
    void PlayPointsSound() override;
    void PlayTotalPointsSound() override;
    void PlayUsedCardsSound() override;
    void PlayEndGameOutOfTime() override;
    void PlayEndGameOutOfMovements() override;
    void PlayEndGameComplete() override;
    void PlayClockTickingSound() override;
    void StopMusicAfterFinishGame() override;
    // The chosen track, or in shuffle a pick: from the match's seeded source once the real deal is
    // dealt, from the engine's own source while the scripted tutorial runs (before the real deal).
    void PlayMusic() override;

    void DoCardMovementVibration() override;
    void DoCompletedColumnVibration() override;
    void DoComboVibration() override;
    void DoErrorVibration() override;

    // The manager with its four sources and the placeholder tones.
    static Engine::Template PlaceholderTemplate();

private:
    // The music starts after the match's first set-up, so that the deal draws before it.
    bool m_musicBegun = false;
    // The last pick found a clip: only then does a track's end call for the next.
    bool m_musicPlaying = false;
};

}  // namespace Sumtor
