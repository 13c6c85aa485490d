#pragma once

#include <any>
#include <string>

#include "Code/UI/Localization/CountriesInfo.h"
#include "Code/UI/Widgets/ScrollableItem.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// What a country row needs of the personal-data popup that owns its list: the language in which
// it shows country names. The popup is the list's delegate listener as a CountryListOwner*.
class CountryListOwner {
public:
    virtual ~CountryListOwner() = default;
    virtual std::string CurrentLanguageUser() const = 0;
};

// A row of the country list: the country's name in the user's language, and its flag.
class CountryScrollItem : public ScrollableItem {
public:
    Engine::Ref<Engine::Text> m_countryNameText;
    Engine::Ref<Engine::Image> m_countryFlagImage;
    // Its click is wired by the list's owner.
    Engine::Ref<Engine::Button> m_buttonToSelect;
    Country m_countryDataItem;
    CountryListOwner* m_personalInfoPopup = nullptr;

    // Takes a Country; anything else is ignored.
    void UpdateData(const std::any& data) override;
    void Init();
    // The translated name, or the English one when the translation is empty.
    void SetTranslated(const std::string& translated);
};

}  // namespace VEDErire
