/*
 * Drives the audio manager through its public calls while stepping game time, and checks what
 * plays, which clips stay in the playlist and which effects stay in the pool. Music is judged by
 * the source on the manager's own object, and a cross fade by all the sources below it. The
 * expected volumes and times follow from the lengths that the fixture gives its sounds.
 */
#include "ui/audio/audio_manager.h"

#include "engine/prefs/preferences.h"
#include "support/asset_test.h"
#include "support/loopback_server.h"
#include "ui/resources/res_manager.h"

namespace Tavix {
namespace {

class AudioManagerTest : public AssetTest {
 protected:
  AudioManagerTest() {
    // Two of these clips end in the same name, A, so a comparison by name alone would take one for
    // the other.
    for (const char* address : {"BGM/A", "BGM/B", "BGM/Other/A"}) AddSound(address, 5);
    AddSound("SFX/Tone", 0.5F);
  }

  static AudioManager& Audio() { return *AudioManager::Instance(); }
  static Handle<AudioClip> Clip(std::string_view address) { return AudioClip::FromAddress(address); }
  static Handle<AudioSource> Music() { return Audio().GetComponent<AudioSource>(); }
  static std::vector<Handle<AudioSource>> Sources() {
    return Audio().GetObject().GetComponentsInChildren<AudioSource>();
  }
};

TEST_F(AudioManagerTest, TheFirstRequestPlaysAndARepeatIsIgnored) {
  // Both values are out of range and come back as the limits, pitch 3 and volume 1.
  Audio().PlayBGM(Clip("BGM/A"), {.volume = 1.5F, .pitch = 5});
  EXPECT_TRUE(Audio().IsMusicPlaying());
  EXPECT_EQ(Music()->Pitch(), 3);
  EXPECT_EQ(Audio().MusicVolume(), 1);
  Audio().StopBGM();
  // The clip was the last one asked for, so even after a stop the same request does not start it
  // again.
  Audio().PlayBGM(Clip("BGM/A"));
  EXPECT_FALSE(Audio().IsMusicPlaying());
}

TEST_F(AudioManagerTest, MusicOutlastsItsUnloadAndCanBeAskedForAgain) {
  for (int visit = 0; visit < 2; ++visit) {
    PlayMusic("BGM/A.mp3");
    Step();
    EXPECT_EQ(Audio().CurrentBGMClip()->Name(), "A");
    ResManager::Unload("BGM/A.mp3");
    // Six seconds outlast the clip's five, so music that still plays has looped and has survived
    // the unload.
    StepSeconds(6);
    EXPECT_TRUE(Audio().IsMusicPlaying());
  }
  EXPECT_EQ(Audio().Playlist().size(), 1);
}

TEST_F(AudioManagerTest, CrossFadeHandsOverAlsoToAClipOfTheSameName) {
  Audio().PlayBGM(Clip("BGM/A"), {.volume = 0.8F});
  Audio().PlayBGM(Clip("BGM/Other/A"), {MusicTransition::CrossFade});
  // This request comes while the first cross fade is running. It is refused with one warning, so B
  // never becomes the current clip.
  Audio().PlayBGM(Clip("BGM/B"), {MusicTransition::CrossFade});
  EXPECT_EQ(log.TakeWarnings("过渡效果"), 1);
  StepSeconds(0.25);
  // The fade is linear over one second: after 0.25 the old source is at 0.8 * 0.75 = 0.6 and the
  // new one at 0.8 * 0.25 = 0.2.
  EXPECT_NEAR(Sources().at(0)->Volume(), 0.6, 0.02);
  EXPECT_NEAR(Sources().at(1)->Volume(), 0.2, 0.02);
  StepSeconds(1);
  EXPECT_EQ(Audio().CurrentBGMClip(), Clip("BGM/Other/A"));
  EXPECT_EQ(Sources().size(), 1);
  EXPECT_EQ(Music()->Volume(), 0.8F);
  // The position counts from the start of the fade, 0.25 + 1 seconds, so the handover must not
  // start the clip again.
  EXPECT_NEAR(Music()->Position(), 1.25, 0.04);
}

TEST_F(AudioManagerTest, LinearFadeGoesOutThenInOnGameTime) {
  Audio().PlayBGM(Clip("BGM/A"), {.pitch = 2});
  Audio().PlayBGM(Clip("BGM/B"), {MusicTransition::LinearFade});
  // At scale 0 the second that passes must not move the fade.
  Time::SetScale(0);
  StepSeconds(1);
  Time::SetScale(1);
  // One second fades A out and the next fades B in, so 1.25 seconds leave B at a volume of 0.25.
  // The source already holds B, while the current clip stays A until the fade is over.
  StepSeconds(1.25);
  EXPECT_EQ(Music()->Clip(), Clip("BGM/B"));
  EXPECT_EQ(Audio().CurrentBGMClip(), Clip("BGM/A"));
  EXPECT_NEAR(Music()->Volume(), 0.25, 0.04);
  StepSeconds(0.8);
  EXPECT_EQ(Audio().CurrentBGMClip(), Clip("BGM/B"));
  EXPECT_EQ(Music()->Pitch(), 1);
}

TEST_F(AudioManagerTest, EveryKindOfEffectRetiresInItsTime) {
  std::vector<std::string> finished;
  // The name is captured by value because the action outlives this call.
  const auto note = [&](std::string name) { return Action<>([&finished, name] { finished.push_back(name); }); };
  const Handle<AudioClip> tone = Clip("SFX/Tone");
  Audio().RepeatSFX(tone, -1, {.callback = note("endless")});
  Audio().RepeatSFX(tone, 3, {.callback = note("thrice")});
  Audio().PlaySFX(tone, 1, {.callback = note("looped")});
  Audio().PlaySFX(tone, 0.1F, {.callback = note("whole clip")});
  Audio().PlayOneShot(tone, {.callback = note("newer")});
  Audio().PlayOneShot(tone, {.pitch = 2, .callback = note("fast")});
  // The two paused seconds are longer than any of the finite effects, so a callback here would
  // mean that their time ran on.
  Audio().PauseAllSFX();
  StepSeconds(2);
  EXPECT_THAT(finished, testing::IsEmpty());
  Audio().ResumeAllSFX();
  StepSeconds(2);
  // Pitch 2 ends the half-second tone after 0.25 seconds, and three rounds take 1.5. The effect
  // given 0.1 seconds still plays its clip to the end. The endless one never reports, not even
  // when it is stopped.
  EXPECT_THAT(finished, testing::ElementsAre("fast", "newer", "whole clip", "looped", "thrice"));
  Audio().StopAllSFX();
  EXPECT_THAT(Audio().SFXPool(), testing::IsEmpty());
  EXPECT_EQ(finished.size(), 5);
}

TEST_F(AudioManagerTest, ASingletonIsProlongedInsteadOfDoubled) {
  const Handle<AudioSource> source = Audio().PlaySFX(Clip("SFX/Tone"), 1, {.singleton = true});
  // The second call does not ask for a singleton, yet gets the running source, whose time now
  // reaches past the first call's one second.
  EXPECT_EQ(Audio().PlaySFX(Clip("SFX/Tone"), 3), source);
  StepSeconds(2);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioManagerTest, StoppingAFinishedEffectSparesTheOneThatReusesItsObject) {
  const Handle<AudioSource> old = Finish(Audio().PlayOneShot("SFX/Tone.mp3"));
  const Handle<SceneObject> object = &old->GetObject();
  StepSeconds(1);
  EXPECT_FALSE(ResManager::IsLoaded("SFX/Tone.mp3"));

  const Handle<AudioSource> next = Finish(Audio().PlayOneShot("SFX/Tone.mp3"));
  // Without the reuse of the object the rest would prove nothing, so the test stops here if it
  // does not happen.
  ASSERT_EQ(&next->GetObject(), object.Get());
  Audio().StopSFX(old);
  EXPECT_TRUE(next->IsPlaying());
  Audio().StopSFX(next);
  EXPECT_THAT(Audio().SFXPool(), testing::IsEmpty());
  EXPECT_THAT(Audio().Playlist(), testing::IsEmpty());
}

TEST_F(AudioManagerTest, SwitchesApplyAtOnceAndSurviveARestart) {
  // A stored 0 means muted and 1 means sounding, as the value read after the restart shows. The
  // stored volume of 2.5 does not lift the effect above its own 0.5.
  Preferences::SetInt("SFXMute", 0);
  Preferences::SetFloat("SFXVol", 2.5F);
  const Handle<AudioSource> effect = Audio().PlayOneShot(Clip("SFX/Tone"), {.volume = 0.5F});
  EXPECT_TRUE(effect->IsMuted());
  EXPECT_EQ(effect->Volume(), 0.5F);
  Audio().SetSoundOn(true);
  Audio().SetMusicOn(false);
  EXPECT_FALSE(effect->IsMuted());

  Application::NotifyQuit();
  // A sound asked for between the quit and the restart must not upset either.
  PlaySound("SFX/Tone.mp3");
  RestartEngine();
  EXPECT_EQ(Preferences::GetInt("SFXMute"), 1);
  EXPECT_TRUE(Music()->IsMuted());
}

TEST_F(AudioManagerTest, LoadsFromEachSourceAndReportsWhatIsMissing) {
  LoopbackServer server;
  server.Serve("/tone", {ToneFile(2)});
  EXPECT_EQ(Finish(Audio().LoadClip(AudioLoadType::Url, server.Url("/tone")))->Length(), 2);
  const Handle<AudioClip> fromRes = Finish(Audio().LoadClip(AudioLoadType::Res, "SFX/Tone"));
  Finish(Audio().LoadClip(AudioLoadType::Res, "SFX/Tone"));
  for (const auto type : {AudioLoadType::Res, AudioLoadType::ByAddress, AudioLoadType::Url}) {
    EXPECT_FALSE(Finish(Audio().LoadClip(type, "file:///Nope")));
    EXPECT_EQ(log.TakeErrors("Nope"), 1);
  }
  // One entry is the tone from the server and one the resource: loading that again adds nothing,
  // nor do the three failures.
  EXPECT_EQ(Audio().Playlist().size(), 2);
  Audio().EmptyPlaylist();
  Step();
  EXPECT_FALSE(fromRes);

  Audio().LoadPlaylistFromRes("BGM/Other", false);
  Audio().LoadPlaylistFromRes("BGM/Other", false);
  Audio().LoadPlaylistFromRes("Nope", true);
  // The folder holds one clip, and unlike a single load, loading it twice lists it twice. A folder
  // that is not there leaves the list as it was.
  EXPECT_EQ(Audio().Playlist().size(), 2);
}

}  // namespace
}  // namespace Tavix
