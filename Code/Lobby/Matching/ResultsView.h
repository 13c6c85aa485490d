#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace Engine

namespace VEDErire {

class AnimPanelRV;
class ButtonsPanelRV;
class InfoPanelRV;
class MedalPanelRV;
class MultiPlayerPanelRV;
class SequentialAnimation;
class SubMedalPanelRV;

// The view "Match result": the outcome of one match, straight after playing it or looked at again
// from the my-games tab. It arranges the result panels in its scroll content, decides whether an
// advert follows, plays the win feedback and cleans up when it is hidden.
class ResultsView : public View {
public:
    // The interstitial's placement, as the advert module knows it.
    static constexpr const char* INTERSTITIAL_PLACEMENT = "insterstitial";
    static constexpr const char* SHOW_AD_PREFERENCE = "showAd";
    static constexpr float VIBRATION_GAP_SECONDS = 1.2f;

    Engine::Ref<MedalPanelRV> medalPanelRV;
    Engine::Ref<SubMedalPanelRV> subMedalPanelRV;
    Engine::Ref<MultiPlayerPanelRV> multiPlayersPanelRV;
    Engine::Ref<ButtonsPanelRV> buttonsPanelRV;
    Engine::Ref<InfoPanelRV> infoPanelRV;
    Engine::Ref<AnimPanelRV> animPanelRV;
    Engine::Ref<Engine::Text> m_headerTitle;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<SequentialAnimation> _resultWinAnimation;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::RectTransform> verticalContent;
    Engine::Ref<Engine::VerticalLayoutGroup> content;

    // Opened from the my-games tab rather than straight after playing.
    bool comeFromGamesView = false;
    // The flying items of the money animation, destroyed when the view is hidden.
    std::vector<Engine::Ref<Engine::GameObject>> itemList;
    // Raised when the view has finished drawing.
    Engine::Event<> OnEndDrawn;

    // The view's template with labelled placeholder art.
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void FastInit() override;
    // [0] the MatchEndData, [1] opened from the my-games tab; a third element marks data that
    // failed validation.
    void Populate(const std::vector<std::any>& args) override;
    void Localize() override;
    void ClearListeners() override;
    void GoBack() override;
    void Hidden(const std::string& type) override;
    void UnsucribeAll();
    void OnDestroy() override;

    void UpdateAnimList(Engine::GameObject* item);
    bool EndDrawn() const { return endDrawn; }
    void CheckAvailabilityBackButton();
    void ShowInterstitial();
    // The rewarded video after a won practice match.
    void ShowVideo();
    void CheckingForvideo();

    const std::optional<MatchEndData>& MatchShown() const { return _matchEndData; }

private:
    void Draw(int networkStatus, const std::vector<std::any>& args);
    Engine::Routine ShowBumps();
    Engine::Routine Vibrate();
    void CheckForVideoOrPopUp();
    void LaunchError();
    void SaveElementsStates();
    void RestoreElementsStates();
    bool CheckPlayerWonAndComeFromGameplay() const;
    std::vector<Engine::GameObject*> Panels() const;
    std::string OwnId() const;

    bool endDrawn = false;
    std::optional<MatchEndData> _matchEndData;
    Engine::Ref<Engine::RectTransform> _restoreMultiplayer;
    Engine::Ref<Engine::RectTransform> _restoreSubmedal;
    bool _listening = false;
};

}  // namespace VEDErire
