#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

// The position the server turns into a location ("utils/gpl").
struct Coordinates {
    float lat = 0;
    float lng = 0;

    Coordinates() = default;
    Coordinates(float latitude, float longitude) : lat(latitude), lng(longitude) {}

    ZUV_RECORD(Coordinates, lat, lng)
};

// Where the reverse-geocoding service is: an https base address and the key it wants. Settings,
// never constants; the key is never logged.
struct ReverseGeocodingSettings {
    std::string baseUrl;
    std::string key;

    ZUV_RECORD(ReverseGeocodingSettings, baseUrl, key)
};

// Reads the device position through the location service and turns it into country, region and
// city, either through the platform's server or through a public reverse-geocoding service, and
// records the device country in the preferences. A component on the app manager.
class GeolocationGPS : public Engine::Behaviour {
public:
    static constexpr const char* GEO_LOCATION_PLACEHOLDER = "NO_IOS_PLATFORM";
    static constexpr const char* GEO_LOCATION_ERROR = "GEO_LOCALIZATION_ERROR";
    static constexpr const char* UNKNOWN_COUNTRY = "unknown";
    static constexpr const char* SETTINGS_NAME = "ReverseGeocoding";
    static constexpr const char* GEOCODE_PATH = "/maps/api/geocode/json";
    static constexpr int LOCATION_TRIES = 5;
    static constexpr int TIME_OUT = 20;

    struct GeoData {
        std::string city;
        std::string country;
        std::string region;
        std::string country_code;

        bool operator==(const GeoData&) const = default;
        ZUV_RECORD(GeoData, city, country, region, country_code)
    };
    struct Address {
        std::string city;
        std::string country;
        std::string country_code;
        ZUV_RECORD(Address, city, country, country_code)
    };
    struct GeocodeAPI {
        Address address;
        ZUV_RECORD(GeocodeAPI, address)
    };

    // The reverse-geocoding reply; only the status, the results and their address parts are used.
    struct PlusCode {
        std::string compound_code;
        std::string global_code;
        ZUV_RECORD(PlusCode, compound_code, global_code)
    };
    struct Location {
        double lat = 0;
        double lng = 0;
        ZUV_RECORD(Location, lat, lng)
    };
    using Northeast = Location;
    using Southwest = Location;
    struct Viewport {
        Northeast northeast;
        Southwest southwest;
        ZUV_RECORD(Viewport, northeast, southwest)
    };
    using Bounds = Viewport;
    struct Geometry {
        Location location;
        std::string location_type;
        Viewport viewport;
        Bounds bounds;
        ZUV_RECORD(Geometry, location, location_type, viewport, bounds)
    };
    struct AddressComponent {
        std::string long_name;
        std::string short_name;
        std::vector<std::string> types;
        ZUV_RECORD(AddressComponent, long_name, short_name, types)
    };
    struct Result {
        std::vector<AddressComponent> address_components;
        std::string formatted_address;
        Geometry geometry;
        std::string place_id;
        PlusCode plus_code;
        std::vector<std::string> types;
        ZUV_RECORD(Result, address_components, formatted_address, geometry, place_id, plus_code, types)
    };
    struct GeoCode {
        PlusCode plus_code;
        std::vector<Result> results;
        std::string status;
        ZUV_RECORD(GeoCode, plus_code, results, status)
    };

    // An alert the component asks for. There is no popup manager yet, so it is kept here for
    // whoever shows it (and for the tests); Confirm and Back run its answers.
    struct ConfirmPopup {
        std::string title;
        std::string text;
        std::string confirmLabel;
        std::string declineLabel;
        bool showBack = true;
        bool showDecline = false;
        std::function<void()> onConfirm;
        std::function<void()> onBack;
    };

    // Keeps both callbacks (replacing earlier ones; a locating still running answers the newest)
    // and starts locating on the app manager.
    void TakeLocalization(std::function<void(bool)> callback, std::function<void()> stopCallback,
                          bool checkAndroid, bool checkCoordinatesWithServer);
    void TakeLocalization(std::function<void(bool)> callback, bool checkAndroid);
    void TakeLocalization(std::function<void(bool)> callback, bool checkAndroid,
                          bool checkCoordinatesWithServer);

    // The server lookup's answer: success answers true and keeps the callbacks; failure answers
    // false and clears them.
    void OnGeolocationByServerLoaded(bool success);

    // These answer false (when a callback is set) and clear both callbacks.
    void GoBack();
    void CloseGeolocationPopup();
    void OnErrorConfirm();
    void OnConfirmRedirectionToSettings();
    // Runs the stop callback once.
    void DoStopCallback();
    void CleanCallbacks();
    // Opening the device's settings is not offered; the redirect popup's confirm answers false.
    void OpenSettingsCallback() {}

    void ShowGeolocationErrorPopUp();
    void ShowRedirectToSettingsPopUp();

    // The last result of the reverse-geocoding service.
    GeoData CurrentGeoData;

    const std::optional<ConfirmPopup>& shownPopup() const { return m_popup; }
    int popupCount() const { return m_popupCount; }

    // The reverse-geocoding address for a position: base + path + the percent-encoded "latlng"
    // and "key" values. Empty when the base address is missing or not https.
    static std::string GeocodeUrl(const ReverseGeocodingSettings& settings, const std::string& latitude,
                                  const std::string& longitude);

private:
    Engine::Routine FindLocalization(bool checkAndroid, bool checkCoordinatesWithServer);
    // Location could not be taken on the device: the country becomes "unknown" (unless one is
    // stored), the alert is shown and the caller answered false.
    void FailOnDevice(bool redirectToSettings, const std::string& why);
    void Answer(bool success);
    void SetDeviceCountry(const std::string& country, bool save);
    void ShowPopup(ConfirmPopup popup);

    std::function<void(bool)> m_callback;
    std::function<void()> m_stopCallback;
    std::optional<ConfirmPopup> m_popup;
    int m_popupCount = 0;
};

}  // namespace VEDErire
