/*
 * Drives the withdrawal forms for bank account and PayPal on top of one shared panel. OnEnable has
 * to run before SetData: it makes the form editable and binds the buttons, and SetData then either
 * leaves it open for a first entry or fills it and flips it to read-only. _Editable, _Updating and
 * _FirstTime together decide whether the form's record is saved on the server or handed to the
 * popup for a withdrawal. CheckData follows the player's input and photos and opens the buttons
 * when the form is complete.
 */
#include "Code/Wallet/PayoutPanels.h"
#include "Code/Offers/PlainArt.h"

#include <utility>

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/TextPatterns.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Code/Wallet/IdentityDocument.h"
#include "Code/Wallet/WithdrawLooks.h"
#include "Code/Wallet/WithdrawPopup.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

using namespace AppAccess;
namespace {

// The longest address a mailbox may have; longer text is refused before the pattern runs.
constexpr std::size_t MAX_EMAIL_LENGTH = 254;

// Like the helpers after it, this does nothing for a reference that is not set or whose object is
// gone, so a panel may lack some widgets.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

std::string FieldText(const Engine::Ref<Engine::InputField>& field) {
    const Engine::InputField* f = field.Get();
    return f ? f->text() : std::string();
}

void SetField(const Engine::Ref<Engine::InputField>& field, const std::string& text) {
    // Filling the field without notification keeps listeners such as CheckData from running while
    // stored data is put in.
    if (Engine::InputField* f = field.Get()) f->SetTextWithoutNotify(text);
}

void SetPlaceholder(const Engine::Ref<Engine::InputField>& field, const std::string& text) {
    // The placeholder is a general graphic, so it is written only when it really is a Text.
    if (Engine::InputField* f = field.Get())
        if (auto* placeholder = dynamic_cast<Engine::Text*>(f->placeholder())) placeholder->SetText(text);
}

template <class T>
void SetInteractable(const Engine::Ref<T>& control, bool on) {
    if (T* c = control.Get()) c->SetInteractable(on);
}

}  // namespace

// ---------------------------------------------------------------- base

std::string WithdrawPanel::Localized(const char* key, bool toUpper) const {
    // Uses the manager stored by SetData; before that, it is fetched from the app on each call.
    // Without one the text is empty.
    LocalizationManager* texts = _LocalizationManager;
    if (!texts)
        if (ZUVManager* app = App()) texts = app->GetLocalizationManager();
    return texts ? texts->GetLocalizedText(key, toUpper) : std::string();
}

PlayerPayoutData WithdrawPanel::StoredRecord() const {
    // Returns a copy, so a form can change it without touching the stored record. Without data it
    // is a default record.
    DataManager* data = Data();
    return data ? data->GetWithdrawData().playerPayoutsData : PlayerPayoutData{};
}

// Starts each showing in the editable state. SetData counts on this: its ChangeState call flips
// _Editable, so a stored form ends up read-only only when it was editable before.
void WithdrawPanel::OnEnable() {
    _Editable = true;
    ShowEdit(true);
    if (Engine::Button* next = _NextButton.Get()) {
        // Remove before Add keeps one binding when the panel is enabled again.
        next->onClick.Remove(this, &WithdrawPanel::NextStep);
        next->onClick.Add(this, &WithdrawPanel::NextStep);
    }
    if (Engine::Button* edit = _EditButton.Get()) {
        // The edit button changes its listener between ChangeState and UpdateData, so whatever the
        // last showing left there is cleared.
        edit->onClick.Clear();
        edit->onClick.Add(this, &WithdrawPanel::ChangeState);
    }
    if (Engine::Button* close = _ClosePanelButton.Get()) {
        close->onClick.Remove(this, &WithdrawPanel::ClosePanel);
        close->onClick.Add(this, &WithdrawPanel::ClosePanel);
    }
    if (Engine::Button* background = _CloseButtonBackground.Get()) {
        background->gameObject()->SetActive(true);
        background->onClick.Clear();
        Engine::Ref<WithdrawPanel> self = this;
        // The popup is looked up at the tap, not at binding, because SetData may assign it later.
        background->onClick.Add([self] {
            if (WithdrawPanel* panel = self.Get())
                if (WithdrawPopup* popup = panel->_Popup.Get()) popup->GoBack();
        });
    }
}

