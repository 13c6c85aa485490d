#pragma once

#include <optional>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/PageIndicator.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Solitaire {

// A page of Solitaire's quick tutorial.
class QuickTutorialPage : public Kits::Page {};

// Page one: the rules.
class QuickTutorialPageOne : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _subtitleText;
    Engine::Ref<Engine::Text> _topText;
    Engine::Ref<Engine::Text> _botText;
    Engine::Ref<Engine::Text> _nextButtonText;
    Engine::Ref<Kits::GameLocalizationManager> _gameLocalizationManager;

    void Start() override;
};

// Page two: the rules, continued.
class QuickTutorialPageTwo : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _topText;
    Engine::Ref<Engine::Text> _botText;
    Engine::Ref<Engine::Text> _nextButtonText;
    Engine::Ref<Kits::GameLocalizationManager> _gameLocalizationManager;

    void Start() override;
};

// Page three: its subtitle is the localization of the empty key.
class QuickTutorialPageThree : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _subtitleText;
    Engine::Ref<Engine::Text> _topText;
    Engine::Ref<Engine::Text> _botText;
    Engine::Ref<Engine::Text> _nextButtonText;
    Engine::Ref<Kits::GameLocalizationManager> _gameLocalizationManager;

    void Start() override;
};

// Page four: the time, with a localized picture.
class QuickTutorialPageFour : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _subtitleText;
    Engine::Ref<Engine::Text> _topText;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _botText;
    Engine::Ref<Engine::Text> _nextButtonText;
    Engine::Ref<Kits::GameLocalizationManager> _gameLocalizationManager;

    void Start() override;
};

// Page five: the score, with a localized picture and its caption; its button closes.
class QuickTutorialPageFive : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _topText;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _imgBotText;
    Engine::Ref<Engine::Text> _botText;
    Engine::Ref<Engine::Text> _nextButtonText;
    Engine::Ref<Kits::GameLocalizationManager> _gameLocalizationManager;

    void Start() override;
};

// A dot of the quick tutorial's page counter.
using PageIndicator = Kits::PageIndicator;

// The five pages, for a 1920 x 1080 canvas: labelled boxes for the pictures.
Engine::Template QuickTutorialPageOneTemplate();
Engine::Template QuickTutorialPageTwoTemplate();
Engine::Template QuickTutorialPageThreeTemplate();
Engine::Template QuickTutorialPageFourTemplate();
Engine::Template QuickTutorialPageFiveTemplate();

}  // namespace Solitaire
