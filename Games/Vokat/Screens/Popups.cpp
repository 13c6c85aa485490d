/*
 * Builds and drives the results popup and the pause popup. Control enters through a presenter's
 * ChangedState, which shows or hides its view, fills it with localized texts and stored values,
 * and hands it lambdas for the taps. Those lambdas lead back to the presenter, which passes the
 * request on to StateData, the dispatcher, the audio controller or the match platform.
 * State::InitScreen has to reach PausePresenter before State::Pause, because the texts and button
 * actions are wired only then. The lambdas capture the presenter, so it must outlive their use.
 */
#include "Games/Vokat/Screens/Popups.h"

#include "Code/Core/Dispatcher.h"
#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/Screens/Look.h"
#include "Games/Vokat/StateData.h"

namespace VOKAT {

namespace WB = VEDErire::WidgetBuild;

namespace {

// Matches the results list: the list is ROW_WIDTH + 20 = 880 wide and its column pads 10 on both
// sides, which leaves 860 for a row. Change the padding and this sum together.
constexpr float ROW_WIDTH = 860;
constexpr float ROW_HEIGHT = 110;
constexpr Engine::Color ROW{0.25f, 0.29f, 0.42f, 1};

// Without localization data the text is empty, so callers need no check and the numbers still
// appear. The row title for round 1 then reads " 1: " followed by the word.
std::string Text(const LocalizationData* localization, const char* key, bool upper = false) {
    return localization ? localization->GetText(key, upper) : std::string();
}

Engine::Template RowTemplate() {
    return Engine::Template(
        "ResultsVokatPanel",
        [](Engine::GameObject& root) {
            if (auto* rect = WB::RectOf(&root)) rect->SetSizeDelta({ROW_WIDTH, ROW_HEIGHT});
            root.AddComponent<Engine::Image>()->SetColor(ROW);
            // The column that holds the rows controls their heights, so the size set on the rect
            // is not enough. The layout element repeats ROW_HEIGHT as preferred and minimum height
            // to keep a row at 110.
            auto* element = root.AddComponent<Engine::LayoutElement>();
            element->SetPreferredHeight(ROW_HEIGHT);
            element->SetMinHeight(ROW_HEIGHT);
            auto* row = root.AddComponent<ResultsVokatPanel>();
            Engine::Transform* t = root.transform();
            row->_panelText = WB::FitLabel("Panel", t, {500, 50}, {-170, 24}, 40, "");
            row->_usedWords = WB::FitLabel("WordsUsed", t, {500, 44}, {-170, -28}, 32, "");
            row->_scoreTitle = WB::FitLabel("ScoreTitle", t, {320, 44}, {260, 24}, 32, "");
            row->_scoreValue = WB::FitLabel("Score", t, {320, 50}, {260, -26}, 44, "", Look::GOLD);
            // The second score label of the row is kept hidden: the score shows once.
            row->_usedWordsValue = WB::FitLabel("WordsUsedValue", t, {10, 10}, {0, 0}, 20, "");
            row->_usedWordsValue->gameObject()->SetActive(false);
        },
        true);
}

}  // namespace

// ---------------------------------------------------------------- results

void ResultsVokatPanel::SetUp(int roundIndex, const PanelScore& panelScore,
                              const LocalizationData* localization) {
    // Each label is tested on its own, so a row that lacks one still fills the others. roundIndex
    // is printed as given, which is why the caller passes the list index plus one.
    if (_panelText)
        _panelText->SetText(Text(localization, "#PANEL") + " " + std::to_string(roundIndex) + ": " +
                            panelScore.Word);
    if (_scoreTitle) _scoreTitle->SetText(Text(localization, "#SCORE"));
    if (_scoreValue) _scoreValue->SetText(std::to_string(panelScore.Score));
    if (_usedWords)
        _usedWords->SetText(Text(localization, "#WORDS_USED") + ": " + std::to_string(panelScore.WordsUsed));
    // This label takes the score; the number of words used is already part of the _usedWords text.
    if (_usedWordsValue) _usedWordsValue->SetText(std::to_string(panelScore.Score));
}

// Removing the handler before adding it keeps a single listener on the button, even if Start runs
// again. The handler looks up _sendScoreAction at the press, so the action may be set before or
// after this point.
void GameOverView::Start() {
    if (Engine::Button* button = _sendScoreButton.Get()) {
        button->onClick.Remove(this, &GameOverView::PressedSend);
        button->onClick.Add(this, &GameOverView::PressedSend);
    }
}

void GameOverView::PressedSend() {
    if (_sendScoreAction) _sendScoreAction();
}

// Appends one row per score and clears none, so a second call on the same view adds the list
// again. An empty list, or a view without content, gives no rows, but the titles and the total are
// still written.
void GameOverView::ShowGameOverPanel(const std::vector<PanelScore>& scores, int finalScore,
                                     const LocalizationData* localization) {
    Engine::Transform* content = _content.Get();
    for (std::size_t i = 0; i < scores.size() && content; ++i) {
        Engine::GameObject* row = Engine::Instantiate(_rowTemplate, content);
        if (auto* panel = row->GetComponent<ResultsVokatPanel>())
            panel->SetUp(static_cast<int>(i) + 1, scores[i], localization);
    }
    StartRoutine("ScrollToTop", ScrollToTop());
    if (_title) _title->SetText(Text(localization, "#SCORE", true));
    if (_finalScore) _finalScore->SetText(Text(localization, "#TOTAL_SCORE", true));
    if (_sendScore) _sendScore->SetText(Text(localization, "#SUBMIT", true));
    if (_finalScoreValue) _finalScoreValue->SetText(std::to_string(finalScore));
}

// Waits for the end of the frame so that the layout can take in the new rows first; a position set
// earlier would refer to the old content height. The value 1 is the top of the list. The reference
// is read after the wait, as the panel may be gone by then.
Engine::Routine GameOverView::ScrollToTop() {
    co_await Engine::EndOfFrame{};
    if (Engine::ScrollRect* scroll = _scrollPanel.Get()) scroll->SetVerticalNormalizedPosition(1);
}

// Passing true includes inactive rows in the search. Without content the result is an empty
// vector, so callers can loop over it directly.
std::vector<ResultsVokatPanel*> GameOverView::Rows() const {
    Engine::Transform* content = _content.Get();
    return content ? content->gameObject()->GetComponentsInChildren<ResultsVokatPanel>(true)
                   : std::vector<ResultsVokatPanel*>{};
}

Engine::Template GameOverView::PlaceholderTemplate() {
    return Engine::Template(
        "GameOverView",
        [](Engine::GameObject& root) {
            auto* view = root.AddComponent<GameOverView>();
            Engine::GameObject* panel = PopupFrame(root, {960, 1500});
            Engine::Transform* p = panel->transform();
            view->_title = WB::FitLabel("Title", p, {860, 120}, {0, 640}, 80, "", Look::GOLD);
            Engine::GameObject* list = WB::Element("List", p, {ROW_WIDTH + 20, 860}, {0, 120});
            list->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.25f});
            list->AddComponent<Engine::Mask>();
            auto* scroll = list->AddComponent<Engine::ScrollRect>();
            scroll->SetHorizontal(false);
            Engine::GameObject* content = Engine::GameObject::CreateUI("Rows", list->transform());
            Engine::RectTransform* contentRect = WB::RectOf(content);
            // Anchors and pivot sit at the top edge, so the content stays attached there and grows
            // downwards as rows are added. A zero size delta makes it as wide as the list.
            contentRect->SetAnchors({0, 1}, {1, 1});
            contentRect->SetPivot({0.5f, 1});
            contentRect->SetSizeDelta({0, 0});
            auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
            column->SetSpacing(8);
            column->SetPadding({10, 10, 10, 10});
            // Rows get the height their layout element asks for and do not share out spare space.
            // With 110 per row, 8 between rows and 10 of padding at both ends, seven rows need 838
            // and fit the list's 860; eight need 956 and scroll.
            column->SetChildControlHeight(true);
            column->SetChildForceExpandHeight(false);
            column->SetChildControlWidth(true);
            content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
                Engine::ContentSizeFitter::FitMode::PreferredSize);
            scroll->SetContent(contentRect);
            view->_scrollPanel = scroll;
            view->_content = content->transform();
            // Kept on the view because ShowGameOverPanel instantiates it once for each score.
            view->_rowTemplate = RowTemplate();
            view->_finalScore = WB::FitLabel("TotalTitle", p, {500, 90}, {-180, -400}, 56, "");
            view->_finalScoreValue = WB::FitLabel("Total", p, {360, 90}, {250, -400}, 64, "", Look::GOLD);
            // LabelledButton returns the button and hands its label back through this pointer. The
            // label starts empty and gets its text in ShowGameOverPanel.
            Engine::Text* send = nullptr;
            view->_sendScoreButton = WB::LabelledButton("SendButton", p, {560, 140}, {0, -600}, Look::GOLD,
                                                        "", 56, Look::INK, &send);
            view->_sendScore = send;
        },
        true);
}

