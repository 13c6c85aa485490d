/*
 * Shows the player's level and three balances, and moves the numbers when the balance changes or
 * coins fly in. Init wires the buttons and subscribes to the balance, login, match and socket
 * events; UnsubscribeAll undoes the subscriptions. _lastReal, _lastFake and _lastStars remember
 * the amounts last taken over, and a rise or fall against them picks a count-up or a plain jump.
 * _canUpdateBalance gates OnBalanceChanged: saving a balance or launching coins shuts it, and
 * AnimateBalance or a socket notice opens it again. The helpers in the unnamed namespace build a
 * placeholder bar and find the shared audio and animator.
 */
#include "Code/UI/Widgets/CoinsBar.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Widgets/LevelPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

std::string RealFormat(float value) {
    return Converters::NumberLocalizedAutodecimals(value);
}
std::string FakeFormat(float value) {
    return Converters::NumberLocalized(value, "n0");
}
std::string StarsFormat(float value, bool withDecimals = true) {
    return Converters::ConvertToKMB(static_cast<double>(value), withDecimals);
}

// A missing panel or counter is skipped, so a layout may leave out a currency.
void Force(const Engine::Ref<CoinsPanelItem>& panel, const std::string& text, float value) {
    if (panel && panel->Text) panel->Text->ForceTextValue(text, value);
}

// Anchors are fractions of the parent and the size delta is zero, so the box fills exactly that
// share: 0.24 to 0.48 of a bar 600 wide is 144.
Engine::GameObject* Box(const std::string& name, Engine::Transform* parent, Engine::Vector2 min,
                        Engine::Vector2 max) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    if (auto* rect = ScreenRoots::Rect(go)) {
        rect->SetAnchors(min, max);
        rect->SetSizeDelta({0, 0});
    }
    return go;
}

CoinsPanelItem* MakePanel(const std::string& name, const std::string& label, Engine::Transform* parent,
                          float from, float to, Engine::Color color, bool decimals) {
    Engine::GameObject* go = Box(name, parent, {from, 0}, {to, 1});
    auto* image = go->AddComponent<Engine::Image>();
    image->SetColor(color);
    auto* panel = go->AddComponent<CoinsPanelItem>();
    panel->Button = go->AddComponent<Engine::Button>();
    panel->Button->SetTargetGraphic(image);
    panel->Sprite = image;
    Engine::GameObject* caption = Box("Currency", go->transform(), {0, 0.55f}, {1, 1});
    auto* currency = caption->AddComponent<Engine::Text>();
    currency->SetText(label);
    currency->SetFontSize(20);
    currency->SetAlignment(Engine::TextAnchor::MiddleCenter);
    currency->SetColor(Engine::Color::White());
    // The captions take no raycasts, which leaves the panel's image, the button's target graphic,
    // to receive the click.
    currency->SetRaycastTarget(false);
    Engine::GameObject* number = Box("Amount", go->transform(), {0, 0}, {1, 0.6f});
    auto* text = number->AddComponent<Engine::Text>();
    text->SetFontSize(28);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(Engine::Color::White());
    text->SetRaycastTarget(false);
    auto* counter = number->AddComponent<TextNumberAnimationController>();
    // The counter needs its label before ForceTextValue, which puts the first 0 on display.
    counter->m_text = text;
    counter->m_decimalValue = decimals;
    counter->ForceTextValue("0", 0);
    panel->Text = counter;
    return panel;
}

