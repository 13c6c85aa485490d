#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Native/Permission.h"

namespace Engine {

enum class LocationServiceStatus { Stopped = 0, Initializing = 1, Running = 2, Failed = 3 };

// The last fix of the location service.
struct LocationInfo {
    float latitude = 0;
    float longitude = 0;
    float altitude = 0;
    float horizontalAccuracy = 0;
    double timestamp = 0;
};

// What the device's location service does in a test. A desktop has none: without a script the
// user has not enabled it, the permission is refused and starting it fails.
struct LocationScript {
    enum class Answer { Position, Failed, NoAnswer };

    // Whether the user has switched location on for the app; when not, the app asks for the
    // runtime permission first.
    bool enabledByUser = true;
    bool grantPermission = true;
    Answer answer = Answer::Position;
    float latitude = 0;
    float longitude = 0;
    // Start() answers (Running or Failed) this many frames later; NoAnswer stays Initializing.
    int answerAfterFrames = 2;

    static LocationScript At(float latitude, float longitude);
    // Location off and the permission refused.
    static LocationScript Denied();
    // The service cannot start.
    static LocationScript Failing();
    // The service keeps initialising and never gives a fix.
    static LocationScript NoAnswer();
};

// The device's location service. Answers on the main loop: Start() changes the status in a later
// frame, never at once. Main thread only.
class LocationService {
public:
    static bool isEnabledByUser();
    static LocationServiceStatus status();
    // The last fix; zeros until the service has run.
    static LocationInfo lastData();
    static void Start();
    static void Stop();

    // nullopt gives the device's own service back (none on a desktop) and forgets the counts.
    static void SetForTests(std::optional<LocationScript> script);
    static int StartCount();
};

}  // namespace Engine
