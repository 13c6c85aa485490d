/*
 * Shows the result of a match in two views, a popup and a full screen, and ends the game with the
 * final score. Each view's Start takes a MatchResult from MatchReport, writes its figures through
 * a callback and then starts a routine that reveals them step by step. The figures must be set up
 * before the routine starts, because the frame points decide whether the time row takes part. In
 * the full screen several row routines run together and share the counter m_running, which tells
 * Stage when all are done. A tap on the background shortens the steps still to come.
 */
#include "Games/Bowling/ResultsScreens.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/Fades.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/PointsBar.h"
#include "Games/Bowling/SoundManager.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"

namespace Bowling {

namespace {

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// Dereferences the localization manager directly, so it must exist before a results view starts.
void Localize(const Engine::Ref<Engine::Text>& label, const char* key) {
    Write(label, Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key));
}

std::string Plus(int32_t points) {
    return "+" + std::to_string(points);
}

void PlayScoreSound(SFXSound sound) {
    GameManager* manager = GameManager::sharedManager();
    if (manager && manager->soundManager) manager->soundManager->PlaySound(sound);
}

// Changes only the alpha; a null graphic is ignored, so optional pictures need no test at the
// call.
void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    Engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

// The frames filled into a results view's bar, from the scene's frame list.
void FillBar(const Engine::Ref<PointsBar>& bar) {
    if (PointsBar* b = bar.Get()) b->UpdateRounds();
}

bool TutorialInScene() {
    return Engine::FindObjectOfType<Kits::GameTutorialManager>() != nullptr;
}

}  // namespace

// The common end of both views. Callers pass the result's total, not the shownTotal written on the
// label.
void SendResultsAndEndGame(int32_t finalPoints) {
    UIManager::PlayClick();
    VedErireAdapter::UploadPointsAndEndGame(finalPoints);
}

void ResultsScreenPopup::Start() {
    Localize();
    SetupData();
    StartRoutine(Appear());
    if (Engine::Button* send = _sendScoreButton.Get()) {
        // Removing first keeps a single handler even if it was added before, so one tap does not
        // send the score twice.
        send->onClick.Remove(this, &ResultsScreenPopup::OnUploadScoreTapped);
        send->onClick.Add(this, &ResultsScreenPopup::OnUploadScoreTapped);
    }
}

// The Bowling:: qualifier is needed because this member hides the free function of the same name.
void ResultsScreenPopup::Localize() {
    Bowling::Localize(_headerText, "#GAMEFINISHED_TITLE");
    Bowling::Localize(_userPointsLabel, "#GAMEFINISHED_YOUR_SCORE");
    Bowling::Localize(_userBonusPointsLabel, "#BONUS");
    Bowling::Localize(_timePointsLabel, "#TIME");
    Bowling::Localize(_bestTodayPointsLabel, "#GAMEFINISHED_BEST_TODAY");
    Bowling::Localize(_bestAllTimePointsLabel, "#GAMEFINISHED_BEST_ALL_TIME");
    Bowling::Localize(_userTotalPointsLabel, "#TOTAL_SCORE");
    Bowling::Localize(_sendScoreButtonText, "#GAMEFINISHED_UPLOAD_SCORE");
}

void ResultsScreenPopup::SetupData() {
    m_result = MatchReport::ResultsPopupOpened([this](const MatchResult& result) {
        FillBar(_topBarPoints);
        Write(_userPoints, std::to_string(result.framePoints));
        Write(_userBonusPoints, Plus(result.shownBonus));
        // Strictly greater: frame points equal to PERFECT_MATCH_SCORE leave the time panel hidden.
        _isPerfectMatch = result.framePoints > PERFECT_MATCH_SCORE;
        if (Engine::GameObject* time = _bonusTimePanel.Get()) time->SetActive(_isPerfectMatch);
        Write(_timePoints, Plus(result.timeBonus));
        _finalPoints = result.total;
        Write(_userTotalPoints, std::to_string(result.shownTotal));
        // The stored best may be lower than this match: with 210 now and 190 stored the label
        // shows 210, with 240 stored it shows 240.
        Write(_bestTodayText, std::to_string(std::max(_finalPoints, VedErireAdapter::GetBestDayScore())));
        Write(_bestAllTimeText,
              std::to_string(std::max(_finalPoints, VedErireAdapter::GetBestScoreAllTime())));
    });
}

