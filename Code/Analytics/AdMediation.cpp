/*
 * Loads and shows the rewarded and interstitial adverts of a mediation SDK for the AdController
 * facade. The SDK, the remote configuration and the player's login become ready in no fixed order;
 * the handler of each ends in InitializeAds, which begins loading once all three are there. From
 * then on SDK events drive the work: they clear loading flags, store advert details, schedule
 * reloads and pass outcomes to the video state. Show requests arrive through handlers placed on
 * the facade and follow one of two flows chosen by the configuration. Where a request must wait
 * for a load, a coroutine polls, frame by frame, a flag that a load handler changes.
 */
#include "Code/Analytics/AdMediation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/DevTools/EditorMode.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"

namespace VEDErire {
namespace {

using Sdk = Engine::AdMediationSdk;

// Null while there is no manager, so callers test the result before using it.
DataManager* Data() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

std::string Seconds() {
    return std::to_string(Engine::Time::time());
}

// Also true for empty text, since all_of holds on an empty range. The parameter is unsigned char
// because isspace is undefined for negative values, which plain char can give for non-ASCII bytes.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string Quoted(std::string_view text) {
    Engine::Json::Writer writer;
    writer.String(text);
    return writer.Take();
}

// "{" and "}" around the members joined by ", ", each as "key": "value"; empty values are left out.
class DescriptionText {
public:
    // The empty test comes before the separator, so a skipped member leaves no stray comma: a=1, b
    // empty, c=3 gives {"a": "1", "c": "3"}.
    void Member(std::string_view key, const std::string& value) {
        if (value.empty()) return;
        if (!m_text.empty()) m_text += ", ";
        m_text += Quoted(key) + ": " + Quoted(value);
    }
    // Moves the text out, so call it once, last. Without members the result is {}.
    std::string Take() { return "{" + std::move(m_text) + "}"; }

private:
    std::string m_text;
};

// The JSON writer decides the form of the number; std::to_string would fix it at six decimals and
// turn 0.0000004 into 0.000000.
std::string NumberText(double value) {
    Engine::Json::Writer writer;
    writer.Double(value);
    return writer.Take();
}

// The shortest text that reads back as the same float, as the logs show revenues.
std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end. The
    // question mark stands in only if the number did not fit the buffer.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

// Without a configuration the threshold is 0, so an advert of zero revenue already counts as worth
// offering.
float MinimumRevenue() {
    DataManager* data = Data();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    return config ? config->premiumAdsPopupConfig.minAdRevenue : 0.f;
}

// 2, 4, 8, 16, 32, 64, then 64 each time.
float RetryDelay(int attempt) {
    // The clamp keeps the shift between 0 and 6. Callers raise their counter before asking, so the
    // first failure passes 1 and waits 2 seconds, the third passes 3 and waits 8.
    return static_cast<float>(1 << std::min(6, std::max(0, attempt)));
}

}  // namespace

// Numbers are turned into text first, so revenue and latency appear even at zero, while an empty
// string drops its member.
std::string AdMediation::AdInfoText(const Engine::AdMediationAdInfo& info) {
    DescriptionText text;
    text.Member("adUnitIdentifier", info.adUnitIdentifier);
    text.Member("adFormat", info.adFormat);
    text.Member("networkName", info.networkName);
    text.Member("networkPlacement", info.networkPlacement);
    text.Member("creativeIdentifier", info.creativeIdentifier);
    text.Member("placement", info.placement);
    text.Member("revenue", NumberText(info.revenue));
    text.Member("revenuePrecision", info.revenuePrecision);
    text.Member("latency", std::to_string(info.latencyMillis));
    text.Member("dspName", info.dspName);
    return text.Take();
}

std::string AdMediation::ErrorText(const Engine::AdMediationErrorInfo& error) {
    DescriptionText text;
    text.Member("message", error.message);
    text.Member("mediatedNetworkErrorCode", std::to_string(error.mediatedNetworkErrorCode));
    text.Member("mediatedNetworkErrorMessage", error.mediatedNetworkErrorMessage);
    text.Member("adLoadFailureInfo", error.adLoadFailureInfo);
    text.Member("latencyMillis", std::to_string(error.latencyMillis));
    return text.Take();
}

// ---------------------------------------------------------------- start

void AdMediation::StartMediation() {
    InitMediation();
}

// May be called again: the listeners are attached only the first time, while the key and the
// initialisation are sent on each call. Listeners go in before InitializeSdk so that an answer
// given during that call is not missed.
void AdMediation::InitMediation() {
    if (!m_listening) {
        m_listening = true;
        ZUVManager* manager = ZUVManager::Instance();
        if (Dispatcher* dispatcher = manager ? manager->GetDispatcher() : nullptr)
            dispatcher->AddListener("ongets3config", this, &AdMediation::OnGetS3Config);
        EventsManager::OnPlayerDataLoaded.Add(this, &AdMediation::OnSessionStarted);
        // SDK events are static and do not belong to this object, so the handler holds a Ref and
        // tests it on each call instead of capturing a bare this.
        Engine::Ref<AdMediation> self(this);
        const auto id = Sdk::OnSdkInitialized.Add([self] {
            AdMediation* mediation = self.Get();
            if (!mediation) return;
            Log::Show("AdMediation: the SDK is initialised");
            mediation->_isSdkInitialized = true;
            mediation->InitializeAds();
        });
        // Kept with the removals of SubscribeSdk, so UnsubscribeSdk detaches this handler too.
        m_unsubscribe.push_back([id] { Sdk::OnSdkInitialized.Remove(id); });
    }
    Sdk::SetSdkKey(sdkKey);
    Sdk::InitializeSdk();
    // The configuration can be applied before the modules start (it races the start-up
    // downloads); its notice has gone then, so the one held is taken now.
    DataManager* data = Data();
    // The _isConfigReceived test keeps a repeated start from applying the configuration twice. If
    // none is held yet, the listener added above takes it when it comes.
    if (!_isConfigReceived && data && data->AppConfig()) {
        Log::Show("AdMediation: the remote configuration was there before the start");
        OnGetS3Config();
    }
}

