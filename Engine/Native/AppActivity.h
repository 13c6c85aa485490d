#pragma once

#include <vector>

namespace Engine {

// What the app can ask of the operating system about itself: on Android, to move its activity
// behind the others (the app goes on running in the background); elsewhere, to quit. No Android
// runs here: moving to the background is only recorded. Quitting asks the application to stop,
// which ends its frame loop cleanly. Every call is recorded, so that tests can see it; tests
// choose the platform with Device::SetPlatformForTests.
class AppActivity {
public:
    enum class Call { MoveTaskToBack, Quit };

    // The activity's moveTaskToBack(true) through the Android bridge.
    static void MoveTaskToBack();
    // Application::Quit on the running application; without one only the call is recorded.
    static void Quit();

    static const std::vector<Call>& recorded();
    static void ClearRecorded();
};

}  // namespace Engine
