/*
 * Runs the first-time tutorial as a numbered script over the real board. A tap or an undo comes in
 * through PlayerInputDone, which raises the step number, closes the controls and starts the next
 * Step coroutine; that one plays its fades and waits, lays out cards where the lesson needs them,
 * and at its end opens the one control the player may use. Awake decides whether the script runs
 * at all, and Start picks the panel and language and launches the game. FinishTutorial ends the
 * script, from the skip button or when the deck is used up, and hands over to the real match.
 */
#include "Games/Sumtor/Tutorial/NewTutorialManager.h"

#include <optional>

#include "Code/Core/ZUVManager.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/SumtorKit.h"
#include "Games/Sumtor/Tutorial/NewTutorialWidgets.h"
#include "Games/Sumtor/Tutorial/OnboardingEvent.h"

namespace Sumtor {

namespace {

// The marker number after the four columns, so that MoveHand can treat the undo button as one more
// place to go.
constexpr int UNDO_MARKER = 5;

// A function-local static is made on first use, so it does not depend on the order in which the
// globals of other files are initialised.
Engine::Ref<NewTutorialManager>& Registered() {
    static Engine::Ref<NewTutorialManager> instance;
    return instance;
}

// One record of the deck file.
struct DeckRecord {
    std::string Name;
    // Both defaults pass the range check in LoadTutorialDeck, so a record that keeps them counts
    // as suit 1, card 1.
    int PokerSuit = 1;
    int CardNumber = 1;
    ZUV_RECORD(DeckRecord, Name, PokerSuit, CardNumber)
};

struct DeckFile {
    std::vector<DeckRecord> NewTutorialCardsList;
    ZUV_RECORD(DeckFile, NewTutorialCardsList)
};

// Without a platform manager the code is "en", which selects the English texts.
std::string PlayerLanguage() {
    VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
    return manager ? manager->Language() : std::string("en");
}

}  // namespace

NewTutorialManager* NewTutorialManager::Instance() {
    return Registered().Get();
}

// All or nothing: a missing file, unreadable text or one bad record gives an empty deck. Awake
// turns the tutorial off for a deck that small, so a failed load leads to a normal match.
CustomListCards NewTutorialManager::LoadTutorialDeck(const std::string& assetPath) {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(assetPath);
    if (!text) {
        Engine::Debug::LogError("Sumtor: the tutorial deck " + assetPath + " is missing");
        return {};
    }
    std::string error;
    std::optional<DeckFile> file = Engine::Json::FromJson<DeckFile>(*text, &error);
    if (!file) {
        Engine::Debug::LogError("Sumtor: the tutorial deck " + assetPath + " cannot be read (" + error + ")");
        return {};
    }
    CustomListCards deck;
    for (const DeckRecord& record : file->NewTutorialCardsList) {
        // Checked before the cast to PokerSuit. One card of suit 5 or number 14 rejects the whole
        // file, because leaving it out would shift the cards after it and the script counts on
        // their order.
        if (record.PokerSuit < 1 || record.PokerSuit > 4 || record.CardNumber < 1 || record.CardNumber > 13) {
            Engine::Debug::LogError("Sumtor: the tutorial deck " + assetPath + " holds a card that is none (" +
                                    record.Name + ")");
            return {};
        }
        deck.NewTutorialCardsList.push_back(
            {record.Name, static_cast<PokerSuit>(record.PokerSuit), record.CardNumber});
    }
    return deck;
}

// Compares height to width as floats: 1080 over 1920 is 0.5625, where whole numbers would give 0.
// A width of zero or less is answered first, which keeps the division defined.
bool NewTutorialManager::UsesMobilePanel(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return false;
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) > MOBILE_SHAPE;
}

