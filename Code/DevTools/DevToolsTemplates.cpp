/*
 * Builds the object trees of the QA menu, the debugger menu and the debugger's corner button, and
 * stores the widgets in the fields their components read. Small helpers each make one kind of
 * widget; the MakeTemplate functions place them and return templates that hold the building step.
 * Only look, place and wiring are settled here: no click handler is attached and the dropdowns get
 * no options. Captions are looked up while a screen is being built, so a screen that already
 * stands keeps its words.
 */
#if ZUV_DEVELOPER_TOOLS

// The developer tools' screens with placeholder art: dark panels, labelled light fields, plain
// buttons. Captions come from the text table; the words given here stand in while there is none.
#include "Code/DevTools/Debugger.h"
#include "Code/DevTools/DevToolsShared.h"
#include "Code/DevTools/SecretMenu.h"
#include "Code/DevTools/UsersAdminTool.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;

// Opaque: the panels cover the whole screen, and no lobby text should show through them.
constexpr Engine::Color PANEL{0.08f, 0.1f, 0.16f, 1};
// Lighter than PANEL, so that boxes and scrolled areas stand out from the panel they lie on.
constexpr Engine::Color BOX{0.16f, 0.2f, 0.3f, 1};
// Goes with FIELD_TEXT, dark on light. INK is for words lying on the dark colours and would hardly
// show on a field.
constexpr Engine::Color FIELD{0.92f, 0.93f, 0.96f, 1};
constexpr Engine::Color FIELD_TEXT{0.1f, 0.1f, 0.15f, 1};
constexpr Engine::Color INK{0.9f, 0.92f, 0.97f, 1};
constexpr Engine::Color HINT{0.62f, 0.66f, 0.76f, 1};
constexpr Engine::Color PRIMARY{0.2f, 0.55f, 0.95f, 1};
// Also the track of the switches and the background of a user row, so a change here reaches beyond
// the buttons.
constexpr Engine::Color SECONDARY{0.3f, 0.34f, 0.46f, 1};
constexpr Engine::Color DANGER{0.75f, 0.25f, 0.3f, 1};
// The knob of a switch, seen against a SECONDARY track; the two must stay easy to tell apart.
constexpr Engine::Color ON{0.3f, 0.8f, 0.45f, 1};
// Over the lobby and its popups, under the desktop's stand-in panels (the log console, the pickers).
constexpr int SORTING_ORDER = 31000;

// A root canvas scaled as the lobby's.
void MakeRootCanvas(Engine::GameObject& root, int order) {
    // The order settles which screen covers which: the debugger's button is at 30990, the QA menu
    // at 31000 and the debugger menu at 31010, so an open menu hides the button.
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(order);
    auto* scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Sizes and offsets in these screens are in units of this 1080 by 1920 portrait layout, not in
    // pixels of the device.
    scaler->referenceResolution = {1080, 1920};
    // Needed for taps: without a raycaster the canvas is drawn, but its buttons, switches and
    // fields do not respond.
    root.AddComponent<Engine::GraphicRaycaster>();
}

Engine::Text* Words(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                    Engine::Vector2 at, int fontSize, const std::string& text,
                    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleLeft) {
    Engine::Text* label = FitLabel(name, parent, size, at, fontSize, text, INK);
    label->SetAlignment(anchor);
    return label;
}

Engine::Button* Action(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                       Engine::Vector2 at, Engine::Color color, const std::string& caption) {
    Engine::Text* label = nullptr;
    // LabelledButton hands its caption back through the last argument, so that the text can be
    // adjusted below.
    Engine::Button* button =
        LabelledButton(name, parent, size, at, color, caption, 40, Engine::Color::White(), &label);
    // Captions come from the text table and vary in length, so the size may shrink from 40 down to
    // 22 to stay inside the button.
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(22);
    label->SetResizeTextMaxSize(40);
    return button;
}

