#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Canvas;
class Transform;
}  // namespace Engine

namespace VEDErire {

class ArrowTutorial;
class ArrowTutorialLeague;
class BubbleTipButtonTutorial;
class BubbleTipTutorial;
class CharacterStepController;
class HighlightElementList;
class HighlightElementTutorial;
class HighlightElementTutorial004;

// The lobby's tour elements on one canvas above every screen: the character explanations, both
// pointers, the three dim-and-lift overlays and both tip bubbles, all hidden until a step shows
// them. Steps and screens reach them through Get().
class TutorialElements : public Engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "TutorialElements";
    // Over the lobby's views, bars and side menus, under its popups (alerts stay readable) and
    // the loading blocker.
    static constexpr int SORTING_ORDER = 3;

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<CharacterStepController> characterSteps;
    Engine::Ref<ArrowTutorial> arrow;
    Engine::Ref<ArrowTutorialLeague> leagueArrow;
    Engine::Ref<HighlightElementTutorial> highlight;
    Engine::Ref<HighlightElementTutorial004> highlight004;
    Engine::Ref<HighlightElementList> highlightList;
    Engine::Ref<BubbleTipTutorial> bubbleTip;
    Engine::Ref<BubbleTipButtonTutorial> bubbleButton;

    static Engine::Template Template();
    // The elements of the loaded scenes, or null.
    static TutorialElements* Find();
    // The elements, made at the scene's root when there are none yet.
    static TutorialElements* Get();

    // Hides every element (the character explanation, pointers, overlays and bubbles).
    void HideAll();
};

}  // namespace VEDErire
