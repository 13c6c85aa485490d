#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Code/UI/Utilities/DataAsset.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

namespace VEDErire {

// A named look of a label: font, material, colour gradient and character spacing.
struct TextStyle {
    std::string Name;
    // The font file; empty for the default font.
    std::string Font;
    // The material preset, by name.
    std::string MaterialPreset;
    bool UseGradient = false;
    // The colour-gradient preset, by name.
    std::string Gradient;
    float CharacterSpacing = 0;
    ZUV_RECORD(TextStyle, Name, Font, MaterialPreset, UseGradient, Gradient, CharacterSpacing)
};

// The named text styles of the lobby.
class TextStyles : public SO::DynamicDataAsset {
public:
    static constexpr const char* ASSET_PATH = "Looks/TextStyles.json";

    std::vector<TextStyle> Styles;

    // From a JSON asset below Assets/ ({"Styles": [{Name, Font, MaterialPreset, UseGradient, Gradient,
    // CharacterSpacing}]}); empty, with an error line, when it cannot be read.
    static std::shared_ptr<TextStyles> LoadFromAsset(std::string_view relativePath);
    static std::shared_ptr<TextStyles> Shared();
};

// The lobby's text styles on the UI root, and its icons written as rich-text sprite tags: the
// currency and level icons and the amounts of play cells and prizes.
class AppTextStyles : public Engine::Behaviour {
public:
    static constexpr float EMOJI_SIZE = 100;
    static constexpr const char* NOT_FOUND = "TextConfiguration not found, the text has not been configured";

    // Set with the scene; the shared asset when none is set.
    std::shared_ptr<TextStyles> textStyles;

    void Awake() override;

    // An optional space, then the sprite in a size tag: <size=100%><sprite name="gg"></size>.
    static std::string GetEmoji(std::string_view emoji, float size, bool spaceAtBeginning);
    // "gg", "star", "video" and the cups, blocked or not; "$" for real money.
    static std::string GetEmojiByCurrency(std::string_view currencyType, bool isBlocked);
    // The abbreviated amount and the icon, the icon first when setFirstEmoji, a space between them
    // when spacing. isPrize is not used.
    static std::string GetTextWithEmoji(float amount, std::string_view emojiType, bool setFirstEmoji,
                                        bool isPrize, bool spacing);
    // The currency's icon and the abbreviated amount; with addDollarEmoji the "dolar" icon leads
    // (icon first) or closes (amount first) the text, a space apart.
    static std::string FormatTextByCurrency(float amount, std::string_view currencyType, bool setFirstEmoji,
                                            bool addDollarEmoji);

    // Applies the style of that name; an unknown name logs NOT_FOUND and leaves the label as it is.
    void StylingText(Engine::Text* label, std::string_view styleName) const;
    // With an icon, after the text (a space apart) or before it, then the style.
    void StylingText(Engine::Text* label, std::string_view styleName, std::string_view emoji,
                     bool emojiAtEnd) const;
    void StylingTextByLevel(Engine::Text* label, std::string_view levelType, bool addEmoji) const;
    // " bronze", " silver", " gold" or " diamond" icons for the four levels; empty for others.
    static std::string GetEmojiByLevel(std::string_view levelType);
    // The level's style; another level finds the style with an empty name, if any.
    const TextStyle* GetTextStyleByLevel(std::string_view levelType) const;
    void StylingTextByMatchmakingColor(Engine::Text* label, std::string_view playColor) const;
    // By the lower-cased colour: blue "GG Timer", pink "Star Timer", yellow "Video Timer", others
    // "Money Timer".
    const TextStyle* GetTextStyleByColor(std::string_view playColor) const;
    // The currency's icon and the amount (abbreviated, or in the player's culture with decimals
    // when there is a fraction, or plain), in the style of the currency.
    void FormatAndStylingTextPlay(Engine::Text* label, float amount, std::string_view currencyType,
                                  bool isBlocked, bool isPrize, bool convertToKMB,
                                  bool convertToDecimals) const;
    const TextStyle* GetTextStyleByCurrency(std::string_view currencyType, bool isBlocked,
                                            bool isPrize) const;
    // "<indent=n%>" before the label's text (spaceAtBeginning) or after it.
    static void AddSpacing(Engine::Text* label, float indent, bool spaceAtBeginning);

    // The first style of that name; none when absent.
    const TextStyle* FindStyle(std::string_view styleName) const;

private:
    static std::string_view StyleNameByLevel(std::string_view levelType);
    static std::string_view StyleNameByColor(std::string_view playColor);
    static std::string_view StyleNameByCurrency(std::string_view currencyType, bool isBlocked, bool isPrize);
    void Apply(Engine::Text* label, const TextStyle* style) const;
};

}  // namespace VEDErire
