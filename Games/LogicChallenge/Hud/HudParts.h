#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace Logic {

// The HUD's flying label: the points just earned rest a moment, then fly to the score.
class AddedPoints : public Engine::Behaviour {
public:
    float _waitTime = 0.3f;
    float _animationLerpTime = 0.5f;
    float _offsetToEndAnimation = 5;
    Engine::Ref<Engine::Text> _pointsText;
    Engine::Color _colorIfCorrect = {0.3f, 0.85f, 0.35f, 1};
    Engine::Color _colorIfIncorrect = {0.95f, 0.3f, 0.3f, 1};

    void Awake() override;
    // The label's words for a number of points: "+1725", "0", "-5".
    static std::string PointsLabel(int addedScore);
    Engine::Routine AnimateGO(int addedScore, Engine::Ref<Engine::Transform> target);

private:
    // Where the label rests between flights.
    Engine::Vector2 _restPosition;
};

// An outcome banner between two mini-games: it pops in, stays, and is done.
class ResultBanner : public Engine::Behaviour {
public:
    float _popSeconds = 0.25f;
    float _staySeconds = 0.45f;

    void OnDestroy() override;
    void Play();
    bool Playing() const { return _playing; }

private:
    bool _playing = false;
};

// A small banner that fades and bounces in, stays, and fades out.
class DifficultyDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::CanvasGroup> _backgroundPanel;
    Engine::Ref<Engine::Transform> _textTransform;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeInSeconds = 0.3f;
    float _staySeconds = 1.0f;
    float _fadeOutSeconds = 0.3f;
    float _bounceElasticity = 1.7f;

    void Awake() override;
    void OnDestroy() override;
    void Display();
    void InstantHide();
};

}  // namespace Logic