// Builds the level panel from plain boxes and hands each part to the LevelPanel component. The
// order follows the nesting: a box must exist before its children and before the button or slider
// that refers to it.
LevelPanel* MakeLevelPanel(Engine::Transform* parent) {
    Engine::GameObject* go = Box("LevelPanel", parent, {0, 0}, {0.22f, 1});
    go->AddComponent<Engine::Image>()->SetColor({0.35f, 0.2f, 0.45f, 1});
    auto* panel = go->AddComponent<LevelPanel>();
    Engine::GameObject* icon = Box("LevelIcon", go->transform(), {0, 0.35f}, {0.45f, 1});
    panel->_levelIcon = icon->AddComponent<Engine::Image>();
    panel->_levelIcon->SetColor({0.9f, 0.6f, 0.1f, 1});
    panel->_levelButton = icon->AddComponent<Engine::Button>();
    panel->_levelButton->SetTargetGraphic(panel->_levelIcon.Get());
    Engine::GameObject* number = Box("LevelNumber", icon->transform(), {0, 0}, {1, 1});
    panel->_levelNumberText = number->AddComponent<Engine::Text>();
    panel->_levelNumberText->SetText("LV");
    panel->_levelNumberText->SetColor(Engine::Color::White());
    panel->_levelNumberText->SetFontSize(22);
    panel->_levelNumberText->SetAlignment(Engine::TextAnchor::MiddleCenter);
    panel->_levelNumberText->SetRaycastTarget(false);
    Engine::GameObject* percent = Box("Percentage", go->transform(), {0.45f, 0.35f}, {1, 1});
    panel->_percentageText = percent->AddComponent<Engine::Text>();
    panel->_percentageText->SetText("0%");
    panel->_percentageText->SetColor(Engine::Color::White());
    panel->_percentageText->SetFontSize(20);
    panel->_percentageText->SetAlignment(Engine::TextAnchor::MiddleCenter);
    Engine::GameObject* bar = Box("Bar", go->transform(), {0.05f, 0.08f}, {0.95f, 0.3f});
    bar->AddComponent<Engine::Image>()->SetColor({0.15f, 0.1f, 0.2f, 1});
    Engine::GameObject* fill = Box("Fill", bar->transform(), {0, 0}, {1, 1});
    panel->_sliderFillImage = fill->AddComponent<Engine::Image>();
    panel->_sliderFillImage->SetColor({0.3f, 0.8f, 0.4f, 1});
    auto* slider = bar->AddComponent<Engine::Slider>();
    slider->SetFillRect(ScreenRoots::Rect(fill));
    slider->SetValue(0);
    panel->_sliderBar = slider;
    // Negative anchors reach below the parent: with a bar 90 high, -0.4 to 0 is a strip of 36
    // units under the panel.
    Engine::GameObject* xp = Box("Experience", go->transform(), {0, -0.4f}, {1, 0});
    panel->_xpText = xp->AddComponent<Engine::Text>();
    panel->_xpText->SetColor(Engine::Color::White());
    panel->_xpText->SetFontSize(16);
    // Covers the same rectangle as the experience text, so the two overlap if both are shown.
    Engine::GameObject* goat = Box("TopLevel", go->transform(), {0, -0.4f}, {1, 0});
    panel->_goatText = goat->AddComponent<Engine::Text>();
    panel->_goatText->SetText("TOP LEVEL");
    panel->_goatText->SetColor(Engine::Color::White());
    panel->_goatText->SetFontSize(16);
    Engine::GameObject* balloon = Box("Balloon", go->transform(), {0, -1.2f}, {2, -0.2f});
    balloon->AddComponent<Engine::Image>()->SetColor({0.95f, 0.95f, 0.85f, 1});
    panel->_balloon = balloon->AddComponent<Engine::Button>();
    Engine::GameObject* message = Box("Message", balloon->transform(), {0, 0}, {1, 1});
    panel->_messageText = message->AddComponent<Engine::Text>();
    panel->_messageText->SetFontSize(18);
    panel->_messageText->SetColor({0.1f, 0.1f, 0.1f, 1});
    panel->_messageText->SetRaycastTarget(false);
    return panel;
}

ZuvAudioController* Audio() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->audioManager.Get() : nullptr;
}

// Follows the chain from the app to the layout manager and gives null as soon as a link is
// missing; callers must be ready to go without flights.
LayoutAnimator* Animator() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    return layout ? layout->GetAnimator() : nullptr;
}

}  // namespace

// A single leg with the scale held at 1. Positions and the number of items are left open here,
// because LaunchCoinsAnimation fills them in for each launch.
std::shared_ptr<MultipleAnimation> CoinsBar::DefaultFlight(float legTime) {
    auto flight = std::make_shared<MultipleAnimation>();
    flight->DelayBetweenItems = 0.05f;
    MultipleAnimationData leg;
    leg.Time = legTime;
    leg.MovementEaseType = Engine::Ease::InOutSine;
    leg.ResizeSettings.From = 1;
    leg.ResizeSettings.To = 1;
    flight->Anims.push_back(leg);
    return flight;
}

