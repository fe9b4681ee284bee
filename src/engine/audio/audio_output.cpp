/*
 * Plays sounds through OpenAL, or renders the mix into memory for a recorder. Output holds one
 * shared device: CurrentDevice opens it at the first Voice::Create, unless the run is stepped or a
 * recorder has put its loopback device there already. A voice holds a share of the device and of a
 * decoded buffer, so neither goes away under a sound that is still in use.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#ifdef MORVATH_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Engine {

class AudioDevice {
 public:
  // The new object owns the device at once, so when the context cannot be made or made current,
  // its destructor closes the device again.
  static std::shared_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto opened = std::make_shared<AudioDevice>(device, alcCreateContext(device, attributes));
    return opened->context_ && alcMakeContextCurrent(opened->context_) ? opened : nullptr;
  }

  AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  ~AudioDevice() {
    // The order matters: a context must stop being current before it is destroyed, and a device is
    // closed after its contexts.
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  ALCdevice* Native() const { return device_; }

  // A sound is held decoded only while a voice plays it.
  std::shared_ptr<const ALuint> BufferOf(const std::shared_ptr<const SoundData>& sound) {
    // The map's keys keep the encoded sounds alive, so dropping expired entries frees those too.
    // It also clears the empty entry that the next line leaves behind when decoding throws.
    std::erase_if(buffers_, [](const auto& entry) { return entry.second.expired(); });
    if (auto shared = buffers_[sound].lock()) return shared;
    const auto buffer = std::make_shared<Buffer>(*sound);
    // This pointer shows the name but shares ownership of the whole Buffer, so the last voice to
    // let go of it deletes the OpenAL buffer.
    const std::shared_ptr<const ALuint> name(buffer, &buffer->name);
    buffers_[sound] = name;
    return name;
  }

 private:
  struct Buffer {
    explicit Buffer(const SoundData& sound) {
      const std::vector<int16_t> samples = sound.Decode();
      alGenBuffers(1, &name);
      // OpenAL copies the samples, so the vector may go afterwards. The size is in bytes: one
      // second of stereo at 44100 Hz is 44100 * 2 * 2 = 176400.
      alBufferData(name, sound.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                   static_cast<ALsizei>(std::span(samples).size_bytes()), sound.Rate());
    }
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;
  };

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<std::shared_ptr<const SoundData>, std::weak_ptr<const ALuint>> buffers_;
};

namespace {

#ifdef MORVATH_HAS_ALSA
// ALSA writes each of its errors to the console, several at every start on a machine without a sound card. They reach
// the game's own log instead, kept off the console but for those who ask for notes.
void NoteAlsaError(const char* file, int line, const char* function, int error, const char* format, ...) {
  std::array<char, 512> text{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  Log::Info("ALSA {}:{} ({}): {}{}", file ? file : "", line, function ? function : "", text.data(),
            error ? fmt::format(": {}", snd_strerror(error)) : "");
}
#endif

struct Output {
  // A stepped run counts as having chosen already, with no device, so it stays silent until a
  // recorder supplies one.
  bool chosen = Application::IsStepped();
  std::shared_ptr<AudioDevice> device;
};

std::shared_ptr<AudioDevice> CurrentDevice() {
  Output& output = Global<Output>();
  // The flag is set before the attempt, so a failed opening is neither repeated nor logged again.
  if (!std::exchange(output.chosen, true)) {
    output.device = AudioDevice::Open(alcOpenDevice(nullptr), nullptr);
    if (!output.device) Log::Warning("No sound device was found; the game goes on without sound.");
  }
  return output.device;
}

}  // namespace

void QuietenSoundLibraries() {
  // OpenAL Soft reads its log level once, at its first call. One the player set stands.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
#ifdef MORVATH_HAS_ALSA
  snd_lib_error_set_handler(&NoteAlsaError);
#endif
}

std::unique_ptr<Voice> Voice::Create(const std::shared_ptr<const SoundData>& sound) {
  const std::shared_ptr<AudioDevice> device = CurrentDevice();
  std::shared_ptr<const ALuint> buffer;
  if (!device || !Guard([&] { buffer = device->BufferOf(sound); })) return nullptr;
  ALuint source = 0;
  alGenSources(1, &source);
  // The name stays 0 when OpenAL has no source to give. The constructor is private, which rules
  // out make_unique here.
  return std::unique_ptr<Voice>(source ? new Voice(device, buffer, source) : nullptr);
}

Voice::Voice(std::shared_ptr<AudioDevice> device, std::shared_ptr<const unsigned> buffer, unsigned source)
    : device_(std::move(device)), buffer_(std::move(buffer)), source_(source) {
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(*buffer_));
  // Left and right go straight to their speakers, with no simulated room or head.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
  // The source goes first, because OpenAL refuses to delete a buffer that a source still uses. The
  // members follow in reverse order, buffer before device, as deleting the buffer needs the
  // context.
  alDeleteSources(1, &source_);
}

void Voice::Configure(float gain, float pitch, bool loop) {
  alSourcef(source_, AL_GAIN, gain);
  alSourcef(source_, AL_PITCH, pitch);
  alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::SetPlaying(bool playing) {
  playing ? alSourcePlay(source_) : alSourcePause(source_);
}

void Voice::Seek(float seconds) {
  // On a voice that is not playing yet, OpenAL keeps the offset and applies it at the next play.
  alSourcef(source_, AL_SEC_OFFSET, seconds);
}

float Voice::Position() const {
  float seconds = 0;
  alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

bool Voice::HasEnded() const {
  // A voice that was never started or is paused has another state and does not count as ended.
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

AudioRecorder::AudioRecorder() {
  constexpr ALCint kFormat[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, kRate, 0};
  device_ = AudioDevice::Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
  if (!device_) throw std::runtime_error("The sound library has no loopback device");
  Global<Output>() = {true, device_};
}

std::vector<int16_t> AudioRecorder::Record(float seconds) {
  // Half a second is 22050 frames, which fill 44100 samples, as a frame holds left and right.
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * kRate));
  std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
  alcRenderSamplesSOFT(device_->Native(), samples.data(), frames);
  return samples;
}

}  // namespace Engine
