/*
 * Builds the game-over screen in code, hidden, and fills it with the finished match's results.
 * Opening runs through GameoverPanel::EnablePanel, which has GameoverDisplay write the texts and
 * rows first and activates the screen afterwards; that activation starts the scroll reset and the
 * entrance animation. Rows are made from a template and read the results held by the
 * MinigameManager, while scores come from the PointsManager and ZuvFunctions. The submit button
 * leads back to the panel, which hides the screen and then hands over to the GameController.
 */
#include "Games/LogicChallenge/GameOver/GameoverPanel.h"

#include <algorithm>
#include <cmath>

#include "Code/UI/Localization/Converters.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/GameplayPanel.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/Panels/PausePanel.h"
#include "Games/LogicChallenge/PointsManager.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace {

// Without a localization manager the key itself is returned, so a label reads "#ROUND" instead of
// staying blank.
std::string Text(const std::string& key) {
    Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
    return texts ? texts->GetLocalizedValue(key) : key;
}

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

std::string Localized(int points) {
    return VEDErire::Converters::NumberLocalizedAutodecimals(static_cast<int32_t>(points), "");
}

// Falls back to 0 when the root or its points manager is absent, so the screen can still be
// filled.
int TotalPoints() {
    ManagerController* root = ManagerController::Instance();
    return root && root->PointsManager() ? root->PointsManager()->GetTotalPoints() : 0;
}

}  // namespace

// ---- one row

std::string MinigameResultDisplay::PointsLabel(int points) {
    // A bonus of 0 shows the dash here, while the final score goes straight through Localized and
    // shows its 0 as a number.
    return points >= 1 ? Localized(points) : NO_POINTS;
}

// roundIndex counts from zero, so index 0 is shown as round 1. _won has to be set before the
// label, badge and text colour are chosen from it. The total is summed here from base and bonus:
// 1000 and 250 give 1250.
void MinigameResultDisplay::SetUp(int roundIndex, const MinigameResult& result) {
    SetLabel(_roundText, Text("#ROUND") + " " + std::to_string(roundIndex + 1));
    _won = result.MinigameWon();
    SetLabel(_winText, Text(_won ? "#WIN" : "#LOSS"));
    if (_badgeImage) _badgeImage->SetColor(_won ? _winRoundColor : _loseRoundColor);
    if (_winText) _winText->SetColor(_won ? _winTextColor : _loseTextColor);
    SetLabel(_basePointsText, PointsLabel(result.PointsBase()));
    SetLabel(_bonusPointsText, PointsLabel(result.PointsBonus()));
    SetLabel(_totalPointsText, PointsLabel(result.PointsBase() + result.PointsBonus()));
    SetLabel(_timeText, GameplayPanel::FormatUsedTime(result.UsedTime()));
}

// ---- the screen's contents

std::string GameoverDisplay::PointsToString(int points) {
    return VEDErire::Converters::NumberLocalizedAutodecimals(static_cast<int32_t>(points), "");
}

// Runs when EnablePanel activates the screen, after SetUp has created the rows, so the scroll
// reset and the animation work on the finished list.
void GameoverDisplay::OnEnable() {
    StartRoutine(ScrollToTop());
    if (_animation) _animation->PlayAnimation();
}

// The normalized position is relative to the content's height, which depends on the rows just
// added, so the jump waits for later frames. Movement is stopped a frame earlier so that leftover
// scrolling does not carry the list away again; position 1 is the top. _scrollRect is tested again
// after the wait because it may be gone by then.
Engine::Routine GameoverDisplay::ScrollToTop() {
    co_await Engine::NextFrame{};
    if (_scrollRect) _scrollRect->StopMovement();
    co_await Engine::NextFrame{};
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}