// Fades the values in one after another, each waiting for the one before, and the send button
// last. All are made transparent in the first loop, before any wait, so that later values do not
// show early.
Engine::Routine ResultsScreenPopup::Appear() {
    if (Engine::CanvasGroup* send = _sendScoreButtonCanvasGroup.Get()) send->SetAlpha(0);
    std::vector<Engine::Text*> values;
    for (const auto* value : {&_userPoints, &_userBonusPoints, &_timePoints, &_bestTodayText,
                              &_bestAllTimeText, &_userTotalPoints}) {
        // The time value is left out when its panel is hidden; fading it would add a pause with
        // nothing to see.
        if (value == &_timePoints && !_isPerfectMatch) continue;
        if (Engine::Text* t = value->Get()) {
            SetAlpha(t, 0);
            values.push_back(t);
        }
    }
    for (Engine::Text* value : values) {
        // The duration is read anew for each value, which is how OnBackgroundPressed speeds up
        // those still waiting.
        Engine::Tween tween = FadeGraphic(value, 0, 1, _animationsDuration);
        co_await tween.WaitForCompletion();
    }
    // Not interactable until its fade is over, so a tap on the half visible button sends nothing.
    if (Engine::Button* send = _sendScoreButton.Get()) send->SetInteractable(false);
    if (Engine::CanvasGroup* group = _sendScoreButtonCanvasGroup.Get()) {
        Engine::Tween tween = FadeGroup(group, 0, 1, _animationsDuration);
        co_await tween.WaitForCompletion();
    }
    if (Engine::Button* send = _sendScoreButton.Get()) send->SetInteractable(true);
    m_appeared = true;
}

void ResultsScreenPopup::OnUploadScoreTapped() {
    SendResultsAndEndGame(_finalPoints);
}

// Does not touch a fade already running; each later one takes 0.01 seconds.
void ResultsScreenPopup::OnBackgroundPressed() {
    _animationsDuration = 0.01f;
}

void ResultsScreen::Start() {
    SetupData();
    StartRoutine(Stage());
}

void ResultsScreen::SetupData() {
    m_result = MatchReport::FullScreenResultsOpened([this](const MatchResult& result) {
        FillBar(topBarPoints);
        Write(userPointsLabel, std::to_string(result.framePoints));
        Write(userBonusPoints, Plus(result.shownBonus));
        Write(timePoints, Plus(result.timeBonus));
        m_finalPoints = result.total;
        Write(userTotalPoints, std::to_string(result.shownTotal));
    });
    // Every row starts hidden and comes in with the staged animation.
    for (Engine::Graphic* g : std::initializer_list<Engine::Graphic*>{userPointsWhiteBackground.Get(),
                                                                      userPointsYourScoreText.Get(),
                                                                      userPointsLabel.Get(),
                                                                      userBonusPointsBG.Get(),
                                                                      userBonusPointsGoldBG.Get(),
                                                                      userBonusPointsIcon.Get(),
                                                                      userBonusPointsLabel.Get(),
                                                                      userBonusPoints.Get(),
                                                                      timePointsBG.Get(),
                                                                      timePointsIcon.Get(),
                                                                      timePointsLabel.Get(),
                                                                      timePoints.Get(),
                                                                      userTotalPointsBG.Get(),
                                                                      userTotalPointsLabel.Get(),
                                                                      userTotalPoints.Get(),
                                                                      bestTodayText.Get(),
                                                                      bestTodayPointsLabel.Get(),
                                                                      bestTodayLine.Get(),
                                                                      bestAllTimeText.Get(),
                                                                      bestAllTimePointsLabel.Get(),
                                                                      bestAllTimeLine.Get(),
                                                                      bestAllTimeLaurelCorona1.Get(),
                                                                      bestAllTimeLaurelCorona2.Get()})
        if (g) g->gameObject()->SetActive(false);
    for (Engine::GameObject* o : {timePointsObj.Get(), bestTodayNew.Get(), bestAllTimeNew.Get(),
                                  uploadScoreButton ? uploadScoreButton->gameObject() : nullptr})
        if (o) o->SetActive(false);
}

