/*
 * Turns a look asset into sprites, colours and templates, then answers lookups by name, level or
 * currency code. Loading fills plain records first and converts them into a CommonConfig, which
 * components without a config of their own share. An amount goes from its currency code to a play
 * colour name and on to that colour's value, and comes out as rich text or as a coloured label.
 * Until a config is set or Awake has run, lookups fall back to null, white or the default title
 * position.
 */
#include "Code/UI/Utilities/AppCommonConfig.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The asset file's form: sprites and templates by name, colours as HTML text.
struct PlayColorRecord {
    std::string Name;
    std::string BgCellPanelLeft;
    std::string InfoButton;
    std::string BgPlayButton;
    std::string BgMatching;
    std::string LongBandMatching;
    std::string HotMatchesBg;
    std::string TextColor;
    ZUV_RECORD(PlayColorRecord, Name, BgCellPanelLeft, InfoButton, BgPlayButton, BgMatching, LongBandMatching,
               HotMatchesBg, TextColor)
};

struct PlayBackgroundRecord {
    std::string Name;
    std::string AnimatedBackground;
    // Starts from the same constant as PlayBackground, so a record whose field is left untouched
    // converts to -40, not 0.
    float TitleMatchPositionX = PlayBackground::DEFAULT_TITLE_POSITION_X;
    ZUV_RECORD(PlayBackgroundRecord, Name, AnimatedBackground, TitleMatchPositionX)
};

struct PlayerLevelRecord {
    std::string Name;
    int32_t Level = 0;
    std::string LevelBadge;
    ZUV_RECORD(PlayerLevelRecord, Name, Level, LevelBadge)
};

struct CommonConfigRecord {
    std::vector<PlayColorRecord> Colors;
    std::vector<PlayBackgroundRecord> Backgrounds;
    std::vector<PlayerLevelRecord> PlayerLevels;
    ZUV_RECORD(CommonConfigRecord, Colors, Backgrounds, PlayerLevels)
};

// The symbol shown with amounts of that currency; empty without the localization's table.
std::string SymbolOf(std::string_view currency) {
    // Without a manager, a localization or its table the amount is still written, just with no
    // symbol in front.
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* localization = manager ? manager->GetLocalizationManager() : nullptr;
    if (!localization || !localization->currencySymbols) return {};
    return localization->currencySymbols->GetSymbol(currency, false);
}

}  // namespace

std::shared_ptr<CommonConfig> CommonConfig::LoadFromAsset(std::string_view relativePath) {
    auto config = std::make_shared<CommonConfig>();
    CommonConfigRecord record;
    // A failed read returns the empty config, never null, so callers can use the result unchecked.
    if (!LookSetups::ReadLookAsset(relativePath, record)) return config;
    auto sprite = [](const std::string& name) { return LookSetups::NamedSprite(name, SPRITE_SIZE); };
    for (const PlayColorRecord& c : record.Colors) {
        auto textColor = std::make_shared<SO::SO_ColorVariable>();
        textColor->SetValue(LookSetups::ParseColor(c.TextColor, c.Name));
        // The values follow PlayColor's field order. The six sprites share one type, so swapping
        // two of them would still compile and show the wrong picture.
        config->Colors.push_back({c.Name, sprite(c.BgCellPanelLeft), sprite(c.InfoButton),
                                  sprite(c.BgPlayButton), sprite(c.BgMatching), sprite(c.LongBandMatching),
                                  sprite(c.HotMatchesBg), std::move(textColor)});
    }
    for (const PlayBackgroundRecord& b : record.Backgrounds)
        config->Backgrounds.push_back(
            {b.Name, LookSetups::PlaceholderTemplate(b.AnimatedBackground), b.TitleMatchPositionX});
    // Entries keep the asset's order and duplicates are not dropped; GetLevelBadge then returns
    // the first with a matching number.
    for (const PlayerLevelRecord& l : record.PlayerLevels)
        config->PlayerLevels.push_back({l.Name, l.Level, sprite(l.LevelBadge)});
    return config;
}

