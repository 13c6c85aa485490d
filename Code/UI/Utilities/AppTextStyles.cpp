/*
 * Builds rich-text icons and amounts, and applies named styles to labels. A level, play colour or
 * currency is first mapped to a style name, FindStyle looks that name up in the loaded list, and
 * Apply puts the result on the label. Methods that also change the text do so before Apply, whose
 * last step rebuilds the mesh. The icon helpers are static and work without a loaded list, while
 * styling needs one set with the scene or filled in by Awake.
 */
#include "Code/UI/Utilities/AppTextStyles.h"

#include "Code/Core/Log.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Holds TextStyle directly because its fields are plain values; the loaded list is moved into
// TextStyles with no conversion step.
struct TextStylesRecord {
    std::vector<TextStyle> Styles;
    ZUV_RECORD(TextStylesRecord, Styles)
};

// The abbreviated form used by the icon helpers and by play cells that ask for it.
std::string Amount(float amount) {
    return AppCommonConfig::ConvertToKMB(amount, true);
}

}  // namespace

std::shared_ptr<TextStyles> TextStyles::LoadFromAsset(std::string_view relativePath) {
    auto styles = std::make_shared<TextStyles>();
    TextStylesRecord record;
    if (!LookSetups::ReadLookAsset(relativePath, record)) return styles;
    styles->Styles = std::move(record.Styles);
    return styles;
}

std::shared_ptr<TextStyles> TextStyles::Shared() {
    // Components that use this instance share one list, so a change to a style through one of them
    // reaches the others.
    static const std::shared_ptr<TextStyles> shared = LoadFromAsset(ASSET_PATH);
    return shared;
}

void AppTextStyles::Awake() {
    if (!textStyles) textStyles = TextStyles::Shared();
}

// ---------------------------------------------------------------- icons and amounts

std::string AppTextStyles::GetEmoji(std::string_view emoji, float size, bool spaceAtBeginning) {
    // The size keeps its point whatever the player's culture: the rich-text reader expects one.
    return std::string(spaceAtBeginning ? " " : "") + "<size=" + LookSetups::TagNumber(size) +
           "%><sprite name=\"" + std::string(emoji) + "\"></size>";
}

// Maps a currency code to a sprite name. Cups have an icon here when not blocked; a blocked cup
// passes both cup tests and ends at "$", as does any unlisted code.
std::string AppTextStyles::GetEmojiByCurrency(std::string_view currencyType, bool isBlocked) {
    // "F" is the practice pot type.
    if (currencyType == "GG" || currencyType == "F")
        return GetEmoji(isBlocked ? "gg_blocked" : "gg", EMOJI_SIZE, false);
    if (currencyType == "ST") return GetEmoji(isBlocked ? "star_blocked" : "star", EMOJI_SIZE, false);
    if (currencyType == "VID") return GetEmoji(isBlocked ? "video_blocked" : "video", EMOJI_SIZE, false);
    if (currencyType == "REAL_CUP" && !isBlocked) return GetEmoji("realCups_outline", EMOJI_SIZE, false);
    if (currencyType == "FAKE_CUP" && !isBlocked) return GetEmoji("ggCups_outline", EMOJI_SIZE, false);
    return "$";
}

std::string AppTextStyles::GetTextWithEmoji(float amount, std::string_view emojiType, bool setFirstEmoji,
                                            bool /*isPrize*/, bool spacing) {
    // emojiType is the sprite's own name, such as "gg", not a currency code such as "GG";
    // FormatTextByCurrency is the one that maps codes.
    const std::string icon = GetEmoji(emojiType, EMOJI_SIZE, false);
    const std::string gap = spacing ? " " : "";
    return setFirstEmoji ? icon + gap + Amount(amount) : Amount(amount) + gap + icon;
}

