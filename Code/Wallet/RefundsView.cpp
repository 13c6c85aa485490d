/*
 * Loads the refund history into a scrolling list and lets each row act on its state. Init asks the
 * data manager for the history, UpdateRefundData passes the answer to the scroller, and each row
 * fills itself from one refund and binds its status button to the matching action. View and rows
 * share the wait for a match result: the row holds the event handler and the loading request,
 * while the view remembers which row waits and listens for server errors on its behalf. Whichever
 * way the wait ends, both sides must be released, or the loading request stays held.
 */
#include "Code/Wallet/RefundsView.h"

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/Wallet/TransactionsDate.h"
#include "Code/Wallet/TransactionsView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// These helpers skip a part that the layout has not set or that is already gone, so callers need
// no checks of their own.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

template <class C>
void ShowPart(const Engine::Ref<C>& part, bool on) {
    if (C* c = part.Get()) c->gameObject()->SetActive(on);
}

}  // namespace

// ================================================================ the view

void RefundsView::Init() {
    View::Init();
    Localize();
    // Removed before being added, so that a second Init does not make one tap go back twice.
    ClearListeners();
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add(this, &RefundsView::GoBack);

    // Attached before the request below, so that its failure reaches OnError.
    ListenForError();
    DataManager* data = DataManagerProperty();
    if (CoinsBar* bar = _coinsBar.Get(); bar && data) bar->Init(data, false);

    if (uiManager) uiManager->HideAllUI();
    if (LayoutBackground* background = layoutManager ? layoutManager->GetLayoutBackground() : nullptr)
        SetExtendTopNavigationBar(true, background->defaultBottomColor);

    // The scroller is given no rows before the request goes out, so this call cannot overwrite the
    // answer's rows.
    if (InfiniteScroller* scroller = _infiniteScroller.Get()) scroller->SetData(std::nullopt, {}, false);
    if (data) {
        // The answer may arrive after the view is gone; the Ref is checked then, where a plain
        // pointer would dangle.
        Engine::Ref<RefundsView> self(this);
        data->GetRefundsHistory([self](const std::optional<RefundHistory>& history) {
            if (RefundsView* view = self.Get()) view->UpdateRefundData(history);
        });
    } else {
        Log::Show("RefundsView: no data manager; the list stays empty", Log::LogType::ERROR);
    }

    ShowPart(_errorText, false);
    if (Engine::Button* hide = _rejectedHideButton.Get()) {
        hide->onClick.Remove(this, &RefundsView::HideRejectMessage);
        hide->onClick.Add(this, &RefundsView::HideRejectMessage);
    }
    HideRejectMessage();
    Write(_rejectedMessageText, Text("#REJECTED_MESSAGE", false));
}

void RefundsView::Localize() {
    Write(_titleLabel, Text("#REFUNDS", true));
    Write(_rivalLabel, Text("#RIVAL", true));
    Write(_dateLabel, Text("#DATE", true));
    Write(_myScoreLabel, Text("#MY_SCORE", true));
    Write(_entryLabel, Text("#PLAY_ITEM_ENTRY", true));
    Write(_stateLabel, Text("#STATE", true));
    Write(_errorText, Text("#NOT_REFUNDS_ERROR", true));
}

void RefundsView::ClearListeners() {
    if (Engine::Button* back = _backButton.Get()) back->onClick.Remove(this, &RefundsView::GoBack);
}

void RefundsView::UpdateRefundData(const std::optional<RefundHistory>& data) {
    // The list's request is over; a later pending row attaches the handler again.
    StopListeningForError();
    // No answer and an answer with no refunds end alike, with the empty-list text shown and the
    // scroller hidden; one refund is enough to swap the two.
    const bool any = data && !data->refunds.empty();
    ShowPart(_errorText, !any);
    ShowPart(_infiniteScroller, any);
    if (!any) return;
    std::vector<std::any> rows;
    rows.reserve(data->refunds.size());
    // Each refund is boxed as exactly Refund, the type the row's any_cast asks for; another type
    // here would leave the rows unfilled.
    for (const Refund& refund : data->refunds) rows.emplace_back(refund);
    if (InfiniteScroller* scroller = _infiniteScroller.Get())
        scroller->SetData(std::move(rows), std::any(this), false);
}

void RefundsView::ShowRejectMessage(Engine::Vector3 position, const std::string& message) {
    // The hide button is the bubble's parent, so activating it brings up both; the bubble is then
    // moved to the row's point.
    if (Engine::Button* hide = _rejectedHideButton.Get()) hide->gameObject()->SetActive(true);
    if (Engine::RectTransform* bubble = _rejectedPanel.Get()) bubble->SetPosition(position);
    Write(_rejectedMessageText, message);
}

void RefundsView::HideRejectMessage() {
    if (Engine::Button* hide = _rejectedHideButton.Get()) hide->gameObject()->SetActive(false);
}

void RefundsView::GoBack() {
    StopListeningForError();
    UIEvents::OnAlertOk.Remove(this, &RefundsView::GoBack);
    if (viewsManager) viewsManager->GoBack();
    CheckIfComeFromSideMenu(SideMenuManager::Type::ACCOUNT);
}

