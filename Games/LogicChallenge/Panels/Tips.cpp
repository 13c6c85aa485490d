/*
 * Runs the help pages of the logic game in two forms. The paged form is built in code:
 * BuildTipMenuPanel stores one recipe per page, the panel's Start turns each recipe into a page
 * and a dot, and one index then drives page, dot and title together. A small scene controller
 * opens that panel after a short wait and hides the tutorial once the panel's close callback
 * arrives. The older panel keeps a single text and picture name and refills them from an index
 * that runs over two lists. Both forms change the global time scale and play their click sound
 * through the manager root.
 */
#include "Games/LogicChallenge/Panels/Tips.h"

#include <cmath>
#include <cstdio>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/MinigameData.h"
#include "Games/LogicChallenge/MinigameManager.h"

LocalizationTipTexts* LocalizationTipTexts::instance = nullptr;

// The first object to wake takes the slot. The comparison with this lets the holder run Awake
// again without removing itself, and the early return keeps a duplicate from taking over the
// pointer.
void LocalizationTipTexts::Awake() {
    if (instance && instance != this) {
        Engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

// A duplicate removed by Awake ends up here too, so the pointer is cleared only by the object that
// holds it.
void LocalizationTipTexts::OnDestroy() {
    if (instance == this) instance = nullptr;
}

namespace Logic {

namespace {

// Looked up on each use rather than stored, and null while there is no manager root, so callers
// test the result before playing a sound.
GameAudioManager* Audio() {
    ManagerController* root = ManagerController::Instance();
    return root ? root->AudioManager() : nullptr;
}

// An unset label is skipped, so a page may leave out a text without its Start having to check.
void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// Replaces each "{0}" in its own copy of the text. The search resumes behind the inserted value,
// so a value that itself holds "{0}" cannot loop forever. "{0} / {0}" with "1:30" becomes "1:30 /
// {0}" first, then the search goes on from position 4 and finds the second mark at 7.
std::string Fill(std::string text, const std::string& value) {
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

}  // namespace

// ---- pages

void TipPageIndicator::SwitchSelection(bool active) {
    // The two pictures get opposite states in one call, so a dot never shows both or neither when
    // both are set.
    SetShown(_selectedObject, active);
    SetShown(_notSelectedObject, !active);
}

void GeneralTip::Awake() {
    UpdateGameLocalizationManager();
}

void GeneralTip::UpdateGameLocalizationManager() {
    _gameLocalizationManager = Kits::GameLocalizationManager::Instance();
}

// The base page has an empty title; the numbered pages override this, and the panel asks for it
// each time it turns to a page.
std::string GeneralTip::GetTipTitle() {
    return {};
}

// Tries the lookup again if the manager did not exist when the page woke. Without a manager the
// key itself is returned, so a label reads "#TIP1_DESC" instead of staying blank.
std::string GeneralTip::Localized(const std::string& key) {
    if (!_gameLocalizationManager) UpdateGameLocalizationManager();
    return _gameLocalizationManager ? _gameLocalizationManager->GetLocalizedValue(key) : key;
}

// PageTemplate assigns the label fields before it activates the page, so they are in place when
// Start fills them.
void Tip1::Start() {
    SetLabel(_description, Localized("#TIP1_DESC"));
    SetLabel(_baseScore, Localized("#TIP_BASE_SCORE"));
    SetLabel(_timeBonus, Localized("#TIP_TIME_BONUS"));
    SetLabel(_fastAndBonus, Localized("#TIP1_FAST_TIME"));
}

std::string Tip1::GetTipTitle() {
    return Localized("#TIP1_TITLE");
}

void Tip2::Start() {
    SetLabel(_description, Localized("#TIP2_DESC"));
    SetLabel(_baseScore, Localized("#TIP2_BASE_SCORE"));
    // On this page _timeBonus carries the game-over text; the layout below ties it to the card
    // named "GameOver".
    SetLabel(_timeBonus, Localized("#TIP2_GAME_OVER"));
}

std::string Tip2::GetTipTitle() {
    return Localized("#TIP2_TITLE");
}

void Tip3::Start() {
    SetLabel(_description, Localized("#TIP3_DESC"));
    // The word is looked up once and the number is appended, so the number follows the word in
    // every language.
    const std::string round = Localized("#TIP_ROUND");
    SetLabel(_round1, round + " 1");
    SetLabel(_round2, round + " 2");
    SetLabel(_round3, round + " 3");
}

std::string Tip3::GetTipTitle() {
    return Localized("#TIP3_TITLE");
}

// Drops any fraction of a second, then splits the rest: 90 gives 90 / 60 = 1 and 90 % 60 = 30, so
// "1:30", while 65 gives "1:05" thanks to the two-digit padding. The member time is rewritten on
// every call.
std::string Tip4::GetTotalTime() {
    const int seconds = static_cast<int>(ManagerController::PLAY_TIME);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    time = text;
    return time;
}

void Tip4::Start() {
    SetLabel(_description, Fill(Localized("#TIP4_DESC"), GetTotalTime()));
}

std::string Tip4::GetTipTitle() {
    // The title and the description both take their time from GetTotalTime, so they cannot
    // disagree about the length.
    return Fill(Localized("#TIP4_TITLE"), GetTotalTime());
}

// ---- the paged tips

void TipMenuPanel::Start() {
    // Pages and dots are added in template order, so one index serves both lists. StartTutorial
    // depends on this loop having run.
    for (const Engine::Template& page : _tipTemplates) {
        Engine::GameObject* copy = Engine::Instantiate(page, _tipsContainer.Get());
        GeneralTip* tip = copy->GetComponent<GeneralTip>();
        copy->SetActive(false);
        // Stored even when the component is missing, so that later pages keep their numbers; Page
        // then returns null and its callers test for that.
        _tips.push_back(tip);
        // Without a dot template the dot list stays empty, Indicator returns null and paging works
        // without dots.
        if (_pageIndicatorTemplate) {
            Engine::GameObject* dot = Engine::Instantiate(_pageIndicatorTemplate, _pageIndicatorContainer.Get());
            TipPageIndicator* indicator = dot->GetComponent<TipPageIndicator>();
            if (indicator) indicator->SwitchSelection(false);
            _pageIndicators.push_back(indicator);
        }
    }
    // The buttons were created as close, next, previous. These two moves make the row read
    // previous, close, next, since the layout group follows sibling order.
    if (_nextTipButton) _nextTipButton->transform()->SetAsLastSibling();
    if (_previousTipButton) _previousTipButton->transform()->SetAsFirstSibling();
}

void TipMenuPanel::OnEnable() {
    // Added on every enable and taken off on every disable, so switching the panel off and on does
    // not make one click count twice.
    if (_closeTipButton) _closeTipButton->onClick.Add(this, &TipMenuPanel::CloseTipPanel);
    if (_nextTipButton) _nextTipButton->onClick.Add(this, &TipMenuPanel::NextTip);
    if (_previousTipButton) _previousTipButton->onClick.Add(this, &TipMenuPanel::PreviousTip);
}

void TipMenuPanel::OnDisable() {
    // Clear names no handler, so do not expect listeners added to these buttons from elsewhere to
    // survive a disable.
    for (Engine::Button* button : {_closeTipButton.Get(), _nextTipButton.Get(), _previousTipButton.Get()})
        if (button) button->onClick.Clear();
}

// An index outside the lists does nothing. NextTip relies on this when it hides page -1 on its
// first step.
void TipMenuPanel::ShowPage(int index, bool shown) {
    if (GeneralTip* tip = Page(index)) tip->gameObject()->SetActive(shown);
    if (TipPageIndicator* indicator = Indicator(index)) indicator->SwitchSelection(shown);
}

// Call this after Start has made the pages. With no pages, NextTip sees 0 >= 0 and closes the
// panel at once, which also calls the callback.
void TipMenuPanel::StartTutorial(std::function<void()> callback) {
    _launchGameEvent = std::move(callback);
    if (_panelAnimations) _panelAnimations->EnablePanel(true);
    _tipIndex = -1;
    // Closing leaves the last page switched on, so a second run has to hide them all before it
    // begins again.
    for (int i = 0; i < PageCount(); ++i) ShowPage(i, false);
    // Steps from -1 to 0, so the first page gets its dot and title the same way as the later ones.
    NextTip();
}

void TipMenuPanel::NextTip() {
    // Going on from the last page closes the panel. With four pages the index runs from 0 to 3,
    // and at 3 the test is 4 >= 4.
    if (_tipIndex + 1 >= PageCount()) {
        CloseTipPanel();
        return;
    }
    ShowPage(_tipIndex, false);
    ++_tipIndex;
    ShowPage(_tipIndex, true);
    if (_tipPanelTitle) _tipPanelTitle->SetText(Page(_tipIndex) ? Page(_tipIndex)->GetTipTitle() : std::string());
}

void TipMenuPanel::PreviousTip() {
    // Stops at the first page, and also covers -1, the value before the tips have been started.
    if (_tipIndex <= 0) return;
    ShowPage(_tipIndex, false);
    --_tipIndex;
    ShowPage(_tipIndex, true);
    if (_tipPanelTitle) _tipPanelTitle->SetText(Page(_tipIndex) ? Page(_tipIndex)->GetTipTitle() : std::string());
}

// Reached from the close button and from NextTip on the last page. The callback is tested first
// because calling an empty std::function throws.
void TipMenuPanel::CloseTipPanel() {
    if (_launchGameEvent) _launchGameEvent();
    Engine::Time::SetTimeScale(1);
    if (_panelAnimations) _panelAnimations->EnablePanel(false);
    if (GameAudioManager* audio = Audio()) audio->PlayClickHelpButton();
}

// ---- the tips scene

void TipsTutorialScene::Start() {
    StartRoutine(OpenSoon());
}

Engine::Routine TipsTutorialScene::OpenSoon() {
    // The delay leaves time for the panel's own Start to create its pages.
    co_await Engine::WaitSeconds(0.1f);
    // The panel stores this callback with a bare pointer to the controller, so the controller must
    // live as long as the panel can still be closed.
    if (_tipPanel) _tipPanel->StartTutorial([this] { FinishTutorial(); });
}

void TipsTutorialScene::FinishTutorial() {
    StartRoutine(CloseSoon());
}

Engine::Routine TipsTutorialScene::CloseSoon() {
    // FinishTutorial is called from inside CloseTipPanel. Waiting here lets that method finish, so
    // the closing animation and click sound start before the tutorial is hidden.
    co_await Engine::WaitSeconds(0.1f);
    Kits::VedErireAdapter::HideTutorial();
}

// ---- the older tips panel

void TipPanel::DisplayFromMainMenu() {
    // Stops game time while the tips are read; Btn_OnTipPanelCloseClick sets it back to 1.
    Engine::Time::SetTimeScale(0);
    _currentTipIndex = 0;
    UpdateTipForCurrentIndex();
    SetShown(_tipPlayButton, false);
    SetShown(_tipCloseButton, true);
    SetShown(_changeTipButtons, true);
    EnablePanel(true);
}

// One index covers both lists, the extra tips first. With two extra tips, index 1 is the second of
// them, index 2 is mini-game 0 and index 6 is mini-game 4. If the manager, its list or the entry
// is missing, the former text and pictures stay.
void TipPanel::UpdateTipForCurrentIndex() {
    const int extra = static_cast<int>(_extraTips.Tips.size());
    if (_currentTipIndex < extra) {
        const TipsList::Tip& tip = _extraTips.Tips[_currentTipIndex];
        _shownImage = tip.Sprite;
        SetLabel(_tipText, tip.Text);
    } else {
        ManagerController* root = ManagerController::Instance();
        const MinigameDataList* list = root ? root->GetMinigameDataList() : nullptr;
        if (const MinigameData* data = list ? list->GetMinigame(_currentTipIndex - extra) : nullptr) {
            SetLabel(_tipText, data->TipText);
            _shownImage = data->TipImage;
            _shownBackground = data->TipBackgroundImage;
        }
    }
    // The arrows vanish at the ends: no previous at 0, no next at _maxTipIndex.
    SetShown(_previousButton, _currentTipIndex > 0);
    SetShown(_nextButton, _currentTipIndex < _maxTipIndex);
}

void TipPanel::Btn_OnNextTipClick() {
    // Returns before the sound as well, so a click past the end is silent.
    if (_currentTipIndex >= _maxTipIndex) return;
    ++_currentTipIndex;
    UpdateTipForCurrentIndex();
    if (GameAudioManager* audio = Audio()) audio->PlayClickHelpButton();
}

void TipPanel::Btn_OnPreviousTipClick() {
    if (_currentTipIndex <= 0) return;
    --_currentTipIndex;
    UpdateTipForCurrentIndex();
    if (GameAudioManager* audio = Audio()) audio->PlayClickHelpButton();
}

// Shows the tip of one given mini-game, so the paging buttons are hidden and the current index is
// left alone. The text comes from SetMinigameTipText in both cases, and the picture from
// SetMinigameTipSprite when ConfigsTipInGame is set, so those setters have to be called first.
void TipPanel::DisplayFromPauseMenu(const MinigameData& minigameData) {
    Engine::Time::SetTimeScale(1);
    if (minigameData.ConfigsTipInGame) {
        _shownImage = _minigameTipSprite;
    } else {
        _shownBackground = minigameData.TipBackgroundImage;
        _shownImage = minigameData.TipImage;
    }
    SetLabel(_tipText, m_minigameTipText);
    SetShown(_tipPlayButton, false);
    SetShown(_changeTipButtons, false);
    SetShown(_tipCloseButton, true);
    EnablePanel(true);
}

void TipPanel::EnablePanel(bool enable) {
    if (_panelAnimations) _panelAnimations->EnablePanel(enable);
}

// Switches the panel's object off directly instead of playing the closing animation, then starts
// the countdown from 3.
void TipPanel::Btn_OnTipPanelPlayClick() {
    SetShown(_tipPanel, false);
    ManagerController* root = ManagerController::Instance();
    if (root && root->MinigameManager()) root->MinigameManager()->StartCountDown(3);
    if (GameAudioManager* audio = Audio()) audio->PlayClickHelpButton();
}

void TipPanel::Btn_OnTipPanelCloseClick() {
    Engine::Time::SetTimeScale(1);
    EnablePanel(false);
    if (GameAudioManager* audio = Audio()) audio->PlayClickHelpButton();
}

// ---- layout of the paged tips

namespace {

namespace WB = VEDErire::WidgetBuild;

const Engine::Color PANEL{0.12f, 0.16f, 0.3f, 1};
const Engine::Color CARD{0.2f, 0.25f, 0.42f, 1};
const Engine::Color GOLD{1, 0.82f, 0.3f, 1};
const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color INK{0.08f, 0.08f, 0.12f, 1};
constexpr Engine::Vector2 PAGE{900, 900};

// Starts empty, as the page's Start supplies the words. The last argument is two thirds of the
// font size in whole numbers: 48 gives 32 and 44 gives 29.
Engine::Text* Paragraph(const char* name, Engine::Transform* parent, Engine::Vector2 size, float y, int font,
                        Engine::Color color = WHITE) {
    Engine::Text* text = WB::Caption(name, parent, size, {0, y}, font, "", color, font * 2 / 3);
    return text;
}

// A labelled box, a plain shape standing for a picture of the rules.
Engine::Text* Card(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 position,
                   Engine::Color color, int font) {
    // Returns the label and not the box, because the page needs only the text to fill. The label
    // is 30 narrower and 20 lower than its box, so a 400 by 200 card has 370 by 180 for words.
    Engine::GameObject* box = WB::TintedBox(name, parent, size, position, color);
    return WB::Caption("Label", box->transform(), {size.x - 30, size.y - 20}, {}, font, "", WHITE, font * 2 / 3);
}

// Makes a recipe, not a page: the lambda runs when the template is instantiated. It holds its own
// copy of build, because the caller's argument is gone by then.
template <class T>
Engine::Template PageTemplate(const char* name, std::function<void(T&, Engine::Transform*)> build) {
    return Engine::Template(
        name,
        [build](Engine::GameObject& root) {
            // Kept inactive until build has set the fields, so the page does not wake with empty
            // references.
            root.SetActive(false);
            WB::Stretch(&root);
            T* tip = root.AddComponent<T>();
            build(*tip, root.transform());
            root.SetActive(true);
        },
        true);
}

Engine::Template IndicatorTemplate() {
    return Engine::Template(
        "PageDot",
        [](Engine::GameObject& root) {
            // The row does not size its children, so each dot needs a fixed size of its own.
            if (auto* rect = WB::RectOf(&root)) rect->SetSizeDelta({40, 40});
            auto* indicator = root.AddComponent<TipPageIndicator>();
            indicator->_notSelectedObject = WB::TintedBox("Off", root.transform(), {24, 24}, {}, {0.6f, 0.6f, 0.7f, 1});
            indicator->_selectedObject = WB::TintedBox("On", root.transform(), {36, 36}, {}, GOLD);
        },
        true);
}

}  // namespace

// Keep the order: holder off, parts and templates set, holder on. Waking runs OnEnable, which
// needs the buttons, and Start, which needs the templates and containers.
TipMenuPanel* BuildTipMenuPanel(Engine::Transform* parent) {
    Engine::GameObject* holder = Engine::GameObject::CreateUI("TipsLayer", parent);
    WB::Stretch(holder);
    // Woken once its buttons are in place.
    holder->SetActive(false);
    auto* panel = holder->AddComponent<TipMenuPanel>();

    Engine::GameObject* overlay = Engine::GameObject::CreateUI("TipsPopup", holder->transform());
    WB::Stretch(overlay);
    overlay->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
    overlay->AddComponent<Engine::CanvasGroup>();
    auto* animation = overlay->AddComponent<PanelScaleInFadeOut>();
    // Only the popup is hidden, not the holder, so the panel component can wake and make its pages
    // before anything is seen.
    overlay->SetActive(false);
    Engine::GameObject* box = WB::TintedBox("TipsPanel", overlay->transform(), {980, 1400}, {0, 0}, PANEL);
    animation->_panel = box->transform();
    panel->_panelAnimations = animation;
    Engine::Transform* b = box->transform();

    panel->_tipPanelTitle = WB::Caption("Title", b, {900, 110}, {0, 600}, 64, "", GOLD, 36);
    Engine::GameObject* pages = WB::Element("Pages", b, PAGE, {0, 40});
    panel->_tipsContainer = pages->transform();

    Engine::GameObject* dots = WB::Element("PageDots", b, {400, 50}, {0, -470});
    auto* row = dots->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(20);
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The group only places its children, so they keep their own sizes. Four dots take 4 * 40 + 3
    // * 20 = 220 of the 400 available.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    panel->_pageIndicatorContainer = dots->transform();
    panel->_pageIndicatorTemplate = IndicatorTemplate();

    Engine::GameObject* buttons = WB::Element("Buttons", b, {900, 120}, {0, -590});
    auto* line = buttons->AddComponent<Engine::HorizontalLayoutGroup>();
    line->SetSpacing(30);
    line->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    line->SetChildControlWidth(false);
    line->SetChildControlHeight(false);
    line->SetChildForceExpandWidth(false);
    line->SetChildForceExpandHeight(false);
    Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
    // Falls back to the key as GeneralTip::Localized does. The words are fetched once, while the
    // panel is being built.
    auto word = [texts](const char* key) { return texts ? texts->GetLocalizedValue(key) : std::string(key); };
    auto button = [&](const char* name, const char* key) {
        Engine::Text* label = nullptr;
        Engine::Button* made =
            WB::LabelledButton(name, buttons->transform(), {260, 110}, {}, GOLD, word(key), 44, INK, &label);
        // Longer translations shrink from 44 down to 28 to fit the 260 wide button. Three buttons
        // and two gaps take 840 of the row's 900.
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(28);
        label->SetResizeTextMaxSize(44);
        made->gameObject()->AddComponent<BounceOnClickAnimation>();
        return made;
    };
    panel->_closeTipButton = button("CloseButton", "#DONE");
    panel->_nextTipButton = button("NextButton", "#NEXT");
    panel->_previousTipButton = button("PreviousButton", "#PREVIOUS");

    // The order here is the page order. Adding a page needs no other change, since the page count
    // comes from the pages that Start creates.
    panel->_tipTemplates = {
        PageTemplate<Tip1>("Tip1",
                           [](Tip1& tip, Engine::Transform* t) {
                               tip._description = Paragraph("Description", t, {860, 220}, 320, 48);
                               tip._baseScore = Card("BaseScore", t, {400, 200}, {-220, 60}, CARD, 40);
                               tip._timeBonus = Card("TimeBonus", t, {400, 200}, {220, 60}, CARD, 40);
                               tip._fastAndBonus = Paragraph("FastAndBonus", t, {860, 220}, -240, 44, GOLD);
                           }),
        PageTemplate<Tip2>("Tip2",
                           [](Tip2& tip, Engine::Transform* t) {
                               tip._description = Paragraph("Description", t, {860, 220}, 320, 48);
                               tip._baseScore = Card("Multiplier", t, {800, 180}, {0, 60}, CARD, 40);
                               tip._timeBonus = Card("GameOver", t, {800, 180}, {0, -170}, {0.55f, 0.2f, 0.25f, 1}, 40);
                           }),
        PageTemplate<Tip3>("Tip3",
                           [](Tip3& tip, Engine::Transform* t) {
                               tip._description = Paragraph("Description", t, {860, 220}, 320, 48);
                               tip._round1 = Card("Round1", t, {260, 160}, {-290, 0}, {0.25f, 0.55f, 0.3f, 1}, 40);
                               tip._round2 = Card("Round2", t, {260, 160}, {0, 0}, {0.7f, 0.55f, 0.2f, 1}, 40);
                               tip._round3 = Card("Round3", t, {260, 160}, {290, 0}, {0.7f, 0.25f, 0.25f, 1}, 40);
                           }),
        PageTemplate<Tip4>("Tip4",
                           [](Tip4& tip, Engine::Transform* t) {
                               tip._description = Paragraph("Description", t, {860, 400}, 100, 52);
                           }),
    };
    holder->SetActive(true);
    return panel;
}

}  // namespace Logic
