#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pool {

class PEGamePlay;
class PEGameHud;
class PEPocket;

// One pocket's value label: the value text, the trick-shot badge, the flying points and a burst.
class PEPocketLabel : public Engine::Behaviour {
public:
    std::string text;
    Engine::Color textColor{0, 1, 0, 1};
    float textAlpha = 1;
    float badgeAlpha = 0;
    std::string pointsText;
    float pointsAlpha = 0;
    // Where the flying points are, in the world, and their scale.
    Engine::Vector3 pointsPosition;
    float pointsScale = 1;
    int bursts = 0;
};

// The six pockets in their rotating order and the labels showing their values. A pocket's value
// depends only on its index in the list; label i always reads the value of index i.
class PEPocketLabels : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<PEPocket>> pockets;
    // The controller whose clock and pieces the eight-ball sequence stops and hides.
    Engine::Ref<PEGamePlay> gamePlay;
    Engine::Ref<PEGameHud> hud;
    // The large black-ball picture of the eight-ball sequence.
    Engine::Ref<Engine::SpriteRenderer> Bola8;
    // Where the score is drawn: the flying points end there.
    Engine::Vector3 scoreTarget{-0.3f, 9.7f, 0};
    // The running black-ball, trick-shot and flying-points animations; a new one completes the old.
    Engine::Sequence sequenceRotateBall;
    Engine::Sequence sequenceShowTricky;
    Engine::Sequence sequenceThrowPoints;

    void Awake() override;
    void Restart();
    void CreateLabels();
    void ClearLabels();
    void CleanPocketLine();

    int ScoreForPocketInt(const PEPocket* pocket) const;
    std::string ScoreForPocket(const PEPocket* pocket) const;
    // The list index of a pocket, -1 for one not in it.
    int IndexOf(const PEPocket* pocket) const;

    // After a resolved shot while object balls remain: the values appear, turn, or turn three times.
    void Action(int shotCount, std::function<void()> callback);
    void AppearLine(std::function<void()> callback);
    void Appear(std::function<void()> callback);
    void Next(std::function<void()> callback);
    void Gira(std::function<void()> callback);
    bool isBola8Running() const { return bola8Running; }

    void SacaTricky(const PEPocket* pocket);
    void LanzaPuntos(int64_t puntos, const PEPocket* pocket);
    void ExplosionFinal();
    void EmpiezaSuma();

    PEPocketLabel* Label(int i) const;
    const std::vector<Engine::Ref<PEPocketLabel>>& labels() const { return _labels; }

    // Effects asked for, by name ("switch_0", "applause", "bonus", "trick"), for the sound layer.
    std::function<void(const std::string&)> onEffect;

    // The eight-ball sequence's steps, seconds of real time.
    static constexpr float BOLA8_STEP = 1.3f;
    static constexpr float BOLA8_LAST = 1.0f;
    static constexpr float LABEL_FLIGHT = 1.0f;
    static constexpr float LINE_DELAY = 0.2f;
    static constexpr float BOLA8_FADE = 0.3f;
    static constexpr float BOLA8_TURN = 1.0f;
    // The points text starts this far below the value.
    static constexpr float POINTS_DROP = 0.6f;

private:
    Engine::Routine GiraRoutine(std::function<void()> callback);
    void LabelAppear(PEPocketLabel* label, const PEPocket* pocket, std::function<void()> cb);
    void Effect(const std::string& name) {
        if (onEffect) onEffect(name);
    }

    std::vector<Engine::Ref<PEPocketLabel>> _labels;
    bool bola8Running = false;
};

}  // namespace Pool
