// The account routes of the local back end: the player's own record and nickname, other
// players' profiles, friends and their requests, the player search and the account's deletion.
// Every route acts for the signed-in caller only; ids in a path or a body name the other player.
#include <algorithm>
#include <string_view>
#include <vector>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Service/InputRules.h"
#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/FriendStore.h"
#include "BackEnd/Store/PlayerStore.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"

namespace BackEnd {
namespace {

// Counted in characters by InputRules::CharacterCount, not in bytes: "ab" is answered with an
// empty list, while "abc" goes to the store.
constexpr std::size_t MIN_SEARCH = 3;
constexpr int SEARCH_LIMIT = 20;
// Both prefixes end in "/", so what PathId cuts off after them is the bare id.
constexpr std::string_view PROFILE_PREFIX = "player/profile/";
constexpr std::string_view FRIEND_PREFIX = "player/friends/";

// One value of the query, decoded; nullopt when missing or badly encoded.
std::optional<std::string> QueryParameter(std::string_view query, std::string_view name) {
    // Each turn looks at the text up to the next "&". With "a=1&q=bob" and the name "q", the first
    // turn drops the four characters "a=1&" and the second returns "bob". The first pair of that
    // name decides, even when its value does not decode. Names are compared as sent, without
    // decoding.
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        // The size test comes first so that the index after the name stays inside the pair. The
        // test for "=" keeps "q" from matching "query=x".
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=')
            return InputRules::FormDecoded(pair.substr(name.size() + 1));
        // A bare name counts as present with an empty value; this is how NicknameCheck sees
        // "autoalias" sent without a value.
        if (pair == name) return std::string();
        // Without this break, npos + 1 would wrap to 0, nothing would be removed and the loop
        // would never end on the last pair.
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return std::nullopt;
}

// The id at the end of a path ("player/profile/{id}"), decoded; empty when there is none or it
// holds a further "/".
std::string PathId(std::string_view route, std::string_view prefix) {
    if (!route.starts_with(prefix)) return {};
    const std::string_view rest = route.substr(prefix.size());
    // The slash is looked for before decoding. "player/profile/ab12" gives "ab12",
    // "player/profile/ab12/x" gives nothing.
    if (rest.empty() || rest.find('/') != std::string_view::npos) return {};
    // An id that does not decode becomes empty too, so AccountRoute treats it like a missing one.
    return InputRules::FormDecoded(rest).value_or(std::string());
}

// Parses a request body once and hands out its string fields. Callers test ok first to answer 400;
// a body that parses but is not an object, such as [1], leaves ok false. Text returns a copy, so
// its result may outlive the document.
struct BodyObject {
    Engine::Json::Document doc;
    bool ok = false;
    explicit BodyObject(const std::string& text) { ok = doc.Parse(text) && doc.Root().IsObject(); }
    std::optional<std::string> Text(std::string_view key) const {
        std::string_view out;
        if (!ok || !doc.Root().Find(key).GetString(out)) return std::nullopt;
        return std::string(out);
    }
};

// The app looks for this word in the error's extra text.
constexpr std::string_view NO_CHANGES_LEFT = "noNicknameChangesLeft";

}  // namespace

// Picks the handler of the routes that end in an id, or nullptr when the route is not one of them.
// The id serves only as a test here: the handler receives the route and calls PathId again with
// the same prefix, so the prefix used here and in the handler must stay the same.
ApiRoutes::Handler ApiRoutes::AccountRoute(const std::string& method, std::string_view route) {
    if (method == "GET" && !PathId(route, PROFILE_PREFIX).empty()) return &ApiRoutes::Profile;
    if (method == "DELETE" && !PathId(route, FRIEND_PREFIX).empty()) return &ApiRoutes::RemoveFriend;
    return nullptr;
}

int ApiRoutes::NicknameChanges(const std::string& playerId) {
    return m_players.NicknameChangesLeft(playerId);
}

// Returns nullopt when the nickname may be used, otherwise the reply to send: 400 for a broken
// rule, 409 for a name in use. An empty playerId skips the comparison with the player's own name.
// Nothing is reserved, so a name accepted here can still be taken before it is stored.
std::optional<HttpReply> ApiRoutes::RefuseNickname(const std::string& nickname, const std::string& playerId) {
    // A player keeps the nickname it has, even one from before these rules: the app sends it back
    // with every update of the record.
    if (!playerId.empty())
        if (std::optional<PlayerRecord> player = m_players.FindPlayer(playerId);
            player && player->nickname == nickname)
            return std::nullopt;
    if (std::optional<std::string> refusal = InputRules::CheckNickname(nickname))
        return HttpReply::JsonError(400, *refusal);
    if (m_players.NicknameTaken(nickname, playerId)) return HttpReply::JsonError(409, NICKNAME_TAKEN);
    return std::nullopt;
}

// Draws up to eight random names and returns the first that is not taken, or an empty string when
// all eight are; NicknameCheck turns that into a 500. The name is not reserved for whoever asked.
std::string ApiRoutes::FreeNickname() {
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string nickname = "Player" + PlayerStore::RandomHex(3);
        if (!m_players.NicknameTaken(nickname, {})) return nickname;
    }
    return {};
}

