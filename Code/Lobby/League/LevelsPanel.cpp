/*
 * Fills one rung of the level ladder from a LevelItem and places the ladder's slider by level
 * name. ConfigurateLevelPanel writes the texts, then swaps the two icons, then styles the texts. A
 * rung is the current one when its type equals the name passed in.
 */
#include "Code/Lobby/League/LevelsPanel.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

// Changes ASCII letters only; the bytes of accented letters in UTF-8 stay as they are.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

float LevelsPanel::SliderValue(const std::string& level) {
    // The match is exact and minds the case, so "gold" falls through to 0, as "Bronze" does.
    if (level == "Silver") return 0.33f;
    if (level == "Gold") return 0.66f;
    if (level == "zUvGamer") return 1.f;
    return 0.f;
}

void LevelsPanel::ConfigurateLevelSlider(const std::string& level) {
    if (Engine::Slider* slider = _levelSlider.Get()) slider->SetValue(SliderValue(level));
}

void LevelSubPanel::ConfigurateLevelPanel(const LevelItem& level, const std::string& currentLevel) {
    Engine::Text* name = _levelText.Get();
    Engine::Text* multiplier = _multiplierText.Get();
    Engine::Text* score = _scoreText.Get();
    // "zUvGamer" keeps its own casing, while a name such as "Silver" becomes "SILVER".
    if (name) name->SetText(level.type == "zUvGamer" ? level.name : Upper(level.name));
    if (multiplier) multiplier->SetText(Upper(level.multiplier));
    if (score) score->SetText(Converters::NumberLocalized(level.score, "n0"));

    const bool current = currentLevel == level.type;
    if (Engine::Image* selected = _selectedLevelIcon.Get()) selected->gameObject()->SetActive(current);
    if (Engine::Image* icon = _levelIcon.Get()) icon->gameObject()->SetActive(!current);

    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr;
    // Texts and icons are already set by now, so without styles the rung is plain but correct.
    if (!styles) return;
    if (current) {
        styles->StylingTextByLevel(name, currentLevel, false);
        styles->StylingTextByLevel(multiplier, currentLevel, false);
        if (name) AppTextStyles::AddSpacing(name, 10, true);
        styles->StylingText(score, "Star Entry Fee", "star", true);
    } else {
        styles->StylingTextByLevel(name, level.type, false);
        if (name) AppTextStyles::AddSpacing(name, 10, true);
        styles->StylingText(score, "Unchecked Score", "star_white", true);
        styles->StylingText(multiplier, "Unchecked Score");
    }
}

}  // namespace VEDErire
