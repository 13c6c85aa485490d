/*
 * Fills the card of a league that is still blocked for the player. Init hides the object unless
 * the conditions say it is blocked; otherwise it sets the deposit and level sliders and writes the
 * texts from the same data, with Progress and LevelText doing the arithmetic and formatting.
 * Missing managers and unset widgets are tolerated: texts fall back to their keys and the currency
 * symbol to its code.
 */
#include "Code/Lobby/League/BlockedLeague.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// The negated test also catches a minimum that is NaN, and it avoids dividing by zero. A deposit
// of 15 out of 60 gives 0.25, and 80 out of 60 is held at 1.
float BlockedLeague::Progress(float current, float minimum) {
    if (!(minimum > 0)) return 0;
    return std::clamp(current / minimum, 0.f, 1.f);
}

std::string BlockedLeague::LevelText(float level) {
    // Infinity equals its own truncation, so it has to be ruled out before the cast. A level of 5
    // becomes "5" here, while 2.5 goes on to to_chars and becomes "2.5".
    if (std::isfinite(level) && level == std::trunc(level) && std::fabs(level) < 2e9f)
        return std::to_string(static_cast<long long>(level));
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, level);
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

void BlockedLeague::Init(const LeagueUnblockConditions* data) {
    if (!data || !data->blocked) {
        gameObject()->SetActive(false);
        return;
    }
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* dataManager = manager ? manager->GetDataManager() : nullptr;
    LocalizationManager* localization = manager ? manager->GetLocalizationManager() : nullptr;
    const ConfigAppData* config = dataManager ? dataManager->AppConfig() : nullptr;
    const std::string platform = config ? config->platformCurrency : std::string(ConfigAppData::ISO_DOLLAR);
    const std::string symbol = localization && localization->currencySymbols
                                   ? localization->currencySymbols->GetSymbol(platform, true)
                                   : platform;
    gameObject()->SetActive(true);

    if (Engine::Slider* s = _depositSlider.Get())
        s->SetValue(Progress(data->currentDepositAmount, data->minDepositAmountToUnblockLeague));
    if (Engine::Slider* s = _levelSlider.Get())
        s->SetValue(Progress(data->currentExperienceLevel, data->minExperienceLevelToUnblockLeague));

    auto text = [&](const std::string& key, bool upper) {
        return localization ? localization->GetLocalizedText(key, upper) : key;
    };
    auto write = [](const Engine::Ref<Engine::Text>& label, const std::string& value) {
        // An unwired label is skipped, so a card may leave out any of these texts.
        if (Engine::Text* t = label.Get()) t->SetText(value);
    };
    auto money = [](float amount) { return Converters::NumberLocalizedAutodecimals(amount); };
    write(_prizeText, "+" + symbol + money(data->totalPrizesAmount));
    write(_infoText, text("#INFO_BLOCKED_LEAGUES", true));
    write(_unlockText, text("#UNLOCK", true));
    write(_reachLevelText,
          text("#REACH_LEVEL", false) + " " + LevelText(data->minExperienceLevelToUnblockLeague));
    write(_orText, text("#OR", false));
    write(_deposit, text("#deposit", false) + " > " + symbol + money(data->minDepositAmountToUnblockLeague));
    write(_currentLevelText, LevelText(data->currentExperienceLevel) + " / " +
                                 LevelText(data->minExperienceLevelToUnblockLeague));
    write(_currentDepositText,
          money(data->currentDepositAmount) + " / " + money(data->minDepositAmountToUnblockLeague));
}

}  // namespace VEDErire
