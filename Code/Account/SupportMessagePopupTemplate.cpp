// "Support Message" with placeholder art: a dark dialog with labelled light fields, the topic
// list, the match-id row and a blue send button.
#include <string>

#include "Code/Account/SupportMessagePopup.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/NativeEditBox.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;

// The captions are white on this dark ground, while text inside the light fields needs the dark
// FIELD_TEXT or the grey HINT.
constexpr Engine::Color DIALOG{0.13f, 0.16f, 0.24f, 1};
constexpr Engine::Color FIELD{0.92f, 0.93f, 0.96f, 1};
constexpr Engine::Color FIELD_TEXT{0.1f, 0.1f, 0.15f, 1};
constexpr Engine::Color HINT{0.5f, 0.52f, 0.6f, 1};
constexpr Engine::Color PRIMARY{0.2f, 0.55f, 0.95f, 1};
constexpr Engine::Color SECONDARY{0.3f, 0.34f, 0.46f, 1};
constexpr Engine::Color ERROR_INK{1, 0.35f, 0.35f, 1};
// Shared by the fields, their captions and the send button. In the panel of 960 it leaves 50 on
// each side.
constexpr float WIDTH = 860;

// The text given here shows until the popup writes its localized one over it.
Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                      Engine::Vector2 at, int fontSize, const std::string& placeholder) {
    Engine::Text* text = Label(name, parent, size, at);
    text->SetFontSize(fontSize);
    text->SetColor(Engine::Color::White());
    text->SetText(placeholder);
    return text;
}

// The red frame behind a field, shown only on an error.
Engine::Image* Outline(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                       Engine::Vector2 at) {
    // Adds 16 to each dimension, so the frame stands out by 8 on every side: a field of 860 by 110
    // gets a frame of 876 by 126. It takes no raycasts, which leaves the clicks to the field.
    Engine::Image* frame = Picture(name, parent, {size.x + 16, size.y + 16}, at);
    frame->SetColor(ERROR_INK);
    frame->SetRaycastTarget(false);
    frame->SetEnabled(false);
    return frame;
}

// Builds the box, the typed text and the hint, and puts the input component on the box's own
// object. hintOut hands the hint to callers that localize it later; the match-id field passes
// none, so its hint stays as given here.
Engine::InputField* Field(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                          Engine::Vector2 at, const std::string& placeholder, bool multiLine,
                          Engine::Text** hintOut = nullptr) {
    Engine::Image* box = Picture(name, parent, size, at);
    box->SetColor(FIELD);
    auto* field = box->gameObject()->AddComponent<Engine::InputField>();
    field->SetTargetGraphic(box);
    field->SetLineType(multiLine ? Engine::InputField::LineType::MultiLineNewline
                                 : Engine::InputField::LineType::SingleLine);
    // Typed text and hint get the same area, 40 narrower and 20 lower than the box: 820 by 90 in a
    // field of 860 by 110. They share the spot, as one replaces the other.
    Engine::Text* typed = Label("Text", box->transform(), {size.x - 40, size.y - 20});
    typed->SetFontSize(40);
    typed->SetColor(FIELD_TEXT);
    field->SetTextComponent(typed);
    Engine::Text* hint = Label("Placeholder", box->transform(), {size.x - 40, size.y - 20});
    hint->SetFontSize(36);
    hint->SetColor(HINT);
    hint->SetText(placeholder);
    field->SetPlaceholder(hint);
    box->gameObject()->AddComponent<Engine::NativeEditBox>();
    if (hintOut) *hintOut = hint;
    return field;
}

// The color tints the image and stays when the popup later swaps the sprite for the enabled or
// disabled look. label is for callers that rewrite the caption; the close button passes none and
// keeps its "X".
Engine::Button* Filled(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                       Engine::Vector2 at, Engine::Color color, const std::string& caption,
                       Engine::Text** label = nullptr) {
    Engine::Text* text = nullptr;
    Engine::Button* button = TextButton(name, parent, size, at, &text);
    if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(color);
    text->SetFontSize(44);
    text->SetColor(Engine::Color::White());
    text->SetText(caption);
    if (label) *label = text;
    return button;
}

}  // namespace

