#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <type_traits>
#include <unordered_map>

#include "platform/log/Log.h"

namespace tav {
namespace {

bool gOpen = false;

// The mixer's functions, from the library loaded at run time or linked in.
struct Mixer {
  int (*OpenAudio)(int, Uint16, int, int) = nullptr;
  void (*CloseAudio)() = nullptr;
  int (*AllocateChannels)(int) = nullptr;
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
  void (*FreeChunk)(Mix_Chunk*) = nullptr;
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
  int (*HaltChannel)(int) = nullptr;
  int (*Volume)(int, int) = nullptr;
  int (*Playing)(int) = nullptr;
  Mix_Chunk* (*GetChunk)(int) = nullptr;
  bool ok = false;
};

const Mixer& Mix() {
  // Made once, by whichever thread asks first (the others wait for it).
  static const Mixer mixer = [] {
    Mixer m;
#ifdef TAV_MIXER_AT_RUN_TIME
    constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
    void* lib = SDL_LoadObject(kLibrary);
    if (!lib) {
      Log::Write(std::string("audio: no ") + kLibrary + ": " + SDL_GetError());
      return m;
    }
    bool all = true;
    auto get = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib, name));
      if (!fn) {
        Log::Write(std::string("audio: ") + kLibrary + " lacks " + name);
        all = false;
      }
    };
    get(m.OpenAudio, "Mix_OpenAudio");
    get(m.CloseAudio, "Mix_CloseAudio");
    get(m.AllocateChannels, "Mix_AllocateChannels");
    get(m.LoadWAV_RW, "Mix_LoadWAV_RW");
    get(m.FreeChunk, "Mix_FreeChunk");
    get(m.PlayChannelTimed, "Mix_PlayChannelTimed");
    get(m.HaltChannel, "Mix_HaltChannel");
    get(m.Volume, "Mix_Volume");
    get(m.Playing, "Mix_Playing");
    get(m.GetChunk, "Mix_GetChunk");
    m.ok = all;
#else
    m = {Mix_OpenAudio,   Mix_CloseAudio, Mix_AllocateChannels, Mix_LoadWAV_RW, Mix_FreeChunk, Mix_PlayChannelTimed,
         Mix_HaltChannel, Mix_Volume,     Mix_Playing,          Mix_GetChunk,   true};
#endif
    return m;
  }();
  return mixer;
}

// A null entry means the load failed; Play keeps it so the file isn't tried again until Close
// clears the map.
std::unordered_map<std::string, Mix_Chunk*>& Chunks() {
  static std::unordered_map<std::string, Mix_Chunk*> c;
  return c;
}
std::unordered_map<std::string, double>& Lengths() {
  static std::unordered_map<std::string, double> l;
  return l;
}

// After files arrived (Resources::arrivals), clips that could not be read
// are read again.
void ForgetMissing() {
  static uint64_t seen = 0;
  if (seen == Resources::arrivals()) return;
  seen = Resources::arrivals();
  std::erase_if(Chunks(), [](const auto& c) { return c.second == nullptr; });
  std::erase_if(Lengths(), [](const auto& l) { return l.second <= 0; });
}

uint32_t U32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

double WavDuration(const std::string& b) {
  uint32_t byteRate = 0;
  // Chunks begin after the 12-byte RIFF/WAVE header.
  size_t at = 12;
  while (at + 8 <= b.size()) {
    uint32_t size = U32(b, at + 4);
    // The byte rate is the four bytes at offset 8 of the chunk's body, so at + 16 to at + 19 must
    // exist.
    if (b.compare(at, 4, "fmt ") == 0 && at + 20 <= b.size()) {
      byteRate = U32(b, at + 16);
    } else if (b.compare(at, 4, "data") == 0) {
      // The rate has to be known by now, so a data chunk ahead of "fmt " gives 0.
      if (byteRate == 0) return 0;
      // A truncated file plays what it holds.
      size_t avail = std::min<size_t>(size, b.size() - (at + 8));
      // For example, 88200 bytes at 176400 bytes per second last 0.5 s.
      return static_cast<double>(avail) / byteRate;
    }
    // Chunk bodies are padded to an even length: a 5-byte body moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return 0;
}

double OggDuration(const std::string& b) {
  size_t id = b.find("\x01vorbis");
  if (id == std::string::npos || id + 16 > b.size()) return 0;
  // The sample rate follows the 7-byte packet marker, a 4-byte version and a 1-byte channel count.
  uint32_t rate = U32(b, id + 12);
  if (rate == 0) return 0;
  size_t last = b.rfind("OggS");
  if (last == std::string::npos || last + 14 > b.size()) return 0;
  // The last page's granule position is the total sample count: 96000 at 48000 Hz gives 2 s.
  uint64_t granule = static_cast<uint64_t>(U32(b, last + 6)) | static_cast<uint64_t>(U32(b, last + 10)) << 32;
  return static_cast<double>(granule) / rate;
}

}  // namespace

