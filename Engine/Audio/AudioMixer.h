#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {

// Groups that sources play into, each with a volume in decibels and a parent; a group's gain is
// its own times its parents'. "Master" always exists. Parameters exposed by name let settings
// screens set a group's volume without knowing the tree.
class AudioMixer {
public:
    static constexpr const char* MASTER = "Master";
    // Volumes are clamped to this range; the floor counts as silence.
    static constexpr float MIN_DB = -80;
    static constexpr float MAX_DB = 20;

    AudioMixer();

    // The application's mixer.
    static AudioMixer& Get();

    // False with a log line when the name is taken or empty, or the parent is unknown.
    bool AddGroup(const std::string& name, const std::string& parent = MASTER);
    bool HasGroup(const std::string& name) const;
    std::vector<std::string> groups() const;

    bool SetGroupVolume(const std::string& group, float decibels);
    float GroupVolume(const std::string& group) const;  // 0 dB for an unknown group
    // The linear gain of a group down from Master; an empty name is Master, an unknown one is
    // logged once and plays as Master.
    float EffectiveGain(const std::string& group) const;

    // Names a group's volume as a parameter.
    bool ExposeVolume(const std::string& group, const std::string& parameter);
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;
    // Back to 0 dB.
    bool ClearFloat(const std::string& parameter);

    static float DecibelsToLinear(float decibels);
    // Silence (and below) gives MIN_DB.
    static float LinearToDecibels(float linear);

private:
    struct Group {
        std::string parent;
        float decibels = 0;
    };
    std::map<std::string, Group> m_groups;
    std::map<std::string, std::string> m_parameters;  // parameter -> group
    mutable std::vector<std::string> m_reportedUnknown;
};

}  // namespace Engine
