/*
 * Carries a prize from the "buy" press to the server's answer, along one of two paths. BuyPopup
 * keeps what InitData gave it, and Buy either sends the purchase itself or opens the shipping form
 * with the prize id and the balance callback. The form then sends the same request with the
 * address added. Replies arrive after the popup may have closed, so both classes reach themselves
 * through an Engine::Ref and keep their data and callbacks past closing. Listeners are removed
 * before they are added, because the same popup can be set up more than once.
 */
#include "Code/Offers/Prizes/BuyPopup.h"

#include <algorithm>
#include <cctype>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/TextPatterns.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Cuts blanks at both ends and keeps inner ones: "  a b " gives "a b". The backward scan stops at
// begin, so a text of blanks only gives an empty string and not a reversed range.
std::string Trim(const std::string& text) {
    // The parameter is unsigned because std::isspace is undefined for negative values, which bytes
    // of accented letters can have as plain char.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), blank);
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), blank).base();
    return std::string(begin, end);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

using AppAccess::Localized;

}  // namespace

// ---------------------------------------------------------------- the purchase popup

void BuyPopup::ClearListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Remove(this, &BuyPopup::ClosedPopUp);
    if (Engine::Button* buy = _buyButtonBuyPanel.Get()) buy->onClick.Remove(this, &BuyPopup::Buy);
}

void BuyPopup::InitData(int prizeIndex, const Prize& prize, double totalSpins,
                        const Engine::Sprite* prizeSprite, BalanceAction updateFakeBalanceAction,
                        Action offerRedeemed, IndexAction offerToRedeem, Action showNotEnoughPopup) {
    // The prize is copied, since the purchase and its reply need it long after this call.
    // totalSpins is likewise the balance at opening: Buy compares against this figure and does not
    // ask for a newer one.
    _prizeIndex = prizeIndex;
    _prize = prize;
    _totalSpins = totalSpins;
    _totalFakeBalanceUpdated = std::move(updateFakeBalanceAction);
    _offerRedeemed = std::move(offerRedeemed);
    _offerToRedeem = std::move(offerToRedeem);
    _showNotEnoughPopup = std::move(showNotEnoughPopup);
    if (Engine::Image* picture = _imageBuyPanel.Get()) picture->SetSprite(prizeSprite);
    gameObject()->SetActive(true);
    // Clearing first keeps one listener per button when the popup is set up again; with two, a
    // single press would run Buy twice.
    ClearListeners();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &BuyPopup::ClosedPopUp);
    if (Engine::Button* buy = _buyButtonBuyPanel.Get()) buy->onClick.Add(this, &BuyPopup::Buy);
    Write(_productNameBuyPanel, AppAccess::InLanguage(prize.title));
    Write(_productDescriptionBuyPanel, AppAccess::InLanguage(prize.description));
    Write(_productPriceBuyPanel, AppTextStyles::GetEmoji("gg", 100, false) +
                                     Converters::NumberLocalizedAutodecimals(prize.price, ""));
}

// Tests run in a fixed order: account e-mail, then balance, then the kind of prize. A request
// leaves from here only for a prize that is not a PRODUCT. A missing data manager is treated like
// a missing e-mail, so data is valid below this block.
void BuyPopup::Buy() {
    DataManager* data = AppAccess::Data();
    PopsManager* pops = AppAccess::Popups();
    if (!data || data->GetPlayerData().email.empty()) {
        // The close call names no popup, so it comes before the alert is opened, while this popup
        // is still the one to close.
        ClosedPopUp();
        if (pops) pops->ShowAlertPopup("#ERROR", "#BUY_PRIZES_REGISTERED", "#ACCEPT", false);
        return;
    }
    // A price equal to the balance may be bought.
    if (_prize.price > _totalSpins) {
        // Returns without ClosedPopUp, so the purchase popup stays open. With a balance of 50, a
        // price of 50 goes on and a price of 51 ends here.
        if (_showNotEnoughPopup) _showNotEnoughPopup();
        return;
    }
    ClosedPopUp();
    if (_prize.type == PRODUCT) {
        if (!pops) return;
        pops->OpenPopup(PopupTypes::PERSONAL_INFO_PRIZE, true, true);
        // The form reads these by position and exact type: a std::string, then a
        // std::function<void(double)>. Another type, such as a bare lambda in the std::any, would
        // be ignored there.
        pops->Populate({std::any(_prize.id), std::any(_totalFakeBalanceUpdated)});
        return;
    }
    // The reply comes later, when the popup may be gone. The Ref then gives null and the reply is
    // dropped, where a captured this would dangle.
    Engine::Ref<BuyPopup> self(this);
    data->SendBuyPrizeBySpins(_prize.id, [self](const std::optional<ResponseBuyData>& reply) {
        if (BuyPopup* popup = self.Get()) popup->SendedBuyPrize(reply);
    });
}

