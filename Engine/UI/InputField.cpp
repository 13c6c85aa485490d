/*
 * Edits a UTF-8 string through a caret and an anchor, and mirrors it into a label and a
 * placeholder. Focus arrives by selection, press or submit event and ends by submit, cancel,
 * deselect or disable; ActivateInputField and DeactivateInputField are the two ends of that path.
 * While focused, Update feeds typed text to ProcessTyped, which leads to Insert, Backspace,
 * ForwardDelete or Submit. Edits decode the text to code points, change it, encode it again, then
 * notify listeners and refresh the label. Caret and anchor are code point indexes, equal when
 * nothing is selected.
 */
#include "Engine/UI/InputField.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/Utf8.h"

namespace Engine {
namespace {

// '@' and '.' are absent because Validate gives each its own rule.
constexpr std::u32string_view kEmailSpecial = U"!#$%&'*+-/=?^_`{|}~";

// Covers ASCII, Latin-1, basic Greek and basic Cyrillic capitals; 0xD7 is the multiplication sign
// inside the Latin-1 range.
bool IsUpper(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9) ||
           (c >= 0x410 && c <= 0x42F);
}
bool IsLower(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9) ||
           (c >= 0x430 && c <= 0x44F);
}
// Wider than the two case tests: the extra ranges also let through letters for which neither
// IsUpper nor IsLower holds, and the Name rule leaves those unchanged.
bool IsLetter(char32_t c) {
    return IsUpper(c) || IsLower(c) || (c >= 0x100 && c <= 0x24F) || (c >= 0x370 && c <= 0x3FF) ||
           (c >= 0x400 && c <= 0x4FF) || (c >= 0x4E00 && c <= 0x9FFF);
}
char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // In these ranges the capital lies 32 below, as 0xE9 becomes 0xC9. Final sigma, 0x3C2, is left
    // out because 0x3A2 is not an assigned letter; 0xDF and 0xFF also come back unchanged.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F))
        return c - 32;
    return c;
}
char32_t ToLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F))
        return c + 32;
    return c;
}
bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || IsDigit(c);
}

// Shared by the whole process; a negative value lets the focused field decide.
int g_keyboardOverride = -1;

}  // namespace

bool TouchScreenKeyboard::visible() {
    if (g_keyboardOverride >= 0) return g_keyboardOverride == 1;
    UISystem* ui = UISystem::Find();
    return ui && ui->focusedInput();
}

void TouchScreenKeyboard::SetVisibleOverride(int state) {
    g_keyboardOverride = std::clamp(state, -1, 1);
}

// ---------------------------------------------------------------- settings

void InputField::SetTextComponent(Text* text) {
    m_textComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    m_placeholder = g;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    if (limit < 0) {
        Debug::LogWarning("InputField '" + gameObject()->name() + "': a negative character limit means none");
        limit = 0;
    }
    m_characterLimit = limit;
    // Shortening goes through SetText, so listeners hear of it and the caret is pulled in: a limit
    // of 3 turns "hello" into "hel". A limit of 0 means no limit.
    if (m_characterLimit > 0 && Length() > m_characterLimit) {
        std::u32string t = Utf8::Decode(m_text);
        SetText(Utf8::Encode(t.substr(0, static_cast<std::size_t>(m_characterLimit))), true);
    }
}

