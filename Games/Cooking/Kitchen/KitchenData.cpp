/*
 * Loads kitchens from JSON and rolls the clients' random orders. Load turns a name into a path and
 * hands the text to Parse, which decodes it, asks Fault for the first broken rule and sorts the
 * three schedules, so a kitchen comes back checked or not at all. For an order,
 * GenerateFoodClientRequest draws a dish count, then each dish from one shared list of open kinds.
 * These draws rely on ScheduleFault having refused negative weights and empty sums.
 */
#include "Games/Cooking/Kitchen/KitchenData.h"

#include <algorithm>
#include <utility>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"
#include "Games/Cooking/Food/FoodRepository.h"

namespace Cooking {

// With weights {10, 10, 10}, r runs from 0 to 29: 0 to 10 gives index 0, 11 to 20 index 1, and 21
// to 29 index 2. Weights must not be negative; an empty list gives -1.
int ClientSettingsTimeInterval::GetRandomIndex(const std::vector<int>& weights) {
    int sum = 0;
    for (int weight : weights) sum += weight;
    const int r = VEDErire::ZuvRandom::Range(0, sum);
    int running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // Greater or equal: r = 0 lands on index 0 even when its weight is 0.
        if (running >= r) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// The kind drawn over the kinds still open; it is taken out so a client's dishes differ in kind.
FoodKind DrawKind(ClientSettingsTimeInterval::Availability& availability) {
    std::vector<int> weights;
    for (const auto& [kind, weight] : availability) weights.push_back(weight);
    const int index = ClientSettingsTimeInterval::GetRandomIndex(weights);
    if (index < 0) return FoodKind::NONE;
    const FoodKind kind = availability[static_cast<std::size_t>(index)].first;
    availability.erase(availability.begin() + index);
    return kind;
}

}  // namespace

// Up to four draws in a fixed order: kind, food, topping count, topping set. A step that does not
// apply makes no draw, so adding, dropping or moving one shifts the later results of the same
// seed.
std::optional<FoodInstance> ClientSettingsTimeInterval::GenerateFoodInstanceRequest(
    const std::string& kitchenPath, Availability& availability) const {
    const FoodKind kind = DrawKind(availability);
    const std::vector<const FoodData*> foods = FoodRepository::GetFoodByType(kitchenPath, kind);
    // The kind is already spent here, so a catalogue without foods of that kind yields an empty
    // entry; no other kind is tried.
    if (foods.empty()) return std::nullopt;
    const FoodData* food =
        foods[static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, static_cast<int>(foods.size())))];
    FoodInstance dish(food);
    if (kind != FoodKind::COMPLEX || food->toppingData.empty()) return dish;
    // The index is itself the number of toppings, 0 to 3. Only sets with exactly that many
    // qualify, and when there is none the dish is returned without a chosen set.
    const int count = GetRandomIndex({toppingCount0, toppingCount1, toppingCount2, toppingCount3});
    std::vector<const ToppingData*> candidates;
    for (const ToppingData& set : food->toppingData)
        if (static_cast<int>(set.requiredToppings.size()) == count) candidates.push_back(&set);
    if (candidates.empty()) return dish;
    dish.toppings = candidates[static_cast<std::size_t>(
                                   VEDErire::ZuvRandom::Range(0, static_cast<int>(candidates.size())))]
                        ->requiredToppings;
    return dish;
}

std::optional<FoodInstance> ClientSettingsTimeInterval::GenerateFoodInstanceRequestForTutorial(
    const std::string& kitchenPath, Availability& availability) const {
    DrawKind(availability);  // drawn as in a match, its result unused
    const std::vector<const FoodData*> foods = FoodRepository::GetFoodByType(kitchenPath, FoodKind::COMPLEX);
    // The tutorial dish is the second complex food returned, and its toppings come from the second
    // set of exactly one topping. With fewer than two such sets, no set is chosen.
    if (foods.size() < 2) return std::nullopt;
    FoodInstance dish(foods[1]);
    std::vector<const ToppingData*> single;
    for (const ToppingData& set : foods[1]->toppingData)
        if (set.requiredToppings.size() == 1) single.push_back(&set);
    if (single.size() > 1) dish.toppings = single[1]->requiredToppings;
    return dish;
}

std::vector<std::optional<FoodInstance>> ClientSettingsTimeInterval::GenerateFoodClientRequest(
    const std::string& kitchenPath, bool tutorial) const {
    // Index 0 stands for one dish, hence the added 1; the tutorial skips this draw.
    const int dishes = tutorial ? 1 : GetRandomIndex({dishCount1, dishCount2, dishCount3}) + 1;
    // Built once per client and passed by reference to each dish, so a kind taken by the first is
    // gone for the second. The listing order decides which kind a drawn number lands on.
    Availability availability = {{FoodKind::DRINKS, drinkChance},
                                 {FoodKind::DESERTS, desertChance},
                                 {FoodKind::SIMPLE, simpleChance},
                                 {FoodKind::COMPLEX, complexChance}};
    std::vector<std::optional<FoodInstance>> order;
    for (int i = 0; i < dishes; ++i)
        order.push_back(tutorial ? GenerateFoodInstanceRequestForTutorial(kitchenPath, availability)
                                 : GenerateFoodInstanceRequest(kitchenPath, availability));
    return order;
}

