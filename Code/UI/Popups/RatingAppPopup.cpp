/*
 * Runs the rating prompt from a tapped star to the store page. Init wires the stars and the close
 * button; a tap lights the stars and, after a short delay, sends the value through dataManager.
 * The server's reply comes back through Answer to ShowRating, which either closes the prompt or
 * starts the store's review flow, whose outcome FinishReview judges. Replies can arrive late, so
 * the server callback holds a Ref to the popup, and IsShowing is checked before a reply closes
 * anything.
 */
#include "Code/UI/Popups/RatingAppPopup.h"

#include <memory>
#include <optional>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/InAppReview.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// May be called repeatedly: the old click handler is cleared first, so one tap never runs two
// actions. ClearListeners relies on this by passing a null action, which leaves a handler that
// does nothing.
void RatingPopupButton::Init(int ratingValue, std::function<void(int)> onClickAction) {
    _ratingValue = ratingValue;
    Engine::Button* button = _button.Get();
    if (!button) return;
    button->onClick.Clear();
    Engine::Ref<RatingPopupButton> self(this);
    button->onClick.Add([self, action = std::move(onClickAction)] {
        if (self && action) action(self->_ratingValue);
    });
}

void RatingPopupButton::SetSelected(bool isSelected) {
    if (Engine::GameObject* on = _selectedIcon.Get()) on->SetActive(isSelected);
    if (Engine::GameObject* off = _deselectedIcon.Get()) off->SetActive(!isSelected);
}

void RatingAppPopup::Init() {
    PopUp::Init();
    // Clearing before adding keeps a second Init from leaving two handlers on the close button.
    ClearListeners();
    AddListeners();
    Localize();
    ResetButtons();
    if (dataManager) dataManager->SetReceivedAppRatingFromServer();
}

void RatingAppPopup::Localize() {
    LocalizationManager* texts = localizationManager;
    if (!texts) return;
    // Without a localized picture the image keeps the sprite it already has.
    if (Engine::Image* title = _titleImage.Get())
        if (std::optional<Engine::Sprite> picture = texts->GetLocalizedImage("#RATING_TITLE"))
            title->SetSprite(*picture);
    if (Engine::Text* text = _descriptionText.Get())
        text->SetText(texts->GetLocalizedText("#RATING_DESCRIPTION", false));
    if (Engine::Text* text = _closeButtonText.Get())
        text->SetText(texts->GetLocalizedText("#NOT_NOW", false));
}

void RatingAppPopup::ClearListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
    for (const Engine::Ref<RatingPopupButton>& star : _ratingButtons)
        if (star) star->Init(0, nullptr);
}

// The position in _ratingButtons decides the value: entry 0 sends 1, entry 4 sends 5. An empty
// entry is skipped without shifting the values of the others.
void RatingAppPopup::AddListeners() {
    Engine::Ref<RatingAppPopup> self(this);
    for (std::size_t i = 0; i < _ratingButtons.size(); ++i)
        if (RatingPopupButton* star = _ratingButtons[i].Get())
            star->Init(static_cast<int>(i) + 1, [self](int value) {
                if (self) self->OnRatingButtonClicked(value);
            });
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &RatingAppPopup::NotRatingAppNow);
}

void RatingAppPopup::ResetButtons() {
    for (const Engine::Ref<RatingPopupButton>& star : _ratingButtons)
        if (star) star->SetSelected(false);
}

std::function<void(const ServerMiscCalls::RatingAppAnswer&)> RatingAppPopup::Answer() {
    Engine::Ref<RatingAppPopup> self(this);
    return [self](const ServerMiscCalls::RatingAppAnswer& answer) {
        if (self) self->ShowRating(answer);
    };
}

void RatingAppPopup::OnRatingButtonClicked(int value) {
    StartRoutine(SelectAndSend(value));
}

Engine::Routine RatingAppPopup::SelectAndSend(int value) {
    // With value 3, indices 0, 1 and 2 pass the test and light up while the rest go dark, so a
    // lower second choice also clears the higher stars.
    for (std::size_t i = 0; i < _ratingButtons.size(); ++i)
        if (RatingPopupButton* star = _ratingButtons[i].Get()) star->SetSelected(static_cast<int>(i) < value);
    // The pause lets the player see the chosen stars before a reply can close the prompt.
    co_await Engine::WaitSeconds(SEND_DELAY);
    if (dataManager) dataManager->SendAppRatingApp(value, false, Answer());
}

// Sends value 0 with the flag set and closes at once, without waiting for the reply. ShowRating
// copes with a reply that finds the prompt gone.
void RatingAppPopup::NotRatingAppNow() {
    if (dataManager) dataManager->SendAppRatingApp(0, true, Answer());
    GoBack();
}

// Being current is not enough: the popup may already be closing, or sit under an inactive parent.
bool RatingAppPopup::IsShowing() const {
    return popupsManager && popupsManager->Current() == this && !popupsManager->IsClosing() &&
           gameObject()->activeInHierarchy();
}

void RatingAppPopup::ShowRating(const ServerMiscCalls::RatingAppAnswer& answer) {
    // After "not now" the prompt is gone and another popup may be on screen: closing again would
    // close that one.
    if (!IsShowing()) {
        Engine::Debug::Log(
            "RatingAppPopup: the rating answer came after the prompt closed; nothing to close");
        return;
    }
    if (answer.hasToRedirectToStore) {
        StartRoutine(AndroidReviewFlow(answer.redirectUrl));
        return;
    }
    GoBack();
}

Engine::Routine RatingAppPopup::AndroidReviewFlow(std::string redirectUrl) {
    // Both store callbacks share ownership of the progress, so a late reply still writes to live
    // memory when the routine has ended.
    auto review = std::make_shared<ReviewProgress>();
    m_review = review;
    Engine::InAppReview::RequestReviewFlow([review](const Engine::InAppReview::RequestResult& result) {
        review->request = result;
        review->requested = true;
    });
    // Named awaiters: a temporary one holding a capture is destroyed twice by this compiler.
    Engine::WaitUntil requested([review] { return review->requested; });
    co_await requested;
    // The launch needs the info of a successful request. After a failed one the flow goes straight
    // to FinishReview, which logs the error.
    if (review->request.ok()) {
        Engine::InAppReview::LaunchReviewFlow(review->request.info, [review](int error) {
            review->launchError = error;
            review->launched = true;
        });
        Engine::WaitUntil launched([review] { return review->launched; });
        co_await launched;
    }
    FinishReview(*review, redirectUrl);
}

// The request is tested first, because without a launch launchError still holds its initial value.
// Either failure returns early: no store page opens and the prompt stays up.
void RatingAppPopup::FinishReview(const ReviewProgress& review, const std::string& redirectUrl) {
    if (!review.request.ok()) {
        Engine::Debug::LogWarning("RatingAppPopup: the review request failed with error " +
                                  std::to_string(review.request.errorCode));
        return;
    }
    if (review.launchError != Engine::InAppReview::NO_ERROR) {
        Engine::Debug::LogWarning("RatingAppPopup: the review flow failed with error " +
                                  std::to_string(review.launchError));
        return;
    }
    // The store page comes from the server: only a web page opens.
    ExternalLinkOpener::Open(redirectUrl);
    // The prompt may have closed during the two waits, and going back then would act on another
    // popup.
    if (IsShowing()) GoBack();
}

void RatingAppPopup::GoBack() {
    PopUp::GoBack();
    if (popupsManager) popupsManager->GoBack();
}

}  // namespace VEDErire