// The limit is kept by client address, so players behind one address share it, and so do requests
// whose peer is empty because the address is unknown. The log line leaves the address out.
bool ApiRoutes::TakeAccountCreation(const HttpRequest& request) {
    if (m_accountLimit.Take(request.peer, m_clock())) return true;
    Engine::Debug::LogWarning("AccountRoutes: too many new accounts from one address; refused for a while");
    return false;
}

// ---------------------------------------------------------------- the player's record

HttpReply ApiRoutes::UpdatePlayer(const Call& call) {
    BodyObject body(call.request.body);
    if (!body.ok) return HttpReply::JsonError(400, "the body is not a JSON object");
    // A missing, non-string or empty nickname is no error: the call then changes nothing and
    // answers with the record as it stands.
    if (std::optional<std::string> nickname = body.Text("nickname"); nickname && !nickname->empty()) {
        // The player's own nickname passes this check, so an update that merely repeats it is not
        // refused.
        if (std::optional<HttpReply> refusal = RefuseNickname(*nickname, call.playerId)) return *refusal;
        // The tutorial's naming of a guest uses none of the changes; the store decides whether
        // it still may (see ChangeNickname).
        const bool firstRun = call.request.Header("ignore-nickname-chances") == "True";
        // The header's name is matched without case but its value is not: "True" sets firstRun,
        // "true" does not.
        switch (m_players.ChangeNickname(call.playerId, *nickname, firstRun)) {
            case PlayerStore::NicknameChange::Ok:
                // Comes after the store has made the change, because PushProfileChange reads the
                // record again to build its notice.
                PushProfileChange(call.playerId);
                break;
            case PlayerStore::NicknameChange::Unchanged:
                break;
            // Possible even though RefuseNickname found the name free, since the check and the
            // change are two separate calls.
            case PlayerStore::NicknameChange::Taken:
                return HttpReply::JsonError(409, NICKNAME_TAKEN);
            case PlayerStore::NicknameChange::NoChangesLeft:
                return HttpReply::JsonError(409, NO_CHANGES_LEFT);
            case PlayerStore::NicknameChange::Failed:
                return HttpReply::JsonError(500, "the nickname could not be stored");
        }
    }
    // Other fields (the picture, the tutorial marks) are not kept by this back end.
    return Player(call);
}

// Answers two questions on one route: a request for a proposed name, or whether a given name may
// be used. When both parameters are present, autoalias wins, and its value is ignored:
// "autoalias=false" also gets a proposal.
HttpReply ApiRoutes::NicknameCheck(const Call& call) {
    if (QueryParameter(call.request.query, "autoalias")) {
        // A proposal for a new player: a free nickname.
        const std::string nickname = FreeNickname();
        if (nickname.empty()) return HttpReply::JsonError(500, "no free nickname was found");
        Engine::Json::Writer w;
        w.BeginObject();
        w.Key("nickname");
        w.String(nickname);
        w.Key("country");
        w.String("");
        w.EndObject();
        return HttpReply::Json(200, w.Take());
    }
    // "nickname=" yields an empty string rather than nullopt, so it goes on to RefuseNickname
    // instead of being reported as missing.
    std::optional<std::string> nickname = QueryParameter(call.request.query, "nickname");
    if (!nickname) return HttpReply::JsonError(400, "the nickname is missing or badly encoded");
    // The caller's own nickname is free for them.
    if (std::optional<HttpReply> refusal = RefuseNickname(*nickname, call.playerId)) return *refusal;
    return HttpReply::Json(200, R"({"available":true})");
}

