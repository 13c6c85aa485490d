#include "Games/LogicChallenge/Minigames/EggCount/EggCountData.h"

#include "Games/LogicChallenge/Minigames/EggCount/EggCount.h"

#include <algorithm>
#include <memory>
#include <set>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/UI/ColorUtility.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace {

struct ColorRecord {
    std::string ColorId;
    std::string DarkColor;
    std::string BaseColor;
    std::string LightColor;
    ZUV_RECORD(ColorRecord, ColorId, DarkColor, BaseColor, LightColor)
};

struct LevelRecord {
    int Options = 0;
    std::vector<int> Elements;
    int CombinationType = 0;
    ZUV_RECORD(LevelRecord, Options, Elements, CombinationType)
};

struct EntryRecord {
    float SecondsBeforeDisplayCorrect = 0;
    float SecondsBetweenSequences = 0;
    int AnswerVariance = 0;
    std::vector<ColorRecord> Colors;
    std::string SpriteForDark = "EggDark";
    std::string SpriteForBase = "EggBase";
    std::string SpriteForLight = "EggLight";
    std::vector<LevelRecord> DifficultyDataList;
    ZUV_RECORD(EntryRecord, SecondsBeforeDisplayCorrect, SecondsBetweenSequences, AnswerVariance, Colors, SpriteForDark,
               SpriteForBase, SpriteForLight, DifficultyDataList)
};

bool ReadColor(const std::string& text, const std::string& id, Engine::Color* color, std::string* error) {
    if (Engine::ColorUtility::TryParseHtmlString(text, color)) return true;
    *error = "the colour \"" + id + "\" has a shade \"" + text + "\" that is not a colour";
    return false;
}

}  // namespace

std::shared_ptr<MinigameData> Minigame5Data::Build(const std::string& entryJson, std::string* error) {
    std::optional<EntryRecord> record = Engine::Json::FromJson<EntryRecord>(entryJson, error);
    if (!record) return nullptr;
    auto data = std::make_shared<Minigame5Data>();
    data->SecondsBeforeDisplayCorrect = record->SecondsBeforeDisplayCorrect;
    data->SecondsBetweenSequences = record->SecondsBetweenSequences;
    data->AnswerVariance = record->AnswerVariance;
    data->_spriteForDark = record->SpriteForDark;
    data->_spriteForBase = record->SpriteForBase;
    data->_spriteForLight = record->SpriteForLight;
    for (const ColorRecord& color : record->Colors) {
        Minigame5ColorOptions option;
        option._colorId = color.ColorId;
        if (!ReadColor(color.DarkColor, color.ColorId, &option._darkColor, error) ||
            !ReadColor(color.BaseColor, color.ColorId, &option._baseColor, error) ||
            !ReadColor(color.LightColor, color.ColorId, &option._lightColor, error))
            return nullptr;
        data->Colors.push_back(option);
    }
    for (const LevelRecord& level : record->DifficultyDataList) {
        auto eggs = std::make_shared<Minigame5DificultyData>();
        eggs->Options = level.Options;
        eggs->Elements = level.Elements;
        eggs->CombinationType = level.CombinationType;
        data->DifficultyDataList.push_back(eggs);
    }
    return data;
}

Engine::Color Minigame5ColorOptions::GetRandomIntensityColor(bool includeBase) const {
    const int t = ZuvFunctions::ZuvGameGetRandom(0, includeBase ? 3 : 2);
    if (t == 0) return _darkColor;
    if (t == 1) return _lightColor;
    return _baseColor;
}

Minigame5ColorOptions::ColorType Minigame5ColorOptions::WhichColorIs(Engine::Color toCompare) const {
    if (toCompare == _darkColor) return ColorType::Dark;
    if (toCompare == _baseColor) return ColorType::Base;
    if (toCompare == _lightColor) return ColorType::Light;
    return ColorType::None;
}

void Minigame5DificultyData::RestoreLevels() {
    _elementsToSelect = Elements;
}

int Minigame5DificultyData::SelectElementsNumber() {
    if (!_elementsToSelect || _elementsToSelect->empty()) RestoreLevels();
    std::vector<int>& pool = *_elementsToSelect;
    if (pool.empty()) return 0;
    const int i = ZuvFunctions::ZuvGameGetRandom(0, static_cast<int>(pool.size()));
    const int value = pool[static_cast<std::size_t>(i)];
    pool.erase(std::find(pool.begin(), pool.end(), value));
    return value;
}

std::string Minigame5Data::GetCorrectSprite(Minigame5ColorOptions::ColorType type) const {
    if (type == Minigame5ColorOptions::ColorType::Light) return _spriteForLight;
    if (type == Minigame5ColorOptions::ColorType::Dark) return _spriteForDark;
    return _spriteForBase;
}

std::string Minigame5Data::Problem() const {
    if (std::string problem = MinigameData::Problem(); !problem.empty()) return problem;
    if (Colors.empty()) return "it has no colours to draw";
    std::set<std::string> ids;
    for (const Minigame5ColorOptions& color : Colors) ids.insert(color._colorId);
    for (std::size_t i = 0; i < DifficultyDataList.size(); ++i) {
        const auto* level = dynamic_cast<const Minigame5DificultyData*>(DifficultyDataList[i].get());
        if (!level) continue;
        const std::string name = "level " + std::to_string(i);
        const auto combination = level->CombinationType;
        if ((combination == 0 || combination == 1) && ids.size() < 2)
            return name + " tells two colours apart but the data has only one";
        // The wrong answers are distinct offsets in [-AnswerVariance, AnswerVariance), 0 excluded.
        if (level->Options > 2 * AnswerVariance)
            return name + " has " + std::to_string(level->Options) + " answers, but an AnswerVariance of " +
                   std::to_string(AnswerVariance) + " leaves room for at most " + std::to_string(2 * AnswerVariance);
    }
    // The tutorial deals its own number of answers from the same variance.
    if (Minigame5::TUTORIAL_BUTTONS > 2 * AnswerVariance)
        return "the tutorial deals " + std::to_string(Minigame5::TUTORIAL_BUTTONS) + " answers, but an AnswerVariance of " +
               std::to_string(AnswerVariance) + " leaves room for at most " + std::to_string(2 * AnswerVariance);
    return {};
}

}  // namespace Logic
