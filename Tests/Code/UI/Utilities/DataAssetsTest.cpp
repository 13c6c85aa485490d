/*
 * Exercises the value and event assets on their own, without a scene. A variable stores a value
 * and may announce it, while an event passes a payload to its listeners. A listener is either a
 * lambda, removed by the handle returned for it, or an object with a member function, removed by
 * naming the same pair. The view event also records its state in shared view data, which its
 * listeners read during the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/Framework/AnalyticsVariables.h"
#include "Code/UI/Utilities/CustomDataAsset.h"
#include "Code/UI/Utilities/CustomEvent.h"

namespace VEDErire::SO {
namespace {

TEST(DataAssetsTest, AStringVariableAnnouncesEverySetEvenWithoutAChange) {
    SO_StringVariable version;
    int notices = 0;
    version.OnValueChanged.Add([&] {
        ++notices;
        EXPECT_EQ(version.GetValue(), "1.2.3");  // stored before the notice
    });
    version.SetValue("1.2.3");
    version.SetValue("1.2.3");
    EXPECT_EQ(notices, 2);
}

TEST(DataAssetsTest, AColourVariableChangesSilently) {
    SO_ColorVariable colour;
    int notices = 0;
    colour.OnValueChanged.Add([&] { ++notices; });
    // Through the base, as a generic holder of variables would set it.
    CustomDataAsset<Engine::Color>& asVariable = colour;
    asVariable.SetValue({1, 0, 0, 1});
    EXPECT_EQ(colour.Value, (Engine::Color{1, 0, 0, 1}));
    // The value arrives but no notice follows, unlike the string variable, which announces even an
    // equal value.
    EXPECT_EQ(notices, 0);
}

class Listener {
public:
    void OnText(const std::string& text) { heard.push_back("member:" + text); }
    std::vector<std::string> heard;
};

TEST(DataAssetsTest, AnEventAssetCallsItsListenersInOrderUntilTheyLeave) {
    SO_StringEvent clicks;
    clicks.Trigger("nobody listens");  // no listeners: nothing happens

    Listener member;
    // Both listeners write to this one list, so its order is the order in which they were called.
    std::vector<std::string>& heard = member.heard;
    auto first = clicks.AddListener([&](const std::string& text) { heard.push_back("first:" + text); });
    clicks.AddListener(&member, &Listener::OnText);
    clicks.Trigger("Play");
    EXPECT_EQ(heard, (std::vector<std::string>{"first:Play", "member:Play"}));

    heard.clear();
    clicks.RemoveListener(first);
    clicks.TestValue = "test";
    // Sends whatever TestValue holds, through the same listeners as a normal trigger.
    clicks.TriggerTest();
    EXPECT_EQ(heard, (std::vector<std::string>{"member:test"}));

    heard.clear();
    clicks.RemoveListener(&member, &Listener::OnText);
    clicks.Trigger("gone");
    EXPECT_TRUE(heard.empty());
}

TEST(DataAssetsTest, RemovingAllListenersEmptiesValueAndVoidEvents) {
    SO_StringFloatEvent revenue;
    std::vector<StringFloat> seen;
    revenue.AddListener([&](const StringFloat& value) { seen.push_back(value); });
    revenue.Trigger({"deposit", 10.5f, "EUR"});
    revenue.RemoveAllListeners();
    revenue.Trigger({"ignored", 1, "USD"});
    EXPECT_EQ(seen, (std::vector<StringFloat>{{"deposit", 10.5f, "EUR"}}));

    SO_VoidEvent pressed;
    int count = 0;
    auto id = pressed.AddListener([&] { ++count; });
    pressed.Trigger();
    pressed.RemoveListener(id);
    pressed.Trigger();
    // Adding 10 would make a surviving listener stand out; the expected 1 comes from the first
    // trigger alone.
    pressed.AddListener([&] { count += 10; });
    pressed.RemoveAllListeners();
    pressed.Trigger();
    EXPECT_EQ(count, 1);
}

TEST(DataAssetsTest, TheViewEventTellsTheViewAndWhetherItOpened) {
    SO_ViewEvent views;
    views.ViewData = std::make_shared<SO_AnalyticsViewVariable>();
    std::vector<std::string> seen;
    // The call carries just the name. Whether the view opened is read from ViewData, which must
    // therefore be written before the listeners run.
    views.AddListener([&](const std::string& name) {
        seen.push_back(name + (views.ViewData->Value.IsOpen ? " open" : " closed"));
    });
    views.Trigger("Matching", true);
    views.Trigger("Matching", false);
    // Leaving the flag out counts as opening. The test trigger after it announces "Profile open"
    // once more.
    views.Trigger("Profile");
    views.TriggerTest();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Matching open", "Matching closed", "Profile open", "Profile open"}));
}

}  // namespace
}  // namespace VEDErire::SO
