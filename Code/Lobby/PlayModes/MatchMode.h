#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Code/Lobby/PlayModes/PlayBaseMode.h"

namespace VEDErire {

// A one-against-one or multi-player match on a bet. Playing it runs the entry checks (or, for a
// match entered by watching videos, the videos) and opens the matching view; a challenge to a
// friend first shows an interstitial unless the player has an active season pass.
class MatchMode : public PlayBaseMode {
public:
    // The placement of the interstitial before a challenge.
    static constexpr const char* CHALLENGE_PLACEMENT = "video_challenge";

    MatchMode(std::shared_ptr<MatchModeData> data, PlaySectionType sectionType);

    void Play() override;
    // Always "2", whatever the bet's player count.
    std::string GetPlayers() const override;

    // Straight to the matching view, without any check: the rewarded video match, the one-click
    // purchase and the end of the videos.
    void PlayWithoutValidation();
    void PlayFromOneClickPayment();
    void GoMatchAfterVideos();
    void GoToMatching();
    // The matching view, keeping the friend being challenged.
    void OnHideInterstitial();

    PlaySectionType SectionType;

private:
    // One of this mode's steps as an action for a screen or service that may outlive the call;
    // it keeps the mode alive when a shared owner holds it.
    std::function<void()> Step(void (MatchMode::*step)());
};

}  // namespace VEDErire
