#pragma once

#include <memory>

#include "Code/Core/IModule.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/CrashReporter.h"

namespace VEDErire {

// Starts crash reporting once the SDK has confirmed its native dependencies.
class ZuvCrashReporter : public Engine::Behaviour {
public:
    void StartCrashReporting();
    void OnDestroy() override { m_alive.reset(); }

private:
    void OnDependencies(Engine::CrashReporter::DependencyStatus status);
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// Starts the crash reporter on its object.
class Module_CrashReporter : public Engine::Behaviour, public IModule {
public:
    void SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) override;
    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
