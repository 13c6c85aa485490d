/*
 * Checks which analytics calls reach the engagement and attribution services, without any SDK. A
 * call on the connector passes through the framework to its senders, and these call delegates on
 * the manager, which SetUp replaces with functions that add a line to one shared list. The two
 * service flags on the manager decide which lines may appear. The tests clear that list before an
 * action where needed and compare it whole, so that the order counts too.
 */
#include "Code/Analytics/Framework/AnalyticsDataSenders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Analytics/Framework/GGAnalytics.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Utilities/CustomEvent.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using namespace VEDErire::Analytics;

namespace {

// The app with its own framework, its engagement and attribution delegates noting each call.
class AnalyticsSendersTest : public ::Tests::PlatformOnLoopback {
protected:
    // The base SetUp comes first because it provides the manager and the data used here. The
    // framework is asserted as well, since the login row calls it directly through
    // GGAnalytics::Of.
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        connector = manager->analytics();
        ASSERT_NE(connector, nullptr);
        ASSERT_NE(GGAnalytics::Of(connector), nullptr);
        // A currency that differs from both the euro and the dollar, so the revenue row can tell
        // which one each sender used.
        data->AppConfig()->platformCurrency = "MXN";
        manager->engagementEvent = [this](const std::string& name) { Note("eng:event " + name); };
        manager->engagementEventRevenue = [this](const std::string& name, float amount,
                                                 const std::string& currency) {
            // Text() writes the amount without trailing zeros: 12.5f gives "12.5" and 1.0f gives
            // "1".
            Note("eng:revenue " + name + " " + AnalyticsValue(amount).Text() + " " + currency);
        };
        manager->EngagementEventWithProperties = [this](const std::string& name,
                                                        const AnalyticsProperties& p) {
            // Only the number of properties is noted, so these tests show that the properties are
            // passed on but not what they hold.
            Note("eng:properties " + name + " " + std::to_string(p.size()));
        };
        manager->EngagementEventDetailWithItems = [this](const AnalyticsProperties& detail,
                                                         const std::vector<AnalyticsProperties>& items) {
            Note("eng:charge " + std::to_string(detail.size()) + " " + std::to_string(items.size()));
        };
        manager->registerForNotificationEngagement = [this] { Note("eng:register"); };
        manager->OnEngagementUserLog = [this] { Note("eng:login"); };
        manager->PushPropertyToEngagement = [this](const std::string& key, const std::string& value) {
            Note("eng:push " + key + "=" + value);
        };
        manager->attributionEvent = [this](const std::string& name) { Note("attr:event " + name); };
        manager->attributionEventRevenue = [this](const std::string& name, float amount,
                                                  const std::string& currency) {
            Note("attr:revenue " + name + " " + AnalyticsValue(amount).Text() + " " + currency);
        };
        manager->registerForNotificationAttribution = [this] { Note("attr:register"); };
    }
    // The prefix of a line, eng: or attr:, names the service whose delegate was called.
    void Note(std::string line) { noted.push_back(std::move(line)); }

    AnalyticsConnector* connector = nullptr;
    std::vector<std::string> noted;
};

}  // namespace

