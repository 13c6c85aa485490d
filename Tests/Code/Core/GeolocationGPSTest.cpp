/*
 * Runs the device's location flow from a scripted LocationService to the headers of signed
 * requests. GeolocationGPS sends the scripted position to a loopback server, either for reverse
 * geocoding or for the back end's own check, and the result lands in the player data, the local
 * store and the app configuration. In the fixture, Take starts a request and Answered steps frames
 * until its callback has filled `answers`. A test has to set its location script and replies
 * before calling Take. The last tests cover the periodic refresh done by GeolocationUpdating.
 */
#include "Code/Core/GeolocationGPS.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/GeolocationUpdating.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/LocationService.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Engine::LocationScript;

namespace {

// Long and distinctive, so that searching the log lines for it cannot hit by chance.
constexpr const char* GEOCODE_KEY = "geo-KEY-0123456789abcdefghijklmnopqrstu";

// The published reply of the reverse-geocoding service for a point in Madrid, cut to what is read.
constexpr const char* MADRID = R"({
  "plus_code": {"compound_code": "8C8V+XX Madrid, Spain", "global_code": "8CGR8C8V+XX"},
  "results": [{
    "address_components": [
      {"long_name": "1", "short_name": "1", "types": ["street_number"]},
      {"long_name": "Madrid", "short_name": "Madrid", "types": ["locality", "political"]},
      {"long_name": "Comunidad de Madrid", "short_name": "MD",
       "types": ["administrative_area_level_1", "political"]},
      {"long_name": "Spain", "short_name": "ES", "types": ["country", "political"]}
    ],
    "formatted_address": "Calle Mayor, 1, 28013 Madrid, Spain",
    "geometry": {"location": {"lat": 40.4168, "lng": -3.7038}, "location_type": "ROOFTOP",
                 "viewport": {"northeast": {"lat": 40.42, "lng": -3.70},
                              "southwest": {"lat": 40.41, "lng": -3.71}}},
    "place_id": "place-1",
    "types": ["street_address"]
  }],
  "status": "OK"
})";

class GeolocationGPSTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it is checked here
        // before anything built there is used.
        if (HasFatalFailure()) return;
        // The back end's address under both names the app reads, and the geocoding service on it.
        std::string base = Tests::SettingsOverride::PointAt(backEnd);
        // Drops the closing brace of the JSON object so that one more member can be appended; the
        // text added below ends with two braces, one for the new member and one for the whole
        // object.
        base.pop_back();
        settings.Write(base + R"(,"ReverseGeocoding":{"baseUrl":")" + backEnd.BaseUrl() + R"(","key":")" +
                       GEOCODE_KEY + R"("}})");
        backEnd.Route("GET", "/maps/api/geocode/json", [this](const Tests::LoopbackRequest&) {
            // The reply may be read while a test replaces it, so both sides take the mutex, and
            // the handler builds its answer under the lock.
            std::lock_guard lock(m_mutex);
            return Tests::LoopbackReply::Json(200, m_geocodeReply);
        });
        // Holds until it is cleared, beyond this one test, which is why TearDown resets it.
        Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::IPhonePlayer);
        gps = manager->geoLocalization();
        ASSERT_NE(gps, nullptr);
        // Debug-level program logging, so that the lines a failure writes can be read.
        Log::SetConfigSource([] {
            // Static because the source hands out its address, which has to stay valid after the
            // lambda returns.
            static const ErrorMonitorConfig debug{true, "debug"};
            return &debug;
        });
    }
    void TearDown() override {
        // The log source, location script and platform are process-wide, so they are cleared here
        // to keep the next test from inheriting them.
        Log::SetConfigSource({});
        Engine::LocationService::SetForTests(std::nullopt);
        Engine::Device::SetPlatformForTests(std::nullopt);
        PlatformOnLoopback::TearDown();
    }

    void GeocodeReply(std::string body) {
        std::lock_guard lock(m_mutex);
        m_geocodeReply = std::move(body);
    }
    // A session as a sign-in leaves it, so that signed requests can be sent.
    void SignedIn() {
        ServerSessionData session;
        session.Credentials.AccessKeyId = "AKIDEXAMPLE";
        session.Credentials.SecretKey = "secret-SECRET";
        session.Credentials.SessionToken = "token-TOKEN";
        session.playerId = "player-1";
        session.SessionId = "session-1";
        LocalDataManager* local = data->GetLocalData();
        local->SetPlayerId("player-1", false);
        // An hour ahead, so the session does not expire while the test runs.
        local->SetExpireTime(Engine::DateTime::Now().AddHours(1), false);
        local->SetCredentials(session, true);
    }
    // Starts locating; the answer lands in `answers`.
    void Take(bool checkCoordinatesWithServer = false) {
        // Answers are appended, not overwritten, so a callback that ran twice would show as a
        // second entry; `stops` counts the calls to the other callback.
        gps->TakeLocalization([this](bool ok) { answers.push_back(ok); }, [this] { ++stops; }, true,
                              checkCoordinatesWithServer);
    }
    // Frames of game time too: the locating waits on the clock between its tries.
    bool Answered(std::size_t count = 1) {
        // Returns false if the answers have not come within the limit, which is why the tests
        // assert the result before looking at `answers`.
        return Tests::StepUntilIo(
            run, [&] { return answers.size() >= count; }, std::chrono::seconds(10),
            Tests::FrameRunner::FRAME);
    }
    // Game time for the location service's tries, in the largest frames the clock allows.
    void Wait(double seconds) { run.RunFor(seconds, Engine::Time::maximumDeltaTime()); }
    // The request a signed GET sends now.
    Tests::LoopbackRequest SignedRequest() {
        backEnd.RouteJson("GET", "/v1/probe", 200, "{}");
        // Clears what earlier steps sent, so that the last request recorded is the probe.
        backEnd.ClearRequests();
        bool done = false;
        manager->StartRoutine(data->ServerManager()->AWSGet(data->ServerManager()->BASE_API_URL() + "probe",
                                                            [&](const std::string&) { done = true; }));
        // An expectation and not an assertion, because the fatal form cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(StepUntil([&] { return done; }));
        std::vector<Tests::LoopbackRequest> sent = backEnd.Requests();
        // Without a recorded request an empty one is returned, since calling back() on an empty
        // vector is undefined.
        return sent.empty() ? Tests::LoopbackRequest{} : sent.back();
    }
    std::vector<Tests::LoopbackRequest> GeocodeRequests() const {
        return RequestsTo("/maps/api/geocode/json");
    }
    bool Logged(const std::string& fragment) const { return run.Logged(Engine::LogType::Warning, fragment); }

    GeolocationGPS* gps = nullptr;
    std::vector<bool> answers;
    int stops = 0;

