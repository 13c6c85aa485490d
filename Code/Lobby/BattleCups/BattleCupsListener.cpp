/*
 * Listens on the socket connection for battle-cup messages, asks the server for the details and
 * then either opens the popup or leaves the result on the data manager. Connecting attaches the
 * two message handlers and disconnecting takes them off, while the connection handlers stay for
 * the listener's whole life or until RemoveAll. Both messages follow the same path: check the
 * type, keep the pushed data, request, and decide with ShowPopupAfter when the answer is there.
 * Two weak tokens guard the lifetimes, one for the connection object and one for the listener
 * itself.
 */
#include "Code/Lobby/BattleCups/BattleCupsListener.h"

#include <any>
#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/BattleCups/BattleCupsPopup.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"

namespace VEDErire {
namespace {

using AppAccess::Data;
using AppAccess::Popups;

}  // namespace

// The token is taken while the connection object surely exists. A null connection gives an empty
// weak pointer, which counts as expired, so the listener then simply does nothing.
BattleCupsListener::BattleCupsListener(WebsocketsWrapper* websocketsWrapper)
    : _websocketsWrapper(websocketsWrapper),
      m_alive(websocketsWrapper ? websocketsWrapper->Alive() : std::weak_ptr<const void>()) {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    // First connection and reconnection lead to the same handler, and only that handler attaches
    // the message handlers.
    wrapper->AddOnConnectedListener(this, &BattleCupsListener::OnWebSocketsConnected);
    wrapper->SocketReconnected.Add(this, &BattleCupsListener::OnWebSocketsConnected);
}

BattleCupsListener::~BattleCupsListener() {
    RemoveAll();
}

WebsocketsWrapper* BattleCupsListener::Wrapper() const {
    // The connection object may be destroyed before this listener. Its raw pointer must therefore
    // be fetched here at each use and not read from the field.
    return _websocketsWrapper && !m_alive.expired() ? _websocketsWrapper : nullptr;
}

// This also runs from the destructor, so it may come a second time or before any connection was
// made. It does not cancel requests under way: their answers are still handled as long as the
// listener lives.
void BattleCupsListener::RemoveAll() {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    wrapper->RemoveOnConnectedListener(this, &BattleCupsListener::OnWebSocketsConnected);
    wrapper->SocketReconnected.Remove(this, &BattleCupsListener::OnWebSocketsConnected);
    wrapper->SocketDisconnected.Remove(this, &BattleCupsListener::OnWebSocketsDisconnected);
    wrapper->RemoveListener(MessageType::onPlayerBattleCupChange, this, &BattleCupsListener::ShowBattleCups);
    wrapper->RemoveListener(MessageType::onPlayerBattleCupFinished, this,
                            &BattleCupsListener::BattleCupsFinished);
}

// Each handler is removed before it is added: a reconnection never doubles one.
void BattleCupsListener::OnWebSocketsConnected() {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    wrapper->SocketDisconnected.Remove(this, &BattleCupsListener::OnWebSocketsDisconnected);
    wrapper->SocketDisconnected.Add(this, &BattleCupsListener::OnWebSocketsDisconnected);
    wrapper->RemoveListener(MessageType::onPlayerBattleCupChange, this, &BattleCupsListener::ShowBattleCups);
    wrapper->AddListener(MessageType::onPlayerBattleCupChange, this, &BattleCupsListener::ShowBattleCups);
    wrapper->RemoveListener(MessageType::onPlayerBattleCupFinished, this,
                            &BattleCupsListener::BattleCupsFinished);
    wrapper->AddListener(MessageType::onPlayerBattleCupFinished, this,
                         &BattleCupsListener::BattleCupsFinished);
}

// The connected and reconnected handlers are left in place on purpose; they are what attaches the
// message handlers again at the next connection.
void BattleCupsListener::OnWebSocketsDisconnected() {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    wrapper->SocketDisconnected.Remove(this, &BattleCupsListener::OnWebSocketsDisconnected);
    wrapper->RemoveListener(MessageType::onPlayerBattleCupChange, this, &BattleCupsListener::ShowBattleCups);
    wrapper->RemoveListener(MessageType::onPlayerBattleCupFinished, this,
                            &BattleCupsListener::BattleCupsFinished);
}

// ---------------------------------------------------------------- earned cups

void BattleCupsListener::ShowBattleCups(const IMessage& message) {
    const auto* cups = dynamic_cast<const BattleCupsMessage*>(&message);
    if (!cups) {
        Log::ShowColor("BattleCupsListener ShowBattleCups - Invalid message", Log::Red);
        return;
    }
    _socketsData = cups->battleCupsSocketsData;
    DataManager* data = Data();
    if (!data) return;
    // The answer may come after the listener is destroyed, when the captured this must not be
    // touched. The weak copy of m_self is a capture of its own, so it can be tested without going
    // through this.
    std::weak_ptr<int> self = m_self;
    data->GetEarnCups(
        [this, self](const std::optional<EarnCupsData>& reply) {
            if (!self.expired()) OnBattleCupsEarnCupsReceived(reply);
        },
        _socketsData->matchId);
}

void BattleCupsListener::OnBattleCupsEarnCupsReceived(const std::optional<EarnCupsData>& reply) {
    Engine::Debug::Log(reply ? "BattleCupsListener: " + std::to_string(reply->cups) + " cups earned"
                             : std::string("BattleCupsListener: the earned cups did not come"));
    // No answer and an answer of zero cups both end here, with nothing shown or kept.
    if (!reply || reply->cups == 0) return;
    ZUVManager* app = ZUVManager::Instance();
    if (!app) return;
    // The routine runs on the app object and can outlive the listener, so it gets the weak token
    // as well.
    app->StartRoutine(CheckBattleCupsEarnCups(*reply, m_self));
}

// Both parameters are taken by value: the routine is suspended during the wait, and a reference to
// the caller's reply would dangle by the time it resumes.
Engine::Routine BattleCupsListener::CheckBattleCupsEarnCups(EarnCupsData reply, std::weak_ptr<int> self) {
    co_await Engine::WaitSeconds(EARN_CUPS_WAIT_SECONDS);
    if (self.expired()) co_return;
    // The screen is judged after the wait, so a view that changed in the meantime counts.
    if (ShowPopupAfter()) {
        // Starts from the pushed data to keep its other fields, such as the match id, and
        // overwrites two of them. If the answer says 3 cups, 3 is kept whatever the message said.
        BattleCupsSocketsData kept = _socketsData.value_or(BattleCupsSocketsData{});
        kept.cups = reply.cups;
        kept.showFullRankingAfter = reply.showFullRankingAfter;
        _socketsData = kept;
        if (DataManager* data = Data()) data->SetBattleCupsEarnCupsSocketsData(kept);
        co_return;
    }
    PopsManager* pops = Popups();
    if (!pops) co_return;
    // The won panel without flying cups; the ranking afterwards when the server asks for it.
    pops->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
    // The popup is opened first and filled afterwards. The cast to int fixes the type inside the
    // std::any, since a reader has to name exactly the stored type.
    pops->Populate({std::any(false), std::any(static_cast<int>(reply.cups)), std::any(false),
                    std::any(reply.showFullRankingAfter)});
}

// ---------------------------------------------------------------- finished cup

void BattleCupsListener::BattleCupsFinished(const IMessage& message) {
    const auto* finished = dynamic_cast<const BattleCupsFinishedMessage*>(&message);
    if (!finished) {
        Log::ShowColor("BattleCupsListener BattleCupsFinished - Invalid message", Log::Red);
        return;
    }
    _socketsFinishedData = finished->battleCupsFinishedSocketsData;
    DataManager* data = Data();
    if (!data) return;
    // The same guard as for the earned cups: the token is tested before anything of the listener
    // is used.
    std::weak_ptr<int> self = m_self;
    data->GetBattleCupsFinished(
        [this, self](const std::optional<BattleCupsData>& results) {
            if (!self.expired()) OnBattleCupsFinishedDataReceived(results);
        },
        _socketsFinishedData->battleCupId);
}

void BattleCupsListener::OnBattleCupsFinishedDataReceived(const std::optional<BattleCupsData>& data) {
    if (!data) return;
    // There is no wait on this path; the screen is judged as soon as the results arrive.
    if (ShowPopupAfter()) {
        if (DataManager* manager = Data()) manager->SetBattleCupsResultsData(data);
        return;
    }
    PopsManager* pops = Popups();
    if (!pops) return;
    pops->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
    // The popup is looked up only after it was opened, and the results go to it directly instead
    // of through Populate.
    if (auto* popup = dynamic_cast<BattleCupsPopup*>(pops->GetPopup(PopupTypes::BATTLE_CUPS)))
        popup->ShowBattleCupsFinishedResults(data);
}

// ---------------------------------------------------------------- busy screens

bool BattleCupsListener::ShowPopupAfter() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    // If the app, its UI manager or its views manager is absent, the name stays empty and the
    // answer is to wait, so the data is kept and not lost.
    const std::string view = views ? views->CurrentType() : std::string();
    if (view.empty() || view == ViewTypes::MATCH_RESULT || view == ViewTypes::PROFILE) return true;
    // Views other than those named here never hold a popup back.
    if (view != ViewTypes::LAYOUT_PLAY) return false;
    DataManager* data = Data();
    OffersVisualization* offers = app ? app->GetOffersVisualization() : nullptr;
    // On the play tab all the conditions must hold: with a game selected but no offers to show,
    // the result is false and the popup opens at once.
    return data && data->IsGameSelected() && offers && offers->HasOffersToShow();
}

}  // namespace VEDErire
