/*
 * Runs the popup with the pages of rules as a view and a presenter. The view holds labels, pages
 * and buttons and forwards clicks to three stored actions; the presenter supplies those actions,
 * fills the texts by key and keeps the page index. The Tutorial state rewinds to the first page
 * and shows the view, and the Pause state hides it. Closing therefore only requests the pause.
 * Initialize must have found the view before paging or state changes have an effect.
 */
#include "Games/Kits/Presenter/PresenterTemplate.h"
#include "Games/Bubble/Tutorial/TutorialPresenter.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/StateData.h"
#include "Games/Bubble/Tutorial/RulesTexts.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

namespace {

// A label that is not set is skipped, so a layout may leave some of the texts out.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// Calling an empty std::function throws, so this test lets a click that comes before SetActions do
// nothing.
void Call(const std::function<void()>& action) {
    if (action) action();
}

const Engine::Color INK{0.1f, 0.12f, 0.2f, 1};
const Engine::Color ACCENT{0.15f, 0.35f, 0.7f, 1};

Engine::Text* Heading(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                      Engine::Vector2 position, int fontSize, Engine::Color color) {
    return WB::FitLabel(name, parent, size, position, fontSize, "", color);
}

}  // namespace

// The listeners read the stored actions at click time instead of copying them, so SetActions may
// run after this and may replace the actions later without adding listeners again.
void TutorialView::Awake() {
    if (Engine::Button* next = _nextButton.Get()) next->onClick.Add([this] { Call(_next); });
    if (Engine::Button* previous = _previousButton.Get()) previous->onClick.Add([this] { Call(_previous); });
    if (Engine::Button* close = _closeButton.Get()) close->onClick.Add([this] { Call(_close); });
}

void TutorialView::SetActions(std::function<void()> next, std::function<void()> previous,
                              std::function<void()> close) {
    _next = std::move(next);
    _previous = std::move(previous);
    _close = std::move(close);
}

void TutorialView::SetTextsPage1(const std::string& title, const std::string& description) {
    Write(_page1Title, title);
    Write(_page1Description, description);
}

void TutorialView::SetTextsPage2(const std::string& description) {
    Write(_page2Description, description);
}

void TutorialView::SetTextsPage3(const std::string& title, const std::string& x2Title, const std::string& x2Desc,
                                 const std::string& timeTitle, const std::string& timeDesc,
                                 const std::string& multipleTitle, const std::string& multipleDesc) {
    Write(_page3Title, title);
    Write(_page3X2Title, x2Title);
    Write(_page3X2Description, x2Desc);
    Write(_page3TimeTitle, timeTitle);
    Write(_page3TimeDescription, timeDesc);
    Write(_page3MultiTitle, multipleTitle);
    Write(_page3MultiDescription, multipleDesc);
}

void TutorialView::SetTextsPage4(const std::string& title, const std::string& superTitle,
                                 const std::string& superDesc, const std::string& goldTitle,
                                 const std::string& goldDesc) {
    Write(_page4Title, title);
    Write(_page4SupersonicTitle, superTitle);
    Write(_page4SupersonicDescription, superDesc);
    Write(_page4GoldTitle, goldTitle);
    Write(_page4GoldDescription, goldDesc);
}

// Exactly one page stays active, and the button that would lead nowhere is hidden. With four
// pages, page 0 hides Previous and page 3 hides Next. The index is not clamped here: 4 would hide
// every page, so the click handlers clamp it first.
void TutorialView::SetPage(int currentPage) {
    for (int i = 0; i < GetPagesCount(); ++i)
        if (Engine::GameObject* page = _pages[static_cast<std::size_t>(i)].Get()) page->SetActive(i == currentPage);
    if (Engine::Button* previous = _previousButton.Get()) previous->gameObject()->SetActive(currentPage != 0);
    if (Engine::Button* next = _nextButton.Get()) next->gameObject()->SetActive(currentPage != GetPagesCount() - 1);
}

