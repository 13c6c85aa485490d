#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Games/Blocks/Screens/TagLocalization.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace QNU {

// The row of option buttons: settings, language, rate and, while themes are on, theme.
class OptionPanel final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> themeSettingButton;

    static Engine::GameObject* PlaceholderTemplate();

    void Start() override;
    void OnSettingsButtonPressed();
    void OnSelectLangaugeButtonPressed();
    void OnRateButtonPressed();
    void OnThemeButtonPressed();

private:
    void Open(Engine::GameObject* screen);
};

// A lone settings button: while active it opens the settings screen.
class SettingButton final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> btnSetting;

    void OnEnable() override;
    void OnDisable() override;
    void OnSettingsButtonClicked();

private:
    Engine::Event<>::Id _click = 0;
};

// The settings screen: data settings, support, vibration, language and the app's version.
class SettingsScreen final : public Engine::Behaviour {
public:
    static constexpr const char* CONSENT_REQUIRED_KEY = "ConsentRequired";
    static constexpr float LINK_DELAY = 0.2f;

    Engine::Ref<Engine::GameObject> dataSettingsOption;
    Engine::Ref<Engine::GameObject> supportButton;
    Engine::Ref<Engine::GameObject> vibrationToggleButton;
    Engine::Ref<Engine::GameObject> selectLanguageButton;
    Engine::Ref<Engine::Text> txtVersion;

    static Engine::GameObject* PlaceholderTemplate();

    void Start() override;
    void OnCloseButtonPressed();
    void OnSupportButtonPressed();
    void OnPrivacyPolicyButtonPressed();
    void OnDataSettingsButtonPressed();
    void OnSelectLanguageButtonPressed();
};

// Opens a web address in the system browser a moment later.
Engine::Routine OpenAddressLater(std::string url, float delay);

// The consent screen.
class ConsentSetting final : public Engine::Behaviour {
public:
    static Engine::GameObject* PlaceholderTemplate();

    void Awake() override;
    void OnPrivacyPolicyButtonPressed();
    void OnContinueButtonPressed();
    void OnNotNowButtonPressed();
};

// One language of the selection.
class LanguageButton final : public Engine::Behaviour {
public:
    Localization::LocalizedLanguage currentButtonLanaguage;
    Engine::Ref<Engine::Text> txtLangaugeName;
    Engine::Ref<Engine::GameObject> imgCheckMark;
    Engine::Ref<Engine::GameObject> imgLine;
    bool isActiveLangauge = false;

    static Engine::Template PlaceholderTemplate();

    void OnEnable() override;
    void OnDisable() override;
    void SetLanaguage(const Localization::LocalizedLanguage& lang, bool isActive);
    void OnLanagueButtonPressed();

private:
    Engine::Event<const Localization::LocalizedLanguage&>::Id _changed = 0;
};

// The language selection: one button per enabled language.
class LangaugeSelection final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> content;
    Engine::Template languageButtonTemplate;

    static Engine::GameObject* PlaceholderTemplate();

    void Start() override;
    void OnCloseButtonPressed();
};

// The review screen with its half-star rating.
class ReviewAppScreen final : public Engine::Behaviour {
public:
    static constexpr const char* APP_RATED_KEY = "AppRated";

    Engine::Ref<Engine::Button> btnSubmitReview;
    float minRatingToSubmitReview = 0;
    float currentRating = 0;

    static Engine::GameObject* PlaceholderTemplate();

    void Start() override;
    void OnCloseButtonPressed();
    void OnSubmitButtonPressed();
    void NavigateToStore();

private:
    Engine::Routine StoreLater();
};

// Ten half stars named "img-star-0" ... "img-star-9": a touch or drag fills up to the one touched.
class SelectRatingStars final : public Engine::Behaviour,
                                public Engine::IPointerDownHandler,
                                public Engine::IDragHandler {
public:
    Engine::Ref<ReviewAppScreen> reviewAppScreen;
    // Plain colours stand in for the half stars' pictures.
    Engine::Color emptyLeftStarSprite{0.35f, 0.38f, 0.5f, 1};
    Engine::Color emptyRightStarSprite{0.3f, 0.33f, 0.45f, 1};
    Engine::Color filledLeftStarSprite{0.98f, 0.8f, 0.2f, 1};
    Engine::Color filledRightStarSprite{0.92f, 0.72f, 0.15f, 1};
    std::vector<Engine::Ref<Engine::Image>> allStars;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void ProcessStar(int starIndex);
    void Fill(int starIndex);
    void Empty(int starIndex);
    bool IsFilled(int starIndex) const;

private:
    void Touch(Engine::Vector2 screenPoint);
};

// The gems balance: it shows what the scene gives and follows nothing.
class CurrencyDisplay final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> txtGemsBalance;
    Engine::Ref<Engine::GameObject> rewardAnimation;
    int lastBalance = 0;

    void Refresh() {}
};

}  // namespace QNU
