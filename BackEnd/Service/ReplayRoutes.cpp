// Recording: the frame blocks the app sends while a match (or a new player's first visit) is
// recorded, the notice of an uploaded backup, and the uploads of videos and backups to storage.
#include <cctype>
#include <fstream>
#include <iterator>
#include <variant>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Store/PlayerStore.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"

namespace BackEnd {

namespace {

// What follows the prefix is the match id, alone or with "/notify-backup" behind it; Replay splits
// the route to tell the two apart.
constexpr std::string_view REPLAY_PREFIX = "player/replay/";
constexpr std::string_view STORAGE_PREFIX = "/cdn/";
// The storage path keeps the player id without its first characters.
constexpr std::size_t PLAYER_PREFIX_LENGTH = 10;
constexpr std::size_t MAX_ID_LENGTH = 64;

// A frame block as the app sends it, checked.
struct Block {
    std::string playerId;
    std::string matchId;
    // May be empty in a match's block; ScreenRecording, which files its blocks under it, insists
    // on one.
    std::string recordingGuid;
    // From 0 to 1,000,000: ReadBlock checks the range on the 64-bit number before narrowing it to
    // int.
    int blockNumber = 0;
    int images = 0;
    bool live = false;
};

// Letters, digits, "-" and "_", at most 64 of them. An empty id passes, so a caller that needs one
// has to ask for it: RecordsOf refuses empty ids and ScreenRecording tests the recording GUID
// itself.
bool PlainId(std::string_view id) {
    if (id.size() > MAX_ID_LENGTH) return false;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

// The block, or the reply that refuses it.
std::variant<Block, HttpReply> ReadBlock(const std::string& body, const RecordingLimits& limits) {
    // The size is tested before parsing, so an oversized body costs no parse. The limits go from
    // cheap to dear in the rest of the method too, with the decoding of the images last.
    if (body.size() > limits.blockBytes) return HttpReply::JsonError(413, "the frame block is too large");
    Engine::Json::Document doc;
    if (!doc.Parse(body) || !doc.Root().IsObject())
        return HttpReply::JsonError(400, "malformed frame block: not a JSON object");
    const Engine::Json::Value root = doc.Root();
    Block block;
    std::string_view text;
    // Copies the id out, since the text it reads belongs to the parsed document, which ends with
    // this method while the block is returned.
    auto idField = [&](const char* key, std::string& out) {
        if (!root.Find(key).GetString(text) || !PlainId(text)) return false;
        out = std::string(text);
        return true;
    };
    std::int64_t number = -1;
    if (!idField("playerId", block.playerId) || !idField("matchId", block.matchId) ||
        !idField("recordingGuid", block.recordingGuid))
        return HttpReply::JsonError(400,
                                    "malformed frame block: playerId, matchId and recordingGuid are ids");
    if (!root.Find("blockNumber").GetInt64(number) || number < 0 || number > 1'000'000)
        return HttpReply::JsonError(400, "malformed frame block: blockNumber is a count from 0");
    block.blockNumber = static_cast<int>(number);
    // The flag may be left out, and the block then keeps false. When it is present it has to be a
    // real boolean; anything else refuses the block.
    if (Engine::Json::Value live = root.Find("isLiveMatch"); live && !live.GetBool(block.live))
        return HttpReply::JsonError(400, "malformed frame block: isLiveMatch is true or false");
    // The count is held against the limit before any image is decoded. Each image is decoded only
    // to see that it is Base64 and the bytes are dropped: the block carries just the number of
    // images, and the callers store the request body as it came.
    const Engine::Json::Value images = root.Find("images");
    if (!images.IsArray()) return HttpReply::JsonError(400, "malformed frame block: images is a list");
    if (images.Size() > static_cast<std::size_t>(limits.imagesPerBlock))
        return HttpReply::JsonError(
            413, "a frame block holds at most " + std::to_string(limits.imagesPerBlock) + " images");
    for (Engine::Json::Value image = images.FirstChild(); image; image = image.Next())
        if (!image.GetString(text) || text.empty() || !Engine::Crypto::Base64Decode(text))
            return HttpReply::JsonError(400, "malformed frame block: every image is Base64");
    block.images = static_cast<int>(images.Size());
    return block;
}

// The media type without its parameters, in lower case.
std::string MediaType(std::string value) {
    // Without a ";" the search gives npos and the whole value is kept. "Video/MP4 ; a=b" is cut to
    // "Video/MP4 ", loses the space left before the semicolon in the next step, and ends as
    // "video/mp4".
    value = value.substr(0, value.find(';'));
    while (!value.empty() && value.back() == ' ') value.pop_back();
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return value;
}

}  // namespace

// The storage folder is built from the member, because the parameter has been moved from by then;
// the first two lines cannot change places. While m_storage is empty AnswerStorage replies 503,
// and while the folder is empty RecordingSwitches goes straight to the start-up file.
void ApiRoutes::SetRecording(std::filesystem::path dataFolder, RecordingLimits limits) {
    m_dataFolder = std::move(dataFolder);
    m_storage.emplace(m_dataFolder / "storage");
    m_recordingLimits = limits;
}

bool ApiRoutes::IsReplayRoute(std::string_view route) {
    return route.starts_with(REPLAY_PREFIX) && route.size() > REPLAY_PREFIX.size();
}

// "player/replay/m1" splits into three parts and takes a frame block by POST;
// "player/replay/m1/notify-backup" splits into four and is a GET. In both the match id is
// parts[2]. The notice is kept only for a player whom RecordsOf finds in that match or turn.
HttpReply ApiRoutes::Replay(const Call& call) {
    const std::vector<std::string> parts = InputRules::Segments(call.route);
    const std::string& method = call.request.method;
    if (parts.size() == 3) {
        if (method != "POST") return HttpReply::JsonError(405, call.request.path + " takes POST");
        return ReplayBlockPost(call, parts[2]);
    }
    if (parts.size() == 4 && parts[3] == "notify-backup") {
        if (method != "GET") return HttpReply::JsonError(405, call.request.path + " takes GET");
        if (!RecordsOf(call.playerId, parts[2]))
            return HttpReply::JsonError(403, "only a player of this match tells of its backup");
        if (!m_replays.NoteBackup(parts[2], call.playerId, m_clock()))
            return HttpReply::JsonError(500, "the notice could not be kept");
        return HttpReply::Json(200, "{}");
    }
    return HttpReply::JsonError(404, "no route for " + method + " " + call.request.path);
}

HttpReply ApiRoutes::ReplayBlockPost(const Call& call, const std::string& matchId) {
    // Either a block or the finished refusal comes back, so the get_if has to be settled before
    // the get: asking for a block while the variant holds a reply would throw.
    std::variant<Block, HttpReply> read = ReadBlock(call.request.body, m_recordingLimits);
    if (HttpReply* refusal = std::get_if<HttpReply>(&read)) return *refusal;
    const Block& block = std::get<Block>(read);
    // The block repeats what the call already says, and both have to agree: its player with the
    // caller, its match with the route. Only then are the stores asked whether this player has
    // that match, so a contradictory block costs no lookup.
    if (block.playerId != call.playerId) return HttpReply::JsonError(403, "the block names another player");
    if (block.matchId != matchId) return HttpReply::JsonError(400, "the block names another match");
    if (!RecordsOf(call.playerId, matchId))
        return HttpReply::JsonError(403, "only a player of this match sends its frames");
    // The fields are given by position, in the order id, player, block number, image count, live
    // flag, body size, time and body. The size and the text are those of the whole request, not of
    // the images alone.
    ReplayBlock row{matchId,      call.playerId,    block.blockNumber,
                    block.images, block.live,       static_cast<std::int64_t>(call.request.body.size()),
                    m_clock(),    call.request.body};
    switch (m_replays.AddMatchBlock(row, m_recordingLimits.blocksPerRecording)) {
        case ReplayStore::Outcome::Ok:
            return HttpReply::Json(200, "{}");
        case ReplayStore::Outcome::TooMany:
            return HttpReply::JsonError(413, "this match has all the blocks it may keep");
        default:
            return HttpReply::JsonError(500, "the block could not be kept");
    }
}

HttpReply ApiRoutes::ScreenRecording(const Call& call) {
    std::variant<Block, HttpReply> read = ReadBlock(call.request.body, m_recordingLimits);
    if (HttpReply* refusal = std::get_if<HttpReply>(&read)) return *refusal;
    const Block& block = std::get<Block>(read);
    // Sent before a session may exist: the installation's recording GUID keys it.
    if (block.recordingGuid.empty())
        return HttpReply::JsonError(400, "malformed frame block: no recordingGuid");
    // The same row as a match block's, with the recording GUID standing where the match id would
    // be and the live flag fixed to false. It goes to a table call of its own with its own limit,
    // so first-visit blocks do not count towards a match's.
    ReplayBlock row{block.recordingGuid,
                    block.playerId,
                    block.blockNumber,
                    block.images,
                    false,
                    static_cast<std::int64_t>(call.request.body.size()),
                    m_clock(),
                    call.request.body};
    switch (m_replays.AddFirstTimeBlock(row, m_recordingLimits.firstTimeBlocks)) {
        case ReplayStore::Outcome::Ok:
            return HttpReply::Json(200, "{}");
        case ReplayStore::Outcome::TooMany:
            return HttpReply::JsonError(413, "this recording has all the blocks it may keep");
        default:
            return HttpReply::JsonError(500, "the block could not be kept");
    }
}

// The id may be a match or a tournament turn, and either record under this player is enough. The
// tournament store is asked only when no match is found.
bool ApiRoutes::RecordsOf(const std::string& playerId, const std::string& matchOrTurnId) {
    if (playerId.empty() || matchOrTurnId.empty()) return false;
    return m_matches.Find(playerId, matchOrTurnId).has_value() ||
           m_tournaments.FindTurn(playerId, matchOrTurnId).has_value();
}

// No value means that the request is not an upload and is left to the caller; a reply, even a
// refusal, means it was dealt with here. The checks run from the address to the caller, the media
// type, the size and the owner, and nothing is written until all have passed.
std::optional<HttpReply> ApiRoutes::AnswerStorage(const HttpRequest& request) {
    if (request.method != "PUT" || !request.path.starts_with(STORAGE_PREFIX)) return std::nullopt;
    if (!m_storage) return HttpReply::JsonError(503, "this back end keeps no uploads");
    std::optional<StorageKey> key =
        StorageKey::Parse(std::string_view(request.path).substr(STORAGE_PREFIX.size()));
    if (!key) return HttpReply::JsonError(403, "not a storage address of a recording");
    Caller caller = Authenticate(request, "s3");
    if (!caller.refusal.empty()) return HttpReply::JsonError(403, caller.refusal);
    if (MediaType(request.Header("Content-Type")) != key->ContentType())
        return HttpReply::JsonError(415,
                                    std::string("this object is uploaded as ") + key->ContentType());
    // Backups have a limit of their own; every other kind of object is measured as a video.
    const std::size_t cap = key->kind == StorageKey::Kind::MatchBackup ? m_recordingLimits.backupBytes
                                                                       : m_recordingLimits.videoBytes;
    if (request.body.size() > cap) return HttpReply::JsonError(413, "the upload is too large");
    if (key->kind == StorageKey::Kind::TurnVideo) {
        // The turn is looked up under the caller, which proves whose it is. The game in the
        // address is compared with the game of the tournament's offer, so a true turn under a
        // wrong game is refused too, as is a turn whose tournament has no offer.
        std::optional<TurnRecord> turn = m_tournaments.Find(caller.playerId, key->tournamentId, key->turnId);
        auto offer = m_tournamentOffers.find(key->tournamentId);
        if (!turn || offer == m_tournamentOffers.end() || offer->second.gameId != key->gameId)
            return HttpReply::JsonError(403, "only the player of this turn uploads its video");
    } else {
        const std::string& player = caller.playerId;
        // The length is tested first, because substr throws when it starts beyond the end, and an
        // id of exactly ten characters would leave an empty part. An id of 34 characters is
        // compared by its last 24.
        if (player.size() <= PLAYER_PREFIX_LENGTH || key->playerPart != player.substr(PLAYER_PREFIX_LENGTH))
            return HttpReply::JsonError(403, "the address names another player");
        std::optional<MatchRecord> match = m_matches.Find(player, key->matchId);
        if (!match || match->gameId != key->gameId)
            return HttpReply::JsonError(403, "only a player of this match uploads its recording");
    }
    std::string error;
    if (!m_storage->Write(*key, request.body, error)) {
        Engine::Debug::LogWarning("ZuvBackEnd: an upload was not kept: " + error);
        return HttpReply::JsonError(500, "the upload could not be kept");
    }
    return HttpReply{200, {}, {}};
}

// Gives the address under which AnswerStorage takes the match's video, so the shortened player id
// and the path have to stay in step with what that method accepts. The text is empty when a piece
// is missing, when the server's own address is not known, or for a bot.
std::string ApiRoutes::MatchVideoAddress(const std::string& gameId, const std::string& matchId,
                                         const std::string& playerId) const {
    const std::string own = m_ownAddress ? m_ownAddress() : std::string();
    if (own.empty() || gameId.empty() || matchId.empty() || playerId.size() <= PLAYER_PREFIX_LENGTH ||
        playerId.starts_with("bot-"))
        return {};
    // Game ids are UUIDs and the others hex: nothing in them needs escaping.
    return own + "/cdn/games/" + gameId + "/matches/" + matchId + "/players/" +
           playerId.substr(PLAYER_PREFIX_LENGTH) + "/video.mp4";
}

std::string ApiRoutes::TurnVideoAddress(const std::string& gameId, const std::string& tournamentId,
                                        const std::string& turnId) const {
    const std::string own = m_ownAddress ? m_ownAddress() : std::string();
    if (own.empty() || gameId.empty() || tournamentId.empty() || turnId.empty()) return {};
    // Tournament ids are plain names of the start-up file, turn ids hex.
    return own + "/cdn/games/" + gameId + "/tourns/" + tournamentId + "/turns/" + turnId + "/video.mp4";
}

// Each player has a match record of their own, so the opponent's is looked for by the token of the
// deal. An empty text stands for no opponent, a bot, or no such record.
std::string ApiRoutes::OpponentMatchId(const MatchRecord& match) const {
    if (match.opponentId.empty() || match.opponentId.starts_with("bot-")) return {};
    return m_matches.MatchOfDeal(match.opponentId, match.token, match.id).value_or(std::string());
}

std::optional<std::string> ApiRoutes::RecordingSwitches() const {
    // The data folder's copy, when a person has put one there, before the start-up file.
    if (!m_dataFolder.empty()) {
        // Opened anew on each call, so a changed copy counts from the next call without a restart.
        // When it cannot be opened the start-up file answers; an empty copy does open and is
        // returned as an empty text.
        std::ifstream local(m_dataFolder / "recording.json", std::ios::binary);
        if (local) return std::string(std::istreambuf_iterator<char>(local), {});
    }
    return StartFile("recording.json");
}

}  // namespace BackEnd