// Builds a complete bar in code, with the level panel and the three currency panels side by side
// in shares of the root's width. Just the real-money panel is made with decimals.
Engine::Template CoinsBar::PlaceholderTemplate() {
    return Engine::Template(
        "CoinsBar",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) rect->SetSizeDelta({600, 90});
            PlaceholderScreen::Draw(root, "", {0.2f, 0.25f, 0.1f, 1});
            auto* bar = root.AddComponent<CoinsBar>();
            bar->_levelPanel = MakeLevelPanel(root.transform());
            bar->_fakePanel =
                MakePanel("FakePanel", "GG", root.transform(), 0.24f, 0.48f, {0.15f, 0.45f, 0.2f, 1}, false);
            bar->_realPanel =
                MakePanel("RealPanel", "CASH", root.transform(), 0.50f, 0.74f, {0.15f, 0.3f, 0.55f, 1}, true);
            bar->_starsPanel = MakePanel("StarsPanel", "STARS", root.transform(), 0.76f, 1.0f,
                                         {0.55f, 0.45f, 0.1f, 1}, false);
            // Both anchors are the same point, so the box has no size: it marks a spot 6 * 90 =
            // 540 units below the lower edge of the bar, from which the coins start.
            Engine::GameObject* spawn = Box("SpawnPoint", root.transform(), {0.5f, -6}, {0.5f, -6});
            bar->_spawnPoint = ScreenRoots::Rect(spawn);
            auto gg = DefaultFlight(0.6f);
            gg->Sprite = Engine::Sprite::Create("coin GG", {64, 64});
            bar->_animationGG = gg;
            auto real = DefaultFlight(0.6f);
            real->Sprite = Engine::Sprite::Create("coin cash", {64, 64});
            bar->_animationReal = real;
            auto stars = DefaultFlight(0.6f);
            stars->Sprite = Engine::Sprite::Create("star", {64, 64});
            bar->_animationStars = stars;
            bar->_animationText = DefaultFlight(1.0f);
        },
        true);
}

// Larger gains fly more coins, in steps: 19.99 gives 5, 20 gives 10, and 50 or more gives 20. Zero
// or a loss gives none, and LaunchCoinsAnimation then lets the number run by itself.
int CoinsBar::CoinsFor(float targetAmount) {
    if (targetAmount <= 0) return 0;
    if (targetAmount < 20) return 5;
    if (targetAmount < 50) return 10;
    return 20;
}

// Lets the bar find its data before Init has run. A null result is not kept, so the next call
// tries again. SetCurrentBalance and OnEnable read _dataManager directly and leave the balance
// alone while it is null.
DataManager* CoinsBar::Data() {
    if (!_dataManager)
        if (ZUVManager* app = ZUVManager::Instance()) _dataManager = app->GetDataManager();
    return _dataManager;
}

void CoinsBar::Init(DataManager* dataManager, bool initBlock) {
    // A second call would add the button actions and event handlers again, and one click would
    // then act twice.
    if (_initialized) return;
    _dataManager = dataManager;
    // The flights start from a copy of the spawn point under the bar itself.
    if (Engine::RectTransform* spawn = _spawnPoint.Get()) {
        Engine::GameObject* copy = Engine::GameObject::CreateUI("SpawnPointCopy", transform());
        if (auto* rect = ScreenRoots::Rect(copy)) {
            rect->SetPosition(spawn->position());
            _spawnPoint = rect;
        }
    }
    if (_isInteractive) {
        ZUVManager* app = ZUVManager::Instance();
        // A missing app or missing settings count as the full build. There the fake panel opens
        // the prizes and the real one the wallet; in other builds the fake panel leads to the
        // offers and the real one gets no action.
        const bool full = !app || !app->Settings() || app->Settings()->Value.BuildType == BUILD_TYPE::Full;
        if (Engine::Button* fake = GetFakePanel()) {
            if (full)
                fake->onClick.Add([this] { GoPrizes(); });
            else
                fake->onClick.Add([this] { GoOffers(); });
        }
        if (full)
            if (Engine::Button* real = GetRealPanel()) real->onClick.Add([this] { GoWallet(); });
        if (Engine::Button* stars = GetStarsPanel()) stars->onClick.Add([this] { GoPrizes(); });
    }
    // While _firstLog is set, AnimateCurrentBalance writes new values at once instead of counting
    // up; the login or the first finished match clears it.
    _firstLog = initBlock;
    SetCurrentBalance(false);
    if (LevelPanel* level = _levelPanel.Get()) level->SetPreviousState();
    ListenToBalance();
    EventsManager::OnUserLogged.Add(this, &CoinsBar::UpdateBalanceFirstLog);
    EventsManager::OnMatchFinished.Add(this, &CoinsBar::OnBalanceChangedAfterMatch);
    EventsManager::OnUnSubscribe.Add(this, &CoinsBar::UnsubscribeAll);
    EventsManager::OnMatchSockedReceived.Remove(this, &CoinsBar::CheckNotification);
    EventsManager::OnMatchSockedReceived.Add(this, &CoinsBar::CheckNotification);
    m_subscribed = true;
    _initialized = true;
}