void WithdrawPanel::OnDisable() {
    for (const Engine::Ref<Engine::Button>& button : {_NextButton, _ClosePanelButton, _CloseButtonBackground})
        if (Engine::Button* b = button.Get()) b->onClick.Clear();
    // The background is switched off along with the panel, so it cannot go on catching taps
    // outside it.
    if (Engine::Button* background = _CloseButtonBackground.Get()) background->gameObject()->SetActive(false);
}

void WithdrawPanel::SetData(const PlayerPayoutData&, float amount, WithdrawPopup* popup) {
    // The manager must be stored before Localize, which reads its texts through it.
    if (ZUVManager* app = App()) _LocalizationManager = app->GetLocalizationManager();
    Localize();
    _Popup = popup;
    // In the withdrawal's own currency, not always dollars.
    const std::string symbol = popup ? popup->CurrencySymbol() : std::string();
    SetText(_AmountValue, symbol + InvariantText::FromFloat(amount));
}

void WithdrawPanel::ClosePanel() {
    // The main panel is shown even if this one was opened without one of its widgets; only a
    // missing popup skips it.
    if (WithdrawPopup* popup = _Popup.Get()) popup->ShowPrincipalPanel();
    gameObject()->SetActive(false);
}

// Flips between reading and editing. From read-only it goes to editing: Next disappears and the
// edit button becomes a disabled "update" button bound to UpdateData, until CheckData enables it.
// From editing it goes back: Next returns and the button is bound to ChangeState again. _Updating
// follows _Editable here, but is not set by OnEnable, which is how a first entry differs from an
// edit of stored data.
void WithdrawPanel::ChangeState() {
    _Editable = !_Editable;
    // Photos can be replaced only while the form is editable.
    if (TakeIDDocument* document = _IdDocument.Get()) document->SetButtonsInteractables(_Editable);
    ShowNext(!_Editable);
    Engine::Button* edit = _EditButton.Get();
    if (_Editable) {
        SetEditButtonInteractable(false);
        SetText(_EditButtonText, Localized("#UPDATE", true));
        if (edit) {
            edit->onClick.Clear();
            edit->onClick.Add(this, &WithdrawPanel::UpdateData);
        }
        _Updating = true;
    } else {
        SetEditButtonInteractable(true);
        SetText(_EditButtonText, Localized("#WITHDRAW_EDIT", true));
        if (edit) {
            edit->onClick.Clear();
            edit->onClick.Add(this, &WithdrawPanel::ChangeState);
        }
        _Updating = false;
    }
}

// The base has no fields and gives an empty record; the forms below build theirs from the stored
// one.
PlayerPayoutData WithdrawPanel::GetPlayerDataFromValues() {
    return PlayerPayoutData{};
}

void WithdrawPanel::SetEditButtonInteractable(bool active) {
    Engine::Button* edit = _EditButton.Get();
    if (!edit) return;
    edit->SetInteractable(active);
    if (auto* image = edit->gameObject()->GetComponent<Engine::Image>()) {
        // The sprites are optional: without one the button still changes its state but keeps its
        // look.
        const std::optional<Engine::Sprite>& look = active ? _EnableButtonSprite : _DisableButtonSprite;
        if (look) image->SetSprite(*look);
    }
}

void WithdrawPanel::NextStep() {
    // Drops further taps on Next while a withdrawal is under way; WithdrawDataLoaded opens the way
    // again.
    if (_WaitingResponse) return;
    UpdateData();
}