// Shrinks from four times its size to 1 while it fades in. Only the fade is awaited; the scale
// tween has the same duration, so both end together. A null value returns at once and the row goes
// on.
Engine::Routine ResultsScreen::Value(Engine::Text* value) {
    if (!value) co_return;
    value->gameObject()->SetActive(true);
    value->transform()->SetLocalScale({4, 4, 4});
    Engine::Tween::Scale(value->transform(), 1.0f, m_animationsDuration);
    PlayScoreSound(SFXSound::ScorePoints);
    {
        Engine::Tween tween = FadeGraphic(value, 0, 1, m_animationsDuration);
        co_await tween.WaitForCompletion();
    }
}

// The text is taken by value because the routine still needs it after the caller's string may be
// gone. The tween counts from 0 to the length: for "TOTAL", 2.4 rounds to 2 and shows "TO".
Engine::Routine ResultsScreen::TypeIn(Engine::Text* label, std::string text) {
    if (!label) co_return;
    label->gameObject()->SetActive(true);
    label->SetText("");
    const float count = static_cast<float>(text.size());
    // Held in locals: the compiler mishandles a capturing temporary inside a co_await.
    const std::function<void(float)> type = [label, text](float shown) {
        label->SetText(text.substr(0, static_cast<std::size_t>(std::lround(shown))));
    };
    Engine::Tween typing = Engine::Tween::Value(0, count, m_animationsDuration, type);
    co_await typing.WaitForCompletion();
    // Writes the whole text at the end, whatever the last tween step rounded to.
    label->SetText(text);
}

Engine::Routine ResultsScreen::Stage() {
    const bool tutorial = TutorialInScene();
    if (Engine::CanvasGroup* g = group.Get()) {
        Engine::Tween tween = FadeGroup(g, 0, 1, 0.6f);
        co_await tween.WaitForCompletion();
    }
    // The rows run side by side; each counts itself off when done.
    const bool perfect = m_result.framePoints > ResultsScreenPopup::PERFECT_MATCH_SCORE;
    // Set before the rows start, since a row whose labels are all null could run to its end
    // without waiting and count down at once. Four rows with the time row, three without; a row
    // that did not count down would keep Stage waiting.
    m_running = perfect ? 4 : 3;
    StartRoutine(ScoreRow());
    StartRoutine(BonusRow(tutorial));
    if (perfect) StartRoutine(TimeRow());
    StartRoutine(TotalRow(tutorial));
    co_await Engine::WaitUntil{[this] { return m_running == 0; }};
    m_finished = true;
}

Engine::Routine ResultsScreen::ScoreRow() {
    if (Engine::Image* bg = userPointsWhiteBackground.Get()) {
        bg->gameObject()->SetActive(true);
        {
            Engine::Tween tween = FadeGraphic(bg, 0, 1, m_animationsDuration);
            co_await tween.WaitForCompletion();
        }
    }
    co_await TypeIn(userPointsYourScoreText.Get(),
                    Kits::GameLocalizationManager::Instance()->GetLocalizedValue("#GAMEFINISHED_YOUR_SCORE"));
    co_await Value(userPointsLabel.Get());
    --m_running;
}

