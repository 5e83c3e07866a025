#pragma once
// Our own small synthesiser for the app's sounds: mono, 22050 Hz, 16-bit WAV.
#include <string>

namespace artgen {

inline constexpr int kSampleRate = 22050;

// Writes click.wav, moneda.wav and musica.wav into `dir`.
void WriteSounds(const std::string& dir);

}  // namespace artgen
