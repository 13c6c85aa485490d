/*
 * Declares the how-to-play pages and the booster cards, each as a view with its presenter. The
 * views keep references to their widgets and know nothing of the match; the presenters choose the
 * wording and decide what is shown. The pages report clicks back through a callback that their
 * presenter installs, while a booster card closes itself. PlaceholderTemplate on a presenter wraps
 * the template of its view, so it is the one to add to a scene.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bingo/BoosterType.h"
#include "Games/Bingo/Main.h"

namespace Engine {
// Declared only, since the classes below hold these types by reference; the source file includes
// the full headers.
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Bingo {

// The three how-to-play pages over the pause popup.
class BingoTutorialView : public GamePopup {
public:
    // The labels carry no wording of their own; SetTutorialTexts writes all of them in one go.
    Engine::Ref<Engine::Text> _page1Title, _page1Description, _page1Advice;
    Engine::Ref<Engine::Text> _page2Title, _page2Description, _page2Advice;
    Engine::Ref<Engine::Text> _page3Title, _page3Description, _page3Advice;
    Engine::Ref<Engine::Text> _page3Horizontal, _page3Vertical, _page3Diagonal, _page3Corners;
    Engine::Ref<Engine::Text> _nextText;
    Engine::Ref<Engine::Button> _nextButton;
    // In reading order, so the position in the list is the index that SetPage takes.
    std::vector<Engine::Ref<Engine::GameObject>> _pages;
    // Called on each click of the next button; empty until the presenter sets it.
    std::function<void()> _next;

    void OnEnable() override;
    void OnDisable() override;
    void SetPage(int page);
    int GetPagesCount() const { return static_cast<int>(_pages.size()); }

    static Engine::Template PlaceholderTemplate();

private:
    void PressedNext();
};

// Opens the pages when the pause popup asks for them; the last page goes back to the pause.
class BingoTutorialPresenter : public Presenter {
public:
    void Start() override;
    void ChangedState(State state) override;

    // May be repeated: it looks for the view only while there is none.
    void Initialize();
    void SetTutorialTexts();
    void ResetTutorial();
    void ClickedNext();

    BingoTutorialView* View() const { return _view; }
    int Page() const { return _actualImage; }

    static Engine::Template PlaceholderTemplate();

private:
    // Not owned. It stays null until Initialize finds the component on the view object.
    BingoTutorialView* _view = nullptr;
    // Zero-based index of the page on show, kept between 0 and the page count less one after each
    // click.
    int _actualImage = 0;
};

// One booster's explanation card: text keys and its background.
struct BoosterTutorialInfo {
    BoosterType ID = BoosterType::None;
    // A colour for the card's background, white unless the card sets one.
    Engine::Color BackgroundSprite{1, 1, 1, 1};
    std::string Title, Tip_1, Tip_2, ButtonText;
};

struct BoosterTutorialData {
    std::vector<BoosterTutorialInfo> data;
    static BoosterTutorialData Shipped();
};

// Shows one card at a time, filled by SetTutorial, which also opens it.
class BoosterTutorialView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::CanvasGroup> _canvas;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Text> _title, _tip1, _tip2, _nextText;
    Engine::Ref<Engine::Button> _nextButton;

    void OnEnable() override;
    void OnDisable() override;
    void SetTutorial(const BoosterTutorialInfo& card, const LocalizationData* localization);
    // Fades in whatever the labels hold now; use SetTutorial to change the card.
    void ShowTutorial();
    void CloseTutorial();

    static Engine::Template PlaceholderTemplate();
};

// The booster cards, one after the other, for whoever explains the game (a developer key).
class BoosterTutorialPresenter : public Presenter {
public:
    static constexpr const char* CONSOLE_LINE = "SHOWING TUTORIAL ";

    BoosterTutorialData _data = BoosterTutorialData::Shipped();

    void Start() override;
#ifdef ZUV_DEVELOPER_TOOLS
    void Update() override;
#endif
    // The cards do not depend on the match state; they appear only through ShowTutorial.
    void ChangedState(State) override {}
    void ShowTutorial();

    BoosterTutorialView* View() const { return _view; }
    int Shown() const { return i; }

    static Engine::Template PlaceholderTemplate();

private:
    BoosterTutorialView* _view = nullptr;
    // Counts every card shown and is never wrapped, so Shown() can exceed the number of cards.
    int i = 0;
};

}  // namespace Bingo
