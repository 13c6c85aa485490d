/*
 * Runs the history page: it asks for the movements, lists them, filters them by type and shows a
 * movement's identifier in a popup. Init binds the buttons, starts listening and requests the
 * history; the loaded event then leads to Populate, which reads the filtered movements from the
 * data manager and hands them to the scroller. Choosing another type in UpdateData repeats that
 * path with the loading indicator held. The m_listening flags and m_loadingHeld record what is
 * currently registered or held, so each is taken back once however the request ends.
 */
#include "Code/Wallet/TransactionsView.h"

#include <optional>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/UtilsZuvDLL.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using Kind = TransactionData::Type;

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

// Adds to the handlers already there, so a button bound twice acts twice unless Unbind comes in
// between.
void Bind(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (Engine::Button* b = button.Get()) b->onClick.Add(std::move(action));
}

void Unbind(const Engine::Ref<Engine::Button>& button) {
    // Clears all the button's click handlers, not just those Bind added.
    if (Engine::Button* b = button.Get()) b->onClick.Clear();
}

LayoutBackground* Background(LayoutManager* layout) {
    return layout ? layout->GetLayoutBackground() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- opening

void TransactionsView::Init() {
    View::Init();
    Localize();
    // Has to come before the Bind calls below: Init may run again on the same view, and each tap
    // would then act twice.
    ClearListeners();

    Bind(m_goBackButton, [this] { GoBack(); });
    Bind(m_exitMatchIdPopupButton, [this] { CloseMatchIdPopup(); });
    Show(m_arrowDown, true);
    Show(m_realMoneyPanel, true);
    Show(m_fakeMoneyPanel, true);

    Bind(m_filterButton, [this] { OpenFilters(); });
    Bind(m_closeButton, [this] { CloseFilters(); });
    Bind(m_allTransactionsButton, [this] { UpdateData(Kind::ALL, m_allTransactionsButton.Get()); });
    Bind(m_realTransactionsButton, [this] { UpdateData(Kind::REAL, m_realTransactionsButton.Get()); });
    Bind(m_fakeTransactionsButton, [this] { UpdateData(Kind::FAKE, m_fakeTransactionsButton.Get()); });
    Bind(m_ticketsTransactionsButton, [this] { UpdateData(Kind::STARS, m_ticketsTransactionsButton.Get()); });

    // Each opening starts on all movements, whatever filter was chosen before.
    m_currentType = Kind::ALL;
    UpdateTransactionTittle(m_currentType);
    if (uiManager) uiManager->HideAllUI();
    if (LayoutBackground* background = Background(layoutManager))
        SetExtendTopNavigationBar(true, background->defaultBottomColor);
    ShowPart(m_errorMessage, false);
    Show(m_matchIdPopup, false);
    Show(m_filterPanel, false);

    // Listening starts before the request further down, so an answer that comes during the call
    // itself is not missed.
    ListenForList();
    ListenForError();
    // The flag keeps a repeated Init from registering the handler a second time.
    if (!m_listeningUnSubscribe) {
        EventsManager::OnUnSubscribe.Add(this, &TransactionsView::UnsucribeAll);
        m_listeningUnSubscribe = true;
    }

    if (DataManager* data = DataManagerProperty()) {
        // No callback and no hold on the loading indicator here; m_loadingHeld is taken by the
        // reloads in UpdateData alone.
        data->GetTransactionsHistory(Kind::ALL);
        if (CoinsBar* bar = m_coinsBar.Get()) bar->Init(data, false);
    } else {
        Log::Show("TransactionsView: no data manager; the history stays empty", Log::LogType::ERROR);
    }
}

void TransactionsView::Localize() {
    Write(m_titleLabel, Text("#BALANCE", true));
    Write(m_selectorTitleLabel, Text("#POP_TRANSACTIONS_ALL_BUTTON_TEXT", true));
    Write(m_gameLabel, Text("#POP_TRANSACTIONS_GAME_TYPE_HEADER", true));
    Write(m_eventLabel, Text("#POP_TRANSACTIONS_EVENT_TYPE_HEADER", true));
    Write(m_dateLabel, Text("#DATE", true));
    Write(m_balanceLabel, Text("#POP_TRANSACTIONS_BALANCE", true));
    Write(m_copyIdLabel, Text("#POP_TRANSACTIONS_COPY_MATCH_ID", true));
    Write(m_allTransactionsLabel, Text("#POP_TRANSACTIONS_ALL_BUTTON_TEXT", true));
    // The emoji is put in front in code and is not part of the localized text.
    Write(m_realTransactionsLabel,
          StringUtilities::GetMoneyEmoji() + Text("#POP_TRANSACTIONS_REAL_MONEY_BUTTON_TEXT", true));
    Write(m_ticketsTransactionsLabel, StringUtilities::GetStarsEmoji() + Text("#STARS", true));
    Write(m_fakeTransactionsLabel,
          StringUtilities::GetGGEmoji() + Text("#POP_TRANSACTIONS_GG_BUTTON_TEXT", true));
    Write(m_titleFilter, Text("#POP_TRANSACTIONS_ALL_BUTTON_TEXT", true));
}

// Includes the copy button, which Init does not bind; its handler comes from ShowMatchId.
void TransactionsView::ClearListeners() {
    for (const Engine::Ref<Engine::Button>* button :
         {&m_goBackButton, &m_exitMatchIdPopupButton, &m_filterButton, &m_closeButton,
          &m_allTransactionsButton, &m_realTransactionsButton, &m_fakeTransactionsButton,
          &m_ticketsTransactionsButton, &m_copyIdButton})
        Unbind(*button);
}

// ---------------------------------------------------------------- the list

void TransactionsView::Populate() {
    // One request takes one answer: with the listener left on, a later loaded event would fill the
    // list again.
    StopListeningForList();
    StopListeningForError();
    DataManager* data = DataManagerProperty();
    // The loaded event carries no rows to this method; they are fetched here for the type chosen
    // at this moment.
    TransactionDataFiltered filtered =
        data ? data->GetTransactionsFiltered(m_currentType) : TransactionDataFiltered();
    ShowPart(m_errorMessage, false);
    ShowPart(m_transactionsScroll, true);
    // Registered before SetData so that a ready signal raised inside that call still reaches
    // Populated.
    if (!m_listeningReady) {
        UIEvents::OnInfiniteScrollReady.Add(this, &TransactionsView::Populated);
        m_listeningReady = true;
    }
    if (!filtered.items.empty()) {
        std::vector<std::any> rows;
        rows.reserve(filtered.items.size());
        // Each movement is moved into the std::any by value, the form
        // TransactionScrollItem::UpdateData looks for first.
        for (TransactionData& item : filtered.items) rows.emplace_back(std::move(item));
        if (InfiniteScroller* scroller = m_transactionsScroll.Get())
            scroller->SetData(std::move(rows), std::any(this), false);
    } else {
        Write(m_errorMessage, Text("#POP_TRANSACTIONS_NO_TRANSACTIONS_RIGHT_NOW", false));
        ShowPart(m_errorMessage, true);
        ShowPart(m_transactionsScroll, false);
    }
    ReleaseLoading();
}

void TransactionsView::Populated() {
    if (m_listeningReady) UIEvents::OnInfiniteScrollReady.Remove(this, &TransactionsView::Populated);
    // The ready signal is awaited once per fill; the next Populate registers again.
    m_listeningReady = false;
    // The list released the request when it arrived; a second release would take another
    // caller's request.
    ReleaseLoading();
}

void TransactionsView::UpdateData(Kind type, Engine::Button*) {
    // Choosing the current type again just closes the panel, without a new request.
    if (type == m_currentType) {
        CloseFilters();
        return;
    }
    // Passes no rows, so the previous type's movements do not stand under the new title while the
    // reload runs.
    if (InfiniteScroller* scroller = m_transactionsScroll.Get()) scroller->SetData(std::nullopt, {}, false);
    m_currentType = type;
    UpdateTransactionTittle(type);
    ListenForList();
    // A reload that fails must release the indicator and say so, as the first load does.
    ListenForError();
    // A second choice made before the first answer keeps the same hold, so one hide still matches
    // one show.
    if (!m_loadingHeld) {
        UIEvents::Trigger_ShowLoading();
        m_loadingHeld = true;
    }
    CloseFilters();
    // Numbers the reloads so that an outdated reply can be told apart. Choosing REAL makes this 1
    // and STARS then makes it 2; if the first request fails after that, its callback compares 1
    // with 2 and does nothing.
    const int reload = ++m_reloads;
    // The reply can come after the view is gone, so the callback holds a reference it can test and
    // not a bare this.
    Engine::Ref<TransactionsView> self(this);
    if (DataManager* data = DataManagerProperty())
        data->GetTransactionsHistory(type, [self, reload](bool kept) {
            TransactionsView* view = self.Get();
            if (view && view->m_reloads == reload && !kept) view->ReloadFailed();
        });
    else
        ReloadFailed();
}

void TransactionsView::ReloadFailed() {
    // A reload that ends without a list and without a server error (a dropped repeat, an unreadable
    // reply, no network) still lets the indicator go and says so.
    StopListeningForList();
    // Read before the next line resets it. If OnError has already shown a server error, the flag
    // is false and no second error opens; if nothing was reported, it is still true and a plain
    // error is shown.
    const bool unanswered = m_listeningError;
    StopListeningForError();
    ReleaseLoading();
    if (unanswered) OpenError(FullLocalizedError{});
}

void TransactionsView::UpdateTransactionTittle(Kind type) {
    // ALL and any type without a filter button, such as BONUS, read as all movements.
    const char* key = "#POP_TRANSACTIONS_ALL_BUTTON_TEXT";
    if (type == Kind::REAL)
        key = "#POP_TRANSACTIONS_REAL_MONEY_BUTTON_TEXT";
    else if (type == Kind::FAKE)
        key = "#POP_TRANSACTIONS_GG_BUTTON_TEXT";
    else if (type == Kind::STARS)
        key = "#STARS";
    Write(m_selectorTitleLabel, Text(key, true));
}

// ---------------------------------------------------------------- filter panel and identifier popup

void TransactionsView::OpenFilters() {
    // The marks are refreshed at each opening because m_currentType may have changed while the
    // panel was closed.
    SetSelectorSelected();
    if (LayoutBackground* background = Background(layoutManager)) background->SetTransparencySideMenu(true);
    Show(m_filterPanel, true);
}

void TransactionsView::CloseFilters() {
    Show(m_filterPanel, false);
    if (LayoutBackground* background = Background(layoutManager)) background->SetTransparencySideMenu(false);
}

void TransactionsView::SetSelectorSelected() {
    SetFilterSprite(m_allTransactionsButton, m_currentType == Kind::ALL);
    SetFilterSprite(m_realTransactionsButton, m_currentType == Kind::REAL);
    SetFilterSprite(m_fakeTransactionsButton, m_currentType == Kind::FAKE);
    SetFilterSprite(m_ticketsTransactionsButton, m_currentType == Kind::STARS);
}

void TransactionsView::SetFilterSprite(const Engine::Ref<Engine::Button>& button, bool selected) const {
    Engine::Button* b = button.Get();
    // A missing button or a button without an image is skipped.
    if (auto* image = b ? b->GetComponent<Engine::Image>() : nullptr)
        image->SetSprite(selected ? m_selectedFilter : m_notSelectedFilter);
}

void TransactionsView::ShowMatchId(const std::string& value, const std::string& idType) {
    if (LayoutBackground* background = Background(layoutManager)) background->SetTransparencySideMenu(true);
    // Kept apart from the label so that copying takes the identifier itself.
    m_shownId = value;
    Write(m_machIdInPopup, value);
    Write(m_matchTypeIdPopup, idType);
    // The handler is replaced at each opening; without this, a popup opened three times would copy
    // three times on one tap.
    Unbind(m_copyIdButton);
    Bind(m_copyIdButton, [this] { CopyToClipboard(); });
    Show(m_matchIdPopup, true);
}

void TransactionsView::CopyToClipboard() {
    UtilsZuvDLL::CopyToClipboard(m_shownId, Text("#POP_TRANSACTIONS_COPY_TOAST_MSG", false));
    // Closing here also takes the dimmer away.
    CloseMatchIdPopup();
}

void TransactionsView::CloseMatchIdPopup() {
    if (LayoutBackground* background = Background(layoutManager)) background->SetTransparencySideMenu(false);
    Show(m_matchIdPopup, false);
}

// ---------------------------------------------------------------- leaving

void TransactionsView::GoBack() {
    StopListeningForError();
    // GoBack can also be registered on the alert's OK; taking it off keeps a later alert from
    // leading back a second time.
    UIEvents::OnAlertOk.Remove(this, &TransactionsView::GoBack);
    m_currentType = Kind::ALL;
    if (viewsManager) viewsManager->GoBack();
    // Back on the refunds, the side menu they were entered from waits for their own back.
    if (!CheckIfComeFromRefunds()) CheckIfComeFromSideMenu(SideMenuManager::Type::ACCOUNT);
}

bool TransactionsView::CheckIfComeFromRefunds() {
    if (!_comeFromRefunds) return false;
    // Cleared before the refunds open, so the detour is taken once and the next back follows the
    // normal path.
    _comeFromRefunds = false;
    if (viewsManager) viewsManager->OpenView(ViewTypes::REFUNDS, true, true);
    return true;
}

void TransactionsView::OnError(const FullLocalizedError& error) {
    // Later server errors open nothing until Init or UpdateData listens again. The cleared flag
    // also tells ReloadFailed that this failure has been shown.
    StopListeningForError();
    // The family took its own request back with the error; the reload's is this view's.
    ReleaseLoading();
    OpenError(error);
}

void TransactionsView::OnNetworkConnectionTurnedOff() {
    UnsucribeAll();
}

// Reached from the unsubscribe event, a lost connection and OnDestroy, possibly one after another.
// Each step tests its flag, so a repeated call finds nothing left to undo.
void TransactionsView::UnsucribeAll() {
    StopListeningForList();
    StopListeningForError();
    if (m_listeningReady) UIEvents::OnInfiniteScrollReady.Remove(this, &TransactionsView::Populated);
    m_listeningReady = false;
    if (m_listeningUnSubscribe) EventsManager::OnUnSubscribe.Remove(this, &TransactionsView::UnsucribeAll);
    m_listeningUnSubscribe = false;
    // No list will come to release it any more.
    ReleaseLoading();
}

void TransactionsView::OnDestroy() {
    // Has to happen while the view still exists, since the list handler holds a bare this.
    UnsucribeAll();
    View::OnDestroy();
}

// ---------------------------------------------------------------- helpers

void TransactionsView::ListenForList() {
    if (m_listeningList) return;
    // A lambda has no method to be removed by, so its id is kept for StopListeningForList.
    m_listId = EventsManager::OnTrasactionsLoaded.Add([this] { Populate(); });
    m_listeningList = true;
}

void TransactionsView::StopListeningForList() {
    if (m_listeningList) EventsManager::OnTrasactionsLoaded.Remove(m_listId);
    m_listeningList = false;
    m_listId = 0;
}

void TransactionsView::ListenForError() {
    if (m_listeningError) return;
    ErrorManager::OnServerError.Add(this, &TransactionsView::OnError);
    m_listeningError = true;
}

void TransactionsView::StopListeningForError() {
    if (m_listeningError) ErrorManager::OnServerError.Remove(this, &TransactionsView::OnError);
    m_listeningError = false;
}

void TransactionsView::ReleaseLoading() {
    if (!m_loadingHeld) return;
    // Cleared before the trigger, so a handler that leads back here does not release a second
    // time.
    m_loadingHeld = false;
    UIEvents::Trigger_HideLoading(false);
}

std::string TransactionsView::Text(const std::string& key, bool upper) const {
    LocalizationManager* texts = localizationManager;
    // Falls back to the application's localization manager when the view has none of its own, and
    // to the bare key when neither exists.
    if (!texts)
        if (ZUVManager* app = ZUVManager::Instance()) texts = app->GetLocalizationManager();
    return texts ? texts->GetLocalizedText(key, upper) : key;
}

}  // namespace VEDErire
