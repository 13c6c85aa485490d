#pragma once

#include <array>
#include <string>

namespace QNU {

// The game's run flags, match state and counters, shared by everything of the block puzzle. They
// live for the process: a new match starts from what the shell's reset left.
struct AppConfig {
    AppConfig() = delete;

    static inline bool IS_ZUV_SDK = true;
    // QA-only objects stay only in developer builds.
#ifdef ZUV_DEVELOPER_TOOLS
    static inline bool QA_BUILD = true;
#else
    static inline bool QA_BUILD = false;
#endif
    static inline bool IS_SOUND_ON = true;
    static inline bool IS_MUSIC_ON = true;
    static inline std::string SOUND_CLIP;
    static inline bool IS_PLAYING = false;
    static inline bool IS_GAMEOVER = false;
    static inline bool IS_TUTORIAL = false;
    static inline int CURRENT_STREAK = 0;
    static inline int TOTAL_STREAK = 0;
    static inline int TOTAL_COMBO = 0;
    static inline int SCORE = 0;
    static inline int FINAL_SCORE = 0;
    // Empty while playing, "PAUSE", "QUIT_GAME" or "GAMEOVER".
    static inline std::string ACTIVE_PANEL;
    static inline bool IS_BUTTON_ACTIVE = false;
    static inline float BUTTON_REFRESH_RATE = 0.2f;
    static inline bool IS_TOUCH = false;
    static inline int TUT_PAGE = 0;
    static inline bool IS_PAGE_TURNING = false;
    static inline bool IS_TOUCHING = false;
    static inline bool IS_FORCE_QUIT = false;
    static const std::array<std::string, 5> tutdescription_en;
    static const std::array<std::string, 5> tutdescription_es;
    static const std::array<std::string, 5> tutdescription_fr;

    // The match flags and counters back to a new match's values (the shell's reset).
    static void ResetStat();
};

// The score constants and the colour number (1 to 6) of the shape being dragged.
struct GameData {
    GameData() = delete;

    static constexpr std::array<int, 6> BLOCK_SCORE{10, 15, 20, 25, 30, 35};
    static constexpr int SCORE_PER_LINE = 100;
    static constexpr int STREAK_SCORE = 300;
    static constexpr int COMBO_SCORE = 100;
    static inline int SELECTED_BLOCK_ID = 0;

    // Points per cell of colour number id; 0 outside 1 to 6.
    static int BlockScore(int id);
};

}  // namespace QNU
