/*
 * Synthesises sound effects and music from tones and filtered noise mixed into float buffers, then
 * encodes them as 16-bit WAV or MP3. renderTone computes a tone's samples once and hands each one
 * to a callback, which addTone and addToneStereo use to mix into one or two buffers; addNoise runs
 * its own loop with the same envelope. finishCue removes DC from a mixed buffer, normalises it and
 * fades it, and encodeWav quantises the result. Randomness comes only from the Rng passed in.
 */
#include "audio.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vq::assetgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kRelease = 0.004;  // every tone and noise ends on a 4 ms ramp to silence

// Coefficient a of the one-pole filter lp += a·(x − lp), computed as 1 − e^(−2π·hz/rate). An hz of
// 0 or below gives 1, which passes the input through; 1000 Hz at 22050 gives about 0.248.
double onePoleCoeff(double hz, int rate) {
  if (hz <= 0) return 1.0;
  return 1.0 - std::exp(-kTwoPi * hz / rate);
}

// phase is in cycles and only its fraction counts. Square is +1 for the first duty of each cycle,
// and triangle runs from −1 up to +1 at half a cycle and back. Noise ignores the phase and draws
// from rng, advancing it.
double waveAt(Wave w, double phase, double duty, Rng& rng) {
  phase -= std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return phase < duty ? 1.0 : -1.0;
    case Wave::Saw: return 2.0 * phase - 1.0;
    case Wave::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Noise: return rng.uniform(-1, 1);
  }
  return 0;
}

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

void append(std::vector<uint8_t>& out, const std::vector<unsigned char>& buf, int n) {
  out.resize(out.size() + size_t(n));
  if (n > 0) std::memcpy(out.data() + out.size() - size_t(n), buf.data(), size_t(n));
}

}  // namespace

// MIDI 69 is 440 Hz and every 12 steps double it: 81 gives 880 Hz and 57 gives 220 Hz.
double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

namespace {

// Renders a tone sample by sample and hands each value to `put(index, value)`. Envelope,
// glide and vibrato advance by multiplication, so a long pad costs little more than a sine.
template <typename Put>
void renderTone(const Tone& t, int rate, Rng& rng, Put put) {
  size_t first = size_t(std::max(0.0, t.start) * rate + 0.5);
  size_t count = size_t(t.dur * rate);
  size_t attackN = std::max<size_t>(1, size_t(t.attack * rate));
  // At 22050 Hz the release is 88 samples; it is capped at count, so a very short tone is all
  // release.
  size_t releaseN = std::min(count, size_t(kRelease * rate));
  // Per-sample factor whose product over the post-attack samples falls by decayDb: 40 dB over 1000
  // samples gives 10^(−0.002) ≈ 0.9954 per sample.
  double decayPerSample =
      std::pow(10.0, -t.decayDb / 20.0 / std::max<double>(1.0, double(count - std::min(count, attackN))));
  // A geometric step, so f reaches f1 after count samples; an f1 of 0 or below means no glide.
  double glidePerSample = t.f1 > 0 ? std::pow(t.f1 / t.f0, 1.0 / std::max<size_t>(count, 1)) : 1.0;
  double vibDepth = t.vibratoDepth * 0.0577623;  // semitones → relative frequency (ln 2 / 12)
  double vibStep = kTwoPi * t.vibratoHz / rate;
  double lpA = onePoleCoeff(t.lowpass, rate);
  double phase = 0, modPhase = 0, lp = 0, f = t.f0, decay = 1, vib = 0;
  for (size_t i = 0; i < count; ++i) {
    double env = i < attackN ? double(i) / double(attackN) : (decay *= decayPerSample);
    // The last releaseN samples ramp down linearly, and the final sample keeps 1/(releaseN + 1) of
    // the level.
    if (i + releaseN >= count) env *= double(count - i) / double(releaseN + 1);
    double fi = f;
    if (vibDepth > 0) {
      fi *= 1.0 + vibDepth * std::sin(vib);
      vib += vibStep;
    }
    // Glide is applied after fi is taken, so sample 0 plays exactly f0.
    f *= glidePerSample;
    double x;
    if (t.fmIndex > 0) {
      modPhase += fi * t.fmRatio / rate;
      // The modulation index follows the envelope, so bells start bright and mellow out.
      x = std::sin(kTwoPi * phase + t.fmIndex * env * std::sin(kTwoPi * modPhase));
    } else {
      x = waveAt(t.wave, phase, t.duty, rng);
    }
    phase += fi / rate;
    // Folds large phases back to their fraction, so the double keeps its precision on long tones.
    if (phase > 1e6) phase -= std::floor(phase);
    if (t.lowpass > 0) {
      lp += lpA * (x - lp);
      x = lp;
    }
    // This is an absolute buffer index; both callers drop indices past their buffer's end.
    put(first + i, x * env * t.amp);
  }
}

}  // namespace

