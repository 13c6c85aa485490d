/*
 * Builds the game's window layer in one pass and wires it into a single UIController, which the
 * screens later look up to reach each other. Screens come from their PlaceholderTemplate
 * functions, go under the given canvas and are stored in the controller's fields. The gems balance
 * gets a canvas of its own, scaled like the first and sorted one step above it. The order matters
 * in places: the localization object is created before any screen, and the option panel needs the
 * home screen as its parent.
 */
#include "Games/Blocks/Screens/ScreenLayer.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/Screens/DailyReward.h"
#include "Games/Blocks/Screens/FinalScreenPopup.h"
#include "Games/Blocks/Screens/OptionScreens.h"
#include "Games/Blocks/Screens/SmallScreens.h"
#include "Games/Blocks/Screens/TagLocalization.h"
#include "Games/Blocks/Screens/UIController.h"

namespace QNU {

// The canvas must not be null, since its object is used at once. A CanvasScaler or Canvas on that
// object is optional. The game screen is only handed to the controller and is neither moved nor
// opened here.
void BuildScreenLayer(Engine::Transform* canvas, Engine::GameObject* gameScreen) {
    Engine::GameObject::Create("LocalizationManager")->AddComponent<Localization::LocalizationManager>();
    Engine::GameObject::Create("ScoreAnim")->AddComponent<ScoreAnim>();

    Engine::GameObject* controller = Engine::GameObject::Create("UIController");
    auto* stack = controller->AddComponent<UIController>();
    stack->UICanvas = canvas->gameObject();
    stack->gameScreen = gameScreen;
    // The parent is set before the stretch, so that the screen fills this canvas. The screen is
    // returned so that placing and storing fit in one line.
    auto place = [canvas](Engine::GameObject* screen) {
        screen->transform()->SetParent(canvas, false);
        VEDErire::WidgetBuild::Stretch(screen);
        return screen;
    };
    Engine::GameObject* home = place(HomeScreen::PlaceholderTemplate());
    Engine::GameObject* options = OptionPanel::PlaceholderTemplate();
    options->transform()->SetParent(home->transform(), false);
    if (Engine::RectTransform* rect = VEDErire::WidgetBuild::RectOf(options))
        rect->SetAnchoredPosition({0, -475});
    // The panel is switched on inside a home screen that is still closed, so it appears together
    // with its parent and needs no opening of its own.
    options->SetActive(true);
    stack->homeScreen = home;
    stack->selectModeScreen = place(SelectMode::PlaceholderTemplate());
    stack->pauseGameScreen = place(PauseGame::PlaceholderTemplate());
    stack->gameOverScreen = place(GameOver::PlaceholderTemplate());
    stack->settingScreen = place(SettingsScreen::PlaceholderTemplate());
    stack->consentScreen = place(ConsentSetting::PlaceholderTemplate());
    stack->lanagueSelectionScreen = place(LangaugeSelection::PlaceholderTemplate());
    stack->reviewScreen = place(ReviewAppScreen::PlaceholderTemplate());
    stack->dailyRewardScreen = place(DailyRewards::PlaceholderTemplate());
    stack->commonMessageScreen = place(CommonMessageScreen::PlaceholderTemplate());
    stack->tipView = place(TipView::PlaceholderTemplate());

    // The gems balance, faded out until a screen with gems shows; over every screen of the stack.
    Engine::GameObject* top = Engine::GameObject::CreateUI("GemsCanvas");
    auto* scaler = top->AddComponent<Engine::CanvasScaler>();
    // With the same scaling, sizes and positions on this canvas measure the same as on the one
    // below. Without a scaler there, the new one keeps its defaults.
    if (const auto* below = canvas->gameObject()->GetComponent<Engine::CanvasScaler>()) {
        scaler->uiScaleMode = below->uiScaleMode;
        scaler->referenceResolution = below->referenceResolution;
        scaler->matchWidthOrHeight = below->matchWidthOrHeight;
    }
    auto* over = top->AddComponent<Engine::Canvas>();
    if (const auto* below = canvas->gameObject()->GetComponent<Engine::Canvas>())
        over->SetSortingOrder(below->sortingOrder() + 1);
    over->FitToScreen();
    Engine::Image* balance =
        VEDErire::WidgetBuild::Picture("GemsBalance", top->transform(), {90, 90}, {860, 470});
    balance->SetColor({0.4f, 0.85f, 0.95f, 1});
    // The balance lies above the screens, so it must let touches through to the buttons beneath
    // it, also while it is faded out.
    balance->SetRaycastTarget(false);
    balance->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0);
    Engine::Text* caption =
        VEDErire::WidgetBuild::Label("GemsCaption", balance->transform(), {160, 44}, {0, -70});
    caption->SetFontSize(30);
    caption->SetColor({1, 1, 1, 1});
    caption->SetText("Gems");
    balance->gameObject()->AddComponent<CurrencyDisplay>()->txtGemsBalance = caption;
    stack->currencyBalanceButton = balance->gameObject();
    stack->ShopButtonGemsIcon = VEDErire::WidgetBuild::RectOf(balance->gameObject());
    stack->RuntimeEffectSpawnParent = top->transform();
    stack->rewardAnimation = RewardAddAnimation::PlaceholderTemplate();
}

}  // namespace QNU
