#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Code/UI/Utilities/CustomDataAsset.h"
#include "Code/UI/Utilities/DataAsset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Text;
}

namespace VEDErire {

// The look of one play colour: the sprites of a play cell and its matching screen, and the colour
// its amounts are written in.
struct PlayColor {
    std::string Name;
    Engine::Sprite BgCellPanelLeft;
    Engine::Sprite InfoButton;
    Engine::Sprite BgPlayButton;
    Engine::Sprite BgMatching;
    Engine::Sprite LongBandMatching;
    Engine::Sprite HotMatchesBg;
    std::shared_ptr<SO::SO_ColorVariable> TextColor;
};

// A city background of the matching screen and where the match title stands over it.
struct PlayBackground {
    static constexpr float DEFAULT_TITLE_POSITION_X = -40;

    std::string Name;
    Engine::Template AnimatedBackground;
    float TitleMatchPositionX = DEFAULT_TITLE_POSITION_X;
};

// The badge of one player level.
struct PlayerLevel {
    std::string Name;
    int32_t Level = 0;
    Engine::Sprite LevelBadge;
};

// The lobby's colours, backgrounds and level badges.
class CommonConfig : public SO::DynamicDataAsset {
public:
    static constexpr const char* ASSET_PATH = "Looks/CommonConfig.json";
    // The size of a sprite drawn from its name alone, where it has no art.
    static constexpr Engine::Vector2 SPRITE_SIZE = {128, 128};

    std::vector<PlayColor> Colors;
    std::vector<PlayBackground> Backgrounds;
    std::vector<PlayerLevel> PlayerLevels;

    // From a JSON asset below Assets/: sprites by name, colours as #RRGGBBAA and each
    // background as a labelled placeholder named by its "AnimatedBackground". Empty, with an error
    // line, when the file cannot be read; an unreadable colour is logged and left white.
    static std::shared_ptr<CommonConfig> LoadFromAsset(std::string_view relativePath);
    // The app's one instance, read from ASSET_PATH on first use.
    static std::shared_ptr<CommonConfig> Shared();
};

// The lobby's colours on the UI root: play colours by name, backgrounds, level badges, and amounts
// written in the colour of their currency.
class AppCommonConfig : public Engine::Behaviour {
public:
    static constexpr const char* GREEN = "green";
    static constexpr const char* BLUE = "blue";
    static constexpr const char* PINK = "pink";
    static constexpr const char* YELLOW = "yellow";
    static constexpr const char* GREY = "grey";
    static constexpr const char* LIGHT_BLUE = "light blue";
    static constexpr const char* DARK_GREEN = "dark_green";
    static constexpr const char* BROWN = "brown";
    static constexpr const char* PURPLE = "purple";
    static constexpr const char* NONE = "none";

    // Set with the scene; the shared asset when none is set.
    std::shared_ptr<CommonConfig> commonConfig;

    void Awake() override;

    // The first colour of that name; "darkGreen" finds the first "green". None when absent.
    const PlayColor* GetPlayColor(std::string_view name) const;
    const PlayBackground* GetCityBackground(std::string_view name) const;
    // That background's title position; -40 without one.
    float GetCityTitlePosition(std::string_view name) const;
    // The badge of the first level with that number; none when absent.
    const Engine::Sprite* GetLevelBadge(int32_t level) const;

    // Blue for "GG", pink for "ST", green for every other code.
    Engine::Color GetTextColorByCurrency(std::string_view currency) const;
    // The text colour of that play colour; white, with an error line, when there is none.
    Engine::Color GetTextColor(std::string_view nameColor) const;
    // "RRGGBBAA" of the currency's colour.
    std::string GetTextHtmlColor(std::string_view currency) const;
    // The currency's symbol and the amount in the currency's colour tag.
    std::string GetTextHtmlWithCurrency(float amount, std::string_view currency, bool convertToKMB) const;
    // Abbreviated (K, M, B, with decimals) when convert, else the amount as plain text.
    static std::string ConvertToKMB(float amount, bool convert);
    std::string GetTextHtmlByColor(std::string_view value, std::string_view nameColor) const;
    // The label in the currency's colour, with the symbol and the amount.
    void FormatTextWithColor(Engine::Text* label, float value, std::string_view currency,
                             bool convertToKMB) const;

private:
    const CommonConfig* Config() const { return commonConfig.get(); }
};

}  // namespace VEDErire
