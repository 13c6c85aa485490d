// "Login google" with placeholder art: the title and description over a pager of three labelled
// intro pictures, and the three buttons under it.
#include <string>

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/LoginGoogleView.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/UI/Widgets/ScrollSnapRect.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using namespace AccountWidgets;

// The pager and each picture share this size, so one page fills the visible area exactly.
constexpr Engine::Vector2 PAGE{1000, 860};
// Indexed by the page loop below, so it needs at least as many colours as there are pages.
constexpr Engine::Color PAGE_COLORS[] = {
    {0.25f, 0.4f, 0.75f, 1}, {0.3f, 0.6f, 0.45f, 1}, {0.7f, 0.45f, 0.25f, 1}};

}  // namespace

Engine::Template LoginGoogleView::PlaceholderTemplate() {
    return Engine::Template(
        std::string(ViewTypes::LOGIN_GOOGLE) + "View",
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(BACKGROUND);
            auto* view = root.AddComponent<LoginGoogleView>();
            // It has to sit beside the view, because Exit finds the view with GetComponent.
            root.AddComponent<AnimLoginGoogle>();
            Engine::Transform* panel = root.transform();

            view->titleLabel = WhiteText("Title", panel, {960, 120}, {0, 800}, 60, "WELCOME");
            // These starting texts are replaced when Init calls Localize.
            view->descriptionLabel = WhiteText("Description", panel, {960, 140}, {0, 680}, 40, "intro text");

            Engine::GameObject* pager = Element("Pages", panel, PAGE, {0, 120});
            pager->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.2f});
            auto* scroll = pager->AddComponent<Engine::ScrollRect>();
            scroll->SetHorizontal(true);
            scroll->SetVertical(false);
            // Pages move only sideways, and the scroll rect itself doesn't hold the content at its
            // edges.
            scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
            Engine::GameObject* content = Element("Content", pager->transform(), {0, 0});
            scroll->SetContent(RectOf(content));
            // The order matters: Init gives these references the first, second and third tutorial
            // pictures and hides the last two during the opening.
            Engine::Ref<Engine::Image>* pictures[] = {&view->image1, &view->image2, &view->image3};
            for (int i = 0; i < 3; ++i) {
                // Names and labels count from 1, so i = 1 builds "Page2" with the label "INTRO
                // PAGE 2".
                Engine::Image* page = Picture("Page" + std::to_string(i + 1), content->transform(), PAGE);
                page->SetColor(PAGE_COLORS[i]);
                WhiteText("Label", page->transform(), {600, 120}, {}, 56,
                          "INTRO PAGE " + std::to_string(i + 1));
                *pictures[i] = page;
            }
            // Added once the scroll rect has its content and all three pages exist.
            auto* pages = pager->AddComponent<ScrollSnapRect>();
            pages->autoStart = true;
            view->scrollPages = pages;

            // One variable receives the label of each button in turn, so it must be stored in the
            // view before the next call overwrites it.
            Engine::Text* label = nullptr;
            // The buttons are 130 high and placed 150 apart, at -480, -630 and -780, which leaves
            // a gap of 20 between them.
            view->loginButton =
                FilledButton("LoginButton", panel, {860, 130}, {0, -480}, PRIMARY, "SIGN IN", &label);
            view->loginLabel = label;
            view->skipButton =
                FilledButton("SkipButton", panel, {860, 130}, {0, -630}, SECONDARY, "PLAY AS GUEST", &label);
            view->skipLabel = label;
            view->registerButton = FilledButton("RegisterButton", panel, {860, 130}, {0, -780}, SECONDARY,
                                                "CREATE ACCOUNT", &label);
            view->registerLabel = label;
        },
        true);
}

}  // namespace VEDErire