// No reply and any message other than SUCCESS end in the same alert. On this path the balance is
// passed on only after a success, and only if the reply carries one.
void BuyPopup::SendedBuyPrize(const std::optional<ResponseBuyData>& reply) {
    PopsManager* pops = AppAccess::Popups();
    if (!reply || reply->message != ResponseBuyData::SUCCESS) {
        if (pops) pops->ShowAlertPopup("#ERROR", "#BOUGHT_PRIZE_ERROR", "#ACCEPT", false);
        return;
    }
    if (_totalFakeBalanceUpdated && reply->carriesFakeBalance) _totalFakeBalanceUpdated(reply->fakeBalance);
    if (!pops) return;
    Engine::Ref<BuyPopup> self(this);
    // The wallet receives the deposit offer of the prize. CloseOffer hangs on its callback and
    // still finds _prizeIndex and _offerToRedeem, because closing the popup does not clear them.
    pops->ShowWalletPopUp({std::any(_prize.payments), std::any(false), std::any(_offerRedeemed)}, [self] {
        if (BuyPopup* popup = self.Get()) popup->CloseOffer();
    });
}

// Closes first and reports second, so whatever the callback opens is not caught by the forced
// close. The index is the one the caller passed to InitData.
void BuyPopup::CloseOffer() {
    if (PopsManager* pops = AppAccess::Popups()) pops->ForceClose(false);
    if (_offerToRedeem) _offerToRedeem(_prizeIndex);
}

void BuyPopup::ClosedPopUp() {
    ClearListeners();
    // The base class must be named: this class's own GoBack calls ClosedPopUp, so an unqualified
    // call would recurse without end.
    PopUp::GoBack();
    if (PopsManager* pops = AppAccess::Popups()) {
        if (useForceClose)
            pops->ForceClose(false);
        else
            pops->GoBack();
    }
    // The flag counts for one closing only. It is reset after the branch has read it, so the next
    // closing takes the normal way back.
    useForceClose = false;
}

// ---------------------------------------------------------------- the shipping form

void PersonalInfoPrizePopup::Init() {
    PopUp::Init();
    ClearListeners();
    Localize();
    if (Engine::Button* send = _updateButton.Get()) {
        // Remembers the button's own picture as the enabled look. This has to happen before
        // ResetFields, whose SetSendButton may change that picture, and only while nothing is
        // stored, so a later Init cannot pick up the disabled look instead.
        if (!_enableButtonSprite)
            if (auto* image = send->gameObject()->GetComponent<Engine::Image>())
                if (const Engine::Sprite* own = image->sprite()) _enableButtonSprite = *own;
        // The grey look is a fallback for when none was set. If any step of the lookup gives null,
        // the optional stays empty and SetSendButton leaves the picture alone.
        if (!_disableButtonSprite && uiManager)
            if (const AppCommonConfig* config = uiManager->AppCommonConfig())
                if (const PlayColor* grey = config->GetPlayColor(AppCommonConfig::GREY))
                    _disableButtonSprite = grey->BgPlayButton;
    }
    _inputFields.assign(_fields.begin(), _fields.end());
    ResetFields();
    for (auto& ref : _inputFields)
        if (Engine::InputField* field = ref.Get())
            field->onValueChanged.Add(this, &PersonalInfoPrizePopup::CheckPlaceholders);
    // ResetFields writes the texts without notifying, so the hints have to be worked out once by
    // hand.
    CheckPlaceholders();
    if (Engine::Text* error = _errorText.Get()) error->gameObject()->SetActive(false);
    if (Engine::Button* send = _updateButton.Get())
        send->onClick.Add(this, &PersonalInfoPrizePopup::GoToUpdate);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &PersonalInfoPrizePopup::GoBack);
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add(this, &PersonalInfoPrizePopup::GoBack);
    Engine::Ref<PersonalInfoPrizePopup> self(this);
    m_unSubscribeForm.Listen([self] {
        if (PersonalInfoPrizePopup* popup = self.Get()) popup->StopListening();
    });
}

void PersonalInfoPrizePopup::StopListening() {
    m_unSubscribeForm.Stop();
    for (auto& ref : _inputFields)
        if (Engine::InputField* field = ref.Get())
            field->onValueChanged.Remove(this, &PersonalInfoPrizePopup::CheckPlaceholders);
    ClearListeners();
}