// Init and each OnEnable come through here, so the handler is removed before it is added;
// otherwise one balance event would run it several times. The call from OnEnable also resumes
// listening after LaunchCoinsAnimation has stopped it.
void CoinsBar::ListenToBalance() {
    EventsManager::OnBalanceLoaded.Remove(this, &CoinsBar::OnBalanceChanged);
    EventsManager::OnBalanceLoaded.Add(this, &CoinsBar::OnBalanceChanged);
    m_listeningToBalance = true;
}

void CoinsBar::StopListeningToBalance() {
    EventsManager::OnBalanceLoaded.Remove(this, &CoinsBar::OnBalanceChanged);
    m_listeningToBalance = false;
}

void CoinsBar::SetTexts(float real, float fake, float stars) {
    Force(_realPanel, RealFormat(real), real);
    Force(_fakePanel, FakeFormat(fake), fake);
    Force(_starsPanel, StarsFormat(stars), stars);
}

void CoinsBar::SetCurrentBalance(bool animated) {
    DataManager* data = _dataManager;
    PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    // With no balance, or during a relogin, both the panels and the _last values stay as they
    // were.
    if (!balance || data->UserIsRelogin) return;
    _lastReal = balance->real;
    _lastFake = balance->fake;
    _lastStars = balance->stars;
    if (!animated) {
        SetTexts(_lastReal, _lastFake, _lastStars);
        return;
    }
    // The sixth argument is the one AddRemainingCoins calls useKMB; of the three counters, just
    // the stars turn it on.
    if (TextNumberAnimationController* real = RealText())
        real->SetNewTarget(_lastReal, "", "", true, 0, false, false);
    if (TextNumberAnimationController* fake = GGText())
        fake->SetNewTarget(_lastFake, "", "", true, 0, false, false);
    if (TextNumberAnimationController* stars = StarsText())
        stars->SetNewTarget(_lastStars, "", "", true, 0, true, false);
}

void CoinsBar::SetCustomBalance(float real, float fake, float stars) {
    _lastReal = real;
    _lastFake = fake;
    _lastStars = stars;
    SetTexts(real, fake, stars);
}

// A change that comes while _canUpdateBalance is off is dropped, not queued. Nothing is lost by
// that, since the next call to get through reads the balance as it then stands.
void CoinsBar::OnBalanceChanged() {
    if (!_canUpdateBalance) return;
    DataManager* data = Data();
    if (!data) return;
    if (data->GetBalance()) {
        AnimateCurrentBalance(true, 0);
        return;
    }
    // No balance to show yet: ask for it, with notice.
    ServerDataManager* server = data->ServerManager();
    if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
}

// Silent during a relogin and without a sound set. An alert is recognised by its class or its
// type, a withdrawal by its type alone.
void CoinsBar::PlayCoinSound() {
    DataManager* data = Data();
    if (data && data->UserIsRelogin) return;
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    PopsManager* pops = ui ? ui->popsManager() : nullptr;
    if (PopUp* current = pops ? pops->Current() : nullptr) {
        // A withdrawal or an alert on screen keeps the bar silent.
        if (dynamic_cast<AlertPopup*>(current) || current->Type == PopupTypes::ALERT ||
            current->Type == PopupTypes::WITHDRAW)
            return;
    }
    if (ZuvAudioController* audio = Audio(); audio && _coinSound)
        audio->PlaySoundEffect(_coinSound, 0, COIN_SOUND_VOLUME);
}