// The strict comparison stops at equal starts, which keeps their order. Starts of 0, 60, 30 need
// one swap to become 0, 30, 60.
void SortSchedule(std::vector<ClientSettingsTimeInterval>& schedule) {
    // An insertion sort: a schedule holds a handful of entries, and it needs no scratch buffer.
    for (std::size_t i = 1; i < schedule.size(); ++i)
        for (std::size_t j = i; j > 0 && schedule[j].startAtSeconds < schedule[j - 1].startAtSeconds; --j)
            std::swap(schedule[j], schedule[j - 1]);
}

// Keys must be in rising time order, which Fault checks. With keys (0, 1) and (10, 2), 5 s left
// gives 1 + 1 × 5 / 10 = 1.5.
float EvaluatePatience(const std::vector<PatienceKey>& curve, float remaining) {
    if (curve.empty()) return 1;
    if (remaining <= curve.front().time) return curve.front().value;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const PatienceKey& a = curve[i - 1];
        const PatienceKey& b = curve[i];
        // The first key at or after remaining closes the segment. Of two keys at one time, the
        // first answers for that exact time and the second opens the next segment, so the curve
        // can jump.
        if (remaining <= b.time) {
            if (b.time <= a.time) return b.value;
            return a.value + (b.value - a.value) * (remaining - a.time) / (b.time - a.time);
        }
    }
    return curve.back().value;
}

// The reference points into this kitchen and is valid only as long as it lives. NORMAL and any
// value outside the enum share the default branch.
const std::vector<ClientSettingsTimeInterval>& KitchenData::Schedule(KitchenDiffulty level) const {
    switch (level) {
        case KitchenDiffulty::EASY:
            return settingsEasy;
        case KitchenDiffulty::HARD:
            return settingsHard;
        default:
            return settingsNormal;
    }
}

namespace {

// Returns the end of a sentence that Fault begins, as in "the easy schedule holds 3 intervals
// (four or more)", or an empty string. It runs before sorting, so interval numbers follow the
// file's order, from 0.
std::string ScheduleFault(const std::vector<ClientSettingsTimeInterval>& schedule) {
    if (schedule.size() < 4) return "holds " + std::to_string(schedule.size()) + " intervals (four or more)";
    float earliest = schedule.front().startAtSeconds;
    for (const ClientSettingsTimeInterval& interval : schedule)
        earliest = std::min(earliest, interval.startAtSeconds);
    if (earliest != 0)
        return "starts at " + std::to_string(earliest) + " s (the earliest interval starts at 0 s)";
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const ClientSettingsTimeInterval& s = schedule[i];
        const std::string at = "interval " + std::to_string(i);
        if (s.maxClientCount < 1) return at + " uses no chair";
        // Negative weights are refused before the sums are tested: 10 and -5 would pass as a sum,
        // yet make the running sum in GetRandomIndex fall.
        for (int weight :
             {s.dishCount1, s.dishCount2, s.dishCount3, s.drinkChance, s.desertChance, s.simpleChance,
              s.complexChance, s.toppingCount0, s.toppingCount1, s.toppingCount2, s.toppingCount3})
            if (weight < 0) return at + " has a negative weight";
        if (s.dishCount1 + s.dishCount2 + s.dishCount3 <= 0) return at + " has dish counts summing to 0";
        if (s.toppingCount0 + s.toppingCount1 + s.toppingCount2 + s.toppingCount3 <= 0)
            return at + " has topping counts summing to 0";
        // A third dish is drawn over the two kinds left after two were taken out.
        const int kinds[] = {s.drinkChance, s.desertChance, s.simpleChance, s.complexChance};
        // How many kinds can be gone by the last draw: two if a third dish is possible, one if
        // only a second is, otherwise none.
        const int most = s.dishCount3 > 0 ? 2 : s.dishCount2 > 0 ? 1 : 0;
        // Each pair is tried, since even a kind of weight 0 can be drawn when it stands first.
        // Chances 10, 10, 0, 0 fail if three dishes are possible, because losing the first two
        // leaves 0, but pass with at most two dishes. Where a equals b, only one kind is taken
        // out.
        for (int a = 0; a < 4; ++a)
            for (int b = a; b < 4; ++b) {
                int left = 0;
                for (int k = 0; k < 4; ++k)
                    if ((most < 1 || k != a) && (most < 2 || k != b)) left += kinds[k];
                if (left <= 0) return at + " leaves food-kind chances summing to 0";
            }
    }
    return {};
}

}  // namespace

