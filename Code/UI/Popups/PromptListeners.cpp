/*
 * Turns server pushes into lobby popups: a rating request and the results of an ended season. Each
 * listener hooks the connection events of the websocket wrapper, adds its message handler on
 * connecting and takes it away on disconnecting. A season result that cannot be shown yet is held
 * by a routine that waits for portrait. LobbyPromptListeners owns one set of listeners per Attach
 * and silences them when the platform UI is left. The wrapper is not owned, so it is reached
 * through Wrapper(), which gives null once it has gone.
 */
#include "Code/UI/Popups/PromptListeners.h"

#include <any>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/BattleCups/BattleCupsListener.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/Screen.h"

namespace VEDErire {
namespace {

// The tutorial step of a player who signed in by hand during the first-run tutorial.
constexpr const char* MANUAL_LOGIN_STEP = "ManualLogin";

bool IsPortrait() {
    // Both tests must hold, since the reported orientation and the screen size may not change
    // together: Portrait with a size of 1920 by 1080 is still refused, and so is a square screen.
    return Engine::Screen::orientation() == Engine::ScreenOrientation::Portrait &&
           Engine::Screen::height() > Engine::Screen::width();
}

PopsManager* LobbyPopups() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->PopsManager() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- rating

ShowRatingListener::ShowRatingListener(WebsocketsWrapper* websocketsWrapper)
    : _websocketsWrapper(websocketsWrapper),
      m_alive(websocketsWrapper ? websocketsWrapper->Alive() : std::weak_ptr<const void>()) {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    // A first connection and a reconnection lead to the same handler, because the message
    // subscription is dropped at every disconnection.
    wrapper->AddOnConnectedListener(this, &ShowRatingListener::OnWebSocketsConnected);
    wrapper->SocketReconnected.Add(this, &ShowRatingListener::OnWebSocketsConnected);
}

ShowRatingListener::~ShowRatingListener() {
    RemoveAll();
}

WebsocketsWrapper* ShowRatingListener::Wrapper() const {
    // The raw pointer alone cannot tell whether the wrapper still exists; the weak token taken in
    // the constructor can. Every use goes through this test, the destructor's included, so the
    // wrapper may be destroyed first.
    return _websocketsWrapper && !m_alive.expired() ? _websocketsWrapper : nullptr;
}

void ShowRatingListener::OnWebSocketsConnected() {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    // Remove before Add keeps a single subscription if two connection events arrive without a
    // disconnection between them; otherwise one message would open the popup twice.
    wrapper->SocketDisconnected.Remove(this, &ShowRatingListener::OnWebSocketsDisconnected);
    wrapper->SocketDisconnected.Add(this, &ShowRatingListener::OnWebSocketsDisconnected);
    wrapper->RemoveListener(MessageType::showUserRating, this, &ShowRatingListener::ShowRating);
    wrapper->AddListener(MessageType::showUserRating, this, &ShowRatingListener::ShowRating);
}

void ShowRatingListener::OnWebSocketsDisconnected() {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    // The connection hooks stay in place here, so the next connection subscribes again. RemoveAll
    // drops those too.
    wrapper->SocketDisconnected.Remove(this, &ShowRatingListener::OnWebSocketsDisconnected);
    wrapper->RemoveListener(MessageType::showUserRating, this, &ShowRatingListener::ShowRating);
}

void ShowRatingListener::RemoveAll() {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    wrapper->RemoveOnConnectedListener(this, &ShowRatingListener::OnWebSocketsConnected);
    wrapper->SocketReconnected.Remove(this, &ShowRatingListener::OnWebSocketsConnected);
    wrapper->SocketDisconnected.Remove(this, &ShowRatingListener::OnWebSocketsDisconnected);
    wrapper->RemoveListener(MessageType::showUserRating, this, &ShowRatingListener::ShowRating);
}

void ShowRatingListener::ShowRating(const IMessage&) {
    Log::Show("Ask to server showRating to user!");
    // Without an app or a popups manager the request is dropped, not kept for later.
    if (PopsManager* pops = LobbyPopups()) pops->OpenPopup(PopupTypes::RATING_APP, true, true);
}

// ---------------------------------------------------------------- season end

EndRankingListener::EndRankingListener(WebsocketsWrapper* websocketsWrapper)
    : _websocketsWrapper(websocketsWrapper),
      m_alive(websocketsWrapper ? websocketsWrapper->Alive() : std::weak_ptr<const void>()) {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    wrapper->AddOnConnectedListener(this, &EndRankingListener::OnWebSocketsConnected);
    wrapper->SocketReconnected.Add(this, &EndRankingListener::OnWebSocketsConnected);
}

EndRankingListener::~EndRankingListener() {
    // The flag is lowered afterwards for a waiting routine, which may outlive this object and
    // looks at it before touching any member.
    RemoveAll();
    *m_self = false;
}

WebsocketsWrapper* EndRankingListener::Wrapper() const {
    return _websocketsWrapper && !m_alive.expired() ? _websocketsWrapper : nullptr;
}

void EndRankingListener::OnWebSocketsConnected() {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    wrapper->SocketDisconnected.Remove(this, &EndRankingListener::OnWebSocketsDisconnected);
    wrapper->SocketDisconnected.Add(this, &EndRankingListener::OnWebSocketsDisconnected);
    wrapper->RemoveListener(MessageType::rankEnd, this, &EndRankingListener::OnRankingEnd);
    wrapper->AddListener(MessageType::rankEnd, this, &EndRankingListener::OnRankingEnd);
}

void EndRankingListener::OnWebSocketsDisconnected() {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    wrapper->SocketDisconnected.Remove(this, &EndRankingListener::OnWebSocketsDisconnected);
    wrapper->RemoveListener(MessageType::rankEnd, this, &EndRankingListener::OnRankingEnd);
}

void EndRankingListener::RemoveAll() {
    WebsocketsWrapper* wrapper = Wrapper();
    if (!wrapper) return;
    wrapper->RemoveOnConnectedListener(this, &EndRankingListener::OnWebSocketsConnected);
    wrapper->SocketReconnected.Remove(this, &EndRankingListener::OnWebSocketsConnected);
    wrapper->SocketDisconnected.Remove(this, &EndRankingListener::OnWebSocketsDisconnected);
    wrapper->RemoveListener(MessageType::rankEnd, this, &EndRankingListener::OnRankingEnd);
}

void EndRankingListener::OnRankingEnd(const IMessage& message) {
    const auto* ended = dynamic_cast<const EndRankingMessage*>(&message);
    if (!ended) return;
    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    // A result that arrives while a confirmation is pending is dropped; nothing here keeps it for
    // later.
    if (!app || !data || data->hasPendingConfirm()) return;
    const std::string step = data->GetLocalData()->GetTutorialStep();
    // Only a finished tutorial or the manual sign-in step lets the result through, so it cannot
    // interrupt a player in any other step.
    if (step != DataManager::TUTORIAL_DONE && step != MANUAL_LOGIN_STEP) return;
    UIManager* ui = app->GetUIManager();
    if (!ui || !ui->CheckConditionsForOpenEndSeasonPopup(ended->data.IsAnyPrizes())) return;
    if (CheckOrientationAndOpenEndSeason(ended->data)) return;
    // A newer result replaces the one still waiting, so at most one wait is running and the latest
    // data wins.
    if (m_waiting) app->StopRoutine(m_waiting);
    m_waiting = app->StartRoutine(WaitForPortrait(ended->data, m_self));
}

bool EndRankingListener::CheckOrientationAndOpenEndSeason(const RankingResultsData& data) {
    if (!IsPortrait()) return false;
    PopsManager* pops = LobbyPopups();
    if (!pops) return false;
    // If the season result is already on top it is left as it is, with the data it was first
    // given.
    if (PopUp* current = pops->Current(); current && current->Type == PopupTypes::END_SEASON) return true;
    pops->OpenPopup(PopupTypes::END_SEASON, true, true);
    // Populate names no popup, so it has to follow directly after the opening it belongs to.
    pops->Populate({data});
    return false;
}

// Opens the result once the lobby is back in portrait, at most once.
Engine::Routine EndRankingListener::WaitForPortrait(RankingResultsData data, std::shared_ptr<bool> alive) {
    // Only a weak reference is kept over the wait. With the strong one held, the flag could never
    // expire while the routine runs. The data is taken by value, because the message it came from
    // may be gone by then.
    std::weak_ptr<bool> self = alive;
    alive.reset();
    while (!IsPortrait()) co_await Engine::EndOfFrame{};
    // The listener may have been destroyed during the wait, so this must come before the member
    // call below.
    if (self.expired() || !*self.lock()) co_return;
    if (CheckOrientationAndOpenEndSeason(data)) co_await Engine::NextFrame{};
    // Checked again because the routine may have been suspended for another frame since the last
    // test. Clearing the handle tells OnRankingEnd that there is nothing to stop.
    if (!self.expired() && *self.lock()) m_waiting = {};
}

// ---------------------------------------------------------------- one lobby's pair

LobbyPromptListeners::LobbyPromptListeners() {
    // The handler captures this object, so its id is kept for the destructor to remove it.
    m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { RemoveAll(); });
}

LobbyPromptListeners::~LobbyPromptListeners() {
    // Removed first, so that the event can no longer reach an object that is being destroyed.
    EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    RemoveAll();
}

void LobbyPromptListeners::Attach(WebsocketsWrapper* websocketsWrapper) {
    // The old listeners are silenced before the new ones subscribe, since each assignment builds
    // the new object before it destroys the old one.
    RemoveAll();
    m_ranking = std::make_unique<EndRankingListener>(websocketsWrapper);
    m_rating = std::make_unique<ShowRatingListener>(websocketsWrapper);
    m_battleCups = std::make_unique<BattleCupsListener>(websocketsWrapper);
}

void LobbyPromptListeners::RemoveAll() {
    // The listeners are silenced but kept; their destructors remove the same handlers again, and
    // only another Attach makes listening ones.
    if (m_ranking) m_ranking->RemoveAll();
    if (m_rating) m_rating->RemoveAll();
    if (m_battleCups) m_battleCups->RemoveAll();
}

}  // namespace VEDErire
