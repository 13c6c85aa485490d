/*
 * Builds the option-related screens in code and handles their buttons: settings, consent, language
 * choice and app rating. Each static builder wires its buttons to the component it adds, and Start
 * then adapts the result to ScreenSettings, Preferences or the language table. Most handlers first
 * ask UIController's button gate and drop the press if it refuses, then open a screen held by the
 * UIController or close their own. Web addresses open from routines after a short wait. Language
 * marks follow a static change event, while the star rating keeps its state in the colours of the
 * half stars.
 */
#include "Games/Blocks/Screens/OptionScreens.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/Browser.h"
#include "Engine/Net/SigV4Signer.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/InputManager.h"
#include "Games/Blocks/Screens/ScreenSettings.h"
#include "Games/Blocks/Screens/ScreenShapes.h"
#include "Games/Blocks/Screens/UIController.h"

namespace QNU {

using Localization::LocalizationManager;
using Localization::LocalizedLanguage;
using namespace ScreenShapes;

namespace {
// Null when no UIController exists; handlers then open nothing.
UIController* Stack() {
    return UIController::Existing();
}
// Asks the gate itself, so a handler that has already passed the gate deactivates its screen
// directly instead of calling this.
void Close(Engine::Behaviour* screen) {
    if (!UIController::PassButtonGate()) return;
    UIExtentions::Deactivate(screen->gameObject());
}
}  // namespace

// The address is taken by value: the routine reads it only after the wait, when the caller's
// string may be gone. An empty address opens nothing.
Engine::Routine OpenAddressLater(std::string url, float delay) {
    co_await Engine::WaitSeconds(delay);
    if (!url.empty()) Engine::Browser::OpenURL(url);
}

// ---- option panel

Engine::GameObject* OptionPanel::PlaceholderTemplate() {
    Engine::GameObject* root = VEDErire::WidgetBuild::Element("OptionPanel", nullptr, {1700, 110});
    // The root is returned inactive; showing it is left to whoever takes it.
    root->SetActive(false);
    auto* view = root->AddComponent<OptionPanel>();
    Engine::Transform* t = root->transform();
    Press("SettingsButton", t, "Game settings", {-600, 0}, [view] { view->OnSettingsButtonPressed(); });
    Press("LanguageButton", t, "Language", {-200, 0}, [view] { view->OnSelectLangaugeButtonPressed(); });
    Press("RateButton", t, "Rate us", {200, 0}, [view] { view->OnRateButtonPressed(); });
    // Only this button is kept in a field, because Start has to hide or show it.
    view->themeSettingButton =
        Press("ThemeButton", t, "Themes", {600, 0}, [view] { view->OnThemeButtonPressed(); })->gameObject();
    return root;
}

void OptionPanel::Start() {
    if (Engine::GameObject* theme = themeSettingButton.Get())
        theme->SetActive(ScreenSettings::Current().uiThemesEnabled);
}

// Shared path of the four buttons. Touch input is paused for the same time as the gate, so the
// press that opens a screen does not also act on the game behind it.
void OptionPanel::Open(Engine::GameObject* screen) {
    if (!UIController::PassButtonGate()) return;
    InputManager::Instance()->DisableTouchForDelay(UIController::GATE_SECONDS);
    UIExtentions::Activate(screen, true);
}

void OptionPanel::OnSettingsButtonPressed() {
    if (UIController* stack = Stack()) Open(stack->settingScreen.Get());
}
void OptionPanel::OnSelectLangaugeButtonPressed() {
    if (UIController* stack = Stack()) Open(stack->lanagueSelectionScreen.Get());
}
void OptionPanel::OnRateButtonPressed() {
    if (UIController* stack = Stack()) Open(stack->reviewScreen.Get());
}
void OptionPanel::OnThemeButtonPressed() {
    if (UIController* stack = Stack()) Open(stack->selectThemeScreen.Get());
}

// ---- settings button

void SettingButton::OnEnable() {
    // The listener captures this, so its id is kept for OnDisable to remove. Without that pairing,
    // each new enabling would add another listener and one click would run the handler several
    // times.
    if (Engine::Button* button = btnSetting.Get())
        _click = button->onClick.Add(std::function<void()>([this] { OnSettingsButtonClicked(); }));
}

void SettingButton::OnDisable() {
    if (Engine::Button* button = btnSetting.Get()) button->onClick.Remove(_click);
}

void SettingButton::OnSettingsButtonClicked() {
    if (!UIController::PassButtonGate()) return;
    if (UIController* stack = Stack()) UIExtentions::Activate(stack->settingScreen.Get(), true);
}

// ---- settings screen

Engine::GameObject* SettingsScreen::PlaceholderTemplate() {
    // Screen fills this with the inner panel. The contents go under it, while the component sits
    // on the root, so closing hides the whole screen.
    Engine::Transform* panel = nullptr;
    Engine::GameObject* root = Screen(UIController::SETTINGS, {1000, 900}, "Game settings", nullptr, &panel);
    auto* view = root->AddComponent<SettingsScreen>();
    // The rows stored in fields are the ones Start may hide; the privacy and close buttons have no
    // condition and are not kept.
    view->dataSettingsOption = Press("DataSettingsButton", panel, "Data settings", {0, 220},
                                     [view] { view->OnDataSettingsButtonPressed(); }, {520, 96})
                                   ->gameObject();
    view->supportButton = Press("SupportButton", panel, "Support", {0, 100},
                                [view] { view->OnSupportButtonPressed(); }, {520, 96})
                              ->gameObject();
    Press("PrivacyButton", panel, "Privacy policy", {0, -20},
          [view] { view->OnPrivacyPolicyButtonPressed(); }, {520, 96});
    // The switch itself belongs to the game's feedback settings.
    view->vibrationToggleButton =
        Press("VibrationToggle", panel, "Vibration", {0, -140}, nullptr, {520, 96})->gameObject();
    view->selectLanguageButton = Press("SelectLanguageButton", panel, "Language", {0, -260},
                                       [view] { view->OnSelectLanguageButtonPressed(); }, {520, 96})
                                     ->gameObject();
    view->txtVersion = Words("Version", panel, {600, 60}, {0, -370}, 30, "");
    Press("CloseButton", panel, "X", {440, 390}, [view] { view->OnCloseButtonPressed(); }, {90, 90});
    return root;
}

// Decides which optional rows are visible. Hiding a row does not move the others, as their
// positions are fixed.
void SettingsScreen::Start() {
    const ScreenSettings& settings = ScreenSettings::Current();
    if (Engine::GameObject* row = dataSettingsOption.Get())
        row->SetActive(Engine::Preferences::GetInt(CONSENT_REQUIRED_KEY, 0) != 0);
    if (Engine::GameObject* row = supportButton.Get()) row->SetActive(settings.enableSupportURL);
    if (Engine::GameObject* row = vibrationToggleButton.Get()) row->SetActive(settings.enableVibrations);
    if (Engine::GameObject* row = selectLanguageButton.Get()) {
        const LocalizationManager* table = LocalizationManager::Existing();
        // A choice needs at least two languages: with one enabled the row is hidden, with two it
        // shows. It is also hidden when there is no table or the table has localization switched
        // off.
        row->SetActive(table && table->isLocalizationSupported && table->EnabledLanguageCount() > 1);
    }
    if (Engine::Text* version = txtVersion.Get())
        version->SetText("Version : " + Engine::Device::AppVersion());
}

void SettingsScreen::OnCloseButtonPressed() {
    Close(this);
}

void SettingsScreen::OnSupportButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    // The routine can run on this screen because the screen stays open after the press, unlike the
    // review screen, which closes at once.
    StartRoutine(OpenAddressLater(ScreenSettings::Current().supportURL, LINK_DELAY));
}

