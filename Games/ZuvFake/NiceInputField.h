#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/InputField.h"

namespace ZuvFake {

// A text field that keeps what was typed when the on-screen keyboard closes: a change that comes
// while the keyboard is hidden, after typing, is undone at the end of the frame.
class NiceInputField : public Engine::InputField {
public:
    // What was last typed with the keyboard up.
    std::string m_backUpString;
    // Set while typing; the next change with the keyboard hidden puts the backup back.
    bool m_useBackup = false;
    Engine::Ref<Engine::InputField> m_inputBase;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ValueChanged(const std::string& value);
    Engine::Routine RestoreBackup();

    std::uint64_t m_listener = 0;
};

}  // namespace ZuvFake
