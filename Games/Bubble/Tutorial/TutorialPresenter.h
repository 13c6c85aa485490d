#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Main.h"
#include "Games/Kits/Presenter/GamePopup.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Bubble {

// The rules pages opened from the pause screen: one page at a time with next, previous and close.
class TutorialView : public Kits::Presenter::GamePopup<Kit> {
public:
    Engine::Ref<Engine::Text> _page1Title;
    Engine::Ref<Engine::Text> _page1Description;
    Engine::Ref<Engine::Text> _page2Description;
    Engine::Ref<Engine::Text> _page3Title;
    Engine::Ref<Engine::Text> _page3X2Title;
    Engine::Ref<Engine::Text> _page3X2Description;
    Engine::Ref<Engine::Text> _page3TimeTitle;
    Engine::Ref<Engine::Text> _page3TimeDescription;
    Engine::Ref<Engine::Text> _page3MultiTitle;
    Engine::Ref<Engine::Text> _page3MultiDescription;
    Engine::Ref<Engine::Text> _page4Title;
    Engine::Ref<Engine::Text> _page4SupersonicTitle;
    Engine::Ref<Engine::Text> _page4SupersonicDescription;
    Engine::Ref<Engine::Text> _page4GoldTitle;
    Engine::Ref<Engine::Text> _page4GoldDescription;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<Engine::Button> _previousButton;
    Engine::Ref<Engine::Button> _closeButton;
    std::vector<Engine::Ref<Engine::GameObject>> _pages;

    void Awake() override;

    void SetActions(std::function<void()> next, std::function<void()> previous, std::function<void()> close);
    void SetTextsPage1(const std::string& title, const std::string& description);
    void SetTextsPage2(const std::string& description);
    void SetTextsPage3(const std::string& title, const std::string& x2Title, const std::string& x2Desc,
                       const std::string& timeTitle, const std::string& timeDesc,
                       const std::string& multipleTitle, const std::string& multipleDesc);
    void SetTextsPage4(const std::string& title, const std::string& superTitle, const std::string& superDesc,
                       const std::string& goldTitle, const std::string& goldDesc);
    int GetPagesCount() const { return static_cast<int>(_pages.size()); }
    // Shows page n alone; no previous button on the first, no next on the last.
    void SetPage(int currentPage);

    // Plain shapes on a 1080 x 1920 canvas: a box with four pages of texts, BACK, NEXT and X.
    static Engine::Template PlaceholderTemplate();

private:
    std::function<void()> _next;
    std::function<void()> _previous;
    std::function<void()> _close;
};

// Opens the rules pages at the Tutorial state, on the first page, and closes them at Pause; close
// goes back to the pause screen.
class TutorialPresenter : public Presenter {
public:
    using Presenter::Initialize;

    void Start() override;
    void ChangedState(State state) override;

    void ResetTutorial();
    void SetTutorialTexts();
    void ClickedNext();
    void ClickedPrevious();
    void ClickedClose();

    int ActualImage() const { return _actualImage; }
    TutorialView* View() const { return _view.Get(); }

    static Engine::Template PlaceholderTemplate();

private:
    void Initialize();
    std::string Text(const std::string& key) const;

    Engine::Ref<TutorialView> _view;
    int _actualImage = 0;
};

}  // namespace Bubble
