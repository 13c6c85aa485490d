/*
 * Holds the shared names under which notices are sent and listened for, so that sender and
 * listener can't drift apart in spelling.
 */
#pragma once

#include "Games/Vokat/ModelsId.h"

namespace VOKAT {

// The names of the scene bus's notices; each text is its own name.
struct EventConstants {
    // This name and SEND_END_SCORE come from Kit, so notices shared with the kit keep one
    // definition; the others belong to this game alone.
    static constexpr const char* CHANGED_STATE = Kit::CHANGED_STATE_NOTICE;
    static constexpr const char* ADD_CHARACTER = "ADD_CHARACTER";
    static constexpr const char* REMOVE_CHARACTER = "REMOVE_CHARACTER";
    static constexpr const char* UPDATE_ONE_LETTER = "UPDATE_ONE_LETTER";
    static constexpr const char* SHAKE_ROW = "SHAKE_ROW";
    static constexpr const char* UPDATE_ROW_STATES = "UPDATE_ROW_STATES";
    static constexpr const char* SHOW_MESSAGE = "SHOW_MESSAGE";
    static constexpr const char* TIMER_EXPIRED = "TIMER_EXPIRED";
    static constexpr const char* SECOND_ELAPSED = "SECOND_ELAPSED";
    static constexpr const char* MILLISECOND_ELAPSED = "MILLISECOND_ELAPSED";
    static constexpr const char* UPDATE_SCORE = "UPDATE_SCORE";
    static constexpr const char* SEND_END_SCORE = Kit::SEND_END_SCORE_NOTICE;
    static constexpr const char* BOOSTER_USED = "BOOSTER_USED";
};

}  // namespace VOKAT