// Serves both Next and the "update" button. On a first entry, or from a read-only form, the record
// goes to the popup for the withdrawal. Only an edit of stored data, with _FirstTime false and
// _Updating true, is sent to the server as a change without withdrawing.
void WithdrawPanel::UpdateData() {
    PlayerPayoutData record = GetPlayerDataFromValues();
    if (TakeIDDocument* document = _IdDocument.Get()) {
        // The photos are taken from the document widget for either form; without the widget the
        // record keeps those it was built with.
        record.IDCardFront = document->FrontString();
        record.IDCardBack = document->BackString();
    }
    if (_FirstTime || !_Updating) {
        // The waiting flag is raised before the popup is called, so an answer that came back
        // during the call would still clear it. The call serves both forms; lastTypeChosen in the
        // record tells them apart.
        WaitingDataResponse();
        if (WithdrawPopup* popup = _Popup.Get()) popup->ShowWithDrawPaypal(record);
        return;
    }
    DataManager* data = Data();
    if (!data) return;
    // The answer may arrive after the panel is destroyed, so the callback holds a Ref and checks
    // it first.
    Engine::Ref<WithdrawPanel> self = this;
    // The server layer keeps the record once the server took it.
    data->UpdatePayoutData(record, [self](bool success) {
        WithdrawPanel* panel = self.Get();
        if (!panel) return;
        if (success) {
            // Saved: the form returns to read-only. On failure this is skipped, so the form stays
            // in editing with the typed values and the player can try again.
            panel->ChangeState();
            return;
        }
        if (PopsManager* pops = Popups())
            pops->ShowAlertPopup("#ERROR", "#POP_ALERT_PERSONAL_INFO_DESC_ERROR", "#ACCEPT", false);
    });
}

void WithdrawPanel::WaitingDataResponse() {
    _WaitingResponse = true;
}

void WithdrawPanel::WithdrawDataLoaded() {
    _WaitingResponse = false;
}

void WithdrawPanel::SetNextEnabled(bool enabled) {
    SetInteractable(_NextButton, enabled);
}

void WithdrawPanel::StyleNext(const char* style) {
    // The style is noted even when no UI manager or label is there to apply it to.
    _nextStyle = style;
    UIManager* ui = Ui();
    if (AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr)
        if (Engine::Text* label = _NextText.Get()) styles->StylingText(label, style);
}

void WithdrawPanel::ShowNext(bool shown) {
    if (Engine::Button* next = _NextButton.Get()) next->gameObject()->SetActive(shown);
}

void WithdrawPanel::ShowEdit(bool shown) {
    if (Engine::Button* edit = _EditButton.Get()) edit->gameObject()->SetActive(shown);
}

void WithdrawPanel::WatchImages() {
    if (TakeIDDocument* document = _IdDocument.Get()) {
        Engine::Ref<WithdrawPanel> self = this;
        // Choosing a photo counts as input like typing: it runs the same CheckData that opens the
        // buttons.
        document->SetCallbackOnImageSelect([self] {
            if (WithdrawPanel* panel = self.Get()) panel->CheckData();
        });
    }
}

// ---------------------------------------------------------------- bank account

std::string WithdrawBankAccountPanel::Language() const {
    DataManager* data = Data();
    return data ? data->GetPlayerData().language : std::string();
}

void WithdrawBankAccountPanel::OnEnable() {
    WithdrawPanel::OnEnable();
    for (const Engine::Ref<Engine::InputField>& field :
         {_nameValue, _addressValue, _postalCodeValue, _swiftValue, _ibanValue})
        if (Engine::InputField* f = field.Get()) {
            // Bank fields are checked when the player finishes one, not at each letter. Clearing
            // first keeps a single listener after the panel is enabled again.
            f->onEndEdit.Clear();
            Engine::Ref<WithdrawBankAccountPanel> self = this;
            f->onEndEdit.Add([self](const std::string&) {
                if (WithdrawBankAccountPanel* panel = self.Get()) panel->CheckData();
            });
        }
    // The options must exist before SetData picks the player's country from them.
    FillCountries();
}

