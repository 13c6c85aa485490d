/*
 * Finds the sign written with an amount in a list loaded from JSON. GetSymbol and GetSymbolRaw
 * both go through FindSymbol, which first lets CheckRealCurrency swap the dollar and euro codes
 * for the platform currency held by the app configuration.
 */
#include "Code/UI/Localization/CurrencySymbols.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationAssets.h"

namespace VEDErire {
namespace {

struct CurrencySymbolsRecord {
    std::vector<CurrencySymbols::Currency> items;
    ZUV_RECORD(CurrencySymbolsRecord, items)
};

}  // namespace

std::string CurrencySymbols::GetSymbol(std::string_view iso, bool determinedCurrencyByServer) const {
    return FindSymbol(iso, false, determinedCurrencyByServer);
}

std::string CurrencySymbols::GetSymbolRaw(std::string_view iso) const {
    return FindSymbol(iso, true, false);
}

std::string CurrencySymbols::FindSymbol(std::string_view iso, bool isRaw, bool determinedByServer) const {
    // With a platform currency of "GBP", asking for "USD" looks up "GBP"; with determinedByServer
    // set, "USD" is looked up as it stands.
    std::string code = determinedByServer ? std::string(iso) : CheckRealCurrency(iso);
    for (const Currency& item : items)
        if (item.ISO == code) return isRaw ? item.symbolRaw : item.symbol;
    return {};
}

std::string CurrencySymbols::CheckRealCurrency(std::string_view iso) {
    if (iso != ConfigAppData::ISO_DOLLAR && iso != ConfigAppData::ISO_EURO) return std::string(iso);
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    return config ? config->platformCurrency : std::string(iso);
}

std::shared_ptr<CurrencySymbols> CurrencySymbols::LoadFromAsset(std::string_view relativePath) {
    auto symbols = std::make_shared<CurrencySymbols>();
    CurrencySymbolsRecord record;
    // Items are taken only after a successful read; otherwise the returned object exists but its
    // list is empty.
    if (ReadLocalizationAsset(relativePath, record)) symbols->items = std::move(record.items);
    return symbols;
}

}  // namespace VEDErire