// The icon slide and the gold movement are not awaited, so they go on beside the steps below, and
// the gold keeps moving for 10 seconds.
Engine::Routine ResultsScreen::BonusRow(bool tutorial) {
    for (Engine::Image* bg : {userBonusPointsBG.Get(), userBonusPointsGoldBG.Get()})
        if (bg) bg->gameObject()->SetActive(true);
    if (Engine::Image* icon = userBonusPointsIcon.Get()) {
        icon->gameObject()->SetActive(true);
        Engine::Transform* t = icon->transform();
        // The tilt is chained to the end of the slide, so the icon turns only once it has arrived
        // at x = -80.
        Engine::Tween::LocalMoveX(t, -80, 0.5f).OnComplete([t] {
            Engine::Tween::LocalRotate(t, {0, 0, -15}, 0.2f);
        });
    }
    if (Engine::Image* gold = userBonusPointsGoldBG.Get()) {
        Engine::Transform* t = gold->transform();
        Engine::Vector3 at = t->localPosition();
        at.x = -250;
        t->SetLocalPosition(at);
        Engine::Tween::LocalMoveX(t, 250, 10);
        Engine::Tween::LocalMoveY(t, 100, 5);
    }
    if (Engine::Image* bg = userBonusPointsBG.Get()) {
        Engine::Tween tween = FadeGraphic(bg, 0, 1, m_animationsDuration);
        co_await tween.WaitForCompletion();
    }
    co_await TypeIn(userBonusPointsLabel.Get(), "BONUS");
    co_await Value(userBonusPoints.Get());
    // Awaited before counting down, so Stage does not finish until the best scores are in. In a
    // tutorial they are skipped, and with them the upload button, which BestRows switches on.
    if (!tutorial) co_await BestRows();
    --m_running;
}

// Started by Stage only when the frame points exceed PERFECT_MATCH_SCORE. SetupData switched off
// the row object and its pictures separately, so both need switching on.
Engine::Routine ResultsScreen::TimeRow() {
    if (Engine::GameObject* row = timePointsObj.Get()) row->SetActive(true);
    for (Engine::Image* part : {timePointsBG.Get(), timePointsIcon.Get()})
        if (part) part->gameObject()->SetActive(true);
    if (Engine::Image* bg = timePointsBG.Get()) {
        Engine::Tween tween = FadeGraphic(bg, 0, 1, m_animationsDuration);
        co_await tween.WaitForCompletion();
    }
    co_await TypeIn(timePointsLabel.Get(), "TIME");
    co_await Value(timePoints.Get());
    --m_running;
}

Engine::Routine ResultsScreen::TotalRow(bool tutorial) {
    if (Engine::Image* bg = userTotalPointsBG.Get()) {
        bg->gameObject()->SetActive(true);
        {
            Engine::Tween tween = FadeGraphic(bg, 0, 1, m_animationsDuration);
            co_await tween.WaitForCompletion();
        }
    }
    co_await TypeIn(userTotalPointsLabel.Get(), "TOTAL");
    co_await Value(userTotalPoints.Get());
    if (!tutorial) {
        for (Engine::Image* laurel : {bestAllTimeLaurelCorona1.Get(), bestAllTimeLaurelCorona2.Get()})
            if (laurel) {
                laurel->gameObject()->SetActive(true);
                // Made transparent at once: the fade waits 2 seconds, and until then the laurels
                // would show at full strength. It is not awaited, so m_running can reach 0 before
                // they are visible.
                SetAlpha(laurel, 0);
                FadeGraphic(laurel, 0, 1, m_animationsDuration).SetDelay(2);
            }
    }
    --m_running;
}

Engine::Routine ResultsScreen::BestRows() {
    co_await BestRow(bestTodayText.Get(), bestTodayPointsLabel.Get(), bestTodayNew.Get(), bestTodayLine.Get(),
                     VedErireAdapter::GetBestDayScore());
    co_await BestRow(bestAllTimeText.Get(), bestAllTimePointsLabel.Get(), bestAllTimeNew.Get(),
                     bestAllTimeLine.Get(), VedErireAdapter::GetBestScoreAllTime());
    if (Engine::Button* send = uploadScoreButton.Get()) {
        send->gameObject()->SetActive(true);
        for (Engine::Graphic* g : std::initializer_list<Engine::Graphic*>{send->GetComponent<Engine::Image>(),
                                                                          uploadScoreButtonText.Get()})
            if (g) {
                SetAlpha(g, 0);
                // The delay equals the fade's duration, so image and text start together after one
                // step.
                FadeGraphic(g, 0, 1, m_animationsDuration).SetDelay(m_animationsDuration);
            }
        send->onClick.Remove(this, &ResultsScreen::OnUploadScoreTapped);
        send->onClick.Add(this, &ResultsScreen::OnUploadScoreTapped);
    }
}

