/*
 * Times text lookup, short money amounts and number formatting. The lookup and amount benchmarks
 * first build a LobbyTexts, which supplies the application, the manager and a generated table; the
 * two formatter benchmarks call NumberFormat directly and need none of it. The amount benchmarks
 * also set the current culture for the whole process and reset it after their loop.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/Culture.h"
#include "Engine/Text/NumberFormat.h"

namespace {

constexpr int KEY_COUNT = 400;

// An app manager (made from its template, not initialised: no network) whose lobby is open, and a
// table of a few hundred keys in three languages, as the shipped one has.
class LobbyTexts {
public:
    // The application is created in the initialiser list because the body already instantiates
    // objects.
    LobbyTexts() : m_app(std::make_unique<Engine::Application>(std::make_shared<Engine::ManualClock>())) {
        // Logging is silent only while the fixture is built and is switched on again at the end of
        // the constructor.
        Engine::Debug::SetEnabled(false);
        manager =
            Engine::Instantiate(VEDErire::MakeZUVManagerTemplate())->GetComponent<VEDErire::ZUVManager>();
        manager->zuvIsOpen = true;
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < KEY_COUNT; ++i) {
            std::string key = "#POP_SOME_SCREEN_TEXT_" + std::to_string(i);
            keys.push_back(key);
            // The cells follow the order of the header passed to ImportFromTSV: key, es, en, fr.
            // Changing one without the other would put texts under the wrong language.
            rows.push_back({key, "Texto de la pantalla numero " + std::to_string(i),
                            "Text of screen number " + std::to_string(i),
                            "Texte de l'ecran " + std::to_string(i)});
        }
        auto table = std::make_shared<VEDErire::TextsLocalization>();
        table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        manager->GetLocalizationManager()->Localization = table;
        Engine::Debug::SetEnabled(true);
    }

    // A plain pointer to a component of the instantiated object; this class does not delete it.
    VEDErire::ZUVManager* manager = nullptr;
    std::vector<std::string> keys;

private:
    std::unique_ptr<Engine::Application> m_app;
};

void BM_GetLocalizedText(benchmark::State& state) {
    LobbyTexts lobby;
    VEDErire::LocalizationManager* texts = lobby.manager->GetLocalizationManager();
    const bool toUpper = state.range(0) != 0;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(texts->GetLocalizedText(lobby.keys[i], toUpper));
        // 7 and 400 share no factor, so the walk touches all 400 keys before it repeats: 0, 7, up
        // to 399, then 406 % 400 = 6. Neighbouring calls thus ask for different keys.
        i = (i + 7) % lobby.keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetLocalizedText)->ArgName("toUpper")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// Amounts of the lobby's balances and prizes: K texts (one format) and small amounts (written, read
// back and written again in the player's culture).
void BM_ConvertToKMB(benchmark::State& state) {
    LobbyTexts lobby;
    Engine::Text::Culture::SetCurrentForTests(state.range(1) ? "es-ES" : "en-US");
    // Picked by index from the first argument: two amounts above a thousand and two below it,
    // which take different paths.
    const double amounts[] = {1560, 2'350'000, 999.5, 12.75};
    const double amount = amounts[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(VEDErire::Converters::ConvertToKMB(amount, true));
    Engine::Text::Culture::SetCurrentForTests(std::nullopt);
    state.SetItemsProcessed(state.iterations());
}
// The product of four amounts and two cultures gives eight runs.
BENCHMARK(BM_ConvertToKMB)
    ->ArgNames({"amount", "spanishDevice"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kNanosecond);

void BM_ConvertToKMBInt(benchmark::State& state) {
    LobbyTexts lobby;
    Engine::Text::Culture::SetCurrentForTests("en-US");
    // The braces fix the argument's type as int32_t. The amount equals the first one of the double
    // benchmark, so the two results can be compared.
    for (auto _ : state) benchmark::DoNotOptimize(VEDErire::Converters::ConvertToKMB(int32_t{1560}, true));
    Engine::Text::Culture::SetCurrentForTests(std::nullopt);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertToKMBInt)->Unit(benchmark::kNanosecond);

// The first number written in a culture and pattern builds its formatter.
void BM_NumberFormatCold(benchmark::State& state) {
    for (auto _ : state) {
        // Clearing happens inside the timed loop, so its own cost is part of the cold figure.
        Engine::Text::NumberFormat::ClearCache();
        benchmark::DoNotOptimize(Engine::Text::NumberFormat::Format(1234.5, "n2", "es-ES"));
    }
}
BENCHMARK(BM_NumberFormatCold)->Unit(benchmark::kMicrosecond);

// Every later one reuses it.
void BM_NumberFormatWarm(benchmark::State& state) {
    // The culture is passed by name, so the current one plays no part. If the cache starts empty,
    // the first iteration still builds the formatter.
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Text::NumberFormat::Format(1234.5, "n2", "es-ES"));
}
BENCHMARK(BM_NumberFormatWarm)->Unit(benchmark::kNanosecond);

}  // namespace
