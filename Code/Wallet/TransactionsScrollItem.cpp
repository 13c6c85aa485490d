/*
 * Fills one recycled row of the history from a movement. UpdateData unpacks what the list hands
 * over, and Populate writes the icon, texts, date and amounts before CheckDataID decides on the
 * identifier button. That decision lives in _showMatchID, _matchID and _idType, which SetUpItem
 * then applies to the layout and a tap passes on to the view. Since a row is filled again and
 * again, each step has to replace what the earlier movement left, and a late icon download is
 * checked against _currentIconURL before it is shown.
 */
#include "Code/Wallet/TransactionsScrollItem.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Code/Wallet/TransactionsDate.h"
#include "Code/Wallet/TransactionsView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Net/WebRequestTexture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using Type = TransactionData::Type;

// A part that is not wired, or is already gone, is skipped without a log line, so a layout may
// leave parts out.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Switches the whole object that carries the component, not just the component.
template <class C>
void ShowPart(const Engine::Ref<C>& part, bool on) {
    if (C* c = part.Get()) c->gameObject()->SetActive(on);
}

void Style(const Engine::Ref<Engine::Text>& label, const std::string& gradient, const std::string& stroke) {
    if (Engine::Text* t = label.Get()) {
        t->SetEnableVertexGradient(true);
        t->SetColorGradientPreset(gradient);
        t->SetMaterial(stroke);
    }
}

// Matches anywhere in the text, not just at its start.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void TransactionScrollItem::Awake() {
    _zuvManager = ZUVManager::Instance();
    if (ZUVManager* manager = _zuvManager.Get()) {
        // Without a manager both pointers stay null: texts then show their raw keys, and
        // downloaded icons have no cache to go to.
        _localization = manager->GetLocalizationManager();
        _dataManager = manager->GetDataManager();
    }
    if (Engine::Text* text = m_eventText.Get())
        _eventRectTransform = dynamic_cast<Engine::RectTransform*>(text->gameObject()->transform());
    // Removing before adding keeps a single registration even if Awake runs again.
    EventsManager::OnUnSubscribe.Remove(this, &TransactionScrollItem::UnsucribeAll);
    EventsManager::OnUnSubscribe.Add(this, &TransactionScrollItem::UnsucribeAll);
    _subscribed = true;
}

void TransactionScrollItem::OnDestroy() {
    UnsucribeAll();
}

// Can run more than once: the flag and the zeroed id record what is already gone. The row can
// still be filled afterwards, and SetUpItem then adds a new tap handler.
void TransactionScrollItem::UnsucribeAll() {
    if (_subscribed) EventsManager::OnUnSubscribe.Remove(this, &TransactionScrollItem::UnsucribeAll);
    _subscribed = false;
    if (Engine::Button* button = m_matchButton.Get()) button->onClick.Remove(_matchTap);
    _matchTap = 0;
}

void TransactionScrollItem::UpdateData(const std::any& data) {
    // The row accepts a movement by value, which is what TransactionsView puts in the list, or
    // through a shared pointer. A null pointer ends at the warning, and the row then keeps its
    // earlier content.
    if (const auto* movement = std::any_cast<TransactionData>(&data)) return Populate(*movement);
    if (const auto* shared = std::any_cast<std::shared_ptr<TransactionData>>(&data); shared && *shared)
        return Populate(**shared);
    Log::Show("TransactionScrollItem: the list gave a row something else than a movement",
              Log::LogType::WARNING);
}

void TransactionScrollItem::Populate(const TransactionData& data) {
    // 1. The icon.
    ShowIcon(data);

    // 2. What the movement was, and 3. when.
    Write(m_eventText, Localized("#" + data.eventName));
    // The language is read at each fill, so a row filled after a language change uses the new date
    // pattern.
    const std::string iso = _localization ? _localization->GetSystemLanguageISO() : Converters::DEFAULT_ISO;
    Write(m_transactionDate, TransactionsDate::RowText(data.created, iso));

    // 4. The amount and the balance after it, in the movement's currency.
    const std::string* gradient = nullptr;
    const std::string* stroke = nullptr;
    switch (data.type) {
        case Type::REAL:
        case Type::BONUS: {
            // Without a symbol table the currency text of the movement itself stands in front of
            // the number.
            const std::string symbol = _localization && _localization->currencySymbols
                                           ? _localization->currencySymbols->GetSymbol(data.currency)
                                           : data.currency;
            Write(m_transactionAmount, symbol + Converters::ConvertToKMBTransaction(data.amount, true));
            Write(m_transactionTotal, symbol + Converters::ConvertToKMBTransaction(data.balance, true));
            gradient = &greenGradient;
            stroke = &strokeGreen;
            break;
        }
        case Type::FAKE:
            Write(m_transactionAmount, StringUtilities::GetGGEmoji() +
                                           Converters::ConvertToKMB(static_cast<double>(data.amount), true));
            Write(m_transactionTotal, StringUtilities::GetGGEmoji() +
                                          Converters::ConvertToKMB(static_cast<double>(data.balance), true));
            gradient = &blueGradient;
            stroke = &strokeBlue;
            break;
        case Type::STARS:
            Write(m_transactionAmount, StringUtilities::GetStarsEmoji() +
                                           Converters::ConvertToKMB(static_cast<double>(data.amount), false));
            Write(m_transactionTotal, StringUtilities::GetStarsEmoji() +
                                          Converters::ConvertToKMB(static_cast<double>(data.balance), false));
            gradient = &pinkGradient;
            stroke = &strokePink;
            break;
        default:
            // Types without an amount column keep what the row showed before.
            break;
    }
    // Both pointers are set together in the cases above, so testing one covers the other.
    if (gradient) {
        Style(m_transactionAmount, *gradient, *stroke);
        Style(m_transactionTotal, *gradient, *stroke);
    }

    // 5. The identifier behind the movement.
    ShowPart(m_matchButton, false);
    // The first identifier present wins, in the order league, match, own id. A movement with
    // leagueId "L7" and matchId "M3" shows "L7". The own id goes in with isMatch false, so an
    // event name CheckDataID does not list gets no button for it.
    if (!data.leagueId.empty())
        CheckDataID(data.leagueId, data.eventName, true, data.subName, data.amount, false);
    else if (!data.matchId.empty())
        CheckDataID(data.matchId, data.eventName, true, data.subName, data.amount, data.isChl);
    else
        CheckDataID(data.id, data.eventName, false, data.subName, data.amount, data.isChl);
}

