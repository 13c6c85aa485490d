/*
 * Shows a set of missions in a popup whose two buttons both lead to GoBack. Init prepares texts
 * and buttons on each opening, and Populate passes the record to the missions container in popup
 * mode. GoBack reports the press, unbinds the buttons and asks the popup manager to go back. The
 * visible flag is raised in Init and lowered by GoBack or OnDisable.
 */
#include "Code/Offers/MissionsPopup.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/Log.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/MissionItemSupport.h"
#include "Code/Offers/MissionsContainer.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void MissionsPopup::Init() {
    PopUp::Init();
    Localize();
    // Rebound on every opening: one tap closes once however often the popup was opened.
    for (Engine::Button* button : {closeButton.Get(), _playNowButton.Get()}) {
        if (!button) continue;
        // Clearing before adding leaves exactly one GoBack per button, and it also drops any other
        // listener put on these buttons elsewhere.
        button->onClick.Clear();
        button->onClick.Add(this, &MissionsPopup::GoBack);
    }
    m_isVisible = true;
}

// Touches only the heading and the play-now caption, so it can be run again whenever the texts
// need refreshing. The row and title texts belong to the container and are written in
// SetUpMissionsPanel.
void MissionsPopup::Localize() {
    if (Engine::Text* text = _headingText.Get())
        text->SetText(MissionRewards::Localized("#MISSIONS_TITLE", true));
    if (Engine::Text* text = _playNowButtonText.Get())
        text->SetText(MissionRewards::Localized("#PLAY_NOW", true));
}

void MissionsPopup::ClearListeners() {
    if (Engine::Button* button = closeButton.Get()) button->onClick.Clear();
    if (Engine::Button* button = _playNowButton.Get()) button->onClick.Clear();
}

// The argument must hold a Missions by value; any_cast matches the exact type, so a pointer or an
// optional of it counts as no missions.
void MissionsPopup::Populate(const std::vector<std::any>& args) {
    const Missions* missions = args.empty() ? nullptr : std::any_cast<Missions>(&args[0]);
    if (!missions) {
        Log::Show("MissionsPopup: opened without missions", Log::LogType::WARNING);
        return;
    }
    // The true flag marks the rows as being in a popup, where their buttons close it instead of
    // claiming.
    if (MissionsContainer* container = _missions.Get()) container->SetUpMissionsPanel(*missions, true);
}

// Needs no popup manager to finish: without one the event, the unbinding and the flag are still
// handled, but nothing is asked to close.
void MissionsPopup::GoBack() {
    ZUVManager* app = AppAccess::App();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementCustomNameWithPropertiesEvent("Challenge1", {{"button_play_now", "true"}},
                                                               false, false);
    // Unbound before the popup is asked to close, so a second tap while it is going away neither
    // reports again nor steps back twice. Init binds the buttons anew on the next opening.
    ClearListeners();
    if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
    m_isVisible = false;
}

void MissionsPopup::OnDisable() {
    // Covers the popup being disabled by something other than its own buttons, which would
    // otherwise leave IsVisible true.
    m_isVisible = false;
}

Engine::Template MissionsPopup::MakeTemplate() {
    return Engine::Template(
        "MissionsPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<MissionsPopup>();
            Engine::Image* panel = Picture("Panel", root.transform(), {900, 1500});
            panel->SetColor({0.14f, 0.1f, 0.3f, 1});
            Engine::Transform* p = panel->transform();
            // Built with an empty text; Localize fills it when Init runs.
            popup->_headingText = FitLabel("Heading", p, {700, 80}, {0, 680}, 48, "");
            Engine::GameObject* container = Engine::Instantiate(MakeMissionsContainerTemplate(true), p);
            if (Engine::RectTransform* rt = RectOf(container)) rt->SetAnchoredPosition({0, -40});
            // The container template ends inactive, so it is switched on after it has been placed.
            container->SetActive(true);
            popup->_missions = container->GetComponent<MissionsContainer>();
            popup->_descriptionText = FitLabel("Description", p, {800, 60}, {0, -560}, 28, "");
            // Receives the button's label through the last argument of LabelledButton, so that
            // Localize can later replace the built-in "PLAY NOW". The close button passes null
            // because its "X" is not localized.
            Engine::Text* caption = nullptr;
            popup->_playNowButton =
                LabelledButton("PlayNowButton", p, {420, 110}, {0, -660}, {0.2f, 0.5f, 0.9f, 1}, "PLAY NOW",
                               40, Engine::Color::White(), &caption);
            popup->_playNowButtonText = caption;
            popup->closeButton =
                LabelledButton("CloseButton", p, {100, 100}, {390, 690}, {0.5f, 0.2f, 0.2f, 1}, "X", 44,
                               Engine::Color::White(), nullptr);
        },
        true);
}

}  // namespace VEDErire