// The engagement sender forwards only once the service has started, the attribution sender only
// while attribution is on; revenue goes in euros to engagement and in the platform's currency to
// attribution, and attribution gets events with properties by name alone.
TEST_F(AnalyticsSendersTest, EachSenderForwardsOnlyWhileItsServiceIsOn) {
    using Lines = std::vector<std::string>;
    // One action on the connector and the lines it must cause in each service when that service is
    // on. An empty list means the service must stay silent even then.
    struct Row {
        const char* name;
        std::function<void(AnalyticsConnector&)> act;
        Lines engagement;
        Lines attribution;
    };
    const AnalyticsProperties detail{{"Amount", 10.0f}, {"Currency", "EUR"}};
    const std::vector<Row> rows = {
        {"a named event",
         [](AnalyticsConnector& c) { c.SendCustomStringEvent("AppOpened"); },
         {"eng:event AppOpened"},
         {"attr:event AppOpened"}},
        {"revenue",
         [](AnalyticsConnector& c) {
             // Passed in dollars on purpose: the expected lines say 12.5 EUR and 12.5 MXN, so the
             // given currency is replaced while the amount stays unconverted.
             c.SendCustomRevenueEvent({"Deposits_revenue", 12.5f, "USD"});
         },
         {"eng:revenue Deposits_revenue 12.5 EUR"},
         {"attr:revenue Deposits_revenue 12.5 MXN"}},
        {"an event with properties",
         [](AnalyticsConnector& c) {
             c.SendCustomNameWithPropertiesEvent("QuickTutorial", {{"Variant", "b"}});
         },
         {"eng:properties QuickTutorial 1"},
         {"attr:event QuickTutorial"}},
        {"an engagement event",
         [](AnalyticsConnector& c) {
             c.SendEngagementEventWithProperty("LogIn", "vEdErire", "Success", true, false);
         },
         {"eng:properties LogIn 1"},
         {}},
        {"a named engagement event",
         [](AnalyticsConnector& c) { c.SendEngagementCustomStringEvent("Withdraw_Try"); },
         {"eng:event Withdraw_Try"},
         {}},
        {"a charge",
         [&](AnalyticsConnector& c) {
             // The lambda holds detail by reference, which is valid because detail is declared
             // before the rows and outlives them. It has two entries and is passed as two items,
             // hence "2 2".
             c.SendCustomChargeDetailWithItemsEvent(detail, {detail, detail});
         },
         {"eng:charge 2 2"},
         {}},
        {"a profile property",
         [](AnalyticsConnector& c) { c.PushProfileProperty("Birthdate", "2001-02-03"); },
         {"eng:push Birthdate=2001-02-03"},
         {}},
        {"the push prompt",
         [](AnalyticsConnector& c) { c.RegisterForNotification(); },
         {"eng:register"},
         {"attr:register"}},
        {"a login", [](AnalyticsConnector& c) { GGAnalytics::Of(&c)->OnUserLog(); }, {"eng:login"}, {}},
        {"a button", [](AnalyticsConnector& c) { c.OnButtonClicked("Play"); }, {}, {}},
        {"a pause", [](AnalyticsConnector& c) { c.OnApplicationPause(true); }, {}, {}},
    };
    // Runs the rows under all four pairs of flags. With both off nothing may be noted, although
    // the delegates are set.
    for (const bool engagementOn : {false, true}) {
        for (const bool attributionOn : {false, true}) {
            // The flags change while the connector stays the same, so the senders have to read
            // them at each call, not once when they are made.
            manager->m_hasEngagement = engagementOn;
            manager->hasAttribution = attributionOn;
            for (const Row& row : rows) {
                SCOPED_TRACE(std::string(row.name) + (engagementOn ? ", engagement on" : ", engagement off") +
                             (attributionOn ? ", attribution on" : ", attribution off"));
                // Cleared before each action, so a line left by the previous row cannot count for
                // this one.
                noted.clear();
                row.act(*connector);
                Lines expected;
                if (engagementOn) expected = row.engagement;
                // Engagement lines come first in the expected list, so with both services on the
                // engagement sender must also run before the attribution sender.
                if (attributionOn)
                    expected.insert(expected.end(), row.attribution.begin(), row.attribution.end());
                EXPECT_EQ(noted, expected);
            }
            // The pause row is the last one and leaves the app paused. It is resumed here so that
            // the next pair of flags starts from the same state.
            connector->OnApplicationPause(false);
        }
    }
}

// A sender whose delegate is unset skips it.
TEST_F(AnalyticsSendersTest, AnUnsetDelegateIsSkipped) {
    // Both services are on, so a missing delegate is the one reason left for a line to be absent.
    manager->m_hasEngagement = true;
    manager->hasAttribution = true;
    manager->engagementEvent = nullptr;
    manager->attributionEventRevenue = nullptr;
    connector->SendCustomStringEvent("AppOpened");
    connector->SendCustomRevenueEvent({"Deposits", 1.0f, "EUR"});
    // Each event lost one of its two receivers and must still reach the other: the named event
    // goes to attribution alone and the revenue to engagement alone.
    EXPECT_EQ(noted, (std::vector<std::string>{"attr:event AppOpened", "eng:revenue Deposits 1 EUR"}));
}
