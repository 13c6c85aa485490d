/*
 * Runs the promo screen with the timer slider itself as the clock: the Timer routine moves the bar
 * on step by step, turns the pages at about one and two thirds, and ends in Finish, which raises
 * the finished event. Init fills the screen and starts from zero, while FastInit resumes from the
 * position that GoLogin saved. Skip stops the routine and takes the same Finish. When a view is
 * hidden the routine stops, and UnsucribeAll takes off the listeners.
 */
#include "Code/Account/PromoView.h"

#include <cfenv>
#include <cmath>

#include "Code/Account/LoginGoogleView.h"
#include "Code/Account/LoginViewChecks.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Widgets/PromoScrollController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* target = label.Get()) target->SetText(text);
}

}  // namespace

void PromoView::Init() {
    View::Init();
    // Marked as seen on opening, so leaving before the last page counts as well.
    if (DataManager* data = AppAccess::Data())
        if (LocalDataManager* local = data->GetLocalData()) local->SetPromoViewHasBeenSeen(true, true);
    Localize();
    // Taking the handlers off first keeps a repeated Init from adding GoLogin and Skip twice.
    ClearListeners();
    if (Engine::Image* icon = gameIcon.Get()) {
        const ZUVManager* app = ZUVManager::Instance();
        const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
        if (settings && !settings->Value.GameIcon.empty()) {
            const Engine::Rect box = icon->rectTransform()->rect();
            const Engine::Sprite sprite =
                Engine::Sprite::Create(settings->Value.GameIcon, {box.width, box.height});
            icon->SetSprite(&sprite);
        }
        icon->SetPreserveAspect(true);
    }
    Write(gameTitle, LoginGoogleView::ProductName());

    if (Engine::Slider* bar = timerSlider.Get()) bar->SetValue(0);
    if (!m_timer.IsRunning()) StartTimer();

    if (Engine::RectTransform* strip = contentRectTransform.Get()) {
        const Engine::RectTransform* window = viewPort.Get();
        const float width = window ? window->rect().width : 0;
        // Halves go to the even number, as the platform's rounding does.
        const int saved = std::fegetround();
        // nearbyint follows the thread's current rounding mode, so the mode is set for this one
        // call and put back afterwards. With 3 pages and a viewport 333.5 wide, 1000.5 becomes
        // 1000; at 334.5, 1003.5 becomes 1004.
        std::fesetround(FE_TONEAREST);
        const float stripWidth = std::nearbyint(static_cast<float>(pages) * width);
        std::fesetround(saved);
        strip->SetSizeDelta({stripWidth, 0});
    }

    if (Engine::Button* login = goLoginButton.Get()) login->onClick.Add(this, &PromoView::GoLogin);
    if (Engine::Button* skip = skipButton.Get()) skip->onClick.Add(this, &PromoView::Skip);

    if (PromoScrollController* scroller = promoScrollController.Get()) {
        scroller->Init();
        scroller->Go(0);
    }

    // The handlers hold a Ref and look the view up when called, so a call that comes after the
    // view is gone does nothing.
    const Engine::Ref<PromoView> self(this);
    m_unSubscribe.Listen([self] {
        if (PromoView* view = self.Get()) view->UnsucribeAll();
    });
    if (!m_listeningViewHidden) {
        m_viewHiddenId = UIEvents::OnViewHidden.Add([self](const std::string& type) {
            if (PromoView* view = self.Get()) view->Hidden(type);
        });
        m_listeningViewHidden = true;
    }

    if (uiManager) uiManager->HideAllUI();
    if (layoutManager)
        if (LayoutBackground* background = layoutManager->GetLayoutBackground())
            SetExtendBottomNavigationBar(true, background->defaultBottomColor);
}

void PromoView::Localize() {
    const std::pair<const Engine::Ref<Engine::Text>*, const char*> texts[] = {
        {&m_title1, "#PROMO_PANEL_1_TITLE"}, {&m_desc1, "#PROMO_PANEL_1_DESC"},
        {&m_title2, "#PROMO_PANEL_2_TITLE"}, {&m_desc2, "#PROMO_PANEL_2_DESC"},
        {&m_title3, "#PROMO_PANEL_3_TITLE"}, {&m_desc3, "#PROMO_PANEL_3_DESC"},
    };
    for (const auto& [label, key] : texts) Write(*label, LoginViewChecks::Localized(key));
    Write(m_sign, LoginViewChecks::Localized("#PROMO_VIEW_LOGIN_BUTTON", true));
    Write(m_skip, LoginViewChecks::Localized("#PROMO_SKIP"));
}

