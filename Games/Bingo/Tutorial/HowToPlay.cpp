/*
 * Holds two separate explanations of the game, each a view that owns the widgets and a presenter
 * that fills and drives it. The how-to-play pages follow the match state: the Tutorial state opens
 * them at the first page, the next button turns them, and after the last one the presenter asks
 * for the pause, whose state change hides them. The booster cards ignore the state and show one
 * card for each request, starting again after the last. Both views sit on a canvas layer of their
 * own, and their labels stay blank until a presenter writes the localized texts.
 */
#include "Games/Bingo/Tutorial/HowToPlay.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/StateData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;

namespace {

// INK is for running text, ACCENT for the titles and advice of the pages, and PAPER for the box
// behind them.
constexpr Engine::Color INK{0.1f, 0.12f, 0.2f, 1};
constexpr Engine::Color ACCENT{0.15f, 0.35f, 0.7f, 1};
constexpr Engine::Color PAPER{0.95f, 0.96f, 1, 1};

// Over the match's popups, the pause's too, whatever their order under the game's canvas.
constexpr int PAGES_ORDER = 25;

// Gives root its own sorting, independent of its place among its siblings. The raycaster goes with
// the canvas, since the buttons on a separate canvas need one there to receive clicks.
void OwnLayer(Engine::GameObject& root) {
    auto* layer = root.AddComponent<Engine::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(PAGES_ORDER);
    root.AddComponent<Engine::GraphicRaycaster>();
}

// A label centred sideways, so only its height varies. It is created blank because the presenters
// supply the wording.
Engine::Text* Line(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, float y, int fontSize,
                   Engine::Color color = INK) {
    return WB::FitLabel(name, parent, size, {0, y}, fontSize, "", color);
}

}  // namespace

// ---- the pages ----

void BingoTutorialView::OnEnable() {
    // Subscribing here and unsubscribing in OnDisable keeps a single handler however often the
    // popup is shown and hidden. A second one would turn two pages with one click.
    if (Engine::Button* button = _nextButton.Get()) button->onClick.Add(this, &BingoTutorialView::PressedNext);
}

void BingoTutorialView::OnDisable() {
    if (Engine::Button* button = _nextButton.Get()) button->onClick.Remove(this, &BingoTutorialView::PressedNext);
}

void BingoTutorialView::PressedNext() {
    // The callback is empty until the presenter has initialised, and calling an empty
    // std::function throws.
    if (_next) _next();
}

void BingoTutorialView::SetPage(int page) {
    // Pages count from zero and at most one stays active. With three pages, SetPage(1) leaves the
    // second one on, while an index outside 0 to 2 switches them all off.
    for (int k = 0; k < GetPagesCount(); ++k)
        if (Engine::GameObject* object = _pages[static_cast<std::size_t>(k)].Get()) object->SetActive(k == page);
}

Engine::Template BingoTutorialView::PlaceholderTemplate() {
    return Engine::Template(
        "BingoTutorialView",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            OwnLayer(root);
            // A half-dark layer over the whole screen, behind the box, that sets the pages off
            // from the match.
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
            auto* view = root.AddComponent<BingoTutorialView>();
            Engine::Image* box = WB::Picture("Box", root.transform(), {960, 1320}, {0, 0});
            box->SetColor(PAPER);
            Engine::Transform* b = box->transform();
            // Builds one page, stores its three labels in the references passed in and appends it
            // to _pages. The order of the calls is therefore the order of the pages: page(1) lands
            // at index 0. The returned transform lets the third page take further labels.
            auto page = [&](int n, Engine::Ref<Engine::Text>& title, Engine::Ref<Engine::Text>& description,
                            Engine::Ref<Engine::Text>& advice) {
                Engine::GameObject* object = WB::Element("Page" + std::to_string(n), b, {960, 1320}, {0, 0});
                Engine::Transform* p = object->transform();
                title = Line("Title", p, {860, 100}, 540, 60, ACCENT);
                description = Line("Description", p, {860, 520}, 170, 40);
                advice = Line("Advice", p, {860, 200}, -320, 36, ACCENT);
                view->_pages.emplace_back(object);
                return p;
            };
            page(1, view->_page1Title, view->_page1Description, view->_page1Advice);
            page(2, view->_page2Title, view->_page2Description, view->_page2Advice);
            Engine::Transform* third = page(3, view->_page3Title, view->_page3Description, view->_page3Advice);
            // The third page's description is shorter: the four kinds of bingo under it.
            if (Engine::RectTransform* rect = WB::RectOf(view->_page3Description->gameObject())) {
                // The height drops from 520 to 260 and the position rises from 170 to 330, which
                // frees the space for the rows at 120 and 30.
                rect->SetSizeDelta({860, 260});
                rect->SetAnchoredPosition({0, 330});
            }
            // Two columns of two: labels 400 wide placed at -215 and 215 are 430 apart, so 30
            // stays free between them.
            view->_page3Horizontal = WB::FitLabel("Horizontal", third, {400, 70}, {-215, 120}, 36, "", INK);
            view->_page3Vertical = WB::FitLabel("Vertical", third, {400, 70}, {215, 120}, 36, "", INK);
            view->_page3Diagonal = WB::FitLabel("Diagonal", third, {400, 70}, {-215, 30}, 36, "", INK);
            view->_page3Corners = WB::FitLabel("Corners", third, {400, 70}, {215, 30}, 36, "", INK);
            Engine::Text* next = nullptr;
            view->_nextButton = WB::LabelledButton("NextButton", b, {340, 110}, {0, -560}, {0.95f, 0.78f, 0.25f, 1}, "",
                                                   40, INK, &next);
            view->_nextText = next;
        },
        true);
}

