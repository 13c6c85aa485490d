/*
 * Turns the text of the mini-game settings asset into a MinigameDataList. Parse reads the text
 * twice: into flat records with the shared fields, and as a raw tree, so that a kind's registered
 * builder can read extra fields from its own entry. BuildEntry joins the two views, with the
 * record's shared fields winning. An entry that fails a check still takes its place in List and is
 * noted in leftOut, so list positions go on matching Ids. Templates and builders must be
 * registered before the checks run, which is why Parse starts with that.
 */
#include "Games/LogicChallenge/MinigameData.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Engine/Codec/JsonTree.h"

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"
#include "Games/LogicChallenge/Minigame.h"

namespace Logic {

namespace {

// The asset's shape: one record per level and per mini-game, holding the fields of every kind
// (a kind reads only its own).
struct LevelRecord {
    std::string Template;
    std::string DifficultyTextToShow;
    ZUV_RECORD(LevelRecord, Template, DifficultyTextToShow)
};

struct EntryRecord {
    // Starts at a value no list position can have, so an entry whose Id is never filled in fails
    // Parse's position check.
    int Id = -1;
    std::string Kind;
    int CharacterType = 0;
    std::string TipImage;
    std::string TipBackgroundImage;
    std::string TipText;
    std::string InGameTipText;
    bool ConfigsTipInGame = false;
    // Its length is also the number of levels a kind's builder must return.
    std::vector<LevelRecord> DifficultyDataList;
    ZUV_RECORD(EntryRecord, Id, Kind, CharacterType, TipImage, TipBackgroundImage, TipText, InGameTipText,
               ConfigsTipInGame, DifficultyDataList)
};

struct ListRecord {
    std::vector<EntryRecord> List;
    ZUV_RECORD(ListRecord, List)
};

// The match is exact and case-sensitive: "OddBadge" is found, "oddbadge" is not. An unmatched name
// gives nullopt rather than Test, so Parse can tell an unknown kind from a real test entry.
std::optional<MinigameKind> KindNamed(const std::string& name) {
    static const std::pair<const char*, MinigameKind> kinds[] = {
        {"Test", MinigameKind::Test},
        {"OrderBadges", MinigameKind::OrderBadges},
        {"OddBadge", MinigameKind::OddBadge},
        {"BalanceScales", MinigameKind::BalanceScales},
        {"Arithmetic", MinigameKind::Arithmetic},
        {"EggCount", MinigameKind::EggCount},
        {"PictureEquations", MinigameKind::PictureEquations},
        {"PullThePin", MinigameKind::PullThePin},
    };
    for (const auto& [text, kind] : kinds)
        if (name == text) return kind;
    return std::nullopt;
}

// A Test level carries its label twice, in the base field and in the field of its own class. The
// other kinds get the plain level class here.
std::shared_ptr<MinigameDificultyData> BuildLevel(MinigameKind kind, const LevelRecord& record) {
    std::shared_ptr<MinigameDificultyData> level;
    if (kind == MinigameKind::Test) {
        auto test = std::make_shared<TestMinigameDificultyData>();
        test->m_dificultyTextToShow = record.DifficultyTextToShow;
        level = test;
    } else {
        level = std::make_shared<MinigameDificultyData>();
    }
    level->Template = record.Template;
    level->DifficultyTextToShow = record.DifficultyTextToShow;
    return level;
}

// The map is created on the first call, so a registration may run before or after any other static
// in the program is set up.
std::map<MinigameKind, MinigameKinds::Builder>& Builders() {
    static std::map<MinigameKind, MinigameKinds::Builder> builders;
    return builders;
}

// The pin puzzle gets its own data class even without a builder, because MinigameManager
// recognises it by a dynamic_cast to that class when it picks cameras and lights.
std::shared_ptr<MinigameData> BuildPlainEntry(MinigameKind kind, const EntryRecord& record) {
    std::shared_ptr<MinigameData> data;
    if (kind == MinigameKind::PullThePin) {
        data = std::make_shared<MinigameInterstitialData>();
    } else {
        data = std::make_shared<MinigameData>();
    }
    for (const LevelRecord& level : record.DifficultyDataList) data->DifficultyDataList.push_back(BuildLevel(kind, level));
    return data;
}

// The kind's own classes when it has a builder; null with why when the builder cannot read it.
std::shared_ptr<MinigameData> BuildEntry(MinigameKind kind, const EntryRecord& record, const std::string& entryJson,
                                         std::string* why) {
    std::shared_ptr<MinigameData> data;
    if (const MinigameKinds::Builder* builder = MinigameKinds::Find(kind)) {
        std::string error;
        // The builder sees the whole entry as JSON text, while the record holds just the fields
        // declared above.
        data = (*builder)(entryJson, &error);
        if (!data) {
            *why = "its fields cannot be read (" + error + ")";
            return BuildPlainEntry(MinigameKind::Test, record);
        }
        // The loop below pairs levels by index, so the counts must agree. With 3 levels in the
        // record and 2 from the builder, index 2 would read past the end.
        if (data->DifficultyDataList.size() != record.DifficultyDataList.size()) {
            *why = "its levels cannot be read";
            return BuildPlainEntry(MinigameKind::Test, record);
        }
        for (std::size_t i = 0; i < record.DifficultyDataList.size(); ++i) {
            // A null level from the builder becomes a plain one, so Problem and the manager can
            // dereference every level of the entry.
            if (!data->DifficultyDataList[i]) data->DifficultyDataList[i] = std::make_shared<MinigameDificultyData>();
            data->DifficultyDataList[i]->Template = record.DifficultyDataList[i].Template;
            data->DifficultyDataList[i]->DifficultyTextToShow = record.DifficultyDataList[i].DifficultyTextToShow;
        }
    } else {
        data = BuildPlainEntry(kind, record);
    }
    // The shared fields are written after the builder has run, so whatever it put in them is
    // replaced by the record's values.
    data->Id = record.Id;
    data->Kind = kind;
    data->CharacterType = record.CharacterType;
    data->TipImage = record.TipImage;
    data->TipBackgroundImage = record.TipBackgroundImage;
    data->TipText = record.TipText;
    data->InGameTipText = record.InGameTipText;
    data->ConfigsTipInGame = record.ConfigsTipInGame;
    return data;
}

// Each entry's own text, for the kinds' builders; empty strings when the list has no entries.
std::vector<std::string> EntryTexts(const std::string& text) {
    std::vector<std::string> texts;
    std::string error;
    // The tree is parsed separately because the record keeps no trace of fields it does not
    // declare.
    const std::optional<nlohmann::json> tree = Engine::Json::ParseTree<nlohmann::json>(text, error);
    if (!tree || !tree->is_object()) return texts;
    const auto list = tree->find("List");
    if (list == tree->end() || !list->is_array()) return texts;
    for (const auto& entry : *list) texts.push_back(entry.dump());
    return texts;
}

}  // namespace

// An empty std::function tests false, so registering one erases the kind. Registering a kind again
// replaces its builder.
void MinigameKinds::Register(MinigameKind kind, Builder builder) {
    if (builder)
        Builders()[kind] = std::move(builder);
    else
        Builders().erase(kind);
}

// The pointer leads into the static map. Adding other kinds leaves it valid, but erasing this kind
// ends its life, so use it at once instead of storing it.
const MinigameKinds::Builder* MinigameKinds::Find(MinigameKind kind) {
    auto it = Builders().find(kind);
    return it == Builders().end() ? nullptr : &it->second;
}

// Reports the first fault found, counting levels from 0. Template names are checked against those
// registered at the time of the call, and the levels must not be null.
std::string MinigameData::Problem() const {
    if (DifficultyDataList.empty()) return "it has no level";
    for (std::size_t i = 0; i < DifficultyDataList.size(); ++i)
        if (!MinigameTemplates::Has(DifficultyDataList[i]->Template))
            return "level " + std::to_string(i) + " names the unknown template \"" + DifficultyDataList[i]->Template +
                   "\"";
    return {};
}

MinigameData* MinigameDataList::GetMinigame(int id) const {
    // Tries the position first, since in a well-formed list entry 4 carries Id 4. The scan below
    // covers lists whose Ids and positions differ.
    if (id >= 0 && id < GetCount() && List[static_cast<std::size_t>(id)] && List[static_cast<std::size_t>(id)]->Id == id)
        return List[static_cast<std::size_t>(id)].get();
    for (const auto& entry : List)
        if (entry && entry->Id == id) return entry.get();
    return nullptr;
}

bool MinigameDataList::IsPlayable(int id) const {
    // leftOut holds list positions, so this test relies on id and position being the same number
    // for a playable entry.
    return GetMinigame(id) != nullptr &&
           std::none_of(leftOut.begin(), leftOut.end(), [id](const auto& out) { return out.first == id; });
}

bool MinigameDataList::HasOtherPlayable(int id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (i != id && IsPlayable(i)) return true;
    return false;
}

std::optional<MinigameDataList> MinigameDataList::Parse(const std::string& text, std::string* error) {
    // Must come before the entries are built: BuildEntry looks up the builders and Problem looks
    // up the templates.
    RegisterMinigames();
    std::optional<ListRecord> record = Engine::Json::FromJson<ListRecord>(text, error);
    if (!record) return std::nullopt;
    const std::vector<std::string> entryTexts = EntryTexts(text);
    MinigameDataList list;
    for (std::size_t i = 0; i < record->List.size(); ++i) {
        const EntryRecord& entry = record->List[i];
        const int position = static_cast<int>(i);
        const std::optional<MinigameKind> kind = KindNamed(entry.Kind);
        std::string why;
        // Falls back to an empty object when the raw tree gave no text for this position, so a
        // builder still receives valid JSON.
        const std::string entryText = i < entryTexts.size() ? entryTexts[i] : std::string("{}");
        // An unknown kind is built as Test instead of being skipped. Skipping it would move later
        // entries down a position and break their match with their Ids.
        list.List.push_back(BuildEntry(kind.value_or(MinigameKind::Test), entry, entryText, &why));
        // One reason is kept per entry, in this order: the builder's, an unknown kind, a wrong Id,
        // then a level problem. An entry with Id 5 at position 3 is reported as "it carries Id 5
        // at position 3", and its levels are not checked.
        if (!why.empty()) {
        } else if (!kind)
            why = "its kind \"" + entry.Kind + "\" is unknown";
        else if (entry.Id != position)
            why = "it carries Id " + std::to_string(entry.Id) + " at position " + std::to_string(position);
        else
            why = list.List.back()->Problem();
        if (!why.empty()) list.leftOut.emplace_back(position, why);
    }
    // One mini-game alone could never be followed by another.
    if (list.GetCount() == 1 && list.leftOut.empty()) list.leftOut.emplace_back(0, "the list needs two mini-games");
    // Runs after the two-entry rule above, so a lone entry is logged too.
    for (const auto& [position, why] : list.leftOut)
        Engine::Debug::LogError("Logic: mini-game " + std::to_string(position) + " is left out of the draw: " + why);
    return list;
}

// A missing asset and a damaged one both end in an empty list, for which the manager's draw
// returns -1.
MinigameDataList MinigameDataList::Load() {
    std::optional<std::string> text = Engine::BuildSettings::Load(ASSET_NAME);
    if (!text) {
        Engine::Debug::LogError("Logic: the settings asset \"LogicMinigames\" is missing; no mini-game can be drawn");
        return {};
    }
    std::string error;
    std::optional<MinigameDataList> list = Parse(*text, &error);
    if (!list) {
        Engine::Debug::LogError("Logic: the settings asset \"LogicMinigames\" is damaged (" + error +
                                "); no mini-game can be drawn");
        return {};
    }
    return std::move(*list);
}

}  // namespace Logic