std::string AppTextStyles::FormatTextByCurrency(float amount, std::string_view currencyType,
                                                bool setFirstEmoji, bool addDollarEmoji) {
    const std::string icon = GetEmojiByCurrency(currencyType, false);
    const std::string dollar = addDollarEmoji ? GetEmoji("dolar", EMOJI_SIZE, false) : std::string();
    // The two layouts mirror each other: dollar, space, icon, amount, or amount, icon, space,
    // dollar. The currency icon touches the amount and the dollar icon stays on the outer edge.
    if (setFirstEmoji) return (addDollarEmoji ? dollar + " " : std::string()) + icon + Amount(amount);
    return Amount(amount) + icon + (addDollarEmoji ? " " + dollar : std::string());
}

// The leading space lets the result be appended straight to a text. An unknown level gives an
// empty string, so appending it changes nothing.
std::string AppTextStyles::GetEmojiByLevel(std::string_view levelType) {
    if (levelType == "Bronze") return GetEmoji("bronze", EMOJI_SIZE, true);
    if (levelType == "Silver") return GetEmoji("silver", EMOJI_SIZE, true);
    if (levelType == "Gold") return GetEmoji("gold", EMOJI_SIZE, true);
    if (levelType == "zUvGamer") return GetEmoji("diamond", EMOJI_SIZE, true);
    return {};
}

void AppTextStyles::AddSpacing(Engine::Text* label, float indent, bool spaceAtBeginning) {
    if (!label) return;
    // Builds on the label's current text, so calling this twice on the same text leaves two tags
    // in it.
    const std::string tag = "<indent=" + LookSetups::TagNumber(indent) + "%>";
    label->SetText(spaceAtBeginning ? tag + label->text() : label->text() + tag);
}

// ---------------------------------------------------------------- styles

const TextStyle* AppTextStyles::FindStyle(std::string_view styleName) const {
    // The pointer refers into the Styles vector and is valid only until that list changes. With
    // duplicate names the first one wins.
    if (!textStyles) return nullptr;
    for (const TextStyle& style : textStyles->Styles)
        if (style.Name == styleName) return &style;
    return nullptr;
}

void AppTextStyles::Apply(Engine::Text* label, const TextStyle* style) const {
    if (!label) return;
    // Failed lookups by name, level, colour or currency end up here as null; the error is logged
    // once per call and the label's look is not touched.
    if (!style) {
        Log::Show(NOT_FOUND, Log::LogType::ERROR);
        return;
    }
    // Font and material are assigned only when they differ, which spares the label a needless
    // change when the same style is applied again.
    if (label->font() != style->Font) label->SetFont(style->Font);
    if (label->material() != style->MaterialPreset) label->SetMaterial(style->MaterialPreset);
    // Set for plain styles too, so a gradient left by an earlier style is switched off. The old
    // preset stays on the label but is not in use.
    label->SetEnableVertexGradient(style->UseGradient);
    if (style->UseGradient) label->SetColorGradientPreset(style->Gradient);
    label->SetCharacterSpacing(style->CharacterSpacing);
    // Comes last so that the mesh is rebuilt with the new text and all the settings above.
    label->ForceMeshUpdate();
}

void AppTextStyles::StylingText(Engine::Text* label, std::string_view styleName) const {
    Apply(label, FindStyle(styleName));
}

void AppTextStyles::StylingText(Engine::Text* label, std::string_view styleName, std::string_view emoji,
                                bool emojiAtEnd) const {
    // The icon goes in before the style is looked up, so it stays in the text even when the style
    // name is unknown. An empty emoji skips this step.
    if (label && !emoji.empty())
        label->SetText(emojiAtEnd ? label->text() + GetEmoji(emoji, EMOJI_SIZE, true)
                                  : GetEmoji(emoji, EMOJI_SIZE, false) + label->text());
    StylingText(label, styleName);
}

void AppTextStyles::StylingTextByLevel(Engine::Text* label, std::string_view levelType, bool addEmoji) const {
    // Appends to the present text, so styling the same text again adds a second icon.
    if (label && addEmoji) label->SetText(label->text() + GetEmojiByLevel(levelType));
    Apply(label, GetTextStyleByLevel(levelType));
}

