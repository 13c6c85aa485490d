#pragma once

#include <string>

#include "Code/Core/FiniteStateMachine.h"
#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Object.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

class LayoutPlay;
class LocalizationManager;
class PlayCellItem;
class PlaySection;
class TutorialBase;
class UIManager;
class ViewsManager;

// Walks the play page's sections one by one with a titled tip bubble: events, tournaments, money
// matches, practice matches. A tap on the dimmed background moves on; a section the page does not
// hold is passed over.
class ShowMatchesExplanationStep : public IState {
public:
    static constexpr const char* ID = "ShowMatchesExplanation";
    // The page's button sits at sibling position 2 of the overlay, over the lifted elements.
    static constexpr int BACKGROUND_SIBLING = 2;

    enum class Stage { Events = 0, Tournaments = 1, RealMatches = 2, PracticeMatches = 3, End = 4 };

    explicit ShowMatchesExplanationStep(TutorialBase* tutorial);
    ~ShowMatchesExplanationStep() override = default;

    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    Stage CurrentStage() const { return m_stage; }

protected:
    // The page's section of a stage, or null.
    PlaySection* SectionOf(Stage stage) const;
    // The first cell of a section as a match cell, or null.
    static PlayCellItem* FirstCell(PlaySection* section);
    // The first stage after this one whose section exists, else the end.
    Stage After(Stage stage) const;
    void GoTo(Stage stage);

    void ShowEvents();
    void ShowTournaments();
    void ShowRealMatches();
    virtual void NextTraining();
    void FinishTutorial();
    void HideTutorialElements();
    // Lifts the section with its second element, sets the bubble, and points the background at
    // the next stage.
    void ShowStage(Stage stage, PlaySection* section, Engine::RectTransform* second, const char* tip,
                   const char* title);

    TutorialBase* m_tutorial;
    ViewsManager* viewsManager = nullptr;
    UIManager* uiManager = nullptr;
    LocalizationManager* localizationManager = nullptr;
    Engine::Ref<LayoutPlay> layoutPlay;
    Stage m_stage = Stage::End;
};

// The same walk, ended only by Play on the practice cell: its background does not move on there.
class ShowMatchesExplanationStepX005 : public ShowMatchesExplanationStep {
public:
    using ShowMatchesExplanationStep::ShowMatchesExplanationStep;
    void OnEnter() override;

protected:
    void NextTraining() override;
};

}  // namespace VEDErire