// Presets the three settings directly, since SetInputType and SetCharacterValidation would turn
// the content type into Custom. Standard and Autocorrected keep the current line type, and Custom
// keeps everything. Text already in the field is not validated again.
void InputField::SetContentType(ContentType type) {
    m_contentType = type;
    switch (type) {
        case ContentType::Standard:
            m_inputType = InputType::Standard;
            m_validation = CharacterValidation::None;
            break;
        case ContentType::Autocorrected:
            m_inputType = InputType::AutoCorrect;
            m_validation = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
            m_lineType = LineType::SingleLine;
            m_inputType = InputType::Standard;
            m_validation = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            m_lineType = LineType::SingleLine;
            m_inputType = InputType::Standard;
            m_validation = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            m_lineType = LineType::SingleLine;
            m_inputType = InputType::Standard;
            m_validation = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            m_lineType = LineType::SingleLine;
            m_inputType = InputType::Standard;
            m_validation = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            m_lineType = LineType::SingleLine;
            m_inputType = InputType::Standard;
            m_validation = CharacterValidation::EmailAddress;
            break;
        case ContentType::Password:
            m_lineType = LineType::SingleLine;
            m_inputType = InputType::Password;
            m_validation = CharacterValidation::None;
            break;
        case ContentType::Pin:
            m_lineType = LineType::SingleLine;
            m_inputType = InputType::Password;
            m_validation = CharacterValidation::Integer;
            break;
        case ContentType::Custom:
            break;
    }
    UpdateLabel();
}

void InputField::SetLineType(LineType type) {
    m_lineType = type;
    // The other content types force a single line, so choosing a multi-line type leaves only
    // Custom as a truthful name for the mix.
    if (type != LineType::SingleLine && m_contentType != ContentType::Standard &&
        m_contentType != ContentType::Autocorrected)
        m_contentType = ContentType::Custom;
}

void InputField::SetInputType(InputType type) {
    m_inputType = type;
    m_contentType = ContentType::Custom;
    UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation v) {
    m_validation = v;
    m_contentType = ContentType::Custom;
}

void InputField::SetRichText(bool on) {
    m_richText = on;
    UpdateLabel();
}

void InputField::SetAsteriskChar(char32_t c) {
    // Zero falls back to '*', so the mask has a visible character.
    m_asterisk = c ? c : U'*';
    UpdateLabel();
}

int InputField::Length() const {
    // Counts code points, not bytes, so that limit and caret agree: "é" as one code point is 1,
    // though it takes two bytes.
    return static_cast<int>(Utf8::Decode(m_text).size());
}

// ---------------------------------------------------------------- text

void InputField::SetText(std::string value, bool sendCallback) {
    if (value == m_text) return;
    // Set text passes the same validation and limit as typed text.
    std::u32string in = Utf8::Decode(value), out;
    // Each character is checked against what has been accepted so far, as if typed at the end.
    // With integer validation "12a3" becomes "123". A validation hook replaces the built-in rule.
    for (char32_t c : in) {
        // What passes the limit is dropped anyway: a long paste costs the limit, not its length.
        if (m_characterLimit > 0 && static_cast<int>(out.size()) >= m_characterLimit) break;
        char32_t v = c;
        if (onValidateInput)
            v = onValidateInput(Utf8::Encode(out), static_cast<int>(out.size()), c);
        else if (m_validation != CharacterValidation::None)
            v = Validate(Utf8::Encode(out), static_cast<int>(out.size()), c);
        if (v) out.push_back(v);
    }
    if (m_characterLimit > 0 && static_cast<int>(out.size()) > m_characterLimit)
        out.resize(static_cast<std::size_t>(m_characterLimit));
    std::string result = Utf8::Encode(out);
    // Input that filters down to the present text counts as no change, so no event is sent.
    if (result == m_text) return;
    m_text = std::move(result);
    // A shorter text could leave caret or anchor past its end, and later erases use them as
    // indexes.
    m_caret = std::min(m_caret, static_cast<int>(out.size()));
    m_anchor = std::min(m_anchor, static_cast<int>(out.size()));
    if (sendCallback) SendValueChanged();
    UpdateLabel();
}

std::string InputField::displayText() const {
    if (m_inputType != InputType::Password) return m_text;
    // One mask character per code point, so the label reveals the length but not the text.
    std::u32string masked(static_cast<std::size_t>(Length()), m_asterisk);
    return Utf8::Encode(masked);
}