// Rebuilds the dropdown from the country list. Option i has to stay country i, because
// GetPlayerDataFromValues uses the selected index directly in _countriesFlags; sorting or
// filtering the names alone would send the wrong country.
void WithdrawBankAccountPanel::FillCountries() {
    ZUVManager* app = App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    _countriesFlags = texts ? texts->countriesFlags : nullptr;
    Engine::Dropdown* dropdown = _countryDropDown.Get();
    if (!dropdown) return;
    std::vector<std::string> names;
    if (_countriesFlags)
        for (const Country& country : _countriesFlags->countries)
            names.push_back(CountryTranslation::GetCountry(Language(), country));
    // Old options are removed first, or a second showing would append the list again and shift the
    // indexes past its end.
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
}

void WithdrawBankAccountPanel::SetCurrentCountry(const std::string& code) {
    Engine::Dropdown* dropdown = _countryDropDown.Get();
    if (!dropdown) return;
    // The options hold translated names, so the code is first turned into the name in the same
    // language and then looked up by text.
    const std::string name =
        _countriesFlags ? CountryTranslation::GetCountryByISO(Language(), code, _countriesFlags->countries)
                        : std::string();
    // An unknown code, or a missing country list, selects the first option.
    int index = 0;
    const auto& options = dropdown->options();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (!name.empty() && options[i].text == name) {
            index = static_cast<int>(i);
            break;
        }
    dropdown->SetValueWithoutNotify(index);
}

// The stored account name decides the case. If it is empty, this is a first entry: hints are
// shown, the edit button is hidden and Next stays blocked until CheckData finds the form complete.
// Otherwise the stored values are filled in and the form is locked until the player asks to edit.
void WithdrawBankAccountPanel::SetData(const PlayerPayoutData& data, float amount, WithdrawPopup* popup) {
    WithdrawPanel::SetData(data, amount, popup);
    TakeIDDocument* document = _IdDocument.Get();
    const BankAccountData& bank = data.bankAccountData;
    if (bank.name.empty()) {
        SetPlaceholder(_nameValue, Localized("#WITHDRAW_WRITE_YOUR_NAME"));
        SetPlaceholder(_addressValue, Localized("#WITHDRAW_WRITE_YOUR_ADRESS"));
        SetPlaceholder(_postalCodeValue, "0000");
        SetPlaceholder(_swiftValue, "0000");
        SetPlaceholder(_ibanValue, "0000 0000 0000 0000");
        DataManager* manager = Data();
        // With no account stored yet, the country from the player's profile is preselected.
        SetCurrentCountry(manager ? manager->GetPlayerData().country : std::string());
        // Photos can already be stored from the other payout method; they are reused only as a
        // pair.
        if (document && !data.IDCardBack.empty() && !data.IDCardFront.empty()) {
            document->SetFrontString(data.IDCardFront);
            document->SetBackString(data.IDCardBack);
        }
        ShowEdit(false);
        ShowNext(true);
        SetNextEnabled(false);
        StyleNext(STYLE_BLOCKED);
    } else {
        _FirstTime = false;
        // The server keeps what the panel sent: name and address percent-encoded.
        SetField(_nameValue, DecodePayoutText(bank.name));
        SetField(_addressValue, DecodePayoutText(bank.address));
        SetField(_postalCodeValue, bank.zipCode);
        SetField(_swiftValue, bank.swift);
        SetField(_ibanValue, bank.bankAccount);
        if (document) {
            document->SetFrontString(data.IDCardFront);
            document->SetBackString(data.IDCardBack);
        }
        SetCurrentCountry(bank.country);
        // OnEnable left the form editable, so this one flip makes it read-only and turns the
        // button into "edit".
        ChangeState();
        ShowNext(true);
        SetEditButtonInteractable(true);
    }
    WatchImages();
}

void WithdrawBankAccountPanel::ChangeState() {
    WithdrawPanel::ChangeState();
    // The base has already flipped _Editable, so the fields follow the new state.
    for (const Engine::Ref<Engine::InputField>& field :
         {_nameValue, _addressValue, _postalCodeValue, _swiftValue, _ibanValue})
        SetInteractable(field, _Editable);
    SetInteractable(_countryDropDown, _Editable);
}