void addTone(Mono& m, const Tone& t, Rng& rng) {
  renderTone(t, m.rate, rng, [&](size_t i, double v) {
    if (i < m.s.size()) m.s[i] += float(v);
  });
}

void addToneStereo(Mono& left, Mono& right, const Tone& t, double gainL, double gainR, Rng& rng) {
  renderTone(t, left.rate, rng, [&](size_t i, double v) {
    if (i < left.s.size()) left.s[i] += float(v * gainL);
    if (i < right.s.size()) right.s[i] += float(v * gainR);
  });
}

void addNoise(Mono& m, const Noise& n, Rng& rng) {
  size_t first = size_t(std::max(0.0, n.start) * m.rate + 0.5);
  size_t count = size_t(n.dur * m.rate);
  size_t attackN = std::max<size_t>(1, size_t(n.attack * m.rate));
  size_t releaseN = std::min(count, size_t(kRelease * m.rate));
  double decayPerSample = std::pow(
      10.0, -n.decayDb / 20.0 / std::max<double>(1.0, double(count - std::min(count, attackN))));
  // The cut-off moves geometrically from lowpass to lowpass1 over the duration, and only when both
  // are set.
  double sweep = n.lowpass1 > 0 && n.lowpass > 0
                     ? std::pow(n.lowpass1 / n.lowpass, 1.0 / std::max<size_t>(count, 1))
                     : 1.0;
  double cut = n.lowpass, a = onePoleCoeff(cut, m.rate);
  double lp = 0, lp2 = 0, hp = 0, decay = 1;
  double hpA = onePoleCoeff(n.highpass, m.rate);
  for (size_t i = 0; i < count && first + i < m.s.size(); ++i) {
    double env = i < attackN ? double(i) / double(attackN) : (decay *= decayPerSample);
    if (i + releaseN >= count) env *= double(count - i) / double(releaseN + 1);
    double x = rng.uniform(-1, 1);
    // A crackle of 1 turns about 2 % of samples into sparks six times louder.
    if (n.crackle > 0 && rng.chance(n.crackle * 0.02)) x *= 6.0;
    if (n.lowpass > 0) {
      // The exp-based coefficient is recomputed only every 32 samples, while cut itself still
      // moves each sample.
      if (sweep != 1.0 && i % 32 == 0) a = onePoleCoeff(cut, m.rate);
      cut *= sweep;
      lp += a * (x - lp);
      lp2 += a * (lp - lp2);  // two poles: noise bands that sound like air, not hiss
      x = lp2 * 1.8;
    }
    if (n.highpass > 0) {
      // Subtracting a low-passed copy leaves what lies above the high-pass cut-off.
      hp += hpA * (x - hp);
      x -= hp;
    }
    m.s[first + i] += float(x * env * n.amp);
  }
}