// Must stay repeatable, since EnablePanel calls it when closing as well as when opening: the old
// click subscription and the old rows are removed before new ones are added.
void GameoverDisplay::SetUp(bool endByTime, std::function<void()> submitAction) {
    SetLabel(_titleText, Text(endByTime ? "#TIME_UP" : "#BUSTED"));
    SetLabel(_bestTodayScoreLabel, Text("#GAMEFINISHED_BEST_TODAY"));
    SetLabel(_bestAllScoreLabel, Text("#GAMEFINISHED_BEST_ALL_TIME"));
    SetLabel(_scoreLabel, Text("#FINAL_SCORE"));
    SetLabel(_submitButtonText, Text("#SUBMIT"));
    if (Engine::Button* submit = _submitButton.Get()) {
        // Without this removal, a second SetUp would leave two subscriptions and one click would
        // run the submit action twice.
        if (_submitSubscribed) submit->onClick.Remove(_submitSubscription);
        _submitSubscription = submit->onClick.Add(std::move(submitAction));
        _submitSubscribed = true;
    }
    if (Engine::Transform* parent = _roundResultsParent.Get()) {
        // Counts down because detaching a row shifts the indexes of those behind it; counting up
        // would skip rows.
        for (int i = parent->childCount() - 1; i >= 0; --i) {
            Engine::GameObject* row = parent->GetChild(i)->gameObject();
            // Out of the list at once: the new rows are laid out this frame.
            row->SetActive(false);
            row->transform()->SetParent(nullptr, false);
            Engine::Destroy(row);
        }
        ManagerController* root = ManagerController::Instance();
        // The old rows are already gone here, so without a manager or template the list stays
        // empty rather than showing an earlier match.
        if (root && root->MinigameManager() && _rowTemplate) {
            const auto& results = root->MinigameManager()->GetMinigameResults();
            for (std::size_t i = 0; i < results.size(); ++i) {
                Engine::GameObject* row = Engine::Instantiate(_rowTemplate, parent);
                if (auto* display = row->GetComponent<MinigameResultDisplay>())
                    display->SetUp(static_cast<int>(i), results[i]);
            }
        }
    }
    const int current = TotalPoints();
    // Without the platform there are no best scores to ask for.
    ConfigureBestPoints(current, ZuvFunctions::BestDayScore().value_or(0), ZuvFunctions::BestAllTimeScore().value_or(0));
    SetLabel(_finalScoreText, Localized(current));
}

// The current score takes part in both comparisons, so a new record shows even if the stored bests
// do not include it yet. With 5200 now, 4800 as the day's best and 9000 overall, the screen shows
// 5200 and 9000. A missing best arrives as 0 and gives way to the current score.
void GameoverDisplay::ConfigureBestPoints(int currentPoints, int bestDayPoints, int bestAllPoint) {
    SetLabel(_bestTodayScore, Localized(std::max(currentPoints, bestDayPoints)));
    SetLabel(_bestAllScore, Localized(std::max(currentPoints, bestAllPoint)));
}

// ---- opening and closing

void GameoverPanel::EnablePanel(bool enable, bool endByTime) {
    ZuvFunctions::VedErireEndRecordVideo();
    GameoverDisplay* display = _gameoverDisplay.Get();
    // Filling comes before activation because OnEnable starts the scroll and the animation. The
    // callback holds a bare pointer to this panel, so the panel has to live as long as the
    // subscription.
    if (display) display->SetUp(endByTime, [this] { OnSubmitButtonClick(); });
    if (display) display->gameObject()->SetActive(enable);
    ManagerController* root = ManagerController::Instance();
    ParticlesManager* particles = root ? root->ParticlesManager() : nullptr;
    // Closing ends here; the final score is therefore sent on opening and not a second time on
    // submit.
    if (!enable) {
        if (particles) particles->StopGameoverParticles();
        return;
    }
    // The clocks run on while the pause popup is open, so the match can end underneath it; the
    // popup must not stay over the results.
    if (_pausePopup) _pausePopup->Hide();
    if (particles) particles->PlayGameoverParticles();
    ZuvFunctions::SendFinalScore(TotalPoints());
}

