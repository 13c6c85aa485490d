#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Text;

// An editable line or block of text. Selecting it (a press, or Select) gives it the keyboard:
// each frame it takes the typed text from Input::inputString() ('\b' deletes, '\n' or '\r' ends a
// single line) and the arrow, delete, return and escape keys. Typed characters pass the field's
// validation for its content type, or the validation hook when one is set.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation { None = 0, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    // Returns the character to insert, or 0 to drop it.
    using OnValidateInput =
        std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    void Start() override { UpdateLabel(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { SetText(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { SetText(std::move(text), false); }

    Text* textComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* g);

    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    // Sets the line type, input type and validation that the content type stands for.
    void SetContentType(ContentType type);
    LineType lineType() const { return m_lineType; }
    void SetLineType(LineType type);
    InputType inputType() const { return m_inputType; }
    void SetInputType(InputType type);
    CharacterValidation characterValidation() const { return m_validation; }
    void SetCharacterValidation(CharacterValidation v);
    bool readOnly() const { return m_readOnly; }
    void SetReadOnly(bool on) { m_readOnly = on; }
    char32_t asteriskChar() const { return m_asterisk; }
    void SetAsteriskChar(char32_t c);
    bool multiLine() const { return m_lineType != LineType::SingleLine; }
    // Whether the label reads tags in the typed text (off: they show as typed).
    bool richText() const { return m_richText; }
    void SetRichText(bool on);

    OnValidateInput onValidateInput;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    bool isFocused() const { return m_focused; }
    bool wasCanceled() const { return m_wasCanceled; }
    // Caret and selection as character indexes.
    int caretPosition() const { return m_caret; }
    void SetCaretPosition(int index);
    int selectionAnchorPosition() const { return m_anchor; }
    int selectionFocusPosition() const { return m_caret; }
    void SetSelection(int anchor, int focus);

    void ActivateInputField();
    void DeactivateInputField();
    // Writes the text (masked for passwords) into the label now.
    void ForceLabelUpdate() { UpdateLabel(); }
    // What the label shows.
    std::string displayText() const;

    // Types text as the keyboard would: validation, limit, deletes and line ends apply.
    void ProcessTyped(const std::string& typed);
    // The validation of the field's character validation for one character at an index.
    char32_t Validate(const std::string& text, int pos, char32_t ch) const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void SetText(std::string text, bool sendCallback);
    void Insert(char32_t c);
    void Backspace();
    void ForwardDelete();
    bool DeleteSelection();
    void Submit();
    void SendValueChanged();
    void UpdateLabel();
    int Length() const;

    std::string m_text;
    std::string m_originalText;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    InputType m_inputType = InputType::Standard;
    CharacterValidation m_validation = CharacterValidation::None;
    bool m_readOnly = false;
    char32_t m_asterisk = U'*';
    bool m_richText = false;
    bool m_focused = false;
    bool m_wasCanceled = false;
    int m_caret = 0;
    int m_anchor = 0;
    int m_activatedFrame = -1;
};

// The on-screen keyboard as scripts see it. Headless it shows while a text field is edited; a
// device backend may report its own state instead.
class TouchScreenKeyboard {
public:
    static bool visible();
    static void SetVisibleOverride(int state);  // -1 follows the focus, 0 hidden, 1 shown
};

}  // namespace Engine