void SettingsScreen::OnPrivacyPolicyButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    StartRoutine(OpenAddressLater(ScreenSettings::Current().privacyPolicyURL, LINK_DELAY));
}

void SettingsScreen::OnDataSettingsButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    if (UIController* stack = Stack()) stack->ShowConsentDialogue();
}

// Opens the language screen before hiding this one. The direct Deactivate avoids Close, which
// would ask the gate a second time for the same press.
void SettingsScreen::OnSelectLanguageButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    if (UIController* stack = Stack()) UIExtentions::Activate(stack->lanagueSelectionScreen.Get(), true);
    UIExtentions::Deactivate(gameObject());
}

// ---- consent

Engine::GameObject* ConsentSetting::PlaceholderTemplate() {
    Engine::Transform* panel = nullptr;
    Engine::GameObject* root = Screen(UIController::CONSENT, {1000, 700}, "Your data", nullptr, &panel);
    auto* view = root->AddComponent<ConsentSetting>();
    Words("Text", panel, {900, 160}, {0, 110}, 34, "We use your data to run and improve the game.");
    Press("PrivacyButton", panel, "Privacy policy", {0, -40},
          [view] { view->OnPrivacyPolicyButtonPressed(); }, {520, 96});
    Press("ContinueButton", panel, "Continue", {-220, -200}, [view] { view->OnContinueButtonPressed(); });
    Press("NotNowButton", panel, "Not now", {220, -200}, [view] { view->OnNotNowButtonPressed(); });
    return root;
}

