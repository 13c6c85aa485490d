#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Scene.h"

namespace Solitaire {

// The game's interactive tutorial, run in tutorial mode on the fixed deals.
inline constexpr const char* TUTORIAL_SCENE = "SolitaireTutorial";
// The quick tutorial's scene, by the name the platform asks for ("QuickTutorial" of the game).
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/Solitaire/Scenes/QuickTutorial";
// The game's stored preferences begin with it.
inline constexpr const char* KEY_PREFIX = "Solitaire.";

// One step of the tutorial as the build's data sets it; places are named ("Stock", "Waste",
// "Column1" to "Column7", "Foundation1" to "Foundation4", "UndoButton", "PauseButton").
struct TutorialStepData {
    // "Welcome", "ShowDeck", "ShowText" or "ReDraw".
    std::string Kind;
    std::string stepTitle;
    std::string stepDescription;
    bool showPopup = true;
    bool showNextButton = true;
    bool showBlackBackground = false;
    int popupPosition = 0;
    bool hideSkipButton = false;
    std::vector<std::string> objectsToTarget;
    std::string eventTrigger;
    bool ShowHand = false;
    std::string HandPosition;
    bool ShowArrow = false;
    std::string ArrowPosition;
    bool ShowCircle = false;
    std::string CirclePosition;
    bool OpenPause = false;
    ZUV_RECORD(TutorialStepData, Kind, stepTitle, stepDescription, showPopup, showNextButton,
               showBlackBackground, popupPosition, hideSkipButton, objectsToTarget, eventTrigger, ShowHand,
               HandPosition, ShowArrow, ArrowPosition, ShowCircle, CirclePosition, OpenPause)
};

struct TutorialStepList {
    static constexpr const char* ASSET_PATH = "Games/Solitaire/TutorialSteps.json";
    std::vector<TutorialStepData> Steps;
    ZUV_RECORD(TutorialStepList, Steps)

    // Empty (logged) when missing or unreadable; a step of an unknown kind is left out (logged).
    static TutorialStepList Load();
    static TutorialStepList Parse(const std::string& text, const std::string& source);
};

// The dealt tutorial table with its pointers, the deck blocker, the step popup and the steps.
void BuildTutorialScene(Engine::Scene& scene);
void BuildTutorialScene(Engine::Scene& scene, const TutorialStepList& steps);
// The five rules pages with their page dots over whatever is loaded.
void BuildQuickTutorialScene(Engine::Scene& scene);

}  // namespace Solitaire
