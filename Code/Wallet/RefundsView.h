#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Code/Server/ServerBankCalls.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Widgets/ScrollableItem.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace VEDErire {

class CoinsBar;
class InfiniteScroller;
class LocalizationManager;
class RefundScrollItem;
class ViewsManager;
class ZUVManager;
struct FullLocalizedError;
struct MatchEndData;

// "Refunds": the player's refund requests for matches (rival, date, score, the entry fee returned
// and the state). An approved one leads to the transactions history, a pending one to the match
// result, a rejected one to a bubble with the reason. Opened from the account side menu.
class RefundsView : public View {
public:
    using Refund = ServerBankCalls::Refund;
    using RefundHistory = ServerBankCalls::RefundHistory;

    // --- set in the layout
    Engine::Ref<Engine::Text> _titleLabel, _rivalLabel, _dateLabel, _myScoreLabel, _entryLabel, _stateLabel;
    // The empty-list text.
    Engine::Ref<Engine::Text> _errorText;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<CoinsBar> _coinsBar;
    Engine::Ref<InfiniteScroller> _infiniteScroller;
    // Shown together with the rejection bubble (which lies under it); a tap hides both.
    Engine::Ref<Engine::Button> _rejectedHideButton;
    Engine::Ref<Engine::RectTransform> _rejectedPanel;
    Engine::Ref<Engine::Text> _rejectedMessageText;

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

    // The answer of the refunds request; none when the server answered "ERROR".
    void UpdateRefundData(const std::optional<RefundHistory>& data);
    // A rejected row's reason in the bubble, pointing at the world position.
    void ShowRejectMessage(Engine::Vector3 position, const std::string& message);
    void OnError(const FullLocalizedError& error);
    void UnsubscribeAll();

    // A pending row asked for its match's result: a failure of that request reaches this view's
    // error handler, which stops the row's wait.
    void WaitForMatchResult(RefundScrollItem* row);
    // The row's result arrived or its wait ended.
    void MatchResultDone(RefundScrollItem* row);

private:
    void ListenForError();
    void StopListeningForError();
    void HideRejectMessage();
    std::string Text(const std::string& key, bool upper) const;

    bool m_listeningError = false;
    Engine::Ref<RefundScrollItem> m_waitingRow;
};

// One row of "Refunds".
class RefundScrollItem : public ScrollableItem {
public:
    using Refund = ServerBankCalls::Refund;

    static constexpr const char* APPROVED_STATUS = "APPROVED";
    static constexpr const char* PENDING_STATUS = "PENDING";
    static constexpr const char* REJECTED_STATUS = "REJECTED";

    // --- set in the layout
    Engine::Ref<Engine::Image> _userImage;
    Engine::Ref<Engine::Text> _userNameText, _dateText, _scoreText, _entryText, _statusText;
    Engine::Ref<Engine::Button> _statusButton;
    Engine::Ref<Engine::GameObject> _rejectedIcon;
    // Where the rejection bubble points.
    Engine::Ref<Engine::Transform> _rejectMessagePivot;
    Engine::Color _approvedTextColor{0.3f, 0.85f, 0.4f, 1};
    Engine::Color _pendingTextColor{1, 0.75f, 0.2f, 1};
    Engine::Color _rejectedTextColor{0.95f, 0.3f, 0.3f, 1};

    void Awake() override;
    void OnDestroy() override;

    // A Refund; anything else is ignored with a log line.
    void UpdateData(const std::any& data) override;
    void SetStatusProperties(Engine::Color color, const std::string& localizationText,
                             std::function<void()> action);
    void OpenBalanceView();
    void OpenResultView();
    void OnGetMatchResult(const MatchEndData* data);
    void ShowRejectedPanel();
    void LoadImageFromUrl(Engine::Image* image, const std::string& url);
    void UnsubscribeAll();
    // The view ends the wait for the match's result: the transport took the loading request back
    // with an error, or no answer will come.
    void StopWaitingForResult(bool requestTakenBack);

    const Refund& refund() const { return _refund; }
    bool WaitingForResult() const { return m_waitingResult; }

    // A row of labelled placeholder shapes with every part wired, for lists without art.
    static Engine::Template PlaceholderTemplate();

private:
    void Fill(const Refund& refund);
    std::string Localized(const std::string& key, bool upper) const;

    Engine::Ref<ZUVManager> _zuvManager;
    LocalizationManager* _localization = nullptr;
    ViewsManager* _viewsManager = nullptr;
    std::optional<ImageLoader> _imageLoader;
    Refund _refund;
    std::optional<Engine::Sprite> _defaultAvatar;
    bool _subscribed = false;
    bool m_waitingResult = false;
    bool m_loadingHeld = false;
    Engine::Event<>::Id m_statusTap = 0;
};

}  // namespace VEDErire
