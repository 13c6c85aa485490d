// The player record and its views, another player's profile, the nickname check, the onboarding
// variant and the updates of the signed-in player.
#include <optional>

#include "Code/Account/NotificationManager.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Server/AnswerOnce.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"

namespace VEDErire {
namespace {

using namespace ServerPlayerCallsJson;

// Compared as exact text before any parsing, so that an answer without a player is told apart from
// an unreadable one. ReadPlayerRecord turns it into PlayerReply::Missing.
constexpr const char* NO_PLAYER = "{}";
// Sent by ReadPlayerRecord only while SendFirstTime is set; otherwise the player read goes out
// with no query.
constexpr const char* FIRST_TIME_QUERY = "projectedparameters=isFirstTime";
// Commas escaped: the query goes to the transport as it is.
constexpr const char* BALANCE_QUERY = "projectedparameters=real%2Cfake%2Cbonus%2Cstars";
// " True", its space escaped on the wire.
constexpr const char* AUTO_ALIAS_QUERY = "autoalias=%20True";

void HideLoading() {
    UIEvents::Trigger_HideLoading(false);
}

// A reply read as a record; an unreadable one is logged with what was asked, never its text.
template <class T>
std::optional<T> Read(const std::string& reply, const char* what) {
    // An empty optional is the one sign of failure that callers get. They test it before touching
    // kept data, so a reply that can't be parsed leaves the earlier values in place.
    std::optional<T> record = Engine::Json::FromJson<T>(reply);
    if (!record)
        Log::Show(std::string("ServerPlayerCalls: the ") + what + " reply could not be read; nothing is kept",
                  Log::LogType::ERROR);
    return record;
}

}  // namespace

// ---------------------------------------------------------------- the player record

void ServerPlayerCalls::ReadPlayerRecord(bool notify, PlayerRecordHandler handler) {
    // Without a transport or manager the handler is called before this method returns, with a null
    // record. A caller must therefore be ready for its answer during the call itself.
    if (!m_serverDataManager || !zuvManager) {
        if (dataManager) dataManager->SendFirstTime = false;
        if (handler) handler(PlayerReply::Failed, nullptr, ServerDataManager::ERROR);
        return;
    }
    std::string query = dataManager && dataManager->SendFirstTime ? FIRST_TIME_QUERY : "";
    // The reply may come after this object is gone. The weak pointer lets the lambda find that out
    // before it uses this; the same pattern guards the other requests below.
    const std::weak_ptr<int> alive = m_alive;
    zuvManager->StartRoutine(m_serverDataManager->AWSGet(
        Url("player"),
        [this, alive, notify, handler](const std::string& reply) {
            if (alive.expired()) return;
            // Starts as Failed, so only two paths need to change it: "{}" gives Missing, and a
            // record that parses gives Read. The transport's ERROR text and an unreadable reply
            // both stay Failed.
            PlayerReply kind = PlayerReply::Failed;
            std::optional<UserGame> game;
            if (reply == NO_PLAYER) {
                Log::Show("--> Error player doesnt exists", Log::LogType::WARNING);
                kind = PlayerReply::Missing;
            } else if (reply != ServerDataManager::ERROR) {
                game = Read<UserGame>(reply, "player record");
                if (game) {
                    // The record is applied before the handler runs, so a handler already finds
                    // the new player, wallet and stats in DataManager.
                    ApplyPlayerRecord(*game, notify);
                    kind = PlayerReply::Read;
                }
            }
            // Cleared after a failed or missing read too, so the first-time query isn't repeated
            // by the next read.
            if (dataManager) dataManager->SendFirstTime = false;
            // The pointer refers to a local of this lambda and is valid only during the call. A
            // handler that needs the record later must copy it.
            if (handler) handler(kind, game ? &*game : nullptr, reply);
        },
        std::move(query), {}, false,
        // The same read is already on its way; its answer stands for this one.
        [] { Log::Show("ServerPlayerCalls: a repeated player read is dropped", Log::LogType::WARNING); }));
}

// Spreads one parsed record over DataManager, the pending-match notifications and the lobby. It is
// for full records only: a projected reply, such as the one GetBalance asks for, would overwrite
// kept data with fields that were not requested.
void ServerPlayerCalls::ApplyPlayerRecord(const UserGame& userGame, bool notify) {
    if (!dataManager) return;
    const PlayerData playerData = userGame.playerData();
    dataManager->SetPlayerData(playerData, notify);
    dataManager->SetWalletData(userGame.walletData(), true);
    if (VEDErire::NotificationManager* notifications = dataManager->NotificationManager())
        notifications->LoadMatchesPendingByGetPlayerData(playerData.pendingMatchesNotifications);
    dataManager->SetOffersData(userGame.popupOffers);
    dataManager->SetStats(userGame.stats);
    dataManager->SetStats(userGame.gameStats);
    CreateMatches(userGame);
    if (!zuvManager) return;
    // Both conditions are needed: after the first-run tutorial is done, a returning network has
    // nothing to resume. The flag below is cleared in either case, so the resume happens once for
    // each loss of network.
    if (zuvManager->HasBeenNotNetwork &&
        dataManager->GetLocalData()->GetTutorialStep() != DataManager::TUTORIAL_DONE) {
        // The network came back during the first-run tutorial: it goes on where it stopped.
        if (TutorialBase* tutorial = TutorialBase::Running()) tutorial->OnNetworkConnectionTurnedOn();
        HideLoading();
    }
    zuvManager->HasBeenNotNetwork = false;
}

// Works on a copy of the bets, because the record is const and each bet must be marked with its
// section before the lobby gets it. The copy is then moved on, not copied again.
void ServerPlayerCalls::CreateMatches(const UserGame& userGame) {
    std::vector<BetDefinition> bets = userGame.multiPlayerBets;
    for (BetDefinition& bet : bets) bet.sectionType = PlaySectionType::AllCompetitions;
    if (PlayFacade* play = dataManager ? dataManager->GetPlayFacade() : nullptr)
        play->AddMatches(std::move(bets), false);
}

// The unnamed parameters have no effect: the request carries no id, so passing another player's id
// still reads the same record. The three outcomes become text: the raw reply when read, an empty
// string when the player is missing, and ERROR when the read failed.
void ServerPlayerCalls::GetPlayerData(const std::string& /*id*/, TextCallback result, bool /*update*/,
                                      bool notify, bool /*hideLoading*/) {
    ReadPlayerRecord(notify, [result](PlayerReply kind, const UserGame*, const std::string& reply) {
        if (!result) return;
        if (kind == PlayerReply::Read)
            result(reply);
        else
            result(kind == PlayerReply::Missing ? std::string() : std::string(ServerDataManager::ERROR));
    });
}

// Reads and applies the full record, then adds the local player id and the balance, which
// ApplyPlayerRecord doesn't set. The callbackID is handed back unchanged, so that a caller with
// several loads under way can tell which one ended.
void ServerPlayerCalls::GetUserGame(LoadCallback callback, std::string callbackID) {
    ReadPlayerRecord(
        true, [this, callback, callbackID](PlayerReply kind, const UserGame* game, const std::string&) {
            // A missing player and a failed read look the same to the caller here; GetPlayerData
            // is the variant that keeps them apart.
            if (kind != PlayerReply::Read || !game) {
                if (callback) callback(false, callbackID);
                return;
            }
            if (game->playerId.empty())
                Log::Show("===> Error getting player data, playerId is null or empty", Log::LogType::ERROR);
            if (dataManager) {
                dataManager->SetLocalPlayerId(game->playerId, true);
                dataManager->SetPlayerBalance(game->playerBalance(), game->playerData(), true);
            }
            if (callback) callback(true, callbackID);
        });
}

// ---------------------------------------------------------------- balance and defaults

void ServerPlayerCalls::UpdateBalance(bool notify) {
    // Checked here because GetBalance uses the transport without a test of its own. The other
    // pairs of a starting method and its routine divide the work in the same way.
    if (!m_serverDataManager || !zuvManager) return;
    StartRoutine(GetBalance(notify));
}

// Asks the same endpoint as the full read, but with a projection to the balance fields. That is
// why only playerBalance() is taken from the parsed record and the rest of it is ignored.
Engine::Routine ServerPlayerCalls::GetBalance(bool notify) {
    const std::weak_ptr<int> alive = m_alive;
    Engine::Routine get = m_serverDataManager->AWSGet(
        Url("player"),
        [this, alive, notify](const std::string& reply) {
            if (alive.expired()) return;
            if (reply == ServerDataManager::ERROR) {
                Log::Show("ERROR GETTING PLAYER BALANCE", Log::LogType::ERROR);
            } else if (reply == NO_PLAYER) {
                // No player, no balance: the kept one stays.
                Log::Show("--> Error player doesnt exists", Log::LogType::WARNING);
            } else if (std::optional<UserGame> game = Read<UserGame>(reply, "balance")) {
                if (dataManager) dataManager->SetPlayerBalance(game->playerBalance(), notify);
            }
            // Reached after an error, a missing player and an unreadable reply as well as after
            // success, so a failed refresh doesn't leave the loading indicator up.
            HideLoading();
        },
        BALANCE_QUERY);
    co_await std::move(get);
    co_await Engine::NextFrame{};
}

// Has no callback: on failure the defaults already held by DataManager stay, and only the log
// tells of it.
void ServerPlayerCalls::GetDefault() {
    if (!m_serverDataManager || !zuvManager) return;
    const std::weak_ptr<int> alive = m_alive;
    StartRoutine(m_serverDataManager->AWSGet(Url("default"), [this, alive](const std::string& reply) {
        if (alive.expired()) return;
        if (reply == ServerDataManager::ERROR) {
            Log::Show("ERROR GETTING DEFAULT VALUES", Log::LogType::ERROR);
            return;
        }
        if (std::optional<DefaultData> defaults = Read<DefaultData>(reply, "default values"))
            if (dataManager) dataManager->SetDefault(*defaults);
    }));
}

// ---------------------------------------------------------------- other players

void ServerPlayerCalls::GetAnyUserData(const std::string& userId) {
    if (!m_serverDataManager || !zuvManager) return;
    StartRoutine(GetUserData(userId));
}

// The id is taken by value because the coroutine goes on after GetAnyUserData has returned; a
// reference parameter could dangle by the time the reply is handled. The result leaves as an
// event, and a failure raises none.
Engine::Routine ServerPlayerCalls::GetUserData(std::string userId) {
    const std::weak_ptr<int> alive = m_alive;
    UIEvents::Trigger_ShowLoading();
    // Shared by the reply lambda and the routine, so that the indicator is hidden by whichever
    // gets there: the lambda when a reply comes, or the routine when the transport ends without
    // one.
    auto hidden = std::make_shared<bool>(false);
    Engine::Routine get = m_serverDataManager->AWSGet(
        Url("player/info/" + ServerDataManager::EscapeQueryValue(userId)),
        [this, alive, hidden, userId](const std::string& reply) {
            *hidden = true;
            // Done before the lifetime check on purpose: it uses no member, and the indicator
            // shown above must go even if this object no longer exists.
            HideLoading();
            if (alive.expired()) return;
            if (reply == ServerDataManager::ERROR) {
                Log::Show("ERROR GETTING ANY PLAYER PACKED PROFILE", Log::LogType::ERROR);
                return;
            }
            if (reply == NO_PLAYER) {
                Log::Show("ERROR USER DOESN'T EXIST", Log::LogType::WARNING);
                return;
            }
            std::optional<PackedUserData> packed = Read<PackedUserData>(reply, "packed profile");
            if (!packed) return;
            // When the profile asked for is the local player's own, the kept data is refreshed
            // too. This comes before the event, so listeners that look at DataManager see the new
            // values.
            if (dataManager && userId == dataManager->GetLocalPlayerId())
                dataManager->SetPlayerDataFromUserData(*packed);
            EventsManager::Trigger_PackedUserLoaded(*packed);
        });
    co_await std::move(get);
    // Only true when the transport finished without calling the lambda. Without this step the
    // indicator would stay on screen.
    if (!*hidden) HideLoading();
    co_await Engine::NextFrame{};
}

void ServerPlayerCalls::GetAnyUserProfileData(const std::string& userId) {
    if (!m_serverDataManager || !zuvManager) return;
    StartRoutine(GetUserProfileData(userId));
}

// Follows the steps of GetUserData with another endpoint and record type. It changes no kept data,
// even for the local player's own id, so the lambda doesn't need this.
Engine::Routine ServerPlayerCalls::GetUserProfileData(std::string userId) {
    const std::weak_ptr<int> alive = m_alive;
    UIEvents::Trigger_ShowLoading();
    auto hidden = std::make_shared<bool>(false);
    Engine::Routine get = m_serverDataManager->AWSGet(
        Url("player/profile/" + ServerDataManager::EscapeQueryValue(userId)),
        [alive, hidden](const std::string& reply) {
            *hidden = true;
            HideLoading();
            if (alive.expired()) return;
            if (reply == ServerDataManager::ERROR) {
                Log::Show("ERROR GETTING ANY PLAYER PROFILE", Log::LogType::ERROR);
                return;
            }
            if (reply == NO_PLAYER) {
                Log::Show("ERROR USER DOESN'T EXIST", Log::LogType::WARNING);
                return;
            }
            if (std::optional<PlayerProfileData> profile = Read<PlayerProfileData>(reply, "profile"))
                EventsManager::Trigger_ProfileUserLoaded(*profile);
        });
    co_await std::move(get);
    if (!*hidden) HideLoading();
    co_await Engine::NextFrame{};
}

// ---------------------------------------------------------------- nickname and onboarding

void ServerPlayerCalls::GetAvailableNick(NickCallback callback, bool autoAlias, const std::string& nickName) {
    // An empty Url("") is treated like a missing manager: the callback hears of the failure at
    // once and no routine starts.
    if (!m_serverDataManager || !zuvManager || Url("").empty()) {
        if (callback) callback(false, ServerDataManager::ERROR, "");
        return;
    }
    StartRoutine(GetRandomNick(std::move(callback), autoAlias, nickName));
}

// With autoAlias the server picks the name and nickName is ignored; otherwise nickName is what
// gets checked. The callback receives success, a text and a country, and on failure the text is
// ERROR.
Engine::Routine ServerPlayerCalls::GetRandomNick(NickCallback callback, bool autoAlias,
                                                 std::string nickName) {
    const std::weak_ptr<int> alive = m_alive;
    // Both the reply lambda and the end of the routine may answer. The wrapper makes sure the
    // callback runs once, and Pending() tells the routine whether the lambda has already done it.
    const AnswerOnce<bool, const std::string&, const std::string&> answer(std::move(callback));
    auto failed = [answer] {
        Log::Show("ERROR GETTING RANDOM NICK", Log::LogType::ERROR);
        answer(false, ServerDataManager::ERROR, "");
    };
    // Typed text: percent-encoded into the query.
    std::string query = autoAlias ? std::string(AUTO_ALIAS_QUERY)
                                  : "nickname=" + ServerDataManager::EscapeQueryValue(nickName);
    Engine::Routine get = m_serverDataManager->AWSGetWithoutSession(
        Url("player/nickname/check"), "",
        [alive, answer, failed, autoAlias](const std::string& reply) {
            // Leaves the answer pending, so the check after the await still reports a failure to
            // the caller. That works without this object, because failed() uses nothing but its
            // own copy of the answer.
            if (alive.expired()) return;
            if (reply == ServerDataManager::ERROR) {
                failed();
                return;
            }
            // For a typed name the reply text is passed on unparsed and the country is empty. For
            // an automatic alias the reply is a record: nickname "Ana" with country "ES" gives
            // answer(true, "Ana", "ES").
            if (!autoAlias) {
                answer(true, reply, "");
                return;
            }
            if (std::optional<NickAndCountry> nick = Read<NickAndCountry>(reply, "random nickname"))
                answer(true, nick->nickname, nick->country);
            else
                failed();
        },
        std::move(query));
    co_await std::move(get);
    // A dropped repeat ends the transport without a reply: the caller still hears once.
    if (answer.Pending()) failed();
    co_await Engine::NextFrame{};
}

void ServerPlayerCalls::GetOnBoardingType(std::function<void(bool, const std::string&)> callback) {
    if (!m_serverDataManager || !zuvManager || Url("").empty()) {
        if (callback) callback(false, "");
        return;
    }
    StartRoutine(GetRandomOnboarding(std::move(callback)));
}

// Built like GetRandomNick: one answer, given by the reply or, failing that, by the check after
// the await. On failure the type is empty, so callers must look at the bool first.
Engine::Routine ServerPlayerCalls::GetRandomOnboarding(
    std::function<void(bool, const std::string&)> callback) {
    const std::weak_ptr<int> alive = m_alive;
    const AnswerOnce<bool, const std::string&> answer(std::move(callback));
    auto failed = [answer] {
        Log::Show("ERROR GETTING RANDOM ONBOARDING", Log::LogType::ERROR);
        answer(false, "");
    };
    Engine::Routine get = m_serverDataManager->AWSGetWithoutSession(
        Url("players/onBoarding"), "", [alive, answer, failed](const std::string& reply) {
            if (alive.expired()) return;
            // Stays empty for the transport's ERROR text and for an unreadable reply, so both end
            // in the same failed() call below.
            std::optional<OnBoardingTypenData> type;
            if (reply != ServerDataManager::ERROR) type = Read<OnBoardingTypenData>(reply, "onboarding type");
            if (type)
                answer(true, type->onBoardingType);
            else
                failed();
        });
    co_await std::move(get);
    if (answer.Pending()) failed();
    co_await Engine::NextFrame{};
}

// ---------------------------------------------------------------- updates of the player

Engine::Routine ServerPlayerCalls::PutPlayer(std::string body, HeaderSet addHeaders, TextCallback handler) {
    const std::weak_ptr<int> alive = m_alive;
    // Filled by the error callback while the PUT runs and read after it. It is shared because the
    // callback holds its own copy of the pointer.
    auto error = std::make_shared<std::optional<FullLocalizedError>>();
    Engine::Routine put = m_serverDataManager->AWSPut(
        Url("player"), std::move(body),
        [alive, handler](const std::string& reply) {
            // Since the handler isn't called once this object is gone, the lambdas that the
            // updates pass in may use this and dataManager without a lifetime check of their own.
            if (!alive.expired() && handler) handler(reply);
        },
        [error](const FullLocalizedError& failure) { *error = failure; }, std::move(addHeaders));
    co_await std::move(put);
    // Takes exactly one of two ways: a recorded failure goes to the error manager, and everything
    // else, success included, hides the indicator that the update methods show before calling
    // PutPlayer.
    if (*error && errorManager && !alive.expired())
        errorManager->ReleaseError(**error);
    else
        HideLoading();
}

void ServerPlayerCalls::UpdatePlayerData(bool notify, std::function<void(bool)> success) {
    if (!m_serverDataManager || !zuvManager || !dataManager) {
        if (success) success(false);
        return;
    }
    StartRoutine(UpdatePlayerOnServer(notify, std::move(success)));
}

Engine::Routine ServerPlayerCalls::UpdatePlayerOnServer(bool notify, std::function<void(bool)> success) {
    const std::weak_ptr<int> alive = m_alive;
    const AnswerOnce<bool> answer(std::move(success));
    HeaderSet headers;
    // The header is added only while the tutorial scene is loaded. Outside it the header is absent
    // altogether, which is not the same as sending "False".
    const Engine::Scene* tutorial = Engine::SceneManager::GetSceneByName(TUTORIAL_SCENE);
    if (tutorial && tutorial->isLoaded())
        headers.emplace_back("ignore-nickname-chances",
                             dataManager->GetLocalData()->hasTransparentSignUp() ? "True" : "False");
    UIEvents::Trigger_ShowLoading();
    // The body is serialized at this moment from the editable part of the kept player, so changes
    // made while the request is under way are not in it.
    Engine::Routine put =
        PutPlayer(Engine::Json::ToJson(PlayerData::EditablePlayerData(dataManager->GetPlayerData())),
                  std::move(headers), [this, notify, answer](const std::string& reply) {
                      std::optional<UserGame> game;
                      if (reply != ServerDataManager::ERROR) game = Read<UserGame>(reply, "player update");
                      if (!game) {
                          Log::Show("ERROR UPDATING PLAYER DATA", Log::LogType::ERROR);
                          answer(false);
                          return;
                      }
                      CreateMatches(*game);
                      // The caller's notify governs only the balance; the player data is always
                      // stored with notification. Both come from the server's reply, which
                      // replaces the values that were sent.
                      const PlayerData playerData = game->playerData();
                      dataManager->SetPlayerBalance(game->playerBalance(), playerData, notify);
                      dataManager->SetPlayerData(playerData, true);
                      answer(true);
                  });
    co_await std::move(put);
    // Still pending when no reply reached the lambda, for example after a dropped repeat or when
    // PutPlayer held it back. The caller then gets false instead of silence.
    if (answer.Pending()) {
        Log::Show("ERROR UPDATING PLAYER DATA", Log::LogType::ERROR);
        answer(false);
    }
    co_await Engine::NextFrame{};
}

void ServerPlayerCalls::UpdatePlayerProfileData(TextCallback result) {
    if (!m_serverDataManager || !zuvManager || !dataManager) {
        if (result) result(ServerDataManager::ERROR);
        return;
    }
    StartRoutine(UpdatePlayeProfileOnServer(std::move(result)));
}

Engine::Routine ServerPlayerCalls::UpdatePlayeProfileOnServer(TextCallback result) {
    const std::weak_ptr<int> alive = m_alive;
    const AnswerOnce<const std::string&> answer(std::move(result));
    auto failed = [answer] {
        Log::Show("ERROR PUSHING PLAYER DATA", Log::LogType::ERROR);
        answer(ServerDataManager::ERROR);
    };
    UIEvents::Trigger_ShowLoading();
    // The changes to send are captured before the wait, and json is fixed with them. Whatever the
    // player edits during the wait is not part of this request.
    const PlayerData::UpdateProfileData update(dataManager->GetPlayerData());
    std::string json = update.GetJson();
    // Only a first-time or registered player may change the profile; the wait is bounded so that
    // nobody waits for ever and the loading indicator goes.
    const double deadline = Engine::Time::realtimeSinceStartupAsDouble() + PROFILE_UPDATE_WAIT;
    auto mayUpdate = [this] { return dataManager->FirstTimeInGame || dataManager->IsRegisteredUser(); };
    // The order of the tests matters: mayUpdate goes through this, so the lifetime check must come
    // first and cut the expression short.
    Engine::WaitUntil readyOrLate([alive, mayUpdate, deadline] {
        return alive.expired() || mayUpdate() || Engine::Time::realtimeSinceStartupAsDouble() >= deadline;
    });
    co_await readyOrLate;
    // Must stay ahead of the mayUpdate() call below, which would otherwise use an object that is
    // gone.
    if (alive.expired()) co_return;
    // Asks the condition again rather than the clock, so a player who becomes eligible in the same
    // frame as the deadline still has the update sent.
    if (!mayUpdate()) {
        Log::Show("ServerPlayerCalls: the profile update waited " + std::to_string(PROFILE_UPDATE_WAIT) +
                      " s for a first-time or registered player; it is not sent",
                  Log::LogType::WARNING);
        // The changes stay marked for the next update.
        PlayerData& record = dataManager->GetPlayerData();
        // Marks again only what the captured update held: with a new nickname and an empty
        // avatarImage, just the nickname is marked.
        if (!update.nickname.empty()) record.SetNicknameChanged();
        if (!update.avatarImage.empty()) record.SetAvatarChanged();
        HideLoading();
        failed();
        co_return;
    }
    Engine::Routine put = PutPlayer(std::move(json), {}, [this, answer, failed](const std::string& reply) {
        std::optional<UserGame> game;
        if (reply != ServerDataManager::ERROR && reply != NO_PLAYER)
            game = Read<UserGame>(reply, "profile update");
        // "{}" is ruled out before reading, so it ends here with the unreadable replies and can't
        // replace the kept player by an empty record.
        if (!game) {
            failed();
            return;
        }
        CreateMatches(*game);
        const PlayerData playerData = game->playerData();
        dataManager->SetPlayerData(playerData, true);
        dataManager->SetPlayerBalance(game->playerBalance(), playerData, true);
        answer("OK");
    });
    co_await std::move(put);
    if (answer.Pending()) failed();
    co_await Engine::NextFrame{};
}

void ServerPlayerCalls::UpdateTutorialSeen() {
    if (!m_serverDataManager || !zuvManager || !dataManager) return;
    StartRoutine(SetLeaugeTutorialSeen());
}

// Sends only the league tutorial flag, not the whole profile, and has no callback; a failure is
// seen in the log alone.
Engine::Routine ServerPlayerCalls::SetLeaugeTutorialSeen() {
    UIEvents::Trigger_ShowLoading();
    Engine::Routine put =
        PutPlayer(Engine::Json::ToJson(PlayerData::UpdateProfileDataTutorialLeagueSeen(true)), {},
                  [this](const std::string& reply) {
                      if (reply == ServerDataManager::ERROR) {
                          Log::Show("ERROR UPDATING PLAYER DATA", Log::LogType::ERROR);
                          return;
                      }
                      // The reply isn't parsed: anything but ERROR counts as accepted. The flag is
                      // then set on a copy of the kept record, which has to be stored again to
                      // take effect; passing false keeps that store from notifying.
                      PlayerData record = dataManager->GetPlayerData();
                      record.leagueTutorialShown = true;
                      dataManager->SetPlayerData(record, false);
                  });
    co_await std::move(put);
    co_await Engine::NextFrame{};
}

void ServerPlayerCalls::UpdateSkippedTutorial(TextCallback result) {
    if (!m_serverDataManager || !zuvManager || !dataManager) {
        if (result) result(ServerDataManager::ERROR);
        return;
    }
    StartRoutine(PostSkippedTutorial(std::move(result)));
}

// Reports how many matches were played when the tutorial is skipped. The result is "OK" or ERROR,
// never the server's own text.
Engine::Routine ServerPlayerCalls::PostSkippedTutorial(TextCallback result) {
    const std::weak_ptr<int> alive = m_alive;
    const AnswerOnce<const std::string&> answer(std::move(result));
    const Stats* stats = dataManager->PlayerStats();
    // Before any stats are loaded the pointer is null, and the count falls back to the initial
    // value of a fresh Stats. With 3 matches played, the body carries nMatchesPlayedFromPTutorial
    // 3.
    const MatchesPLayedFromTutorial body{stats ? stats->nAllMatchesPlayed : Stats{}.nAllMatchesPlayed};
    auto failed = [answer] {
        Log::Show("ERROR PUSHING NUMBER OF MATCHES PLAYED FROM TUTORIAL ", Log::LogType::ERROR);
        answer(ServerDataManager::ERROR);
    };
    Engine::Routine post = m_serverDataManager->AWSPost(
        Url("games/skip-tutorial"), Engine::Json::ToJson(body),
        [this, alive, answer, failed](const std::string& reply) {
            if (alive.expired()) return;
            if (reply == NO_PLAYER || reply == ServerDataManager::ERROR) {
                failed();
                return;
            }
            // The caller is answered before the analytics event, so its result doesn't depend on
            // whether an analytics connector exists.
            answer("OK");
            if (AnalyticsConnector* analytics = zuvManager ? zuvManager->analytics() : nullptr)
                analytics->SendMobileAnalyticsEvent("");
            HideLoading();
        });
    co_await std::move(post);
    // Covers a transport that ended without a reply and an object that went away meanwhile; the
    // caller gets ERROR in both cases.
    if (answer.Pending()) failed();
    co_await Engine::NextFrame{};
}

}  // namespace VEDErire