void NewTutorialManager::Awake() {
    // A second manager removes itself before it registers, touches the preferences or starts a
    // step.
    if (NewTutorialManager* other = Registered().Get(); other && other != this) {
        Engine::Destroy(gameObject());
        return;
    }
    Registered() = this;
    // The key holds the nickname, so the tutorial is remembered for each player name on the
    // device.
    _tutorialPlayer = std::string(PREFERENCE_PREFIX) + VedErireAdapter::GetPlayerNickname();
    if (_customPokerCardList.NewTutorialCardsList.size() < static_cast<std::size_t>(PokerCard::NUM_OF_DECK_CARDS)) {
        // Without its deck the script cannot be followed: the match is played at once.
        Engine::Debug::LogError("Sumtor: the tutorial deck holds fewer than 52 cards; no tutorial");
        _tutorialDone = true;
        return;
    }
    // 1 means the tutorial is due and 0 that it was started. A player with no entry gets 1 here
    // and so passes the next check.
    if (!Engine::Preferences::HasKey(_tutorialPlayer)) Engine::Preferences::SetInt(_tutorialPlayer, 1);
    if (Engine::Preferences::GetInt(_tutorialPlayer) != 1) {
        _tutorialDone = true;
        return;
    }
    if (Engine::Button* skip = _skipButton.Get()) {
        skip->onClick.Add(this, &NewTutorialManager::FinishTutorial);
        skip->gameObject()->SetActive(true);
    }
    _textCount = 0;
    _stepsNum = 0;
    _tutorialDone = false;
    // Starts step 0, whose wait gives Start time to choose the panel and text that the later steps
    // read.
    ChangeStep();
    // Stored at once, so that a tutorial left half-way is not offered again.
    Engine::Preferences::SetInt(_tutorialPlayer, 0);
    Engine::Preferences::Save();
    // May stay null; Place then lays no cards.
    _board = _gameManager ? _gameManager->GetBoard() : nullptr;
    // Nothing can be tapped until a step opens it.
    DeactivateAllInteractableObjects();
}

void NewTutorialManager::Start() {
    const bool mobile = UsesMobilePanel(Engine::Screen::width(), Engine::Screen::height());
    _myTutorialPanel = mobile ? _myTutorialPanelMobile : _myTutorialPanelTablet;
    _myTutorialText = mobile ? _myTutorialTextMobile : _myTutorialTextTablet;
    if (NewTutorialPanel* panel = _myTutorialPanel.Get()) panel->gameObject()->SetActive(true);
    if (NewTutorialText* text = _myTutorialText.Get()) text->gameObject()->SetActive(true);
    _tempStrings = NewTutorialLocalization::TextsFor(PlayerLanguage());
    Show(_pointsBox, false);
    Show(_undoBox, false);
    SendQuickTutorialEvent();
    // Comes last, when Awake has settled _tutorialDone and the panel and texts are chosen. It is
    // called with or without a tutorial.
    if (_gameManager) _gameManager->LaunchGame();
}

void NewTutorialManager::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the entry of the manager that
    // stays.
    if (Registered().Get() == this) Registered() = nullptr;
}

// Columns count from 1. Other numbers give null, which the callers check for.
CardContainerGame* NewTutorialManager::Column(int n) const {
    switch (n) {
        case 1: return _container1;
        case 2: return _container2;
        case 3: return _container3;
        case 4: return _container4;
        default: return nullptr;
    }
}

Engine::Transform* NewTutorialManager::Marker(int n) const {
    switch (n) {
        case 1: return _column1Pos.Get();
        case 2: return _column2Pos.Get();
        case 3: return _column3Pos.Get();
        case 4: return _column4Pos.Get();
        case UNDO_MARKER: return _buttonUndoPos.Get();
        default: return nullptr;
    }
}

// A marker that is not set gives the origin.
Engine::Vector3 NewTutorialManager::MarkerPosition(int n) const {
    Engine::Transform* marker = Marker(n);
    return marker ? marker->localPosition() : Engine::Vector3{};
}

void NewTutorialManager::Show(Engine::Ref<Engine::GameObject>& box, bool shown) {
    if (Engine::GameObject* object = box.Get()) object->SetActive(shown);
}

// The number is raised first because ChangeStep reads it. The controls are closed before the new
// step starts, so that a second tap cannot skip a step and the closing cannot undo what the new
// step opens.
void NewTutorialManager::PlayerInputDone() {
    ++_stepsNum;
    DeactivateAllInteractableObjects();
    ChangeStep();
}

void NewTutorialManager::StepAfterUndo() {
    // An undo in the real match must not move the script.
    if (_tutorialDone) return;
    PlayerInputDone();
}

// Does not stop the routine of the step before. That works because the steps open their column or
// the undo button as their last act, so the old routine has run through when the player's input
// arrives; keep that order in a new step.
void NewTutorialManager::ChangeStep() {
    ActivateColumnBright(0);
    if (_stepsNum < 0 || _stepsNum > LAST_STEP) return;
    StartRoutine(Step(_stepsNum));
}