// The key is set as soon as this component awakes, whichever button is pressed later. From then on
// SettingsScreen::Start shows its data settings row.
void ConsentSetting::Awake() {
    Engine::Preferences::SetInt(SettingsScreen::CONSENT_REQUIRED_KEY, 1);
}

void ConsentSetting::OnPrivacyPolicyButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    StartRoutine(OpenAddressLater(ScreenSettings::Current().privacyPolicyURL, SettingsScreen::LINK_DELAY));
}

void ConsentSetting::OnContinueButtonPressed() {
    Close(this);
}

void ConsentSetting::OnNotNowButtonPressed() {
    Close(this);
}

// ---- language selection

Engine::Template LanguageButton::PlaceholderTemplate() {
    // Returns a recipe, not an object: the function below runs on the root it is given, and
    // LangaugeSelection::Start makes one instance per language from it.
    return Engine::Template(
        "LanguageButton",
        [](Engine::GameObject& root) {
            // Copies therefore have to be activated by their maker, which LangaugeSelection::Start
            // does.
            root.SetActive(false);
            if (auto* rect = VEDErire::WidgetBuild::RectOf(&root)) rect->SetSizeDelta({600, 96});
            auto* image = root.AddComponent<Engine::Image>();
            image->SetColor(PANEL);
            auto* button = root.AddComponent<Engine::Button>();
            button->SetTargetGraphic(image);
            auto* view = root.AddComponent<LanguageButton>();
            view->txtLangaugeName = Words("Name", root.transform(), {440, 80}, {-60, 0}, 40, "");
            Engine::Image* check =
                VEDErire::WidgetBuild::Picture("CheckMark", root.transform(), {56, 56}, {250, 0});
            check->SetColor({0.35f, 0.8f, 0.4f, 1});
            // The mark and the line take no raycasts, so a press over them lands on the button's
            // own image.
            check->SetRaycastTarget(false);
            view->imgCheckMark = check->gameObject();
            Engine::Image* line =
                VEDErire::WidgetBuild::Picture("Line", root.transform(), {600, 4}, {0, -46});
            line->SetColor({0.3f, 0.33f, 0.45f, 1});
            line->SetRaycastTarget(false);
            view->imgLine = line->gameObject();
            button->onClick.Add(std::function<void()>([view] { view->OnLanagueButtonPressed(); }));
        },
        true);
}

// Each enabled button listens for itself and compares language codes, so one change clears the old
// mark and sets the new one without the buttons knowing each other.
void LanguageButton::OnEnable() {
    _changed = LocalizationManager::OnLanguageChangedEvent.Add([this](const LocalizedLanguage& lang) {
        isActiveLangauge = lang.languageCode == currentButtonLanaguage.languageCode;
        if (Engine::GameObject* check = imgCheckMark.Get()) check->SetActive(isActiveLangauge);
    });
}

void LanguageButton::OnDisable() {
    // The event is static and outlives the buttons. A listener left behind would call into a
    // destroyed one through its captured this.
    LocalizationManager::OnLanguageChangedEvent.Remove(_changed);
}

// Sets the initial mark directly, since the change event only reports later changes. The display
// name wins: "Deutsch" is shown for a language named "German", and "German" only if the display
// name is empty.
void LanguageButton::SetLanaguage(const LocalizedLanguage& lang, bool isActive) {
    currentButtonLanaguage = lang;
    isActiveLangauge = isActive;
    if (Engine::Text* name = txtLangaugeName.Get())
        name->SetText(lang.langaugeDisplayName.empty() ? lang.languageName : lang.langaugeDisplayName);
    if (Engine::GameObject* check = imgCheckMark.Get()) check->SetActive(isActive);
}

void LanguageButton::OnLanagueButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    InputManager::Instance()->DisableTouchForDelay(UIController::GATE_SECONDS);
    // Tested after the gate and the touch pause, so pressing the current language still uses both
    // but sets nothing. The mark is not touched here; it moves when the change event arrives.
    if (isActiveLangauge) return;
    if (LocalizationManager* table = LocalizationManager::Existing())
        table->SetLocalizedLanguage(currentButtonLanaguage);
}