// Fills the form from the stored shipping record. The player data is a local copy, which the
// reference to shippingInfo relies on for the rest of the method.
void PersonalInfoPrizePopup::ResetFields() {
    DataManager* data = AppAccess::Data();
    const PlayerData player = data ? data->GetPlayerData() : PlayerData();
    const ProductForm& stored = player.shippingInfo;
    // The order must match the Field enum, since the loop pairs texts[i] with _fields[i]; the zip
    // code therefore stands before the city.
    const std::array<std::string, FIELD_COUNT> texts = {
        stored.name,         stored.lastName,        stored.address.street, stored.address.zipCode,
        stored.address.city, stored.address.country, stored.phone,          stored.email};
    // The stored name speaks for the whole record: when it is empty, the other stored texts are
    // not shown either.
    const bool none = stored.name.empty();
    for (int i = 0; i < FIELD_COUNT; ++i)
        if (Engine::InputField* field = _fields[i].Get())
            field->SetTextWithoutNotify(none ? std::string() : PercentDecode(texts[i]));
    // A successful purchase closes the form with the button still disabled, so each opening has to
    // enable it again.
    SetSendButton(true);
    // The account e-mail replaces the stored one for a registered player.
    if (Engine::InputField* mail = _fields[EMAIL].Get())
        mail->SetTextWithoutNotify(data && data->hasRefreshToken() ? player.email : std::string());
}

void PersonalInfoPrizePopup::Localize() {
    Write(_header, Text("#PERSONAL_INFO", true));
    for (int i = 0; i < FIELD_COUNT; ++i) Write(_titles[i], Text(TITLE_KEYS[i], true));
    Write(_updateButtonText, Text("#SEND", true));
}