private:
    std::mutex m_mutex;
    // Tests that do not call GeocodeReply get the Madrid reply and so the country "ES".
    std::string m_geocodeReply = MADRID;
};

}  // namespace

TEST_F(GeolocationGPSTest, ALocatedPositionBecomesTheCountryHeaderOfSignedRequests) {
    SignedIn();
    // Shows that the header is empty before locating, so the "ES" seen later comes from this run.
    EXPECT_EQ(SignedRequest().Header("x-wyf-geo-country-code"), "");
    Engine::LocationService::SetForTests(LocationScript::At(40.4168f, -3.7038f));

    Take();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answers, std::vector<bool>{true});

    // The position went out percent-encoded, the key as the setting has it.
    std::vector<Tests::LoopbackRequest> asked = GeocodeRequests();
    ASSERT_EQ(asked.size(), 1u);
    // The comma becomes %2C, and the coordinates go out in their short form, not with the digits
    // of the exact binary float value.
    EXPECT_EQ(asked[0].query, std::string("latlng=40.4168%2C-3.7038&key=") + GEOCODE_KEY);
    // The region is the short "MD" and not "Comunidad de Madrid", while the country is kept both
    // as "Spain" and as "ES".
    EXPECT_EQ(gps->CurrentGeoData, (GeolocationGPS::GeoData{"Madrid", "Spain", "MD", "ES"}));
    EXPECT_EQ(data->GetPlayerData().geoCountryCode, "ES");
    EXPECT_EQ(data->GetLocalData()->GetDeviceCountry(), "ES");
    EXPECT_EQ(SignedRequest().Header("x-wyf-geo-country-code"), "ES");
    // The location service is switched off again once the position is known.
    EXPECT_EQ(Engine::LocationService::status(), Engine::LocationServiceStatus::Stopped);
    EXPECT_EQ(gps->popupCount(), 0);
    EXPECT_EQ(stops, 0);
    // The key reaches no log line.
    for (const auto& [type, line] : run.logs()) EXPECT_EQ(line.find(GEOCODE_KEY), std::string::npos) << line;
}

