// A day of mixed traffic for several players, and after it, for each player, the balance the app
// reads equals the sum of the movements its history lists; the same with the real executable
// killed in the middle of a burst and started again.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Tests/BackEnd/BackEndProcess.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"
#include "Tests/BackEnd/WalletSteps.h"

namespace {

using Tests::BackEndClient;
using Tests::BackEndKeys;
using Tests::JsonField;

constexpr std::int64_t DAY = 86400;
constexpr const char* CUP = "solitaire-weekly-cup";

std::int64_t Cents(const nlohmann::json& amount) {
    return std::llround(amount.get<double>() * 100);
}

// A player as the test drives it: its device signs it in again after the session's hour.
struct Player {
    std::string nickname;
    std::string device;
    std::string playerId;
    BackEndKeys keys;
};

BackEndKeys KeysOf(const std::string& body) {
    return {JsonField(body, "/Credentials/AccessKeyId"), JsonField(body, "/Credentials/SecretKey"),
            JsonField(body, "/Credentials/SessionToken")};
}

std::string DeviceInfo(const Player& p) {
    return R"({"deviceUniqueIdentifier":")" + p.device + R"("})";
}

// The player's balances in cents and the sums of the movements its history lists, per balance.
struct Books {
    std::int64_t real = -1, practice = -1, realMovements = 0, practiceMovements = 0;
    std::map<std::string, int> byKind;  // how many movements of each history name
    nlohmann::json items;
};

Books BooksOf(const BackEndClient& client, const Player& p) {
    Books books;
    auto player = client.SendSigned("GET", "v1/player", p.keys);
    EXPECT_EQ(player.status, 200) << player.body << player.error;
    auto record = nlohmann::json::parse(player.body, nullptr, false);
    if (record.is_discarded()) return books;
    books.real = Cents(record["real"]);
    books.practice = Cents(record["fake"]);
    auto history = client.SendSigned("GET", "v1/player/transactions", p.keys);
    EXPECT_EQ(history.status, 200) << history.body;
    auto list = nlohmann::json::parse(history.body, nullptr, false);
    if (list.is_discarded()) return books;
    books.items = list["items"];
    for (const auto& item : books.items) {
        (item["type"] == "F" ? books.practiceMovements : books.realMovements) += Cents(item["amount"]);
        ++books.byKind[item["name"].get<std::string>()];
    }
    return books;
}

void ExpectBalancesExplained(const BackEndClient& client, const std::vector<Player>& players) {
    for (const Player& p : players) {
        SCOPED_TRACE(p.nickname);
        const Books books = BooksOf(client, p);
        EXPECT_EQ(books.practice, books.practiceMovements);
        EXPECT_EQ(books.real, books.realMovements);
    }
}

// ---------------------------------------------------------------- in process, on a manual clock

class LedgerDayTest : public Tests::LocalBackEndFixture {
protected:
    // One thing a player does; the day is a list of them.
    enum class Action {
        Match,
        Turn,
        Loyalty,
        Roulette,
        Mission,
        Achievement,
        Prize,
        Deposit,
        Declined,
        Withdrawal,
        Pack,
        Promo,
        Later
    };
    struct Step {
        int player;  // index in `players`; unused by Later
        Action action;
        std::string what;  // a bet, a mission's order, a prize, a deposit preset, a pack, a promo code
        double score = 0;  // a match's or a turn's score; euros of a deposit or withdrawal; seconds for Later
    };

    void SetUp() override {
        clock = [this] { return now.load(); };
        Start();
        for (const char* name : {"Ana", "Ben", "Cleo"}) {
            Player p{name, std::string("device-") + name, {}, {}};
            auto made = client->Send("POST", "v1/auth/vederire/id", R"({"nickname":")" + p.nickname + R"("})",
                                     {{"x-wyf-device-info", DeviceInfo(p)}});
            ASSERT_EQ(made.status, 200) << made.body << made.error;
            p.playerId = JsonField(made.body, "/playerId");
            p.keys = KeysOf(made.body);
            players.push_back(std::move(p));
        }
    }

    // The app signs in again with its stored player id, as it does after its session's hour.
    void SignInAgain() {
        for (Player& p : players) {
            auto relogin =
                client->Send("GET", "v1/auth/vederire/credentials", "",
                             {{"X-Wyf-Identity-Id", p.playerId}, {"x-wyf-device-info", DeviceInfo(p)}});
            ASSERT_EQ(relogin.status, 200) << relogin.body;
            p.keys = KeysOf(relogin.body);
        }
    }

