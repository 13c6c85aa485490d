// The signs drawn where a picture is missing: an avatar's initial and a flag's country code.
#include <gtest/gtest.h>

#include <string>

#include "Code/UI/Widgets/AvatarPlaceholder.h"
#include "Code/UI/Widgets/FlagPlaceholder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

// Leading spaces are skipped and a digit is kept as it is. The é takes two bytes in UTF-8 and
// comes back whole, but it is not raised to upper case.
TEST(PlaceholderSignsTest, AnAvatarShowsTheFirstLetterOfTheNameInUpperCase) {
    const struct {
        const char* name;
        const char* initial;
    } cases[] = {{"neon", "N"},  {"Zoe", "Z"}, {"  ada", "A"}, {"élan", "é"},
                 {"7even", "7"}, {"", ""},     {"   ", ""}};
    for (const auto& c : cases) EXPECT_EQ(AvatarPlaceholder::Initial(c.name), c.initial) << c.name;
}

// With a separator, _ or -, the part after it counts; without one the code itself does, so fr
// gives FR.
TEST(PlaceholderSignsTest, AFlagShowsTheCountryPartOfItsCode) {
    const struct {
        const char* iso;
        const char* code;
    } cases[] = {{"es_ES", "ES"}, {"fr", "FR"},         {"US", "US"}, {"en-GB", "GB"},
                 {"", ""},        {"flag_default", ""}, {"e1", ""}};
    // The code is printed on failure because all rows share this one check.
    for (const auto& c : cases) EXPECT_EQ(FlagPlaceholder::CodeOf(c.iso), c.code) << c.iso;
}

TEST(PlaceholderSignsTest, TheAvatarFollowsItsNameLabelAndTheFlagKeepsOneLabel) {
    Tests::FrameRunner run;
    Tests::UiDriver ui(run);
    Engine::GameObject* card = ui.CreateCanvas()->gameObject();
    Engine::GameObject* avatar = Tests::UiDriver::CreateElement("Avatar", card->transform(), {200, 200});
    avatar->AddComponent<Engine::Image>();
    auto* name =
        Tests::UiDriver::CreateElement("Name", card->transform(), {400, 80})->AddComponent<Engine::Text>();
    AvatarPlaceholder* initial = AvatarPlaceholder::Attach(*avatar);
    // Attaching again returns the component already there, so callers need not check first.
    EXPECT_EQ(AvatarPlaceholder::Attach(*avatar), initial);
    initial->Follow(name);
    EXPECT_EQ(initial->_initial->text(), "");
    name->SetText("rook");
    // The label changes after Follow, and the sign has caught up a frame later.
    run.Step();
    EXPECT_EQ(initial->_initial->text(), "R");
    EXPECT_GE(initial->_initial->textInfo().fontSize, 28);

    auto* flag =
        Tests::UiDriver::CreateElement("Flag", card->transform(), {90, 60})->AddComponent<Engine::Image>();
    FlagPlaceholder::Show(flag, "pt_BR");
    // A second call on the same image rewrites the label: ES replaces BR, and the child count of 1
    // below shows that no second label was stacked on it.
    FlagPlaceholder::Show(flag, "es_ES");
    ASSERT_NE(flag->GetComponent<FlagPlaceholder>(), nullptr);
    EXPECT_EQ(flag->GetComponent<FlagPlaceholder>()->_code->text(), "ES");
    EXPECT_EQ(flag->transform()->childCount(), 1);
}

}  // namespace
