/*
 * Keeps a tree of volume groups rooted at Master and turns it into linear gains. Volumes stay in
 * decibels until EffectiveGain walks from a group up through its parents and multiplies. Exposed
 * parameters are a second route to the same volumes: they resolve to a group name and go through
 * SetGroupVolume and GroupVolume, so the same clamping applies. A group must exist before it gets
 * children or is exposed.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {

AudioMixer::AudioMixer() {
    // The root has an empty parent. No group can have an empty name, so looking that parent up
    // fails and ends the walk in EffectiveGain.
    m_groups[MASTER] = {};
}

AudioMixer& AudioMixer::Get() {
    return Application::Current().Service<AudioMixer>();
}

bool AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    if (name.empty() || m_groups.contains(name)) {
        Debug::LogError("AudioMixer: cannot add the group '" + name + "': the name is empty or taken");
        return false;
    }
    // A new group can hang only under an older one, so no loop can form.
    if (!m_groups.contains(parent)) {
        Debug::LogError("AudioMixer: cannot add '" + name + "' under the unknown group '" + parent + "'");
        return false;
    }
    m_groups[name] = {parent, 0};
    return true;
}

bool AudioMixer::HasGroup(const std::string& name) const {
    return m_groups.contains(name);
}

std::vector<std::string> AudioMixer::groups() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : m_groups) names.push_back(name);
    return names;
}

bool AudioMixer::SetGroupVolume(const std::string& group, float decibels) {
    auto it = m_groups.find(group);
    if (it == m_groups.end()) {
        Debug::LogWarning("AudioMixer: no group '" + group + "' to set the volume of");
        return false;
    }
    // NaN and both infinities become 0 dB; clamp alone would let NaN through into the gains.
    it->second.decibels = std::isfinite(decibels) ? std::clamp(decibels, MIN_DB, MAX_DB) : 0;
    return true;
}

float AudioMixer::GroupVolume(const std::string& group) const {
    auto it = m_groups.find(group);
    return it == m_groups.end() ? 0 : it->second.decibels;
}

float AudioMixer::EffectiveGain(const std::string& group) const {
    std::string name = group.empty() ? MASTER : group;
    if (!m_groups.contains(name)) {
        if (std::find(m_reportedUnknown.begin(), m_reportedUnknown.end(), name) == m_reportedUnknown.end()) {
            m_reportedUnknown.push_back(name);
            Debug::LogWarning("AudioMixer: no group '" + name + "'; its sources play through Master");
        }
        name = MASTER;
    }
    // Adding decibels is multiplying gains: a group at -20 dB under Master at -20 dB gives 0.1 *
    // 0.1 = 0.01. A group at MIN_DB gives 0 and silences everything beneath it.
    float gain = 1;
    // Parents are known when a group is added, so the walk ends at Master.
    for (auto it = m_groups.find(name); it != m_groups.end(); it = m_groups.find(it->second.parent))
        gain *= DecibelsToLinear(it->second.decibels);
    return gain;
}

bool AudioMixer::ExposeVolume(const std::string& group, const std::string& parameter) {
    if (!m_groups.contains(group) || parameter.empty()) {
        Debug::LogError("AudioMixer: cannot expose '" + parameter + "' for the group '" + group + "'");
        return false;
    }
    m_parameters[parameter] = group;
    return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = m_parameters.find(parameter);
    if (it == m_parameters.end()) {
        Debug::LogWarning("AudioMixer: no exposed parameter '" + parameter + "'");
        return false;
    }
    return SetGroupVolume(it->second, decibels);
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = m_parameters.find(parameter);
    if (it == m_parameters.end()) return false;
    decibels = GroupVolume(it->second);
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    return SetFloat(parameter, 0);
}

float AudioMixer::DecibelsToLinear(float decibels) {
    if (decibels <= MIN_DB) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
    // The negated test also catches NaN, besides zero and negatives.
    if (!(linear > 0)) return MIN_DB;
    return std::max(MIN_DB, 20.0f * std::log10(linear));
}

}  // namespace Engine