void InputField::UpdateLabel() {
    if (Text* t = m_textComponent.Get()) {
        // A password shows its mask; tags a user types are shown as typed unless asked for.
        t->SetSupportRichText(m_richText && m_inputType != InputType::Password);
        t->SetText(displayText());
    }
    // The placeholder depends on the stored text, not on what the label shows.
    if (Graphic* p = m_placeholder.Get()) p->SetEnabled(m_text.empty());
}

void InputField::SendValueChanged() {
    onValueChanged.Invoke(m_text);
}

char32_t InputField::Validate(const std::string& textUtf8, int pos, char32_t ch) const {
    // A disabled field lets every character through unchanged.
    if (m_validation == CharacterValidation::None || !enabled()) return ch;
    std::u32string text = Utf8::Decode(textUtf8);
    int len = static_cast<int>(text.size());
    pos = std::clamp(pos, 0, len);
    auto at = [&](int i) { return text[static_cast<std::size_t>(i)]; };
    if (m_validation == CharacterValidation::Integer || m_validation == CharacterValidation::Decimal) {
        // Nothing may go in front of an existing minus: with "-5" and the index at 0, typing 3
        // would give "3-5", so it is dropped.
        bool cursorBeforeDash = pos == 0 && len > 0 && at(0) == U'-';
        bool selectionAtStart = pos == 0 || m_anchor == 0;
        if (!cursorBeforeDash) {
            if (IsDigit(ch)) return ch;
            // A minus fits at index 0, or when a selection anchored at the start is being
            // replaced: "123" with anchor 0 and caret 3 accepts it although pos is 3.
            if (ch == U'-' && (pos == 0 || (selectionAtStart && m_anchor != m_caret))) return ch;
            // Either separator is accepted, but only one in the whole text: "1.5" refuses a
            // further comma.
            if ((ch == U'.' || ch == U',') && m_validation == CharacterValidation::Decimal &&
                text.find_first_of(U".,") == std::u32string::npos)
                return ch;
        }
        return 0;
    }
    if (m_validation == CharacterValidation::Alphanumeric) return IsAsciiLetterOrDigit(ch) ? ch : 0;
    if (m_validation == CharacterValidation::Name) {
        char32_t prev = pos > 0 ? at(pos - 1) : 0;
        char32_t next = pos < len ? at(pos) : 0;
        if (IsLetter(ch)) {
            // Each word starts upper case and goes on lower case.
            if (IsLower(ch) && (pos == 0 || prev == U' ')) return ToUpper(ch);
            // A capital after an apostrophe is kept, so "O'Neil" survives, while "JOHN" becomes
            // "John".
            if (IsUpper(ch) && pos > 0 && prev != U' ' && prev != U'\'') return ToLower(ch);
            return ch;
        }
        // Looks at both neighbours, so a separator can't be put directly before or after another.
        // The text may also hold just one apostrophe.
        bool nearSeparator =
            (pos > 0 && (prev == U' ' || prev == U'\'')) || (pos < len && (next == U' ' || next == U'\''));
        if (ch == U'\'' && text.find(U'\'') == std::u32string::npos && !nearSeparator) return ch;
        if (ch == U' ' && pos != 0 && !nearSeparator) return ch;
        return 0;
    }
    if (m_validation == CharacterValidation::EmailAddress) {
        if (IsAsciiLetterOrDigit(ch)) return ch;
        if (ch == U'@' && text.find(U'@') == std::u32string::npos) return ch;
        if (kEmailSpecial.find(ch) != std::u32string_view::npos) return ch;
        if (ch == U'.') {
            // Clamping keeps both look-ups inside the text at its ends. In "a.b" a dot is refused
            // at index 1, where the next character is a dot, and at index 2, where the previous
            // one is.
            char32_t last = len > 0 ? at(std::clamp(pos - 1, 0, len - 1)) : U' ';
            char32_t next = len > 0 ? at(std::clamp(pos, 0, len - 1)) : U'\n';
            if (last != U'.' && next != U'.') return ch;
        }
        return 0;
    }
    return ch;
}

