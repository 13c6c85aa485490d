/*
 * Builds the four rules pages of a quick tutorial and the canvas that carries them. Each page
 * template makes a common frame, adds its own empty labels and stores references to them on the
 * page component. The texts arrive later, when the page's Start looks up each key and writes it
 * into its label. BuildQuickTutorialCanvas takes any list of page templates and hands it to a
 * QuickTutorialController, which creates the pages and wires the buttons the frame left on them.
 */
#include "Games/Kits/Tutorial/QuickTutorialPages.h"

#include <string>
#include <utility>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"

namespace Kits {

namespace {

namespace WB = VEDErire::WidgetBuild;
using namespace RulesTexts;

const Engine::Color INK{0.1f, 0.12f, 0.2f, 1};
const Engine::Color ACCENT{0.15f, 0.35f, 0.7f, 1};

// Labels are created empty; Write fills them when the page starts.
Engine::Text* PageLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                        Engine::Vector2 position, int fontSize, Engine::Color color = INK) {
    return WB::FitLabel(name, parent, size, position, fontSize, "", color);
}

// P has to be a Page with a _game member. Fill receives the page, the box to place labels in and
// the next button's caption, and has to store every label that the page's Start writes to.
template <class P, class Fill>
Engine::Template PageTemplate(const char* name, const std::string& game, bool back, Fill fill) {
    // The values are captured by copy, so the builder does not depend on the caller's string still
    // existing when it runs.
    return Engine::Template(
        name,
        [game, back, fill](Engine::GameObject& root) {
            // The root stays inactive while it is put together and is switched on last, so the
            // page becomes active with its game name and labels already in place.
            root.SetActive(false);
            auto* page = root.AddComponent<P>();
            page->_game = game;
            Engine::Text* next = nullptr;
            Engine::Transform* box = QuickTutorialPageFrame(root, *page, &next, back);
            fill(*page, box, next);
            root.SetActive(true);
        },
        true);
}

// A heading with its description below. Taking positions as centres, y = 400 puts the title at 432
// to 368 and the description, centred on 275, at 360 to 190. One entry therefore spans 242 units,
// and entries closer together than that overlap.
void Entry(Engine::Transform* box, float y, Engine::Ref<Engine::Text>& title, Engine::Ref<Engine::Text>& description) {
    title = PageLabel("Title", box, {860, 64}, {0, y}, 44, ACCENT);
    description = PageLabel("Description", box, {860, 170}, {0, y - 125}, 34);
}

}  // namespace

// Makes what the pages share: a dimmed full-screen root, the box, and the buttons the controller
// looks for on Page. Returns the box as parent for the page's own labels. nextCaption must not be
// null, since it is written through and then dereferenced to set the font limits.
Engine::Transform* QuickTutorialPageFrame(Engine::GameObject& root, Page& page, Engine::Text** nextCaption, bool back) {
    WB::Stretch(&root);
    root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
    Engine::Image* box = WB::Picture("Box", root.transform(), {960, 1320});
    box->SetColor({0.95f, 0.96f, 1, 1});
    Engine::Transform* b = box->transform();
    page.Next = WB::LabelledButton("NextButton", b, {300, 110}, {260, -560}, {0.95f, 0.78f, 0.25f, 1}, "", 40, INK,
                                   nextCaption);
    (*nextCaption)->SetResizeTextForBestFit(true);
    (*nextCaption)->SetResizeTextMinSize(24);
    (*nextCaption)->SetResizeTextMaxSize(40);
    // Without a back button page.Previous stays empty, and the controller skips wiring it.
    if (back)
        page.Previous = WB::LabelledButton("PreviousButton", b, {300, 110}, {-260, -560}, {0.8f, 0.8f, 0.82f, 1},
                                           "BACK", 40, INK);
    page.Close = WB::LabelledButton("CloseButton", b, {100, 100}, {400, 580}, {0.85f, 0.3f, 0.25f, 1}, "X", 48,
                                    Engine::Color::White());
    return b;
}

// Each page writes through the scene's text lookup, kept at first use.
void QuickTutorialPage::Write(const Engine::Ref<Engine::Text>& label, const char* key) {
    // Looked up on the first write rather than when the template is built, so it is the lookup
    // present when the page starts.
    if (!_localization) _localization = GameLocalizationManager::Instance();
    Engine::Text* text = label.Get();
    if (!text) return;
    // A page with a game name uses that game's texts; one with an empty name uses the general
    // lookup under the same key.
    text->SetText(_game.empty() ? _localization->GetLocalizedValue(key)
                                : _localization->GetGameLocalizedValue(_game, key));
}

// The Start methods pair each label with its text key. A label left unset by the template is
// skipped by Write, so a page may omit one.
void QuickTutorialPage1::Start() {
    Write(_title, PAGE1_TITLE);
    Write(_top, PAGE1_DESC);
    Write(_next, NEXT);
}

void QuickTutorialPage2::Start() {
    Write(_top, PAGE2_DESC);
    Write(_next, NEXT);
}