std::string KitchenData::Fault() const {
    const std::pair<const char*, const std::vector<ClientSettingsTimeInterval>*> schedules[] = {
        {"the easy schedule", &settingsEasy},
        {"the normal schedule", &settingsNormal},
        {"the hard schedule", &settingsHard}};
    for (const auto& [what, schedule] : schedules) {
        std::string fault = ScheduleFault(*schedule);
        if (!fault.empty()) return std::string(what) + " " + fault;
    }
    if (timeLimit <= 0) return "the match lasts no time";
    if (numberClientsToGenerate < 0) return "a negative number of clients";
    if (clients.empty()) return "no client figures";
    if (chairs.empty()) return "no chairs";
    if (powerUps.empty()) return "no power-ups";
    // An enum can hold a number without a name, so the range is tested; BONUS_TIME has to stay the
    // highest kind for this to work.
    for (PowerUpKind kind : powerUps)
        if (static_cast<int>(kind) < 0 || static_cast<int>(kind) > static_cast<int>(PowerUpKind::BONUS_TIME))
            return "the unknown power-up " + std::to_string(static_cast<int>(kind));
    for (std::size_t i = 1; i < factorByRemainingTime.size(); ++i)
        if (factorByRemainingTime[i].time < factorByRemainingTime[i - 1].time)
            return "the patience curve's keys are out of time order";
    // An order can reach three dishes, hence the minimum of three slots.
    for (const ClientFigureData& figure : clients)
        if (figure.waitingTime <= 0 || figure.requestSlots < 3 || figure.stars < 1)
            return "the client figure " + figure.name + " needs a waiting time, three order slots and a star";
    for (const ToppingsTableData& table : toppingTables)
        if (table.slots.size() < 2) return "the topping table " + table.name + " has fewer than two places";
    for (const FoodPreparatorData& device : preparators)
        if (device.slots.empty()) return "the cooking device " + device.name + " has no cooking place";

    const std::vector<FoodData>& catalogue = FoodRepository::GetAllFood(kitchenFoodPath);
    auto known = [&](const std::string& name) {
        return std::any_of(catalogue.begin(), catalogue.end(),
                           [&](const FoodData& food) { return food.name == name; });
    };
    for (const FoodSourceData& source : sources)
        if (!known(source.food))
            return "the food source " + source.name + " gives " + source.food + ", not in " + kitchenFoodPath;
    for (const FoodPreparatorData& device : preparators)
        for (const PreparationSlotData& slot : device.slots)
            for (const std::string* food : {&slot.preparedFood, &slot.burnedFood})
                if (!known(*food))
                    return "the cooking device " + device.name + " gives " + *food + ", not in " +
                           kitchenFoodPath;
    for (const ChairData& chair : chairs)
        for (const std::string& food : chair.defaultReward)
            if (!known(food)) return "a chair's reward names " + food + ", not in " + kitchenFoodPath;
    // The tutorial order takes foods[1], so the catalogue must return at least two.
    if (isTutorial && FoodRepository::GetFoodByType(kitchenFoodPath, FoodKind::COMPLEX).size() < 2)
        return "the tutorial kitchen's catalogue has fewer than two complex foods";
    return {};
}

std::optional<KitchenData> KitchenData::Parse(std::string_view text, const std::string& source) {
    std::string error;
    std::optional<KitchenData> kitchen = Engine::Json::FromJson<KitchenData>(text, &error);
    if (!kitchen) {
        Engine::Debug::LogError("Cooking: the kitchen " + source + " cannot be read (" + error + ")");
        return std::nullopt;
    }
    const std::string fault = kitchen->Fault();
    if (!fault.empty()) {
        Engine::Debug::LogError("Cooking: the kitchen " + source + " is refused: " + fault);
        return std::nullopt;
    }
    // Fault has required an earliest start of 0 s, so after sorting the first entry of each
    // schedule applies from the start of the match.
    for (auto* schedule : {&kitchen->settingsEasy, &kitchen->settingsNormal, &kitchen->settingsHard})
        SortSchedule(*schedule);
    return kitchen;
}

std::optional<KitchenData> KitchenData::Load(const std::string& name) {
    const std::string file = std::string(ASSET_FOLDER) + name + ".json";
    // A name is a bare file name without its extension: "Burgers" becomes
    // Games/Cooking/Kitchens/Burgers.json. Empty names and names with .. or / are turned down
    // before anything is read.
    if (name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos) {
        Engine::Debug::LogError("Cooking: no kitchen is named " + name);
        return std::nullopt;
    }
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(file);
    if (!text) {
        Engine::Debug::LogError("Cooking: the kitchen " + file + " is missing");
        return std::nullopt;
    }
    return Parse(*text, file);
}

}  // namespace Cooking