// Positions count from the parent's centre with y upwards. The panel is 1560 high, so its top edge
// is at 780, and the title, 110 high at 690, ends at 745.
Engine::Template SupportMessagePopup::PlaceholderTemplate() {
    return Engine::Template(
        "SupportMessagePopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            Engine::Image* dialog = Picture("Panel", root.transform(), {960, 1560});
            dialog->SetColor(DIALOG);
            Engine::Transform* panel = dialog->transform();
            // The component sits on the root, not on the panel, and exists before the widgets so
            // that each reference can be stored as its widget is made.
            auto* popup = root.AddComponent<SupportMessagePopup>();

            popup->_titleLabel = Caption("Title", panel, {740, 110}, {0, 690}, 56, "SUPPORT");
            popup->closeButton = Filled("CloseButton", panel, {110, 110}, {405, 690}, SECONDARY, "X");

            popup->_topicLabel = Caption("TopicLabel", panel, {WIDTH, 60}, {0, 570}, 36, "TOPIC");
            Engine::Image* listBox = Picture("TopicDropdown", panel, {WIDTH, 110}, {0, 490});
            listBox->SetColor(FIELD);
            // The dropdown starts without options, so TopicsShown is false and sending stays off
            // until the topics arrive.
            auto* dropdown = listBox->gameObject()->AddComponent<Engine::Dropdown>();
            dropdown->SetTargetGraphic(listBox);
            dropdown->itemHeight = 100;
            Engine::Text* caption = Label("Label", listBox->transform(), {WIDTH - 60, 100});
            caption->SetFontSize(40);
            caption->SetColor(FIELD_TEXT);
            dropdown->SetCaptionText(caption);
            popup->_topicSupportDropdown = dropdown;

            // The row covers 230 to 430, between the dropdown's lower edge at 435 and the top of
            // the e-mail caption at 220. Nothing else moves when it is shown or hidden. The id's
            // caption, frame and field are its children, so switching the row switches them
            // together.
            Engine::GameObject* row = Element("MatchIdPanel", panel, {WIDTH, 200}, {0, 330});
            popup->_matchIDPanel = row;
            popup->_matchIdLabel =
                Caption("MatchIdLabel", row->transform(), {WIDTH, 60}, {0, 60}, 36, "MATCH ID");
            // Made before the field at the same position, as the frame has to lie behind it.
            popup->_matchIDOutline = Outline("MatchIdOutline", row->transform(), {WIDTH, 110}, {0, -30});
            popup->_matchIDInputField =
                Field("MatchIdField", row->transform(), {WIDTH, 110}, {0, -30}, "match id", false);
            popup->_matchIDInputField->SetCharacterLimit(FieldLimits::MATCH_ID);
            // Hidden until CheckSupportTopic finds the match topic chosen.
            row->SetActive(false);

            popup->_emailLabel = Caption("EmailLabel", panel, {WIDTH, 60}, {0, 190}, 36, "E-MAIL");
            popup->_emailOutline = Outline("EmailOutline", panel, {WIDTH, 110}, {0, 110});
            // Used for two fields in turn, so each hint must be stored before the next Field call
            // overwrites the pointer.
            Engine::Text* hint = nullptr;
            popup->_emailInputField =
                Field("EmailField", panel, {WIDTH, 110}, {0, 110}, "e-mail", false, &hint);
            popup->_emailInputField->SetCharacterLimit(FieldLimits::EMAIL);
            popup->_emailPlaceholderText = hint;

            popup->_messageLabel = Caption("MessageLabel", panel, {WIDTH, 60}, {0, -10}, 36, "MESSAGE");
            popup->_messageInputField =
                Field("MessageField", panel, {WIDTH, 360}, {0, -220}, "message", true, &hint);
            popup->_messageInputField->SetCharacterLimit(FieldLimits::MESSAGE);
            popup->_messagePlaceholderText = hint;

            // Lies between the message field, which ends at -400, and the send button, which
            // begins at -530. It is empty until a check fails.
            popup->_errorText = Caption("ErrorText", panel, {WIDTH, 70}, {0, -450}, 34, "");
            popup->_errorText->SetColor(ERROR_INK);
            Engine::Text* send = nullptr;
            popup->_sendButton = Filled("SendButton", panel, {WIDTH, 140}, {0, -600}, PRIMARY, "SEND", &send);
            popup->_sendButtonText = send;
        },
        true);
}

}  // namespace VEDErire
