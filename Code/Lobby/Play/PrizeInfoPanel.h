#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class SpecialPrizeItem;

// One row of the prize table for a top position: its icon, a picture prize, or up to three
// amounts (first prize, cup prize, second prize) with their separators.
class PrizeInfoPanel : public Engine::Behaviour {
public:
    // A labelled row: "1", the prizes and their separators.
    static Engine::Template PlaceholderTemplate();

    // The three amounts and the two separators together; the picture prize stays as it is.
    void EnableAllElements(bool enable);
    void SetEnableFirstPrize(bool enable);
    void SetEnableCupSeparator(bool enable);
    void SetEnableCupPrize(bool enable);
    void SetEnableSecondSeparator(bool enable);
    void SetEnableSecondPrize(bool enable);
    void SetEnableSpecialPrize(bool enable);

    Engine::Image* PositionIcon() const { return _positionIcon.Get(); }
    SpecialPrizeItem* SpecialPrize() const { return _specialPrize.Get(); }
    Engine::Text* FirstPrizeText() const { return _firstPrizeText.Get(); }
    Engine::Text* cupPrizeText() const { return _cupPrizeText.Get(); }
    Engine::Text* SecondPrizeText() const { return _secondPrizeText.Get(); }

    Engine::Ref<Engine::Image> _positionIcon;
    Engine::Ref<SpecialPrizeItem> _specialPrize;
    Engine::Ref<Engine::Text> _firstPrizeText;
    Engine::Ref<Engine::Text> _separatorCupText;
    Engine::Ref<Engine::Text> _cupPrizeText;
    Engine::Ref<Engine::Text> _separatorSecondText;
    Engine::Ref<Engine::Text> _secondPrizeText;
};

// The row of the prize table for a range of further positions ("4 - 10"): the range and its
// prize, an amount or a picture.
class OtherPrizeInfoPanel : public Engine::Behaviour {
public:
    // A labelled row: "4", "-", "10" and the prize.
    static Engine::Template PlaceholderTemplate();

    // The number as the second position's text.
    void SetSecondPosition(int position);
    // The connector and the second position's icon together.
    void SetEnableSecondPosition(bool enable);
    // The picture prize in place of the prize text, or the reverse.
    void SetEnableSpecialPrize(bool enable);

    Engine::Text* FirstPositionText() const { return _firstPositionText.Get(); }
    Engine::Text* ConnectorText() const { return _connectorText.Get(); }
    SpecialPrizeItem* SpecialPrize() const { return _specialPrize.Get(); }
    Engine::Text* PrizeText() const { return _prizeText.Get(); }

    Engine::Ref<Engine::Image> _positionIcon1;
    Engine::Ref<Engine::Text> _firstPositionText;
    Engine::Ref<Engine::Text> _connectorText;
    Engine::Ref<Engine::Image> _positionIcon2;
    Engine::Ref<Engine::Text> _secondPositionText;
    Engine::Ref<SpecialPrizeItem> _specialPrize;
    Engine::Ref<Engine::Text> _prizeText;
};

}  // namespace VEDErire