PlayerPayoutData WithdrawBankAccountPanel::GetPlayerDataFromValues() {
    // Starting from the stored record keeps the PayPal data; the bank part is replaced as a whole
    // below.
    PlayerPayoutData record = StoredRecord();
    BankAccountData bank;
    // Only what the player typed is encoded; the stored record is not touched here.
    bank.address = EncodePayoutText(FieldText(_addressValue));
    bank.bankAccount = FieldText(_ibanValue);
    const Engine::Dropdown* dropdown = _countryDropDown.Get();
    // Without a dropdown the index is -1, which fails the range check and leaves the country
    // empty.
    const int index = dropdown ? dropdown->value() : -1;
    if (_countriesFlags && index >= 0 &&
        static_cast<std::size_t>(index) < _countriesFlags->countries.size()) {
        const std::string& fullISO = _countriesFlags->countries[static_cast<std::size_t>(index)].fullISO;
        // Drops the first three characters: "en-US" becomes "US". A text of three characters or
        // fewer gives an empty country.
        bank.country = fullISO.size() > 3 ? fullISO.substr(3) : std::string();
    }
    bank.name = EncodePayoutText(FieldText(_nameValue));
    bank.swift = FieldText(_swiftValue);
    bank.zipCode = FieldText(_postalCodeValue);
    record.bankAccountData = bank;
    record.lastTypeChosen = PlayerPayoutData::LAST_TYPE_BANK_ACCOUNT;
    return record;
}

void WithdrawBankAccountPanel::CheckData() {
    // While editing, the "update" button is closed first and opened again only if the checks below
    // all pass, so each early return leaves it closed.
    if (_Updating) SetEditButtonInteractable(false);
    for (const Engine::Ref<Engine::InputField>& field :
         {_nameValue, _addressValue, _postalCodeValue, _swiftValue, _ibanValue})
        if (FieldText(field).empty()) {
            SetError(true);
            SetNextEnabled(false);
            StyleNext(STYLE_BLOCKED);
            return;
        }
    const TakeIDDocument* document = _IdDocument.Get();
    // Both sides of the document are needed; without the document widget the form never counts as
    // complete.
    if (!document || document->FrontString().empty() || document->BackString().empty()) {
        SetError(true);
        return;
    }
    SetError(false);
    SetEditButtonInteractable(true);
    SetNextEnabled(true);
    StyleNext(STYLE_ENABLED);
}

void WithdrawBankAccountPanel::WaitingDataResponse() {
    WithdrawPanel::WaitingDataResponse();
    // The label shows that sending is in progress; WithdrawDataLoaded puts "next" back.
    SetText(_NextText, Localized("#SENDING_MESSAGE"));
}

void WithdrawBankAccountPanel::WithdrawDataLoaded() {
    WithdrawPanel::WithdrawDataLoaded();
    if (_NextText) SetText(_NextText, Localized("#NEXT"));
}

void WithdrawBankAccountPanel::Localize() {
    SetText(_title, Localized("#WITHDRAW_METHOD_BANK_ACCOUNT_TITLE", true));
    SetText(_NextText, Localized("#NEXT"));
    SetText(_amount, Localized("#WITHDRAW_AMOUNT", true));
    SetText(_id, Localized("#WITHDRAW_ID_PHOTO", true));
    SetText(_name, Localized("#WITHDRAW_NAME", true));
    SetText(_address, Localized("#WITHDRAW_ADRESS", true));
    SetText(_country, Localized("#WITHDRAW_COUNTRY", true));
    SetText(_postalCode, Localized("#WITHDRAW_POSTAL_CODE", true));
    SetText(_swift, Localized("#WITHDRAW_SWIFT_CODE", true));
    SetText(_iban, Localized("#WITHDRAW_IBAN", true));
}

