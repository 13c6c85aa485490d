#include "Games/Bubble/Tutorial/QuickTutorialPages.h"

#include <string>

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
#include "Games/Bubble/Tutorial/RulesTexts.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"

namespace Bubble {

namespace {

namespace WB = VEDErire::WidgetBuild;
using namespace RulesTexts;

// Each page writes through the scene's text lookup, kept at first use.
class Writer {
public:
    explicit Writer(Engine::Ref<Kits::GameLocalizationManager>& kept) {
        if (!kept) kept = Kits::GameLocalizationManager::Instance();
        m_texts = kept.Get();
    }
    const Writer& operator()(const Engine::Ref<Engine::Text>& label, const char* key) const {
        if (Engine::Text* text = label.Get()) text->SetText(m_texts->GetLocalizedValue(key));
        return *this;
    }

private:
    Kits::GameLocalizationManager* m_texts;
};

const Engine::Color INK{0.1f, 0.12f, 0.2f, 1};
const Engine::Color ACCENT{0.15f, 0.35f, 0.7f, 1};

Engine::Text* PageLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                        Engine::Vector2 position, int fontSize, Engine::Color color = INK) {
    return WB::FitLabel(name, parent, size, position, fontSize, "", color);
}

// The box, the close button, next (or done) and back; answers the box and the next caption.
Engine::Transform* BuildPage(Engine::GameObject& root, Kits::Page& page, Engine::Text** nextCaption, bool back) {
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
    if (back)
        page.Previous = WB::LabelledButton("PreviousButton", b, {300, 110}, {-260, -560}, {0.8f, 0.8f, 0.82f, 1},
                                           "BACK", 40, INK);
    page.Close = WB::LabelledButton("CloseButton", b, {100, 100}, {400, 580}, {0.85f, 0.3f, 0.25f, 1}, "X", 48,
                                    Engine::Color::White());
    return b;
}

template <class P, class Fill>
Engine::Template PageTemplate(const char* name, bool back, Fill fill) {
    return Engine::Template(
        name,
        [back, fill](Engine::GameObject& root) {
            root.SetActive(false);
            auto* page = root.AddComponent<P>();
            Engine::Text* next = nullptr;
            Engine::Transform* box = BuildPage(root, *page, &next, back);
            fill(*page, box, next);
            root.SetActive(true);
        },
        true);
}

void Entry(Engine::Transform* box, float y, Engine::Ref<Engine::Text>& title, Engine::Ref<Engine::Text>& description) {
    title = PageLabel("Title", box, {860, 64}, {0, y}, 44, ACCENT);
    description = PageLabel("Description", box, {860, 170}, {0, y - 125}, 34);
}

}  // namespace

void QuickTutorialPage1::Start() {
    Writer{_localization}(_title, PAGE1_TITLE)(_top, PAGE1_DESC)(_next, NEXT);
}

void QuickTutorialPage2::Start() {
    Writer{_localization}(_top, PAGE2_DESC)(_next, NEXT);
}

void QuickTutorialPage3::Start() {
    Writer{_localization}(_title, PAGE3_TITLE)(_timeTitle, PAGE3_TIME_TITLE)(_timeDesc, PAGE3_TIME_DESC)(
        _x2Title, PAGE3_X2_TITLE)(_x2Desc, PAGE3_X2_DESC)(_bicolorTitle, PAGE3_MULTI_TITLE)(
        _bicolorDesc, PAGE3_MULTI_DESC)(_next, NEXT);
}

void QuickTutorialPage4::Start() {
    Writer{_localization}(_title, PAGE4_TITLE)(_supersonicTitle, PAGE4_SUPER_TITLE)(_supersonicDesc, PAGE4_SUPER_DESC)(
        _goldTitle, PAGE4_GOLD_TITLE)(_goldDesc, PAGE4_GOLD_DESC)(_done, NEXT);
}

Engine::Template QuickTutorialPage1Template() {
    return PageTemplate<QuickTutorialPage1>("QuickTutorialPage1", false,
                                            [](QuickTutorialPage1& page, Engine::Transform* box, Engine::Text* next) {
                                                page._title = PageLabel("TitleText", box, {860, 100}, {0, 530}, 60);
                                                page._top = PageLabel("TopText", box, {860, 820}, {0, 40}, 40);
                                                page._next = next;
                                            });
}

Engine::Template QuickTutorialPage2Template() {
    return PageTemplate<QuickTutorialPage2>("QuickTutorialPage2", true,
                                            [](QuickTutorialPage2& page, Engine::Transform* box, Engine::Text* next) {
                                                page._top = PageLabel("TopText", box, {860, 960}, {0, 60}, 40);
                                                page._next = next;
                                            });
}

Engine::Template QuickTutorialPage3Template() {
    return PageTemplate<QuickTutorialPage3>("QuickTutorialPage3", true,
                                            [](QuickTutorialPage3& page, Engine::Transform* box, Engine::Text* next) {
                                                page._title = PageLabel("TitleText", box, {860, 100}, {0, 530}, 60);
                                                Entry(box, 400, page._x2Title, page._x2Desc);
                                                Entry(box, 150, page._timeTitle, page._timeDesc);
                                                Entry(box, -100, page._bicolorTitle, page._bicolorDesc);
                                                page._next = next;
                                            });
}

Engine::Template QuickTutorialPage4Template() {
    return PageTemplate<QuickTutorialPage4>("QuickTutorialPage4", true,
                                            [](QuickTutorialPage4& page, Engine::Transform* box, Engine::Text* next) {
                                                page._title = PageLabel("TitleText", box, {860, 100}, {0, 530}, 60);
                                                Entry(box, 380, page._supersonicTitle, page._supersonicDesc);
                                                Entry(box, 80, page._goldTitle, page._goldDesc);
                                                page._done = next;
                                            });
}

void BuildQuickTutorialScene(Engine::Scene&) {
    // Over the game its event system serves; alone it needs its own.
    if (!Engine::FindObjectOfType<Engine::EventSystem>())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::GameObject* object = Engine::GameObject::CreateUI("QuickTutorialCanvas");
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0;
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(50);
    object->AddComponent<Engine::GraphicRaycaster>();
    canvas->FitToScreen();
    auto* controller = object->AddComponent<Kits::QuickTutorialController>();
    controller->pages = {QuickTutorialPage1Template(), QuickTutorialPage2Template(), QuickTutorialPage3Template(),
                         QuickTutorialPage4Template()};
    controller->LayOut(canvas->transform(), -720);
}

}  // namespace Bubble
