#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/Sprite.h"

namespace VEDErire {

// One picture key with its picture in each of the app's languages.
struct ImagesTranslations {
    std::string _translationKey;
    std::optional<Engine::Sprite> _esTranslation;
    std::optional<Engine::Sprite> _enTranslation;
    std::optional<Engine::Sprite> _frTranslation;

    const std::string& TranslationKey() const { return _translationKey; }
    const std::optional<Engine::Sprite>& EsTranslation() const { return _esTranslation; }
    const std::optional<Engine::Sprite>& EnTranslation() const { return _enTranslation; }
    const std::optional<Engine::Sprite>& FrTranslation() const { return _frTranslation; }

    // Nothing for a language other than "es", "en" and "fr".
    std::optional<Engine::Sprite> GetSpriteByLanguage(std::string_view languageStr) const;
};

// Pictures that carry text, one per language.
class ImagesLocalization {
public:
    // The size of a picture drawn from a name alone, where the picture has no art.
    static constexpr Engine::Vector2 IMAGE_SIZE = {512, 512};

    std::vector<ImagesTranslations> _allTranslations;

    ImagesLocalization() = default;
    ImagesLocalization(const ImagesLocalization&) = delete;
    ImagesLocalization& operator=(const ImagesLocalization&) = delete;

    // The picture of the first entry with the key, in that language; nothing when the key has no
    // entry (there is no fallback to another language).
    std::optional<Engine::Sprite> GetImageTranslated(std::string_view key,
                                                     std::string_view languageStr) const;

    // The entries from a JSON asset below Assets/ ({"_allTranslations": [{_translationKey,
    // _esTranslation, _enTranslation, _frTranslation}]}, the pictures by sprite name, an empty
    // name for none); none, with an error line, when it cannot be read.
    static std::shared_ptr<ImagesLocalization> LoadFromAsset(std::string_view relativePath);
};

}  // namespace VEDErire