Engine::Template TutorialView::PlaceholderTemplate() {
    return Engine::Template("TutorialView", [](Engine::GameObject& root) {
        WB::Stretch(&root);
        root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
        auto* view = root.AddComponent<TutorialView>();
        Engine::Image* box = WB::Picture("Box", root.transform(), {960, 1320});
        box->SetColor({0.95f, 0.96f, 1, 1});
        Engine::Transform* b = box->transform();
        // Pages are appended in the order of these calls, and that order is the index SetPage
        // uses: Page1 is 0 and Page4 is 3.
        auto page = [&](const std::string& name) {
            Engine::GameObject* object = WB::Element(name, b, {960, 1320});
            view->_pages.emplace_back(object);
            return object->transform();
        };
        // A booster's name over what it does.
        auto entry = [&](Engine::Transform* p, float y, Engine::Ref<Engine::Text>& title,
                         Engine::Ref<Engine::Text>& description) {
            // Both references are filled in place, so each call binds one pair of the view's
            // labels. The description is placed 125 below its title: for y = 400 the two stand at
            // 400 and 275.
            title = Heading("Title", p, {860, 64}, {0, y}, 44, ACCENT);
            description = Heading("Description", p, {860, 170}, {0, y - 125}, 34, INK);
        };
        Engine::Transform* one = page("Page1");
        view->_page1Title = Heading("Title", one, {860, 100}, {0, 530}, 60, INK);
        view->_page1Description = Heading("Description", one, {860, 820}, {0, 40}, 40, INK);
        Engine::Transform* two = page("Page2");
        view->_page2Description = Heading("Description", two, {860, 960}, {0, 60}, 40, INK);
        Engine::Transform* three = page("Page3");
        view->_page3Title = Heading("Title", three, {860, 100}, {0, 530}, 60, INK);
        entry(three, 400, view->_page3X2Title, view->_page3X2Description);
        entry(three, 150, view->_page3TimeTitle, view->_page3TimeDescription);
        entry(three, -100, view->_page3MultiTitle, view->_page3MultiDescription);
        Engine::Transform* four = page("Page4");
        view->_page4Title = Heading("Title", four, {860, 100}, {0, 530}, 60, INK);
        entry(four, 380, view->_page4SupersonicTitle, view->_page4SupersonicDescription);
        entry(four, 80, view->_page4GoldTitle, view->_page4GoldDescription);

        view->_previousButton = WB::LabelledButton("PreviousButton", b, {300, 110}, {-260, -560},
                                                   {0.8f, 0.8f, 0.82f, 1}, "BACK", 40, INK);
        view->_nextButton = WB::LabelledButton("NextButton", b, {300, 110}, {260, -560},
                                               {0.95f, 0.78f, 0.25f, 1}, "NEXT", 40, INK);
        view->_closeButton = WB::LabelledButton("CloseButton", b, {100, 100}, {400, 580},
                                                {0.85f, 0.3f, 0.25f, 1}, "X", 48, Engine::Color::White());
        // Comes last because it needs the pages and both buttons to exist. It leaves Page1 alone
        // active and the Previous button hidden.
        view->SetPage(0);
    });
}

void TutorialPresenter::Start() {
    Initialize();
}

// Without a view object, _view stays null, no actions are connected and SetTutorialTexts returns
// at once.
void TutorialPresenter::Initialize() {
    _view = _viewObject ? _viewObject->GetComponent<TutorialView>() : nullptr;
    if (TutorialView* view = _view.Get())
        view->SetActions([this] { ClickedNext(); }, [this] { ClickedPrevious(); }, [this] { ClickedClose(); });
    SetTutorialTexts();
}

// Without localization data the key itself becomes the text, so the labels are still filled.
std::string TutorialPresenter::Text(const std::string& key) const {
    return _LocalizationData ? _LocalizationData->GetText(key) : key;
}

// The labels receive finished strings, not keys, so a language changed afterwards shows only when
// this runs again.
void TutorialPresenter::SetTutorialTexts() {
    TutorialView* view = _view.Get();
    if (!view) return;
    using namespace RulesTexts;
    view->SetTextsPage1(Text(PAGE1_TITLE), Text(PAGE1_DESC));
    view->SetTextsPage2(Text(PAGE2_DESC));
    view->SetTextsPage3(Text(PAGE3_TITLE), Text(PAGE3_X2_TITLE), Text(PAGE3_X2_DESC), Text(PAGE3_TIME_TITLE),
                        Text(PAGE3_TIME_DESC), Text(PAGE3_MULTI_TITLE), Text(PAGE3_MULTI_DESC));
    view->SetTextsPage4(Text(PAGE4_TITLE), Text(PAGE4_SUPER_TITLE), Text(PAGE4_SUPER_DESC), Text(PAGE4_GOLD_TITLE),
                        Text(PAGE4_GOLD_DESC));
}

// States other than Tutorial and Pause leave the view as it is, shown or hidden.
void TutorialPresenter::ChangedState(State state) {
    TutorialView* view = _view.Get();
    if (!view) return;
    if (state == State::Tutorial) {
        // The rewind comes before the showing, so a page left open on an earlier visit does not
        // appear first.
        ResetTutorial();
        view->Show();
    } else if (state == State::Pause) {
        view->Hide();
    }
}

void TutorialPresenter::ResetTutorial() {
    _actualImage = 0;
    if (TutorialView* view = _view.Get()) view->SetPage(_actualImage);
}

// The index stops at the last page: with four pages, a click at index 3 gives min(4, 3) = 3.
void TutorialPresenter::ClickedNext() {
    TutorialView* view = _view.Get();
    if (!view) return;
    _actualImage = std::min(_actualImage + 1, view->GetPagesCount() - 1);
    view->SetPage(_actualImage);
}

// The index stops at the first page: a click at 0 gives max(-1, 0) = 0.
void TutorialPresenter::ClickedPrevious() {
    TutorialView* view = _view.Get();
    if (!view) return;
    _actualImage = std::max(_actualImage - 1, 0);
    view->SetPage(_actualImage);
}

// The cast gives null for an absent state machine or one of another type, and the click is then
// ignored. The view is not hidden here; that waits for ChangedState to receive Pause.
void TutorialPresenter::ClickedClose() {
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->RequestPause();
}

Engine::Template TutorialPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<TutorialPresenter>("TutorialPresenter", TutorialView::PlaceholderTemplate());
}

}  // namespace Bubble
