#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Pool {

class FinalScoreScreen;
class PEBall;
class PEBalls;
class PEGameHud;
class PELives;
class PEPocket;
class PEPocketLabels;
class PERotate;

// Runs a match: eight object balls, a cue ball and two spares, 150 seconds from the first shot.
// Each shot waits until every ball rests, then continues, charges a spare for a miss or a foul,
// or ends the match won (table cleared) or lost (no spare left, or time up).
class PEGamePlay : public Engine::Behaviour {
public:
    Engine::Ref<PEBall> _currBall;
    Engine::Ref<PEBall> _tempBall;
    Engine::Ref<PELives> lives;
    Engine::Ref<PEBalls> balls;
    Engine::Ref<PERotate> rotate;
    std::vector<Engine::Ref<PEPocket>> pockets;
    // Units per second of a cue ball rolling into place.
    float lifeBallSpeed = 12;
    Engine::Ref<PEPocketLabels> labels;
    Engine::Ref<PEGameHud> gameHud;
    Engine::Vector3 startPosition{0, -4, 0};
    // Where the first cue ball of a match rolls in from.
    Engine::Vector3 salidaGG{3.9f, -8.5f, 0};

    // The spin selector: the marker on the large cue-ball picture and its copy on the small one,
    // in world points, back to their rests after each shot; the pictures' screen areas.
    Engine::Vector3 circuloRojo{0, 0, 0};
    Engine::Vector3 circuloRojoMini{0, 0, 0};
    Engine::Vector3 circuloRojoRest{0, 0, 0};
    Engine::Vector3 circuloRojoMiniRest{0, 0, 0};
    Engine::Rect bolaBlancaRect;
    Engine::Rect bolaBlancaMiniRect;
    // The selector is open (grab mode), and the pointer is held on it.
    bool cogePos = false;
    bool coloca = false;
    bool bola8Dentro = false;
    int bolasRestantes = 8;
    int multiplicadorGeneral = 1;
    std::string multiplicadorGeneralText = "x1";
    Engine::Color multiplicadorGeneralColor = Engine::Color::White();
    std::string bolasRestantesText = "8";
    std::string tiempoText;
    static constexpr float tiempoJuego = 150.0f;
    float timer = tiempoJuego;
    bool tiempoParado = false;
    bool gameStarted = false;
    // The force slider takes a pull once the first cue ball is in place.
    bool cueForceInteractable = false;
    // The spin and cue control group, put away while an overlay covers the table.
    Engine::Ref<Engine::GameObject> paloGiro;
    // The win banner and its shine.
    Engine::Ref<Engine::SpriteRenderer> success;
    Engine::Ref<Engine::SpriteRenderer> brillo;
    // The 3D pieces are drawn (hidden while an overlay covers the table).
    bool piecesShown = true;

    // Opened when the match ends (lost at once, won after the banner).
    Engine::Ref<FinalScoreScreen> finalScoreScreen;
    // The match ended: true when won, raised as the results screen opens.
    Engine::Event<bool> matchEnded;
    // Effects asked for, by name ("hit_1", "foul"), for the sound layer.
    std::function<void(const std::string&)> onEffect;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Restart();
    void FirstBall();
    void UpdateCurrBall(PEBall* ball);
    void AnimateCueBallTo(PEBall* ball, Engine::Vector3 destination, std::function<void()> callback);
    bool CheckIfAnyBallIsNearToDestination(Engine::Vector3 destination, float circleRadius) const;
    float CalculateDuration(Engine::Vector3 start, Engine::Vector3 end, float speed) const;

    // Fires the shot along the aim with the force slider's value.
    void CueForce(float value);
    bool enableBoard() const { return _enableBoard; }
    void SetEnableBoard(bool v);
    // A shot may be fired: the board is ready and a cue ball is in place.
    bool ReadyForShot() const;

    void Fouled();
    void Missed();
    void OnFoul(bool withAnimation);
    void OnMiss(bool withAnimation);
    // Acts once: a later call (the rest wait it starts deciding again) changes nothing.
    void GameOver(bool isWin);
    void PartidaGanada();
    void PantallaFinallCallback();
    void GameCompleted() { GameOver(true); }
    bool gameOver() const { return _gameOver; }

    void PottedBall(PEPocket* sender, PEBall* ball);

    void MuestraBolas();
    void OcultaBolas();
    // The cue-ball icon: opens the spin selector over the table.
    void PulsadaBolaBlanca();
    // The spin and cue control group shows: no overlay covers the table.
    bool controlsShown() const { return piecesShown && !cogePos; }
    // The world x the marker rests at; a shot spins when it is moved off by more than 0.05.
    float initialTorqueValue() const { return _initialTorqueValue; }

    // The tutorial's prepared shots: once a cue ball is in play it is put at its place, the rack is
    // made again with the target ball in front of it, and the aim points at the target.
    void SetTutorialOneBallToShoot();
    void SetTutorialTrickShootToShoot();
    void SetTutorialEightBallToShoot();

    int shotCount() const { return _shotCount; }
    int pottedCount() const { return _pottedCount; }
    bool fouled() const { return _fouled; }
    bool waitingForRest() const { return m_waiting; }
    const std::vector<int>& ballNumbers() const { return _ballNumbers; }

    // Seconds a ball's number and the shine take before the results open after a win.
    static constexpr float WIN_DELAY = 2.0f;
    static constexpr float SUCCESS_FADE = 0.3f;
    static constexpr float BRILLO_SWEEP = 1.0f;
    static constexpr float BRILLO_END_X = 6.0f;
    // A cue ball rolling into place loses its white-ball picture over this.
    static constexpr float WHITE_BALL_FADE = 0.3f;

private:
    enum class TutorialTable { OneBall, TrickShoot, EightBall };
    Engine::Routine PrepareTutorialTable(TutorialTable table);
    void OpenResults(bool won);
    Engine::Routine WaitForRest();
    Engine::Routine Cuenta();
    void Effect(const std::string& name) {
        if (onEffect) onEffect(name);
    }
    void ResetMultiplier();
    // Every ball's drawn model, its body left alone.
    void ShowModels(bool shown);
    // A spare rolls to the destination and becomes the cue ball in play.
    void BringSpare(Engine::Vector3 destination);
    bool InTutorial() const;

    bool _fouled = false;
    bool _gameOver = false;
    bool m_waiting = false;
    Engine::RoutineHandle m_restWait;
    int _pottedCount = 0;
    int _shotCount = 0;
    bool _enableBoard = false;
    float _initialTorqueValue = 0;
    std::vector<int> _ballNumbers;
    Engine::RoutineHandle cuenta;
    std::vector<std::pair<Engine::Ref<PEPocket>, std::uint64_t>> m_subscriptions;
};

}  // namespace Pool