// The second argument of EnablePanel picks the title and nothing else, so it has no visible effect
// on a screen being hidden. The controller is told after the screen is closed.
void GameoverPanel::OnSubmitButtonClick() {
    EnablePanel(false, true);
    if (_gameController) _gameController->EndGameOverPanel();
    ManagerController* root = ManagerController::Instance();
    if (root && root->AudioManager()) root->AudioManager()->PlayClickSubmitButton();
}

// ---- the screen's layout

namespace {

namespace WB = VEDErire::WidgetBuild;

const Engine::Color PANEL{0.12f, 0.16f, 0.3f, 1};
const Engine::Color ROW{0.2f, 0.25f, 0.42f, 1};
const Engine::Color GOLD{1, 0.82f, 0.3f, 1};
const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color INK{0.08f, 0.08f, 0.12f, 1};
// Shared by the row template and the list's width. The column offsets in RowTemplate add up to
// exactly 900, so a change here needs new offsets there.
constexpr float ROW_WIDTH = 900;
constexpr float ROW_HEIGHT = 84;

Engine::CanvasGroup* Group(Engine::GameObject* go) {
    return go->AddComponent<Engine::CanvasGroup>();
}

// The row is assembled while inactive and switched on at the end, so its components come alive
// with their references already set.
Engine::Template RowTemplate() {
    return Engine::Template(
        "ResultRow",
        [](Engine::GameObject& root) {
            root.SetActive(false);
            if (auto* rect = WB::RectOf(&root)) rect->SetSizeDelta({ROW_WIDTH, ROW_HEIGHT});
            root.AddComponent<Engine::Image>()->SetColor(ROW);
            auto* element = root.AddComponent<Engine::LayoutElement>();
            // The list's layout group controls the height of its children, so the row states its
            // height through the layout element; the size set on the rectangle alone would not
            // hold.
            element->SetPreferredHeight(ROW_HEIGHT);
            element->SetMinHeight(ROW_HEIGHT);
            auto* row = root.AddComponent<MinigameResultDisplay>();
            Engine::Transform* t = root.transform();
            // Columns from the left edge: badge, round, result, time, base, bonus, total.
            row->_badgeImage = WB::Picture("Badge", t, {36, 36}, {-ROW_WIDTH / 2 + 34, 0});
            // Turns a left edge into a centre, as positions count from the row's middle: "Round"
            // at 60 with width 170 sits at -450 + 60 + 85 = -305. Columns touch (60 + 170 = 230,
            // where "Result" begins) and the last ends at 770 + 130 = 900. The 8 units taken off
            // the width keep neighbouring texts apart.
            auto column = [t](const char* name, float left, float width) {
                Engine::Text* label = WB::Caption(name, t, {width - 8, ROW_HEIGHT - 12},
                                                  {-ROW_WIDTH / 2 + left + width / 2, 0}, 34, "", WHITE, 22);
                return label;
            };
            row->_roundText = column("Round", 60, 170);
            row->_winText = column("Result", 230, 130);
            row->_timeText = column("Time", 360, 180);
            row->_basePointsText = column("Base", 540, 120);
            row->_bonusPointsText = column("Bonus", 660, 110);
            row->_totalPointsText = column("Total", 770, 130);
            root.SetActive(true);
        },
        true);
}

// Fills the two references passed in. The label spans -450 to 110 and the value 140 to 440, which
// leaves a gap of 30 inside the 900-wide block.
Engine::Text* ScoreLine(const char* name, Engine::Transform* parent, float y, Engine::Ref<Engine::Text>& label,
                        Engine::Ref<Engine::Text>& value, int font) {
    label = WB::Caption(std::string(name) + "Label", parent, {560, 70}, {-170, y}, font, "", WHITE, 26);
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    value = WB::Caption(name, parent, {300, 70}, {290, y}, font, "", GOLD, 26);
    value->SetAlignment(Engine::TextAnchor::MiddleRight);
    return value.Get();
}

}  // namespace