TEST_F(GeolocationGPSTest, TheServerCheckedPositionBecomesTheGeolocationHeader) {
    SignedIn();
    backEnd.RouteJson("POST", "/v1/utils/gpl", 200, R"({"country":"ES","region":"Madrid","city":"Madrid"})");
    // 40.5 and -3.25 are exact in binary, so the JSON body compared below holds no rounding
    // digits.
    Engine::LocationService::SetForTests(LocationScript::At(40.5f, -3.25f));

    // With true the position goes to the back end and the geocoding service is not asked at all,
    // as the empty request list confirms.
    Take(true);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answers, std::vector<bool>{true});
    std::vector<Tests::LoopbackRequest> posted = RequestsTo("/v1/utils/gpl");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].body, R"({"lat":40.5,"lng":-3.25})");
    EXPECT_TRUE(GeocodeRequests().empty());
    // This path fills a different header from the country code: the full text built from country,
    // region and city.
    EXPECT_EQ(SignedRequest().Header("x-wyf-geo"), "cc=ES;rc=Madrid;c=Madrid");
}

TEST_F(GeolocationGPSTest, AFailedServerCheckAnswersFalseAndKeepsTheLocation) {
    SignedIn();
    // Planted so that a failed check which overwrote or emptied the location would be noticed.
    data->AppConfig()->geo.country = "FR";
    // The status is 200, so the unreadable body alone makes the check fail.
    backEnd.RouteJson("POST", "/v1/utils/gpl", 200, "{not json");
    Engine::LocationService::SetForTests(LocationScript::At(40.5f, -3.25f));
    Take(true);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(data->AppConfig()->geo.country, "FR");
    EXPECT_TRUE(Logged("utils/gpl reply could not be read"));
}

TEST_F(GeolocationGPSTest, DeviceFailuresKeepTheStoredCountryAnswerFalseAndShowAnAlert) {
    struct Case {
        const char* name;
        LocationScript script;
        double wait;
        const char* popupText;
        const char* logLine;
    };
    // A single zero coordinate is enough to refuse a position, as with latitude 0 and longitude
    // 12.5. The failed service has its own alert text, while the other three cases share one.
    const Case cases[] = {
        {"denied", LocationScript::Denied(), 0, "#GEO_FAILED_ERROR", "location permission was refused"},
        {"no answer", LocationScript::NoAnswer(), 6, "#GEO_FAILED_ERROR", "gave no position in time"},
        {"service failed", LocationScript::Failing(), 0, "#POPUP_GEOLOCALIZATION_DESCRIPTION",
         "location service failed"},
        {"zero position", LocationScript::At(0, 12.5f), 0, "#GEO_FAILED_ERROR",
         "zero coordinate is no position"},
    };
    // A known country is put in both places first, so each case can show that a failure leaves
    // both alone.
    data->GetLocalData()->SetDeviceCountry("PT", true);
    data->SetGeoCountryCode("PT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        stops = 0;
        Engine::LocationService::SetForTests(c.script);
        Take();
        // Only the silent service needs game time to pass; the other failures are known without
        // waiting out its tries.
        if (c.wait > 0) {
            Wait(c.wait);
        }
        ASSERT_TRUE(Answered());
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(stops, 1);  // the caller stopped its waiting before the alert
        ASSERT_TRUE(gps->shownPopup());
        EXPECT_EQ(gps->shownPopup()->title, "#POPUP_GEOLOCALIZATION_ALERT");
        EXPECT_EQ(gps->shownPopup()->text, c.popupText);
        EXPECT_TRUE(Logged(c.logLine));
        EXPECT_EQ(data->GetLocalData()->GetDeviceCountry(), "PT");
        EXPECT_EQ(data->GetGeoCountryCode(), "PT");
        // The alert's answers find the callbacks already cleared.
        gps->shownPopup()->onConfirm();
        // Confirming the alert adds no second answer.
        EXPECT_EQ(answers.size(), 1u);
    }
    // None of the four failures got as far as asking for an address.
    EXPECT_TRUE(GeocodeRequests().empty());
}

TEST_F(GeolocationGPSTest, ARefusedPermissionOnAFreshDeviceStoresUnknown) {
    Engine::LocationService::SetForTests(LocationScript::Denied());
    Take();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Engine::Permission::Requested(), std::vector<std::string>{Engine::Permission::FINE_LOCATION});
    // There is no stored country to keep here, so the refusal writes "unknown"; the case table of
    // the test before shows a stored "PT" surviving the same refusal.
    EXPECT_EQ(data->GetLocalData()->GetDeviceCountry(), "unknown");
}