// Takes the ad units of the chosen flow, prepares their entries in the maps and tries to start. It
// may run again with a newer configuration, which replaces the unit names. Without a configuration
// it returns before changing any state.
void AdMediation::OnGetS3Config() {
    Log::Show("AdMediation: the remote configuration arrived");
    DataManager* data = Data();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    if (!config) {
        Log::Show("AdMediation: the configuration notice came without a configuration",
                  Log::LogType::WARNING);
        return;
    }
    const AdUnitsValues& units = config->adUnitsConfig.adUnitsValues;
    // Only the exact text "new" selects the new flow; anything else, an empty mode included,
    // selects the older one.
    _isNewFlow = config->adUnitsConfig.mode == "new";
    std::vector<std::string> flow;
    if (_isNewFlow) {
        Log::Show("+--+ Initializing new flow rh : " + units.highPricedRewardedAdUnit +
                  " rl: " + units.lowPricedRewardedAdUnit + " ih: " + units.highPricedInterstitialAdUnit +
                  " il: " + units.lowPricedInterstitialAdUnit);
        adUnitRewardedPrincipal = units.highPricedRewardedAdUnit;
        adUnitRewardedSecondary = units.lowPricedRewardedAdUnit;
        adUnitIdInterstitial = units.lowPricedInterstitialAdUnit;
        adUnitIdIntertitalSecondary = units.highPricedInterstitialAdUnit;
        flow = {adUnitRewardedPrincipal, adUnitRewardedSecondary, adUnitIdInterstitial,
                adUnitIdIntertitalSecondary};
    } else {
        Log::Show("+--+ Initializing new flow rl: " + units.lowPricedRewardedAdUnit +
                  " il: " + units.lowPricedInterstitialAdUnit);
        // The older flow works with one rewarded and one interstitial unit, both low-priced, and
        // so registers only these two.
        adUnitRewardedPrincipal = units.lowPricedRewardedAdUnit;
        adUnitIdInterstitial = units.lowPricedInterstitialAdUnit;
        flow = {adUnitRewardedPrincipal, adUnitIdInterstitial};
    }
    // Goes into each report as adViewId. It is renewed when an advert closes, which ties together
    // the reports made between two closings.
    adId = Engine::Device::NewGuid();
    // Requests under way keep their ids.
    for (const std::string& unit : flow) {
        // try_emplace leaves an existing entry alone. Overwriting the loading flag with false
        // would let a second request go out for a unit that is still loading.
        _adRequestId.try_emplace(unit, Engine::Device::NewGuid());
        _adUnitLoading.try_emplace(unit, false);
    }
    // Set before the call below, which reads it as one of its three conditions.
    _isConfigReceived = true;
    InitializeAds();
}

// Loading needs _isUserLogged, and the player id is handed over before InitializeAds runs, so the
// first load request already goes out under that player.
void AdMediation::OnSessionStarted() {
    _isUserLogged = true;
    if (DataManager* data = Data()) Sdk::SetUserId(data->GetPlayerData().playerId);
    InitializeAds();
}

// Runs after each of the three conditions and again with each new configuration. The facade's
// handlers and the video state are renewed on every pass, even while conditions are open; the part
// after the checks runs once.
void AdMediation::InitializeAds() {
    ZUVManager* manager = ZUVManager::Instance();
    if (AdController* facade = manager ? manager->AdController() : nullptr) {
        Engine::Ref<AdMediation> self(this);
        // The flow is fixed in the handler when it is subscribed. A configuration that changes it
        // takes effect because OnGetS3Config comes back here, and the new subscription replaces
        // the old one.
        const bool newFlow = _isNewFlow;
        facade->SubscribeVideoAd(
            [self, newFlow](bool showOnLoad, const std::string& placement, const std::string& specificId) {
                AdMediation* mediation = self.Get();
                if (!mediation) return;
                if (newFlow)
                    mediation->ShowAdRewardedNewFlow(showOnLoad, placement, specificId);
                else
                    mediation->ShowAdRewarded(showOnLoad, placement, specificId);
            });
        facade->SubscribeDontShowOnLoad([self] {
            if (AdMediation* mediation = self.Get()) mediation->DontShowOnLoadAd();
        });
        facade->SubscribeInterstitial([self](const std::string& placement) {
            if (AdMediation* mediation = self.Get()) mediation->ShowInterstitialAd(placement);
        });
    }
    InjectVideoAdState(std::make_shared<VideoAdBaseState>(this));
    if (!_isSdkInitialized || !_isConfigReceived || !_isUserLogged) {
        Log::Show("AdMediation: waiting for all conditions (SDK, configuration, login)");
        return;
    }
    // Later passes stop here. Otherwise the SDK handlers would be attached again and each event
    // would be reported and acted on twice.
    if (_isFirstTimeInitialized) return;
    _isFirstTimeInitialized = true;
    // Handlers are attached before the first load of their kind, so that its outcome cannot arrive
    // unheard. The same holds for the interstitial pair below.
    SubscribeSdk(true);
    if (_isNewFlow)
        LoadPrincipalRewardedFirstTime();
    else
        LoadRewardedAd();
    SubscribeSdk(false);
    // Only the main interstitial is loaded at the start. The secondary one is requested when the
    // principal rewarded advert fails during start-up or is not ready for a show.
    LoadInterstitialAdById(adUnitIdInterstitial);
}

