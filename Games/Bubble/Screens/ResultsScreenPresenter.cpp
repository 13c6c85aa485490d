/*
 * Closes a match by reporting the score and then showing the results popup. The GameOver state
 * starts a routine, once per presenter, that sends the score, waits, copies the models into the
 * view, plays the end sounds, and only then opens the popup and starts the counting total. The
 * view holds widgets and forwards the send button, while the presenter does the reading of models
 * and the formatting. Missing models give zeros or empty texts, and missing widgets are skipped.
 * The animal slots are matched to the model's animals by index.
 */
#include "Games/Bubble/Screens/ResultsScreenPresenter.h"

#include <optional>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/Animations/NumberCountingAnimation.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Screens/ScreenTemplates.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Presenter/ZuvConnection.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

namespace {

// Labels that are not assigned are passed over, so a layout may leave some of them out.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
    // Switches the whole game object, so anything attached to it or below it goes with the
    // picture.
    if (Engine::Image* i = image.Get()) i->gameObject()->SetActive(shown);
}

void Show(const Engine::Ref<Engine::Text>& text, bool shown) {
    if (Engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

void WritePair(const Engine::Ref<Engine::Text>& title, const Engine::Ref<Engine::Text>& amount,
               const TitleAmount& line) {
    Write(title, line.Title);
    Write(amount, line.Amount);
}

// Keeps "no score known" apart from a score of zero: 1200 reads "1200", 0 reads "0", and an empty
// optional reads "-".
std::string BestScoreText(std::optional<int32_t> score) {
    return score ? std::to_string(*score) : ResultsScreenPresenter::NO_BEST_SCORE;
}

}  // namespace

// ---------------------------------------------------------------- animal slot

void ResultsAnimalItem::ShowEmpty() {
    // Sets all four widgets, as ShowAchieved does, so a slot can go from either look to the other
    // without leftovers.
    Show(_emptyImage, true);
    Show(_animalImage, false);
    Show(_scoreTxt, false);
    Show(_x2Txt, false);
}

void ResultsAnimalItem::ShowAchieved(const Engine::Sprite& animalIcon, const std::string& score, bool hasX2) {
    Show(_emptyImage, false);
    Show(_animalImage, true);
    // The sprite is handed on by address. FillAnimals passes the animal's own Image and not a
    // temporary, and other callers should do likewise.
    if (Engine::Image* image = _animalImage.Get()) image->SetSprite(&animalIcon);
    Show(_scoreTxt, true);
    Write(_scoreTxt, score);
    // Also switches the mark off, in case the slot showed a doubled animal before.
    Show(_x2Txt, hasX2);
}

// ---------------------------------------------------------------- view

void ResultsScreenView::OnEnable() {
    // Added on enable and removed on disable, so one press gives one call however often the popup
    // is hidden and shown.
    if (Engine::Button* button = _sendButton.Get()) button->onClick.Add(this, &ResultsScreenView::PressedSend);
}

void ResultsScreenView::OnDisable() {
    if (Engine::Button* button = _sendButton.Get()) button->onClick.Remove(this, &ResultsScreenView::PressedSend);
}

void ResultsScreenView::PressedSend() {
    if (_clickedSend) _clickedSend();
}

void ResultsScreenView::SetTexts(const TitleAmount& totalScore, const std::string& achieveAnimals,
                                 const std::string& send, const std::string& scoreTitle) {
    // This puts the finished total into the same label that AnimTotalScore later counts in.
    WritePair(_totalScoreTitleText, _totalScoreText, totalScore);
    Write(_achievedAnimalsTxt, achieveAnimals);
    Write(_sendButtonText, send);
    Write(_scoreTitle, scoreTitle);
}

// Seven parameters of one type follow each other, so swapping two arguments compiles and shows
// points under the wrong title. The order here has to match the call in FillLabels.
void ResultsScreenView::SetSegmentedTexts(const TitleAmount& animals, const TitleAmount& explodedBubbles,
                                          const TitleAmount& explodedX2Bubbles, const TitleAmount& bonusTime,
                                          const TitleAmount& missedBubbles, const TitleAmount& bestToday,
                                          const TitleAmount& bestEver) {
    WritePair(_animalsScoreTitleTxt, _animalsScoreTxt, animals);
    WritePair(_bubblesScoreTitleTxt, _bubblesScoreTxt, explodedBubbles);
    WritePair(_bubblesScoreX2TitleTxt, _bubblesScoreX2Txt, explodedX2Bubbles);
    WritePair(_bonusTimeScoreTitleTxt, _bonusTimeScoreTxt, bonusTime);
    WritePair(_missedBubblesTitleTxt, _missedBubblesTxt, missedBubbles);
    WritePair(_bestTodayTitleTxt, _bestTodayTxt, bestToday);
    WritePair(_bestEverTitleTxt, _bestEverTxt, bestEver);
}

void ResultsScreenView::AnimTotalScore(float finalScore) {
    VEDErire::NumberCountingAnimation* counter = _totalScoreAnimation.Get();
    // With no counter the label keeps the total that SetTexts wrote, so the result is still
    // readable.
    if (!counter) return;
    counter->ConfigureAnimation(finalScore, 0, "", false, -1);
    counter->ExecuteWithDelay(ResultsScreenPresenter::COUNT_DELAY, true);
}

Engine::Template ResultsScreenView::PlaceholderTemplate() {
    return Engine::Template(
        "Results",
        [](Engine::GameObject& root) {
            auto* view = root.AddComponent<ResultsScreenView>();
            Engine::GameObject* panel = PopupFrame(root, {900, 1500}, {0.12f, 0.2f, 0.38f, 1});
            Engine::Transform* p = panel->transform();
            view->_scoreTitle = WB::FitLabel("Heading", p, {800, 90}, {0, 650}, 64, "SCORE");
            // The breakdown, one row a line: its title on the left, its points on the right.
            struct Row {
                const char* name;
                const char* title;
                Engine::Ref<Engine::Text>* titleLabel;
                Engine::Ref<Engine::Text>* amountLabel;
            };
            const Row rows[] = {
                {"Animals", "ANIMALS", &view->_animalsScoreTitleTxt, &view->_animalsScoreTxt},
                {"Bubbles", "BUBBLES", &view->_bubblesScoreTitleTxt, &view->_bubblesScoreTxt},
                {"BubblesX2", "BUBBLES X2", &view->_bubblesScoreX2TitleTxt, &view->_bubblesScoreX2Txt},
                {"TimeBonus", "TIME BONUS", &view->_bonusTimeScoreTitleTxt, &view->_bonusTimeScoreTxt},
                {"Missed", "MISSED", &view->_missedBubblesTitleTxt, &view->_missedBubblesTxt},
                {"BestToday", "BEST TODAY", &view->_bestTodayTitleTxt, &view->_bestTodayTxt},
                {"BestEver", "BEST EVER", &view->_bestEverTitleTxt, &view->_bestEverTxt},
            };
            // Seven rows 90 apart land at 530, 440, 350, 260, 170, 80 and -10. Each is 80 tall,
            // which leaves a gap of 10. Another row would land at -100 and run into the animals
            // title at -110.
            float y = 530;
            for (const Row& row : rows) {
                Engine::GameObject* line = WB::Element(row.name, p, {800, 80}, {0, y});
                *row.titleLabel = WB::FitLabel("Title", line->transform(), {520, 70}, {-130, 0}, 44, row.title);
                (*row.titleLabel)->SetAlignment(Engine::TextAnchor::MiddleLeft);
                *row.amountLabel = WB::FitLabel("Amount", line->transform(), {260, 70}, {270, 0}, 48, "0");
                (*row.amountLabel)->SetAlignment(Engine::TextAnchor::MiddleRight);
                y -= 90;
            }
            view->_achievedAnimalsTxt = WB::FitLabel("AnimalsTitle", p, {800, 70}, {0, -110}, 44, "ANIMALS FREED");
            // The match's four animals: an empty place until freed.
            for (int i = 0; i < 4; ++i) {
                // The slots sit at x -300, -100, 100 and 300. At 180 wide they leave 20 between
                // neighbours.
                Engine::GameObject* slot =
                    WB::Element("Animal" + std::to_string(i + 1), p, {180, 220}, {-300.f + 200.f * i, -270});
                auto* item = slot->AddComponent<ResultsAnimalItem>();
                item->_emptyImage = WB::Picture("Empty", slot->transform(), {150, 150}, {0, 30});
                item->_emptyImage->SetColor({0.3f, 0.35f, 0.5f, 1});
                // Takes the same place and size as the empty picture, so just one of the two may
                // be visible at a time.
                item->_animalImage = WB::Picture("Animal", slot->transform(), {150, 150}, {0, 30});
                item->_animalImage->SetColor({0.95f, 0.75f, 0.3f, 1});
                item->_scoreTxt = WB::FitLabel("Points", slot->transform(), {180, 50}, {0, -80}, 36, "");
                item->_x2Txt = WB::FitLabel("Double", slot->transform(), {70, 44}, {55, 85}, 32, "x2",
                                            {0.2f, 0.9f, 0.3f, 1});
                // Puts the slot in a defined look from the start. Slots for which the match has no
                // animal keep it.
                item->ShowEmpty();
                // The order of insertion matters, because FillAnimals gives animal i to slot i.
                view->_animalItems.emplace_back(item);
            }
            Engine::GameObject* total = WB::Element("Total", p, {800, 110}, {0, -480});
            view->_totalScoreTitleText =
                WB::FitLabel("Title", total->transform(), {400, 90}, {-190, 0}, 56, "TOTAL");
            view->_totalScoreTitleText->SetAlignment(Engine::TextAnchor::MiddleLeft);
            view->_totalScoreText = WB::FitLabel("Amount", total->transform(), {360, 100}, {210, 0}, 72, "0");
            view->_totalScoreText->SetAlignment(Engine::TextAnchor::MiddleRight);
            // The counter sits on the total's own text object, and the view keeps a reference to
            // start it later.
            auto* counter = view->_totalScoreText->gameObject()->AddComponent<VEDErire::NumberCountingAnimation>();
            counter->_loop = VEDErire::BaseAnimation::LoopType::None;
            counter->_animationTime = 1.5f;
            counter->_ease = Engine::Ease::OutQuad;
            view->_totalScoreAnimation = counter;
            // Filled in by LabelledButton through its last argument, so that the caption can be
            // localized afterwards.
            Engine::Text* send = nullptr;
            view->_sendButton = WB::LabelledButton("SendButton", p, {420, 130}, {0, -640}, {0.95f, 0.75f, 0.2f, 1}, "SEND",
                                                   56, Engine::Color{0.1f, 0.1f, 0.2f, 1}, &send);
            view->_sendButtonText = send;
        },
        true);
}

// ---------------------------------------------------------------- presenter

void ResultsScreenPresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<ResultsScreenView>() : nullptr;
    // The callback captures this, so the presenter must outlive any press the view can still
    // forward.
    if (_view) _view->SetActions([this] { ClickedSend(); });
    _animalsData = _DataModels ? _DataModels->GetModelAs<AnimalsData>(ModelsId::AnimalsData) : nullptr;
}

