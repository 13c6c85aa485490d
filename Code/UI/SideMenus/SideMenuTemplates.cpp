/*
 * Builds the side menus, two popups and the video view in code, as object trees with their
 * components wired together. Each Make function returns an Engine::Template: a name and a builder
 * that fills the root object it is given. The menu builders share a few helpers: MenuPanel draws
 * the frame, and Entry and Switch place one row each. Builders store the widgets in the public
 * fields of the menu, popup or view, which is how its methods find them later.
 * RegisterSideMenuTemplates puts the templates into the databases of the UIManager and is the way
 * in from outside.
 */
#include "Code/UI/SideMenus/SideMenuTemplates.h"

#include <memory>
#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Popups/ProTipsPopup.h"
#include "Code/UI/Popups/RatingAppPopup.h"
#include "Code/UI/SideMenus/SideMenuAccount.h"
#include "Code/UI/SideMenus/SideMenuHelp.h"
#include "Code/UI/SideMenus/SideMenuMain.h"
#include "Code/UI/SideMenus/SideMenuProTips.h"
#include "Code/UI/SideMenus/SideMenuSettings.h"
#include "Code/UI/Video/VideoTutorialView.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

using Engine::Color;
using Engine::Vector2;
using Type = SideMenuManager::Type;

constexpr Color PANEL{0.10f, 0.13f, 0.20f, 1};
constexpr Color ENTRY{0.20f, 0.27f, 0.40f, 1};
// Colours the back and close buttons, and also the track of a switch behind its knob.
constexpr Color BACK{0.45f, 0.47f, 0.52f, 1};
// Colours the knob of a switch and the tick beside a language.
constexpr Color ON{0.18f, 0.65f, 0.34f, 1};
constexpr Color TEXT{1, 1, 1, 1};
// The panel covers the right three quarters of the 1080-wide canvas.
constexpr float PANEL_LEFT = 0.25f;
// The panel is 0.75 * 1080 = 810 units wide, so an entry of 700 leaves 110 to spare, 55 on either
// side when centred.
constexpr Vector2 ENTRY_SIZE{700, 120};
constexpr float TITLE_Y = 840;
constexpr float FIRST_ENTRY_Y = 660;
// Must stay above the entry height of 120, or rows would overlap; 150 leaves a gap of 30.
constexpr float ENTRY_STEP = 150;
constexpr int TITLE_SIZE = 60;
constexpr int ENTRY_TEXT_SIZE = 44;

// The tap-to-close layer behind the open menu.
class SideMenuCloseLayer final : public SideMenu {};

// Anchors in the parent's two corners with no size difference make the rectangle exactly as large
// as its parent, and it follows when the parent is resized. An object without a RectTransform is
// left as it is.
void Stretch(Engine::GameObject& go) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go.transform())) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
}

// Turns a row number, counted from 0 at the top, into a height: row 0 is at 660, row 3 at 660 -
// 450 = 210 and row 7 at 660 - 1050 = -390.
float Row(int index) {
    return FIRST_ENTRY_Y - ENTRY_STEP * static_cast<float>(index);
}

Engine::Text* Title(Engine::Transform* parent, const std::string& placeholder) {
    // Moved 40 to the right to make room for the back button: at 620 wide it runs from -270 to
    // 350, and the button in MenuPanel from -390 to -270, so the two just meet.
    Engine::Text* title = WidgetBuild::Label("Title", parent, {620, 120}, {40, TITLE_Y});
    title->SetFontSize(TITLE_SIZE);
    title->SetColor(TEXT);
    title->SetText(placeholder);
    return title;
}

// Makes one tappable row. The SideMenuButton sits on the same object as the Engine button and
// keeps both the button and its caption, so a menu needs a single field per entry. The placeholder
// stands until the menu's Localize replaces it.
SideMenuButton* Entry(const std::string& name, Engine::Transform* parent, int row,
                      const std::string& placeholder) {
    Engine::Text* caption = nullptr;
    Engine::Button* button = WidgetBuild::TextButton(name, parent, ENTRY_SIZE, {0, Row(row)}, &caption);
    if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(ENTRY);
    caption->SetFontSize(ENTRY_TEXT_SIZE);
    caption->SetColor(TEXT);
    caption->SetText(placeholder);
    auto* entry = button->gameObject()->AddComponent<SideMenuButton>();
    entry->button = button;
    entry->buttonText = caption;
    return entry;
}