// ---------------------------------------------------------------- PayPal

void WithdrawPaypalPanel::OnEnable() {
    WithdrawPanel::OnEnable();
    if (Engine::InputField* field = _emailValue.Get()) {
        // Unlike the bank fields, the address is checked at each change, so Next can open as soon
        // as it is valid.
        field->onValueChanged.Clear();
        Engine::Ref<WithdrawPaypalPanel> self = this;
        field->onValueChanged.Add([self](const std::string&) {
            if (WithdrawPaypalPanel* panel = self.Get()) panel->CheckData();
        });
    }
}

void WithdrawPaypalPanel::OnDisable() {
    WithdrawPanel::OnDisable();
    if (Engine::InputField* field = _emailValue.Get()) field->onValueChanged.Clear();
}

// Works like the bank form, with the stored PayPal address as the sign of a first entry. Each form
// judges by its own data, so a player with a stored bank account still gets an empty PayPal form.
void WithdrawPaypalPanel::SetData(const PlayerPayoutData& data, float amount, WithdrawPopup* popup) {
    WithdrawPanel::SetData(data, amount, popup);
    TakeIDDocument* document = _IdDocument.Get();
    if (data.paypalData.paypalEmail.empty()) {
        SetPlaceholder(_emailValue, Localized("#WITHDRAW_WRITE_PAYPAL_EMAIL"));
        ShowEdit(false);
        ShowNext(true);
        if (document && !data.IDCardBack.empty() && !data.IDCardFront.empty()) {
            document->SetFrontString(data.IDCardFront);
            document->SetBackString(data.IDCardBack);
        }
        SetNextEnabled(false);
        StyleNext(STYLE_BLOCKED);
    } else {
        _FirstTime = false;
        SetField(_emailValue, data.paypalData.paypalEmail);
        if (document) {
            document->SetFrontString(data.IDCardFront);
            document->SetBackString(data.IDCardBack);
        }
        // Flips the form from the editable state set by OnEnable to read-only; Next can then
        // withdraw with the stored address.
        ChangeState();
        ShowNext(true);
        SetEditButtonInteractable(true);
    }
    WatchImages();
}

void WithdrawPaypalPanel::ChangeState() {
    WithdrawPanel::ChangeState();
    SetInteractable(_emailValue, _Editable);
}

PlayerPayoutData WithdrawPaypalPanel::GetPlayerDataFromValues() {
    PlayerPayoutData record = StoredRecord();
    // Only the PayPal part is replaced, so a stored bank account survives a PayPal withdrawal.
    record.paypalData = PaypalData{FieldText(_emailValue)};
    record.lastTypeChosen = PlayerPayoutData::LAST_TYPE_PAYPAL;
    // The stored bank name and address are already in the form the server keeps: encoding them
    // again at every withdrawal would turn "A B" into "A%2520B".
    return record;
}

bool WithdrawPaypalPanel::IsValidEmail(const std::string& email) {
    // The length is tested first, which bounds the pattern's work: 254 characters go on to it, 255
    // do not.
    if (email.empty() || email.size() > MAX_EMAIL_LENGTH) return false;
    return TextPatterns::IsDotAtomEmail(email);
}

void WithdrawPaypalPanel::CheckData() {
    if (_Updating) SetEditButtonInteractable(false);
    const TakeIDDocument* document = _IdDocument.Get();
    const bool photos = document && !document->FrontString().empty() && !document->BackString().empty();
    // The buttons open only when the address has a valid form and both photos are there.
    if (IsValidEmail(FieldText(_emailValue)) && photos) {
        SetError(false);
        SetNextEnabled(true);
        SetEditButtonInteractable(true);
        return;
    }
    SetError(true);
}

void WithdrawPaypalPanel::Localize() {
    SetText(_title, Localized("#WITHDRAW_METHOD_PAYPAL_TITLE", true));
    SetText(_amount, Localized("#WITHDRAW_AMOUNT", true));
    SetText(_id, Localized("#WITHDRAW_ID_PHOTO", true));
    SetText(_email, Localized("#WITHDRAW_PAYPAL_EMAIL", true));
    SetText(_NextText, Localized("#NEXT"));
}