// Attaches the handlers of one kind of advert. Events that need only a record go to the report
// helpers; those that change loading or showing state go to member functions through call.
void AdMediation::SubscribeSdk(bool rewarded) {
    Engine::Ref<AdMediation> self(this);
    // A report of the callback's name with the advert's (and the error's) description.
    auto reportAd = [self](const char* type) {
        // The type is kept as a bare pointer that outlives this function, so only string literals
        // may be passed as names.
        return [self, type](const std::string& unit, const Engine::AdMediationAdInfo& info) {
            if (AdMediation* mediation = self.Get()) mediation->Report(type, unit, AdInfoText(info));
        };
    };
    auto reportCreative = [self](const char* type) {
        // These events carry an extra string between the unit and the advert; it is left out of
        // the report.
        return
            [self, type](const std::string& unit, const std::string&, const Engine::AdMediationAdInfo& info) {
                if (AdMediation* mediation = self.Get()) mediation->Report(type, unit, AdInfoText(info));
            };
    };
    // The event brings two adverts, the expired one and its replacement; the report describes the
    // replacement.
    auto reportExpired = [self](const std::string& unit, const Engine::AdMediationAdInfo&,
                                const Engine::AdMediationAdInfo& fresh) {
        if (AdMediation* mediation = self.Get())
            mediation->Report("OnExpiredAdReloadedEvent", unit, AdInfoText(fresh));
    };
    // Adds a handler and stores the matching removal. The stored lambda refers to the event
    // itself, which is sound because the SDK's events are static; a local event must not be passed
    // here.
    auto keep = [this](auto& event, auto handler) {
        const auto id = event.Add(std::move(handler));
        m_unsubscribe.push_back([&event, id] { event.Remove(id); });
    };
    // Wraps a member function of any parameter list as a handler that does nothing once the object
    // has gone.
    auto call = [self](auto method) {
        return [self, method](const auto&... args) {
            if (AdMediation* mediation = self.Get()) (mediation->*method)(args...);
        };
    };
    if (rewarded) {
        keep(Sdk::OnRewardedAdDisplayed, reportAd("OnRewardedAdDisplayedEvent"));
        keep(Sdk::OnRewardedAdClicked, reportAd("OnRewardedAdClickedEvent"));
        keep(Sdk::OnRewardedAdRevenuePaid, reportAd("OnRewardedAdRevenuePaidEvent"));
        // Written out because the event has a reward argument that OnRewardReceived does not take.
        keep(Sdk::OnRewardedAdReceivedReward,
             [self](const std::string& unit, const Engine::AdMediationReward&,
                    const Engine::AdMediationAdInfo& info) {
                 if (AdMediation* mediation = self.Get()) mediation->OnRewardReceived(unit, info);
             });
        keep(Sdk::OnRewardedAdDisplayFailed, call(&AdMediation::OnRewardedDisplayFailed));
        keep(Sdk::OnRewardedAdHidden, call(&AdMediation::OnRewardedHidden));
        keep(Sdk::OnRewardedAdLoaded, call(&AdMediation::OnRewardedLoaded));
        keep(Sdk::OnRewardedAdLoadFailed, call(&AdMediation::OnRewardedLoadFailed));
        keep(Sdk::OnRewardedAdReviewCreativeIdGenerated,
             reportCreative("OnRewardedAdReviewCreativeIdGeneratedEvent"));
        keep(Sdk::OnRewardedAdExpiredAdReloaded, reportExpired);
        return;
    }
    keep(Sdk::OnInterstitialLoaded, call(&AdMediation::OnInterstitialLoaded));
    keep(Sdk::OnInterstitialLoadFailed, call(&AdMediation::OnInterstitialLoadFailed));
    keep(Sdk::OnInterstitialDisplayed, reportAd("OnInterstitialDisplayedEvent"));
    keep(Sdk::OnInterstitialClicked, reportAd("OnInterstitialClickedEvent"));
    keep(Sdk::OnInterstitialHidden, call(&AdMediation::OnInterstitialHidden));
    keep(Sdk::OnInterstitialDisplayFailed, call(&AdMediation::OnInterstitialDisplayFailed));
    keep(Sdk::OnInterstitialRevenuePaid, reportAd("OnInterstitialAdRevenuePaidEvent"));
    keep(Sdk::OnInterstitialReviewCreativeIdGenerated, reportCreative("OnAdReviewCreativeIdGeneratedEvent"));
    keep(Sdk::OnInterstitialExpiredAdReloaded, reportExpired);
}

// The list is moved to a local before the removals run, so the loop does not depend on the member.
// The clear gives the moved-from vector a definite empty state, and a second call finds nothing to
// remove.
void AdMediation::UnsubscribeSdk() {
    std::vector<std::function<void()>> unsubscribe = std::move(m_unsubscribe);
    m_unsubscribe.clear();
    for (std::function<void()>& remove : unsubscribe) remove();
}

// Undoes InitMediation and SubscribeSdk. The player-data and dispatcher listeners are removed by
// object and method, not by id, so they are not in m_unsubscribe and need their own lines. The
// manager may already be gone by now, hence the test.
void AdMediation::OnDestroy() {
    UnsubscribeSdk();
    EventsManager::OnPlayerDataLoaded.Remove(this, &AdMediation::OnSessionStarted);
    ZUVManager* manager = ZUVManager::Instance();
    if (Dispatcher* dispatcher = manager ? manager->GetDispatcher() : nullptr)
        dispatcher->RemoveListener("ongets3config", this, &AdMediation::OnGetS3Config);
    ZUVVideoAd::OnDestroy();
}

