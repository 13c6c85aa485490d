/*
 * Finds the player's country from the device position and tells the caller through a stored
 * callback. TakeLocalization keeps the callbacks and starts the FindLocalization routine, which
 * asks for permission, waits for a position, and then either hands the coordinates to the server
 * or looks up the address itself. The country goes to the local data and, after a successful
 * lookup, to the player data as well. Failures that end the search show a popup and answer false
 * through Answer, which also clears both callbacks.
 */
#include "Code/Core/GeolocationGPS.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/GeolocationData.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/LocationService.h"
#include "Engine/Net/WebRequest.h"

namespace VEDErire {
namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

bool HasType(const GeolocationGPS::AddressComponent& component, std::string_view type) {
    for (const std::string& t : component.types)
        if (t == type) return true;
    return false;
}

// Null when there is no manager; callers test the result before using it.
DataManager* Data() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

}  // namespace

void GeolocationGPS::TakeLocalization(std::function<void(bool)> callback, std::function<void()> stopCallback,
                                      bool checkAndroid, bool checkCoordinatesWithServer) {
    Engine::Debug::Log(std::string("TakeLocalization _checkCoordinatesWithServer ") +
                       TrueFalse(checkCoordinatesWithServer));
    // Stored before the routine starts, because the routine reads them from the members. A second
    // call replaces the callbacks of a search still under way.
    m_callback = std::move(callback);
    m_stopCallback = std::move(stopCallback);
    ZUVManager* manager = ZUVManager::Instance();
    // The manager runs the routine when there is one; otherwise this object runs it itself.
    if (manager)
        manager->StartRoutine("FindLocalization", FindLocalization(checkAndroid, checkCoordinatesWithServer));
    else
        StartRoutine("FindLocalization", FindLocalization(checkAndroid, checkCoordinatesWithServer));
}

// The empty stop callback is skipped by DoStopCallback, and the final false selects the address
// lookup from here over the server check.
void GeolocationGPS::TakeLocalization(std::function<void(bool)> callback, bool checkAndroid) {
    TakeLocalization(std::move(callback), {}, checkAndroid, false);
}

void GeolocationGPS::TakeLocalization(std::function<void(bool)> callback, bool checkAndroid,
                                      bool checkCoordinatesWithServer) {
    TakeLocalization(std::move(callback), {}, checkAndroid, checkCoordinatesWithServer);
}

void GeolocationGPS::OnGeolocationByServerLoaded(bool success) {
    if (success) {
        // Success calls the callback and leaves it stored, while Answer clears both callbacks
        // first.
        if (m_callback) m_callback(true);
        return;
    }
    Answer(false);
}

void GeolocationGPS::GoBack() {
    Answer(false);
}
void GeolocationGPS::CloseGeolocationPopup() {
    Answer(false);
}
// When the search has already answered, the callback is empty and confirming the popup calls
// nothing more.
void GeolocationGPS::OnErrorConfirm() {
    Answer(false);
}
void GeolocationGPS::OnConfirmRedirectionToSettings() {
    Answer(false);
}

void GeolocationGPS::DoStopCallback() {
    // Taken out of the member before the call, so it runs once per search and may itself store a
    // new one. A moved-from std::function has an unspecified value, hence the explicit null.
    std::function<void()> stop = std::move(m_stopCallback);
    m_stopCallback = nullptr;
    if (stop) stop();
}

void GeolocationGPS::CleanCallbacks() {
    m_callback = nullptr;
    m_stopCallback = nullptr;
}

void GeolocationGPS::Answer(bool success) {
    // Cleared before the call, so that a callback starting a new locating keeps its own.
    std::function<void(bool)> callback = std::move(m_callback);
    // Drops the stop callback as well, so anything that should still run it has to do so before
    // Answer.
    CleanCallbacks();
    if (callback) callback(success);
}

void GeolocationGPS::ShowGeolocationErrorPopUp() {
    DoStopCallback();
    ShowPopup({"#POPUP_GEOLOCALIZATION_ALERT", "#GEO_FAILED_ERROR", "#ACCEPT", "#CANCEL", true, false,
               [this] { OnErrorConfirm(); }, [this] { CloseGeolocationPopup(); }});
}

void GeolocationGPS::ShowRedirectToSettingsPopUp() {
    DoStopCallback();
    ShowPopup({"#POPUP_GEOLOCALIZATION_ALERT", "#POPUP_GEOLOCALIZATION_DESCRIPTION", "#FIX", "#CANCEL", true,
               false, [this] { OnConfirmRedirectionToSettings(); }, [this] { CloseGeolocationPopup(); }});
}

