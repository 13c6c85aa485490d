/*
 * Fills one statistics row of the profile in a single call: background and icon first, then the
 * left pair, then the right pair if it has a title. Titles are localization keys that get
 * translated here, while values are written as they come. Missing widgets, sprites or managers are
 * skipped one by one, so a partly built row still fills.
 */
#include "Code/Lobby/Profile/ProfileInfoItem.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

std::string Localized(const std::string& key) {
    ZUVManager* app = AppAccess::App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    // Without a localization manager the key itself becomes the text.
    return texts ? texts->GetLocalizedText(key, true) : key;
}

void Style(const Engine::Ref<Engine::Text>& label, bool gold) {
    UIManager* ui = AppAccess::Ui();
    AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr;
    if (Engine::Text* text = label.Get(); text && styles)
        styles->StylingText(text, gold ? StyleTypes::PROFILE_GOLD : StyleTypes::PROFILE_NORMAL);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void Show(Engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

}  // namespace

void ProfileInfoItem::SetTexts(bool isGold, const std::optional<Engine::Sprite>& gameSprite,
                               const std::string& title1, const std::string& value1,
                               const std::string& title2, const std::string& value2) {
    m_isGold = isGold;
    if (Engine::Image* background = _background.Get()) {
        const std::optional<Engine::Sprite>& look = isGold ? _gold : _normal;
        // An unset sprite leaves the background as it was, even when the gold state changes.
        if (look) background->SetSprite(*look);
    }
    Style(LeftValue, isGold);
    Style(RightValue, isGold);
    if (Engine::Image* icon = _gameIcon.Get(); icon && gameSprite) icon->SetSprite(*gameSprite);
    Write(LeftTitle, Localized(title1));
    Write(LeftValue, value1);
    // A hidden right pair keeps its old texts, and the next call with a title2 rewrites and shows
    // it again.
    const bool second = !title2.empty();
    if (second) {
        Write(RightTitle, Localized(title2));
        Write(RightValue, value2);
    }
    Show(RightTitle.Get(), second);
    Show(RightValue.Get(), second);
}

}  // namespace VEDErire