// ---- their presenter ----

void BingoTutorialPresenter::Start() {
    Initialize();
}

// Can run more than once, from Start and again from a state change that finds no view. A view
// already found is kept, and the callback and texts are simply set again.
void BingoTutorialPresenter::Initialize() {
    if (!_view && _viewObject) _view = _viewObject->GetComponent<BingoTutorialView>();
    if (!_view) return;
    // The callback holds a plain pointer to this presenter, so the presenter has to live as long
    // as the view can be clicked.
    _view->_next = [this] { ClickedNext(); };
    SetTutorialTexts();
}

void BingoTutorialPresenter::SetTutorialTexts() {
    if (!_view) return;
    // Labels that are not set are skipped. Without localization data the key itself is shown, so
    // the pages still open.
    const auto set = [this](const Engine::Ref<Engine::Text>& label, const char* key) {
        if (Engine::Text* text = label.Get()) text->SetText(_LocalizationData ? _LocalizationData->GetText(key) : key);
    };
    set(_view->_nextText, "#NEXT");
    set(_view->_page1Title, "#NEXT");
    set(_view->_page1Description, "#COMOJUGAR");
    set(_view->_page1Advice, "#CONSEJO1");
    set(_view->_page2Title, "#BOOSTS");
    set(_view->_page2Description, "#DESC2");
    set(_view->_page2Advice, "#CONSEJO2");
    set(_view->_page3Title, "#TIPOSBINGO");
    set(_view->_page3Description, "#DESC3");
    set(_view->_page3Advice, "#CONSEJO3");
    set(_view->_page3Horizontal, "#BINGO1");
    set(_view->_page3Vertical, "#BINGO2");
    set(_view->_page3Diagonal, "#BINGO3");
    set(_view->_page3Corners, "#BINGO4");
}

// Puts the index and the visible page back together; changing one without the other would make the
// next click jump.
void BingoTutorialPresenter::ResetTutorial() {
    _actualImage = 0;
    if (_view) _view->SetPage(0);
}

void BingoTutorialPresenter::ChangedState(State state) {
    // A state change may arrive before Start has found the view, so the lookup is tried again
    // here.
    if (!_view) Initialize();
    if (!_view) return;
    if (state == State::Tutorial) {
        // Back to the first page before showing, so that pages left halfway do not open where they
        // were. States other than Tutorial and Pause leave the popup as it is.
        ResetTutorial();
        _view->Show();
    } else if (state == State::Pause) {
        _view->Hide();
    }
}

void BingoTutorialPresenter::ClickedNext() {
    // With three pages the index runs 0, 1, 2. The click on the last page makes it 3, which is
    // above 2, so it returns to 0 and the pause is requested. The popup is not hidden here; that
    // is left to ChangedState when the Pause state arrives.
    ++_actualImage;
    if (_view && _actualImage > _view->GetPagesCount() - 1) {
        _actualImage = 0;
        // Back to the pause popup.
        if (auto* states = dynamic_cast<StateData*>(_StateData)) states->RequestPause();
    }
    // Runs after the wrap as well, so page and index agree for the next opening.
    if (_view) _view->SetPage(_actualImage);
}

Engine::Template BingoTutorialPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<BingoTutorialPresenter>("BingoTutorialPresenter",
                                                                  BingoTutorialView::PlaceholderTemplate());
}

// ---- the booster cards ----

BoosterTutorialData BoosterTutorialData::Shipped() {
    // The cards appear in this order. Each row gives the booster, the card's colour, and the keys
    // of the title, the two tips and the button.
    return {{
        {BoosterType::GoldBall, {1, 0.85f, 0.35f, 1}, "#BOLADEORO", "#BOOSTER_1", "#MARCAAHORA", "#CONTINUE"},
        {BoosterType::FreeMark, {0.55f, 0.9f, 0.6f, 1}, "#MARCALIBRE", "#BOOSTER_2", "#MARCACUALQUIERA", "#CONTINUE"},
        {BoosterType::DoubleScore, {0.95f, 0.6f, 0.8f, 1}, "#PUNTOSDOBLES", "#BOOSTER_3", "#DESC2", "#CONTINUE"},
    }};
}

