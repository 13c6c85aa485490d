/*
 * Draws the score bar: it turns the recorded rounds into throw marks, running totals and a golden
 * bonus text. UpdateRounds walks the ten cells; each asks MarksOfFrame for its marks, fills its
 * labels and reports its total through its RunningTotalReport. The tenth cell also reads the
 * rounds after it, where the extra balls are kept. BuildPointsBar creates the same cells in code
 * and connects the labels that the updates write to.
 */
#include "Games/Bowling/PointsBar.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GoldenBowlSpawner.h"

namespace Bowling {

namespace {

// A count as a mark: "-" for no pin.
std::string Count(int32_t pins) {
    return pins == 0 ? "-" : std::to_string(pins);
}

// An unset label is skipped, so a cell may lack some, as the first nine built below lack a centre
// one.
void Show(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// Rounds 10 and 11 hold the extra balls. Round 9 is used without a null test, so the caller must
// have checked it. A strike followed by 7 and 3 reads X, 7, /.
FrameMarks TenthFrame(const BowlingRoundsProgress& rounds) {
    FrameMarks marks;
    const BowlingRound& tenth = *rounds.GetRound(9);
    const BowlingRound* second = rounds.GetRound(10);
    const bool secondThrown = second && second->HasFirstThrowBeenLaunched();
    if (tenth.IsStrike()) {
        marks.left = "X";
        if (!secondThrown) return marks;
        if (second->IsStrike()) {
            marks.center = "X";
            const BowlingRound* third = rounds.GetRound(11);
            // After two strikes the third mark waits until round 11 is finished. Its two throws
            // are added, so 4 and 0 show as 4.
            if (third && third->HasFinishedLaunching())
                marks.right = third->IsStrike()  ? "X"
                              : third->IsSpare() ? "/"
                                                 : Count(third->firstThrow + third->secondThrow);
            return marks;
        }
        // A second round that is no strike supplies both remaining marks, one from each of its
        // throws.
        marks.center = Count(second->firstThrow);
        if (second->IsSpare())
            marks.right = "/";
        else if (second->HasSecondThrowBeenLaunched())
            marks.right = Count(second->secondThrow);
        return marks;
    }
    marks.left = Count(tenth.firstThrow);
    if (!tenth.IsSpare()) {
        // An open tenth frame ends the game: its second ball shows as a plain number.
        if (tenth.HasSecondThrowBeenLaunched()) marks.center = std::to_string(tenth.secondThrow);
        return marks;
    }
    marks.center = "/";
    // After a spare the one extra ball is the first throw of round 10: 7, 3, 10 reads 7, /, X.
    if (secondThrown) marks.right = second->firstThrow == 10 ? "X" : Count(second->firstThrow);
    return marks;
}

}  // namespace

std::optional<FrameMarks> MarksOfFrame(const BowlingRoundsProgress& rounds, int32_t cell) {
    const BowlingRound* round = rounds.GetRound(cell);
    // No value means "not played yet", which lets the caller leave the cell's labels alone instead
    // of blanking them.
    if (!round || !round->HasFirstThrowBeenLaunched()) return std::nullopt;
    if (cell == BowlingRoundsProgress::sc_totalGameRounds - 1) return TenthFrame(rounds);
    FrameMarks marks;
    if (round->IsStrike()) {
        marks.left = "X";
        return marks;
    }
    marks.left = Count(round->firstThrow);
    // Throws of 3 and 0 give "3" and "-", while 3 and 7 give "3" and "/". Before the second throw
    // the right mark stays empty.
    if (round->IsSpare())
        marks.right = "/";
    else if (round->HasSecondThrowBeenLaunched())
        marks.right = Count(round->secondThrow);
    return marks;
}

void PointsRound::Awake() {
    // Searches for a background only if none was assigned beforehand, as BuildPointsBar does.
    if (!m_whiteBackground) m_whiteBackground = GetComponentInChildren<Engine::Image>(true);
    for (const auto* label :
         {&roundNumberText, &leftThrowLabel, &centerThrowLabel, &rightThrowLabel, &pointsLabel})
        Show(*label, "");
}

void PointsRound::UpdateRound(int32_t i, const BowlingRoundsProgress& rounds) {
    const std::optional<FrameMarks> marks = MarksOfFrame(rounds, i);
    if (!marks) return;
    Show(leftThrowLabel, marks->left);
    if (i == BowlingRoundsProgress::sc_totalGameRounds - 1) {
        Show(centerThrowLabel, marks->center);
        Show(rightThrowLabel, marks->right);
    } else {
        Show(rightThrowLabel, marks->right);
    }
    UpdatePoints(i, rounds);
}

void PointsRound::UpdatePoints(int32_t i, const BowlingRoundsProgress& rounds) {
    const int32_t total = rounds.GetAccumulatedPointsForRound(i);
    // A negative total marks a frame that cannot be valued yet; the label keeps its text and
    // nothing is reported.
    if (total < 0) return;
    Show(pointsLabel, std::to_string(total));
    m_report.Refresh(total);
}

void PointsBar::UpdateRounds() {
    GameManager* manager = GameManager::sharedManager();
    if (!manager || !manager->roundsProgress) return;
    // Without a spawner the bonus is 0, which empties the bonus text.
    const int32_t bonus = manager->goldenBowlSpawner ? manager->goldenBowlSpawner->GetTotalBonusPoints() : 0;
    UpdateRounds(*manager->roundsProgress, bonus);
}

void PointsBar::UpdateRounds(const BowlingRoundsProgress& rounds, int32_t goldenBonus) {
    const int32_t played = rounds.GetCurrentRound();
    for (int32_t i = 0; i < CELLS; ++i) {
        PointsRound* cell = m_pointsRounds[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        cell->UpdateRound(i, rounds);
        if (Engine::Image* background = cell->m_whiteBackground.Get()) {
            Engine::Color color = background->color();
            // Only the alpha changes, so the background keeps its tint. With a current round of 3,
            // cells 0 to 2 are opaque and the others half transparent.
            color.a = i < played ? 1.0f : 0.5f;
            background->SetColor(color);
        }
    }
    if (Engine::Text* bonus = bonusText.Get())
        bonus->SetText(goldenBonus > 0 ? "+" + std::to_string(goldenBonus) + "!" : "");
}

PointsBar* BuildPointsBar(const std::string& name, Engine::Transform* parent, float width, bool withBonus) {
    using namespace VEDErire::WidgetBuild;
    // Nine cells and a tenth half as wide again, for its three marks.
    const float cell = width / 10.5f;
    // A width of 1050 gives a cell of 100 and a height of 160: nine cells of 100 plus a tenth of
    // 150 fill the width exactly.
    const float height = cell * 1.6f;
    const Engine::Color ink{0.1f, 0.12f, 0.2f, 1};
    // The bonus line adds 56 to the height. The cells move up by half of that, 28, which frees a
    // strip at the bottom for its label.
    Engine::GameObject* bar = Element(name, parent, {width, height + (withBonus ? 56.0f : 0.0f)});
    auto* points = bar->AddComponent<PointsBar>();
    // As large as a cell allows: the bar is read at a glance on a small window.
    const int fontSize = static_cast<int>(cell * 0.42f);
    float x = -width / 2;
    for (int32_t i = 0; i < PointsBar::CELLS; ++i) {
        const bool tenth = i == PointsBar::CELLS - 1;
        const float w = tenth ? cell * 1.5f : cell;
        // x is the cell's left edge, so its centre is half a width further on. Taking 4 off the
        // width leaves a gap between neighbours.
        Engine::GameObject* root = Element("Round" + std::to_string(i + 1), bar->transform(), {w - 4, height},
                                           {x + w / 2, withBonus ? 28.0f : 0.0f});
        x += w;
        // Stays inactive until its labels are assigned, so that when the cell wakes it finds them
        // and empties them.
        root->SetActive(false);
        Engine::Image* background = Picture("Background", root->transform(), {w - 4, height});
        background->SetColor({1, 1, 1, 0.5f});
        auto* round = root->AddComponent<PointsRound>();
        round->m_whiteBackground = background;
        Engine::Transform* t = root->transform();
        Engine::Text* number = Label("Number", t, {w - 8, height * 0.22f}, {0, height * 0.37f});
        number->SetFontSize(static_cast<int>(cell * 0.3f));
        number->SetColor({0.35f, 0.38f, 0.45f, 1});
        // A fixed caption: the cell empties the labels it fills when it wakes.
        const auto mark = [&](const char* markName, float at, float markWidth) {
            Engine::Text* label = Label(markName, t, {markWidth, height * 0.3f}, {at, height * 0.07f});
            label->SetFontSize(fontSize);
            label->SetColor(ink);
            return label;
        };
        // The tenth cell has three equal columns, the others two halves. A cell 100 wide centres
        // its marks at -23 and 23, each 46 wide, so they meet in the middle without overlapping.
        const float third = (w - 8) / 3;
        if (tenth) {
            round->leftThrowLabel = mark("Left", -third, third);
            round->centerThrowLabel = mark("Center", 0, third);
            round->rightThrowLabel = mark("Right", third, third);
        } else {
            round->leftThrowLabel = mark("Left", -w / 4 + 2, w / 2 - 4);
            round->rightThrowLabel = mark("Right", w / 4 - 2, w / 2 - 4);
        }
        Engine::Text* total = Label("Points", t, {w - 8, height * 0.34f}, {0, -height * 0.28f});
        total->SetFontSize(static_cast<int>(cell * 0.46f));
        total->SetColor(ink);
        round->pointsLabel = total;
        root->SetActive(true);
        number->SetText(std::to_string(i + 1));
        // UpdateRounds reaches the cells through this array, and the index must match the frame it
        // shows.
        points->m_pointsRounds[static_cast<std::size_t>(i)] = round;
    }
    if (withBonus) {
        Engine::Text* bonus = Label("Bonus", bar->transform(), {width, 48}, {0, -height / 2 - 2});
        bonus->SetFontSize(40);
        bonus->SetColor({0.95f, 0.75f, 0.15f, 1});
        points->bonusText = bonus;
    }
    return points;
}

}  // namespace Bowling