// Makes an empty dropdown; its options come from the component that owns it, as DebuggerMenu does
// through Fill. The caption leaves a margin inside the box: 900 by 100 gives a text area of 850 by
// 84.
Engine::Dropdown* Choice(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                         Engine::Vector2 at) {
    Engine::Image* box = Picture(name, parent, size, at);
    box->SetColor(FIELD);
    auto* dropdown = box->gameObject()->AddComponent<Engine::Dropdown>();
    dropdown->SetTargetGraphic(box);
    dropdown->itemHeight = 90;
    Engine::Text* caption =
        FitLabel("Caption", box->transform(), {size.x - 50, size.y - 16}, {}, 38, "", FIELD_TEXT);
    caption->SetAlignment(Engine::TextAnchor::MiddleLeft);
    dropdown->SetCaptionText(caption);
    return dropdown;
}

// Offsets count from the middle of the row. At width 900 the track is centred at -450 + 65 = -385
// and covers -450 to -320, while the caption is 740 wide, centred at 80, and covers -290 to 450.
// The 80 is half of the 160 taken off the caption's width, which keeps its right edge on the row's
// edge at any width.
Engine::Toggle* Switch(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                       const std::string& caption, float width = 860) {
    Engine::GameObject* row = Element(name, parent, {width, 90}, at);
    Engine::Image* track = Picture("Track", row->transform(), {130, 70}, {-width / 2 + 65, 0});
    track->SetColor(SECONDARY);
    auto* toggle = row->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(track);
    // Smaller than the track by 14 each way, which leaves a rim of 7 units around it.
    Engine::Image* knob = Picture("Knob", track->transform(), {116, 56});
    knob->SetColor(ON);
    // The knob lies over the track, so it lets taps through to the track, the toggle's target
    // graphic.
    knob->SetRaycastTarget(false);
    // As the toggle's graphic the knob marks the on state; when the switch is off only the track
    // is seen.
    toggle->SetGraphic(knob);
    Words("Caption", row->transform(), {width - 160, 80}, {80, 0}, 36, caption);
    return toggle;
}

// Lays two labels of the same size over each other, one for the typed text and one for the hint,
// so that typing begins where the hint stood. A box of 900 by 110 leaves both 860 by 94.
Engine::InputField* Field(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                          Engine::Vector2 at, const std::string& hint, bool password) {
    Engine::Image* box = Picture(name, parent, size, at);
    box->SetColor(FIELD);
    auto* field = box->gameObject()->AddComponent<Engine::InputField>();
    field->SetTargetGraphic(box);
    // Covers the typed characters on screen; the other fields keep the default content type.
    if (password) field->SetContentType(Engine::InputField::ContentType::Password);
    Engine::Text* typed = Label("Typed", box->transform(), {size.x - 40, size.y - 16});
    typed->SetFontSize(36);
    typed->SetColor(FIELD_TEXT);
    typed->SetAlignment(Engine::TextAnchor::MiddleLeft);
    field->SetTextComponent(typed);
    Engine::Text* placeholder = Label("Hint", box->transform(), {size.x - 40, size.y - 16});
    placeholder->SetFontSize(34);
    placeholder->SetColor(HINT);
    placeholder->SetAlignment(Engine::TextAnchor::MiddleLeft);
    placeholder->SetText(hint);
    field->SetPlaceholder(placeholder);
    return field;
}

// A caption on the left and the value it names on the right.
Engine::Text* Detail(const std::string& name, Engine::Transform* parent, float y,
                     const std::string& caption) {
    // The caption covers -440 to -160 and the value -150 to 430, which leaves a gap of 10 between
    // them.
    Words(name + "Caption", parent, {280, 60}, {-300, y}, 34, caption);
    Engine::Text* value = Words(name + "Value", parent, {580, 60}, {140, y}, 34, "");
    // Values such as an e-mail address or an id can be long, so they may shrink further than a
    // caption.
    value->SetResizeTextMinSize(16);
    return value;
}

// A masked, vertically scrolled area; returns its content, anchored at the top.
Engine::RectTransform* ScrolledArea(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                    Engine::Vector2 at) {
    Engine::GameObject* view = Element(name, parent, size, at);
    // The mask takes its shape from this image, so the view needs it for more than its colour.
    view->AddComponent<Engine::Image>()->SetColor(BOX);
    view->AddComponent<Engine::Mask>();
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    Engine::GameObject* content = Engine::GameObject::CreateUI("Content", view->transform());
    Engine::RectTransform* rect = RectOf(content);
    // Stretched across the view's width and held at its top edge; with the pivot at the top as
    // well, added height grows downward and the first row stays in place.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // Means full width and no height yet. The caller has to see to the height, as the timing
    // columns do with a ContentSizeFitter; otherwise there is nothing to scroll.
    rect->SetSizeDelta({0, 0});
    scroll->SetContent(rect);
    return rect;
}

