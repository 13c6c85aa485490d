/*
 * Builds the five pages of the quick tutorial and fills them with localized texts. Each template
 * calls BuildPage for the shared frame, box, labels and buttons, then copies the parts its page
 * shows into the page's fields. The texts come later, in the page's Start, which looks up fixed
 * keys through the localization manager. A new text therefore needs a part from BuildPage, a field
 * set in the template and a Fill in Start.
 */
#include "Games/Solitaire/QuickTutorialPages.h"

#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Solitaire {

namespace {

using namespace VEDErire::WidgetBuild;

// Looks the manager up on first use and keeps it in the page's own handle; should the kept one be
// gone, the next call looks it up again.
Kits::GameLocalizationManager* Texts(Engine::Ref<Kits::GameLocalizationManager>& kept) {
    if (!kept) kept = Kits::GameLocalizationManager::Instance();
    return kept.Get();
}

void Fill(const Engine::Ref<Engine::Text>& label, Kits::GameLocalizationManager* texts,
          const std::string& key) {
    // A page whose label was not set is passed over silently, so a field forgotten in a template
    // shows up only as a blank or unchanged text.
    if (Engine::Text* text = label.Get()) text->SetText(texts->GetLocalizedValue(key));
}

// The localized picture when there is one; else the box stays, labelled with the picture's caption.
void FillImage(const Engine::Ref<Engine::Image>& image, Kits::GameLocalizationManager* texts,
               const std::string& key) {
    Engine::Image* picture = image.Get();
    if (!picture) return;
    if (std::optional<Engine::Sprite> sprite = texts->GetLocalizedImage(key)) {
        picture->SetSprite(*sprite);
        return;
    }
    // Finds the Placeholder label that BuildPage puts under the picture and replaces its built-in
    // caption with the localized one for the same key.
    if (auto* caption = picture->GetComponentInChildren<Engine::Text>())
        caption->SetText(texts->GetLocalizedValue(key));
}

const Engine::Color INK{0.12f, 0.16f, 0.14f, 1};

// What every page is made of; each page keeps the parts it shows.
struct PageParts {
    Engine::Text* title = nullptr;
    // Stays null on a page built without a subtitle.
    Engine::Text* subtitle = nullptr;
    Engine::Text* top = nullptr;
    // Stays null when BuildPage gets no caption text; imageCaption is then null too.
    Engine::Image* image = nullptr;
    Engine::Text* imageCaption = nullptr;
    Engine::Text* bottom = nullptr;
    Engine::Text* nextLabel = nullptr;
};

Engine::Text* PageLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                        Engine::Vector2 position, int fontSize) {
    Engine::Text* text = Label(name, parent, size, position);
    text->SetFontSize(fontSize);
    text->SetColor(INK);
    return text;
}

