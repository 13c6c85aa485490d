/*
 * Turns each API request into a reply and keeps the push sockets of signed-in players. Prepare
 * must succeed first: it readies the stores, then reads score ranges before bets and tournaments,
 * which take their ranges from them. Answer hands a request to Route, which finds a handler,
 * checks the signature and either returns a reply or leaves it to a slow handler that hashes a
 * password through Offload and answers afterwards. Handlers that move money push the new balance
 * once the store has accepted the change. The socket maps tie each channel to one player and one
 * session, so ending a session also ends its channels.
 */
#include "BackEnd/Service/ApiRoutes.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "BackEnd/Service/InputRules.h"
#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/PlayerStore.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/SigV4Signer.h"

namespace BackEnd {

namespace {

// The members of a JSON object as text ("\"a\":1,\"b\":[]"), empty when the text is not an
// object or has none.
std::string ObjectMembers(const std::string& text) {
    // The parse proves that the text is one object, so the first and last braces are its outer
    // pair even when strings inside hold braces. The text {"a":1} followed by a newline gives
    // "a":1. Callers put a comma before the result and splice it into another object, so an empty
    // result has to be skipped there or the JSON would end in a stray comma.
    Engine::Json::Document doc;
    if (!doc.Parse(text) || !doc.Root().IsObject()) return {};
    const std::size_t open = text.find('{');
    const std::size_t close = text.rfind('}');
    if (open == std::string::npos || close == std::string::npos || close <= open) return {};
    std::string members = text.substr(open + 1, close - open - 1);
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!members.empty() && blank(members.front())) members.erase(members.begin());
    while (!members.empty() && blank(members.back())) members.pop_back();
    return members;
}

// Route cuts this off before any lookup, so the keys and tables below hold paths without the
// version and without a leading slash.
constexpr std::string_view API_PREFIX = "/v1/";
constexpr std::string_view TOO_MANY_ACCOUNTS =
    "too many new accounts from this address; try again in a minute";
// Region and service are part of what a SigV4 signing key is derived from. A client that signs for
// another region or service produces a different signature, even with the right secret.
constexpr const char* REGION = "eu-west-1";
constexpr const char* SERVICE = "execute-api";

// Routes the app calls before it has a session, or without one.
constexpr std::array OPEN_ROUTES = {
    "auth/vederire/id",
    "auth/vederire/credentials",
    "auth/vederire/sign-in",
    "auth/vederire/refresh",
    "auth/vederire/sign-up",
    "auth/vederire/check-email",
    "auth/vederire/forgot-password",
    "auth/vederire/resend-confirmation-code",
    "auth/vederire/sign-fed",
    "auth/vederire/sign-up-fed",
    "auth/vederire/refresh-fed",
    "games/config",
    "player/nickname/check",
    "players/onBoarding",
    "player/events/public",
    "player/support-topics",
    "player/screen-recording",
};

// Every other route the app's endpoint families call, with the reply that means "nothing here":
// no offers, no notifications, no history. A route ending in an id matches by its prefix.
struct DefaultRoute {
    // The path has no method: an entry answers whichever method reaches it. The body is sent as it
    // stands with status 200.
    const char* route;
    const char* body;
};
// Route reads this table when no handler claims the request, and the longest covering entry wins,
// so the order of rows does not matter. "games/skip-tutorial" is covered by "games" (5 characters)
// and by its own row (19), and gets its own row's body. A path may also stand in m_routes; its row
// here is then looked at for methods that have no handler.
constexpr std::array DEFAULT_ROUTES = {
    DefaultRoute{"player/notifications", R"({"notifications":[]})"},
    DefaultRoute{"player/transactions", R"({"transactions":[]})"},
    DefaultRoute{"player/matches", R"({"matches":[]})"},
    DefaultRoute{"player/tourns", R"({"tournaments":[]})"},
    DefaultRoute{"player/challenges", R"({"challenges":[]})"},
    DefaultRoute{"default", R"({"winAmount":0})"},
    DefaultRoute{"battle-cups/earned-cups", "{}"},
    DefaultRoute{"battle-cups/results", "{}"},
    DefaultRoute{"game/tourns", "{}"},
    DefaultRoute{"games", "{}"},
    DefaultRoute{"leagues/getCurrentMetadata", "{}"},
    DefaultRoute{"leagues/ranking", "{}"},
    DefaultRoute{"loyalty/player/update-info", "{}"},
    DefaultRoute{"player/ad", "{}"},
    DefaultRoute{"player/bet", "{}"},
    DefaultRoute{"player/bonus", "{}"},
    DefaultRoute{"player/info", "{}"},
    DefaultRoute{"player/live-events/subscribe", "{}"},
    DefaultRoute{"player/opponents", "{}"},
    DefaultRoute{"player/prize", "{}"},
    DefaultRoute{"player/provider", "{}"},
    DefaultRoute{"player/rank", "{}"},
    DefaultRoute{"player/season-pass", "{}"},
    DefaultRoute{"player/support", "{}"},
    DefaultRoute{"player/support-topics", "{}"},
    DefaultRoute{"player/videos/ads", "{}"},
    // Every device gets the one onboarding this back end knows.
    DefaultRoute{"players/onBoarding", R"({"onBoardingType":"X005"})"},
    DefaultRoute{"rewards", "{}"},
    DefaultRoute{"social", "{}"},
    DefaultRoute{"utils", "{}"},
    DefaultRoute{"auth/vederire/change-password", "{}"},
    DefaultRoute{"auth/vederire/forgot-password", "{}"},
    DefaultRoute{"auth/vederire/resend-confirmation-code", "{}"},
    // The app takes an empty object for a failure: the skip is answered as taken.
    DefaultRoute{"games/skip-tutorial", R"({"skipped":true})"},
};

// Matches whole path segments. "games" covers "games" and "games/x" but not "gamesx", and
// "player/support" does not cover "player/support-topics", because the character after the prefix
// must be a slash. The size test comes first so that the index stays inside the route.
bool Covers(std::string_view prefix, std::string_view route) {
    return route == prefix ||
           (route.size() > prefix.size() && route.starts_with(prefix) && route[prefix.size()] == '/');
}

// Needs the exact path, unlike Covers: a longer path below an open one still needs a signature.
// Being open only allows a missing signature; Route still verifies one that is sent.
bool IsOpen(std::string_view route) {
    for (std::string_view open : OPEN_ROUTES)
        if (route == open) return true;
    return false;
}

// Route asks this before IsOpen, so such a request is checked by AuthenticateIam and reaches its
// handler with an empty playerId.
bool IsIamRoute(std::string_view route) {
    return route == "auth/vederire/set-initial-data";
}

// How far X-Amz-Date may be from the server's clock, either way, as the API gateway allows.
constexpr std::int64_t SIGNATURE_WINDOW_SECONDS = 15 * 60;

// "YYYYMMDDTHHMMSSZ" as Unix seconds; none for anything else.
std::optional<std::int64_t> AmzDateSeconds(std::string_view text) {
    // The fixed length and the two letters pin every field to its offset: in "20240229T120000Z"
    // the T stands at 8 and the Z at 15. With the length known, the cuts below cannot run past the
    // end.
    if (text.size() != 16 || text[8] != 'T' || text[15] != 'Z') return std::nullopt;
    // Reads digits only and returns -1 for anything else, so a sign or a blank inside a field is
    // refused by the range checks that follow.
    auto number = [text](std::size_t at, std::size_t size) {
        int value = 0;
        for (char c : text.substr(at, size)) {
            if (c < '0' || c > '9') return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
    const int hour = number(9, 2), minute = number(11, 2), second = number(13, 2);
    // Negative values must be gone before the casts to unsigned below. Months above 12 and days
    // above the month's length pass here and are caught by date.ok().
    if (year < 0 || month < 1 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Refuses days the calendar does not have, such as 30 February or 29 February outside a leap
    // year.
    if (!date.ok()) return std::nullopt;
    // The count is in days since 1 January 1970, held in 64 bits so that the product with 86400
    // does not overflow. "19700102T000001Z" gives 1 * 86400 + 1 = 86401.
    const std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count();
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

// The inverse of AmzDateSeconds, used for the refusal texts. The division rounds down for times
// before 1970 too, so the rest stays between 0 and 86399: for -1 the day is (-1 - 86399) / 86400 =
// -1 and the rest 86399, which prints as 23:59:59 of the day before the epoch.
std::string AmzDateText(std::int64_t unixSeconds) {
    const std::int64_t days = unixSeconds >= 0 ? unixSeconds / 86400 : (unixSeconds - 86399) / 86400;
    const std::int64_t rest = unixSeconds - days * 86400;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    return text;
}

// Why the request's date is refused, in the gateway's words; empty when it is within the window.
std::string DateRefusal(const HttpRequest& request, std::int64_t now) {
    // Both edges of the window pass. With now at 10000, a request signed at 9100 or 10900 is
    // taken, one signed at 9099 has expired and one signed at 10901 is not yet current. An empty
    // date header fails the parse and reads as malformed.
    std::optional<std::int64_t> signedAt = AmzDateSeconds(request.Header("X-Amz-Date"));
    if (!signedAt) return "Date is malformed: X-Amz-Date must be YYYYMMDDTHHMMSSZ";
    if (*signedAt < now - SIGNATURE_WINDOW_SECONDS)
        return "Signature expired: " + AmzDateText(*signedAt) + " is now earlier than " +
               AmzDateText(now - SIGNATURE_WINDOW_SECONDS) + " (" + AmzDateText(now) + " - 15 min.)";
    if (*signedAt > now + SIGNATURE_WINDOW_SECONDS)
        return "Signature not yet current: " + AmzDateText(*signedAt) + " is still later than " +
               AmzDateText(now + SIGNATURE_WINDOW_SECONDS) + " (" + AmzDateText(now) + " + 15 min.)";
    return {};
}

// The access key id of "AWS4-HMAC-SHA256 Credential=KEY/date/region/service/aws4_request, ...".
std::string AccessKeyOf(std::string_view authorization) {
    // Takes the text between the field's name and the first slash; without a slash it takes the
    // rest, which then has to match a known key like any other id. A header without the field
    // gives an empty id, which Authenticate treats as an unknown key without asking the store.
    constexpr std::string_view FIELD = "Credential=";
    std::size_t at = authorization.find(FIELD);
    if (at == std::string_view::npos) return {};
    std::string_view rest = authorization.substr(at + FIELD.size());
    return std::string(rest.substr(0, rest.find('/')));
}

// A body's top-level string member; empty when the body or the member is missing.
struct JsonBody {
    // Filled by the constructor and read through Text, or directly when a handler needs something
    // other than text, as Matches does for the score.
    Engine::Json::Document doc;
    // True only when the text parsed and its root is an object. Handlers look at this first when
    // they want to tell a broken body from a missing member.
    bool ok = false;

    explicit JsonBody(const std::string& text) { ok = doc.Parse(text) && doc.Root().IsObject(); }
    // A missing member, one that is not a text and an empty one all come back as the same empty
    // string. The result is a copy, so it may be kept after this body is gone, as the slow
    // handlers do.
    std::string Text(std::string_view key) const {
        std::string_view out;
        if (!ok || !doc.Root().Find(key).GetString(out)) return {};
        return std::string(out);
    }
};

// "player/tourns/{id}/turns/{turn}/{action}...": the life of one turn; the player's history and
// its lists ("player/tourns", ".../turns/actives", ".../code/add/...") keep their defaults.
bool IsTurnRoute(std::string_view route) {
    // For "player/tourns/T1/turns/9/start" the parts are player, tourns, T1, turns, 9 and start.
    // TournamentTurns indexes up to parts[5] without a check of its own, so the minimum of six
    // here must not be lowered.
    const std::vector<std::string> parts = InputRules::Segments(route);
    return parts.size() >= 6 && parts[0] == "player" && parts[1] == "tourns" && parts[3] == "turns" &&
           parts[2] != "turns" && parts[2] != "code";
}

// A score as the app puts it into a path ("150", "12.5"); none for anything else. Whether the game
// can give it is its range's to say.
std::optional<double> ScoreOf(const std::string& text) {
    // from_chars ignores the locale and takes neither leading blanks nor a plus sign. It stops at
    // the first character it cannot use, so the comparison with the end is what refuses "12abc"
    // instead of reading it as 12.
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

// The running score a game sends as its match or turn begins, before any play: it is no score and
// is stored nowhere.
bool IsStartMarker(double score) {
    // Minus one is held exactly in a double, so the plain comparison is reliable. The callers use
    // it for running scores only and answer 200 before asking the store; a final score of -1 goes
    // to the store and its range check.
    return score == -1;
}

// An achievement of the bets file: a count of at least 1 and a positive reward in practice ("GG")
// or real money ("EUR"); none otherwise.
std::optional<BetAchievement> ReadAchievement(const Engine::Json::Value& item) {
    // The upper bounds keep the numbers inside their types: a count up to 1000000 fits an int, and
    // an amount up to 1e9 becomes at most 1e11 cents. Writing the lower test as !(amount > 0) also
    // refuses a value that is not a number.
    std::int64_t times = 0;
    double amount = 0;
    std::string_view currency;
    const Engine::Json::Value reward = item.Find("reward");
    if (!item.Find("timesToClaimReward").GetInt64(times) || times < 1 || times > 1000000 ||
        !reward.Find("amount").GetDouble(amount) || !(amount > 0) || amount > 1e9 ||
        !reward.Find("currencyId").GetString(currency) || (currency != "GG" && currency != "EUR"))
        return std::nullopt;
    BetAchievement a;
    a.timesToClaimReward = static_cast<int>(times);
    // Rounds instead of truncating, because decimal amounts are not exact in binary: 0.29 * 100
    // comes out just under 29 and would otherwise lose a cent.
    a.rewardCents = static_cast<std::int64_t>(std::llround(amount * 100));
    a.currencyId = std::string(currency);
    a.practice = currency == "GG";
    return a;
}

// Times are kept in whole Unix seconds while the date type is built from milliseconds, hence the
// factor of 1000.
std::string RoundTrip(std::int64_t unixSeconds) {
    return Engine::DateTime::FromUnixMilliseconds(unixSeconds * 1000).ToRoundTrip();
}

// The player's record of a game as the app's "gameStats" reads it.
void WriteGameStats(Engine::Json::Writer& w, const GameStatsRecord& stats) {
    // Writes one complete object and no key. Player writes the key before calling it; Matches
    // takes the text on its own and splices it into the match record.
    w.BeginObject();
    w.Key("nAllMatchesPlayed");
    w.Int(stats.matchesPlayed);
    w.Key("nAllMatchesWon");
    w.Int(stats.matchesWon);
    w.Key("scores");
    w.BeginObject();
    w.Key("bestToday");
    w.Int(stats.bestToday);
    w.Key("bestAllTime");
    w.Int(stats.bestAllTime);
    w.EndObject();
    w.EndObject();
}

// For output only: amounts stay whole cents in the records and become a fraction here, so 1250 is
// written as 12.5. Adding up the results instead of the cents would bring in rounding errors.
double Money(std::int64_t cents) {
    return static_cast<double>(cents) / 100.0;
}

// Writes a key together with its object, so the caller must have an object open. The expiry comes
// in as text because SessionReply writes the same text a second time at the top level.
void WriteCredentials(Engine::Json::Writer& w, const IssuedSession& s, const std::string& expiration) {
    w.Key("Credentials");
    w.BeginObject();
    w.Key("AccessKeyId");
    w.String(s.accessKeyId);
    w.Key("Expiration");
    w.String(expiration);
    w.Key("SecretKey");
    w.String(s.secretKey);
    w.Key("SessionToken");
    w.String(s.sessionToken);
    w.EndObject();
}

// One movement of the player's history, as the app reads it.
struct Movement {
    // Transactions fills one of these per ledger movement. It leaves leagueId, gameIcon and isChl
    // at their defaults, so they go out empty or false.
    std::string id;
    std::string betId;
    std::string gameId;
    std::string matchId;
    std::string tournId;
    std::string leagueId;
    std::string gameIcon;
    std::string name;
    std::string subName;
    std::string created;
    bool isChl = false;
    double amount = 0;
    std::string type;
    double balance = 0;
    std::string currency;

    ZUV_RECORD(Movement, id, betId, gameId, matchId, tournId, leagueId, gameIcon, name, subName, created,
               isChl, amount, type, balance, currency)
};

// The reply of the transaction routes. The count is set from the rows in the list, so it is the
// number returned and not the number the ledger holds.
struct MovementFile {
    std::vector<Movement> items;
    int32_t count = 0;

    ZUV_RECORD(MovementFile, items, count)
};

}  // namespace

// Only wires the stores and builds the route tables; nothing is read from the assets folder here.
// Prepare does that and can report a failure, which a constructor could not do without throwing.
ApiRoutes::ApiRoutes(Database& db, PlayerStore& players, std::filesystem::path assetsFolder, Clock clock)
    : m_db(db),
      m_players(players),
      m_assets(std::move(assetsFolder)),
      m_clock(std::move(clock)),
      m_matches(db),
      m_tournaments(db),
      m_prizeStore(db) {
    // Keys are the method, one blank and the path without prefix or trailing slash, exactly as
    // Route builds them; a key in another form would never be found. One handler may serve several
    // paths: Transactions tells its four apart by the end of the path, and PlayerEvent serves both
    // the signed and the public event route.
    m_routes = {
        {"POST auth/vederire/id", &ApiRoutes::QuickAccount},
        {"GET auth/vederire/credentials", &ApiRoutes::StoredCredentials},
        {"POST auth/vederire/refresh", &ApiRoutes::Refresh},
        {"POST auth/vederire/check-email", &ApiRoutes::CheckEmail},
        {"GET games/config", &ApiRoutes::GamesConfig},
        {"GET player", &ApiRoutes::Player},
        {"GET player/payouts", &ApiRoutes::Payouts},
        {"GET player/payouts/bbva", &ApiRoutes::CardPayout},
        {"GET player/matches", &ApiRoutes::MatchHistory},
        {"GET games", &ApiRoutes::ActiveGames},
        {"GET battle-cups", &ApiRoutes::BattleCups},
        {"GET leagues/getCurrentMetadata", &ApiRoutes::LeagueMetadata},
        {"GET leagues/ranking", &ApiRoutes::LeagueRanking},
        {"GET player/transactions", &ApiRoutes::Transactions},
        {"GET player/transactions/real", &ApiRoutes::Transactions},
        {"GET player/transactions/fake", &ApiRoutes::Transactions},
        {"GET player/transactions/stars", &ApiRoutes::Transactions},
        {"GET player/refunds", &ApiRoutes::Refunds},
        {"GET loyalty", &ApiRoutes::LoyaltyProgramme},
        {"POST loyalty", &ApiRoutes::LoyaltyClaim},
        {"GET rewards/missions", &ApiRoutes::Missions},
        {"POST rewards/claim", &ApiRoutes::ClaimReward},
        {"GET market-items", &ApiRoutes::MarketItems},
        {"PUT player", &ApiRoutes::UpdatePlayer},
        {"GET player/nickname/check", &ApiRoutes::NicknameCheck},
        {"GET player/friends", &ApiRoutes::FriendList},
        {"GET player/friends/requests/me", &ApiRoutes::FriendRequestsToMe},
        {"GET player/friends/requests", &ApiRoutes::FriendRequestsSent},
        {"POST player/friends/requests", &ApiRoutes::SendFriendRequest},
        {"PUT player/friends/response", &ApiRoutes::AnswerFriendRequest},
        {"GET player/players", &ApiRoutes::SearchPlayers},
        {"POST player/account-cancellation", &ApiRoutes::CancelAccount},
        {"POST analytics-events", &ApiRoutes::AnalyticsEvent},
        {"POST player/events", &ApiRoutes::PlayerEvent},
        {"POST player/events/public", &ApiRoutes::PlayerEvent},
        {"POST auth/vederire/set-initial-data", &ApiRoutes::InitialData},
        {"POST player/screen-recording", &ApiRoutes::ScreenRecording},
        // The advert reports.
        {"POST player/ad/view", &ApiRoutes::AdvertView},
        {"POST player/ad/hasToOfferPremiumAd", &ApiRoutes::PremiumAdOffer},
    };
    // These handlers take the Answerer and return nothing, since their reply may come after Route
    // has returned. A handler belongs here when it hashes or checks a password. Route looks in
    // this table only after m_routes has no match.
    m_slowRoutes = {
        {"POST auth/vederire/sign-in", &ApiRoutes::SignIn},
        {"POST auth/vederire/sign-up", &ApiRoutes::SignUp},
        {"POST auth/vederire/sign-up-guest", &ApiRoutes::SignUpGuest},
    };
}

// False means that a store could not be readied or that bets, tournaments, prizes or wallet could
// not be loaded. Missing score ranges do not count as a failure, and neither does a tournament
// that cannot be settled yet, since that is tried again on later requests.
bool ApiRoutes::Prepare() {
    if (!m_matches.Prepare() || !m_tournaments.Prepare() || !m_missionClaims.Prepare() ||
        !m_achievements.Prepare() || !m_analytics.Prepare() || !m_replays.Prepare())
        return false;
    // Has to come before the bets and tournaments: both take their game's range while they load
    // and would otherwise start with whatever RangeOf gives before the file is read.
    LoadScoreRanges();
    if (!LoadBets() || !LoadTournaments() || !LoadPrizes() || !LoadWallet()) return false;
    // Periods that ended while the back end was down pay now.
    SettleTournaments();
    return true;
}

// Never stops the start. A missing or damaged file leaves the store's ranges as they are, and a
// bad row costs only that row.
void ApiRoutes::LoadScoreRanges() {
    // "game-scores.json": one row per game, {"gameId", "minScore", "maxScore"}.
    std::optional<std::string> text = StartFile("game-scores.json");
    Engine::Json::Document doc;
    if (!text || !doc.Parse(*text) || !doc.Root().IsArray()) {
        Engine::Debug::LogWarning("game-scores.json is missing or not a list: every game takes scores from " +
                                  std::to_string(ScoreRange{}.min) + " to " +
                                  std::to_string(ScoreRange{}.max));
        return;
    }
    // The ranges are gathered here and handed over in one go after the last row, so the store is
    // not given a half-read table.
    std::map<std::string, ScoreRange> ranges;
    int row = 0;
    for (Engine::Json::Value item = doc.Root().FirstChild(); item; item = item.Next()) {
        ++row;
        std::string_view game;
        ScoreRange range;
        // A range whose ends are equal is accepted; one that is reversed or not finite is refused,
        // since comparing scores with it would make no sense.
        if (!item.Find("gameId").GetString(game) || game.empty() ||
            !item.Find("minScore").GetDouble(range.min) || !item.Find("maxScore").GetDouble(range.max) ||
            !std::isfinite(range.min) || !std::isfinite(range.max) || range.min > range.max) {
            Engine::Debug::LogWarning("game-scores.json: row " + std::to_string(row) +
                                      " is not a game id with a finite range; it is skipped");
            continue;
        }
        // When a game has several good rows, the last one holds.
        ranges[std::string(game)] = range;
    }
    m_matches.SetScoreRanges(std::move(ranges));
}

// Stricter than the score ranges: one bet without an id, a game, a fee or a prize fails the whole
// load and with it Prepare. The other members are optional and leave the offer's own default when
// absent.
bool ApiRoutes::LoadBets() {
    std::optional<std::string> text = StartFile("bets.json");
    Engine::Json::Document doc;
    if (!text || !doc.Parse(*text) || !doc.Root().IsArray()) return false;
    for (Engine::Json::Value item = doc.Root().FirstChild(); item; item = item.Next()) {
        BetOffer bet;
        // Hides the file's text of the same name for the rest of the loop. It is reused for one
        // member after another, so each value is copied into the bet before the next read.
        std::string_view text;
        double fee = 0, prize = 0;
        if (!item.Find("id").GetString(text)) return false;
        bet.id = std::string(text);
        if (!item.Find("gameId").GetString(text)) return false;
        bet.gameId = std::string(text);
        if (item.Find("name").GetString(text)) bet.name = std::string(text);
        // Only the exact text "real" makes a real-money bet; any other currency text means
        // practice money.
        if (item.Find("currency").GetString(text)) bet.practice = text != "real";
        if (!item.Find("fee").GetDouble(fee) || !item.Find("prize").GetDouble(prize) || fee < 0 || prize < 0)
            return false;
        // Adding a half and cutting off rounds to the nearest cent, which works because negative
        // amounts were refused above. For 0.29 the product is just under 29, the sum just under
        // 29.5 and the result 29.
        bet.feeCents = static_cast<std::int64_t>(fee * 100 + 0.5);
        bet.prizeCents = static_cast<std::int64_t>(prize * 100 + 0.5);
        double order = 0;
        // Values below 1 are ignored, in keeping with WriteBetCard, which takes an order above 0
        // as the sign of an onboarding bet.
        if (item.Find("onBoardingOrder").GetDouble(order) && order >= 1) bet.onBoardingOrder = static_cast<int>(order);
        item.Find("botMinScore").GetDouble(bet.botMinScore);
        item.Find("botMaxScore").GetDouble(bet.botMaxScore);
        // Fewer than two players is no multiplayer match, so such a value leaves the default in
        // place.
        double players = 0;
        if (item.Find("multiPlayer").GetDouble(players) && players >= 2)
            bet.multiPlayer = static_cast<int>(players);
        if (item.Find("boxColor").GetString(text) && !text.empty()) bet.boxColor = std::string(text);
        if (item.Find("background").GetString(text)) bet.background = std::string(text);
        if (Engine::Json::Value achievement = item.Find("achievement")) {
            bet.achievement = ReadAchievement(achievement);
            if (!bet.achievement)
                Engine::Debug::LogWarning("bets.json: the achievement of bet \"" + bet.id +
                                          "\" is not readable; the bet is offered without one");
        }
        // Taken once at load time. A range set in the match store later would not reach the bets
        // already loaded.
        bet.scores = m_matches.RangeOf(bet.gameId);
        // Keeps each id in the order list once. If the file repeats an id, the later bet replaces
        // the earlier one but stays at the first one's place. Every id in m_betOrder therefore has
        // an entry in m_bets, which the at() calls of Player and ActiveGames rely on.
        if (!m_bets.contains(bet.id)) m_betOrder.push_back(bet.id);
        // The key is read from the bet before the assignment moves its contents away.
        m_bets[bet.id] = std::move(bet);
    }
    return true;
}

// Returns either a player id or a refusal text, so callers test the refusal. The cheap checks run
// first and the signature last, because verifying it needs the secret found by key id. The lookup
// also brings the expiry and the token's hash, each of which gets its own refusal.
ApiRoutes::Caller ApiRoutes::Authenticate(const HttpRequest& request, std::string_view service) {
    const std::string authorization = request.Header("Authorization");
    if (authorization.empty()) return {{}, "this route needs a signed request"};
    // As at the gateway, the same signed request may be sent again within the window: the window
    // bounds a replay, and the money routes move once per reference.
    const std::int64_t now = m_clock();
    if (std::string refusal = DateRefusal(request, now); !refusal.empty()) return {{}, std::move(refusal)};
    const std::string keyId = AccessKeyOf(authorization);
    std::optional<SigningKey> key = keyId.empty() ? std::nullopt : m_players.FindKey(keyId);
    if (!key) return {{}, "unknown access key"};
    // The session is over in the very second it expires: with expiresAt at 5000, a request at 4999
    // passes and one at 5000 does not.
    if (key->expiresAt <= now) return {{}, "the session has expired"};
    const std::string token = request.Header("X-Amz-Security-Token");
    // The store holds the token's hash and not the token, so the received token is hashed before
    // the comparison.
    const std::string tokenHash = PlayerStore::Sha256Hex(token);
    // CRYPTO_memcmp takes the same time wherever the first difference lies, but it reads the given
    // number of bytes from both sides. The lengths must therefore be compared first.
    if (token.empty() || tokenHash.size() != key->sessionTokenHash.size() ||
        CRYPTO_memcmp(tokenHash.data(), key->sessionTokenHash.data(), tokenHash.size()) != 0)
        return {{}, "wrong security token"};
    // The signature covers the request as it was sent, so the path goes in unchanged, with version
    // prefix and any trailing slash, and not as the route that Route has shortened.
    Engine::SigV4ReceivedRequest received{request.method, request.path, request.query, request.headers,
                                          request.body};
    Engine::SigV4Expectation expected{keyId, key->secretKey, token, REGION, std::string(service)};
    Engine::SigV4Verification check = Engine::SigV4Verifier::Verify(received, expected);
    if (!check.ok) return {{}, check.reason};
    return {key->playerId, {}};
}

// The counterpart of Authenticate for the app's own key pair: no store lookup, no expiry and an
// empty session token. The player id stays empty on success too, so an empty refusal is the only
// sign that the check passed.
ApiRoutes::Caller ApiRoutes::AuthenticateIam(const HttpRequest& request) {
    const std::string authorization = request.Header("Authorization");
    if (authorization.empty()) return {{}, "this route needs a signed request"};
    // Must stay ahead of the key comparison. A header without a credential gives an empty key id,
    // which would equal an empty configured one.
    if (m_iamKeys.accessKeyId.empty()) return {{}, "this back end hands out no app key pair"};
    if (std::string refusal = DateRefusal(request, m_clock()); !refusal.empty()) return {{}, std::move(refusal)};
    const std::string keyId = AccessKeyOf(authorization);
    if (keyId.size() != m_iamKeys.accessKeyId.size() ||
        CRYPTO_memcmp(keyId.data(), m_iamKeys.accessKeyId.data(), keyId.size()) != 0)
        return {{}, "unknown access key"};
    Engine::SigV4ReceivedRequest received{request.method, request.path, request.query, request.headers,
                                          request.body};
    Engine::SigV4Expectation expected{keyId, m_iamKeys.secretKey, "", REGION, SERVICE};
    Engine::SigV4Verification check = Engine::SigV4Verifier::Verify(received, expected);
    if (!check.ok) return {{}, check.reason};
    return {{}, {}};
}

// The one entry for a request. A reply returned by Route is delivered here; an empty result means
// that a slow handler took the answerer and delivers the reply itself, so answering here as well
// would send two.
void ApiRoutes::Answer(const HttpRequest& request, Answerer answer) {
    if (std::optional<HttpReply> reply = Route(request, answer)) answer(std::move(*reply));
}

// Runs the work and then the continuation. Without an offloader both run at once on the caller's
// thread, so the answer is out before this returns. With one they may run after the caller has
// returned: both functions must own what they use, and the work given by the handlers here touches
// no member of this object.
void ApiRoutes::Offload(std::function<void()> work, std::function<void()> then) {
    if (!m_offload) {
        work();
        return then();
    }
    m_offload(std::move(work), std::move(then));
}

// Decides in a fixed order: prefix, due settlements, handler, signature, dispatch. An empty result
// means that the reply will come through the answerer. Unknown paths are refused before the
// signature is looked at, so they get 404 or 405 rather than 403.
std::optional<HttpReply> ApiRoutes::Route(const HttpRequest& request, const Answerer& answer) {
    if (!request.path.starts_with(API_PREFIX))
        return HttpReply::JsonError(404, "no route for " + request.path);
    // A tournament period ended since the last request: its prizes are paid before anything is read.
    if (m_clock() >= m_nextSettlement) SettleTournaments();
    // Trailing slashes are dropped so that "/v1/player/" finds the same handler as "/v1/player".
    // The open-route test and the tables compare exact text and depend on this.
    std::string route = request.path.substr(API_PREFIX.size());
    while (!route.empty() && route.back() == '/') route.pop_back();

    const std::string key = request.method + " " + route;
    auto handler = m_routes.find(key);
    // The slow table is searched only when the first one has no match; otherwise this is set to
    // the end, so that at most one of the two points at a handler.
    auto slow = handler == m_routes.end() ? m_slowRoutes.find(key) : m_slowRoutes.end();
    const bool matchRoute = route.starts_with("player/matches/");
    const bool tournamentRoute = route.starts_with("game/tourns/");
    const bool turnRoute = IsTurnRoute(route);
    const bool purchaseRoute = IsPurchaseRoute(route);
    const bool achievementRoute = IsAchievementRoute(route);
    const bool replayRoute = IsReplayRoute(route);
    const Handler account = handler == m_routes.end() ? AccountRoute(request.method, route) : nullptr;
    const char* fallback = nullptr;
    if (handler == m_routes.end() && slow == m_slowRoutes.end() && !matchRoute && !tournamentRoute &&
        !turnRoute && !purchaseRoute && !achievementRoute && !replayRoute && !account) {
        // The longest covering prefix so far. Two different entries of the same length cannot both
        // cover one route, so the >= never has to choose between equals; a longer entry replaces a
        // shorter one wherever it stands in the table.
        std::size_t best = 0;
        for (const DefaultRoute& d : DEFAULT_ROUTES) {
            std::string_view prefix = d.route;
            if (Covers(prefix, route) && prefix.size() >= best) {
                best = prefix.size();
                fallback = d.body;
            }
        }
        // Nothing covers the path. If it is registered in m_routes under one of the other methods,
        // the caller learns that the method is wrong instead of the path.
        if (!fallback) {
            for (const char* other : {"GET", "POST", "PUT", "DELETE"})
                if (m_routes.contains(std::string(other) + " " + route))
                    return HttpReply::JsonError(405, request.path + " does not take " + request.method);
            return HttpReply::JsonError(404, "no route for " + request.method + " " + request.path);
        }
    }

    // Lives only until this function returns. A slow handler must therefore copy what its
    // continuation needs and must not capture the call itself.
    Call call{request, route, {}};
    const bool signedRequest = !request.Header("Authorization").empty();
    if (IsIamRoute(route)) {
        // Signed with the app's own key pair, before any player has a session.
        if (Caller caller = AuthenticateIam(request); !caller.refusal.empty())
            return HttpReply::JsonError(403, caller.refusal);
    } else if (signedRequest || !IsOpen(route)) {
        // Also reached by an open route that carries an Authorization header, so a stale or wrong
        // signature is refused there too. Without the header an open route goes on with an empty
        // playerId.
        Caller caller = Authenticate(request);
        if (!caller.refusal.empty()) return HttpReply::JsonError(403, caller.refusal);
        // A request that names a player must name the signed-in one.
        for (const char* header : {"X-Wyf-Identity-Id", "player-Id"}) {
            std::string named = request.Header(header);
            if (!named.empty() && named != caller.playerId)
                return HttpReply::JsonError(403, "the request names another player");
        }
        // Comes after the header checks, because the move empties the caller's id that they
        // compare with. From here on handlers take the player from the call.
        call.playerId = std::move(caller.playerId);
    }
    if (slow != m_slowRoutes.end()) {
        (this->*slow->second)(call, answer);
        return std::nullopt;
    }
    // Exact routes go before the families, so a registered path keeps its own handler even if a
    // family's pattern would match it as well.
    if (handler != m_routes.end()) return (this->*handler->second)(call);
    if (matchRoute) return Matches(call);
    if (tournamentRoute) return Tournaments(call);
    if (turnRoute) return TournamentTurns(call);
    if (purchaseRoute) return MarketPurchase(call);
    if (achievementRoute) return ClaimAchievement(call);
    if (replayRoute) return Replay(call);
    if (account) return (this->*account)(call);
    // Reached only when no handler and no family matched. In that case the search above either set
    // the fallback or returned an error, so it is not null here.
    return HttpReply::Json(200, fallback);
}

// ---------------------------------------------------------------- sign-in family

HttpReply ApiRoutes::SessionReply(const IssuedSession& s) const {
    // The flat form of a session, used for quick accounts and stored credentials; LoginResultReply
    // carries the same session in the nested form. The session id goes out under both "Auth" and
    // "SessionId", and AcceptSocket later expects those two headers to be equal.
    const std::string expiration = RoundTrip(s.expiresAt);
    Engine::Json::Writer w;
    w.BeginObject();
    WriteCredentials(w, s, expiration);
    w.Key("playerId");
    w.String(s.playerId);
    w.Key("Auth");
    w.String(s.sessionId);
    w.Key("SessionId");
    w.String(s.sessionId);
    w.Key("identityProvider");
    w.String("");
    w.Key("Expiration");
    w.String(expiration);
    w.Key("RefreshToken");
    w.String(s.refreshToken);
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

// Tells the lifetime twice: as a fixed time inside the credentials and as a length in seconds in
// "ExpiresIn". The refresh token also appears twice, in the nested result and at the top level,
// and both must stay the same value.
HttpReply ApiRoutes::LoginResultReply(const IssuedSession& s, bool firstTime) const {
    Engine::Json::Writer w;
    w.BeginObject();
    WriteCredentials(w, s, RoundTrip(s.expiresAt));
    w.Key("AuthenticationResult");
    w.BeginObject();
    w.Key("AccessToken");
    w.String(s.sessionId);
    w.Key("ExpiresIn");
    w.Int(PlayerStore::SESSION_SECONDS);
    w.Key("IdToken");
    w.String("");
    w.Key("RefreshToken");
    w.String(s.refreshToken);
    w.Key("TokenType");
    w.String("Bearer");
    w.EndObject();
    w.Key("Auth");
    w.String(s.sessionId);
    w.Key("SessionId");
    w.String(s.sessionId);
    w.Key("PlayerId");
    w.String(s.playerId);
    w.Key("IdentityProvider");
    w.String("");
    w.Key("FirstTimeInGame");
    w.Bool(firstTime);
    w.Key("RefreshToken");
    w.String(s.refreshToken);
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

namespace {

// The device the request comes from, as the app describes it in "x-wyf-device-info".
std::string DeviceOf(const HttpRequest& request) {
    // A missing or unreadable header gives an empty id, and the text "none" is folded into that
    // same case, so callers have one form of "no device" to handle.
    JsonBody info(request.Header("x-wyf-device-info"));
    std::string id = info.Text("deviceUniqueIdentifier");
    return id == "none" ? std::string() : id;
}

}  // namespace

// Creates an account without e-mail or password. The account limit is asked last, just before the
// store is written, so requests that fail the input or nickname checks do not get that far.
HttpReply ApiRoutes::QuickAccount(const Call& call) {
    JsonBody body(call.request.body);
    if (!body.ok) return HttpReply::JsonError(400, "the body is not a JSON object");
    std::string nickname = body.Text("nickname");
    if (std::optional<std::string> refusal =
            InputRules::CheckQuickAccount(nickname, body.Text("language"), DeviceOf(call.request)))
        return HttpReply::JsonError(400, *refusal);
    // A generated name passes through the same refusal check as a typed one on the next line.
    if (nickname.empty()) nickname = FreeNickname();
    if (std::optional<HttpReply> refusal = RefuseNickname(nickname, {})) return *refusal;
    if (!TakeAccountCreation(call.request)) return HttpReply::JsonError(429, TOO_MANY_ACCOUNTS);
    auto session =
        m_players.CreateQuickPlayer(nickname, body.Text("language"), DeviceOf(call.request), m_clock());
    if (!session) return HttpReply::JsonError(500, "the account could not be stored");
    return SessionReply(*session);
}

// Opens a new session for an existing account without a signature, so the player comes from a
// header. If the request is signed after all, Route has already compared that header with the
// signed-in player.
HttpReply ApiRoutes::StoredCredentials(const Call& call) {
    const std::string playerId = call.request.Header("X-Wyf-Identity-Id");
    if (playerId.empty()) return HttpReply::JsonError(400, "no player named");
    // The device's identifier is the install's secret: only the quick account it made signs in
    // here; the app signs out and starts afresh on a refusal.
    switch (m_players.CheckDevice(playerId, DeviceOf(call.request))) {
        case PlayerStore::DeviceCheck::Ok:
            break;
        case PlayerStore::DeviceCheck::UnknownPlayer:
            return HttpReply::JsonError(404, "no such player");
        case PlayerStore::DeviceCheck::Refused:
            return HttpReply::JsonError(403, "this account does not sign in from this device");
    }
    auto session = m_players.NewSession(playerId, m_clock());
    if (!session) return HttpReply::JsonError(500, "the session could not be stored");
    return SessionReply(*session);
}

// Drops the key's times that have left the window, then tells whether the rest reach the limit.
// With since at 100, the times 90, 100 and 130 shrink to 130, which is full for a limit of 1.
// Times are appended as the clock runs, so the oldest stand in front and the loop can stop at the
// first recent one.
bool ApiRoutes::Attempts::Full(const std::string& key, std::int64_t since, int limit) {
    auto found = byKey.find(key);
    if (found == byKey.end()) return false;
    std::deque<std::int64_t>& times = found->second;
    while (!times.empty() && times.front() <= since) times.pop_front();
    if (times.empty()) {
        // Keys without times are removed, because Add reads the last time of every key while
        // sweeping and an empty queue has none. The reference into the entry is dead after this,
        // hence the return at once.
        byKey.erase(found);
        return false;
    }
    return static_cast<int>(times.size()) >= limit;
}

void ApiRoutes::Attempts::Add(const std::string& key, std::int64_t now, std::int64_t since) {
    // Keys whose failures are all old go now and then, so that the map keeps to the window's.
    if (byKey.size() >= sweepAt) {
        // The last time of a key is its newest, so when that one is old, all of them are.
        std::erase_if(byKey, [since](const auto& entry) { return entry.second.back() <= since; });
        // The next sweep waits until the map has doubled, with 1024 as the floor: 3000 keys left
        // over put it at 6000. The cost of walking the map is thus spread over many additions.
        sweepAt = std::max<std::size_t>(1024, byKey.size() * 2);
    }
    byKey[key].push_back(now);
}

// Books the attempt as failed before the password is checked, and SignInSucceeded takes it back.
// Attempts whose checks are still running therefore count already, and a burst cannot slip under
// the limit together. An attempt refused here is not booked, so the wait does not grow with
// further tries.
bool ApiRoutes::SignInThrottled(const std::string& email, const std::string& client) {
    const std::int64_t now = m_clock();
    const std::int64_t since = now - m_signInLimits.windowSeconds;
    // Both counts are taken before either is tested, so both queues are trimmed even when the
    // first one is already full.
    const bool byEmail = m_failedByEmail.Full(email, since, m_signInLimits.perEmail);
    const bool byClient = m_failedByClient.Full(client, since, m_signInLimits.perClient);
    if (byEmail || byClient) return true;
    m_failedByEmail.Add(email, now, since);
    m_failedByClient.Add(client, now, since);
    return false;
}

void ApiRoutes::SignInSucceeded(const std::string& email, const std::string& client) {
    // The owner's own failures go; the client's other ones stay (one good account must not clear
    // a client's guesses at others).
    m_failedByEmail.byKey.erase(email);
    auto mine = m_failedByClient.byKey.find(client);
    // The client's entry may be gone by now: its times can leave the window and be swept while the
    // password is being checked.
    if (mine == m_failedByClient.byKey.end()) return;
    // The entries are bare times with no mark of the attempt behind them, so the newest one is
    // taken off for the attempt that succeeded.
    mine->second.pop_back();
    // Keeps the rule that no key stays with an empty queue, which Add needs when it reads the
    // newest time.
    if (mine->second.empty()) m_failedByClient.byKey.erase(mine);
}

// Counts the attempt, checks the password through Offload and opens the session in the
// continuation. An unknown e-mail, a wrong password and an account that gets no session all
// receive the same 401.
void ApiRoutes::SignIn(const Call& call, Answerer answer) {
    JsonBody body(call.request.body);
    if (!body.ok) return answer(HttpReply::JsonError(400, "the body is not a JSON object"));
    std::string email = body.Text("username");
    std::string password = body.Text("password");
    if (email.empty() || password.empty())
        return answer(HttpReply::JsonError(400, "username and password are needed"));
    // Lowered before the limit is asked, so spellings that differ only in case share one count and
    // one account lookup.
    email = PlayerStore::Lowered(std::move(email));
    const std::string client = call.request.peer;
    // The app reads this text as its "too many requests" error.
    if (SignInThrottled(email, client)) return answer(HttpReply::JsonError(429, "too_many_requests"));
    std::optional<PlayerStore::PasswordRecord> stored = m_players.FindPassword(email);
    // An unknown e-mail is checked against a stand-in hash: it costs what a known one costs.
    std::string hash = stored ? stored->hash : PlayerStore::StandInHash();
    // Carries the result from the check to the continuation. It is shared because both functions
    // outlive this call when the work is offloaded, and neither can refer to a local of the other.
    auto matches = std::make_shared<bool>(false);
    auto check = [matches, password = std::move(password), hash = std::move(hash)] {
        *matches = PlayerStore::CheckPassword(password, hash);
    };
    Offload(std::move(check), [this, matches, stored, email, client, answer = std::move(answer)] {
        // A deleted account has no session to give: refused as a wrong password is.
        auto session = stored && *matches ? m_players.NewSession(stored->playerId, m_clock()) : std::nullopt;
        if (!session) return answer(HttpReply::JsonError(401, "wrong e-mail or password"));
        // Comes after the session exists: a right password for an account that gets no session
        // leaves its failed attempt on the books.
        SignInSucceeded(email, client);
        answer(LoginResultReply(*session, false));
    });
}

HttpReply ApiRoutes::Refresh(const Call& call) {
    JsonBody body(call.request.body);
    if (!body.ok) return HttpReply::JsonError(400, "the body is not a JSON object");
    std::string token = body.Text("refreshToken");
    if (token.empty()) return HttpReply::JsonError(400, "no refresh token");
    // Filled by the store with the ids of the sessions that this refresh brings to an end. Their
    // sockets are closed only after the refresh has succeeded, so a refused token disturbs no open
    // channel.
    std::vector<std::string> ended;
    auto session = m_players.Refresh(token, m_clock(), &ended);
    if (!session) return HttpReply::JsonError(401, "the refresh token is not valid");
    // The old session's keys no longer sign; its push channel goes with it.
    EndSessionSockets(ended);
    return LoginResultReply(*session, false);
}

namespace {

// Confirms a registration without handing out credentials, even after SignUp, where the store has
// just made a session; of that session only the player id is used.
HttpReply RegisteredReply(const std::string& playerId) {
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("playerId");
    w.String(playerId);
    w.Key("registered");
    w.Bool(true);
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

}  // namespace

// The inexpensive refusals come first and the password hash last, so a request that cannot succeed
// does not cost a hash. The account is written in the continuation.
void ApiRoutes::SignUp(const Call& call, Answerer answer) {
    JsonBody body(call.request.body);
    if (!body.ok) return answer(HttpReply::JsonError(400, "the body is not a JSON object"));
    std::string email = body.Text("email");
    std::string password = body.Text("password");
    std::string nickname = body.Text("nickname");
    if (std::optional<std::string> refusal =
            InputRules::CheckSignUp(email, password, nickname, body.Text("language")))
        return answer(HttpReply::JsonError(400, *refusal));
    if (nickname.empty()) {
        nickname = email.substr(0, email.find('@'));
        if (RefuseNickname(nickname, {})) nickname = FreeNickname();
    }
    if (std::optional<HttpReply> refusal = RefuseNickname(nickname, {})) return answer(std::move(*refusal));
    // An early answer that saves the hash. It does not reserve the address, so the continuation
    // must still cope with a refusal by the store.
    if (m_players.EmailTaken(email))
        return answer(HttpReply::JsonError(409, "the e-mail is already registered"));
    if (!TakeAccountCreation(call.request)) return answer(HttpReply::JsonError(429, TOO_MANY_ACCOUNTS));
    // Starts empty and stays so if hashing fails; the continuation reads an empty text as a
    // failure and does not ask the store for an account.
    auto hash = std::make_shared<std::string>();
    Offload([hash, password = std::move(password)] { *hash = PlayerStore::HashPassword(password); },
            [this, hash, email, nickname, language = body.Text("language"), answer = std::move(answer)] {
                // The e-mail may have gone to another sign-up meanwhile: the store checks again.
                auto session = hash->empty()
                                   ? std::nullopt
                                   : m_players.CreateEmailPlayer(email, *hash, nickname, language, m_clock());
                if (!session) return answer(HttpReply::JsonError(409, "the account could not be made"));
                answer(RegisteredReply(session->playerId));
            });
}

// Keeps the player id and adds an e-mail and a password to it. The path is not among the open
// routes, so Route fills in the player from the signature.
void ApiRoutes::SignUpGuest(const Call& call, Answerer answer) {
    // Signed: the quick account of the caller becomes an e-mail account.
    if (call.playerId.empty()) return answer(HttpReply::JsonError(403, "a guest registers signed in"));
    JsonBody body(call.request.body);
    if (!body.ok) return answer(HttpReply::JsonError(400, "the body is not a JSON object"));
    std::string email = body.Text("email");
    std::string password = body.Text("password");
    const std::string nickname = body.Text("nickname");
    if (std::optional<std::string> refusal = InputRules::CheckSignUp(email, password, nickname))
        return answer(HttpReply::JsonError(400, *refusal));
    // An empty nickname is allowed and goes on to the store as it is; no name is generated here,
    // unlike in SignUp. The check is given the caller's id, where a new account passes none.
    if (!nickname.empty())
        if (std::optional<HttpReply> refusal = RefuseNickname(nickname, call.playerId))
            return answer(std::move(*refusal));
    auto hash = std::make_shared<std::string>();
    Offload([hash, password = std::move(password)] { *hash = PlayerStore::HashPassword(password); },
            [this, hash, playerId = call.playerId, email, nickname, answer = std::move(answer)] {
                // An empty hash becomes a failure without a call to the store, so no account can
                // be registered with an unusable password record.
                const PlayerStore::GuestRegistration outcome =
                    hash->empty() ? PlayerStore::GuestRegistration::Failed
                                  : m_players.RegisterGuest(playerId, email, *hash, nickname);
                switch (outcome) {
                    case PlayerStore::GuestRegistration::Ok:
                        return answer(RegisteredReply(playerId));
                    case PlayerStore::GuestRegistration::EmailTaken:
                        return answer(HttpReply::JsonError(409, "the e-mail is already registered"));
                    case PlayerStore::GuestRegistration::NicknameTaken:
                        return answer(HttpReply::JsonError(409, NICKNAME_TAKEN));
                    case PlayerStore::GuestRegistration::AlreadyRegistered:
                        return answer(HttpReply::JsonError(409, "the player is registered already"));
                    default:
                        return answer(HttpReply::JsonError(500, "the account could not be stored"));
                }
            });
}

// Does not test whether the body was readable: a broken one gives an empty e-mail and gets the
// same 400 as a missing one.
HttpReply ApiRoutes::CheckEmail(const Call& call) {
    JsonBody body(call.request.body);
    std::string email = body.Text("email");
    if (email.empty()) return HttpReply::JsonError(400, "no e-mail");
    // The client takes exactly the text "email_OK" for a free address.
    if (m_players.EmailTaken(email)) return HttpReply::JsonError(409, "the e-mail is already registered");
    return {200, {{"Content-Type", "text/plain"}}, "email_OK"};
}

// ---------------------------------------------------------------- start-up and player

std::optional<std::string> ApiRoutes::StartFile(const std::string& name) const {
    // Opened and read anew on every call, so handlers that ask per request see a changed file at
    // once, while bets and tournaments stay as Prepare read them. Binary mode keeps line ends
    // unchanged. A file that cannot be opened gives none.
    std::ifstream in(m_assets / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

HttpReply ApiRoutes::GamesConfig(const Call&) {
    std::optional<std::string> text = StartFile("games-config.json");
    if (!text) return HttpReply::JsonError(500, "the games configuration is missing");
    return HttpReply::Json(200, std::move(*text));
}

// Builds the record with the writer and then splices in the members of other JSON objects:
// missions, wallet and recording switches. Each of these is optional and is left out when it is
// missing or empty, so the record itself still goes out.
HttpReply ApiRoutes::Player(const Call& call) {
    std::optional<PlayerRecord> player = m_players.FindPlayer(call.playerId);
    if (!player) return HttpReply::JsonError(404, "no such player");
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("playerId");
    w.String(player->playerId);
    w.Key("nickname");
    w.String(player->nickname);
    w.Key("email");
    w.String(player->email);
    w.Key("language");
    w.String(player->language);
    w.Key("real");
    w.Double(Money(player->realCents));
    w.Key("fake");
    w.Double(Money(player->practiceCents));
    w.Key("bonus");
    w.Double(0);
    w.Key("stars");
    w.Double(0);
    w.Key("created");
    w.String(RoundTrip(player->createdAt));
    w.Key("changes");
    w.Int(NicknameChanges(player->playerId));
    // The lobby's match cards of the asking game (every game's when none is named).
    const std::string game = call.request.Header("X-Wyf-Game-Id");
    w.Key("multiPlayerBets");
    w.BeginArray();
    // Cards follow the order of the bets file, which the map alone would not keep.
    for (const std::string& id : m_betOrder) {
        const BetOffer& bet = m_bets.at(id);
        if (!game.empty() && bet.gameId != game) continue;
        WriteBetCard(w, bet, call.playerId);
    }
    w.EndArray();
    // The asking game's counts and best scores: the app shows its tutorial until a match is counted.
    if (!game.empty()) {
        w.Key("gameStats");
        WriteGameStats(w, m_matches.GameStats().Find(call.playerId, game, m_clock()));
    }
    w.EndObject();
    std::string reply = w.Take();
    // The player's missions join the record as "rewards/missions" answers them: the offers tab
    // lays out its missions section from the record.
    std::string missions;
    // The members go in just before the closing brace, which is the last character: {"a":1} with
    // "b":2 becomes {"a":1,"b":2}. The comma in front is right because the record already has
    // members. Nothing looks for names used twice, so a spliced object must not repeat a member
    // written above.
    if (PlayerMissions(call.playerId, &missions)) {
        const std::string fields = ObjectMembers(missions);
        if (!fields.empty()) reply.insert(reply.size() - 1, "," + fields);
    }
    // The wallet's presets, practice-money packs and free-deposit limit, as the start-up file
    // holds them: its fields join the record.
    if (std::optional<std::string> wallet = StartFile("wallet.json")) {
        const std::string fields = ObjectMembers(*wallet);
        if (!fields.empty()) reply.insert(reply.size() - 1, "," + fields);
    }
    // Which recorder records the player's matches, and whether its blocks are backed up.
    if (std::optional<std::string> recording = RecordingSwitches()) {
        const std::string fields = ObjectMembers(*recording);
        if (!fields.empty())
            reply.insert(reply.size() - 1, "," + fields);
        else
            Engine::Debug::LogWarning("ZuvBackEnd: recording.json is not an object; the app's defaults hold");
    }
    return HttpReply::Json(200, std::move(reply));
}

// Writes one complete object, so the caller must be inside an array or have written a key. The fee
// appears both as a bare number and as an amount with a currency, and so does the prize; both
// forms come from the same cents and must stay equal.
void ApiRoutes::WriteBetCard(Engine::Json::Writer& w, const BetOffer& bet, const std::string& playerId) {
    const char* currency = bet.practice ? "GG" : "EUR";
    // Writes the value only; the key has to be written just before each call.
    auto amount = [&w, currency](std::int64_t cents) {
        w.BeginObject();
        w.Key("amount");
        w.Double(Money(cents));
        w.Key("currencyId");
        w.String(currency);
        w.EndObject();
    };
    w.BeginObject();
    w.Key("id");
    w.String(bet.id);
    w.Key("name");
    w.String(bet.name);
    w.Key("title");
    WriteLocalized(w, bet.name);
    w.Key("currency");
    w.String(currency);
    w.Key("amount");
    w.Double(Money(bet.feeCents));
    w.Key("total");
    w.Double(Money(bet.prizeCents));
    w.Key("entry");
    amount(bet.feeCents);
    w.Key("mainPrize");
    amount(bet.prizeCents);
    // The bet has a single prize, so the pot is a list with one position that holds the whole
    // amount.
    w.Key("prizesPot");
    w.BeginArray();
    w.BeginObject();
    w.Key("position");
    w.Int(1);
    w.Key("prizes");
    w.BeginArray();
    w.BeginObject();
    w.Key("prize");
    amount(bet.prizeCents);
    w.Key("cups");
    w.Int(0);
    w.EndObject();
    w.EndArray();
    w.EndObject();
    w.EndArray();
    w.Key("multiPlayer");
    w.Int(bet.multiPlayer);
    w.Key("boxColor");
    w.String(bet.boxColor);
    w.Key("background");
    w.String(bet.background);
    // Both members are left out for ordinary bets, so their absence is what marks a card as not
    // part of the onboarding.
    if (bet.onBoardingOrder > 0) {
        w.Key("isOnBoarding");
        w.Bool(true);
        w.Key("onBoardingOrder");
        w.Int(bet.onBoardingOrder);
    }
    if (bet.achievement) {
        w.Key("achievement");
        WriteAchievement(w, bet, playerId);
    }
    w.EndObject();
}

HttpReply ApiRoutes::ActiveGames(const Call&) {
    // The games this back end runs matches of, in the order of the bets file: the app's games grid
    // shows the built games among them, in this order.
    std::vector<std::string> games;
    // Several bets may share a game. Each game is added when it is first met, which leaves the
    // list without repeats and in file order.
    for (const std::string& id : m_betOrder) {
        const std::string& game = m_bets.at(id).gameId;
        if (std::find(games.begin(), games.end(), game) == games.end()) games.push_back(game);
    }
    Engine::Json::Writer w;
    w.BeginArray();
    for (const std::string& game : games) {
        w.BeginObject();
        w.Key("id");
        w.String(game);
        w.EndObject();
    }
    w.EndArray();
    return HttpReply::Json(200, w.Take());
}

// The parse only checks the file; what is sent is the file's own text, so members this code does
// not know reach the app unchanged.
HttpReply ApiRoutes::BattleCups(const Call&) {
    // The running cup of the start-up file; a damaged file shows no battle-cups button.
    std::optional<std::string> text = StartFile("battle-cups.json");
    Engine::Json::Document doc;
    if (!text || !doc.Parse(*text) || !doc.Root().IsObject())
        return HttpReply::JsonError(500, "no battle cup is set up");
    return HttpReply::Json(200, std::move(*text));
}

// Unlike the battle cups and the ranking, a missing or damaged file is not an error here: the
// reply is a 200 with a countdown of 0.
HttpReply ApiRoutes::LeagueMetadata(const Call&) {
    // The running season of the start-up file; a damaged file reads as no season.
    std::optional<std::string> text = StartFile("league-metadata.json");
    Engine::Json::Document doc;
    if (!text || !doc.Parse(*text) || !doc.Root().IsObject())
        return HttpReply::Json(200, R"({"countdown":0})");
    return HttpReply::Json(200, std::move(*text));
}

HttpReply ApiRoutes::LeagueRanking(const Call& call) {
    // "currency=gg" is the practice league; anything else the real-money one.
    const std::string& query = call.request.query;
    const bool practice = query.find("currency=gg") != std::string::npos;
    std::optional<std::string> text =
        StartFile(practice ? "league-ranking-gg.json" : "league-ranking-eur.json");
    Engine::Json::Document doc;
    if (!text || !doc.Parse(*text) || !doc.Root().IsObject())
        return HttpReply::JsonError(500, "no league ranking is set up");
    return HttpReply::Json(200, std::move(*text));
}

namespace {

// What the history calls a movement of the ledger: the app names its row by it.
std::string HistoryName(const std::string& kind) {
    // The kinds that all show as rewards; any other kind keeps its own name. "premium_ad" is the
    // kind PremiumAdClaim gives its movements, so the two texts have to agree, and a new kind of
    // reward needs an entry here to be shown as one.
    for (const char* reward : {"start", "loyalty", "roulette", "mission", "achievement", "premium_ad"})
        if (kind == reward) return "rewards";
    return kind;
}

}  // namespace

HttpReply ApiRoutes::Transactions(const Call& call) {
    // The player's own movements, newest first; the last part of the path keeps one balance:
    // "real" real money, "fake" practice money, "stars" stars (none are kept here).
    constexpr int HISTORY_LIMIT = 200;
    const std::string_view path = call.request.path;
    // Three states: false keeps real money, true keeps practice money, and none, for the plain
    // path, keeps both. The stars path does not ask the ledger and answers an empty list with a
    // count of 0.
    std::optional<bool> practice;
    if (path.ends_with("/real"))
        practice = false;
    else if (path.ends_with("/fake"))
        practice = true;
    MovementFile file;
    if (!path.ends_with("/stars")) {
        std::optional<std::vector<MovementRecord>> movements =
            m_ledger.Movements(call.playerId, practice, HISTORY_LIMIT);
        if (!movements) return HttpReply::JsonError(500, "the movements cannot be read");
        for (const MovementRecord& m : *movements) {
            Movement row;
            row.id = std::to_string(m.id);
            row.betId = m.detail.betId;
            row.gameId = m.detail.gameId;
            row.matchId = m.detail.matchId;
            row.tournId = m.detail.tournamentId;
            row.name = HistoryName(m.kind);
            row.subName = m.detail.subName;
            row.created = RoundTrip(m.at);
            row.amount = Money(m.amountCents);
            row.type = m.practice ? "F" : "R";
            row.balance = Money(m.balanceCents);
            row.currency = m.practice ? "GG" : "EUR";
            file.items.push_back(std::move(row));
        }
    }
    file.count = static_cast<int32_t>(file.items.size());
    return HttpReply::Json(200, Engine::Json::ToJson(file));
}

// ---------------------------------------------------------------- matches

namespace {

// Writes one entry of the "players" list in MatchEndJson, for the player and the opponent alike,
// so both have the same members.
void WritePlayer(Engine::Json::Writer& w, const std::string& id, const std::string& nickname, double score,
                 const std::string& result, const std::string& video) {
    w.BeginObject();
    w.Key("id");
    w.String(id);
    w.Key("score");
    w.Double(score);
    w.Key("nickname");
    w.String(nickname);
    w.Key("video");
    w.String(video);
    w.Key("result");
    w.String(result);
    w.EndObject();
}

// The opponent's view of the result: W and L change places, and any other text, including an empty
// one, is the same for both sides.
std::string Opposite(const std::string& result) {
    return result == "W" ? "L" : result == "L" ? "W" : result;
}

}  // namespace

// The reply to a newly made match: the ids, the token and the two players, without scores. The
// player's entry comes first and the opponent's second. A player record that cannot be found gives
// an empty nickname instead of an error.
HttpReply ApiRoutes::MatchReply(const MatchRecord& m) const {
    std::optional<PlayerRecord> player = m_players.FindPlayer(m.playerId);
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("id");
    w.String(m.id);
    w.Key("status");
    w.String(m.ended ? "E" : "M");
    w.Key("gameId");
    w.String(m.gameId);
    w.Key("token");
    w.String(m.token);
    w.Key("date");
    w.String(m.tokenDate);
    w.Key("players");
    w.BeginArray();
    w.BeginObject();
    w.Key("id");
    w.String(m.playerId);
    w.Key("nickname");
    w.String(player ? player->nickname : std::string());
    w.Key("video");
    w.String(MatchVideoAddress(m.gameId, m.id, m.playerId));
    w.EndObject();
    w.BeginObject();
    w.Key("id");
    w.String(m.opponentId);
    w.Key("nickname");
    w.String(m.opponentName);
    w.Key("video");
    w.String(MatchVideoAddress(m.gameId, OpponentMatchId(m), m.opponentId));
    w.EndObject();
    w.EndArray();
    w.Key("chl");
    w.Bool(false);
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

HttpReply ApiRoutes::MatchHistory(const Call& call) {
    // The my-games list: the player's latest matches, newest first, as the result records.
    constexpr int HISTORY_LIMIT = 50;
    // The list is put together as text, because MatchEndJson already returns finished objects. The
    // flag sets a comma before every entry but the first, so no matches at all gives a valid empty
    // list.
    std::string body = R"({"items":[)";
    bool first = true;
    for (const MatchRecord& match : m_matches.History(call.playerId, HISTORY_LIMIT)) {
        if (!first) body += ',';
        first = false;
        body += MatchEndJson(match);
    }
    body += "]}";
    return HttpReply::Json(200, std::move(body));
}

// The one form of a match record, shared by the history, a single match and the reply to its end.
// Fee, prize and kind of money come from the stored match, so a later change of the bets file does
// not rewrite old results. Only the bet's name is looked up, and it is empty when the bet is no
// longer offered.
std::string ApiRoutes::MatchEndJson(const MatchRecord& m) const {
    std::optional<PlayerRecord> player = m_players.FindPlayer(m.playerId);
    auto bet = m_bets.find(m.betId);
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("id");
    w.String(m.id);
    w.Key("gameId");
    w.String(m.gameId);
    w.Key("date");
    w.String(RoundTrip(m.createdAt));
    w.Key("bet");
    w.BeginObject();
    w.Key("id");
    w.String(m.betId);
    w.Key("currency");
    w.String(m.practice ? "fake" : "real");
    // The kind of prize and the entry as the result screen reads them ("R" real money, "F" practice).
    w.Key("type");
    w.String(m.practice ? "F" : "R");
    w.Key("entry");
    w.BeginObject();
    w.Key("amount");
    w.Double(Money(m.feeCents));
    w.Key("currencyId");
    w.String(m.practice ? "GG" : "EUR");
    w.EndObject();
    w.Key("name");
    w.String(bet != m_bets.end() ? bet->second.name : std::string());
    w.Key("amount");
    w.Double(Money(m.feeCents));
    w.Key("total");
    w.Double(Money(m.prizeCents));
    w.EndObject();
    w.Key("players");
    w.BeginArray();
    WritePlayer(w, m.playerId, player ? player->nickname : std::string(), m.lastScore, m.result,
                MatchVideoAddress(m.gameId, m.id, m.playerId));
    // The opponent's score shows once the match is over; its video is that of its own match.
    WritePlayer(w, m.opponentId, m.opponentName, m.ended ? m.opponentScore : 0, Opposite(m.result),
                MatchVideoAddress(m.gameId, OpponentMatchId(m), m.opponentId));
    w.EndArray();
    w.Key("status");
    w.String(m.ended ? "E" : "M");
    w.Key("result");
    w.String(m.result);
    w.Key("winner");
    // Only W and L name a winner; for any other result the member stays empty.
    w.String(m.result == "W" ? m.playerId : m.result == "L" ? m.opponentId : std::string());
    w.Key("created");
    w.String(RoundTrip(m.createdAt));
    w.Key("updated");
    // A running match has no end time yet, so its creation time stands in for the last change.
    w.String(RoundTrip(m.ended ? m.endedAt : m.createdAt));
    w.Key("token");
    w.String(m.token);
    w.Key("score");
    w.Double(m.lastScore);
    w.Key("matchId");
    w.String(m.id);
    w.Key("rivalName");
    w.String(m.opponentName);
    w.EndObject();
    return w.Take();
}

// Serves three requests: a GET under "bet/" makes a match, a GET with an id reads one, and a POST
// to its "event" takes a running or final score. The "bet/" form has to be tested first, or "bet"
// would be read as a match id.
HttpReply ApiRoutes::Matches(const Call& call) {
    constexpr std::string_view BET = "player/matches/bet/";
    const std::string& route = call.route;
    if (route.starts_with(BET)) {
        // Although it is a GET, this request changes state: it stores a match and is answered with
        // 402 when the balance does not cover the fee, so repeating it is not a plain read.
        if (call.request.method != "GET") return HttpReply::JsonError(405, "a bet's match is asked with GET");
        auto bet = m_bets.find(route.substr(BET.size()));
        if (bet == m_bets.end()) return HttpReply::JsonError(404, "no such bet");
        MatchRecord match;
        switch (m_matches.CreateMatch(call.playerId, bet->second, m_clock(), match)) {
            case MatchStore::Outcome::Ok:
                PushBalance(call.playerId, match.practice);
                return MatchReply(match);
            case MatchStore::Outcome::NoFunds:
                return HttpReply::JsonError(402, "the balance does not cover the entry fee");
            default:
                return HttpReply::JsonError(500, "the match could not be stored");
        }
    }
    // For "player/matches/m7/event" the rest is "m7/event", the id "m7" and the action "event".
    // With "player/matches/m7" the action is empty, and the size test keeps the cut from starting
    // past the end.
    std::string rest = route.substr(std::string_view("player/matches/").size());
    std::string matchId = rest.substr(0, rest.find('/'));
    std::string action = rest.size() > matchId.size() ? rest.substr(matchId.size() + 1) : std::string();
    if (matchId.empty()) return HttpReply::JsonError(404, "no match named");
    if (action.empty() && call.request.method == "GET") {
        std::optional<MatchRecord> match = m_matches.Find(call.playerId, matchId);
        if (!match) return HttpReply::JsonError(404, "no such match");
        return HttpReply::Json(200, MatchEndJson(*match));
    }
    if (action != "event" || call.request.method != "POST")
        return HttpReply::JsonError(404, "no such match route");
    if (InputRules::HasDuplicateKeys(call.request.body))
        return HttpReply::JsonError(400, InputRules::REPEATED_KEY);

    JsonBody body(call.request.body);
    if (!body.ok) return HttpReply::JsonError(400, "the body is not a JSON object");
    double score = 0;
    std::string type = body.Text("type");
    // The score must be a JSON number, also for the start marker; a number written as a text is
    // refused.
    if (!body.doc.Root().Find("score").GetDouble(score) || (type != "SCORE" && type != "END"))
        return HttpReply::JsonError(400, "an event needs a type (SCORE or END) and a score");
    // One reading of the clock serves the store, the statistics and the push message, so all three
    // speak of the same moment.
    const std::int64_t now = m_clock();
    if (type == "SCORE") {
        if (IsStartMarker(score)) return HttpReply::Json(200, "{}");
        switch (m_matches.AddScore(call.playerId, matchId, score, now)) {
            case MatchStore::Outcome::Ok:
                return HttpReply::Json(200, "{}");
            case MatchStore::Outcome::NotFound:
                return HttpReply::JsonError(404, "no such match");
            case MatchStore::Outcome::Ended:
                return HttpReply::JsonError(409, "the match is over");
            case MatchStore::Outcome::OutOfRange:
                return HttpReply::JsonError(400, "the score is outside the game's range");
            default:
                return HttpReply::JsonError(500, "the score could not be stored");
        }
    }
    MatchRecord match;
    // Set by the store when this very call settled the match. Without it the reply still carries
    // the result, but no verdict and no balance are pushed.
    bool settledNow = false;
    switch (m_matches.EndMatch(call.playerId, matchId, score, now, match, settledNow)) {
        case MatchStore::Outcome::Ok:
            break;
        case MatchStore::Outcome::NotFound:
            return HttpReply::JsonError(404, "no such match");
        case MatchStore::Outcome::OutOfRange:
            return HttpReply::JsonError(400, "the score is outside the game's range");
        default:
            return HttpReply::JsonError(500, "the end could not be stored");
    }
    std::string result = MatchEndJson(match);
    Engine::Json::Writer stats;
    WriteGameStats(stats, m_matches.GameStats().Find(call.playerId, match.gameId, now));
    // Puts the statistics before the closing brace of the record. This comes after EndMatch, so
    // they are read from the store once the match is over.
    result.insert(result.size() - 1, R"(,"gameStats":)" + stats.Take());
    // The push text is built from the same record as the reply, so it must be done before the
    // record is moved into the reply below.
    if (settledNow) {
        // The verdict on the push channel: the settled record under "match".
        Push(call.playerId, R"({"action":"matchEnd","timeStamp":)" + std::to_string(now * 1000) +
                                R"(,"match":)" + result + "}");
        PushBalance(call.playerId, match.practice);
    }
    return HttpReply::Json(200, std::move(result));
}

// ---------------------------------------------------------------- tournaments

bool ApiRoutes::LoadTournaments() {
    // A missing file is accepted and means that there are no tournaments. A file that is there but
    // damaged, or one bad entry in it, fails the load and with it Prepare.
    std::optional<std::string> text = StartFile("tournaments.json");
    if (!text) return true;
    Engine::Json::Document doc;
    if (!doc.Parse(*text) || !doc.Root().IsArray()) return false;
    for (Engine::Json::Value item = doc.Root().FirstChild(); item; item = item.Next()) {
        TournamentOffer offer;
        std::string_view text;
        double number = 0;
        if (!item.Find("id").GetString(text) || text.empty()) return false;
        offer.id = std::string(text);
        if (!item.Find("gameId").GetString(text)) return false;
        offer.gameId = std::string(text);
        // Any other type text is ignored and the offer keeps its default, so the app sees no type
        // outside these two unless that default is one.
        if (item.Find("type").GetString(text) && (text == "tournament" || text == "event"))
            offer.type = std::string(text);
        if (item.Find("name").GetString(text)) offer.name = std::string(text);
        if (item.Find("rules").GetString(text)) offer.rules = std::string(text);
        if (item.Find("currency").GetString(text)) offer.practice = text != "real";
        if (!item.Find("fee").GetDouble(number) || number < 0) return false;
        offer.feeCents = static_cast<std::int64_t>(number * 100 + 0.5);
        if (item.Find("maxPlayers").GetDouble(number) && number >= 0)
            offer.maxPlayers = static_cast<int>(number);
        if (item.Find("daysOpen").GetDouble(number) && number >= 1) offer.daysOpen = static_cast<int>(number);
        // One prize without a position of at least 1 or with a negative amount fails the whole
        // file, so the payout does not have to deal with such a place. Amounts are rounded to
        // cents as in LoadBets.
        for (Engine::Json::Value prize = item.Find("prizes").FirstChild(); prize; prize = prize.Next()) {
            double position = 0, amount = 0;
            if (!prize.Find("position").GetDouble(position) || !prize.Find("amount").GetDouble(amount) ||
                position < 1 || amount < 0)
                return false;
            offer.prizes.push_back(
                {static_cast<int>(position), static_cast<std::int64_t>(amount * 100 + 0.5)});
        }
        for (Engine::Json::Value rival = item.Find("rivals").FirstChild(); rival; rival = rival.Next()) {
            TournamentOffer::Rival r;
            if (!rival.Find("nickname").GetString(text)) return false;
            r.nickname = std::string(text);
            rival.Find("score").GetDouble(r.score);
            offer.rivals.push_back(std::move(r));
        }
        offer.scores = m_matches.RangeOf(offer.gameId);
        // The same rule as for bets: a repeated id replaces the offer but keeps its first place,
        // and every listed id has an offer behind it.
        if (!m_tournamentOffers.contains(offer.id)) m_tournamentOrder.push_back(offer.id);
        m_tournamentOffers[offer.id] = std::move(offer);
    }
    return true;
}

std::pair<std::string, std::string> ApiRoutes::TournamentWindow(const TournamentOffer& offer) const {
    // Periods are counted from the Unix epoch, so the index times the length is the start: index 2
    // with 86400 seconds runs from 172800 to 259200. The end is also the next period's start. No
    // start time is stored, so changing an offer's length shifts its periods.
    const std::int64_t start = offer.PeriodAt(m_clock()) * offer.PeriodSeconds();
    return {RoundTrip(start), RoundTrip(start + offer.PeriodSeconds())};
}

// Pays every ended period and works out when to look again. Route compares the clock with
// m_nextSettlement on each request, so most requests cost one comparison. Without any offers the
// time stays at the largest value and nothing is ever due.
void ApiRoutes::SettleTournaments() {
    const std::int64_t now = m_clock();
    std::int64_t next = INT64_MAX;
    for (const auto& [id, offer] : m_tournamentOffers) {
        if (!m_tournaments.SettleEndedPeriods(offer, now)) {
            // Tried again on the next request.
            Engine::Debug::LogWarning("ApiRoutes: the prizes of tournament \"" + id +
                                      "\" could not be paid: " + m_db.LastError());
            // Makes the very next request due again. Offers handled after this one cannot push the
            // time back, since the ends of their running periods lie later than now and the
            // minimum keeps the earlier value.
            next = now;
            continue;
        }
        // The end of this offer's running period; the minimum over all offers is the first moment
        // at which there is something to pay.
        next = std::min(next, (offer.PeriodAt(now) + 1) * offer.PeriodSeconds());
    }
    m_nextSettlement = next;
}

// Offers have one text each, so the same text is written for all three languages. Used for bet
// cards as well as for tournament titles and rules.
void ApiRoutes::WriteLocalized(Engine::Json::Writer& w, std::string_view text) {
    w.BeginArray();
    for (const char* language : {"es", "en", "fr"}) {
        w.BeginObject();
        w.Key("lang");
        w.String(language);
        w.Key("name");
        w.String(text);
        w.EndObject();
    }
    w.EndArray();
}

// Writes one complete object for a list, a single tournament or the reply to a new turn. The token
// is that of the turn just made; the other callers pass an empty one.
void ApiRoutes::WriteTournament(Engine::Json::Writer& w, const TournamentOffer& offer,
                                const std::string& token) {
    const char* currency = offer.practice ? "GG" : "EUR";
    const char* moneyType = offer.practice ? "F" : "R";
    auto localized = [&w](const std::string& text) { WriteLocalized(w, text); };
    const auto [start, end] = TournamentWindow(offer);
    // The pot is the sum of the configured prizes and does not depend on how many players have
    // paid the fee.
    std::int64_t potCents = 0;
    for (const TournamentOffer::Prize& prize : offer.prizes) potCents += prize.amountCents;
    w.BeginObject();
    w.Key("id");
    w.String(offer.id);
    w.Key("type");
    w.String(offer.type);
    w.Key("title");
    localized(offer.name);
    w.Key("rules");
    localized(offer.rules);
    w.Key("fee");
    w.BeginObject();
    w.Key("type");
    w.String(moneyType);
    w.Key("amount");
    w.Double(Money(offer.feeCents));
    w.Key("currency");
    w.String(currency);
    w.EndObject();
    w.Key("pot");
    w.BeginObject();
    w.Key("type");
    w.String(moneyType);
    w.Key("amount");
    w.Double(Money(potCents));
    w.Key("currency");
    w.String(currency);
    w.EndObject();
    w.Key("rewards");
    w.BeginArray();
    for (const TournamentOffer::Prize& prize : offer.prizes) {
        w.BeginObject();
        w.Key("type");
        w.String(moneyType);
        w.Key("amount");
        w.Double(Money(prize.amountCents));
        w.Key("currency");
        w.String(currency);
        w.Key("position");
        w.Int(prize.position);
        w.EndObject();
    }
    w.EndArray();
    w.Key("maxPlayers");
    w.Int(offer.maxPlayers);
    w.Key("curPlayers");
    // The rivals from the start-up file count as players, so a tournament nobody has joined can
    // still show some.
    w.Int(static_cast<std::int64_t>(offer.rivals.size()) + m_tournaments.Players(offer.id));
    w.Key("date");
    w.String(start);
    w.Key("start");
    w.String(start);
    w.Key("end");
    w.String(end);
    w.Key("created");
    w.String(start);
    w.Key("state");
    w.String("P");
    w.Key("token");
    w.String(token);
    w.EndObject();
}

// The segments are "game", "tourns", an id or "actives", and at most one action. "actives" is
// tested before the id lookup, so a tournament with that id could not be read on its own.
HttpReply ApiRoutes::Tournaments(const Call& call) {
    const std::vector<std::string> parts = InputRules::Segments(call.route);
    const std::string& method = call.request.method;
    if (parts.size() == 3 && parts[2] == "actives" && method == "GET") {
        // The asking game's tournaments (every game's when none is named).
        const std::string game = call.request.Header("X-Wyf-Game-Id");
        Engine::Json::Writer w;
        w.BeginObject();
        w.Key("items");
        w.BeginArray();
        for (const std::string& id : m_tournamentOrder) {
            const TournamentOffer& offer = m_tournamentOffers.at(id);
            if (game.empty() || offer.gameId == game) WriteTournament(w, offer, "");
        }
        w.EndArray();
        w.Key("lastKey");
        w.String("");
        w.EndObject();
        return HttpReply::Json(200, w.Take());
    }
    if (parts.size() < 3 || parts.size() > 4) return HttpReply::JsonError(404, "no such tournament route");
    auto offer = m_tournamentOffers.find(parts[2]);
    if (offer == m_tournamentOffers.end()) return HttpReply::JsonError(404, "no such tournament");
    const std::string action = parts.size() == 4 ? parts[3] : std::string();
    if (action.empty() && method == "GET") {
        Engine::Json::Writer w;
        WriteTournament(w, offer->second, "");
        return HttpReply::Json(200, w.Take());
    }
    if (action == "players" && method == "GET") {
        // The board of the running period: the rivals of the start-up file and every player's best
        // turn ended in it.
        const std::vector<Standing> board =
            m_tournaments.Board(offer->second, offer->second.PeriodAt(m_clock()));
        Engine::Json::Writer w;
        w.BeginObject();
        w.Key("items");
        w.BeginArray();
        for (std::size_t i = 0; i < board.size(); ++i) {
            w.BeginObject();
            w.Key("playerId");
            w.String(board[i].playerId);
            w.Key("tournId");
            w.String(offer->first);
            w.Key("nickname");
            w.String(board[i].nickname);
            w.Key("score");
            w.Double(board[i].score);
            w.Key("video");
            w.String(TurnVideoAddress(offer->second.gameId, offer->first, board[i].turnId));
            w.Key("position");
            // Positions are the places on the board, counted from 1. Equal scores still get
            // different positions, in the order in which the board lists them.
            w.Int(static_cast<std::int64_t>(i + 1));
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
        return HttpReply::Json(200, w.Take());
    }
    if (action == "turn" && method == "POST") {
        if (InputRules::HasDuplicateKeys(call.request.body))
            return HttpReply::JsonError(400, InputRules::REPEATED_KEY);
        TurnRecord turn;
        switch (m_tournaments.CreateTurn(call.playerId, offer->second, m_clock(), turn)) {
            case TournamentStore::Outcome::Ok:
                break;
            case TournamentStore::Outcome::NoFunds:
                return HttpReply::JsonError(402, "the balance does not cover the entry fee");
            default:
                return HttpReply::JsonError(500, "the turn could not be stored");
        }
        // Only after the turn is stored, since the push reads the balance from the store and
        // should show it with the entry fee taken.
        PushBalance(call.playerId, offer->second.practice);
        Engine::Json::Writer w;
        w.BeginObject();
        w.Key("id");
        w.String(turn.id);
        w.Key("tournId");
        w.String(offer->first);
        w.Key("state");
        w.String("P");
        w.Key("tourn");
        WriteTournament(w, offer->second, turn.token);
        w.EndObject();
        return HttpReply::Json(200, w.Take());
    }
    return HttpReply::JsonError(404, "no such tournament route");
}

// Starts a turn or takes its running or final score, which comes as the last part of the path and
// not in the body. Ending a turn pays nothing here: prizes are paid by SettleTournaments once the
// period is over.
HttpReply ApiRoutes::TournamentTurns(const Call& call) {
    const std::vector<std::string> parts = InputRules::Segments(call.route);
    if (call.request.method != "POST") return HttpReply::JsonError(405, "a turn is changed with POST");
    if (InputRules::HasDuplicateKeys(call.request.body))
        return HttpReply::JsonError(400, InputRules::REPEATED_KEY);
    const std::string& tournamentId = parts[2];
    const std::string& turnId = parts[4];
    const std::string& action = parts[5];
    auto offer = m_tournamentOffers.find(tournamentId);
    if (offer == m_tournamentOffers.end()) return HttpReply::JsonError(404, "no such tournament");
    // Turns a store outcome into an error reply and is meant for failures only: Ok would fall into
    // the default and read as a 500, so each caller tests for it first.
    auto refusal = [](TournamentStore::Outcome outcome) {
        switch (outcome) {
            case TournamentStore::Outcome::NotFound:
                return HttpReply::JsonError(404, "no such turn");
            case TournamentStore::Outcome::NotStarted:
                return HttpReply::JsonError(409, "the turn has not started");
            case TournamentStore::Outcome::Ended:
                return HttpReply::JsonError(409, "the turn is over");
            case TournamentStore::Outcome::OutOfRange:
                return HttpReply::JsonError(400, "the score is outside the game's range");
            default:
                return HttpReply::JsonError(500, "the turn could not be stored");
        }
    };
    // The exact number of parts tells the forms apart: a start has six, while a score or an end
    // has a seventh that holds the number. Anything longer or shorter ends in the 404 below.
    if (action == "start" && parts.size() == 6) {
        TournamentStore::Outcome outcome = m_tournaments.StartTurn(call.playerId, tournamentId, turnId);
        return outcome == TournamentStore::Outcome::Ok ? HttpReply::Json(200, "{}") : refusal(outcome);
    }
    if ((action == "score" || action == "end") && parts.size() == 7) {
        std::optional<double> score = ScoreOf(parts[6]);
        if (!score) return HttpReply::JsonError(400, "the score is not a number");
        if (action == "score") {
            if (IsStartMarker(*score)) return HttpReply::Json(200, "{}");
            TournamentStore::Outcome outcome =
                m_tournaments.AddScore(call.playerId, offer->second, turnId, *score);
            return outcome == TournamentStore::Outcome::Ok ? HttpReply::Json(200, "{}") : refusal(outcome);
        }
        TurnRecord turn;
        TournamentStore::Outcome outcome =
            m_tournaments.EndTurn(call.playerId, offer->second, turnId, *score, m_clock(), turn);
        if (outcome != TournamentStore::Outcome::Ok) return refusal(outcome);
        Engine::Json::Writer w;
        w.BeginObject();
        w.Key("id");
        w.String(turn.id);
        w.Key("tournId");
        w.String(tournamentId);
        w.Key("score");
        // The score comes from the stored turn and not from the path, so the app sees what the
        // store recorded.
        w.Double(turn.score);
        w.Key("state");
        w.String("E");
        w.EndObject();
        return HttpReply::Json(200, w.Take());
    }
    return HttpReply::JsonError(404, "no such turn route");
}

// ---------------------------------------------------------------- push channel

bool ApiRoutes::AcceptSocket(int socketId, const HttpRequest& handshake) {
    // The app presents its session: the channel carries that player's notices only.
    const std::string sessionId = handshake.Header("SessionId");
    // Both headers must carry the same session id, just as the sign-in replies hand it out under
    // both names.
    if (sessionId.empty() || handshake.Header("Auth") != sessionId) return false;
    std::optional<std::string> player = m_players.FindSessionPlayer(sessionId, m_clock());
    if (!player) return false;
    // Has to be asked before the socket is added, because afterwards the player would count as
    // online through this very socket. A second channel of the same player thus announces nothing
    // new.
    const bool first = !IsOnline(*player);
    m_sockets[socketId] = *player;
    m_socketSessions[socketId] = sessionId;
    if (first) PushPresence(*player, true);
    return true;
}

void ApiRoutes::SocketReceived(int socketId, const SocketFrame& frame) {
    // A socket that was already ended may still deliver a frame while it closes; it is no longer
    // in the map and the frame is dropped.
    auto session = m_socketSessions.find(socketId);
    if (session == m_socketSessions.end()) return;
    // A session that expired since the channel opened is noticed on its next message.
    if (!m_players.FindSessionPlayer(session->second, m_clock())) return EndSocket(socketId);
    // Comes after the session check, so even a binary frame, which is otherwise ignored, leads to
    // the end of an expired session's channel.
    if (frame.binary) return;
    JsonBody message(frame.data);
    // The app's first frame and its heartbeat: a ping that wants a pong.
    if (message.Text("action") != "ping" || !m_push) return;
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("action");
    w.String("pong");
    w.Key("timeStamp");
    // Clock seconds turned into milliseconds, as in the other push messages.
    w.Int(m_clock() * 1000);
    w.EndObject();
    m_push(socketId, w.Take());
}

// Sends the text to every open channel of the player and does nothing when there is none; messages
// are not kept for later. The loop walks m_sockets itself, so m_push must not remove sockets from
// that map while it runs.
void ApiRoutes::Push(const std::string& playerId, const std::string& text) {
    if (!m_push) return;
    for (const auto& [socketId, player] : m_sockets)
        if (player == playerId) m_push(socketId, text);
}

// Reads the balances from the store, so it must be called after the money has moved. The flag only
// chooses the action's name; both balances are sent either way. An unknown player gets no message.
void ApiRoutes::PushBalance(const std::string& playerId, bool practice) {
    std::optional<PlayerRecord> player = m_players.FindPlayer(playerId);
    if (!player) return;
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("action");
    w.String(practice ? "playerFakeBalanceChange" : "playerRealBalanceChange");
    w.Key("timeStamp");
    w.Int(m_clock() * 1000);
    w.Key("balance");
    w.BeginObject();
    w.Key("real");
    w.Double(Money(player->realCents));
    w.Key("fake");
    w.Double(Money(player->practiceCents));
    w.Key("bonus");
    w.Double(0);
    w.Key("stars");
    w.Double(0);
    w.EndObject();
    w.EndObject();
    Push(playerId, w.Take());
}

// The connection is closed already, so the entry is only forgotten and no close is sent. After
// EndSocket this finds nothing left to do.
void ApiRoutes::SocketClosed(int socketId) {
    ForgetSocket(socketId);
}

// May be called twice for the same socket: the second call finds no entry and stops before the
// presence message, so the player is reported offline once.
void ApiRoutes::ForgetSocket(int socketId) {
    m_socketSessions.erase(socketId);
    auto closed = m_sockets.find(socketId);
    if (closed == m_sockets.end()) return;
    // A copy, because the name is still needed after the entry that holds it has been erased.
    const std::string player = closed->second;
    m_sockets.erase(closed);
    // Asked after the erase, so only the player's last channel leads to the offline notice.
    if (!IsOnline(player)) PushPresence(player, false);
}

void ApiRoutes::EndSocket(int socketId) {
    // Forgotten at once: nothing more is pushed on it while the close handshake runs.
    ForgetSocket(socketId);
    if (m_closeSocket) m_closeSocket(socketId, 1008, "the session has ended");
}

void ApiRoutes::EndSessionSockets(const std::vector<std::string>& sessionIds) {
    // The ids are gathered first and ended afterwards, because EndSocket erases from the map this
    // loop is walking.
    std::vector<int> ending;
    for (const auto& [socketId, sessionId] : m_socketSessions)
        if (std::find(sessionIds.begin(), sessionIds.end(), sessionId) != sessionIds.end())
            ending.push_back(socketId);
    for (int socketId : ending) EndSocket(socketId);
}

// Closes all channels of a player whatever their session, where EndSessionSockets goes by session
// id. The ids are again gathered first, since ending a socket changes m_sockets.
void ApiRoutes::EndPlayerSockets(const std::string& playerId) {
    std::vector<int> ending;
    for (const auto& [socketId, player] : m_sockets)
        if (player == playerId) ending.push_back(socketId);
    for (int socketId : ending) EndSocket(socketId);
}

}  // namespace BackEnd
