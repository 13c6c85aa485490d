/*
 * Names the notices through which the game data and the presenters talk without knowing each
 * other. Sender and listener meet by the same constant, and the type noted beside it is what the
 * listener's method must accept; THERE_IS_BINGO, for example, is sent with a bool and received by
 * EnableBingoButton(bool). A changed payload type therefore has to be changed at every sender and
 * listener together.
 */
#pragma once

namespace Bingo::EventConstants {

// The notices of the play scene's bus; each is raised with one payload kind only.
inline constexpr const char* CHANGED_STATE = "changedState";                 // State
inline constexpr const char* MILISECOND_ELAPSED = "milisecondElapsed";       // float
inline constexpr const char* SECOND_ELAPSED = "secondElapsed";               // int
inline constexpr const char* SAY_NUMBER = "sayNumber";                       // int
inline constexpr const char* SAY_NUMBER_GOLD_BALL = "sayNumberGoldBall";     // int
// True while an unclaimed pattern is waiting, and possibly several times in a row; false after a
// claim or when a check finds nothing.
inline constexpr const char* THERE_IS_BINGO = "thereIsBingo";                // bool
// Raised once for each card that gains patterns in a claim, carrying these patterns and the card's
// index.
inline constexpr const char* CALL_BINGO = "callBingo";                       // WinConditionsCard
// Carries the new total, not the points just added.
inline constexpr const char* INCREASE_SCORE = "increaseScore";               // int
// Carries a step: GameData sends 0.25 to 1 for a good mark and -1 for a failed one.
inline constexpr const char* FILL_EXP = "fillExp";                           // float
inline constexpr const char* BLOCK_BOOSTERS = "blockBoosters";
inline constexpr const char* OPEN_GOLD_BALL_POPUP = "openGoldBallPopup";
inline constexpr const char* OPEN_FREE_MARK_POPUP = "openFreeMarkPopup";
inline constexpr const char* OPEN_GG_MARK_POPUP = "openGGMarkPopup";
inline constexpr const char* OPEN_FREE_MARK_POPUP_X_FREE_MARKS = "openFreeMarkPopupXFreeMarks";  // int
inline constexpr const char* SELECT_GOLD_BALL = "selectGoldBall";
inline constexpr const char* SELECT_GOLD_BALL_NUMBER = "selectGoldBallNumber";  // int
inline constexpr const char* CLOSE_GOLD_BALL_POPUP = "closeGoldBallPopup";
inline constexpr const char* CLOSE_FREE_MARK_POPUP = "closeFreeMarkopup";
inline constexpr const char* CLOSE_GG_MARK_POPUP = "closeGGMarkopup";
inline constexpr const char* SECOND_GOLD_BALL_ELAPSED = "secondGoldBallElapsed";          // int
inline constexpr const char* SECOND_GOLD_BALL_MARK_ELAPSED = "secondGoldBallMarkElapsed";  // int
inline constexpr const char* SECOND_FREE_MARK_ELAPSED = "secondFreeMarkElapsed";          // int
inline constexpr const char* SECOND_GG_MARK_ELAPSED = "secondGGMarkElapsed";              // int
inline constexpr const char* SECOND_X2_ELAPSED = "secondX2Elapsed";                       // int
inline constexpr const char* START_X2 = "start_X2";
inline constexpr const char* FINISH_X2 = "finish_X2";
inline constexpr const char* SELECT_FREE_MARK_BALL = "selectFreeMarkBall";  // int
inline constexpr const char* STOP_BALL_SHOWER = "stopBallShower";
inline constexpr const char* RESUME_BALL_SHOWER = "resumeBallShower";
inline constexpr const char* STOP_BALL_SHOWER_TUTORIAL = "stopBallShowerTutorial";
inline constexpr const char* SHOW_BINGO_CARD = "showBingoCard";  // int
inline constexpr const char* ADD_TIME_BONUS = "addTimeBonus";
inline constexpr const char* SEND_END_SCORE = "sendEndScore";
inline constexpr const char* TUTORIAL = "TUTORIAL";  // text: "check", "CLICK", "BINGOBUTTON"

}  // namespace Bingo::EventConstants