TEST_F(GeolocationGPSTest, BadGeocodingRepliesKeepTheStoredCountryAndStillAnswerTrue) {
    struct Case {
        const char* name;
        std::string reply;
        std::optional<Tests::LoopbackFault> fault;
        const char* logLine;
    };
    // The three fault cases keep the good Madrid body, so their failure comes from the status or
    // the connection and not from the text.
    const Case cases[] = {
        {"malformed", "{\"results\": [", std::nullopt, "reply could not be read"},
        {"status not OK", R"({"results": [], "status": "REQUEST_DENIED"})", std::nullopt,
         "answered status \"REQUEST_DENIED\""},
        {"no country", R"({"results": [{"address_components": []}], "status": "OK"})", std::nullopt,
         "names no country"},
        {"server error", MADRID, Tests::LoopbackFault::Status(500), "reverse geocoding failed"},
        {"dropped", MADRID, Tests::LoopbackFault::Drop(), "reverse geocoding failed"},
        {"truncated", MADRID, Tests::LoopbackFault::Truncated(), "reply could not be read"},
    };
    data->GetLocalData()->SetDeviceCountry("PT", true);
    data->SetGeoCountryCode("PT");
    Engine::LocationService::SetForTests(LocationScript::At(40.4168f, -3.7038f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        GeocodeReply(c.reply);
        // On every request of the case: the transport sends a request again when its connection
        // dies unanswered.
        backEnd.ClearFaults();
        if (c.fault) backEnd.Fault(*c.fault, "/maps/api/geocode/json", -1);
        Take();
        ASSERT_TRUE(Answered());
        // A position was found, so the callback answers true even though no country came of it;
        // callers cannot take true to mean that the country is fresh.
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_TRUE(Logged(c.logLine));
        EXPECT_EQ(data->GetLocalData()->GetDeviceCountry(), "PT");
        EXPECT_EQ(data->GetGeoCountryCode(), "PT");
        // Unlike the device failures, a bad geocoding reply shows no alert.
        EXPECT_EQ(gps->popupCount(), 0);
    }
    // Failed requests are logged without their address's query, so without the key.
    for (const auto& [type, line] : run.logs()) EXPECT_EQ(line.find(GEOCODE_KEY), std::string::npos) << line;
}

TEST_F(GeolocationGPSTest, ABadGeocodingReplyOnAFreshDeviceGetsTheErrorPlaceholder) {
    GeocodeReply("{\"results\": [");
    Engine::LocationService::SetForTests(LocationScript::At(40.4168f, -3.7038f));
    Take();
    ASSERT_TRUE(Answered());
    // The placeholder goes into the local store, while the geo country code stays empty, so code
    // reading the stored country has to expect a value that is no country.
    EXPECT_EQ(data->GetLocalData()->GetDeviceCountry(), GeolocationGPS::GEO_LOCATION_ERROR);
    EXPECT_EQ(data->GetGeoCountryCode(), "");
}

TEST_F(GeolocationGPSTest, TheFirstResultNamingAnythingEndsTheWalk) {
    // The first result holds only a street number and is passed over, the second gives France and
    // ends the walk. The third is not merged in, so the city stays empty and is not "Paris".
    GeocodeReply(R"({"results": [
        {"address_components": [{"long_name": "1", "short_name": "1", "types": ["street_number"]}]},
        {"address_components": [{"long_name": "France", "short_name": "FR", "types": ["country"]}]},
        {"address_components": [{"long_name": "Paris", "short_name": "Paris", "types": ["locality"]},
                                {"long_name": "Italy", "short_name": "IT", "types": ["country"]}]}
      ], "status": "OK"})");
    Engine::LocationService::SetForTests(LocationScript::At(48.85f, 2.35f));
    Take();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(gps->CurrentGeoData, (GeolocationGPS::GeoData{"", "France", "", "FR"}));
    EXPECT_EQ(data->GetGeoCountryCode(), "FR");
}

TEST_F(GeolocationGPSTest, OutsideAPhoneThatLocatesTheCallbackAnswersTrueWithThePlaceholder) {
    // Replaces the platform chosen in SetUp. A position is still scripted below, so the start
    // count of zero shows that the service was left alone and not that it had nothing to give.
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
    Engine::LocationService::SetForTests(LocationScript::At(40.4168f, -3.7038f));
    gps->TakeLocalization([this](bool ok) { answers.push_back(ok); }, false);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(data->GetLocalData()->GetDeviceCountry(), GeolocationGPS::GEO_LOCATION_PLACEHOLDER);
    EXPECT_EQ(Engine::LocationService::StartCount(), 0);
    EXPECT_TRUE(GeocodeRequests().empty());
}