void PersonalInfoPrizePopup::ClearListeners() {
    if (Engine::Button* send = _updateButton.Get())
        send->onClick.Remove(this, &PersonalInfoPrizePopup::GoToUpdate);
    if (Engine::Button* close = closeButton.Get())
        close->onClick.Remove(this, &PersonalInfoPrizePopup::GoBack);
    if (Engine::Button* back = _backButton.Get()) back->onClick.Remove(this, &PersonalInfoPrizePopup::GoBack);
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing. A missing or
// mismatched argument thus leaves the earlier value in place.
void PersonalInfoPrizePopup::Populate(const std::vector<std::any>& args) {
    if (!args.empty())
        if (const auto* id = std::any_cast<std::string>(&args[0])) _productID = *id;
    if (args.size() > 1)
        if (const auto* action = std::any_cast<std::function<void(double)>>(&args[1]))
            _updatedFakeBalance = *action;
}

// Ignores the changed text and works out all hints anew, which lets one listener serve every
// field. A field holding only blanks counts as empty and gets its hint; a filled one gets an empty
// hint.
void PersonalInfoPrizePopup::CheckPlaceholders(const std::string&) {
    for (int i = 0; i < FIELD_COUNT; ++i) {
        const bool empty = Trim(FieldText(static_cast<Field>(i))).empty();
        std::string shown;
        if (empty) shown = i == PHONE ? std::string(PHONE_PLACEHOLDER) : Text(PLACEHOLDER_KEY, false);
        Write(_placeholders[i], shown);
    }
}

// Goes through all fields instead of stopping at the first empty one: with city and phone missing,
// both titles are marked by one press.
bool PersonalInfoPrizePopup::CheckRequiredFields() {
    if (Engine::Text* error = _errorText.Get()) error->gameObject()->SetActive(false);
    // The titles are written afresh, so a second press marks each empty field once.
    Localize();
    bool passed = true;
    for (int i = 0; i < FIELD_COUNT; ++i) {
        if (!Trim(FieldText(static_cast<Field>(i))).empty()) continue;
        passed = false;
        // The mark opens its bold and red tags without closing them, so it has to come last:
        // "NAME<b><color=red> *" colours only the star.
        if (Engine::Text* title = _titles[i].Get()) title->SetText(title->text() + REQUIRED_MARK);
    }
    return passed;
}

void PersonalInfoPrizePopup::GoToUpdate() {
    auto showError = [this](const char* key) {
        if (Engine::Text* error = _errorText.Get()) {
            error->SetText(Text(key, false));
            error->gameObject()->SetActive(true);
        }
    };
    if (!CheckRequiredFields()) {
        showError("#REQUIRED_FIELDS");
        return;
    }
    if (!IsValidEmail(FieldText(EMAIL))) {
        showError("#VIEW_LOGIN_ERROR3");
        return;
    }
    ShippingInfo info;
    ProductForm& form = info.playerShippingInfo;
    // The texts go out as typed, outer blanks included; Trim only decides whether a field counts
    // as empty.
    form.name = FieldText(NAME);
    form.lastName = FieldText(SURNAME);
    form.address.street = FieldText(ADDRESS);
    form.address.zipCode = FieldText(POSTAL_CODE);
    form.address.city = FieldText(CITY);
    form.address.country = FieldText(COUNTRY);
    form.phone = FieldText(PHONE);
    form.email = FieldText(EMAIL);
    // Disabled before the request leaves, so a second press cannot send a second purchase while
    // the first is pending. A failed reply or the next Init enables it again.
    SetSendButton(false);
    DataManager* data = AppAccess::Data();
    if (!data) {
        Engine::Debug::LogError("PersonalInfoPrizePopup: no data manager; the purchase is not sent");
        // No reply will come to enable the button, so it is done here.
        SetSendButton(true);
        return;
    }
    Engine::Ref<PersonalInfoPrizePopup> self(this);
    data->SendBuyPrizeBySpins(
        _productID,
        [self](const std::optional<ResponseBuyData>& reply) {
            if (PersonalInfoPrizePopup* popup = self.Get()) popup->SendedBuyPrize(reply);
        },
        info);
}

void PersonalInfoPrizePopup::SendedBuyPrize(const std::optional<ResponseBuyData>& reply) {
    UIEvents::Trigger_HideLoading(false);
    // A failed purchase keeps the shown balance unless the reply carries one: a missing balance
    // is not a balance of 0.
    if (_updatedFakeBalance && reply && reply->carriesFakeBalance) _updatedFakeBalance(reply->fakeBalance);
    PopsManager* pops = AppAccess::Popups();
    if (reply && reply->message == ResponseBuyData::SUCCESS) {
        GoBack();
        if (pops) pops->ShowAlertPopup("#POP_GIFT_SHOP_INFORMATION", "#BOUGHT_PRIZE", "#ACCEPT", false);
        return;
    }
    // After a failure the form stays open with its texts, and the player can send it again.
    SetSendButton(true);
    if (pops) pops->ShowAlertPopup("#ERROR", "#BOUGHT_PRIZE_ERROR", "#ACCEPT", false);
}

void PersonalInfoPrizePopup::GoBack() {
    StopListening();
    // Named explicitly, as the plain name would call this same override again.
    PopUp::GoBack();
    if (PopsManager* pops = AppAccess::Popups()) {
        if (useForceClose)
            pops->ForceClose(false);
        else
            pops->GoBack();
    }
    useForceClose = false;
}

// Sets the press state, the label style and the picture separately, so a missing label, style set
// or sprite does not hold up the others.
void PersonalInfoPrizePopup::SetSendButton(bool enabled) {
    Engine::Button* send = _updateButton.Get();
    if (!send) return;
    send->SetInteractable(enabled);
    if (UIManager* ui = AppAccess::Ui())
        if (AppTextStyles* styles = ui->AppTextStyles())
            if (Engine::Text* label = _updateButtonText.Get())
                styles->StylingText(label, enabled ? StyleTypes::BLUE_BUTTON : StyleTypes::BLOCKED_BUTTON);
    if (auto* image = send->gameObject()->GetComponent<Engine::Image>()) {
        // A reference, so the address given to the image is that of the popup's member and not of
        // a local copy that ends with this block.
        const std::optional<Engine::Sprite>& look = enabled ? _enableButtonSprite : _disableButtonSprite;
        if (look) image->SetSprite(&*look);
    }
}

bool PersonalInfoPrizePopup::SendEnabled() const {
    const Engine::Button* send = _updateButton.Get();
    return send && send->interactable();
}

// A missing input reads as empty, so CheckRequiredFields refuses the form and nothing is sent.
std::string PersonalInfoPrizePopup::FieldText(Field field) const {
    const Engine::InputField* input = _fields[field].Get();
    return input ? input->text() : std::string();
}

std::string PersonalInfoPrizePopup::Text(const std::string& key, bool upper) const {
    return Localized(key, upper);
}

bool PersonalInfoPrizePopup::IsValidEmail(const std::string& text) {
    return TextPatterns::IsShippingEmail(text);
}

// One pass over the bytes, so decoded text is not decoded again: "Main+St%2E" gives "Main St.",
// and "%2541" gives "%41". An escape needs both hex digits inside the text; "%4" at the end stays
// as it is.
std::string PersonalInfoPrizePopup::PercentDecode(const std::string& text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            plain += ' ';
        } else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            // For "%41" this is 4 * 16 + 1 = 65, the letter A. A UTF-8 letter such as "%C3%A9" is
            // put together byte by byte.
            plain += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            // Skips the two digits; the loop's own step passes the last of them.
            i += 2;
        } else {
            plain += c;  // a stray '%' stays as typed
        }
    }
    return plain;
}

// ---------------------------------------------------------------- the bonus-cash alert

void BonusCashPrizePopup::Init() {
    AlertPopup::Init();
}

void BonusCashPrizePopup::Localize() {
    AlertPopup::Localize();
    // Written after the base class has set its texts, so this description is the one that remains.
    SetLabel(_descriptionText.Get(), Localized("#BONUSH_CASH_REDEEMED", true));
}

}  // namespace VEDErire