// Null is accepted: each use of the state tests it first.
void AdMediation::InjectVideoAdState(std::shared_ptr<IVideoAdBaseState> state) {
    m_videoAdState = std::move(state);
}

// A call here is a programming error. Shows must come through the facade's handlers, which set the
// placement and choose the flow.
void AdMediation::ShowVideoAd() {
    throw std::logic_error("AdMediation shows its videos through its own handlers");
}

// Withdraws only the wish to show. The load itself goes on, and its advert stays ready for a later
// request.
void AdMediation::DontShowOnLoadAd() {
    showAdRewardedOnLoaded = false;
}

// ---------------------------------------------------------------- reports

void AdMediation::Report(const std::string& type, const std::string& adUnit, const std::string& adInfo,
                         const std::string& adError) {
    VideoAdInfo report;
    report.adViewId = adId;
    if (const auto found = _adRequestId.find(adUnit); found != _adRequestId.end())
        report.adUnitRequestId = found->second;
    // The unit name is found back from its request id, so a unit without an entry is reported with
    // both fields empty.
    for (const auto& [unit, requestId] : _adRequestId)
        if (!report.adUnitRequestId.empty() && requestId == report.adUnitRequestId) {
            report.adUnitIdentifier = unit;
            break;
        }
    // This is the placement of the latest show request, so reports about loads carry it as well.
    report.inAppEvent = inAppEvent;
    report.mediationEventType = type;
    report.adInfo = adInfo;
    report.adError = adError;
    if (DataManager* data = Data()) data->SetDataAboutVideos(Engine::Json::ToJson(report));
}

// Changes known units only and adds none; OnGetS3Config creates the entries.
// LoadInterstitialAdById differs: it creates a missing entry.
void AdMediation::RenewRequestId(const std::string& adUnit) {
    if (const auto found = _adRequestId.find(adUnit); found != _adRequestId.end())
        found->second = Engine::Device::NewGuid();
}

// The blank test comes first so that the SDK is not asked about a unit that the configuration left
// empty or the flow does not use.
bool AdMediation::ReadyRewarded(const std::string& adUnit) const {
    return !Blank(adUnit) && Sdk::IsRewardedAdReady(adUnit);
}

bool AdMediation::ReadyInterstitial(const std::string& adUnit) const {
    return !Blank(adUnit) && Sdk::IsInterstitialReady(adUnit);
}

// The limit is inclusive: with a minimum of 0.5, a revenue of 0.5 is offered and 0.4 is not.
bool AdMediation::WorthAPremiumOffer(double revenue) const {
#if ZUV_DEVELOPER_TOOLS
    // The editor's test adverts pay next to nothing; there every advert is offered.
    if (EditorMode::IsOn()) return true;
#endif
    return revenue >= MinimumRevenue();
}

// Describes an advert that is loaded but not shown, so placement and event type stay empty. The
// revenue is filled in because the premium list is ordered by it. Looking up with find lets the
// method stay const and adds no entry for an unknown unit.
VideoAdInfo AdMediation::PremiumInfo(const std::string& adUnit, const Engine::AdMediationAdInfo& info) const {
    const auto found = _adRequestId.find(adUnit);
    return VideoAdInfo(adId, found != _adRequestId.end() ? found->second : std::string(), adUnit, "", "",
                       AdInfoText(info), "", static_cast<float>(info.revenue));
}

// Takes the stored description out of the map, since a loaded advert is shown once; a second call
// before the next load gets an empty description. Rewarded adverts of the older flow are not
// stored, so theirs is empty too.
VideoAdInfo AdMediation::ShownInfo(const std::string& adUnit, const std::string& type) {
    std::string description;
    if (const auto found = _adUnitIdAdInfo.find(adUnit); found != _adUnitIdAdInfo.end()) {
        description = AdInfoText(found->second);
        _adUnitIdAdInfo.erase(found);
    }
    const auto request = _adRequestId.find(adUnit);
    return VideoAdInfo(adId, request != _adRequestId.end() ? request->second : std::string(), adUnit,
                       inAppEvent, type, description, "", 0);
}

void AdMediation::ReportError() {
    if (m_videoAdState) m_videoAdState->OnVideoAdsDidError();
}

// ---------------------------------------------------------------- loading

void AdMediation::LoadRewardedAdById(const std::string& adUnit) {
    const auto loading = _adUnitLoading.find(adUnit);
    // A unit that is loading or already holds an advert is left alone, so callers may ask freely.
    // The flag is cleared by both the loaded and the failed handler.
    if ((loading != _adUnitLoading.end() && loading->second) || Sdk::IsRewardedAdReady(adUnit)) {
        Log::Show("+--+ Ad unit " + adUnit + " is already loading, skip LoadRewardedAdById call");
        return;
    }
    // Renewed before the report, so that the request, its load result and the later show carry the
    // same id.
    RenewRequestId(adUnit);
    Report("LoadRewardedAd", adUnit);
    // Set before the SDK is called: if the answer came during the call, setting it afterwards
    // would overwrite the handler's false and block later loads of the unit.
    _adUnitLoading[adUnit] = true;
    Sdk::LoadRewardedAd(adUnit);
}

