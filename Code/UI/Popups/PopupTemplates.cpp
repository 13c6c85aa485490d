/*
 * Builds the object trees of the stock dialogs in code. Each Make function returns a named
 * template whose builder adds the popup component to the root, draws a panel and stores the
 * created texts and buttons in the component's references. The small helpers keep size, colour and
 * font alike across the dialogs. The texts set here are placeholders that the popups' own Init or
 * Populate may replace. The maintenance notice differs in bringing its own canvas, so its root is
 * not stretched.
 */
#include "Code/UI/Popups/PopupTemplates.h"

#include <string>

#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Popups/ConfirmPopup.h"
#include "Code/UI/Popups/ImagePopup.h"
#include "Code/UI/Popups/InputPopup.h"
#include "Code/UI/Popups/MaintenancePopup.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutGroup.h"

namespace VEDErire {
namespace {

using Engine::Color;
using Engine::Vector2;

// Placeholder art: a dark panel, light texts, buttons in two tones.
constexpr Color PANEL{0.13f, 0.16f, 0.24f, 1};
constexpr Color CONFIRM{0.18f, 0.55f, 0.34f, 1};
constexpr Color SECONDARY{0.45f, 0.47f, 0.52f, 1};
constexpr Color FIELD{0.95f, 0.95f, 0.97f, 1};
constexpr Color TEXT{1, 1, 1, 1};
constexpr Color FIELD_TEXT{0.1f, 0.1f, 0.12f, 1};
constexpr Vector2 PANEL_SIZE{900, 1000};
// Shared by the bottom buttons of all the dialogs, so that they sit on one row at the same height.
constexpr float BUTTONS_Y = -390;
constexpr float TITLE_Y = 400;
constexpr int TITLE_SIZE = 56;
constexpr int TEXT_SIZE = 40;

void Stretch(Engine::GameObject& go) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go.transform())) {
        // Anchors on opposite corners with a zero size delta make the rectangle exactly as large
        // as its parent, whatever the screen size. A size delta left over from before would be
        // added to that size.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
}

Engine::Transform* Panel(Engine::GameObject& root) {
    Engine::Image* panel = WidgetBuild::Picture("Panel", root.transform(), PANEL_SIZE);
    panel->SetColor(PANEL);
    return panel->transform();
}

Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      int fontSize, const std::string& placeholder) {
    Engine::Text* text = WidgetBuild::Label(name, parent, size, position);
    text->SetFontSize(fontSize);
    text->SetColor(TEXT);
    text->SetText(placeholder);
    return text;
}

Engine::Button* Button(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                       Color color, const std::string& placeholder, Engine::Text** label) {
    // The caption is used without a check below, so TextButton has to fill it in.
    Engine::Text* caption = nullptr;
    Engine::Button* button = WidgetBuild::TextButton(name, parent, size, position, &caption);
    if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(color);
    caption->SetFontSize(TEXT_SIZE);
    caption->SetColor(TEXT);
    caption->SetText(placeholder);
    // Callers that change the caption later pass a label to receive it; the close button and the
    // send button pass null and keep the fixed text.
    if (label) *label = caption;
    return button;
}

Engine::Button* CloseButton(Engine::Transform* panel) {
    // The 100-unit button reaches 50 units from its centre, to 440 and 490, just inside the
    // panel's half sizes of 450 and 500.
    return Button("CloseButton", panel, {100, 100}, {390, 440}, SECONDARY, "X", nullptr);
}

// The alert's parts, shared by the confirmation.
void BuildAlert(AlertPopup& alert, Engine::Transform* panel, Vector2 confirmAt, const std::string& label) {
    // The title and description centres are 340 apart and their half heights add up to 320 (60 and
    // 260), which leaves 20 units between them. Making either box taller by more than 40 makes
    // them overlap.
    alert._titleText = Caption("Title", panel, {760, 120}, {0, TITLE_Y}, TITLE_SIZE, label);
    alert._descriptionText = Caption("Description", panel, {820, 520}, {0, 60}, TEXT_SIZE, "");
    Engine::Text* caption = nullptr;
    alert._confirmButton = Button("ConfirmButton", panel, {360, 130}, confirmAt, CONFIRM, "OK", &caption);
    alert._confirmButtonText = caption;
    alert.closeButton = CloseButton(panel);
}

}  // namespace

Engine::Template MakeAlertPopupTemplate() {
    return Engine::Template(
        "AlertPopup",
        [](Engine::GameObject& root) {
            Stretch(root);
            // The component and the panel are created in no fixed order, as C++ does not order the
            // arguments of a call; neither depends on the other.
            BuildAlert(*root.AddComponent<AlertPopup>(), Panel(root), {0, BUTTONS_Y}, "ALERT");
        },
        true);
}

