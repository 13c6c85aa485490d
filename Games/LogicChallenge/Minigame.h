#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/LogicChallenge/MinigameData.h"

namespace Logic {

// The templates the mini-game data names, by name. The test mini-game's is there from the start;
// each mini-game adds its own.
class MinigameTemplates {
public:
    MinigameTemplates() = delete;

    static void Register(const std::string& name, Engine::Template templ);
    static bool Has(const std::string& name);
    // An empty template when the name is unknown.
    static Engine::Template Find(const std::string& name);
};

// The base of every mini-game, on the root of its template. A mini-game reports one outcome per
// round (CorrectAnswer or IncorrectAnswer; an override ends by calling the base version), takes
// input only while the sequence is not Ended, and draws through ZuvFunctions in a fixed order.
class Minigame : public Engine::Behaviour {
public:
    void Awake() override;

    virtual void SetUp(MinigameData* data, MinigameDificultyData* dificultyData);
    virtual void OnStartMinigame();
    virtual void OnPauseMinigame();
    virtual void OnResumeMinigame();
    virtual void OnEndMinigame();
    virtual void OnResetMinigame();
    virtual void CorrectAnswer();
    virtual void IncorrectAnswer();
    virtual void SetIngameTip(const std::string& text, const std::string& icon, Engine::Color color);
    virtual void SetPregameTipText(const std::string& text);
    virtual void SetTipSprite(const std::string& sprite);
    virtual void HideAllExceptBackground();

    void CompleteMinigame();
    void FailMinigame();
    void ResetMinigame();

    bool IsOnPause() const { return _isOnPause; }
    bool IsTutorial() const { return _isTutorial; }
    MinigameData* Data() const { return _data; }
    MinigameDificultyData* DificultyData() const { return _dificultyData; }

    std::vector<Engine::Ref<Engine::GameObject>> _objectsToDeactivateOnEnd;

protected:
    static std::string Translate(const std::string& key);

    MinigameData* _data = nullptr;
    MinigameDificultyData* _dificultyData = nullptr;
    bool _isOnPause = false;
    bool _isTutorial = false;
};

// The pull-the-pin puzzle draws its level before it is set up.
class ILevelledMinigame {
public:
    virtual ~ILevelledMinigame() = default;
    virtual int GetLevelIndex(MinigameDificultyData* dificultyData, int lastUsedLevel) = 0;
};

// Moves the tutorial on (a right answer there, the pin button): "TUTORIAL" with "NextStep" on the
// match controller's notice bus.
void PostTutorialStep();

// The pull-the-pin puzzle ignores taps in the tutorial; the guide's pin button pulls the pin under
// the pointer through this.
class IPinPuzzle {
public:
    virtual ~IPinPuzzle() = default;
    virtual void CheckPositionPin() = 0;
};

// Tries the sequence without a real mini-game: it shows its level label and waits for an answer.
class TestMinigame : public Minigame {
public:
    static constexpr const char* TEMPLATE_NAME = "TestMinigame";

    void SetUp(MinigameData* data, MinigameDificultyData* dificultyData) override;
    void OnStartMinigame() override;

    // What the level label shows.
    std::string m_dificultyText;
    std::string m_ingameTipSprite;
};

}  // namespace Logic