// With 180 points and a best of 150 the row shows 180 and the new-record badge. With a best of 180
// it shows 180 and no badge, because an equal score is no new record. Each part may be null and is
// then skipped.
Engine::Routine ResultsScreen::BestRow(Engine::Text* text, Engine::Text* value, Engine::GameObject* newRecord,
                                       Engine::Image* line, int32_t best) {
    if (text) {
        text->SetColor(Engine::Color::White());
        // The label's own words are copied into the argument before TypeIn empties the label.
        co_await TypeIn(text, text->text());
    }
    if (value) {
        value->SetText(std::to_string(std::max(m_finalPoints, best)));
        value->SetColor(Engine::Color::White());
        value->gameObject()->SetActive(true);
        PlayScoreSound(SFXSound::ScorePoints);
        {
            Engine::Tween tween = FadeGraphic(value, 0, 1, m_animationsDuration);
            co_await tween.WaitForCompletion();
        }
    }
    if (m_finalPoints > best && newRecord) {
        newRecord->SetActive(true);
        PlayScoreSound(SFXSound::RecordPoints);
        Engine::Transform* t = newRecord->transform();
        t->SetLocalScale({0, 0, 0});
        {
            // The badge grows from 0 to 1.2, then settles to 1 in a quarter of that time.
            Engine::Tween tween = Engine::Tween::Scale(t, 1.2f, m_animationsDuration);
            co_await tween.WaitForCompletion();
        }
        {
            Engine::Tween tween = Engine::Tween::Scale(t, 1.0f, m_animationsDuration / 4);
            co_await tween.WaitForCompletion();
        }
        for (Engine::Text* t2 : {text, value})
            if (t2) {
                const Engine::Color to = highlightedColor;
                // Not awaited: the colours change while the line fades in. The pointer t2 is
                // captured by value because the tween outlives this loop.
                Engine::Tween::To(
                    t2, [t2] { return t2->color(); }, [t2](Engine::Color c) { t2->SetColor(c); }, to,
                    m_animationsDuration);
            }
    }
    if (line) {
        line->gameObject()->SetActive(true);
        {
            Engine::Tween tween = FadeGraphic(line, 0, 0.2f, m_animationsDuration);
            co_await tween.WaitForCompletion();
        }
    }
}

void ResultsScreen::OnUploadScoreTapped() {
    SendResultsAndEndGame(m_finalPoints);
}

// Shortens the steps that start after the tap; the opening fade and the laurel delay have fixed
// times.
void ResultsScreen::OnBackgroundPressed() {
    m_animationsDuration = 0.01f;
}

