/*
 * Builds and runs the two explainer scenes, the quick tutorial and the advanced tips. Both share
 * one frame, and a scroller inside it owns the pages and the current page number. The frame is
 * built inactive, wired up and then activated, so that Awake can subscribe to the scroller. The
 * scroller's events then drive everything: its start begins the automatic turning, and each page
 * change refills the texts around the page. Closing goes through the scroller too and comes back
 * by onClose, where m_closed lets it through once.
 */
#include "Games/Sumtor/Tutorial/TipsPages.h"

#include <functional>
#include <optional>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Sumtor/Tutorial/OnboardingEvent.h"

namespace Sumtor {

using namespace VEDErire::WidgetBuild;

namespace {
// Solitaire words the same page keys for its own rules.
constexpr const char* GAME_TEXTS = "Sumtor";
}  // namespace

// The index is the scroller's page index, so the order must match the page templates. An empty key
// blanks its label.
const std::array<ExplainerPageTexts, 5> QuickTutorialView::PAGES = {{
    {"#QUICKTUT_PAGE0_TITLE", "", "#QUICKTUT_PAGE0_BOT", "#QUICKTUT_MORE"},
    {"#QUICKTUT_PAGE1_TITLE", "#QUICKTUT_PAGE1_TOP", "#QUICKTUT_PAGE1_BOT", "#QUICKTUT_NEXT"},
    {"#QUICKTUT_PAGE2_TITLE", "#QUICKTUT_PAGE2_TOP", "#QUICKTUT_PAGE2_BOT", "#QUICKTUT_NEXT"},
    {"#QUICKTUT_PAGE3_TITLE", "#QUICKTUT_PAGE3_TOP", "#QUICKTUT_PAGE3_BOT", "#QUICKTUT_NEXT"},
    {"#QUICKTUT_PAGE4_TITLE", "#QUICKTUT_PAGE4_TOP", "#QUICKTUT_PAGE4_BOT", "#QUICKTUT_DONE"},
}};

// The first title and the button words are shared with the quick tutorial. Pages with empty
// descriptions leave the words to their own contents.
const std::array<ExplainerPageTexts, 5> AdvancedTips::PAGES = {{
    {"#QUICKTUT_PAGE0_TITLE", "", "#QUICKTUT1_PAGE0_BOT", "#QUICKTUT_MORE"},
    {"#QUICKTUT1_PAGE1_TITLE", "#QUICKTUT1_PAGE1_TOP", "#QUICKTUT1_PAGE1_BOT", "#QUICKTUT_NEXT"},
    {"#QUICKTUT1_PAGE2_TITLE", "#QUICKTUT1_PAGE2_TOP", "", "#QUICKTUT_NEXT"},
    {"#QUICKTUT1_PAGE3_TITLE", "#QUICKTUT1_PAGE3_TOP", "", "#QUICKTUT_NEXT"},
    {"#QUICKTUT1_PAGE4_TITLE", "", "", "#QUICKTUT_DONE"},
}};

void TipsExplainer::Awake() {
    // The scroller makes its pages at its start: the texts follow from there.
    if (Kits::QuickTutorialController* scroller = _scrollPages.Get()) {
        // The ids are kept because OnDestroy needs them to remove these two listeners.
        m_initId = scroller->onInitScroll.Add([this] { OnInitScroll(); });
        m_pageId = scroller->onPageChanged.Add([this](int) { OnScrollChangedPage(); });
        m_subscribed = true;
        scroller->onClose = [this] { CloseOnce(); };
    }
}

void TipsExplainer::Start() {
    if (Engine::Button* close = _close.Get()) close->onClick.Add([this] { RequestClose(); });
    if (Engine::Button* next = _next.Get()) {
        // LastNext has to come before the listener that turns the page. On the last page it closes
        // first, and m_closed then stops the turn. In the other order, a press on the page before
        // the last would turn to the last page and LastNext could close it in the same press.
        next->onClick.Add(this, &TipsExplainer::LastNext);
        // The scroller's own next turns the other pages.
        Engine::Ref<Kits::QuickTutorialController> scroller = _scrollPages;
        next->onClick.Add([this, scroller] {
            if (!m_closed)
                if (Kits::QuickTutorialController* pages = scroller.Get()) pages->NextPage();
        });
    }
}

void TipsExplainer::OnDestroy() {
    // The ids mean something only if Awake found a scroller.
    if (!m_subscribed) return;
    if (Kits::QuickTutorialController* scroller = _scrollPages.Get()) {
        scroller->onInitScroll.Remove(m_initId);
        scroller->onPageChanged.Remove(m_pageId);
        // The handlers capture this object, so none may stay behind in a scroller that outlives
        // it.
        scroller->onClose = nullptr;
    }
    m_subscribed = false;
}

void TipsExplainer::OnInitScroll() {
    Init();
}

void TipsExplainer::Init() {
    StartRoutine(DoAutomaticPagesScroll());
    if (Kits::QuickTutorialController* scroller = _scrollPages.Get()) scroller->ShowPage(0);
    // Filled directly, so the first page has its texts whether or not ShowPage(0) reports a
    // change.
    UpdateDescriptionText();
}

void TipsExplainer::OnScrollChangedPage() {
    UpdateDescriptionText();
}

void TipsExplainer::LastNext() {
    if (CurrentPage() == LAST_PAGE) RequestClose();
}

void TipsExplainer::RequestClose() {
    // Through the scroller, so that it is closed as well; it hands back through onClose.
    if (Kits::QuickTutorialController* scroller = _scrollPages.Get())
        scroller->FinishQuickTutorial();
    else
        CloseOnce();
}

void TipsExplainer::CloseOnce() {
    if (m_closed) return;
    // Set before Close, so that a call coming back from inside it returns at once. The flag also
    // ends the automatic turning and blocks the next button.
    m_closed = true;
    Close();
}

int TipsExplainer::CurrentPage() const {
    const Kits::QuickTutorialController* scroller = _scrollPages.Get();
    // The -1 for a missing scroller fails the range checks in both UpdateDescriptionText methods.
    return scroller ? scroller->CurrentPage() : -1;
}

// Offers one automatic turn per page and takes it only if the reader is on that page. With five
// pages i runs from 0 to 3. A reader who has already gone to page 2 by hand sees nothing at i = 0
// and 1, and is turned to page 3 at i = 2. One who has gone back behind i is not turned until
// their page and i meet again.
Engine::Routine TipsExplainer::DoAutomaticPagesScroll() {
    co_await Engine::WaitSeconds(DELAY_BEFORE_FIRST_AUTOMATIC_SCROLL);
    const Kits::QuickTutorialController* scroller = _scrollPages.Get();
    // Counted after the first delay; with no scroller the count is 0 and the loop does not run.
    const int count = scroller ? scroller->PageCount() : 0;
    for (int i = 0; i < count - 1; ++i) {
        co_await Engine::WaitSeconds(DELAY_BETWEEEN_AUTOMATIC_SCROLL);
        // The explainer may have been closed during the wait.
        if (m_closed) co_return;
        if (CurrentPage() == i) {
            TurnAutomatically(i);
            // Raised for automatic turns only, not for those made by the reader.
            OnPageChangedAutomatically.Invoke();
        }
    }
}

Kits::GameLocalizationManager* TipsExplainer::Texts() {
    // Looked up on first use, and again as long as the reference is empty; callers must expect
    // null.
    if (!_gameLocalizationManager) _gameLocalizationManager = Kits::GameLocalizationManager::Instance();
    return _gameLocalizationManager.Get();
}

void TipsExplainer::Fill(const Engine::Ref<Engine::Text>& label, const std::string& key) {
    Engine::Text* text = label.Get();
    if (!text) return;
    // An empty key or missing localization clears the label, so that words of the previous page do
    // not stay.
    Kits::GameLocalizationManager* texts = key.empty() ? nullptr : Texts();
    text->SetText(texts ? texts->GetGameLocalizedValue(GAME_TEXTS, key) : std::string());
}

void TipsExplainer::FillImage(const Engine::Ref<Engine::Image>& image, const std::string& key) {
    Engine::Image* picture = image.Get();
    Kits::GameLocalizationManager* texts = Texts();
    // Unlike Fill, this leaves the picture as it is when there is no localization.
    if (!picture || !texts) return;
    if (std::optional<Engine::Sprite> sprite = texts->GetLocalizedImage(key)) {
        picture->SetSprite(*sprite);
        return;
    }
    // No picture yet: its box says in words what it shows.
    if (auto* caption = picture->GetComponentInChildren<Engine::Text>()) caption->SetText(texts->GetGameLocalizedValue(GAME_TEXTS, key));
}

void TipsExplainer::FillTexts(const ExplainerPageTexts& texts) {
    Fill(_title, texts.title);
    Fill(_descriptionTop, texts.top);
    Fill(_descriptionBot, texts.bottom);
    Fill(_nextLabel, texts.next);
}

void QuickTutorialView::TurnAutomatically(int page) {
    // The page after this one exists, since the automatic turning stops before the last page.
    if (Kits::QuickTutorialController* scroller = _scrollPages.Get()) scroller->ShowPage(page + 1);
}

void QuickTutorialView::UpdateDescriptionText() {
    const int page = CurrentPage();
    // Outside the table the labels keep their present texts.
    if (page < 0 || page >= static_cast<int>(PAGES.size())) return;
    FillTexts(PAGES[static_cast<std::size_t>(page)]);
}

void QuickTutorialView::FinishQuickTutorial() {
    // Sent before the screen is closed, and also when there is no scroller to close.
    SendQuickTutorialEvent();
    if (Kits::QuickTutorialController* scroller = _scrollPages.Get()) scroller->CloseScreen();
}

void AdvancedTips::ShowAdvancedTipsScene() {
    // Additive, so the scene that opened the tips stays loaded; CloseTips unloads only the tips.
    Engine::SceneManager::LoadSceneAsync(ADVANCED_TIPS_SCENE, Engine::LoadSceneMode::Additive);
}

void AdvancedTips::CloseTips() {
    Engine::SceneManager::UnloadSceneAsync(ADVANCED_TIPS_SCENE);
}

void AdvancedTips::TurnAutomatically(int) {
    // The page number is not needed: the caller has just checked that it is the current one, and
    // NextPage goes on from there.
    if (Kits::QuickTutorialController* scroller = _scrollPages.Get()) scroller->NextPage();
}

// Copies the references of the page contents into this view once. Before the scroller has pages it
// returns without setting m_taken, so the next text update tries again.
void AdvancedTips::TakePageContents() {
    if (m_taken) return;
    Kits::QuickTutorialController* scroller = _scrollPages.Get();
    if (!scroller || scroller->PageCount() == 0) return;
    m_taken = true;
    // Gives null for a missing page or one of another kind, and its fields then stay empty.
    auto page = [scroller](int index) -> AdvancedTipsPage* {
        Kits::Page* found = scroller->PageAt(index);
        return found ? dynamic_cast<AdvancedTipsPage*>(found) : nullptr;
    };
    // Indexes count from 0 while the field names count from 1: index 1 fills the Page2 fields, 3
    // the Page4 fields and 4 the Page5 fields.
    if (AdvancedTipsPage* streaks = page(1)) {
        _textPage2Turn = streaks->_turn;
        _textPage2Streak = streaks->_streak;
        _textPage2Bonus = streaks->_bonus;
        _imgPage2Great = streaks->_streakImages[0];
        _imgPage2Super = streaks->_streakImages[1];
        _imgPage2Mega = streaks->_streakImages[2];
        _imgPage2Monster = streaks->_streakImages[3];
        _imgPage2Crazy = streaks->_streakImages[4];
    }
    if (AdvancedTipsPage* time = page(3)) {
        _textPage4PointsPerSecond = time->_pointsPerSecond;
        _textPage4Tip1 = time->_tip1;
        _textPage4Tip2 = time->_tip2;
    }
    if (AdvancedTipsPage* last = page(4)) {
        _textPage5Tip3 = last->_tip3;
        _textPage5Tip4 = last->_tip4;
        _imgPage5NoBust = last->_noBust;
    }
}

void AdvancedTips::UpdateDescriptionText() {
    // Must come first, as the fills below write through the references it collects.
    TakePageContents();
    const int page = CurrentPage();
    if (page >= 0 && page < static_cast<int>(PAGES.size())) FillTexts(PAGES[static_cast<std::size_t>(page)]);
    // These contents are filled at every update, whatever page is showing; Fill and FillImage skip
    // references that are still empty.
    Fill(_textPage2Turn, "#TURN");
    Fill(_textPage2Streak, "#STREAK");
    Fill(_textPage2Bonus, "#BONUS");
    // Same order as STREAK_IMAGES, because the loop pairs the two by index.
    const std::array<Engine::Ref<Engine::Image>*, 5> images = {&_imgPage2Great, &_imgPage2Super, &_imgPage2Mega,
                                                               &_imgPage2Monster, &_imgPage2Crazy};
    for (std::size_t i = 0; i < images.size(); ++i) FillImage(*images[i], STREAK_IMAGES[i]);
    Fill(_textPage4PointsPerSecond, "#POINTS_PER_SECOND");
    Fill(_textPage4Tip1, "#ADVANCED_TIPS_1");
    Fill(_textPage4Tip2, "#ADVANCED_TIPS_2");
    Fill(_textPage5Tip3, "#ADVANCED_TIPS_3");
    Fill(_textPage5Tip4, "#ADVANCED_TIPS_4");
    FillImage(_imgPage5NoBust, "#NO_BUST");
}

namespace {

const Engine::Color INK{0.12f, 0.16f, 0.14f, 1};
const Engine::Color BOX{0.96f, 0.94f, 0.86f, 1};
const Engine::Color PICTURE{0.75f, 0.82f, 0.78f, 1};

Engine::Text* PageText(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                       Engine::Vector2 position, int fontSize) {
    return Caption(name, parent, size, position, fontSize, "", INK, 18);
}

// A box for a picture, labelled with what it shows until the picture exists.
Engine::Image* PictureBox(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                          Engine::Vector2 position, const std::string& caption) {
    Engine::Image* box = Picture(name, parent, size, position);
    box->SetColor(PICTURE);
    // Keeps the box from catching pointer input meant for what lies beneath it.
    box->SetRaycastTarget(false);
    // The caption is a child of the box, which is how FillImage finds it. It is 20 narrower and 16
    // lower than the box: 600 by 284 inside a 620 by 300 picture.
    PageText("Placeholder", box->transform(), {size.x - 20, size.y - 16}, {}, 28)->SetText(caption);
    return box;
}

// The middle of a page, between the two descriptions; its parts are the page's own.
Engine::Template PageTemplate(const std::string& name, std::function<void(Engine::Transform*, AdvancedTipsPage*)> fill,
                              bool advanced) {
    return Engine::Template(
        name,
        [fill, advanced](Engine::GameObject& root) {
            // The builder captures fill and advanced by value, since it can run long after
            // PageTemplate has returned.
            Stretch(&root);
            Engine::GameObject* middle = Element("Content", root.transform(), {1300, 330}, {0, 0});
            // Quick tutorial pages pass null to fill, so a filler that uses its page argument
            // needs advanced to be true.
            AdvancedTipsPage* page = advanced ? root.AddComponent<AdvancedTipsPage>() : nullptr;
            if (!advanced) root.AddComponent<QuickTutorialPage>();
            fill(middle->transform(), page);
        },
        true);
}

Engine::Template PicturePage(const std::string& name, const std::string& caption, bool advanced) {
    return PageTemplate(
        name, [caption](Engine::Transform* t, AdvancedTipsPage*) { PictureBox("Picture", t, {620, 300}, {}, caption); },
        advanced);
}

std::vector<Engine::Template> QuickTutorialPageTemplates() {
    // In the order of QuickTutorialView::PAGES: "Page1" goes with index 0.
    return {PicturePage("Page1", "Picture: four columns and the card to place", false),
            PicturePage("Page2", "Picture: a column that makes 21", false),
            PicturePage("Page3", "Picture: five cards in one column", false),
            PicturePage("Page4", "Picture: the wild black jack", false),
            PicturePage("Page5", "Picture: the clock and the time bonus", false)};
}

std::vector<Engine::Template> AdvancedTipsPageTemplates() {
    auto streaks = PageTemplate(
        "Page2",
        [](Engine::Transform* t, AdvancedTipsPage* page) {
            // The headings stay blank here and get their words from
            // AdvancedTips::UpdateDescriptionText, through the references stored in the page.
            page->_turn = PageText("Turn", t, {240, 50}, {-420, 140}, 30);
            page->_streak = PageText("Streak", t, {420, 50}, {0, 140}, 30);
            page->_bonus = PageText("Bonus", t, {240, 50}, {420, 140}, 30);
            static constexpr const char* BONUSES[] = {"250", "500", "750", "1000", "1250"};
            // One row per streak length, 52 apart and 46 high. The first, i = 0, is labelled 2 at
            // y = 85 with 250 points; the last, i = 4, is labelled 6 at y = -123 with 1250.
            for (int i = 0; i < 5; ++i) {
                const float y = 85.0f - 52.0f * static_cast<float>(i);
                const std::string row = std::to_string(i + 2);
                PageText("Completions" + row, t, {240, 46}, {-420, y}, 28)->SetText(row);
                page->_streakImages[static_cast<std::size_t>(i)] = PictureBox("StreakPicture" + row, t, {420, 46}, {0, y}, "");
                PageText("Points" + row, t, {240, 46}, {420, y}, 28)->SetText(BONUSES[i]);
            }
        },
        true);
    auto time = PageTemplate(
        "Page4",
        [](Engine::Transform* t, AdvancedTipsPage* page) {
            page->_pointsPerSecond = PageText("PointsPerSecond", t, {1200, 60}, {0, 120}, 36);
            page->_tip1 = PageText("Tip1", t, {1200, 100}, {0, 20}, 30);
            page->_tip2 = PageText("Tip2", t, {1200, 100}, {0, -100}, 30);
        },
        true);
    auto last = PageTemplate(
        "Page5",
        [](Engine::Transform* t, AdvancedTipsPage* page) {
            page->_tip3 = PageText("Tip3", t, {760, 120}, {-250, 90}, 30);
            page->_tip4 = PageText("Tip4", t, {760, 120}, {-250, -60}, 30);
            page->_noBust = PictureBox("NoBustPicture", t, {380, 200}, {400, 10}, "");
        },
        true);
    // TakePageContents reads this order by index: streaks must stay at 1, time at 3 and last at 4.
    return {PicturePage("Page1", "Picture: the table and the clock", true),
            std::move(streaks),
            PicturePage("Page3", "Picture: completions one after another", true),
            std::move(time),
            std::move(last)};
}

Engine::Canvas* ExplainerCanvas(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::CreateUI(name);
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // Matches the height alone: a screen 2160 high doubles every size, however wide it is.
    scaler->matchWidthOrHeight = 1;
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(50);
    object->AddComponent<Engine::GraphicRaycaster>();
    // Comes after the scaler has its mode and reference size.
    canvas->FitToScreen();
    return canvas;
}

// The frame both explainers share: a box with the title, the descriptions over and under the
// page, next and close; the scroller's pages go between the descriptions.
template <class View>
View* BuildExplainer(const std::string& name, std::vector<Engine::Template> pages) {
    // Over the game its event system serves; alone it needs its own.
    if (!Engine::FindObjectOfType<Engine::EventSystem>())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::Canvas* canvas = ExplainerCanvas(name);
    Engine::Transform* c = canvas->transform();
    // Made before the box, so that it is drawn behind it and dims the whole screen.
    Engine::Image* shade = Picture("Shade", c, {0, 0});
    Stretch(shade->gameObject());
    shade->SetColor({0, 0, 0, 0.6f});
    Engine::Image* box = Picture("Box", c, {1500, 940});
    box->SetColor(BOX);
    Engine::Transform* b = box->transform();

    Engine::GameObject* object = Engine::GameObject::CreateUI("Explainer", b);
    Stretch(object);
    // Inactive while the parts are added, which holds back Awake until _scrollPages is set. Awake
    // on an active object would find no scroller and subscribe to nothing.
    object->SetActive(false);
    auto* scroller = object->AddComponent<Kits::QuickTutorialController>();
    scroller->pages = std::move(pages);
    scroller->LayOut(b, -505);
    auto* view = object->AddComponent<View>();
    view->_scrollPages = scroller;
    view->_title = PageText("Title", b, {1200, 90}, {0, 400}, 56);
    // The two descriptions span 180 to 330 and -325 to -175, which leaves 355 units between them
    // for the page content of 330.
    view->_descriptionTop = PageText("DescriptionTop", b, {1300, 150}, {0, 255}, 36);
    view->_descriptionBot = PageText("DescriptionBot", b, {1300, 150}, {0, -250}, 36);
    Engine::Text* next = nullptr;
    // TextButton hands back its label through the last argument, so the label can be styled and
    // then filled with each page's word.
    view->_next = TextButton("NextButton", b, {320, 100}, {540, -395}, &next);
    view->_next->template GetComponent<Engine::Image>()->SetColor({0.95f, 0.75f, 0.2f, 1});
    next->SetFontSize(36);
    next->SetColor(Engine::Color::Black());
    view->_nextLabel = next;
    Engine::Text* close = nullptr;
    view->_close = TextButton("CloseButton", b, {90, 90}, {690, 410}, &close);
    view->_close->template GetComponent<Engine::Image>()->SetColor({0.85f, 0.3f, 0.25f, 1});
    close->SetText("X");
    close->SetFontSize(44);
    close->SetColor(Engine::Color::White());
    // Only now, with every reference in place, may the view and the scroller wake.
    object->SetActive(true);
    return view;
}

}  // namespace

void BuildQuickTutorialScene(Engine::Scene&) {
    BuildExplainer<QuickTutorialView>("QuickTutorialCanvas", QuickTutorialPageTemplates());
}

void BuildAdvancedTipsScene(Engine::Scene&) {
    BuildExplainer<AdvancedTips>("AdvancedTipsCanvas", AdvancedTipsPageTemplates());
}

// Has to run before either scene is loaded by name, as ShowAdvancedTipsScene does.
void RegisterTipsScenes() {
    Engine::SceneManager::Register(QUICK_TUTORIAL_SCENE, BuildQuickTutorialScene);
    Engine::SceneManager::Register(ADVANCED_TIPS_SCENE, BuildAdvancedTipsScene);
}

}  // namespace Sumtor
