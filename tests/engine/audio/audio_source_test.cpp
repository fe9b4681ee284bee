/*
 * Follows a source's position and state, first by game time with no device and then by the clock
 * of a recorded one. The fixture gives the source a tone one second long, and the recorder returns
 * what would be heard, so volume, muting and pausing are judged by the loudest sample.
 */
#include "engine/audio/audio_source.h"

#include "support/asset_test.h"

namespace Engine {
namespace {

class AudioSourceTest : public AssetTest {
 protected:
  AudioSourceTest() {
    // The member below is initialised before this body runs, so the source already exists; the
    // sound has to be added before its address is looked up.
    AddSound("SFX/Tone", 1);
    source->SetClip(AudioClip::FromAddress("SFX/Tone.mp3"));
  }

  // The loudest sample of the second half, once changes of volume have settled.
  static int Peak(const std::vector<int16_t>& samples) {
    return std::ranges::max(std::span(samples).subspan(samples.size() / 2));
  }

  Handle<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsTimeWithoutADevice) {
  source->SetPitch(2);
  source->Play();
  StepSeconds(0.25);
  source->Pause();
  StepSeconds(1);
  // A quarter of a second at pitch 2 covers 0.5 of the clip, and the paused second adds nothing.
  EXPECT_NEAR(source->Position(), 0.5, 0.04);

  source->UnPause();
  StepSeconds(0.3);
  // Another 0.3 seconds would reach 1.1, past the end, so the source stops and rewinds.
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Position(), 0);

  source->SetLoop(true);
  source->Play();
  // The position goes on without the clip: 0.75 seconds at pitch 2 is 1.5, which wraps to 0.5.
  DestroyImmediate(source->Clip());
  StepSeconds(0.75);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Position(), 0.5, 0.04);
}

TEST_F(AudioSourceTest, IsHeardOnADeviceAndFollowsItsClock) {
  AudioRecorder speakers;
  source->SetPosition(0.2F);
  source->Play();
  const int full = Peak(speakers.Record(0.1F));
  EXPECT_GT(full, INT16_MAX / 8);
  source->SetVolume(0.5F);
  EXPECT_NEAR(Peak(speakers.Record(0.1F)), full / 2.0, full / 20.0);
  source->SetMuted(true);
  EXPECT_LE(Peak(speakers.Record(0.1F)), 1);

  // Game time does not count while a device plays: 0.2 at the start and three recordings of 0.1
  // give 0.5.
  StepSeconds(2);
  EXPECT_NEAR(source->Position(), 0.5, 0.03);
  source->SetMuted(false);
  source->Pause();
  EXPECT_LE(Peak(speakers.Record(1)), 1);
  source->UnPause();
  EXPECT_GT(Peak(speakers.Record(0.1F)), full / 4);
  // This carries the position to 1.1, past the end; the step after it lets the source notice.
  speakers.Record(0.5F);
  Step();
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Engine
