#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/PageIndicator.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"

namespace Engine {
class Text;
}

namespace Bubble {

// A page of the bubble game's quick tutorial.
class QuickTutorialPage : public Kits::Page {};

using PageIndicator = Kits::PageIndicator;

// The four pages write the rules' texts at their first frame.
class QuickTutorialPage1 : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _top;
    Engine::Ref<Engine::Text> _next;
    Engine::Ref<Kits::GameLocalizationManager> _localization;

    void Start() override;
};

class QuickTutorialPage2 : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _top;
    Engine::Ref<Engine::Text> _next;
    Engine::Ref<Kits::GameLocalizationManager> _localization;

    void Start() override;
};

class QuickTutorialPage3 : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _timeTitle;
    Engine::Ref<Engine::Text> _timeDesc;
    Engine::Ref<Engine::Text> _x2Title;
    Engine::Ref<Engine::Text> _x2Desc;
    Engine::Ref<Engine::Text> _bicolorTitle;
    Engine::Ref<Engine::Text> _bicolorDesc;
    Engine::Ref<Engine::Text> _next;
    Engine::Ref<Kits::GameLocalizationManager> _localization;

    void Start() override;
};

// The last page: its done button closes.
class QuickTutorialPage4 : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _supersonicTitle;
    Engine::Ref<Engine::Text> _supersonicDesc;
    Engine::Ref<Engine::Text> _goldTitle;
    Engine::Ref<Engine::Text> _goldDesc;
    Engine::Ref<Engine::Text> _done;
    Engine::Ref<Kits::GameLocalizationManager> _localization;

    void Start() override;
};

// The pages for a 1080 x 1920 canvas.
Engine::Template QuickTutorialPage1Template();
Engine::Template QuickTutorialPage2Template();
Engine::Template QuickTutorialPage3Template();
Engine::Template QuickTutorialPage4Template();

// The four rules pages with their page dots over whatever is loaded (QUICK_TUTORIAL_SCENE).
void BuildQuickTutorialScene(Engine::Scene& scene);

}  // namespace Bubble
