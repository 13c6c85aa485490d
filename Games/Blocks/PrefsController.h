#pragma once

#include "Engine/Core/Component.h"

namespace QNU {

// The first start's sound switches, and the flags read from them.
class PrefsController final : public Engine::Behaviour {
public:
    static constexpr const char* IS_MUSIC = "ISMUSIC";
    static constexpr const char* IS_SOUND = "ISSOUND";

    // Stores 1 under the key when it is absent.
    static void SetKeyPrefs(const char* key);
    void Start() override;
};

// An object only developer builds keep: it switches itself off when QA_BUILD is not set.
class QABuildHelper final : public Engine::Behaviour {
public:
    void Start() override;
};

}  // namespace QNU
