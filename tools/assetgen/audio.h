#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "random.h"

namespace vq::assetgen {

constexpr int kSoundRate = 22050;  // sound effects: mono, 16-bit
constexpr int kMusicRate = 44100;  // music: stereo, encoded to MP3

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// A mono buffer of float samples in −1 … 1 that the cue recipes mix into.
struct Mono {
  int rate = kSoundRate;
  std::vector<float> s;

  explicit Mono(double seconds, int sampleRate = kSoundRate)
      : rate(sampleRate), s(size_t(seconds * sampleRate + 0.5), 0.0f) {}
  double seconds() const { return double(s.size()) / rate; }
};

// One note or sweep: frequency glides exponentially from f0 to f1 over the duration; the
// envelope rises for `attack` seconds and then decays exponentially so that it has fallen by
// `decayDb` at the end; every tone ends on a short release so it never stops mid-wave.
struct Tone {
  double start = 0, dur = 0.1;
  double f0 = 440, f1 = 0;  // f1 = 0: no glide
  Wave wave = Wave::Sine;
  double amp = 0.5;
  double attack = 0.002;
  double decayDb = 40;
  double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
  double duty = 0.5;                       // square waves
  double fmRatio = 0, fmIndex = 0;         // bell-like FM when the index is above 0
  double lowpass = 0;                      // one-pole low-pass cut-off in Hz; 0 = none
};
void addTone(Mono& m, const Tone& t, Rng& rng);
// The same tone into two buffers at two gains (panning), rendered once.
void addToneStereo(Mono& left, Mono& right, const Tone& t, double gainL, double gainR, Rng& rng);

// Filtered noise: band from `lowpass` down to `highpass` (either 0 = open), cut-off sweeping
// to lowpass1 when set; same envelope as a tone.
struct Noise {
  double start = 0, dur = 0.1;
  double amp = 0.5;
  double lowpass = 0, lowpass1 = 0;
  double highpass = 0;
  double attack = 0.001;
  double decayDb = 40;
  double crackle = 0;  // 0 … 1: chance per sample of a sharp spark (fire, electricity)
};
void addNoise(Mono& m, const Noise& n, Rng& rng);

// Removes DC, scales the peak to `peak` and fades both ends so the cue starts and ends on 0.
void finishCue(Mono& m, double peak = 0.8);

std::vector<uint8_t> encodeWav(const Mono& m);

// Interleaved stereo floats → MP3 bytes (with the encoder-delay tag that lets a player
// loop it without a gap). Empty on an encoder failure.
std::vector<uint8_t> encodeMp3(const std::vector<float>& stereo, int rate, int kbps);

// Sound effects and music by file name.
std::vector<uint8_t> renderSound(std::string_view name);
std::vector<uint8_t> renderMusic(std::string_view name);

// The loop of a piece as interleaved stereo floats, before encoding (for tests and sheets).
std::vector<float> renderMusicPcm(std::string_view name);

double noteHz(double midi);

// Whether a file has a recipe of its own (unknown names still get a sound, from their hash).
bool knownCue(std::string_view name);
bool knownPiece(std::string_view name);

}  // namespace vq::assetgen