// Compares the real and fake balances with the values last taken over: a rise counts up, a fall is
// written at once, and an equal value leaves the text alone. From a _lastReal of 10, a balance of
// 25 counts up with the coin sound, while 4 appears directly and in silence.
void CoinsBar::AnimateCurrentBalance(bool isAuto, int numberOfNotifications) {
    DataManager* data = Data();
    PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    if (!balance) return;
    const float real = balance->real;
    const float fake = balance->fake;
    const float stars = balance->stars;
    // Before the first login is through, or while the bar is hidden, there is no count-up to
    // watch, so all three numbers are set directly.
    if (_firstLog || !gameObject()->activeInHierarchy()) {
        SetCustomBalance(real, fake, stars);
        return;
    }
    if (real > _lastReal) {
        if (TextNumberAnimationController* text = RealText())
            text->SetNewTarget(real, "", "", isAuto, numberOfNotifications, false, true);
        _lastReal = real;
        PlayCoinSound();
    } else if (real < _lastReal) {
        _lastReal = real;
        Force(_realPanel, RealFormat(real), real);
    }
    // A rise of the fake balance counts up like the real one but plays no sound.
    if (fake > _lastFake) {
        if (TextNumberAnimationController* text = GGText())
            text->SetNewTarget(fake, "", "", isAuto, numberOfNotifications, false, true);
    } else if (fake < _lastFake) {
        Force(_fakePanel, FakeFormat(fake), fake);
    }
    _lastFake = fake;
    _lastStars = stars;
}

// The previous state goes on first and the current data after it; without player data the panel
// stays at the previous state.
void CoinsBar::RefreshLevelPanel() {
    LevelPanel* level = _levelPanel.Get();
    if (!level) return;
    level->SetPreviousState();
    DataManager* data = Data();
    if (data && data->HasPlayerData()) level->SetData(data->GetPlayerData().playerExperienceData);
}

// Works once, as it removes itself. The balance is shown while _firstLog is still set, so one that
// is already loaded appears at once and later changes count up.
void CoinsBar::UpdateBalanceFirstLog() {
    EventsManager::OnUserLogged.Remove(this, &CoinsBar::UpdateBalanceFirstLog);
    OnBalanceChanged();
    _firstLog = false;
    RefreshLevelPanel();
}

// Also works once; clearing _firstLog after the update means this balance, too, may still be set
// without a count-up.
void CoinsBar::OnBalanceChangedAfterMatch(const MatchEndData* /*matchEndData*/) {
    EventsManager::OnMatchFinished.Remove(this, &CoinsBar::OnBalanceChangedAfterMatch);
    OnBalanceChanged();
    _firstLog = false;
}

void CoinsBar::CheckNotification(bool isFromSocket) {
    if (!isFromSocket) return;
    // A socket notice overrides a hold left by SaveLastBalanceForAnimation or by a launch, and the
    // fresh balance is shown right away.
    _canUpdateBalance = true;
    OnBalanceChanged();
}

void CoinsBar::OnEnable() {
    ListenToBalance();
    DataManager* data = _dataManager;
    // Refreshing also overwrites the _last values, after which AnimateCurrentBalance would find no
    // rise left to count. It is therefore skipped while the prizes animation is flagged or
    // _cancelUpdateOnReset is set.
    if (data && !data->GetShowPrizesPlayAnimation() && !_cancelUpdateOnReset) SetCurrentBalance(false);
    if (_firstLog || !data) return;
    LevelPanel* level = _levelPanel.Get();
    if (!level) return;
    const PlayerLevels* current =
        data->HasPlayerData() ? &data->GetPlayerData().playerExperienceData : nullptr;
    // Taken before SetPreviousState, so the comparison below uses the state as it stood when the
    // bar was enabled.
    std::optional<PlayerLevels> last = LevelPanel::LastShown(data);
    level->SetPreviousState();
    if (!current || !last) return;
    const bool same = current->level == last->level && current->experience == last->experience &&
                      current->experienceNext == last->experienceNext;
    // New data goes on if the level or experience is -1, if nothing but progressionNext differs,
    // or if something else changed and the level did not drop. Going from level 4 to 5 passes;
    // going from 5 to 4, or an unchanged state, keeps the previous display.
    if (current->level == -1 || current->experience == -1 ||
        (same && current->progressionNext != last->progressionNext) ||
        (!same && current->level >= last->level))
        level->SetData(*current);
}

