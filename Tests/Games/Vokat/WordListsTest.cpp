/*
 * Checks how the dictionary model turns a word list into a match's answers, when it falls back to
 * the built-in lists, and how the kit's shuffle uses the random source. Expected values come from
 * replaying the draws here with the same seed, not from stored results. The random source is
 * shared by the models and the tests, so the order of seeding, drawing and replaying is part of
 * each test. Creating VokatModels already seeds the source and draws a set of answers from the
 * built-in list, which is why a test that needs its own seed sets it afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Games/Kits/Presenter/Utilities.h"
#include "Tests/Games/Vokat/VokatModelsFixture.h"

namespace {

using ::Words;
using VEDErire::ZuvRandom;

// Five-letter words made from a number, all distinct.
std::vector<std::string> Distinct(int count, int from = 0) {
    std::vector<std::string> out;
    // Writes n in base 26 with the last letter as the lowest digit: 0 gives "aaaaa", 1 "aaaab", 27
    // "aaabb". Words stay distinct while n is below 26 to the fifth power.
    for (int n = from; n < from + count; ++n) {
        std::string word(5, 'a');
        int v = n;
        for (int i = 4; i >= 0; --i, v /= 26)
            word[static_cast<std::size_t>(i)] = static_cast<char>('a' + v % 26);
        out.push_back(word);
    }
    return out;
}

// The draw as the rules tell it, on a source seeded now.
std::vector<std::string> Expected(int seed, const std::vector<std::string>& candidates, std::size_t wanted) {
    // Moves the shared source, so whatever the model is to draw must be drawn before this is
    // called.
    ZuvRandom::InitState(seed);
    std::vector<std::string> out;
    std::set<std::string> kept;
    // Ends only if the candidates hold at least `wanted` distinct words; a larger number would
    // loop forever.
    while (out.size() < wanted) {
        const std::string& drawn =
            candidates[static_cast<std::size_t>(ZuvRandom::Range(0, static_cast<int>(candidates.size())))];
        // A repeat has spent its draw but adds nothing. The set answers whether a word is known,
        // while the vector keeps the order of drawing.
        if (kept.insert(drawn).second) out.push_back(drawn);
    }
    return out;
}

struct AnswerList {
    const char* name;
    std::vector<std::string> words;
    // The five-letter candidates in list order, duplicates kept.
    std::vector<std::string> candidates;
    // How many answers the match should get: 500, or the number of distinct candidates if that is
    // smaller.
    std::size_t drawn;
};

std::vector<AnswerList> AnswerLists() {
    std::vector<std::string> exact = Distinct(500);
    std::vector<std::string> doubled = Distinct(500);
    // Puts a second "aaaah" at index 3, the first now being at 8. The draw range grows to 501
    // entries, while the distinct words remain 500.
    doubled.insert(doubled.begin() + 3, doubled[7]);
    // Ends up with 1202 entries of which 600 have five letters. Drawing over the whole list
    // instead of the candidates would use another range and give other answers.
    std::vector<std::string> mixed = {"abc", "toolong"};
    for (const std::string& w : Distinct(600)) {
        mixed.push_back(w);
        mixed.push_back("four");
    }
    // Four entries but three distinct words: "crane" can be drawn from two places and is kept
    // once.
    std::vector<std::string> short3 = {"crane", "slate", "crane", "pious"};
    std::vector<std::string> mixedCandidates = Distinct(600);
    return {{"exactly 500", exact, exact, 500},
            {"one word twice", doubled, doubled, 500},
            {"other lengths among them", mixed, mixedCandidates, 500},
            {"three distinct words", short3, short3, 3}};
}

class MatchAnswers : public ::testing::TestWithParam<AnswerList> {};

// The draws follow the seed: a kept word spends a draw, other lengths take none, and a list of
// fewer than 500 distinct words is drawn until each is in.
TEST_P(MatchAnswers, DrawsDistinctAnswersFromTheSeedInOrder) {
    const AnswerList& list = GetParam();
    Tests::VokatModels m;
    // Seeded after the models are built, since their construction has drawn already, and right
    // before the list is set, because setting it draws the answers at once.
    ZuvRandom::InitState(77);
    m.dictionary->SetPlayableWords(Words{list.words});
    const std::vector<std::string> expected = Expected(77, list.candidates, list.drawn);
    EXPECT_EQ(m.dictionary->GeneratedMatchWords(), expected);
    // No draw more than the rules make.
    const int next = ZuvRandom::Range(0, 1 << 30);
    Expected(77, list.candidates, list.drawn);
    EXPECT_EQ(next, ZuvRandom::Range(0, 1 << 30));
    // Setting the list also gives the open panel its first answer, which the game holds in
    // capitals while the list is in lower case.
    std::string first = expected[0];
    for (char& c : first) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(m.game->CurrentWordToGuess().GetWord(), first);
}

// Test names may not contain spaces, so "exactly 500" becomes "exactly_500".
INSTANTIATE_TEST_SUITE_P(Lists, MatchAnswers, ::testing::ValuesIn(AnswerLists()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(MatchAnswersOrder, TheFiveHundredAndFirstPanelTakesTheFirstAnswerAgain) {
    Tests::VokatModels m;
    m.dictionary->SetPlayableWords(Words{Distinct(500)});
    const std::string first = m.dictionary->GeneratedMatchWords()[0];
    // The first panel took answer 0; 499 more reach the last.
    for (int i = 1; i < 500; ++i) m.dictionary->GetWord();
    // Answers sit at indices 0 to 499, so the next GetWord has to wrap round to index 0.
    EXPECT_EQ(m.dictionary->CurrentMatchWordIndex(), 499);
    EXPECT_EQ(m.dictionary->GetWord(), first);
}

TEST(MatchAnswersOrder, TheSameSeedGivesTheSameAnswers) {
    std::vector<std::string> a, b;
    {
        // Each set of models lives in its own scope, as its destructor resets the shared source;
        // the second run then depends on its seed alone.
        Tests::VokatModels m(5);
        a = m.dictionary->GeneratedMatchWords();
    }
    {
        Tests::VokatModels m(5);
        b = m.dictionary->GeneratedMatchWords();
    }
    EXPECT_EQ(a.size(), 500u);
    EXPECT_EQ(a, b);
}

// None, an empty list, or one without a word of the length, reads the built-in list.
TEST(BuiltInLists, EachListFallsBackToItsBuiltInCopyAlone) {
    Tests::VokatModels m;
    // Both sizes are read before any list is replaced; further down they show that a fallback took
    // place.
    const std::size_t builtInUsable = m.dictionary->UsableWords().words.size();
    const std::size_t builtInPlayable = m.dictionary->PlayableWords().words.size();
    EXPECT_GE(builtInPlayable, 500u);
    EXPECT_GT(builtInUsable, builtInPlayable);
    // Every built-in answer is accepted.
    for (const std::string& word : m.dictionary->PlayableWords().words) {
        EXPECT_EQ(word.size(), 5u);
        ASSERT_TRUE(m.dictionary->ExistWord(word)) << word;
    }

    m.dictionary->SetPlayableWords(Words{Distinct(500)});
    m.dictionary->SetUsableWords(std::nullopt);
    EXPECT_EQ(m.dictionary->PlayableWords().words.size(), 500u);
    EXPECT_EQ(m.dictionary->UsableWords().words.size(), builtInUsable);
    EXPECT_TRUE(m.dictionary->ExistWord("crane"));
    // This word is in the playable list just set, yet it is refused: guesses are looked up in the
    // usable list alone.
    EXPECT_FALSE(m.dictionary->ExistWord("aaaab"));

    // No list at all, a list with no words, and a list whose words have four and six letters.
    for (std::optional<Words> odd : {std::optional<Words>{}, std::optional<Words>{Words{}},
                                     std::optional<Words>{Words{{"four", "sixsix"}}}}) {
        m.dictionary->SetPlayableWords(odd);
        EXPECT_EQ(m.dictionary->PlayableWords().words.size(), builtInPlayable);
        EXPECT_EQ(m.dictionary->GeneratedMatchWords().size(), 500u);
    }
    // A single five-letter word is enough to avoid the fallback, and the new list replaces the
    // built-in one instead of adding to it.
    m.dictionary->SetUsableWords(Words{{"aaaab"}});
    EXPECT_TRUE(m.dictionary->ExistWord("aaaab"));
    EXPECT_FALSE(m.dictionary->ExistWord("crane"));
}

// The kit's shuffle: n - 1 draws of [i, n).
TEST(KitShuffle, DrawsOncePerPlaceButTheLast) {
    for (int count : {0, 1, 5}) {
        std::vector<int> list;
        for (int i = 0; i < count; ++i) list.push_back(i);
        ZuvRandom::InitState(3);
        Kits::Presenter::Shuffle(list);
        // One more draw right after the shuffle shows where it left the source; a draw too many or
        // too few would give another value.
        const int next = ZuvRandom::Range(0, 1 << 30);

        std::vector<std::pair<int, int>> ranges;
        // For 5 entries the ranges are [0, 5), [1, 5), [2, 5) and [3, 5); for 0 or 1 there are
        // none, and the extra draw below is the first.
        for (int i = 0; i + 1 < count; ++i) ranges.emplace_back(i, count);
        ranges.emplace_back(0, 1 << 30);
        const std::vector<int> draws = Tests::Draws(3, ranges);
        EXPECT_EQ(next, draws.back()) << count;
        std::vector<int> expected;
        for (int i = 0; i < count; ++i) expected.push_back(i);
        // Swaps front to back, each place with the drawn one at or after it, so a place already
        // passed is not touched again.
        for (int i = 0; i + 1 < count; ++i)
            std::swap(expected[static_cast<std::size_t>(i)],
                      expected[static_cast<std::size_t>(draws[static_cast<std::size_t>(i)])]);
        EXPECT_EQ(list, expected) << count;
    }
    // No VokatModels is built here, so its destructor can't reset the source for the tests that
    // follow.
    ZuvRandom::ResetForTests();
}

}  // namespace