void NewTutorialManager::DeactivateAllInteractableObjects() {
    if (Engine::Button* undo = _undoButton.Get()) undo->SetInteractable(false);
    for (int n = 1; n <= 4; ++n)
        if (CardContainerGame* column = Column(n)) column->SetTapsEnabled(false);
}

// For n = 2 the bright overlay shows on column 2 and the dark ones on 1, 3 and 4. A number outside
// 1 to 4, such as the 0 passed by ChangeStep, hides both kinds everywhere.
void NewTutorialManager::ActivateColumnBright(int n) {
    const bool one = n >= 1 && n <= 4;
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (Engine::GameObject* dark = _darkColumns[at].Get()) dark->SetActive(one && i != n - 1);
        if (Engine::GameObject* bright = _brightColumns[at].Get()) bright->SetActive(one && i == n - 1);
    }
}

void NewTutorialManager::DisableColumEffects() {
    ActivateColumnBright(0);
}

void NewTutorialManager::FinishTutorial() {
    // The deck's end and the skip button can both come; the real match is set up once.
    if (_tutorialDone) return;
    // Set before DoInitialSetup, so that the setup already finds the tutorial over.
    _tutorialDone = true;
    // StopAllRoutines can cut a step off between raising this flag and dropping it, so it is
    // dropped here.
    _preparingBoard = false;
    // A step still waiting would otherwise go on to place cards or open a column in the real
    // match.
    StopAllRoutines();
    DisableAllElements();
    if (_gameManager) _gameManager->DoInitialSetup();
}

void NewTutorialManager::DisableAllElements() {
    if (NewTutorialPanel* panel = _myTutorialPanel.Get()) panel->DisablePanel();
    if (NewTutorialText* text = _myTutorialText.Get()) text->DisableText();
    if (NewTutorialHand* hand = _myTutorialHand.Get()) hand->DisableHand();
    if (NewTutorialPanel* background = _myTutorialBckg.Get()) background->DisablePanel();
    EnableColumns();
    DisableColumEffects();
    Show(_pointsBox, false);
    Show(_undoBox, false);
    if (Engine::Button* skip = _skipButton.Get()) skip->gameObject()->SetActive(false);
}

// Reverses the closing of the columns and clears the points they show from the lessons.
void NewTutorialManager::EnableColumns() {
    for (int n = 1; n <= 4; ++n)
        if (CardContainerGame* column = Column(n)) {
            column->SetTapsEnabled(true);
            column->ClearPoints();
        }
}

// The texts are used up in order by steps 1, 3, 4, 6, 9, 10, 11, 13, 17, 19 and 21, which take
// indices 0 to 10. One more call in an earlier step would shift the later lessons; a call past the
// end leaves the last text standing.
void NewTutorialManager::ChangeText() {
    if (_textCount < 0 || _textCount >= NewTutorialLocalization::TEXTS) return;
    m_shownText = _tempStrings[static_cast<std::size_t>(_textCount)];
    if (NewTutorialText* text = _myTutorialText.Get()) text->ChangeText(m_shownText);
    ++_textCount;
}

void NewTutorialManager::OpenColumn(int n, bool playHand) {
    if (playHand)
        if (NewTutorialHand* hand = _myTutorialHand.Get()) hand->PlayTap();
    ActivateColumnBright(n);
    if (CardContainerGame* column = Column(n)) column->SetTapsEnabled(true);
}

void NewTutorialManager::SetHandOn(int marker) {
    if (NewTutorialHand* hand = _myTutorialHand.Get()) hand->SetHandPosition(MarkerPosition(marker));
}

// The start is given, not read from the hand, so each move has to begin where the last one ended:
// step 3 goes 1 to 2, step 4 goes 2 to 1, step 5 goes 1 to 3.
Engine::Routine NewTutorialManager::MoveHand(int from, int to, float time) {
    if (NewTutorialHand* hand = _myTutorialHand.Get()) co_await hand->MoveTo(MarkerPosition(from), MarkerPosition(to), time);
}

// Plays whatever card is current, so the counts in Step and the order of the deck belong together.
// The script uses 52 cards: 4, 6, 13 and 11 laid here make 34, and the player's taps add 18, not
// counting the one of step 5 that is undone.
Engine::Routine NewTutorialManager::Place(int column, int cards) {
    CardContainerGame* target = Column(column);
    for (int i = 0; i < cards && _board && target; ++i) {
        // A completed or busted column clears before the next card comes up.
        co_await Engine::WaitUntil([this] {
            return _board->_currentPlayableCard && _board->_currentPlayableCard->GetCard() && !_board->AnyCardInMovement;
        });
        _board->OnContainerHasBeenClicked(target);
    }
}