void ResultsScreenPresenter::ChangedState(State state) {
    // GameOver may be announced more than once. The flag keeps a repeat from sending the score
    // again or starting a second sequence, and nothing here resets it.
    if (state != State::GameOver || _shown) return;
    _shown = true;
    StartRoutine(ShowSequence());
}

void ResultsScreenPresenter::ClickedSend() {
    // Only announces the wish to finish. Without a dispatcher the press has no effect.
    if (_Dispatcher) _Dispatcher->Invoke(Kits::Presenter::SEND_END_SCORE);
}

// Runs as a coroutine, so the code after the wait executes in a later frame. The presenter and the
// game data it points to must still exist by then.
Engine::Routine ResultsScreenPresenter::ShowSequence() {
    auto* gameData = dynamic_cast<GameData*>(_GameData);
    const bool tutorial = gameData && gameData->IsTutorial;
    // Sent before the wait and before any look at the view, so the report depends on neither.
    // Without game data the score goes out as 0 and not as a tutorial.
    Kits::MatchPlatform::SendFinalScore(tutorial, gameData ? gameData->TotalScore() : 0);
    co_await Engine::WaitSeconds(SHOW_DELAY);
    // Both fills come before Show, so the popup does not open with placeholder texts or empty
    // slots.
    FillAnimals();
    FillLabels();
    if (_AudioController) {
        _AudioController->StopMusic();
        // Both sounds get the same delay and so are due together, 0.7 s after this point.
        _AudioController->PlaySoundEffect(END_GAME_SOUND, END_SOUNDS_DELAY);
        _AudioController->PlaySoundEffect(CLAPS_SOUND, END_SOUNDS_DELAY);
    }
    // Checked after the audio, so the music stops and the end sounds play even when there is no
    // view.
    if (!_view) co_return;
    _view->Show();
    // The counter works in float, which holds whole numbers exactly up to 16,777,216. A larger
    // total could be rounded in the animation.
    _view->AnimTotalScore(static_cast<float>(gameData ? gameData->TotalScore() : 0));
}

