#pragma once

#include <array>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Sumtor {

// The game's quick tutorial, by the name the platform's rules scene takes.
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/Sumtor/Scenes/QuickTutorial";
inline constexpr const char* ADVANCED_TIPS_SCENE = "AdvancedTips";

// A page of the game's explainers.
class QuickTutorialPage : public Kits::Page {};

// A page of the advanced tips with the fixed contents it shows (the streak table, the tips).
class AdvancedTipsPage : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _turn, _streak, _bonus;
    std::array<Engine::Ref<Engine::Image>, 5> _streakImages;
    Engine::Ref<Engine::Text> _pointsPerSecond, _tip1, _tip2, _tip3, _tip4;
    Engine::Ref<Engine::Image> _noBust;
};

// The texts of one page: title, top and bottom descriptions, next label; empty keys clear.
struct ExplainerPageTexts {
    const char* title;
    const char* top;
    const char* bottom;
    const char* next;
};

// What both five-page explainers share: the texts of the page on screen, a turn of the page by
// itself every 5.2 s (a page the player moved away from is left alone) and closing from the last
// page. The page scroller is the quick tutorial's page controller.
class TipsExplainer : public Engine::Behaviour {
public:
    static constexpr float DELAY_BEFORE_FIRST_AUTOMATIC_SCROLL = 0.3f;
    static constexpr float DELAY_BETWEEEN_AUTOMATIC_SCROLL = 5.2f;
    static constexpr int LAST_PAGE = 4;

    Engine::Ref<Engine::Text> _title, _descriptionTop, _descriptionBot, _nextLabel;
    Engine::Ref<Engine::Button> _next, _close;
    Engine::Ref<Kits::QuickTutorialController> _scrollPages;
    Engine::Event<> OnPageChangedAutomatically;
    Engine::Ref<Kits::GameLocalizationManager> _gameLocalizationManager;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnInitScroll();
    void Init();
    void OnScrollChangedPage();
    void LastNext();
    virtual void UpdateDescriptionText() = 0;
    bool IsClosed() const { return m_closed; }

protected:
    // The turn the routine makes from page i.
    virtual void TurnAutomatically(int page) = 0;
    // The explainer's own close, run once.
    virtual void Close() = 0;
    void RequestClose();
    void CloseOnce();
    void FillTexts(const ExplainerPageTexts& texts);
    void Fill(const Engine::Ref<Engine::Text>& label, const std::string& key);
    void FillImage(const Engine::Ref<Engine::Image>& image, const std::string& key);
    int CurrentPage() const;

private:
    Engine::Routine DoAutomaticPagesScroll();
    Kits::GameLocalizationManager* Texts();

    bool m_closed = false;
    bool m_subscribed = false;
    Engine::Event<>::Id m_initId = 0;
    Engine::Event<int>::Id m_pageId = 0;
};

// The quick tutorial of the game in the platform's rules scene.
class QuickTutorialView : public TipsExplainer {
public:
    static const std::array<ExplainerPageTexts, 5> PAGES;

    void UpdateDescriptionText() override;
    // The onboarding's "QuickTutorial" while it is unfinished, then the platform removes the scene.
    void FinishQuickTutorial();

protected:
    void TurnAutomatically(int page) override;
    void Close() override { FinishQuickTutorial(); }
};

// The advanced tips, a scene of their own over the game.
class AdvancedTips : public TipsExplainer {
public:
    static const std::array<ExplainerPageTexts, 5> PAGES;
    static constexpr std::array<const char*, 5> STREAK_IMAGES = {"#GREAT_STREAK", "#SUPER_STREAK", "#MEGA_STREAK",
                                                                 "#MONSTER_STREAK", "#CRAZY_STREAK"};

    Engine::Ref<Engine::Text> _textPage2Turn, _textPage2Streak, _textPage2Bonus;
    Engine::Ref<Engine::Image> _imgPage2Great, _imgPage2Super, _imgPage2Mega, _imgPage2Monster, _imgPage2Crazy;
    Engine::Ref<Engine::Text> _textPage4PointsPerSecond, _textPage4Tip1, _textPage4Tip2, _textPage5Tip3, _textPage5Tip4;
    Engine::Ref<Engine::Image> _imgPage5NoBust;

    // Loads the tips over the game.
    static void ShowAdvancedTipsScene();
    void CloseTips();
    void UpdateDescriptionText() override;

protected:
    void TurnAutomatically(int page) override;
    void Close() override { CloseTips(); }

private:
    // The page contents the scroller made, taken once.
    void TakePageContents();
    bool m_taken = false;
};

// The explainers' scenes; with a canvas of their own over what is loaded.
void BuildQuickTutorialScene(Engine::Scene& scene);
void BuildAdvancedTipsScene(Engine::Scene& scene);
// Registers QUICK_TUTORIAL_SCENE and ADVANCED_TIPS_SCENE.
void RegisterTipsScenes();

}  // namespace Sumtor
