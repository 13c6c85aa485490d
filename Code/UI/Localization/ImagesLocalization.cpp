/*
 * Loads pictures that differ by language and finds one by key and language code. The asset names
 * its pictures; loading turns those names into sprites once, and later lookups return the stored
 * result.
 */
#include "Code/UI/Localization/ImagesLocalization.h"

#include "Code/UI/Localization/LocalizationAssets.h"

namespace VEDErire {
namespace {

struct ImageRecord {
    std::string _translationKey;
    std::string _esTranslation;
    std::string _enTranslation;
    std::string _frTranslation;
    ZUV_RECORD(ImageRecord, _translationKey, _esTranslation, _enTranslation, _frTranslation)
};

struct ImagesRecord {
    std::vector<ImageRecord> _allTranslations;
    ZUV_RECORD(ImagesRecord, _allTranslations)
};

// An empty name becomes nullopt instead of a sprite, so a lookup can tell that the language has no
// picture.
std::optional<Engine::Sprite> Named(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return Engine::Sprite::Create(name, ImagesLocalization::IMAGE_SIZE);
}

}  // namespace

std::optional<Engine::Sprite> ImagesTranslations::GetSpriteByLanguage(std::string_view languageStr) const {
    if (languageStr == "es") return _esTranslation;
    if (languageStr == "en") return _enTranslation;
    if (languageStr == "fr") return _frTranslation;
    return std::nullopt;
}

std::optional<Engine::Sprite> ImagesLocalization::GetImageTranslated(std::string_view key,
                                                                     std::string_view languageStr) const {
    // The search ends at the first entry with the key, even when that entry has no picture in the
    // language; a later duplicate is not tried.
    for (const ImagesTranslations& entry : _allTranslations)
        if (entry._translationKey == key) return entry.GetSpriteByLanguage(languageStr);
    return std::nullopt;
}

std::shared_ptr<ImagesLocalization> ImagesLocalization::LoadFromAsset(std::string_view relativePath) {
    auto images = std::make_shared<ImagesLocalization>();
    ImagesRecord record;
    if (!ReadLocalizationAsset(relativePath, record)) return images;
    // The values are matched by position, so their order must follow the members of
    // ImagesTranslations.
    for (ImageRecord& entry : record._allTranslations)
        images->_allTranslations.push_back({std::move(entry._translationKey), Named(entry._esTranslation),
                                            Named(entry._enTranslation), Named(entry._frTranslation)});
    return images;
}

}  // namespace VEDErire