// Makes one row with an on/off switch. Within the 700 units of the row the label runs from -340 to
// 140 and the track from 170 to 330, so the two do not touch.
SideMenuSwitch* Switch(const std::string& name, Engine::Transform* parent, int row,
                       const std::string& placeholder) {
    Engine::GameObject* go = WidgetBuild::Element(name, parent, ENTRY_SIZE, {0, Row(row)});
    go->AddComponent<Engine::Image>()->SetColor(ENTRY);
    auto* entry = go->AddComponent<SideMenuSwitch>();
    Engine::Text* label = WidgetBuild::Label("Label", go->transform(), {480, 110}, {-100, 0});
    label->SetFontSize(ENTRY_TEXT_SIZE);
    label->SetColor(TEXT);
    label->SetText(placeholder);
    entry->switchLabel = label;
    Engine::Image* track = WidgetBuild::Picture("Toggle", go->transform(), {160, 80}, {250, 0});
    track->SetColor(BACK);
    // The toggle sits on the track, not on the whole row, so the track is what reacts to a tap and
    // the label beside it does not.
    auto* toggle = track->gameObject()->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(track);
    Engine::Image* knob = WidgetBuild::Picture("On", track->transform(), {150, 70});
    knob->SetColor(ON);
    // The knob covers most of the track; it must let taps through so that they reach the toggle
    // beneath.
    knob->SetRaycastTarget(false);
    toggle->SetGraphic(knob);
    // Handed over last, when the toggle already has both its graphics.
    entry->SetToggle(toggle);
    return entry;
}