void GeolocationGPS::ShowPopup(ConfirmPopup popup) {
    // Replaces the popup before it. The count rises even when the texts are the same, so a
    // repeated popup can be told from the old one.
    m_popup = std::move(popup);
    ++m_popupCount;
}

void GeolocationGPS::SetDeviceCountry(const std::string& country, bool save) {
    DataManager* data = Data();
    // Does nothing when the data manager or its local data is missing.
    if (LocalDataManager* local = data ? data->GetLocalData() : nullptr)
        local->SetDeviceCountry(country, save);
}

void GeolocationGPS::FailOnDevice(bool redirectToSettings, const std::string& why) {
    Engine::Debug::LogWarning("GeolocationGPS: " + why + "; the stored country stays");
    SetDeviceCountry(UNKNOWN_COUNTRY, true);
    // The popup comes before Answer because showing it runs the stop callback, which Answer would
    // already have cleared.
    if (redirectToSettings)
        ShowRedirectToSettingsPopUp();
    else
        ShowGeolocationErrorPopUp();
    Answer(false);
}

std::string GeolocationGPS::GeocodeUrl(const ReverseGeocodingSettings& settings, const std::string& latitude,
                                       const std::string& longitude) {
    std::string base = settings.baseUrl;
    // rfind from position 0 tests only the start of the text. A base address without https gives
    // an empty result, which the caller treats as not configured, so the key is not sent over a
    // plain connection.
    if (base.rfind("https://", 0) != 0) return {};
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The comma is encoded with the coordinates: "40.4,-3.7" becomes "40.4%2C-3.7".
    return base + GEOCODE_PATH + "?latlng=" + EscapeDataString(latitude + "," + longitude) +
           "&key=" + EscapeDataString(settings.key);
}