// ---------------------------------------------------------------- templates

namespace {

using namespace WidgetBuild;

constexpr Engine::Color PANEL = {0.12f, 0.15f, 0.22f, 1};
constexpr Engine::Color FIELD = {0.95f, 0.95f, 0.97f, 1};
constexpr Engine::Color FIELD_TEXT = {0.1f, 0.1f, 0.1f, 1};

// Builds a single-line input: a light box that takes the taps, with the typed text and the hint as
// its children. The hint is a Text, which SetPlaceholder relies on.
Engine::InputField* Field(const std::string& name, Engine::Transform* parent, Engine::Vector2 position) {
    Engine::Image* box = Picture(name, parent, {600, 70}, position);
    box->SetColor(FIELD);
    auto* field = box->gameObject()->AddComponent<Engine::InputField>();
    field->SetTargetGraphic(box);
    field->SetLineType(Engine::InputField::LineType::SingleLine);
    Engine::Text* typed = Label("Text", box->transform(), {580, 60});
    typed->SetColor(FIELD_TEXT);
    typed->SetFontSize(32);
    field->SetTextComponent(typed);
    Engine::Text* placeholder = Label("Placeholder", box->transform(), {580, 60});
    placeholder->SetColor({0.5f, 0.5f, 0.55f, 1});
    placeholder->SetFontSize(32);
    field->SetPlaceholder(placeholder);
    return field;
}

// The shared frame: a background that closes the popup, the panel with its title, amount,
// photos, Next, edit and back buttons. Returns the panel's transform.
Engine::Transform* Frame(Engine::GameObject& root, WithdrawPanel& panel, Engine::Ref<Engine::Text>& title,
                         Engine::Ref<Engine::Text>& amount, Engine::Ref<Engine::Text>& id, float height) {
    Stretch(&root);
    Engine::Text* caption = nullptr;
    Engine::Button* background = TextButton("OutsideBackground", root.transform(), {0, 0}, {0, 0}, &caption);
    Stretch(background->gameObject());
    background->gameObject()->GetComponent<Engine::Image>()->SetColor({0, 0, 0, 0.4f});
    panel._CloseButtonBackground = background;
    Engine::Image* box = Picture("Panel", root.transform(), {900, height});
    box->SetColor(PANEL);
    Engine::Transform* t = box->transform();
    // Positions count from the panel's centre, so the top edge is half the height. At 1500, top is
    // 750: the title sits at 690, the amount at 610 and the bottom buttons at -670.
    const float top = height / 2;
    title = Label("Title", t, {700, 80}, {0, top - 60});
    amount = Label("AmountCaption", t, {300, 60}, {-200, top - 140});
    panel._AmountValue = Label("AmountValue", t, {300, 60}, {200, top - 140});
    id = Label("PhotoCaption", t, {700, 50}, {0, top - 200});
    Engine::GameObject* document = Engine::Instantiate(TakeIDDocument::MakeTemplate(), t);
    if (auto* rect = RectOf(document)) rect->SetAnchoredPosition({0, top - 370});
    panel._IdDocument = document->GetComponent<TakeIDDocument>();
    // TextButton reports its label through this pointer; it is reset before each button so that an
    // earlier label is not mistaken for the new one.
    caption = nullptr;
    panel._NextButton = TextButton("NextButton", t, {420, 110}, {-220, -top + 80}, &caption);
    panel._NextButton->gameObject()->GetComponent<Engine::Image>()->SetColor({0.2f, 0.45f, 0.9f, 1});
    panel._NextText = caption;
    caption->SetText("NEXT");
    caption = nullptr;
    panel._EditButton = TextButton("EditButton", t, {300, 110}, {240, -top + 80}, &caption);
    panel._EditButtonText = caption;
    caption->SetText("EDIT");
    // Both looks are set here, so SetEditButtonInteractable has a sprite for either state.
    panel._EnableButtonSprite = PlainSprite("edit enabled", {8, 8});
    panel._DisableButtonSprite = PlainSprite("edit disabled", {8, 8});
    caption = nullptr;
    panel._ClosePanelButton = TextButton("ClosePanelButton", t, {90, 90}, {-390, top - 60}, &caption);
    caption->SetText("<");
    return t;
}

}  // namespace

