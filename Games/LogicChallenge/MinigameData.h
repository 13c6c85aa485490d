#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One level of a mini-game: the template built for it and the level label it shows.
class MinigameDificultyData {
public:
    virtual ~MinigameDificultyData() = default;

    std::string Template;
    std::string DifficultyTextToShow;
};

namespace Logic {

// The mini-game kinds the data names; the kind picks the data and level classes.
enum class MinigameKind { Test, OrderBadges, OddBadge, BalanceScales, Arithmetic, EggCount, PictureEquations, PullThePin };

// The list index at which the sequence expects the egg count (its pools are refilled every match)
// and the pull-the-pin puzzle (drawn at most once a match).
inline constexpr int EGG_COUNT_ID = 4;
inline constexpr int PINS_ID = 6;

// What every mini-game's data has.
class MinigameData {
public:
    virtual ~MinigameData() = default;

    int Id = 0;
    MinigameKind Kind = MinigameKind::Test;
    std::vector<std::shared_ptr<MinigameDificultyData>> DifficultyDataList;
    int CharacterType = 0;
    std::string TipImage;
    std::string TipBackgroundImage;
    std::string TipText;
    std::string InGameTipText;
    bool ConfigsTipInGame = false;

    // Why this data cannot give a round (a draw of it would never end); empty when it can. A
    // mini-game with draw rules of its own adds them.
    virtual std::string Problem() const;
};

class TestMinigameDificultyData : public MinigameDificultyData {
public:
    std::string m_dificultyTextToShow;
};

// The egg count's levels: the element counts come in a random order without repeats until used up.
class Minigame5DificultyData : public MinigameDificultyData {
public:
    int Options = 0;
    std::vector<int> Elements;
    int CombinationType = 0;
    std::optional<std::vector<int>> _elementsToSelect;

    void RestoreLevels();
    int SelectElementsNumber();
};

class Minigame5Data : public MinigameData {
public:
    int AnswerVariance = 0;
};

// How each mini-game kind reads its own fields. A kind's builder gets the JSON text of its list
// entry and returns its data class with one level object per entry of "DifficultyDataList" (its
// own level class, its own fields read); the list then fills in the fields every kind has. A
// kind without a builder gets the plain classes. A builder that cannot read the entry returns
// null with why; the entry is then left out.
class MinigameKinds {
public:
    MinigameKinds() = delete;

    using Builder = std::function<std::shared_ptr<MinigameData>(const std::string& entryJson, std::string* error)>;

    // An empty builder takes the kind's away again.
    static void Register(MinigameKind kind, Builder builder);
    static const Builder* Find(MinigameKind kind);
};

// Registers every mini-game's template and data builder; safe to call more than once. The data
// list calls it before it reads an asset.
void RegisterMinigames();

// The only mini-game built of levels (the pull-the-pin puzzle; its levels and draw live in
// Minigames/PullThePin).
class MinigameInterstitialData : public MinigameData {
public:
    std::vector<std::string> WaterAmbienceClips;
    std::vector<std::string> AllLevels;

    // Each level entry needs two level templates: the draw repeats while it equals the last.
    std::string Problem() const override;
};

// The mini-games of a match, indexed by Id. Loaded from the settings asset "LogicMinigames";
// an entry that cannot give a round is logged and left out, the others keep their indices.
class MinigameDataList {
public:
    static constexpr const char* ASSET_NAME = "LogicMinigames";

    std::vector<std::shared_ptr<MinigameData>> List;

    // The entry at position id when it carries that Id, else the first that does; null when none.
    MinigameData* GetMinigame(int id) const;
    int GetCount() const { return static_cast<int>(List.size()); }
    // The entry may be drawn (it was not left out when loaded).
    bool IsPlayable(int id) const;
    // Some entry besides id may be drawn, so a redraw after it ends.
    bool HasOtherPlayable(int id) const;

    static std::optional<MinigameDataList> Parse(const std::string& text, std::string* error);
    // The shipped asset; an empty list (logged) when it is missing or damaged.
    static MinigameDataList Load();

    // Left out when loaded, with why; by list position.
    std::vector<std::pair<int, std::string>> leftOut;
};

}  // namespace Logic