Engine::Routine GeolocationGPS::FindLocalization(bool checkAndroid, bool checkCoordinatesWithServer) {
    Engine::Debug::Log(std::string("FindLocalization _checkCoordinatesWithServer ") +
                       TrueFalse(checkCoordinatesWithServer));
    for (int i = 0; i < 3; ++i) co_await Engine::EndOfFrame{};

    const Engine::RuntimePlatform platform = Engine::Device::Platform();
    const bool locate = platform == Engine::RuntimePlatform::IPhonePlayer ||
                        (platform == Engine::RuntimePlatform::Android && checkAndroid);
    // Other platforms, and Android without checkAndroid, are not located: they get the placeholder
    // country, unsaved, and the caller still hears true.
    if (!locate) {
        co_await Engine::NextFrame{};
        SetDeviceCountry(GEO_LOCATION_PLACEHOLDER, false);
        if (m_callback) m_callback(true);
        co_return;
    }

    if (!Engine::LocationService::isEnabledByUser()) {
        // Empty means not answered yet. The pointer is shared by the permission callbacks and the
        // wait, so the value stays alive even if the routine ends before the dialog does.
        auto answer = std::make_shared<std::optional<bool>>();
        Engine::Permission::Callbacks callbacks;
        callbacks.PermissionGranted = [answer](const std::string&) { *answer = true; };
        callbacks.PermissionDenied = [answer](const std::string&) { *answer = false; };
        Engine::Permission::RequestUserPermission(Engine::Permission::FINE_LOCATION, std::move(callbacks));
        // The permission dialog waits for the player.
        Engine::WaitUntil answered([answer] { return answer->has_value(); });
        co_await answered;
        // The first star reaches the optional, the second its value, which exists because the wait
        // above ends only once it is set.
        if (!**answer) {
            FailOnDevice(false, "the location permission was refused");
            co_return;
        }
        co_await Engine::WaitSeconds(0.1f);
    }

    Engine::LocationService::Start();
    int tries = LOCATION_TRIES;
    // Polls once a second, so LOCATION_TRIES bounds the wait to about that many seconds.
    while (Engine::LocationService::status() == Engine::LocationServiceStatus::Initializing && tries > 0) {
        co_await Engine::WaitSeconds(1.0f);
        --tries;
    }
    if (tries < 1) {
        Engine::LocationService::Stop();
        FailOnDevice(false, "the location service gave no position in time");
        co_return;
    }
    if (Engine::LocationService::status() == Engine::LocationServiceStatus::Failed) {
        // A failed service offers the settings popup; a refused permission or a timeout shows the
        // error popup.
        FailOnDevice(true, "the location service failed");
        co_return;
    }
    // Copied before the service is stopped, so the rest of the routine works on one fixed
    // position.
    const Engine::LocationInfo fix = Engine::LocationService::lastData();
    Engine::LocationService::Stop();
    const std::string latitude = InvariantText::FromFloat(fix.latitude);
    const std::string longitude = InvariantText::FromFloat(fix.longitude);

    if (checkCoordinatesWithServer) {
        co_await Engine::NextFrame{};
        DataManager* data = Data();
        if (!data) {
            Engine::Debug::LogWarning(
                "GeolocationGPS: no data manager to check the position with the server");
            // Goes through the same handler as a server reply, so the caller hears false.
            OnGeolocationByServerLoaded(false);
            co_return;
        }
        // The routine ends here and the answer arrives through the lambda, which holds this object
        // by pointer; the object has to live until then.
        data->GetGeolocationByCoordinates([this](bool success) { OnGeolocationByServerLoaded(success); },
                                          Coordinates(fix.latitude, fix.longitude));
        co_return;
    }

    // One zero is enough: latitude 0 with longitude 12.5 is refused too. Only the lookup below
    // depends on this test, since the server check has already returned.
    if (latitude == "0" || longitude == "0") {
        Engine::Debug::LogWarning(
            "GeolocationGPS: a zero coordinate is no position; the stored country stays");
        ShowGeolocationErrorPopUp();
        Answer(false);
        co_return;
    }

    // Emptied first, so a failed lookup does not leave the place found by an earlier search.
    CurrentGeoData = GeoData{};
    const auto settings = LoadSettingsRecord<ReverseGeocodingSettings>(SETTINGS_NAME);
    const std::string url = GeocodeUrl(settings, latitude, longitude);
    // Stays empty for a missing setting, a failed request or an unreadable reply, so these cases
    // share the one exit below.
    std::optional<GeoCode> reply;
    if (url.empty() || settings.key.empty()) {
        Engine::Debug::LogWarning(
            "GeolocationGPS: the reverse-geocoding service is not configured (an https "
            "base address and a key are needed)");
    } else {
        auto request = Engine::WebRequest::Get(url);
        request->SetTimeout(TIME_OUT);
        auto sent = request->SendWebRequest();
        co_await sent;
        if (request->result() != Engine::WebRequest::Result::Success) {
            // The address carries the key: only the outcome is logged.
            Engine::Debug::LogWarning(std::string("GeolocationGPS: reverse geocoding failed: ") +
                                      Engine::ToString(request->result()) + ", status " +
                                      std::to_string(request->responseCode()));
        } else {
            reply = Engine::Json::FromJson<GeoCode>(request->downloadHandler()->text());
            if (!reply)
                Engine::Debug::LogWarning("GeolocationGPS: the reverse-geocoding reply could not be read");
        }
        // Runs after success and failure alike, and after the text has been parsed, since the
        // download handler belongs to the request.
        request->Dispose();
    }
    if (reply && reply->status != "OK") {
        Engine::Debug::LogWarning("GeolocationGPS: reverse geocoding answered status \"" + reply->status +
                                  "\"");
        reply.reset();
    }

    if (reply) {
        // Takes the first result that names any part and does not mix parts of different results.
        // If the first holds only a postal code, found stays empty and the loop goes on; if the
        // second gives a city and a country, it stops there.
        for (const Result& result : reply->results) {
            GeoData found;
            for (const AddressComponent& component : result.address_components) {
                // A component can carry several types, so these tests are independent and one
                // component may fill more than one field.
                if (HasType(component, "locality")) found.city = component.short_name;
                if (HasType(component, "administrative_area_level_1")) found.region = component.short_name;
                if (HasType(component, "country")) {
                    found.country = component.long_name;
                    found.country_code = component.short_name;
                }
            }
            CurrentGeoData = found;
            if (!found.city.empty() || !found.region.empty() || !found.country.empty() ||
                !found.country_code.empty())
                break;
        }
        // A reply that names no country would blank the country the server is told; it counts
        // as no answer.
        if (CurrentGeoData.country_code.empty()) {
            Engine::Debug::LogWarning("GeolocationGPS: the reverse-geocoding reply names no country");
            reply.reset();
        }
    }

    // The position was found but not its country: the error mark is set without saving, and the
    // caller hears true. A true answer therefore does not prove that a country is known.
    if (!reply) {
        SetDeviceCountry(GEO_LOCATION_ERROR, false);
        if (m_callback) m_callback(true);
        co_return;
    }

    if (DataManager* data = Data()) {
        // This is a copy, so the new code takes effect only through SetPlayerData.
        PlayerData player = data->GetPlayerData();
        player.geoCountryCode = CurrentGeoData.country_code;
        data->SetPlayerData(player, false);
    }
    SetDeviceCountry(CurrentGeoData.country_code, true);
    // Called last, so the callback finds the player data and the device country already updated.
    if (m_callback) m_callback(true);
}

}  // namespace VEDErire