void QuickTutorialPage3::Start() {
    Write(_title, PAGE3_TITLE);
    Write(_timeTitle, PAGE3_TIME_TITLE);
    Write(_timeDesc, PAGE3_TIME_DESC);
    Write(_x2Title, PAGE3_X2_TITLE);
    Write(_x2Desc, PAGE3_X2_DESC);
    Write(_bicolorTitle, PAGE3_MULTI_TITLE);
    Write(_bicolorDesc, PAGE3_MULTI_DESC);
    Write(_next, NEXT);
}

void QuickTutorialPage4::Start() {
    Write(_title, PAGE4_TITLE);
    Write(_supersonicTitle, PAGE4_SUPER_TITLE);
    Write(_supersonicDesc, PAGE4_SUPER_DESC);
    Write(_goldTitle, PAGE4_GOLD_TITLE);
    Write(_goldDesc, PAGE4_GOLD_DESC);
    Write(_done, NEXT);
}

// The first page has nothing before it, so it is the one built without a back button.
Engine::Template QuickTutorialPage1Template(const std::string& game) {
    return PageTemplate<QuickTutorialPage1>("QuickTutorialPage1", game, false,
                                            [](QuickTutorialPage1& page, Engine::Transform* box, Engine::Text* next) {
                                                page._title = PageLabel("TitleText", box, {860, 100}, {0, 530}, 60);
                                                page._top = PageLabel("TopText", box, {860, 820}, {0, 40}, 40);
                                                page._next = next;
                                            });
}

Engine::Template QuickTutorialPage2Template(const std::string& game) {
    return PageTemplate<QuickTutorialPage2>("QuickTutorialPage2", game, true,
                                            [](QuickTutorialPage2& page, Engine::Transform* box, Engine::Text* next) {
                                                // This page has no title, so its text is taller than
                                                // page 1's and reaches into the title's space: 540
                                                // down to -420, still above the next button's top
                                                // edge at -505.
                                                page._top = PageLabel("TopText", box, {860, 960}, {0, 60}, 40);
                                                page._next = next;
                                            });
}

Engine::Template QuickTutorialPage3Template(const std::string& game) {
    return PageTemplate<QuickTutorialPage3>("QuickTutorialPage3", game, true,
                                            [](QuickTutorialPage3& page, Engine::Transform* box, Engine::Text* next) {
                                                page._title = PageLabel("TitleText", box, {860, 100}, {0, 530}, 60);
                                                // The entries stand 250 apart, 8 more than one
                                                // entry's 242. The order on screen comes from the y
                                                // values, not from the order of the calls in Start.
                                                Entry(box, 400, page._x2Title, page._x2Desc);
                                                Entry(box, 150, page._timeTitle, page._timeDesc);
                                                Entry(box, -100, page._bicolorTitle, page._bicolorDesc);
                                                page._next = next;
                                            });
}

Engine::Template QuickTutorialPage4Template(const std::string& game) {
    return PageTemplate<QuickTutorialPage4>("QuickTutorialPage4", game, true,
                                            [](QuickTutorialPage4& page, Engine::Transform* box, Engine::Text* next) {
                                                page._title = PageLabel("TitleText", box, {860, 100}, {0, 530}, 60);
                                                // Two entries fill this page, so they can stand 300
                                                // apart.
                                                Entry(box, 380, page._supersonicTitle, page._supersonicDesc);
                                                Entry(box, 80, page._goldTitle, page._goldDesc);
                                                page._done = next;
                                            });
}

// The order of this list is the order of the deck: the controller numbers the pages as it walks
// it.
void BuildQuickTutorialPages(const std::string& game) {
    BuildQuickTutorialCanvas({QuickTutorialPage1Template(game), QuickTutorialPage2Template(game),
                              QuickTutorialPage3Template(game), QuickTutorialPage4Template(game)});
}

// Makes the canvas object with its scaler, raycaster and controller. The pages and the layout are
// set here, ahead of the controller's Start, and the controller is returned so that the caller can
// adjust it further, for example by setting onClose.
QuickTutorialController* BuildQuickTutorialCanvas(std::vector<Engine::Template> pages) {
    // Over the game its event system serves; alone it needs its own.
    if (!Engine::FindObjectOfType<Engine::EventSystem>())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::GameObject* object = Engine::GameObject::CreateUI("QuickTutorialCanvas");
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Zero scales by width alone: a 720-wide screen gives 720 / 1080, about 0.67, so the 960-wide
    // box fits across whatever the screen's height.
    scaler->matchWidthOrHeight = 0;
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(50);
    object->AddComponent<Engine::GraphicRaycaster>();
    canvas->FitToScreen();
    auto* controller = object->AddComponent<QuickTutorialController>();
    controller->pages = std::move(pages);
    // The box is 1320 high and ends at -660; a 40-high row centred on -720 spans -700 to -740,
    // just below it.
    controller->LayOut(canvas->transform(), -720);
    return controller;
}

}  // namespace Kits