    void Apply(const Step& step) {
        if (step.action == Action::Later) {
            now += static_cast<std::int64_t>(step.score);
            SignInAgain();
            return;
        }
        Player& p = players[static_cast<std::size_t>(step.player)];
        SCOPED_TRACE(p.nickname);
        auto post = [&](const std::string& path, const std::string& body = "{}") {
            return client->SendSigned("POST", path, p.keys, body);
        };
        switch (step.action) {
            case Action::Match: {
                auto bet = client->SendSigned("GET", "v1/player/matches/bet/" + step.what, p.keys);
                ASSERT_EQ(bet.status, 200) << bet.body;
                auto end = post("v1/player/matches/" + JsonField(bet.body, "/id") + "/event",
                                R"({"type":"END","score":)" + std::to_string(step.score) + "}");
                ASSERT_EQ(end.status, 200) << end.body;
                break;
            }
            case Action::Turn: {
                auto turn = post(std::string("v1/game/tourns/") + CUP + "/turn");
                ASSERT_EQ(turn.status, 200) << turn.body;
                const std::string path =
                    std::string("v1/player/tourns/") + CUP + "/turns/" + JsonField(turn.body, "/id");
                ASSERT_EQ(post(path + "/start").status, 200);
                ASSERT_EQ(post(path + "/end/" + std::to_string(static_cast<int>(step.score))).status, 200);
                break;
            }
            case Action::Loyalty:
                EXPECT_EQ(post("v1/loyalty", "").status, 200);
                break;
            case Action::Roulette: {
                auto programme =
                    client->SendSigned("GET", "v1/loyalty?ignoreRouletteManuallyClosed=true", p.keys);
                EXPECT_EQ(post("v1/loyalty", R"({"position":)" + JsonField(programme.body, "/selected") +
                                                 R"(,"availabilityStatus":"available"})")
                              .status,
                          200)
                    << programme.body;
                break;
            }
            case Action::Mission:
                EXPECT_EQ(post("v1/rewards/claim",
                               R"({"rewardType":"MISSION","type":"BALANCE","order":)" + step.what + "}")
                              .status,
                          200);
                break;
            case Action::Achievement:
                EXPECT_EQ(post("v1/player/bet/" + step.what + "/claim-achievement").status, 200);
                break;
            case Action::Prize:
                EXPECT_EQ(JsonField(post("v1/market-items/" + step.what + "/purchase", "").body, "/message"),
                          "success");
                break;
            case Action::Deposit:
                Tests::Deposit(*client, p.keys, step.what, std::to_string(static_cast<int>(step.score)),
                               p.nickname + "-" + std::to_string(++requests));
                break;
            case Action::Declined: {
                const std::string page = Tests::OpenPaymentPage(
                    *client, p.keys, step.what, std::to_string(static_cast<int>(step.score)),
                    p.nickname + "-" + std::to_string(++requests));
                ASSERT_FALSE(page.empty());
                EXPECT_EQ(Tests::PressPaymentButton(*client, page, false), 200);
                break;
            }
            case Action::Withdrawal:
                EXPECT_EQ(
                    post(
                        "v1/player/payouts/",
                        R"({"currency":"EUR","amount":)" + std::to_string(static_cast<int>(step.score)) +
                            R"(,"payoutData":{"lastTypeChosen":"PAYPAL","paypalData":{"paypalEmail":"me@example.test"}}})")
                        .status,
                    200);
                break;
            case Action::Pack:
                EXPECT_EQ(post("v1/player/gg/purchase", R"({"paymentId":")" + step.what + R"("})").status,
                          200);
                break;
            case Action::Promo:
                EXPECT_EQ(post("v1/player/redeem/bonus", R"({"code":")" + step.what + R"("})").status, 200);
                break;
            case Action::Later:
                break;
        }
    }
    int requests = 0;