// The panel, its placeholder title and its back button; returns the panel's transform.
Engine::Transform* MenuPanel(Engine::GameObject& root, SideMenu& menu, const std::string& placeholder,
                             Engine::Text** title) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(root.transform())) {
        // On a canvas 1080 wide the panel runs from 0.25 * 1080 = 270 to the right edge, over the
        // full height.
        rect->SetAnchors({PANEL_LEFT, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
    root.AddComponent<Engine::Image>()->SetColor(PANEL);
    Engine::Text* heading = Title(root.transform(), placeholder);
    // Callers that translate the heading ask for it here. BuildMain passes null, as
    // SideMenuMain::Localize sets no heading, so its "MENU" stays.
    if (title) *title = heading;
    Engine::Text* caption = nullptr;
    Engine::Button* back =
        WidgetBuild::TextButton("BackButton", root.transform(), {120, 120}, {-330, TITLE_Y}, &caption);
    if (auto* image = back->GetComponent<Engine::Image>()) image->SetColor(BACK);
    caption->SetFontSize(TITLE_SIZE);
    caption->SetColor(TEXT);
    caption->SetText("<");
    // The menu component must exist before this call, which is why the builders add it first and
    // pass it in.
    menu._backButton = back;
    return root.transform();
}

// Fills rows 0 to 7. The row number alone sets the place of an entry, so a new one in between
// means renumbering those below it.
void BuildMain(Engine::GameObject& root) {
    auto* menu = root.AddComponent<SideMenuMain>();
    Engine::Transform* panel = MenuPanel(root, *menu, "MENU", nullptr);
    menu->_profileButton = Entry("ProfileButton", panel, 0, "PROFILE");
    menu->_tipsButton = Entry("TipsButton", panel, 1, "BECOME A PRO");
    menu->_storeButton = Entry("StoreButton", panel, 2, "STORE");
    menu->_accountButton = Entry("AccountButton", panel, 3, "ACCOUNT");
    menu->_helpButton = Entry("HelpButton", panel, 4, "HELP");
    menu->_settingsButton = Entry("SettingsButton", panel, 5, "SETTINGS");
    menu->_otherGamesButton = Entry("OtherGamesButton", panel, 6, "OTHER GAMES");
    menu->_supportButton = Entry("SupportButton", panel, 7, "SUPPORT");
    // Far below the last entry, which is at -390. The text is left to FeedEnvironmentInfo.
    Engine::Text* version = WidgetBuild::Label("VersionText", panel, {700, 80}, {0, -900});
    version->SetFontSize(32);
    version->SetColor(TEXT);
    menu->_versionText = version;
}

void BuildAccount(Engine::GameObject& root) {
    auto* menu = root.AddComponent<SideMenuAccount>();
    Engine::Text* title = nullptr;
    Engine::Transform* panel = MenuPanel(root, *menu, "ACCOUNT", &title);
    menu->_headerText = title;
    // The panel comes back as a plain Transform, so it is cast to the rectangle type the field
    // holds.
    menu->_sideMenuPanel = dynamic_cast<Engine::RectTransform*>(panel);
    // Two lists of entries share the panel, one for registered players and one for guests. Both
    // fill it and start at row 0, so they would cover each other if shown together. Neither is
    // hidden here.
    Engine::GameObject* registered = Engine::GameObject::CreateUI("RegisteredPanel", panel);
    Stretch(*registered);
    Engine::GameObject* guest = Engine::GameObject::CreateUI("UnregisteredPanel", panel);
    Stretch(*guest);
    menu->_registeredPanel = registered;
    menu->_unregisteredPanel = guest;
    Engine::Transform* r = registered->transform();
    menu->_personalInfoButton = Entry("PersonalInfoButton", r, 0, "PERSONAL INFO");
    menu->_balanceButton = Entry("BalanceButton", r, 1, "BALANCE");
    menu->_withdrawButton = Entry("WithdrawButton", r, 2, "WITHDRAW");
    menu->_refundsButton = Entry("RefundsButton", r, 3, "REFUNDS");
    menu->_changePasswordButton = Entry("ChangePasswordButton", r, 4, "CHANGE PASSWORD");
    menu->_closeSessionButton = Entry("CloseSessionButton", r, 5, "LOG OUT");
    menu->_deleteAccountButton = Entry("DeleteAccountButton", r, 6, "DELETE ACCOUNT");
    Engine::Transform* g = guest->transform();
    // The guest list reuses the object names BalanceButton and DeleteAccountButton, so a search by
    // name has to start from the right panel. The fields of the menu are distinct.
    menu->_unregisteredBalanceButton = Entry("BalanceButton", g, 0, "BALANCE");
    menu->_unregisteredSaveAccountButton = Entry("SaveAccountButton", g, 1, "SAVE ACCOUNT");
    menu->_unregisteredLoginButton = Entry("LoginButton", g, 2, "LOG IN");
    menu->_unregisteredDeleteAccountButton = Entry("DeleteAccountButton", g, 3, "DELETE USER");
}

void BuildHelp(Engine::GameObject& root) {
    auto* menu = root.AddComponent<SideMenuHelp>();
    Engine::Text* title = nullptr;
    Engine::Transform* panel = MenuPanel(root, *menu, "HELP", &title);
    menu->_titleText = title;
    menu->_faqButton = Entry("FaqButton", panel, 0, "FAQ");
    menu->_legalNoteButton = Entry("LegalNoteButton", panel, 1, "LEGAL");
    menu->_cancelSubscriptionButton = Entry("CancelSubscriptionButton", panel, 2, "CANCEL SUBSCRIPTION");
}

void BuildSettings(Engine::GameObject& root) {
    auto* menu = root.AddComponent<SideMenuSettings>();
    Engine::Text* title = nullptr;
    Engine::Transform* panel = MenuPanel(root, *menu, "SETTINGS", &title);
    menu->_titleText = title;
    menu->_languageButton = Entry("LanguageButton", panel, 0, "LANGUAGE");
    // The switches are built without a stored value; SideMenuSettings::Init sets them from the
    // player's choices.
    menu->_appMusicSwitch = Switch("AppMusicSwitch", panel, 1, "MUSIC");
    menu->_gamesMusicSwitch = Switch("GamesMusicSwitch", panel, 2, "GAMES MUSIC");
    menu->_soundsSwitch = Switch("SoundsSwitch", panel, 3, "SOUNDS");
    menu->_vibrationSwitch = Switch("VibrationSwitch", panel, 4, "VIBRATIONS");
}

void BuildLanguage(Engine::GameObject& root) {
    auto* menu = root.AddComponent<SideMenuLanguage>();
    Engine::Text* title = nullptr;
    Engine::Transform* panel = MenuPanel(root, *menu, "LANGUAGE", &title);
    menu->_languageTitle = title;
    // Inside this function the type hides the helper function Row. Entry still gets the plain
    // index and works out the height with that helper. The three pointers lead to the menu's own
    // fields, so that the loop can fill them.
    struct Row {
        const char* name;
        const char* placeholder;
        Engine::Ref<Engine::Button>* button;
        Engine::Ref<Engine::Text>* label;
        Engine::Ref<Engine::GameObject>* tick;
    };
    const Row rows[] = {
        {"SpanishButton", "ESPANOL", &menu->_spanishButton, &menu->_spanishText, &menu->_spanishSelected},
        {"EnglishButton", "ENGLISH", &menu->_englishButton, &menu->_englishText, &menu->_englishSelected},
        {"FrenchButton", "FRANCAIS", &menu->_frenchButton, &menu->_frenchText, &menu->_frenchSelected},
    };
    for (int i = 0; i < 3; ++i) {
        // This menu keeps the button and the text in separate fields, so both are taken out of the
        // SideMenuButton that Entry returns.
        SideMenuButton* entry = Entry(rows[i].name, panel, i, rows[i].placeholder);
        *rows[i].button = entry->button;
        *rows[i].label = entry->buttonText;
        // Centred at 300 and 60 wide, the tick ends at 330, inside the entry's right edge at 350.
        Engine::Image* tick = WidgetBuild::Picture("Selected", entry->transform(), {60, 60}, {300, 0});
        tick->SetColor(ON);
        // A tap on the tick has to reach the language button under it.
        tick->SetRaycastTarget(false);
        // Starts hidden; ShowTick turns on the one for the current language when the menu is
        // initialised.
        tick->gameObject()->SetActive(false);
        *rows[i].tick = tick->gameObject();
    }
}

void BuildProTips(Engine::GameObject& root) {
    auto* menu = root.AddComponent<SideMenuProTips>();
    Engine::Text* title = nullptr;
    Engine::Transform* panel = MenuPanel(root, *menu, "BECOME A PRO", &title);
    menu->_headerText = title;
    menu->_tutorial = Entry("TutorialButton", panel, 0, "TUTORIAL");
    menu->_protips = Entry("ProTipsButton", panel, 1, "PRO TIPS");
    menu->_video = Entry("VideosButton", panel, 2, "VIDEOS");
}

void BuildVideos(Engine::GameObject& root) {
    auto* menu = root.AddComponent<SideMenuVideos>();
    Engine::Text* title = nullptr;
    Engine::Transform* panel = MenuPanel(root, *menu, "VIDEOS", &title);
    menu->_headerText = title;
    menu->_beginnerVideo = Entry("BeginnerButton", panel, 0, "BEGINNER");
    menu->_advancedVideo = Entry("AdvancedButton", panel, 1, "ADVANCED");
    menu->_proVideo = Entry("ProButton", panel, 2, "PRO");
}

void BuildCloseLayer(Engine::GameObject& root) {
    Stretch(root);
    auto* layer = root.AddComponent<SideMenuCloseLayer>();
    // Set here because MakeSideMenuTemplate leaves early for this type, before the line that sets
    // it for the others.
    layer->type = Type::CLOSE;
    auto* image = root.AddComponent<Engine::Image>();
    // Only a hit area: the lobby's background dims the page behind an open menu.
    image->SetColor({0, 0, 0, 0});
    // The transparent image is the button's target, so the whole stretched area takes taps.
    root.AddComponent<Engine::Button>()->SetTargetGraphic(image);
}

// There is no default case, which lets compilers warn when a new Type has no name yet. The last
// return serves values outside the enumeration.
const char* MenuName(Type type) {
    switch (type) {
        case Type::MAIN:
            return "SideMenuMain";
        case Type::ACCOUNT:
            return "SideMenuAccount";
        case Type::CLOSE:
            return "SideMenuClose";
        case Type::HELP:
            return "SideMenuHelp";
        case Type::LANGUAGE:
            return "SideMenuLanguage";
        case Type::SETTINGS:
            return "SideMenuSettings";
        case Type::PROTIPS:
            return "SideMenuProTips";
        case Type::VIDEOS:
            return "SideMenuVideos";
    }
    return "SideMenu";
}

// Puts a template into a list under a name. An entry of that name is overwritten where it stands,
// so the order is kept and registering twice makes no duplicate; otherwise a new one is added at
// the end. Only the first match is replaced.
template <class Id>
void Replace(std::vector<Id>& ids, const std::string& name, const Engine::Template& screen) {
    for (Id& id : ids)
        if (id.Name == name) {
            id = Id(name, screen);
            return;
        }
    ids.emplace_back(name, screen);
}

}  // namespace

// The type is captured by value, so the builder does not depend on the argument still existing
// when it runs.
Engine::Template MakeSideMenuTemplate(Type type) {
    return Engine::Template(
        MenuName(type),
        [type](Engine::GameObject& root) {
            switch (type) {
                case Type::MAIN:
                    BuildMain(root);
                    break;
                case Type::ACCOUNT:
                    BuildAccount(root);
                    break;
                case Type::CLOSE:
                    BuildCloseLayer(root);
                    return;
                case Type::HELP:
                    BuildHelp(root);
                    break;
                case Type::LANGUAGE:
                    BuildLanguage(root);
                    break;
                case Type::SETTINGS:
                    BuildSettings(root);
                    break;
                case Type::PROTIPS:
                    BuildProTips(root);
                    break;
                case Type::VIDEOS:
                    BuildVideos(root);
                    break;
            }
            // Done once for all the menus above: the component a builder added is found through
            // its base class and given its type. A builder that added no SideMenu would be left
            // without one.
            if (SideMenu* menu = root.GetComponent<SideMenu>()) menu->type = type;
        },
        true);
}

Engine::Template MakeRatingAppPopupTemplate() {
    return Engine::Template(
        "RatingAppPopup",
        [](Engine::GameObject& root) {
            Stretch(root);
            auto* popup = root.AddComponent<RatingAppPopup>();
            // The parts are stacked within the panel's 900 units: title around 320, description at
            // 120, stars at -80 and the close button at -330, whose lower edge is at -390, still
            // above the panel's at -450.
            Engine::Image* panel = WidgetBuild::Picture("Panel", root.transform(), {900, 900});
            panel->SetColor(PANEL);
            Engine::Transform* p = panel->transform();
            popup->_titleImage = WidgetBuild::Picture("TitleImage", p, {700, 160}, {0, 320});
            // A child of the title image, so it moves and hides together with it.
            Engine::Text* heading =
                WidgetBuild::Label("TitleLabel", popup->_titleImage->transform(), {700, 160});
            heading->SetFontSize(TITLE_SIZE);
            heading->SetColor({0.1f, 0.1f, 0.1f, 1});
            heading->SetText("RATE US");
            Engine::Text* text = WidgetBuild::Label("Description", p, {800, 200}, {0, 120});
            text->SetFontSize(ENTRY_TEXT_SIZE);
            text->SetColor(TEXT);
            popup->_descriptionText = text;
            for (int i = 0; i < 5; ++i) {
                Engine::Text* label = nullptr;
                // The centres are 160 apart, from -320 for the first star through 0 for the third
                // to 320 for the fifth. At 140 wide they leave gaps of 20, and the last ends at
                // 390, inside the panel's 450.
                Engine::Button* button =
                    WidgetBuild::TextButton("Star" + std::to_string(i + 1), p, {140, 140},
                                            {-320.0f + 160.0f * static_cast<float>(i), -80}, &label);
                if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(ENTRY);
                label->SetText(std::to_string(i + 1));
                label->SetColor(TEXT);
                auto* star = button->gameObject()->AddComponent<RatingPopupButton>();
                star->_button = button;
                // Both icons have the same size and place, so they are meant to be shown one at a
                // time. Neither takes taps, which go on to the star's button.
                Engine::Image* on = WidgetBuild::Picture("Selected", button->transform(), {120, 120});
                on->SetColor({0.95f, 0.78f, 0.15f, 1});
                on->SetRaycastTarget(false);
                Engine::Image* off = WidgetBuild::Picture("Deselected", button->transform(), {120, 120});
                off->SetColor({0.3f, 0.3f, 0.35f, 1});
                off->SetRaycastTarget(false);
                star->_selectedIcon = on->gameObject();
                star->_deselectedIcon = off->gameObject();
                // Added in building order, so index 0 is the star labelled 1 and index 4 the one
                // labelled 5.
                popup->_ratingButtons.emplace_back(star);
            }
            Engine::Text* caption = nullptr;
            Engine::Button* close =
                WidgetBuild::TextButton("CloseButton", p, {400, 120}, {0, -330}, &caption);
            if (auto* image = close->GetComponent<Engine::Image>()) image->SetColor(BACK);
            caption->SetFontSize(ENTRY_TEXT_SIZE);
            caption->SetColor(TEXT);
            popup->closeButton = close;
            popup->_closeButtonText = caption;
        },
        true);
}

Engine::Template MakeProTipsPopupTemplate() {
    return Engine::Template(
        "ProTipsPopup",
        [](Engine::GameObject& root) {
            Stretch(root);
            auto* popup = root.AddComponent<ProTipsPopup>();
            Engine::Image* panel = WidgetBuild::Picture("Panel", root.transform(), {900, 1200});
            panel->SetColor(PANEL);
            Engine::Text* title = WidgetBuild::Label("Title", panel->transform(), {700, 120}, {0, 500});
            title->SetFontSize(TITLE_SIZE);
            title->SetColor(TEXT);
            title->SetText("PRO TIPS");
            // Left empty here and handed to the popup as the place for its pictures. Its 900 units
            // run from -470 to 430, which ends just below the title's lower edge at 440.
            popup->_scrollBanner =
                WidgetBuild::Element("ScrollBanner", panel->transform(), {800, 900}, {0, -20});
            Engine::Text* caption = nullptr;
            Engine::Button* close =
                WidgetBuild::TextButton("CloseButton", panel->transform(), {100, 100}, {390, 540}, &caption);
            if (auto* image = close->GetComponent<Engine::Image>()) image->SetColor(BACK);
            caption->SetText("X");
            caption->SetColor(TEXT);
            popup->closeButton = close;
        },
        true);
}

Engine::Template MakeVideoTutorialViewTemplate() {
    return Engine::Template(
        "VideoTutorialView",
        [](Engine::GameObject& root) {
            Stretch(root);
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 1});
            auto* view = root.AddComponent<VideoTutorialView>();
            auto* player = root.AddComponent<Engine::VideoPlayer>();
            // The size is close to 16:9, since 1080 * 9 / 16 = 607.5, rounded up to 608. The
            // player and the RawImage below get this same texture, so what one draws the other
            // shows.
            auto target = std::make_shared<Engine::RenderTexture>(1080, 608);
            player->targetTexture = target;
            view->_videoPlayer = player;
            view->_audioSource = root.AddComponent<Engine::AudioSource>();
            // As large as the render texture, so the picture is not stretched; the black image on
            // the root fills the space around it.
            Engine::GameObject* panel =
                WidgetBuild::Element("VideoRenderPanel", root.transform(), {1080, 608});
            panel->AddComponent<Engine::RawImage>()->SetTexture("videotutorial", target);
            view->_videoRenderPanel = panel;
            // Runs from -340 to 460, clear of the back button, which ends at -400.
            Engine::Text* header = WidgetBuild::Label("Header", root.transform(), {800, 120}, {60, 840});
            header->SetFontSize(TITLE_SIZE);
            header->SetColor(TEXT);
            view->_headerText = header;
            Engine::Text* caption = nullptr;
            Engine::Button* back =
                WidgetBuild::TextButton("BackButton", root.transform(), {120, 120}, {-460, 840}, &caption);
            if (auto* image = back->GetComponent<Engine::Image>()) image->SetColor(BACK);
            caption->SetText("<");
            caption->SetFontSize(TITLE_SIZE);
            caption->SetColor(TEXT);
            view->_backButton = back;
        },
        true);
}

