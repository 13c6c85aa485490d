/*
 * Holds the text the recording stages share: path templates, error codes with their messages, and
 * the labels of a crash report. The templates and some messages carry numbered placeholders that
 * StringUtilities::FormatPlaceholders fills. A code and its message have the same identifier in
 * two namespaces, so a caller passes, for example, ErrorCodes::ERS004 together with
 * ErrorMessages::ERS004.
 */
#pragma once

namespace VEDErire::RecordScreen::Constants {

// Paths of the rig's files; {0} is the private data folder, {1} a recording's folder name, {2} a
// frame index.
namespace Paths {
inline constexpr const char* HOME_PATH_FORMAT = "{0}/movies";
inline constexpr const char* HOME_INFO_PATH_FORMAT = "{0}/movies/info.zuv";
inline constexpr const char* DIR_PATH_FORMAT = "{0}/movies/{1}";
inline constexpr const char* DIR_FRAMES_PATH_FORMAT = "{0}/movies/{1}/frames";
// Frame files are named by their plain index, without an extension: index 12 of folder abc gives
// {0}/movies/abc/frames/12. Movie::Load finds them again by counting up from 0.
inline constexpr const char* FILE_FRAME_PATH_FORMAT = "{0}/movies/{1}/frames/{2}";
inline constexpr const char* FILE_VIDEO_PATH_FORMAT = "{0}/movies/{1}/video.mp4";
inline constexpr const char* FILE_INFO_PATH_FORMAT = "{0}/movies/{1}/info.zuv";
// Here {0} takes a complete folder path, so the template adds no "movies" part of its own.
inline constexpr const char* FILE_INFO_PATH_FORMAT_FOR_DIR_PATH = "{0}/info.zuv";
}  // namespace Paths

namespace ErrorCodes {
inline constexpr const char* ERS001 = "ERS001";
inline constexpr const char* ERS002 = "ERS002";
inline constexpr const char* FERS002 = "FERS002";
// The Q and T codes hold the same text, so a reported code does not tell them apart.
inline constexpr const char* ERS003Q = "ERS003";
inline constexpr const char* ERS003T = "ERS003";
inline constexpr const char* FERS003 = "FERS003";
inline constexpr const char* ERS004 = "ERS004";
inline constexpr const char* ERS005 = "ERS005";
inline constexpr const char* ERS006 = "ERS006";
inline constexpr const char* ERS007 = "ERS007";
}  // namespace ErrorCodes

namespace ErrorMessages {
// Movie::AddFrame fills {0} with the frame's file path, not with its index.
inline constexpr const char* ERS001 = "Error saving frame {0}";
inline constexpr const char* ERS002 = "Error Assembing movie";
inline constexpr const char* FERS002 =
    "Fatal Error Assembing movie, too many tries we can't recover the movie";
inline constexpr const char* ERS003Q = "Error Uploading movie";
inline constexpr const char* ERS003T = "Error Uploading movie";
inline constexpr const char* FERS003 = "Fatal Error Uploading movie";
inline constexpr const char* ERS004 =
    "Error movie directory not found, file hierarchy could be altered by other process";
inline constexpr const char* ERS005 = "The device is not connected to the internet";
inline constexpr const char* ERS006 = "The info.zuv file has been edited";
inline constexpr const char* ERS007 =
    "Fatal error movie file not found for match {0}, file could be deleted by other task";
}  // namespace ErrorMessages

namespace AnalyticsKeys {
inline constexpr const char* ERROR_CODE = "Error Code";
inline constexpr const char* MESSAGE = "Message";
inline constexpr const char* DEVICE_ID = "Device ID";
inline constexpr const char* MATCH_ID = "Match ID";
inline constexpr const char* USER_ID = "User ID";
inline constexpr const char* USER_NICKNAME = "User Nickname";
inline constexpr const char* USER_EMAIL = "User Email";
inline constexpr const char* STACK_TRACE = "StackTrace";
inline constexpr const char* GAME_ID = "Game ID";
inline constexpr const char* GAME_NAME = "Game Name";
}  // namespace AnalyticsKeys

}  // namespace VEDErire::RecordScreen::Constants
