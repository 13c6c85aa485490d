#include "Code/UI/Localization/Converters.h"

#include <array>

namespace VEDErire {
namespace {

using Engine::SystemLanguage;

// In the order of the engine's enumeration, up to Chinese Traditional.
constexpr std::array<const char*, static_cast<std::size_t>(SystemLanguage::ChineseTraditional) + 1>
    ISO_FORMS = {
        "af_ZA", "ar_SA", "eu_ES", "be_BY", "bg_BG", "ca_ES", "zh_CN", "cs_CZ", "da_DK", "nl_NL", "en_GB",
        "et_EE", "fo_FO", "fi_FI", "fr_FR", "de_DE", "el_GR", "he_IL", "hu_HU", "is_IS", "id_ID", "it_IT",
        "ja_JP", "ko_KR", "lv_LV", "lt_LT", "nn_NO", "pl_PL", "pt_PT", "ro_RO", "ru_RU", "sh_CS", "sk_SK",
        "sl_SI", "es_ES", "sv_SE", "th_TH", "tr_TR", "uk_UA", "vi_VN", "zh_CN", "zh_CN",
};

}  // namespace

std::string Converters::FromSystemLanguageToISO(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < ISO_FORMS.size() ? ISO_FORMS[index] : DEFAULT_ISO;
}

std::string Converters::FromISOToLanguageCode(std::string_view iso) {
    return std::string(iso.substr(0, iso.find('_')));
}

}  // namespace VEDErire
