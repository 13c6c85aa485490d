/*
 * Checks sound volumes and the pause flow by driving a whole Solitaire table through its HUD
 * buttons, popup sliders and simulated time. Slider changes are followed to three places: the
 * audio sources, the stored preferences and the clips the sources record. Resume and end-match are
 * followed through a timed fade, with state compared before and after it. Preferences are shared
 * through static calls, so tests that write volumes directly also clear them. The last test covers
 * a second popup with the opposite storage rule: it previews changes and stores them only when its
 * close button is clicked.
 */
#include "Games/Solitaire/MessagePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Games/Solitaire/SoundSettingsPopup.h"
#include "Tests/Games/Kits/PlatformTexts.h"
#include "Tests/Games/Solitaire/SolitaireTable.h"

using Solitaire::StoredVolumes;

namespace {

// Counts over the source's whole recorded history, not since the last call, so later checks in a
// test compare running totals.
int Plays(const Engine::AudioSource& source, const std::string& clip) {
    int count = 0;
    for (const Engine::AudioSource::Call& call : source.calls())
        if (call.what == "Play" && call.clip == clip) ++count;
    return count;
}

std::string MatchEndedButton(Tests::SolitaireTable& table) {
    return table.manager->GameplayInfo().MatchEndedButton();
}

TEST(MessagePopupTest, OnAFirstStartTheMusicPlaysAtHalfAndTheCardsAtFullAndTheSlidersShowIt) {
    Tests::SolitaireTable table;
    EXPECT_FLOAT_EQ(table.sounds->_musicAudioSource->volume, 0.5f);
    EXPECT_FLOAT_EQ(table.sounds->_cardsAudioSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(table.sounds->_sfxAudioSource->volume, 1.0f);
    EXPECT_TRUE(table.sounds->_musicAudioSource->isPlaying());
    // The popup is opened through the HUD before the sliders are read, so they are checked as a
    // player would first see them.
    table.hud->OnLeaveGameButtonTapped();
    VEDErire::GamePausePopUp* popup = table.pause->_pausePopup.Get();
    EXPECT_FLOAT_EQ(popup->_musicSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(popup->_effectSlider->value(), 1.0f);
    EXPECT_EQ(popup->_titleText->text(), Tests::PlatformEnglish("#PAUSE_TITLE"));
    EXPECT_EQ(popup->_endText->text(), Tests::PlatformEnglish("#PAUSE_SEND_SCORE"));
    // The half volume is a default supplied on reading: showing it in the slider must not write it
    // to the preferences.
    EXPECT_FALSE(Engine::Preferences::HasKey(StoredVolumes::MUSIC_VOLUME_KEY));
}

TEST(MessagePopupTest, TheEffectsSliderIsStoredAtOnceAndPlaysTheRecycleSoundTheMusicSliderOnlyTheMusic) {
    Tests::SolitaireTable table;
    table.hud->OnLeaveGameButtonTapped();
    VEDErire::GamePausePopUp* popup = table.pause->_pausePopup.Get();
    Engine::AudioSource& cards = *table.sounds->_cardsAudioSource.Get();
    // Two changes in a row: the clip count must reach 2, one per change, while the stored value
    // and both effect sources end at the later 0.2.
    popup->_effectSlider->SetValue(0.3f);
    popup->_effectSlider->SetValue(0.2f);
    // The fallback of -1 lies outside the volume range, so a missing key cannot pass for a stored
    // volume.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(StoredVolumes::SOUND_VOLUME_KEY, -1), 0.2f);
    EXPECT_FLOAT_EQ(cards.volume, 0.2f);
    EXPECT_FLOAT_EQ(table.sounds->_sfxAudioSource->volume, 0.2f);
    EXPECT_EQ(Plays(cards, "PutGraveyardOnDeck"), 2);
    EXPECT_FLOAT_EQ(table.sounds->_musicAudioSource->volume, 0.5f);

    // The clip count stays at 2 and the effects volume at 0.2 after this, which shows the two
    // sliders do not touch each other's channel.
    popup->_musicSlider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(table.sounds->_musicAudioSource->volume, 0.8f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(StoredVolumes::MUSIC_VOLUME_KEY, -1), 0.8f);
    EXPECT_FLOAT_EQ(cards.volume, 0.2f);
    EXPECT_EQ(Plays(cards, "PutGraveyardOnDeck"), 2);
    EXPECT_FLOAT_EQ(StoredVolumes::Effects(), 0.2f);
    EXPECT_FLOAT_EQ(StoredVolumes::Music(), 0.8f);
}

TEST(MessagePopupTest, ResumeFadesForHalfASecondWithoutInputAndTheClockGoesOnOnlyAfter) {
    Tests::SolitaireTable table;
    table.StartClock();
    table.run.RunFor(1.0);
    table.ui.Click(table.hud->_pauseButton->gameObject());
    ASSERT_FALSE(table.hud->IsTimeRunning());
    // Kept as the reference for the whole pause: two seconds of waiting and the fade itself must
    // both leave the clock at exactly this value.
    const float paused = table.hud->GetTimeRemaining();
    table.run.RunFor(2.0);
    EXPECT_FLOAT_EQ(table.hud->GetTimeRemaining(), paused);

    table.ui.Click(table.pause->_pausePopup->_resumeMatchButton->gameObject());
    // Fetched before the popup closes, because its alpha is checked both during the fade and after
    // the object is switched off.
    auto* group = table.pause->GetComponent<Engine::CanvasGroup>();
    EXPECT_FALSE(table.events->enabled());
    // Halfway through the half second the alpha should be near 0.5, hence the bound of 0.6. The
    // next steps reach 0.45 s, where the popup is still active and the clock stopped, and 0.55 s,
    // where both have changed.
    table.run.RunFor(0.25);
    EXPECT_LT(group->alpha(), 0.6f);
    table.run.RunFor(0.2);
    EXPECT_FALSE(table.hud->IsTimeRunning());
    EXPECT_FLOAT_EQ(table.hud->GetTimeRemaining(), paused);
    EXPECT_TRUE(table.pause->gameObject()->activeSelf());
    table.run.RunFor(0.1);
    EXPECT_TRUE(table.hud->IsTimeRunning());
    EXPECT_FALSE(table.pause->gameObject()->activeSelf());
    // The alpha is back at full although the object is now inactive, so the next opening does not
    // start from a faded popup.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(table.events->enabled());
    table.run.RunFor(0.5);
    EXPECT_LT(table.hud->GetTimeRemaining(), paused);
    EXPECT_FALSE(table.manager->IsGameFinished());
    EXPECT_EQ(MatchEndedButton(table), "No");
}

TEST(MessagePopupTest, AConfirmedEndSaysYesAfterTheFadeAndOpensTheResults) {
    Tests::SolitaireTable table;
    table.StartClock();
    table.ui.Click(table.hud->_pauseButton->gameObject());
    VEDErire::GamePausePopUp* popup = table.pause->_pausePopup.Get();
    table.ui.Click(popup->_endMatchButton->gameObject());
    // The shared popup asks first.
    EXPECT_FALSE(table.manager->IsGameFinished());
    // Confirming does not end the match at once. The answer still reads "No" here, because it
    // changes only when the fade has finished.
    table.ui.Click(popup->_exitPopup->_exitEndMatchButton->gameObject());
    EXPECT_EQ(MatchEndedButton(table), "No");
    // The two steps of 0.3 s straddle the half-second fade: at 0.3 the match is still running, at
    // 0.6 it is over.
    table.run.RunFor(0.3);
    EXPECT_FALSE(table.manager->IsGameFinished());
    table.run.RunFor(0.3);
    ASSERT_TRUE(table.manager->IsGameFinished());
    EXPECT_EQ(MatchEndedButton(table), "Yes");
    EXPECT_TRUE(table.gameOver->gameObject()->activeSelf());
    EXPECT_FALSE(table.gameOver->IsTimeOut());
    // The analytics event is looked at only after the score is sent. Its fields are compared by
    // position, so adding one ahead of the fifth pair would break the check at index 4.
    table.ui.Click(table.gameOver->_sendScoreButton->gameObject());
    ASSERT_EQ(table.platform->events.size(), 1u);
    EXPECT_EQ(table.platform->events[0].second[4],
              (std::pair<std::string, VEDErire::AnalyticsValue>{"MatchEndedButton", "Yes"}));
}

TEST(MessagePopupTest, StoredVolumesAreReadWhenTheSceneStarts) {
    // The keys are spelled out instead of taken from StoredVolumes, so a change of the stored
    // names fails here. The values must be in place before the sound manager is created.
    Engine::Preferences::SetFloat("zUvSolitaire_sound_volume", 0.25f);
    Engine::Preferences::SetFloat("zUvSolitaire_music_volume", 0.75f);
    Tests::FrameRunner run;
    auto* sounds = Engine::Instantiate(Solitaire::SoundManager::PlaceholderTemplate())
                       ->GetComponent<Solitaire::SoundManager>();
    run.Step();
    EXPECT_FLOAT_EQ(sounds->_cardsAudioSource->volume, 0.25f);
    EXPECT_FLOAT_EQ(sounds->_sfxAudioSource->volume, 0.25f);
    EXPECT_FLOAT_EQ(sounds->_musicAudioSource->volume, 0.75f);
    // Removes both stored values, which would otherwise remain in the shared preferences after
    // this test.
    Tests::SolitaireTable::ForgetVolumes();
}

// The volumes live under the game's own keys; one kept under the prefixed key of earlier builds
// is read once, moved to its key and never read from there again.
TEST(MessagePopupTest, VolumesLiveUnderTheGamesKeysAndAnOldPrefixedValueMovesThereOnce) {
    Tests::SolitaireTable::ForgetVolumes();
    Engine::Preferences::SetFloat("Solitaire.zUvSolitaire_music_volume", 0.3f);
    Engine::Preferences::SetFloat("Solitaire.zUvSolitaire_sound_volume", 0.7f);
    // A value under the game's key wins over an old one.
    Engine::Preferences::SetFloat("zUvSolitaire_sound_volume", 0.4f);
    {
        // The inner block ends this frame runner before the table below is built, since the table
        // brings a runner of its own.
        Tests::FrameRunner run;
        auto* sounds = Engine::Instantiate(Solitaire::SoundManager::PlaceholderTemplate())
                           ->GetComponent<Solitaire::SoundManager>();
        run.Step();
        EXPECT_FLOAT_EQ(sounds->_musicAudioSource->volume, 0.3f);
        EXPECT_FLOAT_EQ(sounds->_cardsAudioSource->volume, 0.4f);
    }
    // The music had only an old value, so 0.3 must now be under the game's key and the old key
    // gone.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("zUvSolitaire_music_volume", -1), 0.3f);
    EXPECT_FALSE(Engine::Preferences::HasKey("Solitaire.zUvSolitaire_music_volume"));
    EXPECT_FLOAT_EQ(StoredVolumes::Effects(), 0.4f);
    // The old sound key is removed by hand, so that its absence at the end of the test proves the
    // sliders did not write it.
    Engine::Preferences::DeleteKey("Solitaire.zUvSolitaire_sound_volume");
    Tests::SolitaireTable::ForgetVolumes();

    // The sliders write the game's keys only.
    Tests::SolitaireTable table;
    table.hud->OnLeaveGameButtonTapped();
    table.pause->_pausePopup->_musicSlider->SetValue(0.9f);
    table.pause->_pausePopup->_effectSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("zUvSolitaire_music_volume", -1), 0.9f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("zUvSolitaire_sound_volume", -1), 0.6f);
    EXPECT_FALSE(Engine::Preferences::HasKey("Solitaire.zUvSolitaire_music_volume"));
    EXPECT_FALSE(Engine::Preferences::HasKey("Solitaire.zUvSolitaire_sound_volume"));
}

TEST(SoundSettingsPopupTest, ItPreviewsWhileShownAndStoresOnlyOnClose) {
    Tests::SolitaireTable table;
    Solitaire::SoundSettingsPopup* settings = table.soundSettings;
    table.manager->ShowSoundSettings();
    ASSERT_TRUE(settings->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(settings->m_sfxSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(settings->m_musicSlider->value(), 0.5f);
    EXPECT_EQ(settings->m_title->text(), Tests::PlatformEnglish("#SOUND"));
    // Setting the sliders to their values on opening must not count as a change by the player, so
    // no preview clip has played yet.
    EXPECT_EQ(Plays(*table.sounds->_cardsAudioSource.Get(), "PutGraveyardOnDeck"), 0);

    // Both sliders move but one clip plays: only the effects slider has a preview sound.
    settings->m_sfxSlider->SetValue(0.4f);
    settings->m_musicSlider->SetValue(0.1f);
    EXPECT_EQ(Plays(*table.sounds->_cardsAudioSource.Get(), "PutGraveyardOnDeck"), 1);
    // The sources are compared after a frame has run, while the preferences must still hold
    // nothing.
    table.run.Step();
    EXPECT_FLOAT_EQ(table.sounds->_cardsAudioSource->volume, 0.4f);
    EXPECT_FLOAT_EQ(table.sounds->_musicAudioSource->volume, 0.1f);
    EXPECT_FALSE(Engine::Preferences::HasKey(StoredVolumes::SOUND_VOLUME_KEY));

    // Hide keeps the stored values; the sources keep the preview.
    settings->Hide();
    table.run.RunFor(0.6);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    EXPECT_FALSE(Engine::Preferences::HasKey(StoredVolumes::SOUND_VOLUME_KEY));
    EXPECT_FLOAT_EQ(table.sounds->_cardsAudioSource->volume, 0.4f);

    // Reopening reads the stored volume again: the slider shows the default 1.0 and not the 0.4
    // that the source still plays at.
    table.manager->ShowSoundSettings();
    EXPECT_FLOAT_EQ(settings->m_sfxSlider->value(), 1.0f);
    settings->m_sfxSlider->SetValue(0.6f);
    // Closing by the button is what stores. Effects become 0.6 from the slider, and music is 0.5
    // because the earlier preview of 0.1 was dropped by Hide.
    table.ui.Click(settings->m_closeButton->gameObject());
    EXPECT_FLOAT_EQ(StoredVolumes::Effects(), 0.6f);
    EXPECT_FLOAT_EQ(StoredVolumes::Music(), 0.5f);
    // No clock was started in this test, so opening and closing the settings must leave the
    // countdown at its full time.
    EXPECT_TRUE(table.hud->_countdownLabel->text() == "5:00:00");
    table.run.RunFor(0.6);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
}

}  // namespace
