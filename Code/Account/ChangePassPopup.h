#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

struct FullLocalizedError;
class PasswordInputField;

// The popup "Change Password": the current password and the new one twice; the new one must pass
// the product's password rules before anything is sent. The passwords are read from the fields
// only for the call and are neither kept nor logged.
class ChangePassPopup : public PopUp {
public:
    static constexpr int MIN_LENGTH = 8;

    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Text> _acceptLabel;
    Engine::Ref<Engine::Text> _errorText;
    Engine::Ref<PasswordInputField> _passwordInputFieldOld;
    Engine::Ref<PasswordInputField> _passwordInputFieldNew;
    Engine::Ref<PasswordInputField> _passwordInputFieldRepeatNew;
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Image> _acceptButtonImage;
    std::optional<Engine::Sprite> _disableButtonSprite;
    std::optional<Engine::Sprite> _enableButtonSprite;

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& /*args*/) override {}
    void GoBack() override;

    // Shows or masks what the field's text box shows; no flow calls it.
    void SetSecureTextEntry(bool status, PasswordInputField* field);

    // The accept button.
    void ChangePass();
    // The first failing rule as its text key, with the fields to outline; empty when all pass.
    struct Refusal {
        std::string key;
        bool outlineOld = false;
        bool outlineNew = false;
        bool outlineRepeat = false;
    };
    static Refusal CheckBeforeSending(const std::string& oldPass, const std::string& newPass,
                                      const std::string& repeatPass);
    // Accept is on exactly when the three fields hold something.
    void CheckEmptyFields();

    void PassChanged();
    void OnError(const FullLocalizedError& error);
    // The callback of the change: true hands the new password to the shared web credentials.
    void OnChangeAnswered(bool changed, const std::string& newPass);

    bool Waiting() const { return m_listeningAnswer; }

private:
    void AddListeners();
    void StopListeningAnswer();
    void OnUnSubscribe();
    void SetAcceptButton(bool enabled);
    void OnEndEdit(const std::string&);
    static std::string Plain(const Engine::Ref<PasswordInputField>& field);

    UnSubscribeListener m_unSubscribe;
    std::uint64_t m_passChangedId = 0;
    std::uint64_t m_errorId = 0;
    bool m_listeningAnswer = false;
    bool m_looksTaken = false;
};

}  // namespace VEDErire