// The flying items belong to the shared animator, so they are cleared through it. The balance
// listener stays on: while the bar is hidden, AnimateCurrentBalance sets the numbers without
// counting.
void CoinsBar::OnDisable() {
    if (LayoutAnimator* animator = Animator()) animator->DestroyAnimItemsWhenDisabled();
}

// First half of a pair with AnimateBalance: it takes a snapshot and holds back updates, so the
// panels keep the old numbers until the difference is flown in. Without a balance the snapshot is
// a default PlayerBalance.
void CoinsBar::SaveLastBalanceForAnimation() {
    _canUpdateBalance = false;
    DataManager* data = Data();
    PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    _lastBalance = PlayerBalance{};
    if (!balance) return;
    _lastBalance.real = balance->real;
    _lastBalance.fake = balance->fake;
    _lastBalance.stars = balance->stars;
}

// Flies in the difference between the snapshot and the present balance: 10 saved and 35 now launch
// 25 on top of 10, and the counter ends at 35. If there is no balance, the snapshot stands in for
// it and both differences are zero.
void CoinsBar::AnimateBalance(bool real, bool fake, std::function<void()> callback) {
    DataManager* data = Data();
    PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    const float nowReal = balance ? balance->real : _lastBalance.real;
    const float nowFake = balance ? balance->fake : _lastBalance.fake;
    bool launched = false;
    const float realDiff = nowReal - _lastBalance.real;
    if (realDiff != 0 && real) {
        LaunchCoinsAnimation("R", nullptr, realDiff, _lastBalance.real, callback, nullptr, true);
        launched = true;
    }
    const float fakeDiff = nowFake - _lastBalance.fake;
    if (fakeDiff != 0 && fake) {
        LaunchCoinsAnimation("F", nullptr, fakeDiff, _lastBalance.fake, callback, nullptr, true);
        launched = true;
    }
    // With nothing to fly the callback runs at once, so a caller waiting for it is not left
    // hanging.
    if (!launched && callback) callback();
    // Moving the snapshot up makes a repeated call find no difference and launch nothing.
    _lastBalance.real = nowReal;
    _lastBalance.fake = nowFake;
    // Has to come after the launches, since LaunchCoinsAnimation turns the flag off.
    _canUpdateBalance = true;
}