Engine::Routine NewTutorialManager::Step(int step) {
    if (step == 0) {
        // Started on waking, before the panel for the screen is chosen.
        co_await Engine::WaitSeconds(3.0f);
        // No input ends step 0, so it moves the number on itself; ChangeStep only reads it.
        ++_stepsNum;
        ChangeStep();
        co_return;
    }
    NewTutorialPanel* panel = _myTutorialPanel.Get();
    NewTutorialText* text = _myTutorialText.Get();
    NewTutorialHand* hand = _myTutorialHand.Get();
    NewTutorialPanel* background = _myTutorialBckg.Get();
    // The cases below use all four without further checks.
    if (!panel || !text || !hand || !background) {
        Engine::Debug::LogError("Sumtor: the tutorial's panel, text, hand or background is missing");
        co_return;
    }
    // Alongside: started, not waited for.
    auto alongside = [this](Engine::Routine routine) { StartRoutine(std::move(routine)); };
    // The background covers the table before the flag goes up, and the flag drops only after it
    // has faded out. As a coroutine lambda it reads its captures from the closure in Step's frame,
    // so it has to be awaited here and not left running after Step returns.
    auto prepare = [this, background](bool on) -> Engine::Routine {
        if (on) {
            co_await background->FadeIn();
            _preparingBoard = true;
            co_await Engine::WaitSeconds(0.4f);
        } else {
            co_await background->FadeOut();
            _preparingBoard = false;
        }
    };
    // Text and panel fade in alongside while only the hand's fade is awaited. The text is swapped
    // first, so the new one is what fades in.
    auto showLesson = [this, panel, text, hand]() -> Engine::Routine {
        ChangeText();
        StartRoutine(text->FadeIn());
        StartRoutine(panel->FadeIn());
        co_await hand->FadeIn();
    };
    // Returns at once; a step that needs the fades to be over has to wait for itself.
    auto hideAll = [&] {
        alongside(text->FadeOut());
        alongside(panel->FadeOut());
        alongside(hand->FadeOut());
    };
    switch (step) {
        case 1:
            ChangeText();
            co_await panel->FadeIn();
            co_await Engine::WaitSeconds(0.4f);
            co_await text->FadeIn();
            co_await Engine::WaitSeconds(0.5f);
            co_await hand->FadeIn();
            hand->PlayTap();
            co_await Engine::WaitSeconds(0.3f);
            // The tap was already played above, so OpenColumn is told not to play it again.
            OpenColumn(1, false);
            break;
        case 2:
            co_await Engine::WaitSeconds(0.8f);
            OpenColumn(1);
            break;
        case 3:
            alongside(text->FadeOut());
            co_await MoveHand(1, 2, 0.8f);
            ChangeText();
            co_await text->FadeIn();
            co_await Engine::WaitSeconds(1.2f);
            OpenColumn(2);
            break;
        case 4:
            alongside(text->FadeOut());
            ChangeText();
            co_await MoveHand(2, 1, 0.8f);
            co_await text->FadeIn();
            Show(_pointsBox, true);
            OpenColumn(1);
            break;
        case 5:
            alongside(text->FadeOut());
            alongside(panel->FadeOut());
            co_await Engine::WaitSeconds(0.8f);
            // The box that step 4 showed stays up through the player's tap and goes here.
            Show(_pointsBox, false);
            co_await MoveHand(1, 3, 0.8f);
            OpenColumn(3);
            break;
        case 6:
            ChangeText();
            alongside(panel->FadeIn());
            co_await text->FadeIn();
            Show(_undoBox, true);
            co_await MoveHand(3, UNDO_MARKER, 1.2f);
            co_await Engine::WaitSeconds(0.4f);
            hand->PlayTap();
            // Opens the undo button instead of a column, so the script goes on through
            // StepAfterUndo.
            if (Engine::Button* undo = _undoButton.Get()) undo->SetInteractable(true);
            break;
        case 7:
            co_await MoveHand(UNDO_MARKER, 2, 1.2f);
            Show(_undoBox, false);
            OpenColumn(2);
            break;
        case 8:
            co_await Engine::WaitSeconds(0.4f);
            OpenColumn(2);
            break;
        case 9:
            co_await Engine::WaitSeconds(2.0f);
            hideAll();
            co_await prepare(true);
            // Four cards laid here and the player's own make the five that this lesson's text
            // speaks of.
            co_await Place(2, 4);
            co_await prepare(false);
            co_await showLesson();
            OpenColumn(2);
            break;
        case 10:
            hideAll();
            co_await Engine::WaitSeconds(2.0f);
            // Moved while faded out, so that the hand appears on column 1 without a visible slide.
            SetHandOn(1);
            co_await showLesson();
            co_await Engine::WaitSeconds(0.6f);
            OpenColumn(1);
            break;
        case 11:
            co_await Engine::WaitSeconds(2.0f);
            hideAll();
            // The same order as prepare(true), written out so that the hand can be moved once the
            // background is up.
            co_await background->FadeIn();
            SetHandOn(2);
            _preparingBoard = true;
            co_await Engine::WaitSeconds(0.4f);
            co_await Place(2, 4);
            co_await Place(3, 2);
            co_await prepare(false);
            co_await showLesson();
            OpenColumn(2);
            break;
        case 12:
            co_await Engine::WaitSeconds(2.0f);
            alongside(text->FadeOut());
            alongside(panel->FadeOut());
            co_await MoveHand(2, 3, 0.8f);
            co_await Engine::WaitSeconds(0.6f);
            OpenColumn(3);
            break;
        case 13:
            alongside(hand->FadeOut());
            co_await Engine::WaitSeconds(2.0f);
            co_await background->FadeIn();
            SetHandOn(3);
            _preparingBoard = true;
            co_await Engine::WaitSeconds(0.4f);
            co_await Place(1, 3);
            co_await Place(2, 4);
            co_await Place(3, 3);
            co_await Place(4, 3);
            co_await prepare(false);
            co_await showLesson();
            OpenColumn(3);
            break;
        // The braces give the index its own scope; without them the later labels would jump past
        // its initialisation, which C++ does not allow.
        case 14:
        case 15:
        case 16: {
            // Col 4, then col 2, then col 1, each from the last one.
            static constexpr int FROM[] = {3, 4, 2};
            static constexpr int TO[] = {4, 2, 1};
            // Step 15 gives index 1, which moves the hand from column 4 to column 2.
            const auto at = static_cast<std::size_t>(step - 14);
            co_await Engine::WaitSeconds(0.8f);
            co_await MoveHand(FROM[at], TO[at], 0.8f);
            OpenColumn(TO[at]);
            break;
        }
        case 17:
            co_await Engine::WaitSeconds(2.0f);
            hideAll();
            co_await background->FadeIn();
            SetHandOn(2);
            _preparingBoard = true;
            co_await Engine::WaitSeconds(0.4f);
            // Called before the first card of the new layout goes down, so that the lesson starts
            // after the clean-up.
            if (_gameManager) _gameManager->CleanTutorialErrors();
            co_await Place(1, 2);
            co_await Place(2, 2);
            co_await Place(3, 4);
            co_await Place(4, 3);
            co_await prepare(false);
            co_await showLesson();
            OpenColumn(2);
            break;
        case 18:
            co_await Engine::WaitSeconds(0.8f);
            co_await MoveHand(2, 3, 0.8f);
            OpenColumn(3);
            break;
        case 19:
            alongside(text->FadeOut());
            alongside(panel->FadeOut());
            co_await Engine::WaitSeconds(0.8f);
            co_await MoveHand(3, 4, 0.8f);
            ChangeText();
            alongside(text->FadeIn());
            co_await panel->FadeIn();
            OpenColumn(4);
            break;
        case 20:
            co_await Engine::WaitSeconds(0.8f);
            co_await MoveHand(4, 1, 0.8f);
            OpenColumn(1);
            break;
        // Opens nothing: the last text stands for four seconds and fades. The step does not end
        // the tutorial itself; that is left to FinishTutorial.
        case 21:
            alongside(text->FadeOut());
            alongside(panel->FadeOut());
            alongside(hand->FadeOut());
            co_await Engine::WaitSeconds(0.8f);
            ChangeText();
            alongside(text->FadeIn());
            co_await panel->FadeIn();
            co_await Engine::WaitSeconds(4.0f);
            alongside(text->FadeOut());
            alongside(panel->FadeOut());
            break;
        default: break;
    }
}

}  // namespace Sumtor