// Looks the component up on each call and caches nothing, so the result follows _viewObject; null
// means there is no view object or it has no such component.
GameOverView* GameOverPresenter::View() const {
    return _viewObject ? _viewObject->GetComponent<GameOverView>() : nullptr;
}

void GameOverPresenter::ChangedState(State state) {
    if (state != State::GameOver) return;
    if (_AudioController) _AudioController->StopMusic();
    ShowGameOver();
}

void GameOverPresenter::ShowGameOver() {
    GameOverView* view = View();
    auto* game = dynamic_cast<GameData*>(_GameData);
    // Both are needed: without a view or a GameData model nothing is shown and no final score is
    // sent.
    if (!view || !game) return;
    view->Show();
    view->SetSendScoreAction([this] { SendScore(); });
    view->ShowGameOverPanel(game->PanelScores, game->TotalScore, _LocalizationData);
    // The total goes to the platform as soon as the popup opens. The button does not send it
    // again; it only raises SEND_END_SCORE through SendScore().
    Kits::MatchPlatform::SendFinalScore(false, game->TotalScore);
}

void GameOverPresenter::SendScore() {
    PlaySound(_AudioController, "Button");
    // The bridge ends the match once, however often the button is pressed.
    if (_Dispatcher) _Dispatcher->Invoke(EventConstants::SEND_END_SCORE);
}

