#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/time/Time.h"

namespace tav {

void AudioSource::Describe(ComponentInfo& d) {
  d.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("volume", &AudioSource::volume)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}
TAV_REGISTER_COMPONENT(AudioSource)

bool AudioSource::Sounding(const Voice& v) const {
  if (v.loop) return true;
  // The clip's length in scene time decides, device or not; a zero length
  // (unreadable file) still counts the sound as started this frame.
  return Time::time() - v.start < std::max(v.length, 1e-6);
}

void AudioSource::Prune() {
  for (size_t i = 0; i < voices_.size();) {
    if (!Sounding(voices_[i])) {
      // Index 0 is the main clip only while mainPlaying_ is set; otherwise it is a one-shot.
      if (i == 0 && mainPlaying_) mainPlaying_ = false;
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void AudioSource::Play() {
  if (!clip) return;
  // Only the main voice is replaced; one-shots carry on.
  if (mainPlaying_ && !voices_.empty()) {
    AudioDevice::Stop(voices_.front().channel);
    voices_.erase(voices_.begin());
  }
  Voice v;
  v.clip = clip;
  v.loop = loop;
  v.start = Time::time();
  v.length = AudioDevice::ClipLength(*clip);
  v.channel = AudioDevice::Play(*clip, loop ? -1 : 0, volume);
  voices_.insert(voices_.begin(), std::move(v));
  mainPlaying_ = true;
  appliedVolume_ = volume;
}

void AudioSource::Stop() {
  for (const Voice& v : voices_) AudioDevice::Stop(v.channel);
  voices_.clear();
  mainPlaying_ = false;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  Voice v;
  v.clip = oneShot;
  v.start = Time::time();
  v.length = AudioDevice::ClipLength(*oneShot);
  v.scale = volumeScale;
  v.channel = AudioDevice::Play(*oneShot, 0, volume * volumeScale);
  voices_.push_back(std::move(v));
}

// Tests each voice's time itself, so the answer is right even before Update has pruned the list.
bool AudioSource::isPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(), [this](const Voice& v) { return Sounding(v); });
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Update() {
  Prune();
  if (arrivals_ != Resources::arrivals()) {
    // A looping clip that could not start (its file still downloading)
    // starts once files have arrived.
    arrivals_ = Resources::arrivals();
    for (Voice& v : voices_)
      if (v.loop && v.channel < 0) v.channel = AudioDevice::Play(*v.clip, -1, volume * v.scale);
  }
  if (volume != appliedVolume_) {
    for (const Voice& v : voices_) AudioDevice::SetVolume(v.channel, volume * v.scale);
    appliedVolume_ = volume;
  }
}

}  // namespace tav
