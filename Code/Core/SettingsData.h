#pragma once

namespace VEDErire {

// Sound and vibration switches as one record. The stored settings are preferences; nothing else
// reads this.
class SettingsData {
public:
    bool AppMusic() const { return m_appMusic; }
    void SetAppMusic(bool on) { m_appMusic = on; }
    bool GamesMusic() const { return m_gamesMusic; }
    void SetGamesMusic(bool on) { m_gamesMusic = on; }
    bool Sounds() const { return m_sounds; }
    void SetSounds(bool on) { m_sounds = on; }
    bool Vibrations() const { return m_vibrations; }
    void SetVibrations(bool on) { m_vibrations = on; }

private:
    bool m_appMusic = false;
    bool m_gamesMusic = false;
    bool m_sounds = false;
    bool m_vibrations = false;
};

}  // namespace VEDErire
