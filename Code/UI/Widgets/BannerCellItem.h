#pragma once

#include <string>
#include <vector>

#include "Code/UI/Widgets/PlayItemBase.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// The play list's banner: an upper-case text repeated as a ticker running right to left over a
// background that pulses gently in brightness.
class BannerCellItem : public PlayItemBase {
public:
    static constexpr float TICKER_STEP = 5;
    static constexpr float PULSE = 0.2f;

    std::vector<Engine::Ref<Engine::Text>> descriptionText;
    Engine::Ref<Engine::RectTransform> bannerRect;
    // The moving labels, texts and separators in order.
    std::vector<Engine::Ref<Engine::RectTransform>> descriptionRect;
    Engine::Ref<Engine::Image> background;
    int numberOfTexts = 3;
    int numberOfSpaces = 10;
    Engine::Template NewText;
    bool SetUpCompleted = false;
    Engine::Color initialColor;
    float LastPosX = 0;

    void SetUp(const std::string& text, const std::string& color);
    void CreateItems();
    void Localize() override {}
    void Animate(bool expand) override;

    void OnEnable() override;
    void OnDisable() override;

    // numberOfSpaces characters, blank but a "-" in the middle.
    static std::string Separator(int numberOfSpaces);

private:
    Engine::Routine Ticker();
    Engine::Routine Pulse();
    void Tick();
    Engine::RoutineHandle m_ticker, m_pulse;
};

}  // namespace VEDErire
