#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

namespace Tests {

// What a key reads as in the play modes' text table: lower-case words, so that an upper-cased
// lookup shows.
inline std::string TextOf(const std::string& key) {
    return key + " text";
}
inline std::string UpperTextOf(const std::string& key) {
    return key + " TEXT";
}

// The app manager with an English-speaking player, a text table of the play modes' keys, a
// currency table and the euro as the platform currency.
class PlayModesFixture : public LobbyTestBase {
protected:
    static constexpr const char* EURO = "\xE2\x82\xAC";

    void SetUp() override {
        LobbyTestBase::SetUp();
        VEDErire::LocalizationManager* texts = manager->GetLocalizationManager();
        auto table = std::make_shared<VEDErire::TextsLocalization>();
        std::vector<std::vector<std::string>> rows;
        for (const char* key : {"#AWARDS", "#PLAYERS", "#PLAY_ITEM_ENTRY", "#FREE", "#BONUS", "#OPS",
                                "#VIDEO_AD_NOT_AVAILABLE", "#ACCEPT"})
            rows.push_back({key, TextOf(key), TextOf(key), TextOf(key)});
        rows.push_back({"#WATCH_VIDEOS", "{0}", "Videos to watch: {0}", "{0}"});
        table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        texts->Localization = table;
        auto symbols = std::make_shared<VEDErire::CurrencySymbols>();
        symbols->items = {
            {"EUR", EURO, "EUR"}, {"USD", "$", "USD"}, {"GG", "G", "gg"}, {"ST", "S", "st"}, {"B", "B", "b"}};
        texts->currencySymbols = symbols;
        Data()->GetPlayerData().language = "en";
        VEDErire::ConfigAppData config;
        config.platformCurrency = "EUR";
        Data()->OnAppConfigDataLoaded(config);
    }
};

}  // namespace Tests