Engine::Template UserRowTemplate() {
    return Engine::Template(
        "UserRow",
        [](Engine::GameObject& root) {
            root.AddComponent<Engine::Image>()->SetColor(SECONDARY);
            auto* item = root.AddComponent<UserAdminToolItem>();
            // The columns meet without overlapping: name -400 to 20, environment 20 to 240,
            // password 240 to 370, then the delete button from 380 to 500. That is the right edge
            // of the 1000 wide area the rows stand in, so widening one column means moving the
            // others.
            item->Name = Words("UserName", root.transform(), {420, 90}, {-190, 0}, 32, "");
            item->Environment = Words("UserEnvironment", root.transform(), {220, 90}, {130, 0}, 28, "");
            item->Pass = Words("UserPassword", root.transform(), {130, 90}, {305, 0}, 28, "");
            item->_delete = Action("DeleteButton", root.transform(), {120, 80}, {440, 0}, DANGER,
                                   DevTools::Text("#QA_DELETE", "Delete"));
        },
        true);
}

// Fills the given object, which must already hang under the menu's panel. From top to bottom it
// holds the title, the account rows from 750 down to -150, the two fields, the environment toggles
// and the two buttons; a taller block has to push down what follows it.
void BuildAdminPanel(Engine::GameObject& panel, SecretMenu& menu) {
    Stretch(&panel);
    panel.AddComponent<Engine::Image>()->SetColor(PANEL);
    auto* admin = panel.AddComponent<UsersAdminTool>();
    Engine::Transform* at = panel.transform();
    Words("AdminTitle", at, {900, 100}, {0, 840}, 56, DevTools::Text("#QA_TEST_ACCOUNTS", "Test accounts"),
          Engine::TextAnchor::MiddleCenter);
    admin->_content = ScrolledArea("UserRows", at, {1000, 900}, {0, 300});
    admin->_userTemplate = UserRowTemplate();
    admin->_name =
        Field("NewName", at, {900, 110}, {0, -260}, DevTools::Text("#QA_NAME", "E-mail or name"), false);
    admin->_pass =
        Field("NewPassword", at, {900, 110}, {0, -390}, DevTools::Text("#QA_PASSWORD", "Password"), true);
    Engine::GameObject* group = Element("EnvironmentToggles", at, {900, 100}, {0, -510});
    auto* toggles = group->AddComponent<Engine::ToggleGroup>();
    // Lets the tester switch the chosen toggle off again, so the group can stand with no
    // environment chosen.
    toggles->SetAllowSwitchOff(true);
    // Only object names; the environment comes from the index. ToggleEnvironment counts the
    // options backwards, so 0 gives entry 2, DEVELOPMENT, and 2 gives entry 0, SAND_BOX. The
    // toggles are centred at -300, 0 and 300 and are 290 wide, which leaves 10 between neighbours.
    const char* names[] = {"DevelopmentToggle", "BetaToggle", "SandBoxToggle"};
    for (int i = 0; i < 3; ++i) {
        // Child order gives the environment: development, beta, sandbox.
        Engine::Toggle* toggle =
            Switch(names[i], group->transform(), {-300.f + 300.f * static_cast<float>(i), 0},
                   DevTools::ToggleEnvironment(static_cast<std::size_t>(i)), 290);
        toggle->SetGroup(toggles);
    }
    admin->_toggleGroup = toggles;
    admin->_newUser = Action("AddUserButton", at, {900, 120}, {0, -650}, PRIMARY,
                             DevTools::Text("#QA_ADD_USER", "Add account"));
    admin->_closeButton = Action("AdminCloseButton", at, {900, 120}, {0, -800}, SECONDARY,
                                 DevTools::Text("#QA_CLOSE", "Close"));
    // The way back to the menu that opened the panel; both belong to the same object tree.
    admin->_secretMenu = &menu;
}

}  // namespace