void RegisterSideMenuTemplates(UIManager& ui) {
    auto menus = std::make_shared<SideMenuDatabase>();
    // Relies on the Type values running from 0 without gaps and on VIDEOS being the last. A type
    // added after VIDEOS would get no template unless this bound changes with it.
    for (int kind = 0; kind <= static_cast<int>(Type::VIDEOS); ++kind)
        menus->items.push_back(MakeSideMenuTemplate(static_cast<Type>(kind)));
    // The side-menu database is replaced as a whole. Those for popups and views are kept if they
    // exist, so their other entries survive, and only the screens built here are exchanged or
    // added.
    ui.sideMenuDatabase = menus;
    if (!ui.popupsDatabase) ui.popupsDatabase = std::make_shared<PopupsDatabase>();
    Replace(ui.popupsDatabase->PopupIds, PopupTypes::RATING_APP, MakeRatingAppPopupTemplate());
    Replace(ui.popupsDatabase->PopupIds, PopupTypes::PRO_TIPS, MakeProTipsPopupTemplate());
    if (!ui.viewsDatabase) ui.viewsDatabase = std::make_shared<ViewsDatabase>();
    Replace(ui.viewsDatabase->ViewIds, ViewTypes::VIDEO_TUTORIAL, MakeVideoTutorialViewTemplate());
}

}  // namespace VEDErire
