/*
 * Builds the first-game picker and carries the player's choice through to the rest of the app. The
 * template lays a title band over a GamesPanel grid and stores the widgets in the view's refs;
 * Init then hooks the back button and hands the grid a click action. A tap returns through that
 * action to OnClickGameButton, which reports it, stores the game in the settings and runs the
 * callback set from outside. Without that callback the choice is stored and the view does nothing
 * more.
 */
#include "Code/Lobby/Play/GameSelectionView.h"

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Matching/MatchAnalytics.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/Play/GamesPanel.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using AppAccess::App;

// The band the title and the back button take at the top.
constexpr float TITLE_BAND = 260;

}  // namespace

Engine::Template SelectGameView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::SELECT_GAME,
        [](Engine::GameObject& root) {
            WidgetBuild::Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor({0.1f, 0.13f, 0.22f, 1});
            auto* view = root.AddComponent<SelectGameView>();

            Engine::GameObject* top = WidgetBuild::Element("TitleBand", root.transform(), {0, TITLE_BAND});
            if (Engine::RectTransform* rect = WidgetBuild::RectOf(top)) {
                rect->SetAnchors({0, 1}, {1, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetAnchoredPosition({0, 0});
            }
            top->AddComponent<Engine::Image>()->SetColor({0.05f, 0.06f, 0.1f, 1});
            view->_tittleText = WidgetBuild::Label("Title", top->transform(), {760, 120}, {0, -40});
            view->_tittleText->SetFontSize(64);
            view->_tittleText->SetColor(Engine::Color::White());
            Engine::Text* backLabel = nullptr;
            view->_backButton =
                WidgetBuild::TextButton("BackButton", top->transform(), {160, 120}, {-440, -40}, &backLabel);
            if (auto* image = view->_backButton->GetComponent<Engine::Image>())
                image->SetColor({0.3f, 0.34f, 0.46f, 1});
            backLabel->SetText("<");
            backLabel->SetFontSize(72);
            backLabel->SetColor(Engine::Color::White());

            Engine::GameObject* games = Engine::GameObject::CreateUI("Games", root.transform());
            if (Engine::RectTransform* rect = WidgetBuild::RectOf(games)) {
                rect->SetAnchors({0, 0}, {1, 1});
                // Leaves 40 free at the bottom and 260 + 20 = 280 at the top, so the grid begins
                // 20 below the title band.
                rect->SetOffsetMin({0, 40});
                rect->SetOffsetMax({0, -TITLE_BAND - 20});
            }
            Engine::GameObject* grid =
                Engine::Instantiate(GamesPanel::PlaceholderTemplate(), games->transform());
            // The GamesPanel component sits on the scroll content, a child of the template's root,
            // so it is searched for below the object Instantiate returns. With no grid the ref
            // stays null and Init skips its action.
            view->_gamePanel = grid ? grid->GetComponentInChildren<GamesPanel>(true) : nullptr;
        },
        true);
}

// FastInit runs this too, so it has to bear repeating: the old back listeners go before the new
// one is added, which keeps one tap from calling GoBack twice, and SetAction replaces the grid's
// earlier action.
void SelectGameView::Init() {
    MatchAnalytics::SendStartOnboardingEngagementEvent(ONBOARDING_EVENT);
    View::Init();
    ClearListeners();
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add(this, &SelectGameView::GoBack);
    if (GamesPanel* grid = _gamePanel.Get())
        grid->SetAction([this](const GameConfig& config, bool reload) { OnClickGameButton(config, reload); });
    Localize();
    if (LayoutBackground* background = layoutManager ? layoutManager->GetLayoutBackground() : nullptr)
        SetExtendTopNavigationBar(true, background->defaultBottomColor);
}

void SelectGameView::Localize() {
    if (Engine::Text* title = _tittleText.Get()) title->SetText(CardTexts::Localized("#PICK_A_GAME", true));
}

// Drops all listeners of the back button, not just GoBack.
void SelectGameView::ClearListeners() {
    if (Engine::Button* back = _backButton.Get()) back->onClick.Clear();
}

void SelectGameView::GoBack() {
    ViewsManager* views = viewsManager;
    PopsManager* pops = popupsManager;
    // If either manager is missing, both are fetched and read again. One that is still null is
    // passed over by itself: without a views manager the popup still opens.
    if (!views || !pops) {
        TakeReferences();
        views = viewsManager;
        pops = popupsManager;
    }
    if (views) views->ForceClose();
    if (pops) pops->OpenPopup(PopupTypes::PROFILE_TUTORIAL, true, true);
}

void SelectGameView::OnClickGameButton(const GameConfig& gameConfig, bool /*reloadView*/) {
    MatchAnalytics::SendOnboardingEngagementEvent(ONBOARDING_EVENT, "Completed", -1, -1, "",
                                                  gameConfig.GameID, false);
    // Stored before the callback runs, so that whatever it starts can already find the chosen game
    // in the settings.
    if (ZUVManager* manager = App()) manager->SetGameConfigToSettings(gameConfig);
    if (_selectGameCallback) _selectGameCallback();
}

void SelectGameView::OnDestroy() {
    ClearListeners();
    // The action captures this view by raw pointer; emptying it keeps a later tap in the grid from
    // calling a destroyed view.
    if (GamesPanel* grid = _gamePanel.Get()) grid->SetAction(nullptr);
    View::OnDestroy();
}

}  // namespace VEDErire