double AudioDurationOf(const std::string& bytes) {
  if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
    return WavDuration(bytes);
  if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) return OggDuration(bytes);
  return 0;
}

bool AudioDevice::LoadLibraryAhead(bool silent) {
  const char* drv = std::getenv("SDL_AUDIODRIVER");
  if (silent || (drv && std::strcmp(drv, "dummy") == 0)) return false;
  return Mix().ok;
}

bool AudioDevice::Open(bool silent) {
  if (gOpen) return true;
  if (silent) return false;
  const char* drv = SDL_GetHint(SDL_HINT_AUDIODRIVER);  // the hint or the environment
  if (drv && std::strcmp(drv, "dummy") == 0) return false;
  if (!Mix().ok) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Write(std::string("audio: no audio: ") + SDL_GetError());
    return false;
  }
  if (Mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Write(std::string("audio: cannot open the device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix().AllocateChannels(16);
  gOpen = true;
  return true;
}

void AudioDevice::Close() {
  if (!gOpen) return;
  Mix().HaltChannel(-1);
  for (auto& [path, chunk] : Chunks())
    if (chunk) Mix().FreeChunk(chunk);
  Chunks().clear();
  Mix().CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
}

bool AudioDevice::isOpen() { return gOpen; }

int AudioDevice::Play(const AudioClip& clip, int loops, float volume) {
  if (!gOpen) return -1;
  ForgetMissing();
  auto& chunks = Chunks();
  auto it = chunks.find(clip.path);
  if (it == chunks.end()) {
    Mix_Chunk* c = Mix().LoadWAV_RW(SDL_RWFromFile(clip.path.c_str(), "rb"), 1);
    if (!c) Log::Write("audio: cannot load " + clip.path + ": " + SDL_GetError());
    it = chunks.emplace(clip.path, c).first;
  }
  if (!it->second) return -1;
  int ch = Mix().PlayChannelTimed(-1, it->second, loops, -1);
  if (ch < 0) {
    // Every channel busy: make room rather than drop the sound.
    Mix().AllocateChannels(Mix().AllocateChannels(-1) + 8);
    ch = Mix().PlayChannelTimed(-1, it->second, loops, -1);
  }
  if (ch >= 0) SetVolume(ch, volume);
  return ch;
}

void AudioDevice::Stop(int channel) {
  if (gOpen && channel >= 0) Mix().HaltChannel(channel);
}

void AudioDevice::SetVolume(int channel, float volume) {
  if (gOpen && channel >= 0)
    Mix().Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool AudioDevice::IsPlaying(int channel, const AudioClip& clip) {
  if (!gOpen || channel < 0) return false;
  auto it = Chunks().find(clip.path);
  return it != Chunks().end() && Mix().Playing(channel) && Mix().GetChunk(channel) == it->second;
}

double AudioDevice::ClipLength(const AudioClip& clip) {
  ForgetMissing();
  auto& lengths = Lengths();
  auto it = lengths.find(clip.path);
  if (it != lengths.end()) return it->second;
  std::ifstream in(clip.path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  double len = AudioDurationOf(bytes);
  if (len <= 0) Log::Write("audio: unknown length of " + clip.path);
  lengths[clip.path] = len;
  return len;
}

}  // namespace tav
