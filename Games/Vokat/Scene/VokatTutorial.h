#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"
#include "Games/Kits/Tutorial/TutorialShowImageStep.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VOKAT {

// The tutorial's previous and next buttons, which step the platform's tutorial manager.
class VokatGameTutorialElements : public Kits::GameTutorialUIElements {
public:
    Engine::Ref<Engine::Button> _previousButton;
    Engine::Ref<Engine::Button> _nextButton;

    void Start() override;
    // When the manager ends: back to the match, or the quick tutorial closes.
    static void OnFinish();
};

// A picture of the tutorial, with the previous button on every picture but the first.
class StepVokatShowImage : public Kits::TutorialShowImageStep {
public:
    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;
};

// A step that shows only what the framework shows for every step.
class StepVokatShowText : public Kits::TutorialExecutionStep {
public:
    void Execute(Kits::GameTutorialUIElements*, Kits::GameTutorialPopUp*) override {}
    void FinishedStep() override {}
};

// A rules page: its title and its lines, in the player's language.
class VokatRulesPage : public Kits::Page {
public:
    std::string _titleKey;
    std::string _textKey;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Text> _next;
    void Start() override;
};

// The tutorial's pictures, in order, by their texts' keys.
inline constexpr const char* TUTORIAL_PICTURES[] = {"#VOKAT_TUT_1", "#VOKAT_TUT_2", "#VOKAT_TUT_3",
                                                    "#VOKAT_TUT_4"};
// The rules pages: a title and a text each.
struct RulesPageKeys {
    const char* title;
    const char* text;
};
inline constexpr RulesPageKeys RULES_PAGES[] = {{"#VOKAT_RULES_1_TITLE", "#VOKAT_RULES_1"},
                                                {"#VOKAT_RULES_2_TITLE", "#VOKAT_RULES_2"},
                                                {"#VOKAT_RULES_3_TITLE", "#VOKAT_RULES_3"}};

Engine::Template VokatRulesPageTemplate(int index);
// The interactive tutorial: its pictures one after the other.
void BuildVokatTutorialScene();
// The rules pages with their dots over whatever is loaded.
void BuildVokatQuickTutorialScene();

}  // namespace VOKAT