// An empty argument means the main interstitial. Only the loading flag stops a request here, not a
// ready advert, so AskForPrincipalAndOtherAds tests readiness before calling.
void AdMediation::LoadInterstitialAdById(const std::string& adUnitOrNone) {
    std::string adUnit = adUnitOrNone;
    if (adUnit.empty()) {
        Log::Show("+--+ Ad unit es null set the principal : " + adUnitIdInterstitial);
        adUnit = adUnitIdInterstitial;
    }
    Log::Show("+--+ LoadInterstitialAdById for ad unit: " + adUnit + " TIME : " + Seconds());
    if (const auto loading = _adUnitLoading.find(adUnit);
        loading != _adUnitLoading.end() && loading->second) {
        Log::Show("+--+ Ad unit " + adUnit + " is already loading, skip LoadInterstitialAdById call");
        return;
    }
    Log::Show("+--+ Resetting id for ad unit: " + adUnit);
    _adRequestId[adUnit] = Engine::Device::NewGuid();
    Log::Show("+--+ Sending LoadInterstitial event for ad unit: " + adUnit);
    Report("LoadInterstitial", adUnit);
    _adUnitLoading[adUnit] = true;
    Sdk::LoadInterstitial(adUnit);
}

// Takes no arguments so that AfterSeconds can call it for a delayed retry.
void AdMediation::LoadRewardedAd() {
    Log::Show("+--+ loadRewardedAd old method");
    LoadRewardedAdById(adUnitRewardedPrincipal);
}

void AdMediation::LoadPrincipalRewardedFirstTime() {
    if (!ReadyRewarded(adUnitRewardedPrincipal)) {
        Log::Show("+--+  Principal not loaded");
        // Marks the start-up phase. While it is set, OnRewardedLoadFailed may turn to the
        // secondary units, and it clears the flag as it does so.
        _loadingFirstTimePrincipal = true;
        StartRoutine(LoadPrincipalRewardedAd());
        return;
    }
    Log::Show("+--+  Principal already loaded");
    _loadingPrincipal = false;
}

// Asks for the principal rewarded advert and, if it does not come in time, for the secondary one.
// OnRewardedLoaded ends the wait by clearing _loadingPrincipal; a failure does not clear it, so
// after a failure the wait runs its full length.
Engine::Routine AdMediation::LoadPrincipalRewardedAd() {
    _loadingPrincipal = true;
    const int attempt = 1;
    Log::Show("+--+  Attempt " + std::to_string(attempt) + " TIME : " + Seconds());
    LoadRewardedAdById(adUnitRewardedPrincipal);
    float waited = 0;
    while (_loadingPrincipal && waited < PRINCIPAL_WAIT_SECONDS) {
        co_await Engine::NextFrame{};
        waited += Engine::Time::deltaTime();
    }
    if (!_loadingPrincipal) {
        Log::Show("+--+  Principal loaded during wait");
        co_return;
    }
    Log::Show("+--+  After waiting " + std::to_string(waited) + " seconds");
    if (ReadyRewarded(adUnitRewardedPrincipal)) {
        Log::Show("+--+  Principal loaded successfully");
        co_return;
    }
    Log::Show("+--+  Principal not loaded yet");
    Log::Show("+--+  Finished all attempts to load principal rewarded ad , waiting time 2 seconds");
    // A last grace period before the secondary unit is requested; readiness is tested again
    // afterwards because the principal may have loaded meanwhile.
    co_await Engine::WaitSeconds(SECONDARY_DELAY_SECONDS);
    if (!ReadyRewarded(adUnitRewardedPrincipal)) {
        Log::Show("+--+  Principal not loaded loading secondary rewarded ad");
        // OnRewardedLoadFailed may have asked for this unit already; LoadRewardedAdById then skips
        // the second request.
        LoadRewardedAdById(adUnitRewardedSecondary);
    }
}

// Both parameters are held by value, so they survive the suspension. A reference to a caller's
// temporary would dangle by the time the wait ends.
Engine::Routine AdMediation::AfterSeconds(float seconds, void (AdMediation::*then)()) {
    co_await Engine::WaitSeconds(seconds);
    (this->*then)();
}

// The new flow reloads the unit that was just used. The older flow has a single rewarded unit, so
// the argument does not matter there.
void AdMediation::ReloadRewarded(const std::string& adUnit) {
    if (_isNewFlow)
        LoadRewardedAdById(adUnit);
    else
        LoadRewardedAd();
}

// ---------------------------------------------------------------- load results

void AdMediation::OnRewardedLoaded(const std::string& adUnit, const Engine::AdMediationAdInfo& info) {
    Log::Show("+--+ OnRewardedAdLoadedEvent for ad unit: " + adUnit + " TIME : " + Seconds());
    // Cleared first, because the steps below may show the advert, and the reload after a show
    // would be skipped while the flag is set.
    _adUnitLoading[adUnit] = false;
    Report("OnRewardedAdLoadedEvent", adUnit, AdInfoText(info));
    retryAttempt = 0;
    // Ends the wait in WaitToShowError.
    loadedRewarded = true;
    if (!_isNewFlow) {
        Log::Show("+--+ _newMethod is false");
        if (showAdRewardedOnLoaded) {
            Log::Show("+--+ Showing rewarded ad because is showrewarded on loaded set to true");
            // Cleared before the show, so that one pending request is answered by one video and
            // the next load does not start another.
            showAdRewardedOnLoaded = false;
            ShowAdRewarded(false, "", "");
        }
        return;
    }
    // Must come before the shows below: ShowRewardedAdById removes the unit from the premium list,
    // and adding it afterwards would offer an advert already used.
    if (WorthAPremiumOffer(info.revenue)) {
        if (ZUVManager* manager = ZUVManager::Instance())
            if (AdController* facade = manager->AdController())
                facade->AddVideoInfo(PremiumInfo(adUnit, info));
    }
    // Stored before any show, since ShownInfo takes the description from here.
    _adUnitIdAdInfo[adUnit] = info;
    Log::Show("+--+ _newMethod is true");
    if (adUnit == adUnitRewardedPrincipal) {
        Log::Show("+--+ Principal loaded");
        _loadingPrincipal = false;
    }
    if (adUnit == adUnitRewardedSecondary) {
        Log::Show("+--+ Secondary loaded");
        // Kept for the comparison with the secondary interstitial in AskForPrincipalAndOtherAds.
        revenueRewardedSecondary = static_cast<float>(info.revenue);
    }
    // Two kinds of pending request are served. The first accepts only the principal unit; the
    // second, set after all else was unready, accepts whichever unit loads first.
    // showedRewardedPrincipal tells the waiting AskForPrincipalAndOtherAds to stop.
    if (showAdRewardedOnLoaded && adUnit == adUnitRewardedPrincipal) {
        Log::Show("+--+ Showing principal rewarded ad because is showrewarded on loaded set to true");
        showAdRewardedOnLoaded = false;
        showedRewardedPrincipal = true;
        ShowRewardedAdById(adUnit);
    } else if (showAnyAdOnLoaded) {
        Log::Show("+--+ Showing any ad because showanyadonloaded is set to true");
        showAnyAdOnLoaded = false;
        showAdRewardedOnLoaded = false;
        ShowRewardedAdById(adUnit);
    }
}