Engine::Template MakeConfirmPopupTemplate() {
    return Engine::Template(
        "ConfirmPopup",
        [](Engine::GameObject& root) {
            Stretch(root);
            auto* confirm = root.AddComponent<ConfirmPopup>();
            Engine::Transform* panel = Panel(root);
            // A ConfirmPopup is an AlertPopup, so the shared builder fills its inherited
            // references. The two buttons are 360 wide with centres 400 apart, at 200 and -200,
            // which leaves a gap of 40.
            BuildAlert(*confirm, panel, {200, BUTTONS_Y}, "CONFIRM");
            Engine::Text* caption = nullptr;
            confirm->_declineButton =
                Button("DeclineButton", panel, {360, 130}, {-200, BUTTONS_Y}, SECONDARY, "", &caption);
            confirm->_declineButtonText = caption;
            // The decline button is optional, so it starts hidden and a showing that does not ask
            // for it has a single button.
            confirm->_declineButton->gameObject()->SetActive(false);
        },
        true);
}

Engine::Template MakeInputPopupTemplate() {
    return Engine::Template(
        "InputPopup",
        [](Engine::GameObject& root) {
            Stretch(root);
            auto* input = root.AddComponent<InputPopup>();
            Engine::Transform* panel = Panel(root);
            input->headerTitle = Caption("Title", panel, {760, 120}, {0, TITLE_Y}, TITLE_SIZE, "INPUT");
            input->messageText = Caption("Message", panel, {820, 220}, {0, 220}, TEXT_SIZE, "");
            Engine::Image* box = WidgetBuild::Picture("InputField", panel, {760, 120}, {0, 0});
            box->SetColor(FIELD);
            // The input component sits on the box itself, so the box is both its background and
            // its target graphic.
            auto* field = box->gameObject()->AddComponent<Engine::InputField>();
            field->SetTargetGraphic(box);
            field->SetLineType(Engine::InputField::LineType::SingleLine);
            // The app asks for an e-mail address here (a forgotten password, a new confirmation).
            field->SetCharacterLimit(FieldLimits::EMAIL);
            // The typed text is a child of the box and 40 narrower and 20 lower than it, which
            // keeps the letters off the edges. Its dark colour is needed because the field is
            // nearly white, unlike the panel.
            Engine::Text* typed = WidgetBuild::Label("Text", box->transform(), {720, 100});
            typed->SetFontSize(TEXT_SIZE);
            typed->SetColor(FIELD_TEXT);
            field->SetTextComponent(typed);
            // InputPopup checks this reference before use, and without it the send button would
            // stay disabled.
            input->inputField = field;
            input->sendButton =
                Button("SendButton", panel, {360, 130}, {0, BUTTONS_Y}, CONFIRM, "SEND", nullptr);
            input->closeButton = CloseButton(panel);
        },
        true);
}

Engine::Template MakeImagePopupTemplate() {
    return Engine::Template(
        "ImagePopup",
        [](Engine::GameObject& root) {
            Stretch(root);
            auto* popup = root.AddComponent<ImagePopup>();
            Engine::Transform* panel = Panel(root);
            Engine::Image* picture = WidgetBuild::Picture("Picture", panel, {820, 640}, {0, 20});
            auto* fitter = picture->gameObject()->AddComponent<Engine::AspectRatioFitter>();
            // The width stays at 820 and the height follows the ratio that
            // ImagePopup::SetAspectRatio sets: a ratio of 2 gives a height of 410.
            fitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::WidthControlsHeight);
            popup->_image = picture;
            popup->_aspectRatioFitter = fitter;
            Engine::Text* caption = nullptr;
            popup->_ctaButton = Button("CtaButton", panel, {420, 130}, {0, BUTTONS_Y}, CONFIRM, "", &caption);
            popup->_ctaButtonText = caption;
            // Hidden until Populate finds a usable call-to-action.
            popup->_ctaButton->gameObject()->SetActive(false);
            popup->closeButton = CloseButton(panel);
        },
        true);
}

Engine::Template MakeMaintenancePopupTemplate() {
    return Engine::Template(
        "MaintenancePopup",
        [](Engine::GameObject& root) {
            // Its own layer, above the lobby's popups (4) and whatever a game draws.
            auto* canvas = root.AddComponent<Engine::Canvas>();
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(100);
            auto* scaler = root.AddComponent<Engine::CanvasScaler>();
            scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
            // The scaler makes the panel's units relative to this size: at 1080 wide, the 900-unit
            // panel leaves 90 on each side.
            scaler->referenceResolution = {1080, 1920};
            root.AddComponent<Engine::GraphicRaycaster>();
            // Created before the panel, so that it is drawn behind it. The zero size does not
            // matter, since Stretch then fits it to the root.
            Engine::Image* shade = WidgetBuild::Picture("Shade", root.transform(), {0, 0});
            Stretch(*shade->gameObject());
            shade->SetColor({0, 0, 0, 0.6f});

            auto* popup = root.AddComponent<MaintenancePopup>();
            Engine::Transform* panel = Panel(root);
            // MaintenancePopup::Init replaces the header, message and button caption, so these
            // texts show only until it runs.
            popup->_header = Caption("Header", panel, {760, 120}, {0, TITLE_Y}, TITLE_SIZE, "MAINTENANCE");
            popup->_message = Caption("Message", panel, {820, 520}, {0, 60}, TEXT_SIZE, "");
            Engine::Text* caption = nullptr;
            popup->_okButton = Button("OkButton", panel, {360, 130}, {0, BUTTONS_Y}, CONFIRM, "OK", &caption);
            popup->_okLabel = caption;
        },
        true);
}

}  // namespace VEDErire
