#include "Code/Lobby/PlayFacade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/Server/ServerDataManager.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

BetDefinition BetIn(const std::string& id, PlaySectionType section) {
    BetDefinition bet;
    bet.id = id;
    bet.sectionType = section;
    bet.amount = 1;
    bet.currency = "GG";
    return bet;
}

TournamentModeData TournamentOf(const std::string& id, const std::string& type, const std::string& potType) {
    TournamentModeData record;
    record.id = id;
    record.type = type;
    record.pot.type = potType;
    return record;
}

std::vector<std::string> Ids(const PlaySections& sections, PlaySectionType type) {
    std::vector<std::string> ids;
    auto found = sections.find(type);
    if (found == sections.end()) return ids;
    for (const auto& mode : found->second.Cells) ids.push_back(mode->GetBetID());
    return ids;
}

TEST(MatchesAndTournamentsFactoryTest, ThePotTypeInAnyCaseChoosesTheTournamentClass) {
    struct Case {
        const char* potType;
        const char* expected;
    } cases[] = {{"B", "bonus"},   {"b", "bonus"}, {"R", "money"}, {"r", "money"}, {"S", "special"},
                 {"s", "special"}, {"F", "fake"},  {"f", "fake"},  {"X", "none"},  {"", "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.potType);
        auto mode = MatchesAndTournamentsFactory::CreateTournament(
            std::make_shared<TournamentModeData>(TournamentOf("t", "tournament", c.potType)));
        std::string kind = "none";
        if (dynamic_cast<BonusCashTournament*>(mode.get())) kind = "bonus";
        if (dynamic_cast<MoneyTournament*>(mode.get())) kind = "money";
        if (dynamic_cast<SpecialTournament*>(mode.get())) kind = "special";
        if (dynamic_cast<FakeTournament*>(mode.get())) kind = "fake";
        EXPECT_EQ(kind, c.expected);
    }
    EXPECT_EQ(MatchesAndTournamentsFactory::CreateTournament(nullptr), nullptr);
}

TEST(MatchesAndTournamentsFactoryTest, BetsGoToTheirSectionAndEventsApartFromTournaments) {
    TournamentModeData event = TournamentOf("e-1", "event", "S");
    PrizePosition first;
    first.position = 1;
    event.rewards.push_back(Reward());
    event.rewards.back().position = 1;
    event.rewards.back().imgUrl = "car.png";
    event.prizesPot = {first};
    const PlaySections sections = MatchesAndTournamentsFactory::CreateSections(
        {BetIn("b-1", PlaySectionType::OneVsOne), BetIn("b-2", PlaySectionType::AllCompetitions),
         BetIn("b-3", PlaySectionType::OneVsOne)},
        {TournamentOf("t-1", "tournament", "R"), event, TournamentOf("t-2", "tournament", "?"),
         TournamentOf("e-2", "EVENT", "f")});
    EXPECT_EQ(Ids(sections, PlaySectionType::OneVsOne), (std::vector<std::string>{"b-1", "b-3"}));
    EXPECT_EQ(Ids(sections, PlaySectionType::AllCompetitions), std::vector<std::string>{"b-2"});
    EXPECT_EQ(Ids(sections, PlaySectionType::Tournaments), std::vector<std::string>{"t-1"});
    EXPECT_EQ(Ids(sections, PlaySectionType::Events), (std::vector<std::string>{"e-1", "e-2"}));
    EXPECT_FALSE(sections.contains(PlaySectionType::Training));

    auto* match = dynamic_cast<MatchMode*>(sections.at(PlaySectionType::OneVsOne).Cells[0].get());
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->SectionType, PlaySectionType::OneVsOne);
    EXPECT_EQ(match->GetEntry(), AmountType(1, "GG"));
    // An event's pot takes its prize table and its side panel the prize of position 1.
    auto* special = dynamic_cast<SpecialTournament*>(sections.at(PlaySectionType::Events).Cells[0].get());
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->GetAllPrizesByPosition().size(), 1u);
    EXPECT_EQ(special->GetLeftEventPrize().first.imgUrl, "car.png");
}