// Builds the common layout under root and sets the page's three buttons directly, while the labels
// go back in PageParts for the caller to assign. A null imageCaption means no picture at all, and
// hasImageCaption then has no effect. The text in imageCaption is drawn inside the picture box;
// the separate line below the picture is what hasImageCaption asks for.
PageParts BuildPage(Engine::GameObject& root, Kits::Page& page, bool subtitle, const char* imageCaption,
                    bool hasImageCaption) {
    PageParts parts;
    Stretch(&root);
    // The root covers its parent with black at 60% opacity, behind the box.
    root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
    Engine::Image* box = Picture("Box", root.transform(), {1500, 940});
    box->SetColor({0.96f, 0.94f, 0.86f, 1});
    Engine::Transform* t = box->transform();
    parts.title = PageLabel("TitleText", t, {1200, 90}, {0, 400}, 56);
    if (subtitle) parts.subtitle = PageLabel("SubtitleText", t, {1200, 60}, {0, 320}, 38);
    const bool image = imageCaption != nullptr;
    // A picture makes both texts shorter and moves them apart. Reckoned from their centres, the
    // top text then spans 145 to 275, the picture -100 to 140, its caption -155 to -105 and the
    // bottom text -280 to -160, so none overlap. Changing one size or position means checking its
    // neighbours.
    parts.top = PageLabel("TopText", t, {1300, image ? 130.0f : 220.0f}, {0, image ? 210.0f : 150.0f}, 36);
    if (image) {
        parts.image = Picture("Image", t, {560, 240}, {0, 20});
        parts.image->SetColor({0.75f, 0.82f, 0.78f, 1});
        Engine::Text* placeholder = PageLabel("Placeholder", parts.image->transform(), {540, 220}, {}, 32);
        placeholder->SetText(imageCaption);
        if (hasImageCaption) parts.imageCaption = PageLabel("ImgBotText", t, {1100, 50}, {0, -130}, 32);
    }
    parts.bottom =
        PageLabel("BotText", t, {1300, image ? 120.0f : 220.0f}, {0, image ? -220.0f : -130.0f}, 36);

    Engine::Text* next = nullptr;
    // TextButton hands the button's label back through its last argument; the label is needed
    // below for its style and for the page.
    page.Next = TextButton("NextButton", t, {320, 100}, {450, -390}, &next);
    page.Next->GetComponent<Engine::Image>()->SetColor({0.95f, 0.75f, 0.2f, 1});
    next->SetFontSize(36);
    next->SetColor(Engine::Color::Black());
    parts.nextLabel = next;
    Engine::Text* back = nullptr;
    page.Previous = TextButton("PreviousButton", t, {320, 100}, {-450, -390}, &back);
    page.Previous->GetComponent<Engine::Image>()->SetColor({0.8f, 0.8f, 0.8f, 1});
    // The back and close labels are fixed here and are not localized. The next label gets its text
    // in the page's Start, because it differs on the last page.
    back->SetText("BACK");
    back->SetFontSize(36);
    back->SetColor(Engine::Color::Black());
    Engine::Text* close = nullptr;
    page.Close = TextButton("CloseButton", t, {90, 90}, {690, 410}, &close);
    page.Close->GetComponent<Engine::Image>()->SetColor({0.85f, 0.3f, 0.25f, 1});
    close->SetText("X");
    close->SetFontSize(44);
    close->SetColor(Engine::Color::White());
    return parts;
}

}  // namespace

void QuickTutorialPageOne::Start() {
    Kits::GameLocalizationManager* texts = Texts(_gameLocalizationManager);
    Fill(_titleText, texts, "#QUICKTUT_RULES");
    Fill(_subtitleText, texts, "#QUICKTUT_PAGE1_TITLE");
    Fill(_topText, texts, "#QUICKTUT_PAGE1_TOP");
    Fill(_botText, texts, "#QUICKTUT_PAGE1_BOT");
    Fill(_nextButtonText, texts, "#QUICKTUT_NEXT");
}

// This page is built without a subtitle, so it fills none.
void QuickTutorialPageTwo::Start() {
    Kits::GameLocalizationManager* texts = Texts(_gameLocalizationManager);
    Fill(_titleText, texts, "#QUICKTUT_RULES");
    Fill(_topText, texts, "#QUICKTUT_PAGE2_TOP");
    Fill(_botText, texts, "#QUICKTUT_PAGE2_BOT");
    Fill(_nextButtonText, texts, "#QUICKTUT_NEXT");
}

void QuickTutorialPageThree::Start() {
    Kits::GameLocalizationManager* texts = Texts(_gameLocalizationManager);
    Fill(_titleText, texts, "#QUICKTUT_PAGE3_TITLE");
    Fill(_subtitleText, texts, "");
    Fill(_topText, texts, "#QUICKTUT_PAGE3_TOP");
    Fill(_botText, texts, "#QUICKTUT_PAGE3_BOT");
    Fill(_nextButtonText, texts, "#QUICKTUT_NEXT");
}

void QuickTutorialPageFour::Start() {
    Kits::GameLocalizationManager* texts = Texts(_gameLocalizationManager);
    Fill(_titleText, texts, "#QUICKTUT_TIME_TITLE");
    Fill(_subtitleText, texts, "#QUICKTUT_PAGE4_SUBTITLE");
    Fill(_topText, texts, "#QUICKTUT_PAGE4_TOP");
    // Shows the localized picture, or keeps the box with the caption for this key.
    FillImage(_image, texts, "#QUICKTUT_PAGE4");
    Fill(_botText, texts, "#QUICKTUT_PAGE4_BOT");
    Fill(_nextButtonText, texts, "#QUICKTUT_NEXT");
}