// Flies coins from the spawn point to the currency's number while that number heads for
// targetAmount + currentAmount. Balance events are shut off first, so a balance loaded in
// mid-flight does not overwrite the running counter.
void CoinsBar::LaunchCoinsAnimation(const std::string& currencyId, Engine::RectTransform* spawnPoint,
                                    float targetAmount, float currentAmount,
                                    std::function<void()> onCompleteCallback, Flight customAnimation,
                                    bool showText) {
    Engine::RectTransform* spawn = spawnPoint ? spawnPoint : _spawnPoint.Get();
    StopListeningToBalance();
    _onCompleteCallback = std::move(onCompleteCallback);
    _canUpdateBalance = false;
    _remainingCoins = targetAmount;
    _currentCoinsAmount = currentAmount;
    _numOfCoinsToSpawn = CoinsFor(targetAmount);

    Engine::Ref<CoinsPanelItem> panel;
    Flight flight;
    const bool stars = currencyId != "R" && currencyId != "B" && currencyId != "F";
    // "R" and "B" share the real panel, "F" has the fake one, and any other id counts as stars.
    if (currencyId == "R" || currencyId == "B") {
        panel = _realPanel;
        flight = _animationReal;
    } else if (currencyId == "F") {
        panel = _fakePanel;
        flight = _animationGG;
    } else {
        panel = _starsPanel;
        flight = _animationStars;
    }
    // A custom flight replaces the look of the coins but not their goal, which still follows from
    // the currency.
    if (customAnimation) flight = customAnimation;
    _currentCoinsPanel = panel;
    TextNumberAnimationController* text = panel ? panel->Text.Get() : nullptr;

    const Engine::Vector3 from = spawn ? spawn->position() : transform()->position();
    const Engine::Vector3 to = text ? text->transform()->position() : transform()->position();
    // The flight is copied because the positions and the count are written into it; without the
    // copy, one launch would alter the settings that later launches start from.
    std::shared_ptr<MultipleAnimation> coins =
        flight ? std::make_shared<MultipleAnimation>(*flight) : DefaultFlight(0.6f);
    coins->InitialPosition = from;
    coins->FinalPosition = to;
    coins->NumberItems = _numOfCoinsToSpawn;

    const float total = targetAmount + currentAmount;
    if (text) {
        // A gain is tied to the coins: automatic counting is off and the counter is told how many
        // notices to expect, 10 for a gain of 25. A loss or zero flies no coins, so no notice
        // would come and the counter has to run by itself.
        if (targetAmount > 0)
            text->SetNewTarget(total, "", "", false, _numOfCoinsToSpawn, stars, false);
        else
            text->SetNewTarget(total, "", "", true, 0, stars, false);
    }

    LayoutAnimator* animator = Animator();
    if (!animator) {
        // No layer to fly over: the number still reaches its total.
        if (text) text->SetNewTarget(total, "", "", true, 0, stars, false);
        OnCompleteCoinsAnimation();
        return;
    }
    // The callbacks hold references that can be tested, not raw pointers, because the counter or
    // the bar may be gone before the flight ends.
    Engine::Ref<TextNumberAnimationController> counter = text;
    Engine::Ref<CoinsBar> self = this;
    animator->MakeAnimation(
        coins,
        [counter] {
            if (counter) counter->Notify();
        },
        [self] {
            if (self) self->OnCompleteCoinsAnimation();
        });
    if (targetAmount > 0 && showText && _animationText) {
        auto amount = std::make_shared<MultipleAnimation>(*_animationText);
        // Start and end are the same point, so the amount stays where the coins set out instead of
        // travelling with them.
        amount->InitialPosition = from;
        amount->FinalPosition = from;
        animator->MakeTextAnimation(amount, targetAmount, currencyId);
    }
}

// Ends a launch, whether the coins have landed or there was no animator to fly them.
void CoinsBar::OnCompleteCoinsAnimation() {
    // The callback is moved out and cleared before it runs, so it may launch another flight whose
    // own callback is not wiped afterwards.
    if (auto callback = std::move(_onCompleteCallback)) {
        _onCompleteCallback = nullptr;
        callback();
    }
    if (gameObject()->activeInHierarchy()) StartRoutine(ResetPulseLater(_currentCoinsPanel));
}

// The panel is passed in, not read from _currentCoinsPanel after the wait, because another launch
// may have changed that member by then.
Engine::Routine CoinsBar::ResetPulseLater(Engine::Ref<CoinsPanelItem> panel) {
    co_await Engine::WaitSeconds(PULSE_RESET_DELAY);
    if (panel && panel->Text) panel->Text->ResetItem();
}

// Brings a panel to its total without a flight. With 100 shown, 25 on top of 100 counts up to 125;
// had the panel already stood at 130, 125 would be written at once.
void CoinsBar::AddRemainingCoins(TextNumberAnimationController* text, float targetAmountToAnim,
                                 float currentAmount, bool realMoney, bool stars, bool useKMB) {
    const float total = targetAmountToAnim + currentAmount;
    // Each currency is measured against what its own panel shows.
    float& last = realMoney ? _lastReal : (stars ? _lastStars : _lastFake);
    if (total > last) {
        last = total;
        if (text) text->SetNewTarget(total, "", "", true, _numOfCoinsToSpawn, useKMB, false);
        return;
    }
    last = total;
    if (!text) return;
    text->ForceTextValue(stars ? StarsFormat(total, false) : RealFormat(total), total);
}