void ResultsScreenPresenter::FillAnimals() {
    if (!_view || !_animalsData) return;
    const std::vector<AnimalData*>& animals = _animalsData->GameAnimals();
    const auto& slots = _view->AnimalItems();
    // Stops at the shorter list. Five animals with four slots show the first four, and two animals
    // leave the last two slots as they were.
    for (std::size_t i = 0; i < animals.size() && i < slots.size(); ++i) {
        ResultsAnimalItem* slot = slots[i].Get();
        const AnimalData* animal = animals[i];
        if (!slot) continue;
        // The points shown already include the doubling. An animal worth 50 reads "50", and with
        // HasX2 it reads "100" beside the x2 mark. A null or uncollected animal gives an empty
        // place.
        if (animal && animal->Collected)
            slot->ShowAchieved(animal->Image, std::to_string(animal->HasX2 ? animal->Value * 2 : animal->Value),
                               animal->HasX2);
        else
            slot->ShowEmpty();
    }
}

void ResultsScreenPresenter::FillLabels() {
    if (!_view) return;
    auto* gameData = dynamic_cast<GameData*>(_GameData);
    // With no localization data the titles become empty, replacing the template's English texts.
    auto text = [this](const char* key) { return _LocalizationData ? _LocalizationData->GetText(key) : std::string(); };
    auto number = [](int value) { return std::to_string(value); };
    // Chooses which best scores are asked for below. Missing game data counts as a normal match.
    const bool tutorial = gameData && gameData->IsTutorial;
    _view->SetTexts({text("#winText5"), number(gameData ? gameData->TotalScore() : 0)}, text("#winText1"),
                    text("#winSendButton"), text("#SCORE"));
    // Each amount falls back to 0 when its model is missing, while the two best scores fall back
    // to "-".
    _view->SetSegmentedTexts(
        {text("#totalAnimalText"), number(_animalsData ? _animalsData->TotalAnimalsScore() : 0)},
        {text("#winText3"), number(gameData ? gameData->ExplodedBubblesScore() : 0)},
        {text("#X2_EXPLODED_BUBBLES"), number(gameData ? gameData->X2ExplodedBubblesScore() : 0)},
        {text("#winText2"), number(gameData ? gameData->TotalTimeBonusScore() : 0)},
        {text("#winText4"), number(gameData ? gameData->FailBubblesScore() : 0)},
        {text("#GAMEFINISHED_BEST_TODAY"), BestScoreText(Kits::MatchPlatform::BestScoreToday(tutorial))},
        {text("#GAMEFINISHED_BEST_ALL_TIME"), BestScoreText(Kits::MatchPlatform::BestScoreAllTime(tutorial))});
}

Engine::Template ResultsScreenPresenter::PlaceholderTemplate() {
    return PresenterOver<ResultsScreenPresenter>("ResultsScreenPresenter", ResultsScreenView::PlaceholderTemplate());
}

}  // namespace Bubble
