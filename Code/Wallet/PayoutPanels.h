#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/UI/Localization/CountriesInfo.h"
#include "Code/Wallet/PlayerPayoutData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Dropdown;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace VEDErire {

class LocalizationManager;
class TakeIDDocument;
class WithdrawPopup;

// The base of the two payout panels of the withdrawal popup: the amount, the identity photos,
// Next (sends the withdrawal), edit or save of stored details, and the two ways out. Payout
// details are personal data: the panels never log, store or cache them; the record to send is
// built on a copy of the stored one, which the popup replaces only once the server took it.
class WithdrawPanel : public Engine::Behaviour {
public:
    static constexpr const char* STYLE_BLOCKED = "Blocked Button";
    static constexpr const char* STYLE_ENABLED = "Blue Button";

    void OnEnable() override;
    virtual void ChangeState();
    // The record to send, built on a copy of the stored one (base: a new empty record).
    virtual PlayerPayoutData GetPlayerDataFromValues();
    void OnDisable() override;
    virtual void SetData(const PlayerPayoutData& data, float amount, WithdrawPopup* popup);
    virtual void Localize() {}
    virtual void WaitingDataResponse();
    virtual void WithdrawDataLoaded();

    void SetEditButtonInteractable(bool active);
    void SetError(bool error) { _ErrorBool = error; }
    virtual void CheckData() {}

    // The Next button: ignored while a withdrawal is outstanding.
    void NextStep();
    // Sends the withdrawal, or saves edited stored details.
    void UpdateData();
    void ClosePanel();

    bool Editable() const { return _Editable; }
    bool Error() const { return _ErrorBool; }
    bool FirstTime() const { return _FirstTime; }
    bool Updating() const { return _Updating; }
    bool WaitingResponse() const { return _WaitingResponse; }
    // The style last given to Next's label.
    const std::string& NextLabelStyle() const { return _nextStyle; }

    Engine::Ref<Engine::Text> _AmountValue;
    Engine::Ref<TakeIDDocument> _IdDocument;
    Engine::Ref<Engine::Button> _NextButton;
    Engine::Ref<Engine::Text> _NextText;
    Engine::Ref<Engine::Button> _ClosePanelButton;
    Engine::Ref<Engine::Button> _CloseButtonBackground;
    Engine::Ref<Engine::Button> _EditButton;
    Engine::Ref<Engine::Text> _EditButtonText;
    std::optional<Engine::Sprite> _EnableButtonSprite;
    std::optional<Engine::Sprite> _DisableButtonSprite;

protected:
    std::string Localized(const char* key, bool toUpper = false) const;
    // The stored payout details, copied; a new record when there are none.
    PlayerPayoutData StoredRecord() const;
    void SetNextEnabled(bool enabled);
    void StyleNext(const char* style);
    void ShowNext(bool shown);
    void ShowEdit(bool shown);
    void WatchImages();

    LocalizationManager* _LocalizationManager = nullptr;
    Engine::Ref<WithdrawPopup> _Popup;
    bool _Editable = true;
    bool _ErrorBool = false;
    bool _FirstTime = true;
    bool _Updating = false;
    bool _WaitingResponse = false;
    std::string _nextStyle;
};

// Bank account payouts: holder, address, country, postal code, SWIFT and IBAN.
class WithdrawBankAccountPanel : public WithdrawPanel {
public:
    void OnEnable() override;
    void ChangeState() override;
    PlayerPayoutData GetPlayerDataFromValues() override;
    void SetData(const PlayerPayoutData& data, float amount, WithdrawPopup* popup) override;
    void Localize() override;
    void WaitingDataResponse() override;
    void WithdrawDataLoaded() override;
    void CheckData() override;

    // Selects the country of that code; an unknown one selects the first entry.
    void SetCurrentCountry(const std::string& code);

    Engine::Ref<Engine::Text> _title, _amount, _id, _name, _address, _country, _postalCode, _swift, _iban,
        _error;
    Engine::Ref<Engine::InputField> _nameValue, _addressValue, _postalCodeValue, _swiftValue, _ibanValue;
    Engine::Ref<Engine::Dropdown> _countryDropDown;
    std::shared_ptr<CountriesInfo> _countriesFlags;

    static Engine::Template MakeTemplate();

private:
    void FillCountries();
    std::string Language() const;
};

// PayPal payouts: the account's e-mail address.
class WithdrawPaypalPanel : public WithdrawPanel {
public:
    void OnEnable() override;
    void OnDisable() override;
    void ChangeState() override;
    PlayerPayoutData GetPlayerDataFromValues() override;
    void SetData(const PlayerPayoutData& data, float amount, WithdrawPopup* popup) override;
    void Localize() override;
    void CheckData() override;

    // The address form the panel accepts: no dotless domain, no two dots in a row, labels that
    // start with a letter.
    static bool IsValidEmail(const std::string& email);

    Engine::Ref<Engine::Text> _title, _amount, _id, _email, _error;
    Engine::Ref<Engine::InputField> _emailValue;

    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
