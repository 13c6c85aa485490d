#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The signs written with amounts, per currency code.
class CurrencySymbols {
public:
    struct Currency {
        std::string ISO;
        // Shown with amounts.
        std::string symbol;
        // A plain variant of the symbol.
        std::string symbolRaw;
        ZUV_RECORD(Currency, ISO, symbol, symbolRaw)
    };

    std::vector<Currency> items;

    CurrencySymbols() = default;
    CurrencySymbols(const CurrencySymbols&) = delete;
    CurrencySymbols& operator=(const CurrencySymbols&) = delete;

    std::string GetSymbol(std::string_view iso, bool determinedCurrencyByServer = false) const;
    std::string GetSymbolRaw(std::string_view iso) const;
    // The symbol (or its plain form) of the first item with the code; empty when none has it. Unless
    // the server determined the currency, "USD" and "EUR" stand for the platform currency.
    std::string FindSymbol(std::string_view iso, bool isRaw, bool determinedByServer) const;
    // "USD" and "EUR" become the platform currency of the app configuration (unchanged before the
    // configuration has arrived); other codes stay.
    static std::string CheckRealCurrency(std::string_view iso);

    // The items from a JSON asset below Assets/ ({"items": [{ISO, symbol, symbolRaw}]}); none, with
    // an error line, when it cannot be read.
    static std::shared_ptr<CurrencySymbols> LoadFromAsset(std::string_view relativePath);
};

}  // namespace VEDErire