TEST_F(GeolocationGPSTest, ANewRequestTakesOverTheCallbacksOfOneRunning) {
    Engine::LocationService::SetForTests(LocationScript::At(40.4168f, -3.7038f));
    std::vector<bool> first;
    gps->TakeLocalization([&](bool ok) { first.push_back(ok); }, true);
    // Starts while the first request is still running, since no frame has been stepped in between.
    Take();
    // Both runs finish and both answer through the newer callback, so two answers arrive and
    // `first` gets none.
    ASSERT_TRUE(Answered(2));
    EXPECT_TRUE(first.empty());
}

TEST_F(GeolocationGPSTest, AnUnconfiguredGeocodingServiceAsksNothing) {
    std::string base = Tests::SettingsOverride::PointAt(backEnd);
    base.pop_back();
    settings.Write(base + R"(,"ReverseGeocoding":{"baseUrl":"http://127.0.0.1:1","key":"k"}})");
    Engine::LocationService::SetForTests(LocationScript::At(40.4168f, -3.7038f));
    Take();
    ASSERT_TRUE(Answered());
    // The missing service is logged but does not count as a failure to locate, so the caller still
    // gets true.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(Logged("reverse-geocoding service is not configured"));
    EXPECT_TRUE(GeocodeRequests().empty());
}

TEST(GeolocationGPSUrl, CoordinatesAndKeyArePercentEncoded) {
    ReverseGeocodingSettings settings{"https://maps.example/", "k&y=1"};
    // The slash at the end of the base is not doubled. "&" becomes %26 and "=" becomes %3D, so
    // neither a coordinate nor the key can add a parameter of its own.
    EXPECT_EQ(GeolocationGPS::GeocodeUrl(settings, "40.5", "-3.25&x"),
              "https://maps.example/maps/api/geocode/json?latlng=40.5%2C-3.25%26x&key=k%26y%3D1");
    // A plain http base on a named host gives an empty address, as an empty base does, so callers
    // have to treat an empty result as "do not ask".
    EXPECT_EQ(GeolocationGPS::GeocodeUrl({"http://maps.example", "k"}, "1", "2"), "");
    EXPECT_EQ(GeolocationGPS::GeocodeUrl({"", "k"}, "1", "2"), "");
}

TEST_F(GeolocationGPSTest, TheHourlyRefreshReplacesTheServersLocation) {
    GeolocationUpdating* updating = data->GeoLocUpdating();
    ASSERT_NE(updating, nullptr);
    data->AppConfig()->geo.country = "PT";
    backEnd.RouteJson("GET", "/v1/utils/gl", 200, R"({"country":"ES","region":"Madrid","city":"Madrid"})");
    updating->UpdateData();
    // UpdateData only starts the refresh; the new location arrives some frames later, so the test
    // steps until it shows.
    ASSERT_TRUE(StepUntil([&] { return data->AppConfig()->geo.country == "ES"; }));
    EXPECT_EQ(data->AppConfig()->geo.city, "Madrid");
    EXPECT_TRUE(updating->IsUpdated());
}

TEST_F(GeolocationGPSTest, AFailedHourlyRefreshKeepsTheServersLocation) {
    GeolocationUpdating* updating = data->GeoLocUpdating();
    ASSERT_NE(updating, nullptr);
    data->AppConfig()->geo.country = "ES";
    // The route would answer "FR", and the fault spoils that reply; "FR" in the configuration
    // would mean that the broken reply had been used.
    backEnd.RouteJson("GET", "/v1/utils/gl", 200, R"({"country":"FR"})");
    backEnd.Fault(Tests::LoopbackFault::Malformed(), "/v1/utils/gl");
    updating->UpdateData();
    // A country that must not change gives nothing to wait for, so the log line marks the moment
    // when the reply has been handled.
    ASSERT_TRUE(StepUntil([&] { return Logged("brought no location"); }));
    EXPECT_EQ(data->AppConfig()->geo.country, "ES");
}

TEST_F(GeolocationGPSTest, NoRefreshDuringAMatch) {
    manager->isZuvGame = true;
    data->GeoLocUpdating()->UpdateData();
    // A request that is not sent cannot be waited for, so a fixed number of frames gives a wrong
    // one the chance to go out.
    run.Steps(10);
    EXPECT_TRUE(RequestsTo("/v1/utils/gl").empty());
    // Put back before TearDown, so that the shutdown does not run as if a match were on.
    manager->isZuvGame = false;
}
