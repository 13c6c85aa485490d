#pragma once

#include <atomic>
#include <memory>

#include "Engine/Native/CrashReporter.h"

namespace Tests {

// The crash-reporting SDK's dependency check as a test sets it; it answers on the worker the
// engine runs it on. The check is process-wide: a test puts the platform's own back with
// SetDependencyCheck(nullptr) when it ends.
class FakeCrashReporterDependencies final : public Engine::CrashReporter::DependencyCheck {
public:
    Engine::CrashReporter::DependencyStatus CheckAndFix() override {
        ++checks;
        return status.load();
    }

    std::atomic<Engine::CrashReporter::DependencyStatus> status{
        Engine::CrashReporter::DependencyStatus::Available};
    std::atomic<int> checks{0};

    static std::shared_ptr<FakeCrashReporterDependencies> Install() {
        auto fake = std::make_shared<FakeCrashReporterDependencies>();
        Engine::CrashReporter::SetDependencyCheck(fake);
        return fake;
    }
};

}  // namespace Tests
