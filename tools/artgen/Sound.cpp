#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace artgen {
namespace {

using Buffer = std::vector<double>;

void WriteWav(const std::string& file, const Buffer& samples) {
  std::ofstream f(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (double s : samples) {
    const double c = std::clamp(s, -1.0, 1.0);
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0))));
  }
  if (!f) throw std::runtime_error("cannot write " + file);
}

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A soft voice: sine with a little of its octave and a touch of triangle.
double Voice(double phase, double brightness) {
  const double tri = 2.0 / M_PI * std::asin(std::sin(phase));
  return (1.0 - brightness) * std::sin(phase) + brightness * 0.6 * tri + 0.15 * std::sin(2 * phase);
}

// Adds a note to a looping buffer: samples past the end wrap to the start, so
// the loop point is seamless.
void AddNote(Buffer& buf, double start, double freq, double dur, double amp, double attack, double release,
             double brightness, bool wrap) {
  const auto n = static_cast<long>(buf.size());
  const long s0 = std::lround(start * kSampleRate);
  const long len = std::lround((dur + release) * kSampleRate);
  for (long i = 0; i < len; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double env = t < attack ? t / attack : 1.0;
    if (t > dur) env *= std::exp(-(t - dur) / (release * 0.35));
    env *= std::exp(-t * 0.35);
    long at = s0 + i;
    if (at >= n) {
      if (!wrap) break;
      at %= n;
    }
    buf[static_cast<size_t>(at)] += amp * env * Voice(2 * M_PI * freq * t, brightness);
  }
}

Buffer Click() {
  Buffer b(static_cast<size_t>(0.06 * kSampleRate));
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.012);
    b[i] = 0.35 * env * (std::sin(2 * M_PI * 1400 * t) + 0.4 * std::sin(2 * M_PI * 2800 * t * (1 - t * 3)));
  }
  return b;
}

Buffer Coin() {
  Buffer b(static_cast<size_t>(0.6 * kSampleRate), 0.0);
  AddNote(b, 0.0, Midi(83), 0.07, 0.35, 0.003, 0.08, 0.5, false);   // B5
  AddNote(b, 0.075, Midi(88), 0.2, 0.38, 0.003, 0.3, 0.5, false);   // E6
  AddNote(b, 0.075, Midi(95), 0.1, 0.10, 0.003, 0.25, 0.0, false);  // sparkle an octave and a fifth up
  return b;
}

// Calm loop: I-vi-IV-V in F major, 84 BPM, 12 bars (about 34 s).
Buffer Music() {
  const double beat = 60.0 / 84.0;
  const int bars = 12;
  Buffer b(static_cast<size_t>(std::lround(bars * 4 * beat * kSampleRate)), 0.0);
  // Chord roots (MIDI) and chord tones as offsets.
  const int roots[4] = {53, 50, 46, 48};  // F, D, Bb, C
  const int minor[4] = {0, 1, 0, 0};
  const int melody[3][8] = {{0, 2, 4, 2, 5, 4, 2, 1}, {4, 5, 7, 5, 4, 2, 4, 2}, {2, 4, 5, 4, 2, 1, 0, 1}};
  const int scale[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16};  // F major degrees from F
  for (int bar = 0; bar < bars; ++bar) {
    const int c = bar % 4;
    const double t0 = bar * 4 * beat;
    const int root = roots[c];
    const int third = minor[c] ? 3 : 4;
    const int tones[3] = {root, root + third, root + 7};
    // Pad: held triad, slow attack.
    for (int tn : tones) AddNote(b, t0, Midi(tn + 12), 4 * beat - 0.1, 0.06, 0.6, 1.2, 0.3, true);
    // Bass on beats 1 and 3.
    AddNote(b, t0, Midi(root - 12), 1.8 * beat, 0.14, 0.02, 0.5, 0.1, true);
    AddNote(b, t0 + 2 * beat, Midi(root - 5), 1.8 * beat, 0.10, 0.02, 0.5, 0.1, true);
    // Music-box arpeggio in eighths.
    for (int k = 0; k < 8; ++k) {
      const int tn = tones[(k * 2 + (k / 4)) % 3] + 24 + ((k % 4 == 3) ? 12 : 0);
      AddNote(b, t0 + k * beat / 2, Midi(tn), 0.12, 0.045, 0.004, 0.6, 0.0, true);
    }
    // Melody on quarter notes, a phrase per four bars, resting every other bar end.
    const int phrase = (bar / 4) % 3;
    for (int k = 0; k < 4; ++k) {
      if (bar % 2 == 1 && k == 3) continue;
      const int deg = melody[phrase][(bar % 2) * 4 + k];
      AddNote(b, t0 + k * beat, Midi(65 + scale[deg]), beat * 0.8, 0.09, 0.03, 0.5, 0.15, true);
    }
  }
  double peak = 0;
  for (double s : b) peak = std::max(peak, std::fabs(s));
  for (double& s : b) s *= 0.6 / peak;
  return b;
}

}  // namespace

void WriteSounds(const std::string& dir) {
  std::filesystem::create_directories(dir);
  WriteWav(dir + "/click.wav", Click());
  WriteWav(dir + "/moneda.wav", Coin());
  WriteWav(dir + "/musica.wav", Music());
}

}  // namespace artgen
