/*
 * Gives the match's sound effects one shared name each, as compile-time strings handed to the
 * audio controller's PlaySoundEffect, so that a misspelt constant fails to build where a misspelt
 * literal would go unnoticed until it is played.
 */
#pragma once

namespace Bingo::GameSoundsType {

// The ids of the audio controller's sounds table; a clip missing from Assets/ plays nothing.
inline constexpr const char* Button = "Button";
inline constexpr const char* Claps = "Claps";
inline constexpr const char* ShowPopup = "Show Popup";
inline constexpr const char* HidePopup = "Hide Popup";
inline constexpr const char* HideNinja = "Hide Ninja";
inline constexpr const char* ShowInfo = "Show Info";
inline constexpr const char* CellOk = "CellOk";
inline constexpr const char* Fail = "Fail";
inline constexpr const char* BeginButton = "BeginButton";
inline constexpr const char* BonusAvailable = "BonusAvailable";
inline constexpr const char* FreeMark = "FreeMark";
inline constexpr const char* GoldBall = "GoldBall";
inline constexpr const char* TapWood = "TapWood";
inline constexpr const char* Bingo = "Bingo";
inline constexpr const char* Scoring = "Scoring";
inline constexpr const char* TimeAlert = "TimeAlert";
inline constexpr const char* AddTime = "AddTime";
inline constexpr const char* DoublePoints = "DoublePoints";
// The final score sheet plays these seven notes in this order, one for each line as it fades in.
inline constexpr const char* Do = "Do";
inline constexpr const char* Re = "Re";
inline constexpr const char* Mi = "Mi";
inline constexpr const char* Fa = "Fa";
inline constexpr const char* Sol = "Sol";
inline constexpr const char* La = "La";
inline constexpr const char* Si = "Si";
inline constexpr const char* Bombo = "Bombo";
inline constexpr const char* BingoToCall = "BingoToCall";
inline constexpr const char* ShowNewBall = "ShowNewBall";
inline constexpr const char* FillBar = "FillBar";
// The digit is the number on the sign: the opening countdown plays INIT3, INIT2, INIT1 and then
// GO, and the last seconds of play use the three numbers again.
inline constexpr const char* INIT1 = "INIT1";
inline constexpr const char* INIT2 = "INIT2";
inline constexpr const char* INIT3 = "INIT3";
inline constexpr const char* GO = "GO";
inline constexpr const char* BINGOWORD = "BINGOWORD";

}  // namespace Bingo::GameSoundsType