Engine::Template GameOverPresenter::PlaceholderTemplate() {
    return PresenterOver<GameOverPresenter>("GameOverPresenter", GameOverView::PlaceholderTemplate());
}

// ---------------------------------------------------------------- pause

void PausePresenter::Awake() {
    Presenter::Awake();
    // Cached once, so _viewObject has to be set before Awake runs. If it is missing, _view stays
    // null and the later show and hide calls are skipped.
    _view = _viewObject ? _viewObject->GetComponent<PauseView>() : nullptr;
    if (_view) _view->Hide();
}

float PausePresenter::GetStoredMusicVolume() const {
    return _AudioController ? _AudioController->GetMusicVolume() : 0;
}

float PausePresenter::GetStoredSFXVolume() const {
    return _AudioController ? _AudioController->GetSoundsVolume() : 0;
}

bool PausePresenter::GetStoredVibrationConfig() {
    return GameData::IsVibrationActive();
}

// States not named here leave the popup as it is. ClickedResume() does not hide the view itself,
// so the popup closes when one of the hiding states follows or Resume() is called.
void PausePresenter::ChangedState(State state) {
    switch (state) {
        case State::InitScreen:
            ConfigurePausePopUp();
            break;
        case State::InitPanel:
        case State::WaitClickWord:
        case State::GameOver:
            if (_view) _view->Hide();
            break;
        case State::Pause:
            Pause();
            break;
        default:
            break;
    }
}

