/*
 * Plays the game's effects and keeps its music running. Start loads the stored volumes; Update
 * waits for the match to start, then calls PlayMusic, and calls it again whenever a track has
 * ended. PlayMusic turns the player's selection into a clip, and two flags tell Update whether
 * music has begun and whether the last pick is playing. The effect methods each hand one clip to
 * the source of their group, and the vibration methods pass straight on to the haptics.
 */
#include "Games/Sumtor/SoundsManager.h"

#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Games/Kits/ToneClips.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/HapticsController.h"
#include "Games/Sumtor/SoundSettingsPopup.h"
#include "Games/Sumtor/SumtorKit.h"
#include "Games/Sumtor/TrackSelectorPopup.h"

namespace Sumtor {

using Kits::PlayOn;

// One stored volume serves the three effect sources. Before anything is stored the popup's
// defaults apply: 1 for effects, 0.5 for music.
void SoundsManager::Start() {
    const float effects = SoundSettingsPopup::GetStoredSFXVolume();
    for (Engine::AudioSource* source : {_cardsAudioSource.Get(), _sfxAudioSource.Get(), _combosAudioSource.Get()})
        if (source) source->volume = effects;
    if (Engine::AudioSource* music = _musicAudioSource.Get()) music->volume = SoundSettingsPopup::GetStoredMusicVolume();
}

void SoundsManager::Update() {
    Engine::AudioSource* music = _musicAudioSource.Get();
    // This also keeps the music ended after the match: StopMusicAfterFinishGame switches the
    // source's object off, and Update goes no further.
    if (!music || !music->gameObject()->activeInHierarchy()) return;
    if (!m_musicBegun) {
        // One order on every device: the match's set-up deals (its draws come first), then the
        // first track is picked.
        GameManager* manager = GameManager::SharedManager();
        // Checked again each frame until the match has started. Without a manager there is no deal
        // to wait for, so the music begins at once.
        if (manager && !manager->IsGameStarted()) return;
        m_musicBegun = true;
        PlayMusic();
        return;
    }
    // After a failed pick the flag is false, so the pick and its warning are not repeated every
    // frame.
    if (m_musicPlaying && !music->isPlaying()) PlayMusic();
}

// Marking the music as begun here too keeps Update from starting it a second time after a direct
// call. The playing flag is cleared first, so that each early return leaves it false.
void SoundsManager::PlayMusic() {
    m_musicBegun = true;
    m_musicPlaying = false;
    Engine::AudioSource* music = _musicAudioSource.Get();
    if (!music || _musicClips.empty()) return;
    const int tracks = static_cast<int>(_musicClips.size());
    int track = TrackSelectorPopup::GetMusicTrackSelected();
    if (track == TrackSelectorPopup::SHUFFLE_TRACKS_ID) {
        GameManager* manager = GameManager::SharedManager();
        // While the scripted tutorial runs the real deal is still to come: a seeded pick here
        // would hand this player another deck than the rival's.
        const bool tutorialRunning = manager && !manager->IsTutorialDone();
        // The upper bound is one past the last track: with three tracks the call is (1, 4), for
        // track 1, 2 or 3. Outside the tutorial each pick uses up a number of the match's seeded
        // source, so an added call here shifts the draws that follow it.
        track = tutorialRunning ? Engine::Random::Range(1, tracks + 1) : VedErireAdapter::GetRandomNumber(1, tracks + 1);
    }
    // The range is tested before the clip is looked up, since track 0 would index below the list.
    // The clip itself is empty when the template did not find its name.
    if (track < 1 || track > tracks || !_musicClips[static_cast<std::size_t>(track - 1)]) {
        Engine::Debug::LogWarning("Sumtor: no music track " + std::to_string(track) + "; the music stays silent");
        return;
    }
    PlayOn(_musicAudioSource, _musicClips[static_cast<std::size_t>(track - 1)]);
    m_musicPlaying = true;
}

// The flag is cleared along with the object, so switching the object on again does not by itself
// start the next track.
void SoundsManager::StopMusicAfterFinishGame() {
    m_musicPlaying = false;
    if (Engine::AudioSource* music = _musicAudioSource.Get()) music->gameObject()->SetActive(false);
}

void SoundsManager::PlayInitialCardsSound() { PlayOn(_cardsAudioSource, _initialCardsSound); }
void SoundsManager::PlayMoveCardSound() { PlayOn(_cardsAudioSource, _moveCardSound); }
void SoundsManager::PlayDrawCardSound() { PlayOn(_cardsAudioSource, _drawCardSound); }
void SoundsManager::PlayCardErrorSound() { PlayOn(_cardsAudioSource, _cardErrorSound); }
void SoundsManager::PlayExceededSound() { PlayOn(_cardsAudioSource, _exceededSound); }
void SoundsManager::PlaySum21PointsSound() { PlayOn(_cardsAudioSource, _sum21PointsSound); }
void SoundsManager::PlayBlackJackSound() { PlayOn(_cardsAudioSource, _blackJackSound); }
void SoundsManager::PlayComplete5CardsSound() { PlayOn(_cardsAudioSource, _complete5CardsSound); }
// Combos have a source of their own, so that they do not cut the card sound of the same move.
void SoundsManager::PlayComboSound() { PlayOn(_combosAudioSource, _comboCardsSound); }
void SoundsManager::PlayButtonClickSound() { PlayOn(_sfxAudioSource, _buttonClickSound); }
// Sets the clip by hand to start it with a delay. It shares its source with the button, clock and
// results sounds.
void SoundsManager::PlayCardCompletedSound(float delay) {
    if (Engine::AudioSource* sfx = _sfxAudioSource.Get()) {
        sfx->clip = _cardCompleteSound;
        sfx->PlayDelayed(delay);
    }
}
void SoundsManager::PlayPointsSound() { PlayOn(_sfxAudioSource, _gameOverScreenPointsSound); }
void SoundsManager::PlayTotalPointsSound() { PlayOn(_sfxAudioSource, _gameOverScreenTotalPointsSound); }
void SoundsManager::PlayUsedCardsSound() { PlayOn(_sfxAudioSource, _gameOverScreenUsedCardsSound); }
void SoundsManager::PlayEndGameOutOfTime() { PlayOn(_sfxAudioSource, _endGameOutOfTime); }
void SoundsManager::PlayEndGameOutOfMovements() { PlayOn(_sfxAudioSource, _endGameOutOfMovements); }
void SoundsManager::PlayEndGameComplete() { PlayOn(_sfxAudioSource, _endGameComplete); }
void SoundsManager::PlayClockTickingSound() { PlayOn(_sfxAudioSource, _clockTicking); }

void SoundsManager::DoCardMovementVibration() { HapticsController::DoCardMovementVibration(); }
void SoundsManager::DoCompletedColumnVibration() { HapticsController::DoCompletedColumnVibration(); }
void SoundsManager::DoComboVibration() { HapticsController::DoComboVibration(); }
void SoundsManager::DoErrorVibration() { HapticsController::DoErrorVibration(); }

Engine::Template SoundsManager::PlaceholderTemplate() {
    return Engine::Template("SoundsManager", [](Engine::GameObject& root) {
        // The root stays inactive until each source and clip is linked; the last line of the
        // builder wakes it.
        root.SetActive(false);
        // The map lives only while the builder runs; the shared pointers copied out of it keep the
        // clips alive.
        const Kits::ToneClipMap clips = Kits::LoadToneClips(CLIPS_ASSET_PATH, "Sumtor");
        auto clip = [&clips](const char* name) {
            auto found = clips.find(name);
            if (found != clips.end()) return found->second;
            // A missing name costs only its own sound: the error is logged, the clip stays empty
            // and the build goes on.
            Engine::Debug::LogError(std::string("Sumtor: no sound \"") + name + "\" in " + CLIPS_ASSET_PATH);
            return std::shared_ptr<Engine::AudioClip>();
        };
        auto* sounds = root.AddComponent<SoundsManager>();
        // Each source sits on its own child object, which lets the music be switched off without
        // silencing the effects.
        auto source = [&root](const char* name) {
            return Engine::GameObject::Create(name, root.transform())->AddComponent<Engine::AudioSource>();
        };
        sounds->_cardsAudioSource = source("CardsSource");
        sounds->_sfxAudioSource = source("SfxSource");
        sounds->_combosAudioSource = source("CombosSource");
        sounds->_musicAudioSource = source("MusicSource");
        sounds->_initialCardsSound = clip("InitialCards");
        sounds->_moveCardSound = clip("MoveCard");
        sounds->_drawCardSound = clip("DrawCard");
        sounds->_cardErrorSound = clip("CardError");
        sounds->_exceededSound = clip("Exceeded");
        sounds->_sum21PointsSound = clip("Sum21Points");
        sounds->_blackJackSound = clip("BlackJack");
        sounds->_complete5CardsSound = clip("Complete5Cards");
        sounds->_buttonClickSound = clip("ButtonClick");
        sounds->_cardCompleteSound = clip("CardComplete");
        sounds->_gameOverScreenPointsSound = clip("GameOverPoints");
        sounds->_gameOverScreenTotalPointsSound = clip("GameOverTotalPoints");
        sounds->_gameOverScreenUsedCardsSound = clip("GameOverUsedCards");
        sounds->_endGameOutOfTime = clip("EndGameOutOfTime");
        sounds->_endGameOutOfMovements = clip("EndGameOutOfMovements");
        sounds->_endGameComplete = clip("EndGameComplete");
        sounds->_clockTicking = clip("ClockTicking");
        sounds->_comboCardsSound = clip("ComboCards");
        // The order gives the track numbers: Music1 is track 1, at entry 0.
        sounds->_musicClips = {clip("Music1"), clip("Music2"), clip("Music3")};
        root.SetActive(true);
    });
}

}  // namespace Sumtor
