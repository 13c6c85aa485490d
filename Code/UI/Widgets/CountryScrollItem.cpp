/*
 * Fills one row of the country list: UpdateData copies the country into the row, then Init asks
 * the list's owner for its language, looks up the name in it and sets the label and the flag.
 */
#include "Code/UI/Widgets/CountryScrollItem.h"

#include "Code/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void CountryScrollItem::UpdateData(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // payload leaves the row as it was.
    const auto* country = std::any_cast<Country>(&data);
    if (!country) {
        Log::Show("CountryScrollItem: the row was handed something other than a country",
                  Log::LogType::WARNING);
        return;
    }
    m_countryDataItem = *country;
    Init();
}

void CountryScrollItem::Init() {
    m_personalInfoPopup = DelegateListenerAs<CountryListOwner>();
    const std::string language =
        m_personalInfoPopup ? m_personalInfoPopup->CurrentLanguageUser() : std::string();
    SetTranslated(CountryTranslation::GetCountry(language, m_countryDataItem));
    if (Engine::Image* flag = m_countryFlagImage.Get()) flag->SetSprite(m_countryDataItem.countryFlag);
}

void CountryScrollItem::SetTranslated(const std::string& translated) {
    if (Engine::Text* label = m_countryNameText.Get())
        label->SetText(translated.empty() ? m_countryDataItem.translations.en : translated);
}

}  // namespace VEDErire