Engine::GameObject* LangaugeSelection::PlaceholderTemplate() {
    Engine::Transform* panel = nullptr;
    Engine::GameObject* root = Screen(UIController::SELECT_LANGUAGE, {900, 900}, "Language", nullptr, &panel);
    auto* view = root->AddComponent<LangaugeSelection>();
    Engine::GameObject* list = VEDErire::WidgetBuild::Element("Content", panel, {600, 640}, {0, -60});
    auto* layout = list->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(16);
    // The layout only places the buttons and leaves their own 600 by 96 size alone. Five of them
    // with spacing 16 take 5 * 96 + 4 * 16 = 544 of the 640 height.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    view->content = list->transform();
    view->languageButtonTemplate = LanguageButton::PlaceholderTemplate();
    Press("CloseButton", panel, "X", {390, 390}, [view] { view->OnCloseButtonPressed(); }, {90, 90});
    return root;
}

// Fills the list from the language table. Without a table, a list or a template it stays empty.
void LangaugeSelection::Start() {
    LocalizationManager* table = LocalizationManager::Existing();
    Engine::Transform* list = content.Get();
    if (!table || !list || !languageButtonTemplate) return;
    // Empty when no language is current; no button is then marked.
    const std::optional<LocalizedLanguage> current = table->GetCurrentLanguage();
    for (const LocalizedLanguage& lang : table->allLocalizedLanaguages) {
        Engine::GameObject* made = Engine::Instantiate(languageButtonTemplate, list);
        if (!made) continue;
        made->SetName(lang.languageName);
        made->transform()->SetLocalScale({1, 1, 1});
        if (auto* rect = VEDErire::WidgetBuild::RectOf(made)) rect->SetAnchoredPosition3D({0, 0, 0});
        // Appending each copy keeps the buttons in the table's order, since the layout follows
        // sibling order.
        made->transform()->SetAsLastSibling();
        // Activation comes before SetLanaguage, which then writes the final mark whatever the
        // template showed.
        made->SetActive(true);
        if (auto* button = made->GetComponent<LanguageButton>())
            button->SetLanaguage(lang, current && current->languageCode == lang.languageCode);
    }
}

void LangaugeSelection::OnCloseButtonPressed() {
    Close(this);
}

// ---- review

Engine::GameObject* ReviewAppScreen::PlaceholderTemplate() {
    Engine::Transform* panel = nullptr;
    Engine::GameObject* root =
        Screen(UIController::REVIEW_APP, {1000, 700}, "Rate the game", nullptr, &panel);
    auto* view = root->AddComponent<ReviewAppScreen>();
    Engine::GameObject* row = VEDErire::WidgetBuild::Element("Stars", panel, {800, 120}, {0, 60});
    auto* stars = row->AddComponent<SelectRatingStars>();
    // A fully clear image gives the row an area for pointer raycasts to hit, because the half
    // stars below opt out. Without it, SelectRatingStars on this row would get no touches.
    row->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0});
    stars->reviewAppScreen = view;
    for (int i = 0; i < 10; ++i) {
        // Pairs i / 2 share a star, 180 apart, with the even half 30 to the left and the odd half
        // 30 to the right: i = 0 gives -390, i = 1 gives -330 and i = 9 gives 390.
        const float x = -360.0f + static_cast<float>(i / 2) * 180.0f + (i % 2 == 0 ? -30.0f : 30.0f);
        // Touch compares this name with the index, so the name and the order in allStars must stay
        // in step.
        Engine::Image* half = VEDErire::WidgetBuild::Picture("img-star-" + std::to_string(i),
                                                             row->transform(), {60, 110}, {x, 0});
        half->SetColor(i % 2 == 0 ? stars->emptyLeftStarSprite : stars->emptyRightStarSprite);
        half->SetRaycastTarget(false);
        stars->allStars.emplace_back(half);
    }
    view->btnSubmitReview =
        Press("SubmitButton", panel, "Submit", {0, -180}, [view] { view->OnSubmitButtonPressed(); });
    Press("CloseButton", panel, "X", {440, 290}, [view] { view->OnCloseButtonPressed(); }, {90, 90});
    return root;
}

void ReviewAppScreen::Start() {
    minRatingToSubmitReview = ScreenSettings::Current().minRatingToNavigateToStore;
}

void ReviewAppScreen::OnCloseButtonPressed() {
    Close(this);
}

// Submitting closes the screen whatever the rating is; StoreLater decides separately whether the
// store opens.
void ReviewAppScreen::OnSubmitButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    // Hosted on the stack: this screen closes at once.
    if (UIController* stack = Stack()) stack->StartRoutine(StoreLater());
    UIExtentions::Deactivate(gameObject());
}

// Runs on the UIController but still uses this screen after the wait, so the screen must be
// hidden, not destroyed, in the meantime.
Engine::Routine ReviewAppScreen::StoreLater() {
    // The rating is copied before the wait, so a change during it has no effect. With a minimum of
    // 4, index 7 gives 4.0 and goes on to the store, while index 6 gives 3.5 and does not.
    const float rating = currentRating;
    co_await Engine::WaitSeconds(0.2f);
    if (rating >= ScreenSettings::Current().minRatingToNavigateToStore) NavigateToStore();
}

