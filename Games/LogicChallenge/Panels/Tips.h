#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Kits {
class GameLocalizationManager;
}  // namespace Kits

// The extra pages of the older tips panel: a picture and a text each.
struct TipsList {
    struct Tip {
        std::string Sprite;
        std::string Text;
    };
    std::vector<Tip> Tips;
};

// Keeps the first one; a later one removes its own object.
class LocalizationTipTexts : public Engine::Behaviour {
public:
    static LocalizationTipTexts* instance;

    void Awake() override;
    void OnDestroy() override;
};

namespace Logic {

class MinigameData;
class PanelScaleInFadeOut;

// One dot of the tips' page row.
class TipPageIndicator : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _notSelectedObject;
    Engine::Ref<Engine::GameObject> _selectedObject;

    void SwitchSelection(bool active);
};

// A page of the paged tips.
class GeneralTip : public Engine::Behaviour {
public:
    void Awake() override;
    virtual std::string GetTipTitle();
    void UpdateGameLocalizationManager();

protected:
    std::string Localized(const std::string& key);
    Kits::GameLocalizationManager* _gameLocalizationManager = nullptr;
};

class Tip1 : public GeneralTip {
public:
    Engine::Ref<Engine::Text> _description, _baseScore, _timeBonus, _fastAndBonus;
    void Start() override;
    std::string GetTipTitle() override;
};

class Tip2 : public GeneralTip {
public:
    Engine::Ref<Engine::Text> _description, _baseScore, _timeBonus;
    void Start() override;
    std::string GetTipTitle() override;
};

class Tip3 : public GeneralTip {
public:
    Engine::Ref<Engine::Text> _description, _round1, _round2, _round3;
    void Start() override;
    std::string GetTipTitle() override;
};

class Tip4 : public GeneralTip {
public:
    Engine::Ref<Engine::Text> _description;
    std::string time;
    void Start() override;
    std::string GetTipTitle() override;
    // The match's length as "m:ss" (1:30).
    std::string GetTotalTime();
};

// The paged tips with the scoring rules: the game's quick tutorial.
class TipMenuPanel : public Engine::Behaviour {
public:
    Engine::Ref<PanelScaleInFadeOut> _panelAnimations;
    Engine::Ref<Engine::Text> _tipPanelTitle;
    Engine::Ref<Engine::Button> _closeTipButton, _nextTipButton, _previousTipButton;
    Engine::Template _pageIndicatorTemplate;
    Engine::Ref<Engine::Transform> _pageIndicatorContainer;
    std::vector<Engine::Template> _tipTemplates;
    Engine::Ref<Engine::Transform> _tipsContainer;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartTutorial(std::function<void()> callback);
    void NextTip();
    void PreviousTip();
    void CloseTipPanel();

    int TipIndex() const { return _tipIndex; }
    int PageCount() const { return static_cast<int>(_tips.size()); }
    GeneralTip* Page(int index) const { return index >= 0 && index < PageCount() ? _tips[index].Get() : nullptr; }
    TipPageIndicator* Indicator(int index) const {
        return index >= 0 && index < static_cast<int>(_pageIndicators.size()) ? _pageIndicators[index].Get() : nullptr;
    }

private:
    void ShowPage(int index, bool shown);

    std::vector<Engine::Ref<GeneralTip>> _tips;
    std::vector<Engine::Ref<TipPageIndicator>> _pageIndicators;
    int _tipIndex = -1;
    std::function<void()> _launchGameEvent;
};

// The controller of the game's tips scene: it opens the tips and closes the scene after them.
class TipsTutorialScene : public Engine::Behaviour {
public:
    Engine::Ref<TipMenuPanel> _tipPanel;

    void Start() override;
    void FinishTutorial();

private:
    Engine::Routine OpenSoon();
    Engine::Routine CloseSoon();
};

// The older tips panel of the title menu: the extra tips, then each mini-game's tip.
class TipPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _tipPanel, _tipPlayButton, _tipCloseButton, _changeTipButtons, _previousButton,
        _nextButton;
    Engine::Ref<Engine::Image> _tipBackground, _tipImage;
    Engine::Ref<Engine::Text> _tipText;
    TipsList _extraTips;
    Engine::Ref<PanelScaleInFadeOut> _panelAnimations;
    std::string _minigameTipBackgroundSprite, _minigameTipSprite;
    std::string m_minigameTipText;

    void DisplayFromMainMenu();
    void DisplayFromPauseMenu(const MinigameData& minigameData);
    void EnablePanel(bool enable);
    void UpdateTipForCurrentIndex();
    void Btn_OnTipPanelPlayClick();
    void Btn_OnTipPanelCloseClick();
    void Btn_OnNextTipClick();
    void Btn_OnPreviousTipClick();
    void SetMinigameTipBackgroundSprite(const std::string& image) { _minigameTipBackgroundSprite = image; }
    void SetMinigameTipSprite(const std::string& image) { _minigameTipSprite = image; }
    void SetMinigameTipText(const std::string& text) { m_minigameTipText = text; }

    int CurrentTipIndex() const { return _currentTipIndex; }
    // The picture names on show; no art yet, so nothing draws them.
    const std::string& ShownImage() const { return _shownImage; }
    const std::string& ShownBackground() const { return _shownBackground; }

private:
    int _currentTipIndex = 0;
    int _maxTipIndex = 6;
    std::string _shownImage, _shownBackground;
};

// The paged tips over a parent, hidden until started; the four pages of the scoring rules.
TipMenuPanel* BuildTipMenuPanel(Engine::Transform* parent);

}  // namespace Logic