void BoosterTutorialView::OnEnable() {
    // The button closes the card directly; the presenter is not told.
    if (Engine::Button* button = _nextButton.Get()) button->onClick.Add(this, &BoosterTutorialView::CloseTutorial);
}

void BoosterTutorialView::OnDisable() {
    if (Engine::Button* button = _nextButton.Get())
        button->onClick.Remove(this, &BoosterTutorialView::CloseTutorial);
}

// Writes the whole card before showing it, so the previous card's wording is never seen during the
// fade. A missing localization falls back to the keys.
void BoosterTutorialView::SetTutorial(const BoosterTutorialInfo& card, const LocalizationData* localization) {
    const auto set = [localization](const Engine::Ref<Engine::Text>& label, const std::string& key) {
        if (Engine::Text* text = label.Get()) text->SetText(localization ? localization->GetText(key) : key);
    };
    set(_title, card.Title);
    set(_tip1, card.Tip_1);
    set(_tip2, card.Tip_2);
    set(_nextText, card.ButtonText);
    // Despite its name, BackgroundSprite is a colour, and it tints the card and not the dark layer
    // around it.
    if (Engine::Image* background = _backgroundImage.Get()) background->SetColor(card.BackgroundSprite);
    ShowTutorial();
}

void BoosterTutorialView::ShowTutorial() {
    // Activates the object and fades it from clear to opaque in half a second. Without a canvas
    // group the card simply appears at once.
    Engine::CanvasGroup* canvas = _canvas.Get();
    gameObject()->SetActive(true);
    if (!canvas) return;
    canvas->SetAlpha(0);
    // Clicks are held from the first moment of the fade, when the card is still nearly invisible,
    // so they do not reach the match below.
    canvas->SetBlocksRaycasts(true);
    Engine::Tween::To(
        canvas, [canvas] { return canvas->alpha(); }, [canvas](float a) { canvas->SetAlpha(a); }, 1, 0.5f)
        .SetTarget(canvas);
}

void BoosterTutorialView::CloseTutorial() {
    // Undoes what ShowTutorial set. There is no fade on the way out, as the object is switched off
    // at once.
    if (Engine::CanvasGroup* canvas = _canvas.Get()) canvas->SetBlocksRaycasts(false);
    gameObject()->SetActive(false);
}

Engine::Template BoosterTutorialView::PlaceholderTemplate() {
    return Engine::Template(
        "BoosterTutorialView",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            OwnLayer(root);
            auto* view = root.AddComponent<BoosterTutorialView>();
            // The group sits on the root, so the fade covers the dark layer and the card together.
            view->_canvas = root.AddComponent<Engine::CanvasGroup>();
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
            Engine::Image* card = WB::Picture("Card", root.transform(), {860, 900}, {0, 0});
            view->_backgroundImage = card;
            Engine::Transform* c = card->transform();
            view->_title = Line("Title", c, {780, 110}, 330, 60);
            view->_tip1 = Line("Tip1", c, {780, 220}, 120, 40);
            view->_tip2 = Line("Tip2", c, {780, 220}, -120, 40);
            Engine::Text* next = nullptr;
            view->_nextButton = WB::LabelledButton("NextButton", c, {340, 110}, {0, -360}, {0.95f, 0.78f, 0.25f, 1}, "",
                                                   40, INK, &next);
            view->_nextText = next;
        },
        true);
}

void BoosterTutorialPresenter::Start() {
    if (_viewObject) _view = _viewObject->GetComponent<BoosterTutorialView>();
}

#ifdef ZUV_DEVELOPER_TOOLS
void BoosterTutorialPresenter::Update() {
    // The card comes up on the press only, not on each frame while the key is held.
    if (!Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>('k'))) return;
    Engine::Debug::Log(CONSOLE_LINE);
    ShowTutorial();
}
#endif

void BoosterTutorialPresenter::ShowTutorial() {
    // An empty list has to stop here, because its size is the divisor below.
    if (!_view || _data.data.empty()) return;
    const auto count = static_cast<int>(_data.data.size());
    // The counter keeps growing and is wrapped only for the lookup: with three cards, requests 0,
    // 1 and 2 show each card once and request 3 shows the first again, as 3 % 3 is 0.
    _view->SetTutorial(_data.data[static_cast<std::size_t>(i % count)], _LocalizationData);
    ++i;
}

Engine::Template BoosterTutorialPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<BoosterTutorialPresenter>("BoosterTutorialPresenter",
                                                                    BoosterTutorialView::PlaceholderTemplate());
}

}  // namespace Bingo