// Serves both requests of this view. When the history request fails no row is waiting, and just
// the error opens; when a match result fails, the waiting row is released first.
void RefundsView::OnError(const FullLocalizedError& error) {
    StopListeningForError();
    // A pending row's result failed: the transport took that row's loading request back with
    // the error, and no result will come.
    if (RefundScrollItem* row = m_waitingRow.Get()) row->StopWaitingForResult(true);
    m_waitingRow = {};
    OpenError(error);
}

void RefundsView::OnNetworkConnectionTurnedOff() {
    UnsubscribeAll();
}

void RefundsView::UnsubscribeAll() {
    StopListeningForError();
    ClearListeners();
    // No answer will reach the waiting row: it lets its loading request go.
    if (RefundScrollItem* row = m_waitingRow.Get()) row->StopWaitingForResult(false);
    m_waitingRow = {};
}

void RefundsView::OnDestroy() {
    UnsubscribeAll();
    View::OnDestroy();
}

void RefundsView::WaitForMatchResult(RefundScrollItem* row) {
    // One row waits at a time: if row A waits and row B is tapped, A drops its handler and its
    // loading request, and B's stay. The same row tapped again is left alone, as OpenResultView
    // has already renewed its wait and stopping it here would end the new one.
    if (RefundScrollItem* earlier = m_waitingRow.Get(); earlier && earlier != row)
        earlier->StopWaitingForResult(false);
    m_waitingRow = row;
    ListenForError();
}

void RefundsView::MatchResultDone(RefundScrollItem* row) {
    // A row that is no longer the remembered one must not end the wait of the row that replaced
    // it.
    if (m_waitingRow.Get() != row) return;
    m_waitingRow = {};
    StopListeningForError();
}

void RefundsView::ListenForError() {
    // The flag keeps the handler attached at most once, however often a wait begins, so one error
    // is handled once.
    if (m_listeningError) return;
    ErrorManager::OnServerError.Add(this, &RefundsView::OnError);
    m_listeningError = true;
}

void RefundsView::StopListeningForError() {
    if (m_listeningError) ErrorManager::OnServerError.Remove(this, &RefundsView::OnError);
    m_listeningError = false;
}

// Tries the view's own localization manager, then the application's, and falls back to the bare
// key, so a label shows its key and not nothing.
std::string RefundsView::Text(const std::string& key, bool upper) const {
    LocalizationManager* texts = localizationManager;
    if (!texts)
        if (ZUVManager* app = ZUVManager::Instance()) texts = app->GetLocalizationManager();
    return texts ? texts->GetLocalizedText(key, upper) : key;
}

// ================================================================ a row

void RefundScrollItem::Awake() {
    _zuvManager = ZUVManager::Instance();
    if (ZUVManager* manager = _zuvManager.Get()) {
        _localization = manager->GetLocalizationManager();
        if (UIManager* ui = manager->GetUIManager()) _viewsManager = ui->viewManager();
    }
    EventsManager::OnUnSubscribe.Remove(this, &RefundScrollItem::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &RefundScrollItem::UnsubscribeAll);
    _subscribed = true;
    // Copied before any download replaces the picture, so that a reused row can return to it when
    // a rival has no avatar.
    if (Engine::Image* avatar = _userImage.Get(); avatar && avatar->sprite())
        _defaultAvatar = *avatar->sprite();
}

void RefundScrollItem::OnDestroy() {
    UnsubscribeAll();
    StopWaitingForResult(false);
    if (_imageLoader) _imageLoader->StopImageLoader();
}

void RefundScrollItem::UnsubscribeAll() {
    if (_subscribed) EventsManager::OnUnSubscribe.Remove(this, &RefundScrollItem::UnsubscribeAll);
    _subscribed = false;
    // The tap handler is a lambda and can only be removed by the id that Add returned, which is
    // why m_statusTap is kept.
    if (Engine::Button* status = _statusButton.Get()) status->onClick.Remove(m_statusTap);
    m_statusTap = 0;
}

void RefundScrollItem::UpdateData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, which leads to
    // the log line below.
    if (const auto* refund = std::any_cast<Refund>(&data)) return Fill(*refund);
    Log::Show("RefundScrollItem: the list gave a row something else than a refund", Log::LogType::WARNING);
}