// The play facade of a signed-in platform on the loopback back end.
class PlayFacadeTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDTEST", "test-secret", "test-token");
        play = data->GetPlayFacade();
        ASSERT_NE(play, nullptr);
        updated = play->DataUpdated.Add([this](bool ok) { updates.push_back(ok); });
    }
    void TearDown() override {
        play->DataUpdated.Remove(updated);
        PlatformOnLoopback::TearDown();
    }

    struct Answer {
        bool success;
        std::shared_ptr<TournamentModeData> record;
    };
    std::vector<Answer> Join(const std::string& code) {
        std::vector<Answer> answers;
        play->AddTournamentCode(code, [&](bool ok, std::shared_ptr<TournamentModeData> record) {
            answers.push_back({ok, std::move(record)});
        });
        EXPECT_TRUE(StepUntil([&] { return !answers.empty(); }));
        return answers;
    }

    PlayFacade* play = nullptr;
    std::vector<bool> updates;
    Engine::Event<bool>::Id updated = 0;
};

TEST_F(PlayFacadeTest, TheListsRebuildTheSectionsOfModes) {
    play->AddMatches({BetIn("b-1", PlaySectionType::Training)}, false);
    play->AddTournaments(TournamentList{{TournamentOf("t-1", "tournament", "B")}, ""}, true);
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Training), std::vector<std::string>{"b-1"});
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Tournaments), std::vector<std::string>{"t-1"});
    EXPECT_EQ(updates, std::vector<bool>{true});
}

TEST_F(PlayFacadeTest, ACodeAddsItsTournamentToItsSectionAndTellsThePlayTab) {
    play->AddTournaments(TournamentList{{TournamentOf("t-1", "tournament", "R")}, ""}, false);
    backEnd.RouteJson("GET", "/v1/player/tourns/code/add/*", 200,
                      R"({"type":"event","item":{"id":"e-9","type":"event","date":"2024-05-01T10:20:30Z",)"
                      R"("pot":{"type":"s"}}})");
    std::vector<Answer> answers = Join("AB 12/?");
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].success);
    ASSERT_NE(answers[0].record, nullptr);
    EXPECT_EQ(answers[0].record->id, "e-9");
    EXPECT_EQ(answers[0].record->tokenDate, "20240501102030");
    // The code travels as one escaped path segment.
    EXPECT_EQ(RequestsTo("/v1/player/tourns/code/add/AB%2012%2F%3F").size(), 1u);
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Events), std::vector<std::string>{"e-9"});
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Tournaments), std::vector<std::string>{"t-1"});
    EXPECT_EQ(updates, std::vector<bool>{true});
    // Kept with the lists: a later bets load keeps it in its section.
    play->AddMatches({}, false);
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Events), std::vector<std::string>{"e-9"});
}

TEST_F(PlayFacadeTest, AFailedOrUnusableCodeAnswersFalseAndChangesNothing) {
    struct Case {
        const char* name;
        int status;
        const char* reply;
    } cases[] = {
        {"unknown code", 404, R"({"code":"1"})"},
        {"broken reply", 200, R"({"type":"tournament","item":)"},
        {"no tournament", 200, R"({"type":"tournament","item":{}})"},
        {"no mode for its pot", 200, R"({"type":"tournament","item":{"id":"t-5","pot":{"type":"Q"}}})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.RouteJson("GET", "/v1/player/tourns/code/add/*", c.status, c.reply);
        std::vector<Answer> answers = Join("CODE");
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].success);
        EXPECT_EQ(answers[0].record, nullptr);
        EXPECT_TRUE(play->SectionsData.empty());
        EXPECT_TRUE(updates.empty());
    }
}

}  // namespace
