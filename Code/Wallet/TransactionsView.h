#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/Core/TransactionRecords.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class CoinsBar;
class InfiniteScroller;
struct FullLocalizedError;

// "Transactions": the player's wallet movements, filtered by currency (all, real money, practice
// money, stars), under the balance bar, with a small popup that shows and copies the identifier
// behind a movement. Opened from the account side menu (back reopens it) and from an approved
// refund (back returns to "Refunds").
class TransactionsView : public View {
public:
    // --- set in the layout
    Engine::Ref<Engine::Text> m_titleLabel, m_selectorTitleLabel;
    Engine::Ref<Engine::Text> m_gameLabel, m_eventLabel, m_dateLabel, m_balanceLabel;
    Engine::Ref<Engine::Text> m_copyIdLabel;
    Engine::Ref<Engine::Text> m_allTransactionsLabel, m_realTransactionsLabel, m_fakeTransactionsLabel,
        m_ticketsTransactionsLabel;
    Engine::Ref<Engine::Text> m_titleFilter;
    Engine::Ref<CoinsBar> m_coinsBar;
    Engine::Ref<Engine::Button> m_goBackButton, m_filterButton;
    Engine::Ref<InfiniteScroller> m_transactionsScroll;
    // The identifier popup.
    Engine::Ref<Engine::GameObject> m_matchIdPopup;
    Engine::Ref<Engine::Text> m_machIdInPopup, m_matchTypeIdPopup;
    Engine::Ref<Engine::Button> m_copyIdButton, m_exitMatchIdPopupButton;
    // The empty-list text.
    Engine::Ref<Engine::Text> m_errorMessage;
    Engine::Ref<Engine::GameObject> m_filterPanel;
    Engine::Ref<Engine::Button> m_closeButton;
    Engine::Ref<Engine::Button> m_allTransactionsButton, m_realTransactionsButton, m_fakeTransactionsButton,
        m_ticketsTransactionsButton;
    Engine::Sprite m_selectedFilter, m_notSelectedFilter;
    // The filter shown.
    TransactionData::Type m_currentType = TransactionData::Type::ALL;
    Engine::Ref<Engine::GameObject> m_arrowDown, m_realMoneyPanel, m_fakeMoneyPanel;
    Engine::Color backgroundScrollColor{0.08f, 0.1f, 0.22f, 1};
    Engine::Color topNavigationColor{0.05f, 0.06f, 0.1f, 1};

    // The view's template with labelled placeholder art.
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void FastInit() override {}
    void Populate(const std::vector<std::any>&) override {}
    void Hidden(const std::string&) override {}
    void Localize() override;
    void ClearListeners() override;
    void GoBack() override;
    void OnNetworkConnectionTurnedOff() override;
    void OnDestroy() override;

    // The stored movements arrived: the list of the current filter.
    void Populate();
    // The list reports it is laid out.
    void Populated();
    // A filter button: the same filter only closes the panel; another one reloads from the server.
    void UpdateData(TransactionData::Type type, Engine::Button* button = nullptr);
    void OpenFilters();
    void CloseFilters();
    // The selected sprite on the current filter's button, the other sprite on the others.
    void SetSelectorSelected();
    void UpdateTransactionTittle(TransactionData::Type type);
    // A row's identifier in the popup.
    void ShowMatchId(const std::string& value, const std::string& idType);
    void CloseMatchIdPopup();
    void CopyToClipboard();
    void SetComeFromRefunds(bool value) { _comeFromRefunds = value; }
    bool ComeFromRefunds() const { return _comeFromRefunds; }
    // Back to "Refunds" when this view was opened from there; true when it went.
    bool CheckIfComeFromRefunds();
    void OnError(const FullLocalizedError& error);
    void UnsucribeAll();

    // Whether this view holds a request of the loading indicator (a filter reload in flight).
    bool HoldsLoading() const { return m_loadingHeld; }

private:
    void ListenForList();
    void ListenForError();
    void StopListeningForList();
    void StopListeningForError();
    void ReleaseLoading();
    void ReloadFailed();
    void SetFilterSprite(const Engine::Ref<Engine::Button>& button, bool selected) const;
    std::string Text(const std::string& key, bool upper) const;

    bool _comeFromRefunds = false;
    bool m_loadingHeld = false;
    bool m_listeningList = false;
    bool m_listeningError = false;
    bool m_listeningReady = false;
    bool m_listeningUnSubscribe = false;
    std::string m_shownId;
    Engine::Event<>::Id m_listId = 0;
    // Numbers the reloads, so that only the last one's end counts.
    int m_reloads = 0;
};

}  // namespace VEDErire