void ReviewAppScreen::NavigateToStore() {
    const ScreenSettings& settings = ScreenSettings::Current();
    std::string url;
    // Values 1 and 2 use their configured addresses; any other value builds a Play listing from
    // the application identifier. The encoding keeps the identifier a single query value. If the
    // chosen address is empty, no page opens.
    if (settings.currentAndroidStore == 1)
        url = settings.amazonReviewURL;
    else if (settings.currentAndroidStore == 2)
        url = settings.samsungReviewURL;
    else if (!settings.applicationIdentifier.empty())
        url = "https://play.google.com/store/apps/details?id=" +
              Engine::SigV4Signer::UriEncode(settings.applicationIdentifier);
    if (!url.empty()) Engine::Browser::OpenURL(url);
    Engine::Preferences::SetInt(APP_RATED_KEY, 1);
}

// The colour is the only record of a half's state, so the filled and empty colours of a side must
// differ in red, green or blue; alpha is not compared. The small tolerance absorbs float rounding.
// An index out of range or a missing picture counts as not filled.
bool SelectRatingStars::IsFilled(int starIndex) const {
    if (starIndex < 0 || starIndex >= static_cast<int>(allStars.size())) return false;
    const Engine::Image* star = allStars[static_cast<std::size_t>(starIndex)].Get();
    if (!star) return false;
    const Engine::Color filled = starIndex % 2 == 0 ? filledLeftStarSprite : filledRightStarSprite;
    const Engine::Color shown = star->color();
    auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    return near(shown.r, filled.r) && near(shown.g, filled.g) && near(shown.b, filled.b);
}

// Even indices are left halves and odd ones right halves, each with its own colour. IsFilled and
// Empty use the same split, so the three must change together.
void SelectRatingStars::Fill(int starIndex) {
    if (starIndex < 0 || starIndex >= static_cast<int>(allStars.size())) return;
    if (Engine::Image* star = allStars[static_cast<std::size_t>(starIndex)].Get())
        star->SetColor(starIndex % 2 == 0 ? filledLeftStarSprite : filledRightStarSprite);
}

void SelectRatingStars::Empty(int starIndex) {
    if (starIndex < 0 || starIndex >= static_cast<int>(allStars.size())) return;
    if (Engine::Image* star = allStars[static_cast<std::size_t>(starIndex)].Get())
        star->SetColor(starIndex % 2 == 0 ? emptyLeftStarSprite : emptyRightStarSprite);
}

// Keeps the filled halves one unbroken run from index 0. Touching 5 on an empty row fills 0 to 5
// and rates 3.0; touching 2 next, already filled, empties 3 to 9 and rates 1.5. Touching the last
// filled half changes nothing.
void SelectRatingStars::ProcessStar(int starIndex) {
    if (starIndex < 0 || starIndex >= static_cast<int>(allStars.size())) return;
    if (!IsFilled(starIndex)) {
        for (int i = 0; i <= starIndex; ++i) Fill(i);
    } else {
        for (int i = starIndex + 1; i < static_cast<int>(allStars.size()); ++i) Empty(i);
    }
    // One half star per index: 0 gives 0.5 and 9 gives 5.0. The cast comes before the division,
    // which would otherwise drop the halves. A touch cannot bring the rating back to 0.
    if (ReviewAppScreen* screen = reviewAppScreen.Get())
        screen->currentRating = static_cast<float>(starIndex + 1) / 2;
}

// The first half containing the point wins. A point outside all of them changes nothing, so
// dragging off the row keeps the last rating.
void SelectRatingStars::Touch(Engine::Vector2 screenPoint) {
    for (int i = 0; i < static_cast<int>(allStars.size()); ++i) {
        Engine::Image* star = allStars[static_cast<std::size_t>(i)].Get();
        if (!star || star->gameObject()->name() != "img-star-" + std::to_string(i)) continue;
        if (Engine::RectTransformUtility::RectangleContainsScreenPoint(
                VEDErire::WidgetBuild::RectOf(star->gameObject()), screenPoint, nullptr)) {
            ProcessStar(i);
            return;
        }
    }
}

void SelectRatingStars::OnPointerDown(Engine::PointerEventData& eventData) {
    Touch(eventData.position);
}

// Each drag event is handled like a new touch, so the rating follows the finger both up and down.
void SelectRatingStars::OnDrag(Engine::PointerEventData& eventData) {
    Touch(eventData.position);
}

}  // namespace QNU
