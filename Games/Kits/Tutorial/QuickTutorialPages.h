#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/PageIndicator.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}

namespace Kits {

// The keys of the four pages of rules that the games' quick tutorials share.
namespace RulesTexts {
inline constexpr const char* PAGE1_TITLE = "#tutPage1Title";
inline constexpr const char* PAGE1_DESC = "#tutPage1Desc";
inline constexpr const char* PAGE2_DESC = "#tutPage2Desc";
inline constexpr const char* PAGE3_TITLE = "#tutPage3Title";
inline constexpr const char* PAGE3_TIME_TITLE = "#tutPage3TimeTitle";
inline constexpr const char* PAGE3_TIME_DESC = "#tutPage3TimeDesc";
inline constexpr const char* PAGE3_X2_TITLE = "#tutPage3x2Title";
inline constexpr const char* PAGE3_X2_DESC = "#tutPage3x2Desc";
inline constexpr const char* PAGE3_MULTI_TITLE = "#tutPage3MultiTitle";
inline constexpr const char* PAGE3_MULTI_DESC = "#tutPage3MultiDesc";
inline constexpr const char* PAGE4_TITLE = "#tutPage4Title";
inline constexpr const char* PAGE4_SUPER_TITLE = "#tutPage4SuperTitle";
inline constexpr const char* PAGE4_SUPER_DESC = "#tutPage4SuperDesc";
inline constexpr const char* PAGE4_GOLD_TITLE = "#tutPage4GoldTitle";
inline constexpr const char* PAGE4_GOLD_DESC = "#tutPage4GoldDesc";
// The next buttons, and the last page's done.
inline constexpr const char* NEXT = "#pauseText3";
}  // namespace RulesTexts

// A page of the four-page rules. A game that words the rules its own way names itself: its
// "<game>:<key>" rows are read first.
class QuickTutorialPage : public Page {
public:
    std::string _game;
    Engine::Ref<GameLocalizationManager> _localization;

protected:
    void Write(const Engine::Ref<Engine::Text>& label, const char* key);
};

// The four pages write the rules' texts at their first frame.
class QuickTutorialPage1 : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _top;
    Engine::Ref<Engine::Text> _next;

    void Start() override;
};

class QuickTutorialPage2 : public QuickTutorialPage {
public:
    Engine::Ref<Engine::Text> _top;
    Engine::Ref<Engine::Text> _next;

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

    void Start() override;
};

// The pages for a 1080 x 1920 canvas, in the game's own wording where it has one.
Engine::Template QuickTutorialPage1Template(const std::string& game = {});
Engine::Template QuickTutorialPage2Template(const std::string& game = {});
Engine::Template QuickTutorialPage3Template(const std::string& game = {});
Engine::Template QuickTutorialPage4Template(const std::string& game = {});

// The four rules pages with their page dots over whatever is loaded.
void BuildQuickTutorialPages(const std::string& game = {});

class QuickTutorialController;
// A game's own pages with their page dots, on a canvas of their own over whatever is loaded.
QuickTutorialController* BuildQuickTutorialCanvas(std::vector<Engine::Template> pages);
// A page's frame on its root: the veil, the box, the close button, next (or done) and, when asked,
// back; answers the box the page's texts go in and the next button's caption.
Engine::Transform* QuickTutorialPageFrame(Engine::GameObject& root, Page& page, Engine::Text** nextCaption, bool back);

}  // namespace Kits