Engine::Template SecretMenu::MakeTemplate() {
    return Engine::Template(
        "SecretMenu",
        [](Engine::GameObject& root) {
            MakeRootCanvas(root, SORTING_ORDER);
            auto* menu = root.AddComponent<SecretMenu>();
            // The invisible button: the screen's very top-left corner, small enough to leave the
            // avatar and the views' back buttons their taps.
            Engine::Image* hidden = Picture("HiddenCorner", root.transform(), {56, 56});
            // Alpha 0 only hides the picture. It stays active as the button's target graphic and
            // so still takes taps.
            hidden->SetColor({0, 0, 0, 0});
            if (Engine::RectTransform* rect = RectOf(hidden->gameObject())) {
                // Anchors and pivot all name the top-left corner, so the square stays there
                // whatever the shape of the screen.
                rect->SetAnchors({0, 1}, {0, 1});
                rect->SetPivot({0, 1});
                rect->SetAnchoredPosition({0, 0});
            }
            auto* activate = hidden->gameObject()->AddComponent<Engine::Button>();
            activate->SetTargetGraphic(hidden);
            menu->_activateButton = activate;

            Engine::GameObject* panel = Element("QaPanel", root.transform(), {0, 0});
            // Replaces the zero size given above: the panel now follows its parent's full area.
            Stretch(panel);
            panel->AddComponent<Engine::Image>()->SetColor(PANEL);
            Engine::Transform* at = panel->transform();
            Words("QaTitle", at, {900, 100}, {0, 850}, 60, DevTools::Text("#QA_MENU", "QA MENU"),
                  Engine::TextAnchor::MiddleCenter);
            // The three rows are 60 high and 70 apart, which leaves 10 between them.
            menu->_nickname = Detail("Nickname", at, 750, DevTools::Text("#QA_NICKNAME", "Nickname"));
            menu->_email = Detail("Email", at, 680, DevTools::Text("#QA_EMAIL", "E-mail"));
            menu->_playerId = Detail("PlayerId", at, 610, DevTools::Text("#QA_PLAYER_ID", "Player id"));
            Words("DeviceCaption", at, {880, 50}, {0, 540}, 32, DevTools::Text("#QA_DEVICE", "Device"));
            Engine::Image* deviceBox = Picture("DeviceBox", at, {900, 230}, {0, 395});
            deviceBox->SetColor(BOX);
            Engine::Text* device =
                FitLabel("DeviceValue", deviceBox->transform(), {870, 210}, {}, 24, "", INK);
            // Device details run to many characters, so the text may shrink to 12 and starts at
            // the top left of its box.
            device->SetResizeTextMinSize(12);
            device->SetAlignment(Engine::TextAnchor::UpperLeft);
            menu->_deviceInfo = device;

            Words("ServerCaption", at, {880, 50}, {0, 240}, 32, DevTools::Text("#QA_SERVER", "Server"));
            menu->_environmentDropdown = Choice("EnvironmentChoice", at, {900, 100}, {0, 170});
            Words("AccountCaption", at, {880, 50}, {0, 90}, 32,
                  DevTools::Text("#QA_TEST_ACCOUNT", "Test account"));
            menu->_playersDropdown = Choice("AccountChoice", at, {900, 100}, {0, 20});
            // The width of 900 lines both switches up with the dropdowns above, from -450 to 450.
            menu->_showOffer = Switch("OffersSwitch", at, {0, -90},
                                      DevTools::Text("#QA_AUTO_OFFERS", "Automatic offers"), 900);
            menu->_showOnboarding = Switch("OnboardingSwitch", at, {0, -190},
                                           DevTools::Text("#QA_ONBOARDING", "Onboarding"), 900);

            // Paired buttons cover -450 to -10 and 10 to 450, so each pair is as wide as the
            // single 900 buttons below.
            menu->_loadButton = Action("LoadButton", at, {440, 120}, {-230, -320}, PRIMARY,
                                       DevTools::Text("#QA_LOAD_USERS", "Load accounts"));
            menu->_writeButton = Action("WriteButton", at, {440, 120}, {230, -320}, PRIMARY,
                                        DevTools::Text("#QA_SAVE_USERS", "Save accounts"));
            menu->_usersAdmin = Action("AdminButton", at, {440, 120}, {-230, -460}, PRIMARY,
                                       DevTools::Text("#QA_MANAGE_USERS", "Manage accounts"));
            menu->_showLogButton = Action("LogButton", at, {440, 120}, {230, -460}, SECONDARY,
                                          DevTools::Text("#QA_SHOW_LOG", "Show log"));
            menu->_nextDayButton = Action("NextDayButton", at, {900, 120}, {0, -600}, SECONDARY,
                                          DevTools::Text("#QA_NEXT_DAY", "Next-day test"));
            menu->_closeButton = Action("QaCloseButton", at, {900, 120}, {0, -780}, SECONDARY,
                                        DevTools::Text("#QA_CLOSE", "Close"));

            Engine::GameObject* adminPanel = Element("AdminPanel", at, {0, 0});
            // Built last and inside the QA panel: it is drawn over the menu's own widgets, and
            // hiding the QA panel hides it as well.
            BuildAdminPanel(*adminPanel, *menu);
            menu->_usersAdminPanel = adminPanel->GetComponent<UsersAdminTool>();
            adminPanel->SetActive(false);
            menu->_secretPanel = panel;
            // Only the panel starts hidden. The corner button is its sibling, not its child, and
            // so remains there to be tapped.
            panel->SetActive(false);
        },
        true);
}