// Removes the selected range and reports whether there was one; the caller must notify and refresh
// the label. The anchor may lie on either side: "hello" with anchor 4 and caret 1 becomes "ho",
// with both at 1.
bool InputField::DeleteSelection() {
    if (m_anchor == m_caret) return false;
    std::u32string t = Utf8::Decode(m_text);
    int a = std::min(m_anchor, m_caret), b = std::max(m_anchor, m_caret);
    t.erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
    m_text = Utf8::Encode(t);
    m_caret = m_anchor = a;
    return true;
}

void InputField::Insert(char32_t c) {
    if (m_readOnly) return;
    char32_t v = c;
    // Validation comes before the selection is deleted, so a refused character leaves text and
    // selection as they were.
    if (onValidateInput)
        v = onValidateInput(m_text, m_caret, c);
    else if (m_validation != CharacterValidation::None)
        v = Validate(m_text, m_caret, c);
    if (!v) return;
    // Deleting first makes room under the limit: a full field still accepts a character typed over
    // a selection.
    bool deleted = DeleteSelection();
    std::u32string t = Utf8::Decode(m_text);
    if (m_characterLimit > 0 && static_cast<int>(t.size()) >= m_characterLimit) {
        if (deleted) {
            SendValueChanged();
            UpdateLabel();
        }
        return;
    }
    m_caret = std::clamp(m_caret, 0, static_cast<int>(t.size()));
    t.insert(t.begin() + m_caret, v);
    m_text = Utf8::Encode(t);
    m_anchor = ++m_caret;
    // Listeners run before the label is written, so the label shows the text as they leave it.
    SendValueChanged();
    UpdateLabel();
}

void InputField::Backspace() {
    if (m_readOnly) return;
    // A selection is removed as a whole; otherwise the character before the caret goes, so "abc"
    // with caret 2 becomes "ac" with caret 1. At the start nothing changes and no event is sent.
    if (!DeleteSelection()) {
        if (m_caret <= 0) return;
        std::u32string t = Utf8::Decode(m_text);
        m_caret = std::min(m_caret, static_cast<int>(t.size()));
        t.erase(static_cast<std::size_t>(m_caret - 1), 1);
        m_text = Utf8::Encode(t);
        m_anchor = --m_caret;
    }
    SendValueChanged();
    UpdateLabel();
}

void InputField::ForwardDelete() {
    if (m_readOnly) return;
    if (!DeleteSelection()) {
        std::u32string t = Utf8::Decode(m_text);
        // At the end of the text there is nothing to delete, so listeners are not called.
        if (m_caret >= static_cast<int>(t.size())) return;
        t.erase(static_cast<std::size_t>(m_caret), 1);
        m_text = Utf8::Encode(t);
    }
    SendValueChanged();
    UpdateLabel();
}

void InputField::SetCaretPosition(int index) {
    m_caret = m_anchor = std::clamp(index, 0, Length());
}

void InputField::SetSelection(int anchor, int focus) {
    int n = Length();
    m_anchor = std::clamp(anchor, 0, n);
    m_caret = std::clamp(focus, 0, n);
}

void InputField::ProcessTyped(const std::string& typed) {
    for (char32_t c : Utf8::Decode(typed)) {
        // With "ab\ncd" on a single line, "ab" is submitted and "cd" is dropped. A field without
        // focus takes nothing.
        if (!m_focused) return;  // a submit in the middle ends the edit
        if (c == U'\b') {
            Backspace();
        } else if (c == U'\x7f') {
            ForwardDelete();
        } else if (c == U'\n' || c == U'\r') {
            // A carriage return is stored as '\n' too. In the other two line types both characters
            // submit.
            if (m_lineType == LineType::MultiLineNewline)
                Insert(U'\n');
            else
                Submit();
        } else if (c == U'\x1b') {
            // Must be set before deactivating, which reads it to decide whether to restore the
            // original text.
            m_wasCanceled = true;
            DeactivateInputField();
        } else if (c >= 0x20 || c == U'\t') {
            Insert(c);
        }
    }
}