// The holder stays active and carries the panel; the screen below it is what gets shown and
// hidden. _gameController and _pausePopup are not set here, and the panel skips the calls to them
// while they are null.
GameoverPanel* BuildGameoverScreen(Engine::Transform* parent) {
    Engine::GameObject* holder = Engine::GameObject::CreateUI("GameOverLayer", parent);
    WB::Stretch(holder);
    auto* panel = holder->AddComponent<GameoverPanel>();

    Engine::GameObject* screen = Engine::GameObject::CreateUI("GameOverScreen", holder->transform());
    // Switched off before the display is added, so that OnEnable waits for EnablePanel.
    screen->SetActive(false);
    WB::Stretch(screen);
    screen->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
    auto* display = screen->AddComponent<GameoverDisplay>();
    auto* animation = screen->AddComponent<GameOverAnimation>();
    display->_animation = animation;
    display->_rowTemplate = RowTemplate();

    // Blocks are stacked around the box's centre, whose top is at 780: title 750 to 630, list 600
    // to -260, best scores -290 to -470, final score -485 to -595, button -630 to -750. Making one
    // taller means moving its neighbours.
    Engine::GameObject* box = WB::TintedBox("Results", screen->transform(), {980, 1560}, {0, 0}, PANEL);
    Engine::Transform* b = box->transform();
    animation->_resultsPanel = b;

    Engine::GameObject* titleBox = WB::Element("TitleBox", b, {900, 120}, {0, 690});
    display->_titleText = WB::Caption("Title", titleBox->transform(), {900, 120}, {}, 80, "", GOLD, 48);

    // The extra 20 is taken up by the column's padding of 10 on either side, which leaves rows
    // their full 900.
    Engine::GameObject* list = WB::Element("List", b, {ROW_WIDTH + 20, 860}, {0, 170});
    list->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.25f});
    list->AddComponent<Engine::Mask>();
    auto* scroll = list->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    Engine::GameObject* content = Engine::GameObject::CreateUI("Rows", list->transform());
    Engine::RectTransform* contentRect = WB::RectOf(content);
    // Anchored and pivoted at the top edge, so the content grows downwards as rows are added.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetPadding({10, 10, 10, 10});
    column->SetChildControlHeight(true);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlWidth(true);
    // The content takes the height of its rows: nine need 20 + 9 * 84 + 8 * 8 = 840 and fit into
    // the 860 of the list, ten need 932 and have to scroll.
    content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(contentRect);
    list->AddComponent<ScrollSolver>();
    display->_scrollRect = scroll;
    display->_roundResultsParent = content->transform();

    Engine::GameObject* best = WB::Element("BestScores", b, {900, 180}, {0, -380});
    ScoreLine("BestToday", best->transform(), 45, display->_bestTodayScoreLabel, display->_bestTodayScore, 44);
    ScoreLine("BestAllTime", best->transform(), -45, display->_bestAllScoreLabel, display->_bestAllScore, 44);

    Engine::GameObject* final = WB::Element("FinalScore", b, {900, 110}, {0, -540});
    ScoreLine("Final", final->transform(), 0, display->_scoreLabel, display->_finalScoreText, 60);

    Engine::Text* submitLabel = nullptr;
    Engine::Button* submit =
        WB::LabelledButton("SubmitButton", b, {560, 120}, {0, -690}, GOLD, "", 52, INK, &submitLabel);
    // The text comes from localization and can vary in length, so the font may shrink from 52 to
    // 30 to fit the button.
    submitLabel->SetResizeTextForBestFit(true);
    submitLabel->SetResizeTextMinSize(30);
    submitLabel->SetResizeTextMaxSize(52);
    submit->gameObject()->AddComponent<BounceOnClickAnimation>();
    display->_submitButton = submit;
    display->_submitButtonText = submitLabel;

    // Both lists are filled in the same order, so an index means the same block in each. The
    // button is handed over separately below.
    for (Engine::GameObject* inner : {titleBox, list, best, final}) {
        animation->_scaleInTransforms.push_back(inner->transform());
        animation->_fadeInCanvas.push_back(Group(inner));
    }
    animation->_submitButton = submit;
    animation->_submitCanvas = Group(submit->gameObject());

    panel->_gameoverDisplay = display;
    return panel;
}

}  // namespace Logic