HttpReply ApiRoutes::Profile(const Call& call) {
    const std::string id = PathId(call.route, PROFILE_PREFIX);
    std::optional<PlayerRecord> player = m_players.FindPlayer(id);
    if (!player) return HttpReply::JsonError(404, "no such player");
    // Several bets can belong to one game, so each game is listed once, in the order of its first
    // bet: bets of games X, Y, X give X, Y.
    std::vector<std::string> games;
    for (const std::string& bet : m_betOrder) {
        // at() throws on an unknown key, so each id in m_betOrder must have its entry in m_bets.
        const std::string& game = m_bets.at(bet).gameId;
        if (std::find(games.begin(), games.end(), game) == games.end()) games.push_back(game);
    }
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("isOwnProfile");
    w.Bool(id == call.playerId);
    w.Key("isGoldProfile");
    w.Bool(false);
    w.Key("shortProfile");
    w.Bool(false);
    w.Key("generalLeagueActive");
    w.Bool(false);
    w.Key("playerData");
    w.BeginObject();
    w.Key("id");
    w.String(player->playerId);
    w.Key("nickname");
    w.String(player->nickname);
    w.Key("country");
    w.String("");
    w.Key("avatarUrl");
    w.String("");
    w.EndObject();
    // This back end keeps no per-game records: every game the player can play, at zero.
    w.Key("gamesStats");
    w.BeginArray();
    for (const std::string& game : games) {
        w.BeginObject();
        w.Key("gameId");
        w.String(game);
        w.Key("realVictories");
        w.Int(0);
        w.Key("fakeVictories");
        w.Int(0);
        w.Key("winningStreak");
        w.Int(0);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

// ---------------------------------------------------------------- friends

bool ApiRoutes::IsOnline(const std::string& playerId) const {
    // The entries are keyed by socket, so one player may appear more than once; a single open
    // socket is enough to be online.
    for (const auto& [socket, id] : m_sockets)
        if (id == playerId) return true;
    return false;
}

// Writes one complete object, so the writer must stand where a value is due: inside an array or
// right after a key. Friend lists, request lists, search results and pushed notices share this
// shape, so a change here reaches them all. playerId and friendId both carry the id of the player
// described, not the caller's.
void ApiRoutes::WriteFriend(Engine::Json::Writer& w, const PlayerRecord& player) {
    const bool online = IsOnline(player.playerId);
    w.BeginObject();
    w.Key("playerId");
    w.String(player.playerId);
    w.Key("friendId");
    w.String(player.playerId);
    w.Key("nickname");
    w.String(player.nickname);
    w.Key("avatarIdx");
    w.Int(0);
    w.Key("avatar");
    w.String("");
    w.Key("avatarUrl");
    w.String("");
    w.Key("country");
    w.String("");
    w.Key("multi");
    w.Int(0);
    w.Key("totalGems");
    w.Int(0);
    w.Key("online");
    w.Bool(online);
    w.EndObject();
}

// A nullopt list means the read failed and gives 500; an empty list is a normal answer, 200 with
// no items. Ids without a player record are left out, so the reply may be shorter than the list.
HttpReply ApiRoutes::FriendsReply(const std::optional<std::vector<std::string>>& ids) {
    if (!ids) return HttpReply::JsonError(500, "the friends could not be read");
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("items");
    w.BeginArray();
    for (const std::string& id : *ids)
        if (std::optional<PlayerRecord> player = m_players.FindPlayer(id)) WriteFriend(w, *player);
    w.EndArray();
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

namespace {

// Prepare runs on each call, before the store is used. On failure the reason is logged here, and
// callers just answer 500 or skip their push.
std::optional<FriendStore> OpenFriends(Database& db) {
    FriendStore store(db);
    if (!store.Prepare()) {
        Engine::Debug::LogWarning("AccountRoutes: the friends table could not be made");
        return std::nullopt;
    }
    return store;
}

}  // namespace

// Tells the player's friends that they came or went. The state is the one the caller passes, not
// one looked up through IsOnline.
void ApiRoutes::PushPresence(const std::string& playerId, bool online) {
    std::optional<FriendStore> store = OpenFriends(m_db);
    std::optional<std::vector<std::string>> friends = store ? store->Friends(playerId) : std::nullopt;
    // No client waits for an answer here, so a failed read ends as quietly as an empty list.
    if (!friends || friends->empty()) return;
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("action");
    w.String(online ? "connect" : "disconnect");
    w.Key("timeStamp");
    // The notice carries the clock's value times 1000, whereas the stores are given the same clock
    // unscaled.
    w.Int(m_clock() * 1000);
    w.Key("playerId");
    w.String(playerId);
    w.EndObject();
    const std::string notice = w.Take();
    for (const std::string& id : *friends) Push(id, notice);
}

// Sends friends the player's current row, read afresh from the store, so it must follow the stored
// change. A missing record or an unreadable list means no notice.
void ApiRoutes::PushProfileChange(const std::string& playerId) {
    std::optional<PlayerRecord> player = m_players.FindPlayer(playerId);
    std::optional<FriendStore> store = OpenFriends(m_db);
    std::optional<std::vector<std::string>> friends = store ? store->Friends(playerId) : std::nullopt;
    if (!player || !friends || friends->empty()) return;
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("action");
    w.String("playerDataChange");
    w.Key("timeStamp");
    w.Int(m_clock() * 1000);
    w.Key("player");
    WriteFriend(w, *player);
    w.EndObject();
    const std::string notice = w.Take();
    for (const std::string& id : *friends) Push(id, notice);
}

HttpReply ApiRoutes::FriendList(const Call& call) {
    std::optional<FriendStore> store = OpenFriends(m_db);
    // A store that did not open and a read that failed both arrive as nullopt, so FriendsReply
    // answers either with the same 500.
    return FriendsReply(store ? store->Friends(call.playerId) : std::nullopt);
}

HttpReply ApiRoutes::FriendRequestsToMe(const Call& call) {
    std::optional<FriendStore> store = OpenFriends(m_db);
    return FriendsReply(store ? store->ReceivedBy(call.playerId) : std::nullopt);
}

HttpReply ApiRoutes::FriendRequestsSent(const Call& call) {
    std::optional<FriendStore> store = OpenFriends(m_db);
    return FriendsReply(store ? store->SentBy(call.playerId) : std::nullopt);
}

// Both records are read before anything is stored: the other player's to prove the id exists, the
// caller's to fill the notice. The notice goes out only when the store reports Sent.
HttpReply ApiRoutes::SendFriendRequest(const Call& call) {
    BodyObject body(call.request.body);
    if (!body.ok) return HttpReply::JsonError(400, "the body is not a JSON object");
    const std::string friendId = body.Text("friendId").value_or(std::string());
    if (friendId.empty()) return HttpReply::JsonError(400, "no friendId");
    if (friendId == call.playerId) return HttpReply::JsonError(400, "a player cannot befriend themself");
    std::optional<PlayerRecord> other = m_players.FindPlayer(friendId);
    std::optional<PlayerRecord> me = m_players.FindPlayer(call.playerId);
    if (!other) return HttpReply::JsonError(404, "no such player");
    if (!me) return HttpReply::JsonError(404, "no such player");
    std::optional<FriendStore> store = OpenFriends(m_db);
    if (!store) return HttpReply::JsonError(500, "the request could not be stored");
    switch (store->Request(call.playerId, friendId, m_clock())) {
        case FriendStore::RequestOutcome::Sent:
            break;
        case FriendStore::RequestOutcome::AlreadyFriends:
            return HttpReply::JsonError(409, "already friends");
        case FriendStore::RequestOutcome::AlreadyAsked:
            return HttpReply::JsonError(409, "the request was sent already");
        // Two requests never cross: if B has already asked A, A's own request gets this 409 and A
        // has to answer B's instead.
        case FriendStore::RequestOutcome::AskedByOther:
            return HttpReply::JsonError(409, "that player asked first: answer their request");
        case FriendStore::RequestOutcome::Failed:
            return HttpReply::JsonError(500, "the request could not be stored");
    }
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("action");
    w.String("friendRequest");
    w.Key("timeStamp");
    w.Int(m_clock() * 1000);
    w.Key("playerId");
    w.String(call.playerId);
    w.Key("player");
    WriteFriend(w, *me);
    w.EndObject();
    // The reply does not depend on the push: the request is stored by now, and the other player
    // can also find it in their list of received requests.
    Push(friendId, w.Take());
    return HttpReply::Json(200, R"({"status":"sent"})");
}

HttpReply ApiRoutes::AnswerFriendRequest(const Call& call) {
    BodyObject body(call.request.body);
    if (!body.ok) return HttpReply::JsonError(400, "the body is not a JSON object");
    const std::string friendId = body.Text("friendId").value_or(std::string());
    const std::string action = body.Text("action").value_or(std::string());
    if (friendId.empty()) return HttpReply::JsonError(400, "no friendId");
    // The check has to be exact, because the code below takes anything but "A" as a rejection;
    // without it "accept" would turn the request down. Lower-case "a" gets the 400 too.
    if (action != "A" && action != "R") return HttpReply::JsonError(400, "the action is A or R");
    std::optional<FriendStore> store = OpenFriends(m_db);
    if (!store) return HttpReply::JsonError(500, "the answer could not be stored");
    // Only the asked player answers: the request must go from friendId to the caller.
    switch (store->Answer(call.playerId, friendId, action == "A")) {
        case FriendStore::AnswerOutcome::Done:
            break;
        case FriendStore::AnswerOutcome::NoRequest:
            return HttpReply::JsonError(404, "no request from that player");
        case FriendStore::AnswerOutcome::Failed:
            return HttpReply::JsonError(500, "the answer could not be stored");
    }
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("action");
    w.String(action == "A" ? "friendRequestAccept" : "friendRequestReject");
    w.Key("timeStamp");
    w.Int(m_clock() * 1000);
    w.Key("playerId");
    w.String(call.playerId);
    w.EndObject();
    // The player who asked is told of a rejection as well as of an acceptance; playerId in the
    // notice is the one who answered.
    Push(friendId, w.Take());
    return HttpReply::Json(200, R"({"status":"answered"})");
}

HttpReply ApiRoutes::RemoveFriend(const Call& call) {
    const std::string friendId = PathId(call.route, FRIEND_PREFIX);
    std::optional<FriendStore> store = OpenFriends(m_db);
    std::optional<bool> removed = store ? store->Remove(call.playerId, friendId) : std::nullopt;
    // Three results are told apart: nullopt is a failure (500), false means there was no such
    // friendship (404), true means it was removed. Testing removed alone shows only whether there
    // is a result, hence the second test with the star.
    if (!removed) return HttpReply::JsonError(500, "the friendship could not be removed");
    if (!*removed) return HttpReply::JsonError(404, "no friendship with that player");
    return HttpReply::Json(200, R"({"status":"removed"})");
}

HttpReply ApiRoutes::SearchPlayers(const Call& call) {
    std::optional<std::string> text = QueryParameter(call.request.query, "q");
    if (!text) return HttpReply::JsonError(400, "the search text is missing or badly encoded");
    // Too short a text finds nothing rather than everyone.
    if (InputRules::CharacterCount(*text) < MIN_SEARCH) return HttpReply::Json(200, R"({"items":[]})");
    std::optional<std::vector<PlayerRecord>> found =
        m_players.SearchByNickname(*text, call.playerId, SEARCH_LIMIT);
    if (!found) return HttpReply::JsonError(500, "the players could not be searched");
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("items");
    w.BeginArray();
    // The players found are written in the friend shape, online state included, whether or not
    // they are friends of the caller.
    for (const PlayerRecord& player : *found) WriteFriend(w, player);
    w.EndArray();
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

// ---------------------------------------------------------------- deletion

HttpReply ApiRoutes::CancelAccount(const Call& call) {
    // The deletion comes first: if it fails, the sockets and friendships are left untouched and
    // the caller can try again.
    if (!m_players.DeleteAccount(call.playerId, m_clock()))
        return HttpReply::JsonError(500, "the account could not be deleted");
    EndPlayerSockets(call.playerId);
    // The deleted player no longer shows in lists; dropping the rows only tidies up.
    std::optional<FriendStore> store = OpenFriends(m_db);
    // The account is already gone at this point, so a failure here is logged and the reply still
    // reports success.
    if (!store || !store->RemoveAll(call.playerId))
        Engine::Debug::LogWarning("AccountRoutes: a deleted account's friendships stay stored");
    Engine::Debug::Log("AccountRoutes: an account was deleted");
    // The app takes an empty object for a refusal.
    return HttpReply::Json(200, R"({"deleted":true})");
}

}  // namespace BackEnd