std::shared_ptr<CommonConfig> CommonConfig::Shared() {
    // Loaded once, on the first call. An empty result of a failed read is kept too, so the asset
    // is not tried again while the app runs.
    static const std::shared_ptr<CommonConfig> shared = LoadFromAsset(ASSET_PATH);
    return shared;
}

void AppCommonConfig::Awake() {
    // A config set beforehand wins over the shared one.
    if (!commonConfig) commonConfig = CommonConfig::Shared();
}

const PlayColor* AppCommonConfig::GetPlayColor(std::string_view name) const {
    if (!Config()) return nullptr;
    // The play cells name this colour "darkGreen"; it is painted as the green one.
    const std::string_view wanted = name == "darkGreen" ? std::string_view(GREEN) : name;
    // The match is exact and case-sensitive. The returned pointer refers into the Colors vector,
    // so it must not be kept across a change to that list.
    for (const PlayColor& color : Config()->Colors)
        if (color.Name == wanted) return &color;
    return nullptr;
}

const PlayBackground* AppCommonConfig::GetCityBackground(std::string_view name) const {
    if (!Config()) return nullptr;
    for (const PlayBackground& background : Config()->Backgrounds)
        if (background.Name == name) return &background;
    return nullptr;
}

float AppCommonConfig::GetCityTitlePosition(std::string_view name) const {
    // A missing config and an unknown name both arrive here as null and give -40.
    const PlayBackground* background = GetCityBackground(name);
    return background ? background->TitleMatchPositionX : PlayBackground::DEFAULT_TITLE_POSITION_X;
}

const Engine::Sprite* AppCommonConfig::GetLevelBadge(int32_t level) const {
    if (!Config()) return nullptr;
    for (const PlayerLevel& entry : Config()->PlayerLevels)
        if (entry.Level == level) return &entry.LevelBadge;
    return nullptr;
}

Engine::Color AppCommonConfig::GetTextColorByCurrency(std::string_view currency) const {
    // Codes are compared as written, so "gg" would get green, not blue.
    if (currency == "GG") return GetTextColor(BLUE);
    if (currency == "ST") return GetTextColor(PINK);
    return GetTextColor(GREEN);
}

Engine::Color AppCommonConfig::GetTextColor(std::string_view nameColor) const {
    const PlayColor* color = GetPlayColor(nameColor);
    // Covers a missing config, an unknown name and a colour without a variable; each such call
    // logs a line and the text stays readable in white.
    if (!color || !color->TextColor) {
        Log::Show("AppCommonConfig: no text colour for \"" + std::string(nameColor) + "\"",
                  Log::LogType::ERROR);
        return Engine::Color::White();
    }
    return color->TextColor->GetValue();
}

std::string AppCommonConfig::GetTextHtmlColor(std::string_view currency) const {
    // The result has no leading "#"; the callers that build a tag add it themselves.
    return Engine::ColorUtility::ToHtmlStringRGBA(GetTextColorByCurrency(currency));
}

std::string AppCommonConfig::GetTextHtmlWithCurrency(float amount, std::string_view currency,
                                                     bool convertToKMB) const {
    return "<color=#" + GetTextHtmlColor(currency) + ">" + SymbolOf(currency) +
           ConvertToKMB(amount, convertToKMB) + "</color>";
}

std::string AppCommonConfig::ConvertToKMB(float amount, bool convert) {
    if (convert) return Converters::ConvertToKMB(static_cast<double>(amount), true);
    return LookSetups::PlainNumber(amount);
}

std::string AppCommonConfig::GetTextHtmlByColor(std::string_view value, std::string_view nameColor) const {
    return "<color=#" + Engine::ColorUtility::ToHtmlStringRGBA(GetTextColor(nameColor)) + ">" +
           std::string(value) + "</color>";
}

void AppCommonConfig::FormatTextWithColor(Engine::Text* label, float value, std::string_view currency,
                                          bool convertToKMB) const {
    // The colour is set on the label itself, so the text carries no colour tag, unlike
    // GetTextHtmlWithCurrency. The label's previous text is replaced.
    if (!label) return;
    label->SetColor(GetTextColorByCurrency(currency));
    label->SetText(SymbolOf(currency) + ConvertToKMB(value, convertToKMB));
}

}  // namespace VEDErire