void PausePresenter::ConfigurePausePopUp() {
    VEDErire::GamePausePopUp* popup = _pausePopup.Get();
    if (!popup) return;
    // The range is set before the values so that the stored volumes land on the final scale. Both
    // sliders share the upper limit MAX_MUSIC_VOLUME.
    popup->ConfigureSlidersMinMaxValues(0, MAX_MUSIC_VOLUME);
    popup->ConfigureSlidersValues(GetStoredMusicVolume(), GetStoredSFXVolume());
    if (_AudioController) {
        _AudioController->SetMusicVolume(_AudioController->GetMusicVolume());
        // GetSoundsVolume and SetEffectsVolume belong together: the first fills the sounds slider
        // and the second receives its changes.
        _AudioController->SetEffectsVolume(_AudioController->GetSoundsVolume());
    }
    auto text = [this](const char* key) { return Text(_LocalizationData, key); };
    popup->Localize(VEDErire::GamePausePopUpTexts(
        text("#PAUSE_TITLE"), text("#PAUSE_MUSIC"), text("#PAUSE_SOUNDS"), text("#PAUSE_VIBRATION"),
        text("#PAUSE_TUTORIAL"), text("#PAUSE_SEND_SCORE"), text("#PAUSE_RESUME"), text("#PAUSE_END_MATCH"),
        text("#PAUSE_END_DESCRIPTION"), ""));
    // The volume lambdas test the audio controller when they run and not when they are wired, so a
    // slider moved without a controller does nothing.
    popup->SetActions([this] { ClickedHome(); }, [this] { ClickedResume(); },
                      [this](float value) {
                          if (_AudioController) _AudioController->SetMusicVolume(value);
                      },
                      [this](float value) {
                          if (_AudioController) _AudioController->SetEffectsVolume(value);
                      },
                      [this](bool on) { OnVibrationChangedState(on); }, nullptr,
                      [this] { ClickedTutorial(); });
    popup->SetTutorial([this] { ClickedTutorial(); });
}

void PausePresenter::Pause() {
    VEDErire::GamePausePopUp* popup = _pausePopup.Get();
    if (popup) {
        // The switch is read again at each pause, so it shows the current stored setting. The
        // volume sliders are filled only in ConfigurePausePopUp().
        popup->ConfigureVibrationState(GetStoredVibrationConfig(),
                                       [this](bool on) { OnVibrationChangedState(on); });
        popup->Show();
    }
    // The popup and the view are shown separately, but hiding goes through the view alone, so both
    // calls are needed for the next pause.
    if (_view) _view->Show();
}

void PausePresenter::Resume() {
    if (_view) _view->Hide();
}

void PausePresenter::ClickedResume() {
    PlaySound(_AudioController, "Button");
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->BackPlay();
    // Folds the exit panel away so that the next pause does not open on it.
    if (VEDErire::GamePausePopUp* popup = _pausePopup.Get()) popup->HideExitPanel();
}

// Ends the match instead of leaving at once: when State::GameOver arrives, this presenter hides
// its view and GameOverPresenter shows the results.
void PausePresenter::ClickedHome() {
    PlaySound(_AudioController, "Button");
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->GameOver();
}

void PausePresenter::ClickedTutorial() {
    PlaySound(_AudioController, "Button");
    Kits::IGamePlatform& platform = Kits::MatchPlatform::Platform();
    // Presence is tested first, so the rules are asked for only on a platform that is there. If
    // either test fails, the tap just plays its sound.
    if (platform.IsPresent() && platform.HasGameRules()) platform.ShowQuickTutorial();
}

void PausePresenter::OnVibrationChangedState(bool state) {
    Engine::Preferences::SetInt(GameData::VIBRATION_PREF, state ? 1 : 0);
}

Engine::Template PausePresenter::PlaceholderTemplate() {
    return Engine::Template(
        "PausePresenter",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            Engine::GameObject* view =
                Engine::Instantiate(PauseView::PlaceholderTemplate(), root.transform());
            // The root is switched off while the presenter is added, so that Awake waits until the
            // fields below are filled. On an active root it would run at once, find no _viewObject
            // and leave _view null.
            root.SetActive(false);
            auto* presenter = root.AddComponent<PausePresenter>();
            presenter->_viewObject = view;
            // The search includes inactive children, so the popup is found even if its object is
            // switched off.
            presenter->_pausePopup = view->GetComponentInChildren<VEDErire::GamePausePopUp>(true);
            root.SetActive(true);
        },
        true);
}

}  // namespace VOKAT
