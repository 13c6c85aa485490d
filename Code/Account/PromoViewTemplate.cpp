// "Promo" with placeholder art: the top panel with the game icon and the app's name, a strip of
// three labelled pages behind a viewport, the timer bar and the sign-in and skip buttons.
#include <string>

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/PromoView.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/UI/Widgets/PromoScrollController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using namespace AccountWidgets;

// Used for the viewport as well as for each page, so one page fills the window exactly.
constexpr Engine::Vector2 PAGE{1000, 900};
// Indexed by the page loop below, so it needs an entry for each of its three passes.
constexpr Engine::Color PAGE_COLORS[] = {
    {0.25f, 0.4f, 0.75f, 1}, {0.3f, 0.6f, 0.45f, 1}, {0.7f, 0.45f, 0.25f, 1}};

}  // namespace

Engine::Template PromoView::PlaceholderTemplate() {
    return Engine::Template(
        std::string(ViewTypes::PROMO) + "View",
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(BACKGROUND);
            auto* view = root.AddComponent<PromoView>();
            Engine::Transform* panel = root.transform();

            Engine::Image* icon = Picture("GameIcon", panel, {160, 160}, {-380, 820});
            icon->SetColor({0.95f, 0.75f, 0.2f, 1});
            WhiteText("GameIconLabel", icon->transform(), {160, 160}, {}, 32, "GAME")->SetColor(FIELD_TEXT);
            view->gameIcon = icon;
            view->gameTitle = WhiteText("GameTitle", panel, {640, 120}, {120, 820}, 56, "APP NAME");

            Engine::GameObject* window = Element("ViewPort", panel, PAGE, {0, 160});
            window->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.2f});
            auto* scroll = window->AddComponent<Engine::ScrollRect>();
            scroll->SetHorizontal(true);
            scroll->SetVertical(false);
            view->viewPort = RectOf(window);
            // Three pages of 1000 make 3000, the same width that Init works out from the page
            // count and the viewport.
            Engine::GameObject* strip = Element("Content", window->transform(), {PAGE.x * 3, PAGE.y});
            scroll->SetContent(RectOf(strip));
            view->contentRectTransform = RectOf(strip);
            auto* scroller = window->AddComponent<PromoScrollController>();
            // Pointers to the view's own Refs, so the loop can fill the numbered title and
            // description fields by index.
            Engine::Ref<Engine::Text>* texts[][2] = {{&view->m_title1, &view->m_desc1},
                                                     {&view->m_title2, &view->m_desc2},
                                                     {&view->m_title3, &view->m_desc3}};
            for (int i = 0; i < 3; ++i) {
                // Pages 1, 2 and 3 land at -1000, 0 and 1000, edge to edge and symmetric about the
                // middle of the strip.
                const float x = (static_cast<float>(i) - 1) * PAGE.x;
                Engine::Image* page =
                    Picture("Page" + std::to_string(i + 1), strip->transform(), PAGE, {x, 0});
                page->SetColor(PAGE_COLORS[i]);
                *texts[i][0] = WhiteText("Title", page->transform(), {900, 120}, {0, 200}, 60,
                                         "PROMO PAGE " + std::to_string(i + 1));
                *texts[i][1] =
                    WhiteText("Description", page->transform(), {900, 300}, {0, -60}, 40, "promo text");
                // Added from left to right, in the order in which the timer turns the pages with
                // Go(0), Go(1) and Go(2).
                scroller->items.emplace_back(RectOf(page->gameObject()));
            }
            view->promoScrollController = scroller;

            Engine::Image* track = Picture("TimerBar", panel, {900, 30}, {0, -360});
            track->SetColor(SECONDARY);
            Engine::Image* fill = Picture("Fill", track->transform(), {900, 30});
            fill->SetColor(PRIMARY);
            auto* bar = track->gameObject()->AddComponent<Engine::Slider>();
            bar->SetFillRect(RectOf(fill->gameObject()));
            // The slider's value is the clock of PromoView's timer, so a player's drag would
            // shorten or lengthen the run.
            bar->SetInteractable(false);
            view->timerSlider = bar;

            // One variable serves both buttons. Each caption has to be stored in the view before
            // the next FilledButton call overwrites the pointer, or both Refs would name the skip
            // caption.
            Engine::Text* label = nullptr;
            view->goLoginButton =
                FilledButton("LoginButton", panel, {860, 130}, {0, -560}, PRIMARY, "SIGN IN", &label);
            view->m_sign = label;
            view->skipButton =
                FilledButton("SkipButton", panel, {860, 130}, {0, -720}, SECONDARY, "SKIP", &label);
            view->m_skip = label;
        },
        true);
}

}  // namespace VEDErire
