#include "Code/UI/FontSizeSynchronizer.h"

#include <climits>

#include "Engine/Core/GameObject.h"

namespace VEDErire {

void FontSizeSynchronizer::Awake() {
    canvas = !texts.empty() && texts.front() ? texts.front()->canvas() : nullptr;
    initialBestFitSizes.clear();
    for (const auto& label : texts) initialBestFitSizes.push_back(label ? label->resizeTextMaxSize() : 0);
}

void FontSizeSynchronizer::Synchronize() {
    if (!canvas || !gameObject()->activeInHierarchy()) return;
    int smallest = INT_MAX;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Engine::Text* label = texts[i].Get();
        if (!label) continue;
        if (i < initialBestFitSizes.size()) label->SetResizeTextMaxSize(initialBestFitSizes[i]);
        label->SetResizeTextForBestFit(true);
        label->ForceMeshUpdate();
        // The label lays out in canvas units, so its best-fit size needs no scale correction.
        smallest = std::min(smallest, static_cast<int>(label->resolvedFontSize()));
    }
    if (smallest == INT_MAX) return;
    for (const auto& label : texts) {
        if (!label) continue;
        label->SetFontSize(smallest);
        label->SetResizeTextForBestFit(false);
    }
}

}  // namespace VEDErire