void TransactionScrollItem::ShowIcon(const TransactionData& data) {
    const bool hasIcon = !data.gameIcon.empty();
    ShowPart(m_gameIcon, hasIcon);
    Show(m_gameIconFrame, hasIcon);
    if (!hasIcon) {
        // A recycled row must not take a late icon of its earlier movement.
        _currentIconURL.clear();
        return;
    }
    ImageService* images = _dataManager ? _dataManager->GetImageService() : nullptr;
    if (std::optional<Engine::Sprite> cached = images ? images->Get(data.gameIcon) : std::nullopt) {
        if (Engine::Image* icon = m_gameIcon.Get()) icon->SetSprite(*cached);
        // Recording the address also shuts out an earlier download of this row that is still under
        // way.
        _currentIconURL = data.gameIcon;
        return;
    }
    LoadAndCacheIcon(data.gameIcon);
}

void TransactionScrollItem::LoadAndCacheIcon(const std::string& address) {
    // Set before the routine starts, because DownloadIcon compares against it once the reply is
    // in.
    _currentIconURL = address;
    // Covers the icon of the earlier movement while the new one loads.
    if (Engine::Image* icon = m_gameIcon.Get()) icon->SetSprite(m_transparentIcon);
    StartRoutine(DownloadIcon(address));
}

// The address is taken by value: the routine outlives the call, and a reference into the caller's
// movement could dangle after the first suspension.
Engine::Routine TransactionScrollItem::DownloadIcon(std::string address) {
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequestTexture::GetTexture(address);
    // Disposed of however the routine ends, also when the row goes first.
    struct Disposer {
        std::shared_ptr<Engine::WebRequest> request;
        ~Disposer() {
            if (request) request->Dispose();
        }
    } disposer{request};
    co_await request->SendWebRequest();
    // Stays null when the request fails and also when it yields no texture, so one test below
    // handles both.
    std::shared_ptr<Engine::Texture2D> texture;
    if (request->result() == Engine::WebRequest::Result::Success)
        texture = Engine::DownloadHandlerTexture::GetContent(*request);
    if (!texture) {
        // The placeholder stays; the next row that needs the address tries again.
        Log::Show("TransactionScrollItem: a game icon did not download: " + request->error(),
                  Log::LogType::WARNING);
        co_return;
    }
    ImageService* images = _dataManager ? _dataManager->GetImageService() : nullptr;
    if (!images) co_return;
    // Stored before the address check, so the download serves other rows even when this one has
    // moved on. If the row asked for icon A and was refilled with icon B, A is cached when it
    // arrives but not shown here.
    images->Add(address, std::move(texture));
    if (_currentIconURL != address) co_return;
    if (std::optional<Engine::Sprite> sprite = images->Get(address))
        if (Engine::Image* icon = m_gameIcon.Get()) icon->SetSprite(*sprite);
}