// Returns the popup inactive; the caller switches it on. Labels are built empty and get their
// words and figures from Localize and SetupData when Start runs.
ResultsScreenPopup* BuildResultsPopup(Engine::Transform* parent) {
    using namespace VEDErire::WidgetBuild;
    Engine::GameObject* root = Element("ResultsPopup", parent, {});
    Stretch(root);
    root->SetActive(false);
    auto* popup = root->AddComponent<ResultsScreenPopup>();
    root->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.7f});
    // A tap beside the figures hurries them in.
    Engine::Text* unused = nullptr;
    Engine::Button* shade = TextButton("Background", root->transform(), {}, {}, &unused);
    Engine::DestroyImmediate(unused->gameObject());
    Stretch(shade->gameObject());
    // Alpha 0 leaves the shade invisible, so the dimming comes from the root's image alone.
    shade->GetComponent<Engine::Image>()->SetColor({0, 0, 0, 0});
    shade->onClick.Add(popup, &ResultsScreenPopup::OnBackgroundPressed);
    Engine::Image* box = Picture("Box", root->transform(), {1000, 1380});
    box->SetColor({0.13f, 0.16f, 0.3f, 1});
    Engine::Transform* t = box->transform();
    const Engine::Color light{0.95f, 0.96f, 1, 1};
    Engine::Text* header = FitLabel("Header", t, {900, 110}, {0, 600}, 72, "", light);
    popup->_headerText = header;
    // The bar has no bonus label here; the bonus stands in its own row.
    popup->_topBarPoints = BuildPointsBar("ScoreBar", t, 940, false);
    RectOf(popup->_topBarPoints->gameObject())->SetAnchoredPosition({0, 440});
    // The rows stack from the top, so that a hidden time row leaves no gap.
    Engine::GameObject* rows = Element("Rows", t, {900, 6 * 135}, {0, -100});
    auto* stack = rows->AddComponent<Engine::VerticalLayoutGroup>();
    // Six rows of 120 with five gaps of 15 take 795 of the 810 high container; with the time row
    // hidden, 660.
    stack->SetSpacing(15);
    stack->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // With control and expansion off, the rows keep the 900 by 120 they are made with.
    stack->SetChildControlWidth(false);
    stack->SetChildControlHeight(false);
    stack->SetChildForceExpandWidth(false);
    stack->SetChildForceExpandHeight(false);
    // Stores the two new labels through the references it is given, so each call below wires one
    // pair of the popup's fields. The returned row is used only for the time row, which SetupData
    // hides or shows.
    const auto row = [&](const char* name, Engine::Ref<Engine::Text>& label, Engine::Ref<Engine::Text>& value,
                         Engine::Color valueColor) {
        Engine::GameObject* line = Element(name, rows->transform(), {900, 120});
        Engine::Image* band = Picture("Band", line->transform(), {900, 120});
        band->SetColor({1, 1, 1, 0.08f});
        // Taken about their centres, the label spans -440 to 80 and the value 110 to 430, so they
        // stay 30 apart inside the 900 wide row.
        Engine::Text* l = FitLabel("Label", line->transform(), {520, 100}, {-180, 0}, 48, "", light);
        l->SetAlignment(Engine::TextAnchor::MiddleLeft);
        Engine::Text* v = FitLabel("Value", line->transform(), {320, 100}, {270, 0}, 64, "", valueColor);
        v->SetAlignment(Engine::TextAnchor::MiddleRight);
        label = l;
        value = v;
        return line;
    };
    const Engine::Color gold{1, 0.82f, 0.25f, 1};
    row("Score", popup->_userPointsLabel, popup->_userPoints, light);
    row("Bonus", popup->_userBonusPointsLabel, popup->_userBonusPoints, gold);
    popup->_bonusTimePanel = row("Time", popup->_timePointsLabel, popup->_timePoints, gold);
    row("BestToday", popup->_bestTodayPointsLabel, popup->_bestTodayText, light);
    row("BestAllTime", popup->_bestAllTimePointsLabel, popup->_bestAllTimeText, light);
    row("Total", popup->_userTotalPointsLabel, popup->_userTotalPoints, gold);
    Engine::Text* sendLabel = nullptr;
    Engine::Button* send = TextButton("SendScore", t, {600, 130}, {0, -560}, &sendLabel);
    send->GetComponent<Engine::Image>()->SetColor({0.3f, 0.75f, 0.35f, 1});
    sendLabel->SetFontSize(52);
    sendLabel->SetColor(Engine::Color::White());
    popup->_sendScoreButton = send;
    popup->_sendScoreButtonText = sendLabel;
    // Lets Appear fade the button's picture and text together through one alpha.
    popup->_sendScoreButtonCanvasGroup = send->gameObject()->AddComponent<Engine::CanvasGroup>();
    return popup;
}

}  // namespace Bowling