void QuickTutorialPageFive::Start() {
    Kits::GameLocalizationManager* texts = Texts(_gameLocalizationManager);
    Fill(_titleText, texts, "#QUICKTUT_PAGE5_TITLE");
    Fill(_topText, texts, "#QUICKTUT_PAGE5_TOP");
    FillImage(_image, texts, "#QUICKTUT_PAGE5");
    Fill(_imgBotText, texts, "#QUICKTUT_PAGE5_IMAGEDESC");
    Fill(_botText, texts, "#QUICKTUT_PAGE5_BOT");
    // The last page says done where the other four say next.
    Fill(_nextButtonText, texts, "#QUICKTUT_DONE");
}

Engine::Template QuickTutorialPageOneTemplate() {
    return Engine::Template(
        "QuickTutorialPageOne",
        [](Engine::GameObject& root) {
            // The root stays inactive until every field is set. Start reads those fields and Fill
            // skips empty ones, so a page started too early would keep its labels unfilled. The
            // other four templates follow the same order.
            root.SetActive(false);
            auto* page = root.AddComponent<QuickTutorialPageOne>();
            PageParts parts = BuildPage(root, *page, true, nullptr, false);
            page->_titleText = parts.title;
            page->_subtitleText = parts.subtitle;
            page->_topText = parts.top;
            page->_botText = parts.bottom;
            page->_nextButtonText = parts.nextLabel;
            root.SetActive(true);
        },
        true);
}

Engine::Template QuickTutorialPageTwoTemplate() {
    return Engine::Template(
        "QuickTutorialPageTwo",
        [](Engine::GameObject& root) {
            root.SetActive(false);
            auto* page = root.AddComponent<QuickTutorialPageTwo>();
            // No subtitle and no picture, so the two texts get the tall layout.
            PageParts parts = BuildPage(root, *page, false, nullptr, false);
            page->_titleText = parts.title;
            page->_topText = parts.top;
            page->_botText = parts.bottom;
            page->_nextButtonText = parts.nextLabel;
            root.SetActive(true);
        },
        true);
}

Engine::Template QuickTutorialPageThreeTemplate() {
    return Engine::Template(
        "QuickTutorialPageThree",
        [](Engine::GameObject& root) {
            root.SetActive(false);
            auto* page = root.AddComponent<QuickTutorialPageThree>();
            PageParts parts = BuildPage(root, *page, true, nullptr, false);
            page->_titleText = parts.title;
            page->_subtitleText = parts.subtitle;
            page->_topText = parts.top;
            page->_botText = parts.bottom;
            page->_nextButtonText = parts.nextLabel;
            root.SetActive(true);
        },
        true);
}

Engine::Template QuickTutorialPageFourTemplate() {
    return Engine::Template(
        "QuickTutorialPageFour",
        [](Engine::GameObject& root) {
            root.SetActive(false);
            auto* page = root.AddComponent<QuickTutorialPageFour>();
            // The caption given here stands in the picture box until Start puts the localized
            // picture or caption there.
            PageParts parts = BuildPage(root, *page, true, "PICTURE: THE CLOCK", false);
            page->_titleText = parts.title;
            page->_subtitleText = parts.subtitle;
            page->_topText = parts.top;
            page->_image = parts.image;
            page->_botText = parts.bottom;
            page->_nextButtonText = parts.nextLabel;
            root.SetActive(true);
        },
        true);
}

Engine::Template QuickTutorialPageFiveTemplate() {
    return Engine::Template(
        "QuickTutorialPageFive",
        [](Engine::GameObject& root) {
            root.SetActive(false);
            auto* page = root.AddComponent<QuickTutorialPageFive>();
            // The only page with a line of text under its picture, which is why imageCaption is
            // copied below.
            PageParts parts = BuildPage(root, *page, false, "PICTURE: THE SCORE", true);
            page->_titleText = parts.title;
            page->_topText = parts.top;
            page->_image = parts.image;
            page->_imgBotText = parts.imageCaption;
            page->_botText = parts.bottom;
            page->_nextButtonText = parts.nextLabel;
            root.SetActive(true);
        },
        true);
}

}  // namespace Solitaire