// DC is removed before the peak is measured, so the gain is set on the signal that will be
// written. The fade is 3 ms (66 samples at 22050 Hz) but never more than half the buffer.
void finishCue(Mono& m, double peak) {
  if (m.s.empty()) return;
  // DC blocker: a low thump swept through a filter can leave an offset that clicks at the end.
  double prevX = 0, prevY = 0;
  const double r = 0.995;
  for (float& v : m.s) {
    double y = v - prevX + r * prevY;
    prevX = v;
    prevY = y;
    v = float(y);
  }
  float top = 0;
  for (float v : m.s) top = std::max(top, std::fabs(v));
  // A silent buffer gets gain 0 rather than a division by almost nothing.
  float gain = top > 1e-6f ? float(peak / top) : 0.0f;
  size_t fade = std::min(m.s.size() / 2, size_t(m.rate * 0.003));
  for (size_t i = 0; i < m.s.size(); ++i) {
    float f = 1.0f;
    if (i < fade) f = float(i) / float(fade);
    size_t fromEnd = m.s.size() - 1 - i;
    if (fromEnd < fade) f = std::min(f, float(fromEnd) / float(fade));
    m.s[i] *= gain * f;
  }
}

std::vector<uint8_t> encodeWav(const Mono& m) {
  const uint32_t channels = 1, bits = 16;
  // Two bytes per mono sample; the RIFF size counts the 36 header bytes after its own field plus
  // the data.
  uint32_t dataBytes = uint32_t(m.s.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, uint32_t(m.rate));
  put32(out, uint32_t(m.rate) * channels * bits / 8);
  put16(out, channels * bits / 8);
  put16(out, bits);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float v : m.s) {
    // Clamping before scaling makes overshoot saturate at ±32767 instead of wrapping.
    long q = std::lround(std::clamp(double(v), -1.0, 1.0) * 32767.0);
    put16(out, uint16_t(int16_t(q)));
  }
  return out;
}

std::vector<uint8_t> encodeMp3(const std::vector<float>& stereo, int rate, int kbps) {
  lame_global_flags* gf = lame_init();
  if (!gf) return {};
  lame_set_in_samplerate(gf, rate);
  lame_set_out_samplerate(gf, rate);
  lame_set_num_channels(gf, 2);
  lame_set_mode(gf, JOINT_STEREO);
  lame_set_brate(gf, kbps);
  lame_set_quality(gf, 5);
  // The Info tag carries the encoder delay and padding, so that a player trims them and the
  // loop joins without a gap; no ID3 tag, so the bytes depend on the music alone.
  lame_set_bWriteVbrTag(gf, 1);
  lame_set_write_id3tag_automatic(gf, 0);
  std::vector<uint8_t> out;
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    return {};
  }
  const int frames = int(stereo.size() / 2);
  const int chunk = 8192;
  std::vector<float> left(chunk), right(chunk);
  // Sized 1.25 × chunk + 7200 bytes, room for the encoder's output for one chunk of 8192 frames.
  std::vector<unsigned char> buf(size_t(1.25 * chunk + 7200));
  bool ok = true;
  for (int at = 0; at < frames && ok; at += chunk) {
    int n = std::min(chunk, frames - at);
    for (int i = 0; i < n; ++i) {
      // The float encoder takes samples on the 16-bit scale, hence the factor of 32767.
      left[size_t(i)] = stereo[size_t(at + i) * 2] * 32767.0f;
      right[size_t(i)] = stereo[size_t(at + i) * 2 + 1] * 32767.0f;
    }
    int w = lame_encode_buffer_float(gf, left.data(), right.data(), n, buf.data(), int(buf.size()));
    if (w < 0) ok = false;
    else append(out, buf, w);
  }
  if (ok) {
    int w = lame_encode_flush(gf, buf.data(), int(buf.size()));
    if (w < 0) ok = false;
    else append(out, buf, w);
  }
  if (ok) {
    // The first frame of the stream was left empty for the tag; fill it now that the
    // length is known.
    unsigned char tag[2880];
    size_t n = lame_get_lametag_frame(gf, tag, sizeof tag);
    // Overwrites the placeholder first frame; this is skipped if the tag would not fit in what was
    // written.
    if (n > 0 && n <= out.size()) std::memcpy(out.data(), tag, n);
  }
  lame_close(gf);
  // Any encode or flush error returns empty bytes rather than a truncated stream.
  if (!ok) out.clear();
  return out;
}

}  // namespace vq::assetgen
