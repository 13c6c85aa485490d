/*
 * Shows a game's rules as a popup of pages that the player leafs through. The view holds labels,
 * buttons and pages and knows nothing of the game's states; the presenter holds the page index and
 * decides when the popup opens, turns or closes. On Start the presenter finds the view in its
 * _viewObject, hands it three callbacks and fills in the texts. A press then runs from the button
 * through the stored callback to the presenter, which gives the new index back through SetPage.
 * Closing only asks for the pause state; the change of state is what hides the view.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Presenter/GamePopup.h"
#include "Games/Kits/Presenter/Presenter.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"
#include "Games/Kits/Tutorial/QuickTutorialPages.h"

namespace Kits::Presenter {

namespace rules_detail {

// A label that is not set is skipped, so a view may leave out some of the texts.
inline void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// Calling an empty std::function throws, so a press that comes before SetActions must be stopped
// here.
inline void Call(const std::function<void()>& action) {
    if (action) action();
}

inline const Engine::Color INK{0.1f, 0.12f, 0.2f, 1};
inline const Engine::Color ACCENT{0.15f, 0.35f, 0.7f, 1};

// Serves titles and descriptions alike; the wording arrives later through the SetTextsPage
// methods.
inline Engine::Text* Heading(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                             Engine::Vector2 position, int fontSize, Engine::Color color) {
    return VEDErire::WidgetBuild::FitLabel(name, parent, size, position, fontSize, "", color);
}

}  // namespace rules_detail

// The rules pages opened from the pause screen: one page at a time with next, previous and close.
template <class G>
class TutorialView : public GamePopup<G> {
public:
    // Whoever builds the view fills these references, as PlaceholderTemplate does. One may stay
    // empty, because each use tests Get() first.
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
    // The position in this list is the page number, counted from 0. Its size decides which page is
    // the last, both for the next button and for the presenter's upper limit.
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
    // Empty until SetActions. The click handlers read them at the moment of the press, so they can
    // be set or replaced after Awake.
    std::function<void()> _next;
    std::function<void()> _previous;
    std::function<void()> _close;
};

// Opens the rules pages at the Tutorial state, on the first page, and closes them at Pause; close
// goes back to the pause screen.
template <class G, class States>
class TutorialPresenter : public Presenter<G> {
public:
    using typename Presenter<G>::State;
    using Presenter<G>::Initialize;

    void Start() override;
    void ChangedState(State state) override;

    void ResetTutorial();
    void SetTutorialTexts();
    void ClickedNext();
    void ClickedPrevious();
    void ClickedClose();

    int ActualImage() const { return _actualImage; }
    TutorialView<G>* View() const { return _view.Get(); }

    static Engine::Template PlaceholderTemplate();

private:
    void Initialize();
    std::string Text(const std::string& key) const;

    // Empty until Initialize has run, and also when the view object has no TutorialView; the
    // methods that use it test for that.
    Engine::Ref<TutorialView<G>> _view;
    // Index from 0 into the view's pages. The view keeps no copy, so each change here must be
    // followed by SetPage.
    int _actualImage = 0;
};

// The handlers capture the view and not the callbacks themselves, so they are added once here and
// need no rewiring when SetActions is called again.
template <class G>
void TutorialView<G>::Awake() {
    if (Engine::Button* next = _nextButton.Get()) next->onClick.Add([this] { rules_detail::Call(_next); });
    if (Engine::Button* previous = _previousButton.Get())
        previous->onClick.Add([this] { rules_detail::Call(_previous); });
    if (Engine::Button* close = _closeButton.Get())
        close->onClick.Add([this] { rules_detail::Call(_close); });
}

// Replaces all three callbacks at once; passing an empty one leaves its button without effect.
template <class G>
void TutorialView<G>::SetActions(std::function<void()> next, std::function<void()> previous,
                                 std::function<void()> close) {
    _next = std::move(next);
    _previous = std::move(previous);
    _close = std::move(close);
}

template <class G>
void TutorialView<G>::SetTextsPage1(const std::string& title, const std::string& description) {
    rules_detail::Write(_page1Title, title);
    rules_detail::Write(_page1Description, description);
}

template <class G>
void TutorialView<G>::SetTextsPage2(const std::string& description) {
    rules_detail::Write(_page2Description, description);
}

// Seven strings of one type in a row: the compiler can't catch a swapped pair, so the order must
// match the call in SetTutorialTexts.
template <class G>
void TutorialView<G>::SetTextsPage3(const std::string& title, const std::string& x2Title,
                                    const std::string& x2Desc, const std::string& timeTitle,
                                    const std::string& timeDesc, const std::string& multipleTitle,
                                    const std::string& multipleDesc) {
    rules_detail::Write(_page3Title, title);
    rules_detail::Write(_page3X2Title, x2Title);
    rules_detail::Write(_page3X2Description, x2Desc);
    rules_detail::Write(_page3TimeTitle, timeTitle);
    rules_detail::Write(_page3TimeDescription, timeDesc);
    rules_detail::Write(_page3MultiTitle, multipleTitle);
    rules_detail::Write(_page3MultiDescription, multipleDesc);
}

template <class G>
void TutorialView<G>::SetTextsPage4(const std::string& title, const std::string& superTitle,
                                    const std::string& superDesc, const std::string& goldTitle,
                                    const std::string& goldDesc) {
    rules_detail::Write(_page4Title, title);
    rules_detail::Write(_page4SupersonicTitle, superTitle);
    rules_detail::Write(_page4SupersonicDescription, superDesc);
    rules_detail::Write(_page4GoldTitle, goldTitle);
    rules_detail::Write(_page4GoldDescription, goldDesc);
}

// With four pages, page 0 hides the previous button, pages 1 and 2 show both, and page 3 hides the
// next button. The index is not limited here; the presenter's click methods do that. An index
// outside the list would match no page and hide them all.
template <class G>
void TutorialView<G>::SetPage(int currentPage) {
    for (int i = 0; i < GetPagesCount(); ++i)
        if (Engine::GameObject* page = _pages[static_cast<std::size_t>(i)].Get())
            page->SetActive(i == currentPage);
    if (Engine::Button* previous = _previousButton.Get()) previous->gameObject()->SetActive(currentPage != 0);
    if (Engine::Button* next = _nextButton.Get())
        next->gameObject()->SetActive(currentPage != GetPagesCount() - 1);
}

template <class G>
Engine::Template TutorialView<G>::PlaceholderTemplate() {
    return Engine::Template("TutorialView", [](Engine::GameObject& root) {
        VEDErire::WidgetBuild::Stretch(&root);
        // Black at 0.6 opacity over the whole parent, which dims what lies behind the box.
        root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
        auto* view = root.template AddComponent<TutorialView<G>>();
        Engine::Image* box = VEDErire::WidgetBuild::Picture("Box", root.transform(), {960, 1320});
        box->SetColor({0.95f, 0.96f, 1, 1});
        Engine::Transform* b = box->transform();
        // Adds the page to the view's list as it creates it, so the order of the calls below is
        // the order in which the player sees the pages. Each page is as large as the box, so the
        // offsets used within a page and within the box share one scale.
        auto page = [&](const std::string& name) {
            Engine::GameObject* object = VEDErire::WidgetBuild::Element(name, b, {960, 1320});
            view->_pages.emplace_back(object);
            return object->transform();
        };
        // A booster's name over what it does.
        auto entry = [&](Engine::Transform* p, float y, Engine::Ref<Engine::Text>& title,
                         Engine::Ref<Engine::Text>& description) {
            // The title and description parameters are references to the view's own fields, so
            // these assignments are what connects the labels to SetTextsPage3 and SetTextsPage4.
            // The description sits 125 below its title: an entry at y = 400 has its description at
            // 275.
            title = rules_detail::Heading("Title", p, {860, 64}, {0, y}, 44, rules_detail::ACCENT);
            description =
                rules_detail::Heading("Description", p, {860, 170}, {0, y - 125}, 34, rules_detail::INK);
        };
        Engine::Transform* one = page("Page1");
        view->_page1Title = rules_detail::Heading("Title", one, {860, 100}, {0, 530}, 60, rules_detail::INK);
        view->_page1Description =
            rules_detail::Heading("Description", one, {860, 820}, {0, 40}, 40, rules_detail::INK);
        Engine::Transform* two = page("Page2");
        view->_page2Description =
            rules_detail::Heading("Description", two, {860, 960}, {0, 60}, 40, rules_detail::INK);
        Engine::Transform* three = page("Page3");
        view->_page3Title =
            rules_detail::Heading("Title", three, {860, 100}, {0, 530}, 60, rules_detail::INK);
        // The three entries stand 250 apart, at 400, 150 and -100, which puts their descriptions
        // at 275, 25 and -225. Moving one entry means checking it against its neighbour's
        // description.
        entry(three, 400, view->_page3X2Title, view->_page3X2Description);
        entry(three, 150, view->_page3TimeTitle, view->_page3TimeDescription);
        entry(three, -100, view->_page3MultiTitle, view->_page3MultiDescription);
        Engine::Transform* four = page("Page4");
        view->_page4Title = rules_detail::Heading("Title", four, {860, 100}, {0, 530}, 60, rules_detail::INK);
        entry(four, 380, view->_page4SupersonicTitle, view->_page4SupersonicDescription);
        entry(four, 80, view->_page4GoldTitle, view->_page4GoldDescription);

        // The buttons are children of the box and not of a page, so they stay in place when
        // SetPage switches the pages off and on.
        view->_previousButton =
            VEDErire::WidgetBuild::LabelledButton("PreviousButton", b, {300, 110}, {-260, -560},
                                                  {0.8f, 0.8f, 0.82f, 1}, "BACK", 40, rules_detail::INK);
        view->_nextButton =
            VEDErire::WidgetBuild::LabelledButton("NextButton", b, {300, 110}, {260, -560},
                                                  {0.95f, 0.78f, 0.25f, 1}, "NEXT", 40, rules_detail::INK);
        view->_closeButton =
            VEDErire::WidgetBuild::LabelledButton("CloseButton", b, {100, 100}, {400, 580},
                                                  {0.85f, 0.3f, 0.25f, 1}, "X", 48, Engine::Color::White());
        // Must come last, since SetPage works on the pages and buttons made above. It leaves the
        // new view on its first page without a previous button, even before a presenter drives it.
        view->SetPage(0);
    });
}

template <class G, class States>
void TutorialPresenter<G, States>::Start() {
    Initialize();
}

// PresenterOver sets _viewObject before it activates the presenter's object, so it is there to be
// read by now. The callbacks hold a bare pointer to this presenter, so the view must not call them
// once the presenter is gone; PresenterOver places the view under the presenter's object.
template <class G, class States>
void TutorialPresenter<G, States>::Initialize() {
    this->_view = this->_viewObject ? this->_viewObject->template GetComponent<TutorialView<G>>() : nullptr;
    if (TutorialView<G>* view = this->_view.Get())
        view->SetActions([this] { ClickedNext(); }, [this] { ClickedPrevious(); },
                         [this] { ClickedClose(); });
    SetTutorialTexts();
}

// Without localization data the key itself is shown.
template <class G, class States>
std::string TutorialPresenter<G, States>::Text(const std::string& key) const {
    return this->_LocalizationData ? this->_LocalizationData->GetText(key) : key;
}

// The texts are looked up now and written into the labels, so a later change in the localization
// data shows only after another call.
template <class G, class States>
void TutorialPresenter<G, States>::SetTutorialTexts() {
    TutorialView<G>* view = this->_view.Get();
    if (!view) return;
    using namespace Kits::RulesTexts;
    view->SetTextsPage1(Text(PAGE1_TITLE), Text(PAGE1_DESC));
    view->SetTextsPage2(Text(PAGE2_DESC));
    view->SetTextsPage3(Text(PAGE3_TITLE), Text(PAGE3_X2_TITLE), Text(PAGE3_X2_DESC), Text(PAGE3_TIME_TITLE),
                        Text(PAGE3_TIME_DESC), Text(PAGE3_MULTI_TITLE), Text(PAGE3_MULTI_DESC));
    view->SetTextsPage4(Text(PAGE4_TITLE), Text(PAGE4_SUPER_TITLE), Text(PAGE4_SUPER_DESC),
                        Text(PAGE4_GOLD_TITLE), Text(PAGE4_GOLD_DESC));
}

// States other than these two leave the popup as it is, shown or hidden.
template <class G, class States>
void TutorialPresenter<G, States>::ChangedState(State state) {
    TutorialView<G>* view = this->_view.Get();
    if (!view) return;
    if (state == G::State::Tutorial) {
        // Goes back to page 0 before showing, so that the page left open last time does not appear
        // first.
        ResetTutorial();
        view->Show();
    } else if (state == G::State::Pause) {
        view->Hide();
    }
}

template <class G, class States>
void TutorialPresenter<G, States>::ResetTutorial() {
    this->_actualImage = 0;
    if (TutorialView<G>* view = this->_view.Get()) view->SetPage(this->_actualImage);
}

// Stops at the last page: with four pages, index 2 gives min(3, 3) = 3, and index 3 gives min(4,
// 3) = 3 again.
template <class G, class States>
void TutorialPresenter<G, States>::ClickedNext() {
    TutorialView<G>* view = this->_view.Get();
    if (!view) return;
    this->_actualImage = std::min(this->_actualImage + 1, view->GetPagesCount() - 1);
    view->SetPage(this->_actualImage);
}

// Stops at the first page: index 0 gives max(-1, 0) = 0.
template <class G, class States>
void TutorialPresenter<G, States>::ClickedPrevious() {
    TutorialView<G>* view = this->_view.Get();
    if (!view) return;
    this->_actualImage = std::max(this->_actualImage - 1, 0);
    view->SetPage(this->_actualImage);
}

// Does not hide the view itself; that follows when ChangedState hears of Pause. When the state
// data is null or not a States, the cast gives null and the press does nothing.
template <class G, class States>
void TutorialPresenter<G, States>::ClickedClose() {
    if (auto* states = dynamic_cast<States*>(this->_StateData)) states->RequestPause();
}

// Needs no prepare step, because the view's template already fills in its own references. Inside
// the class, the bare name TutorialPresenter stands for this G and States.
template <class G, class States>
Engine::Template TutorialPresenter<G, States>::PlaceholderTemplate() {
    return PresenterOver<TutorialPresenter>("TutorialPresenter", TutorialView<G>::PlaceholderTemplate());
}

}  // namespace Kits::Presenter
