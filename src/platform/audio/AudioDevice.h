#pragma once
// The sound output over SDL2_mixer: opened once by the runner, shared by
// every AudioSource. When there is no device (headless runs, CI,
// SDL_AUDIODRIVER=dummy, or opening fails) it stays closed and every call is
// a silent no-op; clip lengths are still known, so sources can tell whether
// they would be playing. Main thread only, except LoadLibraryAhead.
//
// On a Linux desktop SDL2_mixer (and the many codec libraries it brings) is
// loaded when first needed rather than with the program, so a window starts
// without waiting for it; LoadLibraryAhead loads it on the calling thread
// (any thread) so that Open does not wait. Elsewhere it is linked in.
#include <memory>
#include <string>

#include "platform/resources/Resources.h"

namespace tav {

class AudioDevice {
 public:
  // Opens the mixer unless `silent`; false (and a log line) when no device
  // could be opened — the app carries on silently.
  static bool Open(bool silent);
  // Loads the mixer library now (when it is loaded at run time at all)
  // unless Open(silent) would open nothing (silent, or SDL_AUDIODRIVER is
  // "dummy"); true when it is there. Reads no SDL state, so it may run
  // beside SDL's start on another thread.
  static bool LoadLibraryAhead(bool silent);
  static void Close();
  static bool isOpen();

  // Starts `clip` on a free channel (loops: -1 forever, 0 once); returns the
  // channel, or -1 when closed or the clip cannot be played.
  static int Play(const AudioClip& clip, int loops, float volume);
  static void Stop(int channel);
  static void SetVolume(int channel, float volume);
  // Whether the channel still plays this clip (false when closed).
  static bool IsPlaying(int channel, const AudioClip& clip);

  // Length of a clip in seconds, from the WAV header or the Ogg stream's
  // last granule position; 0 when the file cannot be read. Cached by path.
  static double ClipLength(const AudioClip& clip);
};

// Duration of WAV or Ogg Vorbis bytes in seconds; 0 when not recognised.
double AudioDurationOf(const std::string& bytes);

}  // namespace tav