// The returned views point at string literals, so they stay valid after the call. An unlisted
// level gives an empty name, which FindStyle treats like any other.
std::string_view AppTextStyles::StyleNameByLevel(std::string_view levelType) {
    if (levelType == "Bronze") return "Bronze Level";
    if (levelType == "Silver") return "Silver Level";
    if (levelType == "Gold") return "Gold Level";
    if (levelType == "zUvGamer") return "zUvGamer Level";
    return {};
}

const TextStyle* AppTextStyles::GetTextStyleByLevel(std::string_view levelType) const {
    return FindStyle(StyleNameByLevel(levelType));
}

void AppTextStyles::StylingTextByMatchmakingColor(Engine::Text* label, std::string_view playColor) const {
    Apply(label, GetTextStyleByColor(playColor));
}

std::string_view AppTextStyles::StyleNameByColor(std::string_view playColor) {
    // Lower-casing makes "Blue" and "BLUE" both match. Colours without a branch, green among them,
    // take the money style.
    const std::string color = LookSetups::ToLower(playColor);
    if (color == AppCommonConfig::BLUE) return "GG Timer";
    if (color == AppCommonConfig::PINK) return "Star Timer";
    if (color == AppCommonConfig::YELLOW) return "Video Timer";
    return "Money Timer";
}

const TextStyle* AppTextStyles::GetTextStyleByColor(std::string_view playColor) const {
    return FindStyle(StyleNameByColor(playColor));
}

// The prize test comes first, then the blocked test, then the currency. For example, "ST" as an
// open prize gives "Star Prize", while "VID" as a blocked fee gives "Blocked Video Entry Fee". A
// blocked fee in another currency uses "Blocked Prize".
std::string_view AppTextStyles::StyleNameByCurrency(std::string_view currencyType, bool isBlocked,
                                                    bool isPrize) {
    const bool practice = currencyType == "GG" || currencyType == "F";
    if (isPrize) {
        if (isBlocked) return "Blocked Prize";
        if (practice || currencyType == "VID") return "GG Prize";
        if (currencyType == "ST") return "Star Prize";
        return "Money Prize";
    }
    if (isBlocked) return currencyType == "VID" ? "Blocked Video Entry Fee" : "Blocked Prize";
    // "FAKE_CUP" shares the GG style for fees only; as an open prize it falls through to "Money
    // Prize".
    if (practice || currencyType == "FAKE_CUP") return "GG Entry Fee";
    if (currencyType == "ST") return "Star Entry Fee";
    if (currencyType == "VID") return "Video Entry Fee";
    return "Money Entry Fee";
}

const TextStyle* AppTextStyles::GetTextStyleByCurrency(std::string_view currencyType, bool isBlocked,
                                                       bool isPrize) const {
    return FindStyle(StyleNameByCurrency(currencyType, isBlocked, isPrize));
}

void AppTextStyles::FormatAndStylingTextPlay(Engine::Text* label, float amount, std::string_view currencyType,
                                             bool isBlocked, bool isPrize, bool convertToKMB,
                                             bool convertToDecimals) const {
    if (!label) return;
    std::string text;
    // convertToKMB takes precedence, so convertToDecimals matters only when it is false. With
    // neither set the amount is written plain.
    if (convertToKMB)
        text = Amount(amount);
    else if (convertToDecimals)
        text = Converters::NumberLocalizedAutodecimals(amount, Converters::GetCultureInfo());
    else
        text = AppCommonConfig::ConvertToKMB(amount, false);
    label->SetText(GetEmojiByCurrency(currencyType, isBlocked) + text);
    // Takes the same currency and blocked flag as the icon, so icon and style agree.
    Apply(label, GetTextStyleByCurrency(currencyType, isBlocked, isPrize));
}

}  // namespace VEDErire