void AdMediation::OnRewardedLoadFailed(const std::string& adUnit, const Engine::AdMediationErrorInfo& error) {
    Report("OnRewardedAdLoadFailedEvent", adUnit, "", ErrorText(error));
    // Must be cleared before the retries below, as LoadRewardedAdById skips a unit marked as
    // loading.
    _adUnitLoading[adUnit] = false;
    Log::Show("+--+ OnRewardedAdLoadFailedEvent for ad unit: " + adUnit + " with error: " + error.message +
              " TIME : " + Seconds());
    if (!_isNewFlow) {
        // The delay grows with each failure in a row; a successful load sets the counter back to
        // 0, so the next failure waits 2 seconds again.
        ++retryAttempt;
        StartRoutine(AfterSeconds(RetryDelay(retryAttempt), &AdMediation::LoadRewardedAd));
        return;
    }
    // In the new flow the principal gets one immediate retry. Traced from the start: the first
    // failure raises the counter from 0 to 1 and loads again; the second finds 1, and in the
    // start-up phase asks for both secondary units. A principal failure after that starts no load
    // here, and the unit waits for the next show request.
    if (adUnit == adUnitRewardedPrincipal && retryAttemptFirstTimeRewarded < 1) {
        Log::Show("+--+ Principal failed to load but is in initialization phase, try to load one more time");
        ++retryAttemptFirstTimeRewarded;
        LoadRewardedAdById(adUnitRewardedPrincipal);
    } else if (_loadingFirstTimePrincipal) {
        _loadingFirstTimePrincipal = false;
        LoadInterstitialAdById(adUnitIdIntertitalSecondary);
        LoadRewardedAdById(adUnitRewardedSecondary);
    }
}

void AdMediation::OnInterstitialLoaded(const std::string& adUnit, const Engine::AdMediationAdInfo& info) {
    Report("OnInterstitialLoadedEvent", adUnit, AdInfoText(info));
    retryAttemptInter = 0;
    _adUnitLoading[adUnit] = false;
    _adUnitIdAdInfo[adUnit] = info;
    // Only the secondary interstitial competes with a rewarded advert on revenue, so the main
    // one's revenue is not kept.
    if (adUnit == adUnitIdIntertitalSecondary) revenueIntersitital = static_cast<float>(info.revenue);
    // Offered before a pending show takes it, so that the show removes it from the list again.
    if (WorthAPremiumOffer(info.revenue)) {
        Log::Show("+--+ Ad revenue: " + NumberText(info.revenue) +
                  " is higher than minimumAdValue: " + FloatText(MinimumRevenue()));
        if (ZUVManager* manager = ZUVManager::Instance())
            if (AdController* facade = manager->AdController())
                facade->AddVideoInfo(PremiumInfo(adUnit, info));
    }
    // A rewarded request is waiting for any advert at all, so an interstitial may answer it.
    // Clearing the flag also tells WaitToShowAnyAdsOrError that the request was served.
    if (showAnyAdOnLoaded) {
        showAnyAdOnLoaded = false;
        ShowInterstitialById(adUnit);
    }
}

void AdMediation::OnInterstitialLoadFailed(const std::string& adUnit,
                                           const Engine::AdMediationErrorInfo& error) {
    Report("OnInterstitialLoadFailedEvent", adUnit, "", ErrorText(error));
    _adUnitLoading[adUnit] = false;
    // Counted apart from the rewarded retries. The delayed call carries no unit, so the retry is
    // the same whichever interstitial failed.
    ++retryAttemptInter;
    StartRoutine(AfterSeconds(RetryDelay(retryAttemptInter), &AdMediation::LoadPrincipalInterstitial));
}

// ---------------------------------------------------------------- showing

void AdMediation::ShowAdRewarded(bool showOnLoad, const std::string& placement, const std::string&) {
    // Stored first because the SDK call and the reports read it. The request is then recorded
    // without a unit, before it is known whether an advert is ready.
    inAppEvent = placement;
    if (DataManager* data = Data())
        data->SetDataAboutVideos(
            Engine::Json::ToJson(VideoAdInfo(adId, "", "", placement, "dravonex_show_rewarded", "", "", 0)));
    if (ReadyRewarded(adUnitRewardedPrincipal)) {
        ShowRewardedAdById(adUnitRewardedPrincipal);
    } else if (showOnLoad) {
        // Still true from an earlier load, so it is reset before the wait. No load is started
        // here: the request relies on one begun by the start, a reload or a retry, and
        // OnRewardedLoaded shows the result.
        loadedRewarded = false;
        showAdRewardedOnLoaded = true;
        StartRoutine(WaitToShowError());
    } else {
        ReportError();
    }
}

