#pragma once
// Plays audio clips through the AudioDevice. With no device everything
// works silently and isPlaying still follows the clip's length in scene time
// (virtual time in headless runs), so scenes behave the same everywhere.
//
// playOnAwake starts the clip whenever the source becomes active and
// enabled; disabling or destroying the source stops it. Scene fields: clip,
// loop, playOnAwake, volume; bindable methods Play and Stop.
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace tav {

class AudioSource : public Component {
 public:
  static void Describe(ComponentInfo& d);

  // Starts `clip` from the beginning (restarts it when already playing).
  // Does nothing without a clip.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // Plays `oneShot` once over whatever this source plays; volumeScale
  // multiplies the source's volume.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
  // Whether the clip or a one-shot of this source is still sounding.
  bool isPlaying() const;

  AudioClipPtr clip;
  bool loop = false;
  bool playOnAwake = true;
  float volume = 1.0f;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Voice {
    AudioClipPtr clip;
    int channel = -1;
    double start = 0, length = 0;
    bool loop = false;
    float scale = 1;
  };
  bool Sounding(const Voice& v) const;
  void Prune();

  std::vector<Voice> voices_;  // the clip first when playing, then one-shots
  bool mainPlaying_ = false;
  float appliedVolume_ = -1;
  uint64_t arrivals_ = 0;  // Resources::arrivals() when last looked at
};

}  // namespace tav
