/*
 * Plays clips through OpenAL on a pool of voices made at construction. Starting a sound finds or
 * uploads the clip's buffer, takes a voice, sets it up and lets the pitch step start it; later
 * calls for a source reach its voices by owner id. Finished voices return to the pool on update.
 * If no device or context could be had, the pool stays empty and the game runs silent.
 */
#include "platform/audio/openal_audio_backend.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

std::string HexCode(ALenum code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

OpenAlAudioBackend::OpenAlAudioBackend(const char* deviceName) {
  Open(deviceName);
  if (!context_) return;
  CreateVoices();
  FindDevicePause();
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  for (Voice& voice : voices_) {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that is still attached to
    // a source.
    alSourceStop(voice.source);
    alDeleteSources(1, &voice.source);
  }
  for (const Buffer& buffer : buffers_)
    if (buffer.buffer) alDeleteBuffers(1, &buffer.buffer);
  if (context_) {
    // A context must not be current when it is destroyed, and the device can close only once its
    // contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void OpenAlAudioBackend::Open(const char* deviceName) {
  const std::string named = deviceName ? std::string(" '") + deviceName + "'" : std::string();
  device_ = alcOpenDevice(deviceName);
  if (!device_) {
    Log::Error("audio: no sound device" + named + " could be opened; the game plays without sound");
    return;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    Log::Error("audio: the sound device" + named + " refused a context (ALC error " +
               HexCode(alcGetError(device_)) + "); the game plays without sound");
    // The context may have been created and only failed to become current, so it is destroyed
    // here. Both pointers end up null, which the constructor and destructor test.
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
  }
}

void OpenAlAudioBackend::FindDevicePause() {
  if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
    pauseDevice_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
    resumeDevice_ =
        reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
  }
  // Both functions are needed: a pause that could not be resumed would leave the game silent.
  if (!pauseDevice_ || !resumeDevice_)
    Log::Error("audio: the sound device cannot pause; the game's sound plays on under adverts");
}

void OpenAlAudioBackend::CreateVoices() {
  // Clears any earlier error, so the check in the loop sees only what alGenSources reports.
  alGetError();
  voices_.reserve(kVoices);
  for (int i = 0; i < kVoices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    // A device may offer fewer than kVoices sources; the pool then keeps those already made.
    if (alGetError() != AL_NO_ERROR) break;
    // Every sound is heard from the listener's place: the game has no positional audio.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    voices_.emplace_back().source = source;
  }
  if (voices_.empty()) Log::Error("audio: the sound device offers no voices; the game plays without sound");
}

void OpenAlAudioBackend::StartVoice(const VoiceStart& start) {
  if (!hasDevice()) return;
  const ALuint buffer = BufferFor(start.clip);
  if (!buffer) return;
  // A new clip replaces the one its source was playing, while one-shots overlap with it and with
  // each other.
  if (start.kind == VoiceKind::Clip) {
    ForEachVoiceOf(start.source, [this](Voice& voice) {
      if (voice.kind == VoiceKind::Clip) Release(voice);
    });
  }
  Voice& voice = TakeVoice();
  voice.owner = start.source;
  voice.kind = start.kind;
  voice.volumeScale = start.volumeScale;
  // A rising number gives TakeVoice the age of each voice.
  voice.order = ++voicesStarted_;
  // This shared reference also keeps ReleaseUnusedBuffers from deleting the buffer while the voice
  // uses it.
  voice.clip = start.clip;
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(voice.source, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
  alSourcef(voice.source, AL_GAIN, start.volume * start.volumeScale);
  // This also starts the sound: a voice from the pool is in the initial state, which ApplyPitch
  // plays unless the pitch is 0.
  ApplyPitch(voice, start.pitch);
}

void OpenAlAudioBackend::StopSource(AudioSourceId source) {
  ForEachVoiceOf(source, [this](Voice& voice) { Release(voice); });
}

void OpenAlAudioBackend::SetSourceVolume(AudioSourceId source, float volume) {
  ForEachVoiceOf(source,
                 [volume](Voice& voice) { alSourcef(voice.source, AL_GAIN, volume * voice.volumeScale); });
}

void OpenAlAudioBackend::SetSourcePitch(AudioSourceId source, float pitch) {
  ForEachVoiceOf(source, [pitch](Voice& voice) { ApplyPitch(voice, pitch); });
}

bool OpenAlAudioBackend::IsPlaying(AudioSourceId source) const {
  return std::any_of(voices_.begin(), voices_.end(), [source](const Voice& voice) {
    // A voice held at pitch 0 is paused, not stopped, so it still counts as playing.
    return voice.owner == source && StateOf(voice) != AL_STOPPED;
  });
}

void OpenAlAudioBackend::SetMasterGain(float gain) {
  if (context_) alListenerf(AL_GAIN, gain);
}

void OpenAlAudioBackend::SetPaused(bool paused) {
  if (!pauseDevice_ || !resumeDevice_) return;
  if (paused)
    pauseDevice_(device_);
  else
    resumeDevice_(device_);
}

void OpenAlAudioBackend::Update(float) {
  // OpenAL keeps time itself; what is left is to free the voices that have finished.
  for (Voice& voice : voices_)
    if (voice.owner && StateOf(voice) == AL_STOPPED) Release(voice);
}

ALuint OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  for (const Buffer& buffer : buffers_)
    if (buffer.clip == clip) return buffer.buffer;
  // Runs only when a new clip has to be uploaded, so buffers of dropped clips stay in memory until
  // then.
  ReleaseUnusedBuffers();
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const auto samples = clip->samples();
  alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               clip->sampleRate());
  if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
    Log::Error("audio: clip '" + clip->name() + "' could not be loaded into the sound device (AL error " +
               HexCode(error) + "); it stays silent");
    alDeleteBuffers(1, &buffer);
    buffer = 0;
  }
  // A failed upload is stored too, as buffer 0, so later starts of the clip stay silent without
  // another attempt or log line.
  buffers_.push_back({clip, buffer});
  return buffer;
}

