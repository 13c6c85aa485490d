/*
 * Presents the welcome screen: localized texts and pictures, and a pager that turns its pages on a
 * timer. Init clears the button handlers, subscribes to the pager, restarts the timer routine and
 * chooses how the screen opens. The pager's change event leads to OnScrollChangedPage, which
 * writes the texts of the new page. An opener has to bind the three buttons after Init, because
 * handlers added earlier are removed there.
 */
#include "Code/Account/LoginGoogleView.h"

#include <string_view>

#include "Code/Account/LoginViewChecks.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Widgets/ScrollSnapRect.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The page keys share the first page's key up to its number.
constexpr std::string_view FIRST_DESCRIPTION = "#LOGIN_GOOGLE_DESCRIPTION_1";

struct AppIdentity {
    std::string productName;
    ZUV_RECORD(AppIdentity, productName)
};

std::string Text(const std::string& key) {
    return LoginViewChecks::Localized(key);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* target = label.Get()) target->SetText(text);
}

LocalizationManager* Texts() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->GetLocalizationManager() : nullptr;
}

}  // namespace

// A missing file and JSON that can't be parsed both leave identity empty and give one warning and
// an empty name, so the title is still written.
std::string LoginGoogleView::ProductName() {
    const std::optional<std::string> json = Engine::BuildSettings::Load("AppIdentity");
    std::optional<AppIdentity> identity;
    if (json) identity = Engine::Json::FromJson<AppIdentity>(*json);
    if (!identity) {
        Log::Show("LoginGoogleView: no readable app identity; the title has no product name",
                  Log::LogType::WARNING);
        return std::string();
    }
    return identity->productName;
}

void LoginGoogleView::Populate(const std::vector<std::any>& /*args*/) {
    Log::Show("LoginGoogleView takes no arguments; Populate does nothing", Log::LogType::ERROR);
}

void LoginGoogleView::GoBack() {
    if (viewsManager) viewsManager->ForceClose();
    ZuvEvents::ZuvExit();
}

void LoginGoogleView::Init() {
    View::Init();
    Localize();
    ClearListeners();

    // A key with no localized image leaves the picture with the sprite it already has.
    const std::pair<Engine::Ref<Engine::Image>*, const char*> pictures[] = {
        {&image1, "#CUSTOMIZATION_TUTORIAL_FIRST"},
        {&image2, "#CUSTOMIZATION_TUTORIAL_SECOND"},
        {&image3, "#CUSTOMIZATION_TUTORIAL_THIRD"},
    };
    if (LocalizationManager* texts = Texts())
        for (const auto& [image, key] : pictures)
            if (Engine::Image* target = image->Get())
                if (const std::optional<Engine::Sprite> sprite = texts->GetLocalizedImage(key))
                    target->SetSprite(&*sprite);

    if (layoutManager)
        if (LayoutBackground* background = layoutManager->GetLayoutBackground()) {
            background->ResetBackgroundSprite();
            SetExtendTopNavigationBar(false, background->defaultTopColor);
        }

    // The flag keeps a second Init on the same view from adding the handler again, and tells
    // OnDestroy whether there is one to remove.
    if (ScrollSnapRect* pages = scrollPages.Get(); pages && !m_listeningPages) {
        pages->onPageChanged.Add(this, &LoginGoogleView::OnScrollChangedPage);
        m_listeningPages = true;
    }
    // The previous routine is stopped first; two running side by side would both turn pages and
    // break the timing.
    StopRoutine(m_autoScroll);
    m_autoScroll = StartRoutine(AutomaticScroll());

    ScrollSnapRect* pages = scrollPages.Get();
    // A pager that isn't initialized yet can't be sent to a page, so the screen plays its intro
    // and stops here. An initialized one goes back to page 0 with the "Open" animation.
    if (!pages || !pages->IsInitialized()) {
        if (Engine::Animator* anim = animator.Get()) anim->SetBool("Intro", true);
        return;
    }
    // The second and third pictures stay out of sight during the opening until FinishOpenAnimation
    // enables them again.
    for (const Engine::Ref<Engine::Image>* picture : {&image2, &image3})
        if (Engine::Image* target = picture->Get()) target->SetEnabled(false);
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Open", true);
    pages->LerpToPage(0);
}

