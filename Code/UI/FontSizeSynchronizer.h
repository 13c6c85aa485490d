#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// Gives a group of labels one font size: the largest at which every label still fits its box, so
// that labels side by side look alike in every language.
class FontSizeSynchronizer : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Text>> texts;
    std::vector<int> initialBestFitSizes;
    Engine::Ref<Engine::Canvas> canvas;

    void Awake() override;
    void Synchronize();
};

}  // namespace VEDErire