void PromoView::ClearListeners() {
    if (Engine::Button* login = goLoginButton.Get()) login->onClick.Remove(this, &PromoView::GoLogin);
    if (Engine::Button* skip = skipButton.Get()) skip->onClick.Remove(this, &PromoView::Skip);
}

// Resumes at the saved position with a fresh routine whose page flags are unset. From a saved 7 of
// 9 the first step reaches 8, past both marks, so Go(1) and Go(2) follow each other in one pass.
void PromoView::FastInit() {
    if (Engine::Slider* bar = timerSlider.Get()) bar->SetValue(m_currentValue);
    StopTimer();
    StartTimer();
}

void PromoView::StartTimer() {
    ZUVManager* app = ZUVManager::Instance();
    if (!app) return;
    m_timer = app->StartRoutine(Timer(Engine::Ref<PromoView>(this), totalSeconds, intervalTimer));
}

void PromoView::StopTimer() {
    if (!m_timer.IsRunning()) return;
    if (ZUVManager* app = ZUVManager::Instance()) app->StopRoutine(m_timer);
    m_timer = {};
}

// Static and given a Ref, because the view can be destroyed while the routine waits; view and bar
// are looked up again on each pass. The interval must be above zero, or the bar would never reach
// its maximum.
Engine::Routine PromoView::Timer(Engine::Ref<PromoView> self, float total, float interval) {
    if (PromoView* view = self.Get())
        if (Engine::Slider* bar = view->timerSlider.Get()) bar->SetMaxValue(total);
    // With the default 9 seconds and steps of 1 the marks are 2.97 and 5.94, so the pages turn
    // when the bar reaches 3 and 6.
    const float firstTurn = total * 33 / 100;
    const float secondTurn = total * 66 / 100;
    bool firstDone = false;
    bool secondDone = false;
    while (true) {
        PromoView* view = self.Get();
        Engine::Slider* bar = view ? view->timerSlider.Get() : nullptr;
        if (!bar) co_return;
        if (!(bar->value() < bar->maxValue())) {
            // The handle is cleared before Finish so that a listener which hides the view finds no
            // running timer, and StopTimer does not try to stop the routine from inside itself.
            view->m_timer = {};
            view->Finish();
            co_return;
        }
        bar->SetValue(bar->value() + interval);
        PromoScrollController* scroller = view->promoScrollController.Get();
        if (bar->value() > firstTurn && !firstDone) {
            firstDone = true;
            if (scroller) scroller->Go(1);
        }
        if (bar->value() > secondTurn && !secondDone) {
            secondDone = true;
            if (scroller) scroller->Go(2);
        }
        co_await Engine::WaitSeconds(interval);
    }
}

void PromoView::Finish() {
    m_currentValue = 0;
    OnPromoFinishedOrSkipped.Invoke();
}

void PromoView::Skip() {
    // Stopped first, so the routine cannot raise the finished event a second time.
    StopTimer();
    Finish();
}

void PromoView::GoLogin() {
    if (Engine::Slider* bar = timerSlider.Get()) {
        // Read before the bar is zeroed; in the other order FastInit would resume from 0.
        m_currentValue = bar->value();
        bar->SetValue(0);
    }
    if (viewsManager) viewsManager->OpenLogin(false, false, nullptr);
}

void PromoView::Hidden(const std::string& /*type*/) {
    StopTimer();
}

void PromoView::OnNetworkConnectionTurnedOn() {
    View::OnNetworkConnectionTurnedOn();
}

void PromoView::OnNetworkConnectionTurnedOff() {
    View::OnNetworkConnectionTurnedOff();
    UnsucribeAll();
}

// Reached from the unsubscribe signal, a lost connection and OnDestroy; the flag lets it run
// repeatedly and lets a later Init listen again.
void PromoView::UnsucribeAll() {
    m_unSubscribe.Stop();
    if (m_listeningViewHidden) UIEvents::OnViewHidden.Remove(m_viewHiddenId);
    m_listeningViewHidden = false;
    ClearListeners();
}

void PromoView::OnDestroy() {
    StopTimer();
    UnsucribeAll();
    View::OnDestroy();
}

}  // namespace VEDErire