// Only reports the timeout; the show itself is done by OnRewardedLoaded.
Engine::Routine AdMediation::WaitToShowError() {
    float waited = 0;
    while (!loadedRewarded && waited < SHOW_ON_LOAD_SECONDS) {
        co_await Engine::NextFrame{};
        waited += Engine::Time::deltaTime();
    }
    if (!loadedRewarded) ReportError();
}

// The show-on-load argument is ignored, as this flow looks for a substitute by itself. A specific
// unit takes precedence, then a ready principal; otherwise the search for other adverts begins.
void AdMediation::ShowAdRewardedNewFlow(bool, const std::string& placement, const std::string& specificId) {
    inAppEvent = placement;
    if (DataManager* data = Data())
        data->SetDataAboutVideos(
            Engine::Json::ToJson(VideoAdInfo(adId, "", "", placement, "dravonex_show_rewarded", "", "", 0)));
    Log::Show("+--+ ShowAdRewardedNewFlow");
    if (!specificId.empty()) {
        ShowSpecificAd(specificId);
        return;
    }
    if (ReadyRewarded(adUnitRewardedPrincipal)) {
        Log::Show("+--+  Show Principal");
        ShowRewardedAdById(adUnitRewardedPrincipal);
        return;
    }
    Log::Show(
        "+--+  Principal not ready, call for principal one more time and wait for secondary or interstitial");
    StartRoutine(AskForPrincipalAndOtherAds());
}

// Tries the principal once more, then the secondary rewarded and interstitial units, and shows the
// better-paid of those that are ready. If neither is ready, the first advert to load is shown.
Engine::Routine AdMediation::AskForPrincipalAndOtherAds() {
    Log::Show("+--+ AskForPrincipalAndOtherAds");
    // Both flags are set before the load call, so that a result arriving during it or in the next
    // frame is shown by OnRewardedLoaded and noticed below.
    showAdRewardedOnLoaded = true;
    showedRewardedPrincipal = false;
    LoadRewardedAdById(adUnitRewardedPrincipal);
    Log::Show("+--+  Waiting for Principal to load only one frame");
    co_await Engine::NextFrame{};
    if (showedRewardedPrincipal) {
        Log::Show("+--+  Principal has been shown, exit");
        co_return;
    }
    Log::Show("+--+  Principal not loaded, call for secondary and interstitial");
    if (!Sdk::IsRewardedAdReady(adUnitRewardedSecondary) && !Blank(adUnitRewardedSecondary))
        LoadRewardedAdById(adUnitRewardedSecondary);
    if (!Sdk::IsInterstitialReady(adUnitIdIntertitalSecondary))
        LoadInterstitialAdById(adUnitIdIntertitalSecondary);
    // From here on a principal that loads is kept ready instead of being shown at once, so it does
    // not cut in while the substitutes are awaited.
    showAdRewardedOnLoaded = false;
    Log::Show("+--+  After 0.8 seconds waiting for Principal to load");
    float waited = 0;
    // Runs its full length even if one unit is ready early, so that both get the chance to load
    // and can be compared.
    while (waited < OTHER_ADS_WAIT_SECONDS) {
        co_await Engine::NextFrame{};
        waited += Engine::Time::deltaTime();
    }
    co_await Engine::NextFrame{};
    if (showedRewardedPrincipal) {
        Log::Show("+--+  Principal has been shown2, exit");
        co_return;
    }
    const bool rewarded = ReadyRewarded(adUnitRewardedSecondary);
    const bool interstitial = ReadyInterstitial(adUnitIdIntertitalSecondary);
    if (rewarded && interstitial) {
        Log::Show("+--+  Both secondary and interstitial are ready, compare revenue and show the best one");
        Log::Show("+--+  Revenue interstitial: " + FloatText(revenueIntersitital) +
                  " Revenue rewarded secondary: " + FloatText(revenueRewardedSecondary));
        // A tie goes to the rewarded advert: 0.02 against 0.01 shows the interstitial, 0.02
        // against 0.02 the rewarded one.
        if (revenueIntersitital > revenueRewardedSecondary)
            ShowInterstitialById(adUnitIdIntertitalSecondary);
        else
            ShowRewardedAdById(adUnitRewardedSecondary);
    } else if (rewarded) {
        Log::Show("+--+  Secondary rewarded ad is ready");
        ShowRewardedAdById(adUnitRewardedSecondary);
    } else if (interstitial) {
        Log::Show("+--+  Secondary interstitial ad is ready");
        ShowInterstitialById(adUnitIdIntertitalSecondary);
    } else {
        Log::Show("+--+  Neither secondary nor interstitial are ready, wait for the first to load");
        // Set before the routine starts, because the routine takes a cleared flag to mean that an
        // advert was shown.
        showAnyAdOnLoaded = true;
        StartRoutine(WaitToShowAnyAdsOrError());
    }
}

// A load handler clears the flag when it shows something. If it is still set when the time is up,
// nothing came and the error is reported.
Engine::Routine AdMediation::WaitToShowAnyAdsOrError() {
    Log::Show("+--+ WaitToShowAnyAdsOrError");
    float waited = 0;
    while (showAnyAdOnLoaded && waited < FALLBACK_SECONDS) {
        co_await Engine::NextFrame{};
        waited += Engine::Time::deltaTime();
    }
    if (showAnyAdOnLoaded) ReportError();
}

