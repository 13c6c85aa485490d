#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class HorizontalOrVerticalLayoutGroup;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class OtherPrizeInfoPanel;
class PlayBaseMode;
class PrizeInfoPanel;
class Tooltip;

// "Match Prizes": the prize table of one play cell: the first three positions with their cups, one
// line for the rest, players, entry, the host's share of the cups and a play button. Populated with
// the cell's mode (a std::shared_ptr<PlayBaseMode>); a match cell then hands it its play action, a
// tournament cell does not and the button does nothing.
class MatchPrizesPopup : public PopUp {
public:
    static constexpr float NORMAL_PRIZE_TEXT_SIZE = 120;
    static constexpr float MONEY_PRIZE_TEXT_SIZE = 160;

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    // Also forgets the play action of an earlier cell, so a tournament's button never starts the
    // match shown before it.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void OnDestroy() override;

    void SetPlayAction(std::function<void()> action);
    // Force-closes the open popups, then runs the play action.
    void GoPlay();
    void UnsucribeAll();

    // The first prize of that position; 0 "ST" when no entry has it.
    static AmountType GetFirstPrizeByPosition(const std::vector<PrizePosition>& prizes, int position);
    static std::optional<EventReward> GetEventRewardByPosition(const std::vector<EventReward>* rewards,
                                                               int position);
    static bool IsSpecialPrize(const std::vector<EventReward>* rewards, int position);
    void LoadImageFromUrl(Engine::Image* image, const std::string& url);
    // The preferred height of a prize text: taller for the platform's own currency.
    void ReviewPrizeSize(Engine::Text* text, const std::string& currency) const;
    // The panels that show for n positions; two positions are drawn second place first.
    void ConfigurateSubPanels(std::size_t positions);

    PlayBaseMode* Mode() const { return _playInfo.get(); }
    bool HasPlayAction() const { return static_cast<bool>(_playMatchAction); }

    Engine::Ref<Engine::GameObject> _popupContent;
    Engine::Ref<Engine::Text> _matchTitleText;
    Engine::Ref<Engine::Text> _prizesDistributionText;
    Engine::Ref<PrizeInfoPanel> _firstPrizeInfoPanel;
    Engine::Ref<PrizeInfoPanel> _secondPrizeInfoPanel;
    Engine::Ref<PrizeInfoPanel> _thirdPrizeInfoPanel;
    Engine::Ref<OtherPrizeInfoPanel> _otherPrizeInfoPanel;
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> _positionsHorizontalLayout;
    Engine::Ref<Engine::GameObject> _extraCupsObject;
    Engine::Ref<Engine::Text> _extraCupsText;
    Engine::Ref<Engine::Text> _playersText;
    Engine::Ref<Engine::Text> _numPlayersText;
    Engine::Ref<Engine::Text> _entryText;
    Engine::Ref<Engine::Text> _entryFeeText;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::GameObject> _playButtonAnimation;
    Engine::Ref<Engine::Image> _playButtonImage;
    Engine::Ref<Engine::Text> _playButtonText;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Tooltip> _tooltip;
    Engine::Ref<Engine::Text> _headingText;  // the layout's heading over the cell's title

    // A labelled placeholder panel until its art exists.
    static Engine::Template MakeTemplate();

private:
    void SetBlocked(bool blocked);
    void SetPrizes(const std::vector<PrizePosition>& prizes, const std::vector<EventReward>* rewards);
    void WritePrize(Engine::Text* text, const AmountType& amount);
    void SetHostCups();

    std::function<void()> _playMatchAction;
    std::shared_ptr<PlayBaseMode> _playInfo;
    std::optional<ImageLoader> _imageLoader;
    std::optional<Engine::Sprite> _unblockSpriteButton;
    UnSubscribeListener m_unsubscribeAll;
};

}  // namespace VEDErire
