#pragma once

namespace Pool {

// The keys the pool game keeps in the engine's stored preferences. No other game uses these
// names, so they stand without the game's prefix. Each reader gives its own default when a key
// is absent; the three switches count as on (1).
struct PoolPreferences {
    static constexpr const char* MUSIC_VOLUME = "volumenMusica";          // float
    static constexpr const char* EFFECTS_VOLUME = "volumenEfectos";       // float
    static constexpr const char* CROWD = "crowd";                         // int, 1 on, 0 off
    static constexpr const char* VIBRATE = "vibrate";                     // int, 1 on, 0 off
    static constexpr const char* GUIDES = "guides";                       // int, 1 on, 0 off
    static constexpr const char* LANGUAGE = "language";                   // "Spanish", "French" or "English"
    static constexpr const char* FIRST_TUTORIAL = "primeraVezTutorialA";  // int
    static constexpr const char* NICK = "nick";                           // the local player id
    static constexpr int SWITCH_DEFAULT = 1;
};

}  // namespace Pool