// Places the widgets and leaves their content open: the controller passes environment, onboarding
// and counter state through SetCallDelegate, which fills the dropdowns and sets the switch.
Engine::Template DebuggerMenu::MakeTemplate() {
    return Engine::Template(
        "DebuggerMenu",
        [](Engine::GameObject& root) {
            // Ten above the QA menu, so the debugger menu lies on top when both are open.
            MakeRootCanvas(root, SORTING_ORDER + 10);
            auto* menu = root.AddComponent<DebuggerMenu>();
            Engine::GameObject* panel = Element("DebuggerPanel", root.transform(), {0, 0});
            Stretch(panel);
            panel->AddComponent<Engine::Image>()->SetColor(PANEL);
            Engine::Transform* at = panel->transform();
            Words("DebuggerTitle", at, {900, 100}, {0, 840}, 60, DevTools::Text("#DEBUG_MENU", "DEBUGGER"),
                  Engine::TextAnchor::MiddleCenter);
            Words("ServerCaption", at, {880, 50}, {0, 730}, 32, DevTools::Text("#QA_SERVER", "Server"));
            menu->m_environmentDropdown = Choice("EnvironmentChoice", at, {900, 100}, {0, 660});
            Words("VariantCaption", at, {880, 50}, {0, 580}, 32,
                  DevTools::Text("#DEBUG_ONBOARDING", "Onboarding variant"));
            menu->m_onBoardingDropdown = Choice("VariantChoice", at, {900, 100}, {0, 510});
            menu->m_fpsToggle = Switch("FrameCounterSwitch", at, {0, 400},
                                       DevTools::Text("#DEBUG_FPS", "Frame counter"), 900);
            menu->m_saveButton = Action("SaveButton", at, {900, 120}, {0, 270}, PRIMARY,
                                        DevTools::Text("#DEBUG_SAVE", "Save"));

            // The network timing panel: one column per connection check.
            Engine::GameObject* timing = Element("TimingPanel", at, {1000, 1000}, {0, -330});
            // The box covers 170 down to -830 and so begins 40 below the save button, whose lower
            // edge is at 210.
            timing->AddComponent<Engine::Image>()->SetColor(BOX);
            auto* network = timing->AddComponent<DebugNetworkController>();
            Engine::Transform* t = timing->transform();
            Words("TimingTitle", t, {940, 70}, {0, 440}, 38,
                  DevTools::Text("#DEBUG_TIMINGS", "Connection timings (ms)"),
                  Engine::TextAnchor::MiddleCenter);
            // The middles of the two columns. At 440 wide they cover -465 to -25 and 25 to 465,
            // inside a panel that reaches 500 to each side.
            const float columns[] = {-245, 245};
            const char* checks[] = {"#DEBUG_CHECK_ONE", "#DEBUG_CHECK_TWO"};
            const char* checkWords[] = {"Check 1", "Check 2"};
            for (int i = 0; i < 2; ++i) {
                const float x = columns[i];
                const std::string side = i == 0 ? "One" : "Two";
                Words("Check" + side + "Caption", t, {440, 60}, {x, 370}, 34,
                      DevTools::Text(checks[i], checkWords[i]), Engine::TextAnchor::MiddleCenter);
                Words("Count" + side + "Caption", t, {220, 50}, {x - 110, 310}, 30,
                      DevTools::Text("#DEBUG_COUNT", "Count"));
                // Starts as "0" and is overwritten by the panel's first Update, which refreshes
                // the texts even for empty lists.
                Engine::Text* count = Words("Count" + side + "Value", t, {200, 50}, {x + 110, 310}, 30, "0");
                Words("Average" + side + "Caption", t, {220, 50}, {x - 110, 255}, 30,
                      DevTools::Text("#DEBUG_AVERAGE", "Average"));
                Engine::Text* average =
                    Words("Average" + side + "Value", t, {200, 50}, {x + 110, 255}, 30, "0");
                Engine::RectTransform* column = ScrolledArea("Durations" + side, t, {440, 700}, {x, -130});
                // The order matters: column 0 must get the fields Update fills from methodOne and
                // column 1 those of methodTwo, or timings would stand under the wrong caption.
                if (i == 0) {
                    network->countOne = count;
                    network->MethodOneAverage = average;
                    network->methodOneRoot = column;
                } else {
                    network->countTwo = count;
                    network->MethodTwoAverage = average;
                    network->methodTwoRoot = column;
                }
                if (auto* layout = column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>()) {
                    // Rows keep the height of 50 set in their template instead of being resized by
                    // the layout.
                    layout->SetChildControlHeight(false);
                    layout->SetChildForceExpandHeight(false);
                    layout->SetSpacing(4);
                }
                // Gives the content the height of its rows, which the scrolling needs. Thirteen
                // rows take 13 * 50 + 12 * 4 = 698 and fit the 700 high view; a fourteenth makes
                // 752 and the column scrolls.
                column->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
                    Engine::ContentSizeFitter::FitMode::PreferredSize);
            }
            network->TextTemplate = Engine::Template(
                "Duration",
                [](Engine::GameObject& item) {
                    // Ten units narrower than the 440 wide column on either side.
                    if (Engine::RectTransform* rect = RectOf(&item)) rect->SetSizeDelta({420, 50});
                    // The text sits on the row's root object, where Fill finds it to write the
                    // duration.
                    Engine::Text* text = item.AddComponent<Engine::Text>();
                    text->SetFontSize(30);
                    text->SetColor(INK);
                    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
                    // Rows only display a number, so they leave touches to the scrolled area
                    // behind them.
                    text->SetRaycastTarget(false);
                },
                true);
        },
        true);
}