// Chooses the button's label and may overwrite the event text Populate wrote, so it has to run
// after that. The first matching branch wins: exact names and name parts come before the general
// match and challenge cases at the end.
void TransactionScrollItem::CheckDataID(const std::string& id, const std::string& eventName, bool isMatch,
                                        const std::string& subName, float amount, bool isChallenge) {
    // Every field is reset first, since the branches below set just what differs and a reused row
    // would otherwise keep an old label.
    _showMatchID = true;
    _matchID = id;
    _idType.clear();
    if (eventName == "error") {
        // A negative amount reads as a retention; zero or more reads as a refund.
        Write(m_eventText, Localized(amount < 0 ? "#RETENTION" : "#bet_refund"));
        _idType =
            StringUtilities::FormatPlaceholders(Localized("#TRANSACTION_ERROR"), {GetOriginError(subName)});
    } else if (eventName == "gift_change") {
        _idType = "BUY ID";
    } else if (Contains(eventName, "tourn_")) {
        _idType = Localized("#POP_GAME_RESULT_BOTTOM_INFO_EVENTID");
    } else if (Contains(eventName, "ranking_award")) {
        _idType = Localized("#POP_GAME_RESULT_BOTTOM_INFO_LEAGUEID");
    } else if (eventName == "challenge_turn_expired" || eventName == "challenge_rejected") {
        _idType = Localized("#ACHALLENGE");
    } else if (eventName == "rewards") {
        Write(m_eventText, Localized("#AWARDS"));
        // The identifier stays in _matchID here and is merely not offered; the group with "prize"
        // and "deposit" below clears it as well.
        _showMatchID = false;
    } else if (eventName == "market_purchase") {
        Write(m_eventText, Localized("#PRIZE_REEDEMED"));
        _showMatchID = false;
    } else if (eventName == "battle_cup_award") {
        Write(m_eventText, "BATTLE CUP");
        _showMatchID = false;
    } else if (eventName == "stars" && subName == "oneVsOne") {
        // The two "stars" cases with a known subName must stay ahead of the plain "stars" case,
        // which would otherwise catch them.
        Write(m_eventText, Localized("#prize"));
        _idType = Localized("#POP_GAME_RESULT_BOTTOM_INFO_MATCHID");
    } else if (eventName == "stars" && subName == "level") {
        Write(m_eventText, Localized("#LEVEL"));
        _showMatchID = false;
    } else if (eventName == "stars") {
        // Shown with an empty label.
    } else if (eventName == "prize" || eventName == "deposit" || Contains(eventName, "friend") ||
               eventName == "bonus_cash" || eventName == "bet_refund" || eventName == "bonus_removed" ||
               eventName == "cost_per_maintenance" || Contains(eventName, "withdraw") ||
               eventName == "season_pass") {
        // These events get no button even when the movement carries a match: "prize" with matchId
        // "M3" ends with an empty _matchID.
        _showMatchID = false;
        _matchID.clear();
    } else if (!isMatch) {
        // Reached with the movement's own id, which is not offered for an event name without a
        // branch of its own.
        _showMatchID = false;
    } else if (!isChallenge) {
        _idType = Localized("#POP_GAME_RESULT_BOTTOM_INFO_MATCHID");
    } else {
        Write(m_eventText, Localized("#ACHALLENGE"));
        _idType = Localized("#POP_GAME_RESULT_BOTTOM_INFO_CHALLENGEID");
    }
    // Comes last because it reads the three fields decided above.
    SetUpItem();
}

std::string TransactionScrollItem::GetOriginError(const std::string& subName) const {
    if (subName == "EVENT") return Localized("#POP_TRANSACTIONS_EVENT_TYPE_HEADER");
    if (subName == "CHALLENGE") return Localized("#ACHALLENGE");
    if (subName == "LEAGUE") return Localized("#RANKING");
    if (subName == "1VS1") return Localized("#MATCH");
    return subName;
}

void TransactionScrollItem::SetUpItem() {
    Engine::Button* button = m_matchButton.Get();
    // Takes off the handler of the previous fill; otherwise a row filled twice would open the
    // popup twice on one tap.
    if (button) button->onClick.Remove(_matchTap);
    _matchTap = 0;
    Engine::RectTransform* eventRect = _eventRectTransform.Get();
    if (_showMatchID) {
        // Moves the text up to make room for the button and keeps its x.
        if (eventRect) eventRect->SetAnchoredPosition({eventRect->anchoredPosition().x, BUTTON_POS_Y_EVENT});
        Show(m_bgButton, true);
        ShowPart(m_matchButton, true);
        Write(m_matchText, _idType);
        // The handler reads _matchID and _idType when tapped, not now. It holds a bare this, so
        // UnsucribeAll has to remove it before the row goes.
        if (button) _matchTap = button->onClick.Add([this] { OpenMatchId(); });
        return;
    }
    Write(m_matchText, "");
    if (eventRect) eventRect->SetAnchoredPosition({eventRect->anchoredPosition().x, INIT_POS_Y_EVENT});
    Show(m_bgButton, false);
}

void TransactionScrollItem::SetEventText(const std::string& value) {
    Write(m_eventText, value);
    _showMatchID = false;
    SetUpItem();
}

void TransactionScrollItem::OpenMatchId() {
    // The listener is the view that TransactionsView::Populate passes along with the rows; under
    // any other listener the tap does nothing.
    if (TransactionsView* view = DelegateListenerAs<TransactionsView>()) view->ShowMatchId(_matchID, _idType);
}

std::string TransactionScrollItem::Localized(const std::string& key) const {
    // Without a localization manager the key itself is shown, such as "#prize".
    return _localization ? _localization->GetLocalizedText(key, true) : key;
}

}  // namespace VEDErire