// The id alone does not tell whether a unit is rewarded or interstitial, so it is compared with
// the four known units to choose the right readiness test and show call.
void AdMediation::ShowSpecificAd(const std::string& adUnit) {
    if (adUnit.empty()) return;
    if (adUnit == adUnitRewardedPrincipal && ReadyRewarded(adUnit)) {
        ShowRewardedAdById(adUnit);
    } else if (adUnit == adUnitRewardedSecondary && ReadyRewarded(adUnit)) {
        ShowRewardedAdById(adUnit);
    } else if (adUnit == adUnitIdInterstitial && ReadyInterstitial(adUnit)) {
        ShowInterstitialById(adUnit);
    } else if (adUnit == adUnitIdIntertitalSecondary && ReadyInterstitial(adUnit)) {
        ShowInterstitialById(adUnit);
    } else {
        Log::Show("+--+ Specific ad unit " + adUnit + " is not ready to be shown.");
    }
}

// Callers have tested readiness or come from the load handler. The advert's details go to the SDK
// as JSON beside the placement, and the unit then leaves the premium list because its advert has
// been used.
void AdMediation::ShowRewardedAdById(const std::string& adUnit) {
    Report("ShowRewardedAd", adUnit);
    const VideoAdInfo info = ShownInfo(adUnit, "ShowRewardedAd");
    Sdk::ShowRewardedAd(adUnit, inAppEvent, Engine::Json::ToJson(info));
    if (ZUVManager* manager = ZUVManager::Instance())
        if (AdController* facade = manager->AdController()) facade->RemoveVideoAdInfo(adUnit);
}

void AdMediation::ShowInterstitialAd(const std::string& placement) {
    Report("ShowInterstitialAd", adUnitIdInterstitial);
    inAppEvent = placement;
    if (ReadyInterstitial(adUnitIdInterstitial)) {
        ShowInterstitialById(adUnitIdInterstitial);
        return;
    }
    // With nothing to show, the request ends through the same call that follows a closed or failed
    // interstitial.
    HideInterstitial();
}

// Serves plain interstitial requests as well as those where an interstitial stands in for a
// rewarded video. An empty unit means the main interstitial.
void AdMediation::ShowInterstitialById(const std::string& adUnitOrNone) {
    const std::string adUnit = adUnitOrNone.empty() ? adUnitIdInterstitial : adUnitOrNone;
    Report("ShowInterstitialAd", adUnit);
    const VideoAdInfo info = ShownInfo(adUnit, "ShowInterstitialAd");
    Sdk::ShowInterstitial(adUnit, inAppEvent, Engine::Json::ToJson(info));
    if (ZUVManager* manager = ZUVManager::Instance())
        if (AdController* facade = manager->AdController()) facade->RemoveVideoAdInfo(adUnit);
}

// ---------------------------------------------------------------- after a show

void AdMediation::OnRewardReceived(const std::string& adUnit, const Engine::AdMediationAdInfo& info) {
    // Reward and closing are separate SDK events. A rewarded video gives Finished here and Skipped
    // from OnRewardedHidden, one closed without reward gives only Skipped, so a video state must
    // be able to take both results for one video.
    Report("OnRewardedAdReceivedRewardEvent", adUnit, AdInfoText(info));
    if (m_videoAdState) m_videoAdState->OnVideoAdFinished(ShowAdResult::Finished);
}

void AdMediation::OnRewardedDisplayFailed(const std::string& adUnit,
                                          const Engine::AdMediationErrorInfo& error,
                                          const Engine::AdMediationAdInfo& info) {
    Report("OnRewardedAdFailedToDisplayEvent", adUnit, AdInfoText(info), ErrorText(error));
    Log::Show("+--+ OnRewardedAdFailedToDisplayEvent for ad unit: " + adUnit + " TIME : " + Seconds());
    // An advert that could not be displayed still gives an outcome, so the request does not stay
    // open; the unit is then loaded afresh.
    if (m_videoAdState) m_videoAdState->OnVideoAdFinished(ShowAdResult::Skipped);
    ReloadRewarded(adUnit);
}

void AdMediation::OnRewardedHidden(const std::string& adUnit, const Engine::AdMediationAdInfo& info) {
    Report("OnRewardedAdHiddenEvent", adUnit, AdInfoText(info));
    if (m_videoAdState) m_videoAdState->OnVideoAdFinished(ShowAdResult::Skipped);
    // Renewed after the closing report, which still belongs to the view that ended, and before the
    // reload, whose reports belong to the next one.
    adId = Engine::Device::NewGuid();
    ReloadRewarded(adUnit);
}

void AdMediation::OnInterstitialDisplayFailed(const std::string& adUnit,
                                              const Engine::AdMediationErrorInfo& error,
                                              const Engine::AdMediationAdInfo& info) {
    Report("OnInterstitialAdFailedToDisplayEvent", adUnit, AdInfoText(info), ErrorText(error));
    HideInterstitial();
    // Without an argument this loads the main interstitial, whichever unit failed. The secondary
    // is requested again when a rewarded show needs it.
    LoadInterstitialAdById();
}

void AdMediation::OnInterstitialHidden(const std::string& adUnit, const Engine::AdMediationAdInfo& info) {
    Report("OnInterstitialHiddenEvent", adUnit, AdInfoText(info));
    adId = Engine::Device::NewGuid();
    // Interstitials bring no reward event, so closing one counts as Finished. That is how an
    // interstitial shown in place of a rewarded video completes the request.
    if (m_videoAdState) m_videoAdState->OnVideoAdFinished(ShowAdResult::Finished);
    HideInterstitial();
    LoadInterstitialAdById();
}

}  // namespace VEDErire