void OpenAlAudioBackend::ReleaseUnusedBuffers() {
  std::erase_if(buffers_, [](const Buffer& buffer) {
    // A count of 1 means this cache holds the last reference. A voice playing the clip holds
    // another, so its buffer is kept.
    if (buffer.clip.use_count() > 1) return false;
    if (buffer.buffer) alDeleteBuffers(1, &buffer.buffer);
    return true;
  });
}

// Gives the first free voice, or else cuts off the one started longest ago: with all voices taken
// and orders 7, 5 and 9, the voice with order 5 is released and reused. The pool must not be
// empty.
OpenAlAudioBackend::Voice& OpenAlAudioBackend::TakeVoice() {
  Voice* oldest = &voices_.front();
  for (Voice& voice : voices_) {
    if (!voice.owner) return voice;
    if (voice.order < oldest->order) oldest = &voice;
  }
  Release(*oldest);
  return *oldest;
}

void OpenAlAudioBackend::Release(Voice& voice) {
  // Rewinding leaves the source initial, ready for the next voice's buffer.
  alSourceRewind(voice.source);
  // Detaching the buffer allows it to be deleted later.
  alSourcei(voice.source, AL_BUFFER, 0);
  // Owner 0 marks the voice as free.
  voice.owner = 0;
  voice.clip.reset();
}

ALint OpenAlAudioBackend::StateOf(const Voice& voice) {
  // If the query fails, this value stands and the voice counts as finished.
  ALint state = AL_STOPPED;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  return state;
}

void OpenAlAudioBackend::ApplyPitch(const Voice& voice, float pitch) {
  // OpenAL has no true pitch 0, so a held voice is paused where it is.
  if (pitch <= 0) {
    alSourcePause(voice.source);
    return;
  }
  alSourcef(voice.source, AL_PITCH, pitch);
  const ALint state = StateOf(voice);
  // Playing a source that is already playing would restart it from the beginning, so a pitch
  // change leaves it running. A stopped voice is not revived either.
  if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(voice.source);
}

template <class Action>
void OpenAlAudioBackend::ForEachVoiceOf(AudioSourceId source, Action action) {
  for (Voice& voice : voices_)
    if (voice.owner == source) action(voice);
}

}  // namespace engine
