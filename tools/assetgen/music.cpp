// Music: a small synthesiser plays a chord progression with bass, pad, arpeggio, drums and a
// melody built from motifs that follow the harmony. Each piece is one loop; it is rendered
// twice over and the second pass is kept, so the reverb and the held notes that spill across
// the loop point are already in its first bars and the loop joins without a seam.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "audio.h"

namespace vq::assetgen {

namespace {

enum class Style { Calm, Town, Mystery, Eerie, Heroic, Battle, Boss };

struct Piece {
  const char* name;
  Style style;
  int bpm;
  int root;  // MIDI note of the key's tonic in the bass octave
  std::array<int, 7> scale;
  std::array<int, 8> chords;  // scale degree of each bar's chord, 0-based
  Wave lead;
};

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
constexpr std::array<int, 7> kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kPhrygian = {0, 1, 3, 5, 7, 8, 10};

constexpr Piece kPieces[] = {
    {"始まりの調べ-3.mp3", Style::Calm, 84, 50, kMajor, {0, 4, 5, 3, 0, 3, 4, 4}, Wave::Triangle},
    {"呼び声-41.mp3", Style::Mystery, 72, 52, kMinor, {0, 3, 0, 5, 0, 3, 6, 4}, Wave::Sine},
    {"遠方より来る-34.mp3", Style::Eerie, 66, 49, kPhrygian, {0, 1, 0, 5, 0, 1, 3, 6},
     Wave::Sine},
    {"大いなる伝説-6.mp3", Style::Heroic, 108, 46, kMajor, {0, 3, 4, 0, 5, 3, 1, 4},
     Wave::Square},
    {"震える戦い-6.mp3", Style::Boss, 156, 50, kHarmonicMinor, {0, 5, 6, 0, 0, 5, 3, 4},
     Wave::Saw},
    {"ふさがる星芒の濁流-6.mp3", Style::Town, 112, 45, kDorian, {0, 3, 0, 3, 5, 6, 0, 4},
     Wave::Triangle},
    {"乱戦-6.mp3", Style::Battle, 144, 52, kHarmonicMinor, {0, 5, 6, 0, 0, 5, 3, 4},
     Wave::Square},
    {"星々-6.mp3", Style::Town, 96, 53, kMajor, {0, 5, 3, 4, 0, 5, 1, 4}, Wave::Sine},
    {"星村-6.mp3", Style::Town, 104, 55, kMajor, {0, 3, 0, 4, 5, 3, 1, 4}, Wave::Triangle},
    {"未知-6.mp3", Style::Battle, 132, 54, kPhrygian, {0, 1, 0, 1, 5, 6, 4, 4}, Wave::Saw},
    {"混戦-6.mp3", Style::Battle, 128, 47, kHarmonicMinor, {0, 5, 3, 4, 0, 5, 6, 4},
     Wave::Square},
    {"混沌の威風対決-6.mp3", Style::Boss, 150, 48, kHarmonicMinor, {0, 5, 6, 0, 3, 5, 4, 4},
     Wave::Saw},
    {"聖戦-6.mp3", Style::Boss, 160, 43, kHarmonicMinor, {0, 5, 3, 4, 0, 6, 5, 4},
     Wave::Square},
    {"苦戦-6.mp3", Style::Battle, 148, 46, kHarmonicMinor, {0, 1, 0, 6, 5, 3, 4, 4},
     Wave::Saw},
};

constexpr int kBars = 16;  // the progression twice, the melody's second half varied
constexpr int kBeatsPerBar = 4;

bool energetic(Style s) { return s == Style::Battle || s == Style::Boss || s == Style::Heroic; }

// Pitch of scale degree d (any integer; 7 is the octave) above the piece's root.
int degreePitch(const Piece& p, int d) {
  int oct = d >= 0 ? d / 7 : -((-d + 6) / 7);
  int idx = d - oct * 7;
  return p.root + 12 * oct + p.scale[size_t(idx)];
}

struct Bus {
  Mono left, right;
  explicit Bus(double seconds) : left(seconds, kMusicRate), right(seconds, kMusicRate) {}
};

// Adds a tone to a stereo bus at a pan of −1 (left) … 1 (right).
void addPanned(Bus& b, const Tone& t, double pan, Rng& rng) {
  addToneStereo(b.left, b.right, t, std::sqrt(0.5 * (1 - pan)), std::sqrt(0.5 * (1 + pan)), rng);
}

void addDrum(Bus& b, double t, int kind, double amp, Rng& rng) {
  switch (kind) {
    case 0:  // kick
      addTone(b.left, {.start = t, .dur = 0.25, .f0 = 120, .f1 = 40, .amp = amp, .decayDb = 40},
              rng);
      addTone(b.right, {.start = t, .dur = 0.25, .f0 = 120, .f1 = 40, .amp = amp,
                        .decayDb = 40}, rng);
      break;
    case 1: {  // snare
      Noise n{.start = t, .dur = 0.18, .amp = amp * 0.7, .lowpass = 7000, .highpass = 900,
              .decayDb = 40};
      addNoise(b.left, n, rng);
      addNoise(b.right, n, rng);
      addTone(b.left, {.start = t, .dur = 0.1, .f0 = 190, .f1 = 150, .amp = amp * 0.4,
                       .decayDb = 40}, rng);
      addTone(b.right, {.start = t, .dur = 0.1, .f0 = 190, .f1 = 150, .amp = amp * 0.4,
                        .decayDb = 40}, rng);
      break;
    }
    default: {  // closed hat, a little to the right
      Noise n{.start = t, .dur = 0.045, .amp = amp * 0.25, .highpass = 6000, .decayDb = 45};
      addNoise(b.right, n, rng);
      n.amp *= 0.5;
      addNoise(b.left, n, rng);
      break;
    }
  }
}

// A melodic motif of one phrase (two bars): steps in eighth notes and scale degrees relative
// to the root of the chord it is played over, so a motif repeated over another chord follows
// the harmony.
struct Motif {
  std::vector<int> len;     // eighth notes
  std::vector<int> degree;  // relative scale degree; −100 = rest
};

Motif makeMotif(Rng& rng, Style style, bool cadence) {
  static constexpr std::array<std::array<int, 8>, 6> kCalmRhythms = {{
      {4, 2, 2, 4, 4, 0, 0, 0}, {2, 2, 4, 2, 2, 4, 0, 0}, {3, 1, 4, 4, 4, 0, 0, 0},
      {4, 4, 2, 2, 4, 0, 0, 0}, {6, 2, 4, 4, 0, 0, 0, 0}, {2, 2, 2, 2, 8, 0, 0, 0},
  }};
  static constexpr std::array<std::array<int, 8>, 6> kDriveRhythms = {{
      {2, 1, 1, 2, 2, 2, 2, 4}, {1, 1, 2, 1, 1, 2, 4, 4}, {3, 3, 2, 2, 2, 4, 0, 0},
      {2, 2, 1, 1, 2, 4, 4, 0}, {1, 1, 1, 1, 2, 2, 4, 4}, {3, 1, 2, 2, 4, 4, 0, 0},
  }};
  const auto& table = energetic(style) ? kDriveRhythms : kCalmRhythms;
  const auto& rhythm = table[size_t(rng.below(int(table.size())))];
  Motif m;
  int pos = 0, deg = std::array<int, 3>{0, 2, 4}[size_t(rng.below(3))] + 7;
  for (int len : rhythm) {
    if (len == 0) break;
    bool strong = pos % 4 == 0;
    if (strong) {
      // On the beat, land on a chord tone near the line.
      int best = deg, bestDist = 99;
      for (int c : {0, 2, 4, 7, 9, 11}) {
        if (std::abs(c - deg) < bestDist) bestDist = std::abs(c - deg), best = c;
      }
      deg = best;
    }
    bool rest = !strong && rng.chance(style == Style::Eerie ? 0.3 : 0.08);
    m.len.push_back(len);
    m.degree.push_back(rest ? -100 : deg);
    int step = rng.range(-2, 2);
    if (step == 0) step = rng.chance(0.5) ? 1 : -1;
    deg = std::clamp(deg + step, 2, 12);
    pos += len;
  }
  if (cadence) {
    // A phrase that closes a half comes to rest on the chord's root.
    m.degree.back() = 7;
  }
  return m;
}

std::vector<float> render(const Piece& p) {
  Rng rng(nameHash(p.name, 0x3051C));
  const double beat = 60.0 / p.bpm;
  const double bar = beat * kBeatsPerBar;
  const double loop = bar * kBars;
  const Style st = p.style;
  Bus bus(loop * 2);  // two passes; the second is the loop
  Bus send(loop * 2);  // what goes to the reverb

  // Motifs in the form A B A C | A B A' D.
  Motif a = makeMotif(rng, st, false), b = makeMotif(rng, st, false);
  Motif c = makeMotif(rng, st, true), d = makeMotif(rng, st, true);
  Motif a2 = a;
  a2.degree.back() = a2.degree.back() == -100 ? 7 : a2.degree.back() + 2;
  const Motif* form[8] = {&a, &b, &a, &c, &a, &b, &a2, &d};

  const bool drive = energetic(st);
  const double padAmp = drive ? 0.05 : 0.07;
  for (int pass = 0; pass < 2; ++pass) {
    double t0 = pass * loop;
    for (int barIdx = 0; barIdx < kBars; ++barIdx) {
      int deg = p.chords[size_t(barIdx % 8)];
      double tb = t0 + barIdx * bar;
      // Pad: the triad, held, a soft saw pair.
      for (int k = 0; k < 3; ++k) {
        int pitch = degreePitch(p, deg + 2 * k) + 12;
        Tone t{.start = tb, .dur = bar + 0.25, .f0 = noteHz(pitch), .wave = Wave::Saw,
               .amp = padAmp, .attack = drive ? 0.02 : 0.35, .decayDb = drive ? 10.0 : 4.0,
               .lowpass = drive ? 1800.0 : 1100.0};
        addPanned(bus, t, -0.5 + 0.5 * k, rng);
        t.f0 *= 1.004;
        addPanned(send, t, 0.5 - 0.5 * k, rng);
      }
      // Bass.
      int root = degreePitch(p, deg) - 12 + (p.root < 47 ? 12 : 0);
      if (st == Style::Calm || st == Style::Mystery || st == Style::Eerie) {
        addPanned(bus, {.start = tb, .dur = bar, .f0 = noteHz(root), .wave = Wave::Triangle,
                        .amp = 0.32, .attack = 0.03, .decayDb = 10}, 0, rng);
      } else if (st == Style::Town) {
        for (int q = 0; q < 4; ++q) {
          int pitch = q % 2 ? degreePitch(p, deg + 4) - 12 + (p.root < 47 ? 12 : 0) : root;
          addPanned(bus, {.start = tb + q * beat, .dur = beat * 0.9, .f0 = noteHz(pitch),
                          .wave = Wave::Triangle, .amp = 0.32, .attack = 0.01, .decayDb = 14},
                    0, rng);
        }
      } else {
        for (int e = 0; e < 8; ++e) {
          int pitch = root + (e % 4 == 3 ? 12 : 0);
          addPanned(bus, {.start = tb + e * beat / 2, .dur = beat * 0.45, .f0 = noteHz(pitch),
                          .wave = Wave::Saw, .amp = 0.22, .attack = 0.005, .decayDb = 12,
                          .lowpass = 700}, 0, rng);
        }
      }
      // Arpeggio: chord tones rising, eighths (sixteenths when driving).
      if (st != Style::Heroic) {
        int steps = drive ? 16 : 8;
        double stepLen = bar / steps;
        const int up[] = {0, 2, 4, 7, 9, 7, 4, 2};
        for (int s = 0; s < steps; ++s) {
          int pitch = degreePitch(p, deg + up[s % 8]) + 24;
          Tone t{.start = tb + s * stepLen, .dur = stepLen * 1.8, .f0 = noteHz(pitch),
                 .amp = drive ? 0.045 : 0.07, .decayDb = 30, .fmRatio = drive ? 1.0 : 3.5,
                 .fmIndex = drive ? 1.2 : 1.0};
          if (st == Style::Eerie && s % 2) continue;
          addPanned(bus, t, -0.6, rng);
          t.amp *= 0.6;
          addPanned(send, t, -0.6, rng);
        }
      }
      // Drums.
      if (st == Style::Town) {
        for (int e = 0; e < 8; ++e) {
          double t = tb + e * beat / 2;
          if (e == 0 || e == 4) addDrum(bus, t, 0, 0.35, rng);
          if (e == 2 || e == 6) addDrum(bus, t, 1, 0.18, rng);
          addDrum(bus, t, 2, 0.3, rng);
        }
      } else if (drive) {
        for (int s = 0; s < 16; ++s) {
          double t = tb + s * beat / 4;
          bool kick = s == 0 || s == 6 || s == 8 || (st == Style::Boss && s == 10);
          if (kick) addDrum(bus, t, 0, 0.5, rng);
          if (s == 4 || s == 12) addDrum(bus, t, 1, 0.4, rng);
          if (st == Style::Heroic && (s == 14 || s == 15)) addDrum(bus, t, 1, 0.2, rng);
          if (s % 2 == 0 || st == Style::Boss) addDrum(bus, t, 2, s % 4 == 0 ? 0.4 : 0.25, rng);
        }
      } else if (st == Style::Mystery && barIdx % 2 == 0) {
        addDrum(bus, tb, 0, 0.25, rng);
      }
    }
    // Melody: one motif per two bars.
    for (int ph = 0; ph < 8; ++ph) {
      const Motif& m = *form[ph];
      int chordDeg = p.chords[size_t((ph * 2) % 8)];
      double t = t0 + ph * 2 * bar;
      for (size_t i = 0; i < m.len.size(); ++i) {
        double len = m.len[i] * beat / 2;
        if (m.degree[i] != -100) {
          int pitch = degreePitch(p, chordDeg + m.degree[i]) + 12;
          Tone tone{.start = t, .dur = len * 0.95, .f0 = noteHz(pitch), .wave = p.lead,
                    .amp = p.lead == Wave::Sine ? 0.2 : 0.11, .attack = 0.012,
                    .decayDb = drive ? 8.0 : 14.0, .vibratoHz = 5.2,
                    .vibratoDepth = len > beat ? 0.12 : 0.0, .duty = 0.3,
                    .lowpass = p.lead == Wave::Saw ? 3000.0 : 5000.0};
          if (st == Style::Mystery || st == Style::Eerie) {
            tone.fmRatio = 2.0;
            tone.fmIndex = 0.8;
          }
          addPanned(bus, tone, 0.25, rng);
          tone.amp *= 0.7;
          addPanned(send, tone, -0.25, rng);
        }
        t += len;
      }
    }
  }

  // Reverb: four combs and two all-passes per side (different lengths left and right give
  // width), fed by the send bus; plus a dotted-eighth echo for the driving styles.
  const double wet = drive ? 0.22 : 0.35;
  auto reverb = [&](Mono& in, Mono& out, int spread) {
    const int combLen[4] = {1557 + spread, 1617 + spread, 1491 + spread, 1422 + spread};
    const int apLen[2] = {556 + spread / 2, 441 + spread / 2};
    std::vector<std::vector<float>> comb(4), ap(2);
    for (int i = 0; i < 4; ++i) comb[size_t(i)].assign(size_t(combLen[i]), 0.0f);
    for (int i = 0; i < 2; ++i) ap[size_t(i)].assign(size_t(apLen[i]), 0.0f);
    size_t ci[4] = {0, 0, 0, 0}, ai[2] = {0, 0};
    float damp[4] = {0, 0, 0, 0};
    for (size_t n = 0; n < in.s.size(); ++n) {
      float x = in.s[n] * 0.3f;
      float y = 0;
      for (int i = 0; i < 4; ++i) {
        auto& buf = comb[size_t(i)];
        float o = buf[ci[i]];
        damp[i] = o * 0.6f + damp[i] * 0.4f;
        buf[ci[i]] = x + damp[i] * 0.82f;
        ci[i] = (ci[i] + 1) % buf.size();
        y += o;
      }
      for (int i = 0; i < 2; ++i) {
        auto& buf = ap[size_t(i)];
        float o = buf[ai[i]];
        buf[ai[i]] = y + o * 0.5f;
        ai[i] = (ai[i] + 1) % buf.size();
        y = o - y * 0.5f;
      }
      out.s[n] += float(y * wet);
    }
  };
  reverb(send.left, bus.left, 0);
  reverb(send.right, bus.right, 23);
  if (drive || st == Style::Town) {
    size_t delay = size_t(beat * 0.75 * kMusicRate);
    for (Mono* ch : {&bus.left, &bus.right}) {
      Mono* src = ch == &bus.left ? &send.right : &send.left;  // ping-pong
      for (size_t n = delay; n < ch->s.size(); ++n) ch->s[n] += src->s[n - delay] * 0.18f;
    }
  }

  // Keep the second pass.
  size_t start = size_t(loop * kMusicRate);
  size_t frames = std::min(bus.left.s.size(), start * 2) - start;
  std::vector<float> out(frames * 2);
  float top = 1e-6f;
  for (size_t i = 0; i < frames; ++i) {
    out[i * 2] = bus.left.s[start + i];
    out[i * 2 + 1] = bus.right.s[start + i];
    top = std::max({top, std::fabs(out[i * 2]), std::fabs(out[i * 2 + 1])});
  }
  float gain = 0.89f / top;
  for (float& v : out) v *= gain;
  return out;
}

const Piece* findPiece(std::string_view name) {
  for (const Piece& p : kPieces) {
    if (name == p.name) return &p;
  }
  return nullptr;
}

}  // namespace

bool knownPiece(std::string_view name) { return findPiece(name) != nullptr; }

std::vector<float> renderMusicPcm(std::string_view name) {
  if (const Piece* p = findPiece(name)) return render(*p);
  // A piece the table does not know yet plays as a calm tune of its own key.
  Rng rng(nameHash(name));
  Piece p{"", Style::Calm, 90 + rng.below(30), 45 + rng.below(10), kMajor,
          {0, 4, 5, 3, 0, 3, 4, 4}, Wave::Triangle};
  std::string keep(name);
  p.name = keep.c_str();
  return render(p);
}

std::vector<uint8_t> renderMusic(std::string_view name) {
  return encodeMp3(renderMusicPcm(name), kMusicRate, 128);
}

}  // namespace vq::assetgen