void CoinsBar::UpdateBarRealCoin(float targetAmountToAnim, float currentAmount,
                                 const std::string& currencyId) {
    // The app's code for GG leads to the same panel as "F"; ids left over after "R" and "B" go to
    // the stars.
    if (currencyId == "F" || currencyId == ConfigAppData::ISO_GG)
        AddRemainingCoins(GGText(), targetAmountToAnim, currentAmount, false, false, false);
    else if (currencyId == "R" || currencyId == "B")
        AddRemainingCoins(RealText(), targetAmountToAnim, currentAmount, true, false, false);
    else
        AddRemainingCoins(StarsText(), targetAmountToAnim, currentAmount, false, true, true);
}

// A canvas with its own sorting order lifts the bar above canvases of a lower order. It needs its
// own raycaster, or the buttons under it would stop receiving clicks. The check of m_onTop keeps a
// second canvas from being added.
void CoinsBar::ShowOnTop() {
    if (m_onTop) return;
    auto* layer = gameObject()->AddComponent<Engine::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(2);
    m_onTop = layer;
    m_onTopRaycaster = gameObject()->AddComponent<Engine::GraphicRaycaster>();
}

// The raycaster works on the canvas, so it goes first. Destroying both immediately leaves nothing
// in the way if ShowOnTop is called again in the same frame.
void CoinsBar::QuitOnTop() {
    if (m_onTopRaycaster) Engine::DestroyImmediate(m_onTopRaycaster.Get());
    if (m_onTop) Engine::DestroyImmediate(m_onTop.Get());
    m_onTop = nullptr;
    m_onTopRaycaster = nullptr;
}

// This getter and the five after it give null when the layout lacks the panel, so callers have to
// test the result.
Engine::Button* CoinsBar::GetFakePanel() const {
    return _fakePanel ? _fakePanel->Button.Get() : nullptr;
}
Engine::Button* CoinsBar::GetRealPanel() const {
    return _realPanel ? _realPanel->Button.Get() : nullptr;
}
Engine::Button* CoinsBar::GetStarsPanel() const {
    return _starsPanel ? _starsPanel->Button.Get() : nullptr;
}
TextNumberAnimationController* CoinsBar::RealText() const {
    return _realPanel ? _realPanel->Text.Get() : nullptr;
}
TextNumberAnimationController* CoinsBar::GGText() const {
    return _fakePanel ? _fakePanel->Text.Get() : nullptr;
}
TextNumberAnimationController* CoinsBar::StarsText() const {
    return _starsPanel ? _starsPanel->Text.Get() : nullptr;
}

// Both triggers must carry the same index; GoOffers follows the same pattern with its own.
void CoinsBar::GoWallet() {
    UIEvents::Trigger_GoLayout(3);
    UIEvents::Trigger_LayoutItemShown(3);
}

void CoinsBar::GoOffers() {
    UIEvents::Trigger_GoLayout(1);
    UIEvents::Trigger_LayoutItemShown(1);
}

// The stars panel and, in a full build, the fake panel both come here, so a press on either is
// reported under the same StarsIcon event.
void CoinsBar::GoPrizes() {
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("StarsScreen", "StarsIcon", "Pressed", false, false);
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    if (ViewsManager* views = ui ? ui->viewManager() : nullptr)
        views->OpenView(ViewTypes::PRIZES, true, false);
}

// Runs on the OnUnSubscribe event and again from OnDestroy, so each step has to bear being
// repeated.
void CoinsBar::UnsubscribeAll() {
    StopListeningToBalance();
    EventsManager::OnUserLogged.Remove(this, &CoinsBar::UpdateBalanceFirstLog);
    EventsManager::OnMatchFinished.Remove(this, &CoinsBar::OnBalanceChangedAfterMatch);
    EventsManager::OnUnSubscribe.Remove(this, &CoinsBar::UnsubscribeAll);
    EventsManager::OnMatchSockedReceived.Remove(this, &CoinsBar::CheckNotification);
    m_subscribed = false;
    // Clear drops every listener of a button, so it is kept to interactive bars, where Init added
    // the actions. The stars button keeps its action until OnDestroy.
    if (_isInteractive) {
        if (Engine::Button* real = GetRealPanel()) real->onClick.Clear();
        if (Engine::Button* fake = GetFakePanel()) fake->onClick.Clear();
    }
}

void CoinsBar::OnDestroy() {
    UnsubscribeAll();
    if (_isInteractive)
        if (Engine::Button* stars = GetStarsPanel()) stars->onClick.Clear();
}

}  // namespace VEDErire
