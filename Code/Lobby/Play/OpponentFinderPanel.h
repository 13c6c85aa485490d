#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class OpponentMatchPanel;
class SliderTimer;
class Timer;
class ZUVManager;

// The hot-matches panel: at intervals it slides up over the lobby's pages with one or two matches
// for which the server has an opponent waiting, and a tap on play enters that match as its cell
// would. It shows itself only on the five main pages and never over a web view, goes down after
// its display time or when closed, and reports every interaction to analytics. Its countdown lives
// on an object outside the panel, so that it keeps cycling while the panel is down.
class OpponentFinderPanel : public Engine::Behaviour {
public:
    static constexpr float ANIMATION_TIME = 0.3f;
    // While a live match is offered the offer is asked for again this often.
    static constexpr float LIVE_REFRESH_SECONDS = 3;
    static constexpr const char* HOT_MATCH_INTERACTION = "HotMatchInteraction";
    static constexpr const char* SHOW_HOT_MATCHES_PANEL = "showHotMatchesPanel";

    Engine::Ref<Engine::Text> _lookingTitleText;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<SliderTimer> _sliderTimer;
    Engine::Ref<OpponentMatchPanel> _firstOpponentPanel;
    Engine::Ref<OpponentMatchPanel> _secondOpponentPanel;
    Engine::Ref<Timer> _timer;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Arms the panel: after durationTimer seconds it tries to show itself.
    void Show(float durationTimer);
    // When the panel is up, takes it down; unless forced, the close is reported first.
    void Close(bool forceClose);
    // The close button: a close that is reported.
    void CloseByButton();
    bool IsAnyMatchLive() const;
    bool IsGameSelected() const;

    void PlayFirstOffer();
    void PlaySecondOffer();

    // The panel is up (or going up).
    bool IsShown() const { return _isShowing; }
    // The wait the panel was last armed with, in seconds.
    float ArmedWait() const { return m_armedWait; }
    const std::optional<FindOpponentData>& FirstOpponent() const { return _firstOpponentData; }
    const std::optional<FindOpponentData>& SecondOpponent() const { return _secondOpponentData; }
    // How many answers to its requests for offers the panel has had.
    int AnswersReceived() const { return m_answers; }
    Engine::Vector2 ShownPosition() const { return _showPanelPosition; }
    Engine::Vector2 HiddenPosition() const { return _hidePanelPosition; }

    // The panel over the bottom of its parent with two labelled offers, and beside it the holder of
    // its countdown. The template's root is the holder; the panel is its child.
    static Engine::Template PlaceholderTemplate();

private:
    void InitTimer(float wait);
    void CheckShow();
    void OnOpponentsAnswered(const FindOpponentData* first, const FindOpponentData* second);
    void FillOffer(OpponentMatchPanel* panel, const FindOpponentData& match, bool first);
    void MovePanel(bool show);
    void Hiding();
    void PlayOffer(const std::optional<FindOpponentData>& offer, bool first);
    void SendInteraction(bool firstPlay, bool secondPlay, bool close);
    bool LiveHandlingOn() const;
    int DefaultWaitingFreq() const;
    int DisplayTime() const;
    void Listen(bool on);

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Vector2 _showPanelPosition;
    Engine::Vector2 _hidePanelPosition;
    std::optional<FindOpponentData> _firstOpponentData;
    std::optional<FindOpponentData> _secondOpponentData;
    // Held by reference: the panel's timer can outlive the manager at the app's end.
    Engine::Ref<ZUVManager> _zuvManager;
    DataManager* Data() const;
    bool _isShowing = false;
    float m_armedWait = 0;
    int m_answers = 0;
    Engine::Tween m_slide;
    bool m_listening = false;
};

}  // namespace VEDErire
