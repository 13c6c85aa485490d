/*
 * Checks which audio source and clip each Solitaire sound uses, how placeholder tones are loaded,
 * and that animation events reach the haptics. Nothing is listened to: the audio sources keep a
 * list of calls and the haptics a list of events, and the tests compare those. The sound tests
 * build a fresh manager from its template, while the haptics record is shared and has to be
 * cleared around its test.
 */
#include "Games/Solitaire/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Animation.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/Native/Haptics.h"
#include "Games/Solitaire/AnimEventVibrate.h"
#include "Tests/Support/FrameRunner.h"

using Solitaire::SoundManager;

namespace {

struct Sounds {
    Tests::FrameRunner run;
    // Initialised after `run`, so the frame runner already exists when the template is
    // instantiated.
    SoundManager* sounds =
        Engine::Instantiate(SoundManager::PlaceholderTemplate())->GetComponent<SoundManager>();

    // Needs at least one call on the source, since `back()` on an empty list is undefined; play or
    // stop something first.
    const Engine::AudioSource::Call& LastOn(const Engine::Ref<Engine::AudioSource>& source) const {
        return source->calls().back();
    }
};

TEST(SoundManagerTest, TheDrawSoundFollowsTheCountAndAnyOtherCountPlaysOneCard) {
    Sounds s;
    struct Case {
        int cards;
        const char* clip;
    };
    // Counts outside 1 to 3 fall back to the single-card clip: both 4 and 0 give DrawOneCard.
    for (const Case& c : {Case{1, "DrawOneCard"}, Case{2, "DrawTwoCards"}, Case{3, "DrawThreeCards"},
                          Case{4, "DrawOneCard"}, Case{0, "DrawOneCard"}}) {
        SCOPED_TRACE(c.cards);
        s.sounds->PlayTakeCardSound(c.cards, 0);
        EXPECT_EQ(s.LastOn(s.sounds->_cardsAudioSource).what, "Play");
        EXPECT_EQ(s.LastOn(s.sounds->_cardsAudioSource).clip, c.clip);
    }
    // A delay above zero switches the recorded call from Play to PlayDelayed and passes the 0.2 s
    // on.
    s.sounds->PlayTakeCardSound(3, 0.2f);
    EXPECT_EQ(s.LastOn(s.sounds->_cardsAudioSource).what, "PlayDelayed");
    EXPECT_FLOAT_EQ(s.LastOn(s.sounds->_cardsAudioSource).delay, 0.2f);
}

TEST(SoundManagerTest, EachSoundGoesToItsSourceAndANewOneCutsThePrevious) {
    Sounds s;
    s.sounds->PlayGrabbedCardSound();
    s.sounds->PlayCardErrorSound();
    // Both sounds share the cards source, so the error clip has replaced the grabbed one there.
    EXPECT_EQ(s.sounds->_cardsAudioSource->clip->name, "CardError");
    EXPECT_EQ(s.LastOn(s.sounds->_cardsAudioSource).clip, "CardError");
    s.sounds->PlayButtonClickSound();
    EXPECT_EQ(s.LastOn(s.sounds->_sfxAudioSource).clip, "ButtonClick");
    // A card home always waits its delay.
    s.sounds->PlayCardCompletedSound(0.22f);
    EXPECT_EQ(s.LastOn(s.sounds->_sfxAudioSource).what, "PlayDelayed");
    EXPECT_EQ(s.LastOn(s.sounds->_sfxAudioSource).clip, "CardComplete");
    // Even a zero delay is recorded as PlayDelayed here, unlike the draw sound, which uses Play
    // for zero.
    s.sounds->PlayCardCompletedSound(0);
    EXPECT_EQ(s.LastOn(s.sounds->_sfxAudioSource).what, "PlayDelayed");
    // The button and completed sounds went to the effects source, so the last call on the cards
    // source is still the error.
    EXPECT_EQ(s.LastOn(s.sounds->_cardsAudioSource).clip, "CardError");
    s.sounds->StopMusic();
    EXPECT_EQ(s.LastOn(s.sounds->_musicAudioSource).what, "Stop");
}

TEST(SoundManagerTest, ThePlaceholderTonesAreReadFromTheGamesDataAndABadFileLeavesSilence) {
    Tests::FrameRunner run;
    const auto clips = SoundManager::LoadPlaceholderClips();
    for (const char* name : {"InitialCards", "GrabbedCard", "DrawOneCard", "DrawTwoCards", "DrawThreeCards",
                             "PutGraveyardOnDeck", "CardError", "ButtonClick", "CardComplete",
                             "GameOverPoints", "GameOverTotalPoints", "Music"}) {
        SCOPED_TRACE(name);
        auto found = clips.find(name);
        // Has to be an ASSERT: going on with a missing name would dereference the end iterator.
        ASSERT_NE(found, clips.end());
        EXPECT_FALSE(found->second->samples.empty());
        EXPECT_GT(found->second->length, 0.0f);
    }
    // Text cut off in the middle of the array yields an empty map, and the logged error carries
    // the name given as second argument.
    EXPECT_TRUE(SoundManager::ParsePlaceholderClips("{\"clips\": [", "broken").empty());
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "broken"));
    const auto some = SoundManager::ParsePlaceholderClips(
        R"({"frequency": 22050, "clips": [{"name": "Long", "notes": [440], "noteLength": 1e9},
                                          {"name": "Short", "notes": [440], "noteLength": 0.1}]})",
        "tones");
    // An entry with an absurd note length is dropped on its own; its neighbour in the same list
    // still loads.
    EXPECT_EQ(some.count("Long"), 0u);
    EXPECT_EQ(some.count("Short"), 1u);
}

TEST(AnimEventVibrateTest, ClipEventsVibrateForTheirDurations) {
    Tests::FrameRunner run;
    Engine::Haptics::SetEnabled(true);
    Engine::Haptics::ClearRecorded();
    Engine::GameObject* go = Engine::GameObject::Create("Celebration");
    // Inactive until the clip is assigned: nothing here calls play, so activation is what starts
    // the animation.
    go->SetActive(false);
    go->AddComponent<Solitaire::AnimEventVibrate>();
    auto* animation = go->AddComponent<Engine::Animation>();
    auto clip = std::make_shared<Engine::AnimationClip>("Buzz", 1.0f);
    // Each event names a method to call, which AnimEventVibrate on the same object answers.
    clip->AddEvent({0.1f, "Vibrate1000Miliseconds"});
    clip->AddEvent({0.3f, "Vibrate500Miliseconds"});
    clip->AddEvent({0.6f, "Vibrate50Miliseconds"});
    animation->AddClip(clip, clip->name);
    animation->clip = clip;
    go->SetActive(true);
    // Runs past the clip's 1.0 s end. Were it to loop, the event at 0.1 s would fire again by 1.2
    // s and add a fourth pattern.
    run.RunFor(1.2);
    std::vector<std::vector<int>> patterns;
    for (const Engine::Haptics::Event& event : Engine::Haptics::recorded()) patterns.push_back(event.pattern);
    // Patterns arrive in event order, each a zero followed by the milliseconds in the method's
    // name.
    EXPECT_EQ(patterns, (std::vector<std::vector<int>>{{0, 1000}, {0, 500}, {0, 50}}));
    // Leaves the shared record empty for whichever test runs next.
    Engine::Haptics::ClearRecorded();
}

}  // namespace
