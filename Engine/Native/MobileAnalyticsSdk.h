#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// The mobile-analytics service's SDK: named events with typed parameters (text, floating-point,
// integer). A back end (the phone's plug-in, or a test's fake) can be installed per application;
// without one the events are kept, so that the app and its tests can see them.
class MobileAnalyticsSdk {
public:
    // The service's standard purchase event and its parameters.
    static constexpr const char* EVENT_PURCHASE = "purchase";
    static constexpr const char* PARAMETER_CURRENCY = "currency";
    static constexpr const char* PARAMETER_VALUE = "value";

    struct Parameter {
        std::string name;
        std::variant<std::string, double, std::int64_t> value;
        bool operator==(const Parameter&) const = default;
    };
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
        bool operator==(const Event&) const = default;
    };

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    };

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

    // The default back end's events, the latest ones (empty while another back end is installed).
    static std::vector<Event> KeptEvents();
    // None: back to the default, which keeps what it is told.
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