// Rows are reused, so whatever the previous refund left has to be reset here: the rejected icon,
// the avatar and the tap handler.
void RefundScrollItem::Fill(const Refund& refund) {
    _refund = refund;
    Show(_rejectedIcon, false);

    if (!refund.rivalAvatarUrl.empty()) {
        LoadImageFromUrl(_userImage.Get(), refund.rivalAvatarUrl);
    } else {
        // A late avatar of the row's earlier refund must not land.
        if (_imageLoader) _imageLoader->StopImageLoader();
        if (Engine::Image* avatar = _userImage.Get()) {
            if (_defaultAvatar)
                avatar->SetSprite(*_defaultAvatar);
            else
                avatar->SetSprite(nullptr);
        }
    }

    Write(_userNameText, refund.rivalNickname);
    const std::string iso = _localization ? _localization->GetSystemLanguageISO() : Converters::DEFAULT_ISO;
    Write(_dateText, TransactionsDate::RowText(refund.date, iso));
    Write(_scoreText, std::to_string(refund.score));
    Write(_entryText, "+ " + Converters::ConvertToKMB(refund.betEntry, true));

    // Without this removal a row that was approved and is now pending would run both actions on
    // one tap.
    if (Engine::Button* status = _statusButton.Get()) status->onClick.Remove(m_statusTap);
    m_statusTap = 0;
    if (refund.status == APPROVED_STATUS) {
        SetStatusProperties(_approvedTextColor, "#REFUND_APPROVED", [this] { OpenBalanceView(); });
    } else if (refund.status == PENDING_STATUS) {
        SetStatusProperties(_pendingTextColor, "#REFUND_PENDING", [this] { OpenResultView(); });
    } else if (refund.status == REJECTED_STATUS) {
        Show(_rejectedIcon, true);
        SetStatusProperties(_rejectedTextColor, "#REFUND_REJECTED", [this] { ShowRejectedPanel(); });
    } else {
        Log::Show("RefundScrollItem: a refund in an unknown state: " + refund.status, Log::LogType::WARNING);
    }
}

void RefundScrollItem::SetStatusProperties(Engine::Color color, const std::string& localizationText,
                                           std::function<void()> action) {
    if (Engine::Text* text = _statusText.Get()) {
        text->SetColor(color);
        text->SetText(Localized(localizationText, true));
    }
    // The id is stored for the next Fill or UnsubscribeAll; the caller must already have removed
    // the old handler, since this overwrites its id.
    if (Engine::Button* status = _statusButton.Get()) m_statusTap = status->onClick.Add(std::move(action));
}

void RefundScrollItem::OpenBalanceView() {
    if (!_viewsManager) return;
    _viewsManager->OpenView(ViewTypes::TRANSACTIONS, true, true);
    // The transactions view is fetched after it has been opened, and is told that the player came
    // from the refunds.
    if (auto* transactions = dynamic_cast<TransactionsView*>(_viewsManager->GetView(ViewTypes::TRANSACTIONS)))
        transactions->SetComeFromRefunds(true);
}

void RefundScrollItem::OpenResultView() {
    ZUVManager* manager = _zuvManager.Get();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!data) return;
    // A second tap while waiting first undoes the earlier wait, so handler and loading request are
    // each held once.
    StopWaitingForResult(false);
    EventsManager::OnMatchFinished.Add(this, &RefundScrollItem::OnGetMatchResult);
    m_waitingResult = true;
    UIEvents::Trigger_ShowLoading();
    m_loadingHeld = true;
    if (RefundsView* view = DelegateListenerAs<RefundsView>()) view->WaitForMatchResult(this);
    // Sent last, when the handler, the loading request and the view's error listening are all in
    // place to meet the answer.
    data->GetMatchResults(_refund.matchId);
}

void RefundScrollItem::OnGetMatchResult(const MatchEndData* data) {
    // The wait ends before the data is looked at, so the loading goes away even when the result is
    // null and nothing opens.
    StopWaitingForResult(false);
    if (RefundsView* view = DelegateListenerAs<RefundsView>()) view->MatchResultDone(this);
    if (!data || !_viewsManager) return;
    if (auto* games = dynamic_cast<LayoutGames*>(_viewsManager->GetView(ViewTypes::LAYOUT_GAMES)))
        games->SeeMoreDetails(std::make_shared<MatchEndData>(*data));
    else
        Log::Show("RefundScrollItem: no my-games tab to open the match result", Log::LogType::ERROR);
}

// Can be called at any time and repeatedly: each flag is cleared as its part is released, so a
// result followed by OnDestroy hides the loading once. With true the request is only forgotten,
// because hiding it again would take back one more than this row showed.
void RefundScrollItem::StopWaitingForResult(bool requestTakenBack) {
    if (m_waitingResult) EventsManager::OnMatchFinished.Remove(this, &RefundScrollItem::OnGetMatchResult);
    m_waitingResult = false;
    if (!m_loadingHeld) return;
    m_loadingHeld = false;
    if (!requestTakenBack) UIEvents::Trigger_HideLoading(false);
}

void RefundScrollItem::ShowRejectedPanel() {
    RefundsView* view = DelegateListenerAs<RefundsView>();
    if (!view) return;
    Engine::Transform* pivot = _rejectMessagePivot.Get();
    // Without a pivot the bubble goes to the row's own position.
    view->ShowRejectMessage(pivot ? pivot->position() : transform()->position(), _refund.message);
}

void RefundScrollItem::LoadImageFromUrl(Engine::Image* image, const std::string& url) {
    if (!image) return;
    // Created with the first address and then kept, so a row that never had an avatar to load has
    // no loader, and the other uses check for it.
    if (!_imageLoader) _imageLoader.emplace();
    _imageLoader->LoadImage(image, url, false, {}, this);
}

std::string RefundScrollItem::Localized(const std::string& key, bool upper) const {
    return _localization ? _localization->GetLocalizedText(key, upper) : key;
}

}  // namespace VEDErire
