/*
 * Draws the run of boosters a match will offer and hands them out one by one. SetData fetches the
 * other models and then draws the whole run, so GetNewBooster only steps through a finished list
 * with a wrapping index. Fault is asked before each draw; a refused configuration leaves the list
 * empty, and offers then come out as None. GetBoosterData joins a booster's configured values with
 * the bicolor pair stored through SetBicolorData.
 */
#include "Games/Bubble/Models/BoosterData.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Kits/Presenter/Utilities.h"

namespace Bubble {

namespace {

void RemoveFirst(std::vector<BoosterId>& list, BoosterId id) {
    auto found = std::find(list.begin(), list.end(), id);
    if (found != list.end()) list.erase(found);
}

BoosterDataValues Values(BoosterId id, const char* name, Engine::Color head, Engine::Color tail) {
    return {id, Engine::Sprite::Create(std::string("Bubble/Boosters/") + name, {128, 128}),
            Engine::Gradient(head, tail)};
}

}  // namespace

BoosterDataConfig BoosterDataConfig::Shipped() {
    BoosterDataConfig config;
    config.BoostersAvailable = {BoosterId::Bicolor, BoosterId::GoldBall, BoosterId::SuperSonic,
                                BoosterId::MultiplierBy2, BoosterId::ExtraTime};
    config.Boosters = {
        Values(BoosterId::Bicolor, "Bicolor", {0.55f, 0.35f, 0.95f, 1}, {0.95f, 0.35f, 0.55f, 0}),
        Values(BoosterId::GoldBall, "GoldBall", {1, 0.84f, 0.2f, 1}, {1, 0.6f, 0.1f, 0}),
        Values(BoosterId::SuperSonic, "SuperSonic", {0.3f, 0.85f, 1, 1}, {0.1f, 0.4f, 1, 0}),
        Values(BoosterId::MultiplierBy2, "MultiplierBy2", {1, 0.45f, 0.2f, 1}, {1, 0.2f, 0.2f, 0}),
        Values(BoosterId::ExtraTime, "ExtraTime", {0.4f, 1, 0.5f, 1}, {0.2f, 0.7f, 0.3f, 0}),
    };
    return config;
}

// The pointer leads into Boosters itself, so it holds only while that vector is left unchanged.
const BoosterDataValues* BoosterDataConfig::GetBoosterValues(BoosterId id) const {
    for (const BoosterDataValues& values : Boosters)
        if (values.Type == id) return &values;
    return nullptr;
}

std::string BoosterDataConfig::Fault() const {
    // The draw writes entries 0 and 1 without looking at the length, so a shorter sequence has to
    // be refused here.
    if (TotalGameplayBoosters < 2)
        return "TotalGameplayBoosters " + std::to_string(TotalGameplayBoosters) + " (from 2)";
    // Sorting a copy puts equal ids side by side for adjacent_find and leaves the configured order
    // as it was.
    std::vector<BoosterId> distinct = BoostersAvailable;
    std::sort(distinct.begin(), distinct.end());
    if (std::adjacent_find(distinct.begin(), distinct.end()) != distinct.end())
        return "a booster offered twice in BoostersAvailable";
    if (distinct.size() < 3) return std::to_string(distinct.size()) + " boosters available (from 3)";
    return {};
}

BoosterData::BoosterData(BoosterDataConfig data, bool isTutorial) : IsTutorial(isTutorial), _data(std::move(data)) {}

// The models are fetched before the draw because GenerateAllGameplayBoosters reads the tutorial
// flag from _gameData. Without a model list both pointers are null and the sequence is drawn as
// for a normal match.
void BoosterData::SetData(VEDErire::Dispatcher*, DataModels* dataModels) {
    _currentBoosterUsed = BoosterId::None;
    _gameData = dataModels ? dataModels->GetModelAs<GameData>(ModelsId::GameData) : nullptr;
    _bubbleData = dataModels ? dataModels->GetModelAs<BubbleData>(ModelsId::BubbleData) : nullptr;
    GenerateAllGameplayBoosters();
}

void BoosterData::GenerateAllGameplayBoosters() {
    // Index and list are reset before the check, so a refused configuration can't leave offers
    // from an earlier match behind.
    _generationBoosterIndex = 0;
    _totalBoostersGenerated.clear();
    if (const std::string fault = _data.Fault(); !fault.empty()) {
        Engine::Debug::LogError("Bubble: no boosters can be offered: " + fault);
        return;
    }
    const std::size_t total = static_cast<std::size_t>(_data.TotalGameplayBoosters);
    std::vector<BoosterId>& sequence = _totalBoostersGenerated;
    sequence.resize(total, BoosterId::None);

    std::vector<BoosterId> left = _data.BoostersAvailable;
    Kits::Presenter::Shuffle(left);
    sequence[0] = left[0];
    sequence[1] = left[1];
    RemoveFirst(left, sequence[0]);
    // Before each pick the list lacks exactly the two boosters offered last.
    for (std::size_t i = 0; i + 2 < total; ++i) {
        // With three boosters shuffled to A, B, C the sequence opens A, B and the list holds B, C.
        // The first pass removes B, picks C and puts A back; the second removes C, picks A and
        // puts B back. The pick itself stays in the list until the next pass removes it as
        // sequence[i + 1].
        RemoveFirst(left, sequence[i + 1]);
        Kits::Presenter::Shuffle(left);
        sequence[i + 2] = left[0];
        left.push_back(sequence[i]);
    }
    // Replaced after the draw, so a tutorial match uses up the random source just as any other
    // match does.
    if (_gameData && _gameData->IsTutorial) sequence[0] = BoosterId::SuperSonic;
}

BoosterId BoosterData::GetNewBooster() {
    if (_totalBoostersGenerated.empty()) return BoosterId::None;
    // The modulo below keeps this index inside the list: with 25 entries, the offer after index 24
    // is index 0 again.
    const BoosterId booster = _totalBoostersGenerated[_generationBoosterIndex];
    _generationBoosterIndex = (_generationBoosterIndex + 1) % _totalBoostersGenerated.size();
    return booster;
}

const BoosterDataValues* BoosterData::GenerateRandomBooster() { return GetBoosterValues(GetNewBooster()); }

BoosterDataItem BoosterData::GetBoosterData(BoosterId id) const {
    BoosterDataItem item;
    item.BoosterData = GetBoosterValues(id);
    // The colours are those of the last SetBicolorData call, whatever id is asked for; without a
    // bubble model both entries stay null.
    if (_bubbleData) {
        item.OriginalColorData = _bubbleData->GetBubbleData(_originalColor);
        item.SubColorData = _bubbleData->GetBubbleData(_subColor);
    }
    return item;
}

}  // namespace Bubble