void LoginGoogleView::FastInit() {
    if (uiManager) uiManager->HideAllUI();
    Init();
}

void LoginGoogleView::Localize() {
    Write(titleLabel, StringUtilities::FormatPlaceholders(Text("#LOGIN_GOOGLE_TITLE"), {ProductName()}));
    Write(descriptionLabel, Text("#LOGIN_GOOGLE_DESCRIPTION_1"));
    Write(loginLabel, Text("#LOGIN_START_SESSION"));
    Write(skipLabel, Text("#PLAY_AS_GUEST"));
    Write(registerLabel, Text("#LOGIN_SIGN_IN_BUTTON_TEXT"));
}

void LoginGoogleView::ClearListeners() {
    // Clear drops all handlers, including those the opener added.
    for (const Engine::Ref<Engine::Button>* button : {&loginButton, &skipButton, &registerButton})
        if (Engine::Button* target = button->Get()) target->onClick.Clear();
}

void LoginGoogleView::FinishOpenAnimation() {
    for (const Engine::Ref<Engine::Image>* picture : {&image2, &image3})
        if (Engine::Image* target = picture->Get()) target->SetEnabled(true);
}

void LoginGoogleView::OnScrollChangedPage() {
    const ScrollSnapRect* pages = scrollPages.Get();
    const int page = pages ? pages->GetCurrentPage() : 0;
    DataManager* data = AppAccess::Data();
    const std::vector<StepsPromo>* steps = data ? &data->GetConfig().initialPromo.steps : nullptr;
    LocalizationManager* texts = Texts();
    // Configured steps take precedence. With two steps, pages 0 and 1 use their texts and page 2
    // falls through to the localization keys. The check for a negative page has to come before the
    // cast to an unsigned index.
    if (steps && texts && page >= 0 && page < static_cast<int>(steps->size())) {
        const StepsPromo& step = (*steps)[static_cast<std::size_t>(page)];
        Write(descriptionLabel, texts->OutsideChooser().Get(step.description));
        Write(titleLabel, texts->OutsideChooser().Get(step.title));
        return;
    }
    // Pages count from 0 and keys from 1: page 1 drops the final "1" of the first key and appends
    // 2, giving "#LOGIN_GOOGLE_DESCRIPTION_2". This relies on the first key ending in a single
    // digit.
    const std::string key =
        std::string(FIRST_DESCRIPTION.substr(0, FIRST_DESCRIPTION.size() - 1)) + std::to_string(page + 1);
    Write(descriptionLabel, Text(key));
}

// With three pages the first turn comes after 0.3 + 3.2 = 3.5 seconds and the second after 6.7,
// then i reaches 2 and the loop ends. A player who swipes to page 1 early skips the first turn,
// and the second moves on from there.
Engine::Routine LoginGoogleView::AutomaticScroll() {
    co_await Engine::WaitSeconds(DELAY_BEFORE_FIRST_AUTOMATIC_SCROLL);
    for (int i = 0;; ++i) {
        ScrollSnapRect* pages = scrollPages.Get();
        if (!pages || i >= pages->GetTotalPages() - 1) break;
        co_await Engine::WaitSeconds(DELAY_BETWEEEN_AUTOMATIC_SCROLL);
        // The pager is looked up again because it may have been destroyed while the routine was
        // waiting.
        pages = scrollPages.Get();
        if (!pages) break;
        // A player who swiped away keeps the page until the count of turns catches up.
        if (pages->GetCurrentPage() == i) {
            pages->NextScreen();
            OnPageChangedAutomatically.Invoke();
        }
    }
}

void LoginGoogleView::OnDestroy() {
    if (ScrollSnapRect* pages = scrollPages.Get(); pages && m_listeningPages)
        pages->onPageChanged.Remove(this, &LoginGoogleView::OnScrollChangedPage);
    m_listeningPages = false;
    View::OnDestroy();
}

void AnimLoginGoogle::Exit() {
    // The view is looked up on this component's own object, so both must be attached to the same
    // one.
    if (auto* view = GetComponent<LoginGoogleView>()) view->FinishOpenAnimation();
}

}  // namespace VEDErire