void InputField::Submit() {
    // Copied first, because onEndEdit listeners run during deactivation and may change the text.
    // They hear of the edit before onSubmit does.
    std::string t = m_text;
    DeactivateInputField();
    onSubmit.Invoke(t);
}

// ---------------------------------------------------------------- focus

void InputField::ActivateInputField() {
    if (m_focused || !IsActive() || !IsInteractable()) return;
    m_focused = true;
    m_wasCanceled = false;
    // Kept so that a cancel can put back the text as it was when the edit began.
    m_originalText = m_text;
    m_caret = m_anchor = Length();
    m_activatedFrame = Time::frameCount();
    UISystem::Get().SetFocusedInput(this);
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before any callback or selection change, so a nested call, such as one from
    // OnDeselect, returns at once.
    m_focused = false;
    if (UISystem* ui = UISystem::Find(); ui && ui->focusedInput() == this) ui->SetFocusedInput(nullptr);
    // The old text is put back directly, without validation, and onEndEdit then receives the
    // restored text. The cancel flag stays set until the next activation.
    if (m_wasCanceled && m_text != m_originalText) {
        m_text = m_originalText;
        SendValueChanged();
    }
    m_caret = m_anchor = 0;
    UpdateLabel();
    onEndEdit.Invoke(m_text);
    // Deselects the field unless the event system is already in the middle of changing the
    // selection.
    if (EventSystem* es = EventSystem::current();
        es && es->currentSelectedGameObject() == gameObject() && !es->alreadySelecting())
        es->SetSelectedGameObject(nullptr);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit with the typed text kept and onEndEdit sent, before the base class
    // handles the disable.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!m_focused) return;
    const std::string& typed = Input::inputString();
    // The same key press can arrive both as a character and as a key event; these two flags keep
    // it from deleting or submitting twice.
    bool typedBack = typed.find('\b') != std::string::npos;
    bool typedReturn = typed.find('\n') != std::string::npos || typed.find('\r') != std::string::npos;
    if (!typed.empty()) ProcessTyped(typed);
    // The typed text may have ended the edit, after which the keys below no longer belong to this
    // field.
    if (!m_focused) return;
    if (Input::GetKeyDown(KeyCode::Backspace) && !typedBack) Backspace();
    if (Input::GetKeyDown(KeyCode::Delete)) ForwardDelete();
    // Moves from the caret and drops a selection; SetCaretPosition clamps, so the arrows stop at
    // both ends.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(m_caret - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(m_caret + 1);
    if (Input::GetKeyDown(KeyCode::Return) && !typedReturn) ProcessTyped("\n");
    if (Input::GetKeyDown(KeyCode::Escape)) {
        m_wasCanceled = true;
        DeactivateInputField();
    }
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    // Read before the base call, which may activate the field. The press that gives focus leaves
    // the caret at the end of the text; only a later press positions it.
    bool hadFocus = m_focused;
    Selectable::OnPointerDown(eventData);  // selects, which activates
    if (!m_focused) ActivateInputField();
    if (hadFocus) {
        // A press inside the text moves the caret to the nearest character boundary.
        if (Text* t = m_textComponent.Get()) {
            int c = t->FindIntersectingCharacter(eventData.position);
            // A negative result leaves the caret where it is.
            if (c >= 0) SetCaretPosition(c);
        }
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Does nothing if the press has already started the edit.
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // The edit ends first, so onEndEdit is sent before the base class handles the deselection.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

// This event starts an edit and never ends one; Return during an edit is handled through Update.
void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    if (!m_focused) ActivateInputField();
}

}  // namespace Engine
