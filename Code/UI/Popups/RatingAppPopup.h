#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Code/Server/ServerMiscCalls.h"
#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Routine.h"
#include "Engine/Native/InAppReview.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// One star of the rating prompt.
class RatingPopupButton : public Engine::Behaviour {
public:
    // Keeps the value; a tap calls the action with it.
    void Init(int ratingValue, std::function<void(int)> onClickAction);
    void SetSelected(bool isSelected);

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _selectedIcon;
    Engine::Ref<Engine::GameObject> _deselectedIcon;
    int _ratingValue = 0;
};

// The prompt "Rating App": the player's stars go to the server, which may ask for the store's
// in-app review and then the store page.
class RatingAppPopup : public PopUp {
public:
    static constexpr float SEND_DELAY = 0.5f;

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>&) override {}
    // The base step (its close event), then the popups manager's back step.
    void GoBack() override;

    void OnRatingButtonClicked(int value);
    void NotRatingAppNow();
    // The server's answer; it may come after the prompt was closed with "not now".
    void ShowRating(const ServerMiscCalls::RatingAppAnswer& answer);
    void ResetButtons();

    Engine::Ref<Engine::Image> _titleImage;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Text> _closeButtonText;
    std::vector<Engine::Ref<RatingPopupButton>> _ratingButtons;

private:
    // What the store answered so far in one review flow.
    struct ReviewProgress {
        bool requested = false;
        Engine::InAppReview::RequestResult request;
        bool launched = false;
        int launchError = 0;
    };

    void AddListeners();
    void FinishReview(const ReviewProgress& review, const std::string& redirectUrl);
    // True while this prompt is the popup on screen and not leaving.
    bool IsShowing() const;
    Engine::Routine SelectAndSend(int value);
    Engine::Routine AndroidReviewFlow(std::string redirectUrl);
    std::function<void(const ServerMiscCalls::RatingAppAnswer&)> Answer();

    std::shared_ptr<ReviewProgress> m_review;
};

}  // namespace VEDErire
