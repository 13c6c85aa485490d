/*
 * Listens to the field's own changes and tells them apart by whether the on-screen keyboard is
 * visible. A change with the keyboard up is stored and arms the restore.
 */
#include "Games/ZuvFake/NiceInputField.h"

namespace ZuvFake {

void NiceInputField::Awake() {
    InputField::Awake();
    m_inputBase = this;
}

void NiceInputField::Start() {
    InputField::Start();
    m_listener = onValueChanged.Add(this, &NiceInputField::ValueChanged);
}

void NiceInputField::OnDestroy() {
    onValueChanged.Remove(m_listener);
    InputField::OnDestroy();
}

void NiceInputField::ValueChanged(const std::string& value) {
    // Returns before m_backUpString is written; otherwise the backup would take the very text that
    // is to be undone.
    if (!Engine::TouchScreenKeyboard::visible() && !m_backUpString.empty() && m_useBackup) {
        StartRoutine(RestoreBackup());
        return;
    }
    if (Engine::TouchScreenKeyboard::visible()) m_useBackup = true;
    m_backUpString = value;
}

Engine::Routine NiceInputField::RestoreBackup() {
    co_await Engine::EndOfFrame();
    // Cleared first: putting the text back is itself a change, which must not restore again.
    m_useBackup = false;
    if (Engine::InputField* field = m_inputBase.Get()) field->SetText(m_backUpString);
}

}  // namespace ZuvFake
