/*
 * Switches a navigation bar item between its selected and unselected states. SetActive changes the
 * sprites or colours, then either raises and enlarges the icon over several frames through
 * Activating or drops everything back at once through Deactivate. The routine, OnDisable and the
 * path for an inactive item all finish with the same Pose call, so they end in the same place.
 * _scaleAnimationDone records whether that place has been reached.
 */
#include "Code/UI/Widgets/NavigationBarItem.h"

#include "Code/Tutorial/Elements/OnboardingNotificationButton.h"

#include <algorithm>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Animations/ScaleAndHighlightAnimation.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// Sets the flag and tells the listeners, even if nothing changed; it does not touch the look,
// which is SetActive's work.
void NavigationBarItem::SetIsActive(bool active) {
    _active = active;
    _onStateChanged.Invoke();
}

void NavigationBarItem::SetActive(bool active, float animTime) {
    // Asking for the present state is ignored, so it neither restarts the rise nor notifies
    // anyone.
    if (active == _active) return;
    _animDuration = animTime;
    // A rise still running would otherwise keep writing its pose over the one set below.
    if (_activating) StopRoutine(_activating);
    _activating = {};
    if (active) {
        ShowLook(true);
        if (isActiveAndEnabled()) {
            _activating = StartRoutine(Activating());
        } else {
            // No frames will come to an inactive item: it waits in its selected pose.
            Pose(TARGET_SCALE, _targetYPosition, TARGET_ICON_PANEL_Y_POSITION);
            _scaleAnimationDone = true;
        }
    } else {
        Deactivate();
    }
    // Comes last, so that listeners find the new look already applied or its animation started.
    SetIsActive(active);
}

Engine::Routine NavigationBarItem::Activating() {
    _scaleAnimationDone = false;
    float elapsed = 0;
    for (;;) {
        co_await Engine::EndOfFrame{};
        elapsed += Engine::Time::deltaTime();
        // Halfway through the duration f is 0.5. A duration of zero gives 1, so the item reaches
        // its full pose on the first frame.
        const float f = _animDuration > 0 ? elapsed / _animDuration : 1.0f;
        const float scale = std::min(ORIGINAL_SCALE + (TARGET_SCALE - ORIGINAL_SCALE) * f, TARGET_SCALE);
        // For a positive height this holds while f is below 1, after which the exact targets are
        // used. A height of 0 goes straight to the other branch and puts the panel at its target
        // on the first frame.
        if (_targetYPosition * f < _targetYPosition)
            Pose(scale, _targetYPosition * f, TARGET_ICON_PANEL_Y_POSITION * f);
        else
            Pose(scale, _targetYPosition, TARGET_ICON_PANEL_Y_POSITION);
        // Tested after posing, so the last round has f at 1 or more and writes the final pose.
        if (!(elapsed < _animDuration)) break;
    }
    _scaleAnimationDone = true;
}

void NavigationBarItem::OnDisable() {
    // Only a selected item caught in the middle of its rise needs finishing here.
    if (!_active || _scaleAnimationDone) return;
    _scaleAnimationDone = true;
    Pose(TARGET_SCALE, _targetYPosition, TARGET_ICON_PANEL_Y_POSITION);
}

Engine::RectTransform* NavigationBarItem::IconRect() const {
    // The explicit icon rectangle takes precedence; the item image's own rectangle is the
    // fallback.
    if (Engine::RectTransform* rect = icon.Get()) return rect;
    Engine::Image* image = _itemImage.Get();
    return image ? dynamic_cast<Engine::RectTransform*>(image->transform()) : nullptr;
}

void NavigationBarItem::Pose(float scale, float iconY, float panelY) {
    if (Engine::RectTransform* rect = IconRect()) {
        rect->SetLocalScale({scale, scale, 1});
        // Both offsets get the same y, so successive calls shift the rectangle without stretching
        // it; x is kept.
        rect->SetOffsetMin({rect->offsetMin().x, iconY});
        rect->SetOffsetMax({rect->offsetMax().x, iconY});
    }
    if (Engine::RectTransform* rect = panel.Get()) {
        rect->SetOffsetMin({rect->offsetMin().x, panelY});
        rect->SetOffsetMax({rect->offsetMax().x, panelY});
    }
}

void NavigationBarItem::Deactivate() {
    if (Engine::RectTransform* rect = IconRect()) {
        rect->SetLocalScale({ORIGINAL_SCALE, ORIGINAL_SCALE, 1});
        // Unlike Pose, this also resets the x offsets to 0.
        rect->SetOffsetMin({0, ORIGINAL_Y_POSITION});
        rect->SetOffsetMax({0, ORIGINAL_Y_POSITION});
    }
    if (Engine::RectTransform* rect = panel.Get()) {
        rect->SetOffsetMin({0, ORIGINAL_Y_POSITION});
        rect->SetOffsetMax({0, ORIGINAL_Y_POSITION});
    }
    ShowLook(false);
    _scaleAnimationDone = true;
}

void NavigationBarItem::ShowLook(bool enabled) {
    const std::optional<Engine::Sprite>& iconSprite = enabled ? _enabledSprite : _disabledSprite;
    const std::optional<Engine::Sprite>& bgSprite = enabled ? _enabledBgSprite : _disabledBgSprite;
    // A missing sprite leaves the present image as it is.
    if (Engine::Image* image = _itemImage.Get(); image && iconSprite) image->SetSprite(*iconSprite);
    if (Engine::Image* image = _bgButtonImage.Get(); image && bgSprite) {
        image->SetSprite(*bgSprite);
        // A background sprite replaces tinting: the button's colour is changed only when the
        // background image or the sprite for this state is absent.
        return;
    }
    if (Engine::Button* button = ButtonItem.Get())
        if (auto* image = button->GetComponent<Engine::Image>())
            image->SetColor(enabled ? enabledColor : disabledColor);
}

void NavigationBarItem::Localize() {
    Engine::Text* text = caption.Get();
    if (!text) return;
    if (!_iconTextValue.empty()) {
        ZUVManager* app = ZUVManager::Instance();
        LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
        // Without an app manager or localization manager the caption is emptied; the key itself is
        // not shown.
        text->SetText(texts ? texts->GetLocalizedText(_iconTextValue, false) : std::string());
        return;
    }
    // A page without a caption key shows no caption: never the page's own name.
    text->SetText("");
}

void NavigationBarItem::Notify() {
    if (ScaleAndHighlightAnimation* pulse = _iconScaleAnimation.Get()) pulse->ExecuteAnimation(true);
}

void NavigationBarItem::ActiveOnboardingNotification() {
    // The component, when there is one, handles the notification alone; the plain badge is only
    // the fallback.
    if (auto* onboarding = GetComponent<OnboardingNotificationButton>())
        onboarding->ActiveOnboardingNotification();
    else if (Engine::GameObject* badge = OnboardingNotification.Get())
        badge->SetActive(true);
}

}  // namespace VEDErire