    // A cup period's start plus an hour: the day's turns end well inside it.
    std::atomic<std::int64_t> now{20001 * DAY / (3 * DAY) * (3 * DAY) + 3600};
    std::vector<Player> players;
};

TEST_F(LedgerDayTest, EveryBalanceIsTheSumOfItsMovementsAfterADayOfMixedTraffic) {
    enum { ANA, BEN, CLEO };
    using A = Action;
    const std::vector<Step> day = {
        {ANA, A::Loyalty, ""},
        {BEN, A::Loyalty, ""},
        {CLEO, A::Loyalty, ""},
        {ANA, A::Roulette, ""},
        {BEN, A::Roulette, ""},
        // Matches of several bets, won, lost and met again by the next player of the bet.
        {ANA, A::Match, "practice-1", 1000},
        {BEN, A::Match, "practice-1", 999},
        {CLEO, A::Match, "practice-5", 0},
        {ANA, A::Match, "practice-1", 1001},
        {ANA, A::Match, "practice-1", 1002},
        {CLEO, A::Match, "solitaire-practice-1", 3000},
        {BEN, A::Match, "solitaire-practice-5", 2900},
        {BEN, A::Match, "solitaire-practice-1", 100},
        {ANA, A::Achievement, "practice-1"},
        {ANA, A::Mission, "1"},
        {BEN, A::Mission, "1"},
        // The cup: Ana above every rival, Ben fourth, Cleo sixth and unpaid.
        {ANA, A::Turn, "", 2500},
        {BEN, A::Turn, "", 1000},
        {CLEO, A::Turn, "", 100},
        {BEN, A::Turn, "", 800},
        {CLEO, A::Prize, "prize-bonus-5"},
        // The wallet: deposits paid and declined, a pack, a promo code and withdrawals that hold.
        {ANA, A::Deposit, "deposit-20", 20},
        {BEN, A::Declined, "deposit-10", 10},
        {BEN, A::Deposit, "deposit-10", 10},
        {ANA, A::Pack, "gg-600"},
        {ANA, A::Withdrawal, "", 10},
        {CLEO, A::Promo, "WELCOME5"},
        {BEN, A::Withdrawal, "", 10},
        {{}, A::Later, "", 20 * 3600},
        {CLEO, A::Roulette, ""},
        {{}, A::Later, "", DAY},
        {ANA, A::Loyalty, ""},
        {CLEO, A::Loyalty, ""},
        {CLEO, A::Match, "practice-1", 5},
        // The cup's period ends: its prizes are paid with the next request.
        {{}, A::Later, "", 2 * DAY},
        {BEN, A::Loyalty, ""},
    };
    for (std::size_t i = 0; i < day.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        Apply(day[i]);
        if (HasFatalFailure()) return;
        ExpectBalancesExplained(*client, players);
    }
    const Books ana = BooksOf(*client, players[ANA]);
    const Books ben = BooksOf(*client, players[BEN]);
    const Books cleo = BooksOf(*client, players[CLEO]);
    EXPECT_EQ(ana.byKind.at("tourn_prize"), 1);
    EXPECT_EQ(ben.byKind.at("tourn_prize"), 1);
    EXPECT_EQ(cleo.byKind.count("tourn_prize"), 0u);
    EXPECT_EQ(Cents(ana.items[0]["amount"]), 5000) << ana.items[0];
    EXPECT_EQ(ana.items[0]["tournId"], CUP);

    // The period pays once, also after a restart.
    backEnd.reset();
    Start();
    SignInAgain();
    EXPECT_EQ(BooksOf(*client, players[ANA]).practice, ana.practice);
    EXPECT_EQ(BooksOf(*client, players[BEN]).byKind.at("tourn_prize"), 1);
    ExpectBalancesExplained(*client, players);
}

// A period that ended while the back end was down pays as it starts, once.
TEST_F(LedgerDayTest, APeriodThatEndedWhileStoppedPaysAtTheStart) {
    Apply({0, Action::Turn, "", 2500});
    const std::int64_t before = BooksOf(*client, players[0]).practice;
    backEnd.reset();
    now += 3 * DAY;
    Start();
    SignInAgain();
    const Books books = BooksOf(*client, players[0]);
    EXPECT_EQ(books.practice, before + 5000);
    EXPECT_EQ(books.byKind.at("tourn_prize"), 1);
    ExpectBalancesExplained(*client, players);
}

// ---------------------------------------------------------------- the executable, killed mid-burst

// What one request of the burst was and whether its answer came.
struct Sent {
    int player = 0;
    std::string matchId;  // the match an END closes
    bool acknowledged = false;
    bool won = false;
};

TEST(LedgerDayKillTest, AKillInTheMiddleOfABurstLosesNoAcknowledgedChangeAndPaysNothingTwice) {
    Engine::Testing::ScratchFolder scratch;
    const std::filesystem::path data = scratch.Path() / "backend";
    std::vector<Player> players;
    std::vector<Sent> ends;
    {
        Tests::BackEndProcess first(data);
        ASSERT_FALSE(first.apiHost.empty()) << "the back end did not start";
        const BackEndClient client = first.Client();
        for (const char* name : {"Ana", "Ben", "Cleo", "Dan"}) {
            Player p{name, std::string("device-") + name, {}, {}};
            auto made = client.Send("POST", "v1/auth/vederire/id", R"({"nickname":")" + p.nickname + R"("})",
                                    {{"x-wyf-device-info", DeviceInfo(p)}});
            ASSERT_EQ(made.status, 200) << made.body << made.error;
            p.playerId = JsonField(made.body, "/playerId");
            p.keys = KeysOf(made.body);
            players.push_back(std::move(p));
        }
        // Each player bets and ends its matches as fast as the answers come; the back end is killed
        // once enough answers have come, with requests of every player still out.
        constexpr int MATCHES = 12;
        constexpr int KILL_AFTER = 30;
        std::mutex mutex;
        std::condition_variable answered;
        int acknowledged = 0;
        std::size_t done = 0;
        std::vector<std::vector<Sent>> sent(players.size());
        std::vector<std::thread> burst;
        for (std::size_t i = 0; i < players.size(); ++i)
            burst.emplace_back([&, i] {
                const Player& p = players[i];
                struct Done {
                    std::mutex& mutex;
                    std::condition_variable& answered;
                    std::size_t& done;
                    ~Done() {
                        std::lock_guard lock(mutex);
                        ++done;
                        answered.notify_all();
                    }
                } finished{mutex, answered, done};
                auto count = [&] {
                    std::lock_guard lock(mutex);
                    ++acknowledged;
                    answered.notify_all();
                };
                for (int m = 0; m < MATCHES; ++m) {
                    auto bet = client.SendSigned("GET", "v1/player/matches/bet/practice-1", p.keys);
                    if (bet.status != 200) return;
                    count();
                    Sent end{static_cast<int>(i), JsonField(bet.body, "/id")};
                    // Scores that climb: most matches are won, against a bot or an earlier player.
                    auto reply =
                        client.SendSigned("POST", "v1/player/matches/" + end.matchId + "/event", p.keys,
                                          R"({"type":"END","score":)" +
                                              std::to_string(1000 + m * 10 + static_cast<int>(i)) + "}");
                    end.acknowledged = reply.status == 200;
                    end.won = JsonField(reply.body, "/result") == "W";
                    sent[i].push_back(end);
                    if (!end.acknowledged) return;
                    count();
                }
            });
        {
            std::unique_lock lock(mutex);
            answered.wait(lock, [&] { return acknowledged >= KILL_AFTER || done == players.size(); });
            EXPECT_LT(done, players.size()) << "the burst ended before the kill";
        }
        first.Kill();
        for (std::thread& t : burst) t.join();
        for (auto& mine : sent) ends.insert(ends.end(), mine.begin(), mine.end());
    }

    Tests::BackEndProcess second(data);
    ASSERT_FALSE(second.apiHost.empty()) << "the back end did not restart";
    const BackEndClient client = second.Client();
    for (Player& p : players) {
        auto relogin = client.Send("GET", "v1/auth/vederire/credentials", "",
                                   {{"X-Wyf-Identity-Id", p.playerId}, {"x-wyf-device-info", DeviceInfo(p)}});
        ASSERT_EQ(relogin.status, 200) << relogin.body;
        p.keys = KeysOf(relogin.body);
    }
    // The app re-sends every end it had no answer to; an answered one it would not, but a second
    // try of it must not pay again either.
    for (Sent& end : ends) {
        const Player& p = players[static_cast<std::size_t>(end.player)];
        auto reply = client.SendSigned("POST", "v1/player/matches/" + end.matchId + "/event", p.keys,
                                       R"({"type":"END","score":0})");
        ASSERT_EQ(reply.status, 200) << reply.body;
        if (end.acknowledged) {
            EXPECT_EQ(JsonField(reply.body, "/result") == "W", end.won) << end.matchId;
        }
        end.won = JsonField(reply.body, "/result") == "W";
    }
    ExpectBalancesExplained(client, players);
    for (const Player& p : players) {
        SCOPED_TRACE(p.nickname);
        const Books books = BooksOf(client, p);
        std::map<std::string, std::map<std::string, int>> byMatch;  // match id, name, count
        for (const auto& item : books.items)
            if (!item["matchId"].get<std::string>().empty())
                ++byMatch[item["matchId"].get<std::string>()][item["name"].get<std::string>()];
        for (const auto& [match, names] : byMatch) {
            EXPECT_EQ(names.count("bet") ? names.at("bet") : 0, 1) << match;
            EXPECT_LE(names.count("prize") ? names.at("prize") : 0, 1) << match;
        }
        for (const Sent& end : ends)
            if (players[static_cast<std::size_t>(end.player)].playerId == p.playerId) {
                const auto& names = byMatch[end.matchId];
                EXPECT_EQ(names.count("prize") ? names.at("prize") : 0, end.won ? 1 : 0) << end.matchId;
            }
    }
}

}  // namespace