Engine::Template WithdrawBankAccountPanel::MakeTemplate() {
    return Engine::Template(
        "BankAccountPanel",
        [](Engine::GameObject& root) {
            auto* panel = root.AddComponent<WithdrawBankAccountPanel>();
            constexpr float HEIGHT = 1500;
            Engine::Transform* t = Frame(root, *panel, panel->_title, panel->_amount, panel->_id, HEIGHT);
            // The first row lies 590 below the top edge, under the photos at 370: 750 - 590 = 160.
            // Each row moves y down by 95, so the country is at -30, the IBAN at -315 and the
            // error line at -410.
            float y = HEIGHT / 2 - 590;
            // The lambda changes y by reference, so the order of the calls is the order on the
            // panel. It fills the caption reference and returns the field.
            auto row = [&](const char* name, Engine::Ref<Engine::Text>& caption, int limit) {
                caption = Label(std::string(name) + "Caption", t, {220, 70}, {-330, y});
                Engine::InputField* field = Field(std::string(name) + "Value", t, {110, y});
                field->SetCharacterLimit(limit);
                y -= 95;
                return field;
            };
            panel->_nameValue = row("Name", panel->_name, FieldLimits::NAME);
            panel->_addressValue = row("Address", panel->_address, FieldLimits::ADDRESS);
            panel->_country = Label("CountryCaption", t, {220, 70}, {-330, y});
            Engine::Image* box = Picture("CountryDropDown", t, {600, 70}, {110, y});
            box->SetColor(FIELD);
            auto* dropdown = box->gameObject()->AddComponent<Engine::Dropdown>();
            dropdown->SetTargetGraphic(box);
            Engine::Text* shown = Label("Label", box->transform(), {580, 60});
            shown->SetColor(FIELD_TEXT);
            shown->SetFontSize(32);
            dropdown->SetCaptionText(shown);
            panel->_countryDropDown = dropdown;
            // The country row is built by hand because it holds a dropdown, so it has to take its
            // own step down.
            y -= 95;
            panel->_postalCodeValue = row("PostalCode", panel->_postalCode, FieldLimits::POSTAL_CODE);
            panel->_swiftValue = row("Swift", panel->_swift, FieldLimits::SWIFT);
            panel->_ibanValue = row("Iban", panel->_iban, FieldLimits::IBAN);
            panel->_error = Label("Error", t, {700, 50}, {0, y});
            WithdrawLooks::ReadableLabels(root, 32);
        },
        true);
}

Engine::Template WithdrawPaypalPanel::MakeTemplate() {
    return Engine::Template(
        "PaypalPanel",
        [](Engine::GameObject& root) {
            auto* panel = root.AddComponent<WithdrawPaypalPanel>();
            constexpr float HEIGHT = 1000;
            Engine::Transform* t = Frame(root, *panel, panel->_title, panel->_amount, panel->_id, HEIGHT);
            // The same 590 from the top, here 500 - 590 = -90, with the error line at -180 and the
            // buttons at -420.
            const float y = HEIGHT / 2 - 590;
            panel->_email = Label("EmailCaption", t, {220, 70}, {-330, y});
            panel->_emailValue = Field("EmailValue", t, {110, y});
            panel->_emailValue->SetCharacterLimit(FieldLimits::EMAIL);
            panel->_error = Label("Error", t, {700, 50}, {0, y - 90});
            WithdrawLooks::ReadableLabels(root, 32);
        },
        true);
}

}  // namespace VEDErire