Engine::Template DebuggerController::MakeTemplate() {
    return Engine::Template("DebuggerController", [](Engine::GameObject& root) {
        auto* controller = root.AddComponent<DebuggerController>();
        // The settings are not assigned here, so Awake fetches the app's own. The menu's template
        // is kept for TryToOpenDebugger, which makes a new menu from it at each opening.
        controller->m_debuggerInterface = DebuggerMenu::MakeTemplate();
    });
}

Engine::Template DebuggerButton::MakeTemplate() {
    return Engine::Template(
        "DebuggerButton",
        [](Engine::GameObject& root) {
            // Ten below the QA menu, so that neither menu has this button lying over its widgets.
            MakeRootCanvas(root, SORTING_ORDER - 10);
            auto* holder = root.AddComponent<DebuggerButton>();
            Engine::Button* button =
                Action("DebugCorner", root.transform(), {150, 70}, {}, {0.55f, 0.3f, 0.1f, 0.9f},
                       DevTools::Text("#DEBUG_BUTTON", "DEBUG"));
            // The bottom-left corner, above the page buttons' row.
            if (Engine::RectTransform* rect = RectOf(button->gameObject())) {
                // Measured from the screen's corner rather than its middle, so the 150 by 70
                // button covers 10 to 160 across and 240 to 310 up on any screen shape.
                rect->SetAnchors({0, 0}, {0, 0});
                rect->SetPivot({0, 0});
                rect->SetAnchoredPosition({10, 240});
            }
            // DebuggerButton::Start reads this field and passes the button to the controller, or
            // hides it when none is registered.
            holder->m_debuggerButton = button;
        },
        true);
}

}  // namespace VEDErire

#endif
