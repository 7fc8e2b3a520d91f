// Sound effects: one small recipe per family of cue (clicks, chimes, blades, blows, spells,
// shots, coins, doors …) and a table that gives every file its family and a variant, so that
// cues of one family sound related but never identical.
#include <array>
#include <cmath>
#include <string>

#include "audio.h"

namespace vq::assetgen {

namespace {

using Recipe = void (*)(Mono&, Rng&, int);

// --- Interface ---------------------------------------------------------------------------

void click(Mono& m, Rng& r, int v) {
  // The pitch rises 260 Hz per variant and the tone falls to 0.6 of its start; for target.wav (v =
  // 4) that is 1940 Hz down to 1164 Hz.
  double f = 900 + 260 * v;
  addTone(m, {.dur = 0.045, .f0 = f, .f1 = f * 0.6, .amp = 0.6, .decayDb = 45}, r);
  // A 12 ms burst of highpassed noise on top of the tone gives the click its attack.
  addNoise(m, {.dur = 0.012, .amp = 0.25, .highpass = 3000}, r);
}

void tick(Mono& m, Rng& r, int v) {
  // Each variant step raises the triangle tone by 200 Hz, so tick.wav (v = 2) sits at 1900 Hz.
  addTone(m, {.dur = 0.03, .f0 = 1500.0 + 200 * v, .wave = Wave::Triangle, .amp = 0.6,
              .decayDb = 50}, r);
  addNoise(m, {.dur = 0.01, .amp = 0.3, .lowpass = 5000, .highpass = 1500}, r);
}

// A single square tone at 700 + 150·v Hz with a narrow duty; blip.wav variants 0 and 1 give 700
// and 850 Hz.
void blip(Mono& m, Rng& r, int v) {
  addTone(m, {.dur = 0.035, .f0 = 700.0 + 150 * v, .wave = Wave::Square, .amp = 0.3,
              .decayDb = 20, .duty = 0.25, .lowpass = 3500}, r);
}

void cardFlick(Mono& m, Rng& r, int v) {
  // A card slid from the deck: a short band of air that falls, then a soft tap.
  addNoise(m, {.dur = 0.09, .amp = 0.5, .lowpass = 6000, .lowpass1 = 1500, .highpass = 700,
               .attack = 0.01, .decayDb = 30}, r);
  // The tap starts at 0.07 s, while the 0.09 s noise is still sounding, and ends at 0.11 s, inside
  // every 0.13 s card cue.
  addTone(m, {.start = 0.07, .dur = 0.04, .f0 = 500.0 + 80 * v, .wave = Wave::Triangle,
              .amp = 0.35, .decayDb = 40}, r);
}

// Arpeggios of bell tones, rising by the pattern of the variant.
constexpr std::array<std::array<int, 5>, 10> kChimes = {{
    {0, 4, 7, 12, -1},    // major triad up
    {0, 7, 12, -1, -1},   // fifth, octave
    {0, 5, 9, 12, 16},    // bright run
    {7, 12, -1, -1, -1},  // two-note "ding-dong" up
    {0, 4, 7, 11, 14},    // major ninth
    {0, 3, 7, 10, -1},    // minor seventh: a quiet secret
    {12, 7, -1, -1, -1},  // down a fourth: acknowledged
    {0, 2, 4, 7, 12},     // pentatonic run
    {0, 12, 24, -1, -1},  // octaves: sparkle
    {0, 4, 7, 12, 19},    // wide major
}};

void chime(Mono& m, Rng& r, int v) {
  // The last digit of the variant picks the pattern and the tens pick the base note. For
  // cast_out.wav (v = 26) that is pattern 6, base 72 + 2·2 = 76, and step 0.07 + 0.01·2 = 0.09 s.
  const auto& pat = kChimes[size_t(v % 10)];
  double base = 72 + (v / 10) * 2;
  double step = 0.07 + 0.01 * (v % 3);
  // The loop stops at the first −1 or after five entries. Pattern 6 therefore gives notes 88 at 0
  // s and 83 at 0.09 s.
  for (size_t i = 0; i < pat.size() && pat[i] >= 0; ++i) {
    double t = step * double(i);
    // Each bell rings from its entry to the end of the cue, so earlier notes keep sounding under
    // later ones.
    addTone(m, {.start = t, .dur = m.seconds() - t, .f0 = noteHz(base + pat[i]), .amp = 0.35,
                .decayDb = 50, .fmRatio = 3.5, .fmIndex = 1.6}, r);
    // A short, quieter partner twelve note steps above each bell adds brightness at the strike.
    addTone(m, {.start = t, .dur = 0.2, .f0 = noteHz(base + pat[i] + 12), .amp = 0.1,
                .decayDb = 40}, r);
  }
}

void fanfare(Mono& m, Rng& r, int v) {
  // Brass: a quick pickup and a held major chord with a little vibrato.
  double root = 60 + 2 * v;
  // The three pickup notes start at 0, 0.09 and 0.18 s, each 0.09 s long, so the last ends exactly
  // at 0.27 s, where the held chord begins.
  const int pickup[] = {0, 4, 7};
  for (int i = 0; i < 3; ++i) {
    addTone(m, {.start = 0.09 * i, .dur = 0.09, .f0 = noteHz(root + pickup[i] + 12),
                .wave = Wave::Square, .amp = 0.22, .attack = 0.005, .decayDb = 8,
                .duty = 0.3, .lowpass = 4000}, r);
  }
  // hold is positive only when the cue is longer than 0.27 s; every fanfare in the table lasts at
  // least 1.0 s.
  double hold = m.seconds() - 0.27;
  // With root 60 (v = 0), the square chord is notes 72, 76, 79 and 84, an octave above the
  // triangle bass that follows.
  for (int n : {0, 4, 7, 12}) {
    addTone(m, {.start = 0.27, .dur = hold, .f0 = noteHz(root + n + 12), .wave = Wave::Square,
                .amp = 0.16, .attack = 0.01, .decayDb = 28, .vibratoHz = 5.5,
                .vibratoDepth = 0.12, .duty = 0.35, .lowpass = 3500}, r);
  }
  addTone(m, {.start = 0.27, .dur = hold, .f0 = noteHz(root), .wave = Wave::Triangle,
              .amp = 0.35, .decayDb = 30}, r);
}

void buzz(Mono& m, Rng& r, int v) {
  // For no.wav (v = 0), f is 220 Hz. The second tone starts at 0.11 s, 10 ms after the first ends,
  // and slides from 184.8 to 165 Hz.
  double f = 220 - 25 * v;
  addTone(m, {.dur = 0.1, .f0 = f, .wave = Wave::Square, .amp = 0.3, .decayDb = 6,
              .lowpass = 1800}, r);
  addTone(m, {.start = 0.11, .dur = 0.16, .f0 = f * 0.84, .f1 = f * 0.75, .wave = Wave::Square,
              .amp = 0.3, .decayDb = 18, .lowpass = 1500}, r);
}

void descend(Mono& m, Rng& r, int v) {
  // Falling minor steps: something lost, a failure, the end.
  const int steps[] = {0, -3, -7, -12};
  // Each variant lowers the whole phrase by two note steps; gameover.wav (v = 6) plays notes 55,
  // 52, 48 and 43.
  double base = 67 - 2 * v;
  // Four notes share the cue in steps of seconds/4.5. For lost.wav (0.7 s) the step is about 0.156
  // s, so the notes start at 0, 0.156, 0.311 and 0.467 s.
  double step = m.seconds() / 4.5;
  for (int i = 0; i < 4; ++i) {
    double t = step * i;
    // The first three notes last 1.2 steps and overlap the next one. The last runs to the end of
    // the cue, 1.5 steps.
    addTone(m, {.start = t, .dur = (i == 3 ? m.seconds() - t : step * 1.2),
                .f0 = noteHz(base + steps[i]), .wave = Wave::Triangle, .amp = 0.4,
                .attack = 0.01, .decayDb = 24, .vibratoHz = 4.5, .vibratoDepth = 0.1}, r);
  }
}

void alarm(Mono& m, Rng& r, int v) {
  for (int i = 0; i < 4; ++i) {
    // Four 0.09 s beeps at 0.1 s intervals alternate between 660 and 880 Hz (odd i takes the
    // higher), and all of them shift by 40 Hz per variant.
    addTone(m, {.start = 0.1 * i, .dur = 0.09, .f0 = (i % 2 ? 880.0 : 660.0) + 40 * v,
                .wave = Wave::Square, .amp = 0.25, .decayDb = 4, .lowpass = 3000}, r);
  }
}

void rise(Mono& m, Rng& r, int v) {
  // A rising sweep with a bright tail: level up, deeper, a new start.
  double f0 = 220 + 60 * v;
  // The sweep climbs to four times its start over the whole cue; up3.wav (v = 4) goes from 460 to
  // 1840 Hz.
  addTone(m, {.dur = m.seconds(), .f0 = f0, .f1 = f0 * 4, .wave = Wave::Square, .amp = 0.18,
              .decayDb = 20, .duty = 0.25, .lowpass = 4500}, r);
  // The bright tail enters at the midpoint on the sweep's final pitch and ends with the cue.
  addTone(m, {.start = m.seconds() * 0.5, .dur = m.seconds() * 0.5, .f0 = f0 * 4, .amp = 0.3,
              .decayDb = 40, .fmRatio = 2.0, .fmIndex = 1.2}, r);
}

// --- Blades and blows ---------------------------------------------------------------------

void slash(Mono& m, Rng& r, int v) {
  // Both layers scale with the cue length, so hissatu.wav (0.6 s) is a drawn-out version of
  // ken.wav (0.25 s).
  double d = m.seconds();
  addNoise(m, {.dur = d * 0.7, .amp = 0.7, .lowpass = 9000, .lowpass1 = 1200, .highpass = 600,
               .attack = 0.015, .decayDb = 30}, r);
  // The ringing tone starts 30 ms in and lasts d − 0.03, so it ends exactly with the cue.
  addTone(m, {.start = 0.03, .dur = d - 0.03, .f0 = 2200.0 + 300 * v, .amp = 0.18,
              .decayDb = 50, .fmRatio = 1.41, .fmIndex = 2.5}, r);
}

void stab(Mono& m, Rng& r, int v) {
  addNoise(m, {.dur = 0.12, .amp = 0.6, .lowpass = 5000, .lowpass1 = 2500, .highpass = 1200,
               .attack = 0.03, .decayDb = 20}, r);
  // The low thrust starts at 0.1 s, near the end of the 0.12 s noise, and ends at 0.22 s, inside
  // both yari cues.
  addTone(m, {.start = 0.1, .dur = 0.12, .f0 = 180.0 - 20 * v, .f1 = 70, .amp = 0.6,
              .decayDb = 35}, r);
}

void impact(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // Higher variants start lower: at v = 6 (hanmer.wav) the tone begins at 70 Hz and falls to 45
  // Hz.
  addTone(m, {.dur = d, .f0 = 160.0 - 15 * v, .f1 = 45, .amp = 0.9, .decayDb = 40}, r);
  // For v = 6, lowpass is 3500 − 2400 = 1100 Hz, still above lowpass1 (400) at every variant the
  // table uses.
  addNoise(m, {.dur = d * 0.5, .amp = 0.6, .lowpass = 3500.0 - 400 * v, .lowpass1 = 400,
               .decayDb = 35}, r);
}

void slap(Mono& m, Rng& r, int v) {
  // The highpass rises 200 Hz per variant; binta.wav (v = 0) uses 900 Hz.
  addNoise(m, {.dur = 0.08, .amp = 0.8, .lowpass = 7000, .highpass = 900 + 200.0 * v,
               .decayDb = 45}, r);
  addTone(m, {.dur = 0.05, .f0 = 300, .f1 = 150, .amp = 0.3, .decayDb = 40}, r);
}

void whip(Mono& m, Rng& r, int v) {
  addNoise(m, {.dur = 0.12, .amp = 0.3, .lowpass = 2000, .lowpass1 = 8000, .highpass = 500,
               .attack = 0.1, .decayDb = 6}, r);
  addNoise(m, {.start = 0.11, .dur = 0.06, .amp = 0.9, .highpass = 2500.0 + 300 * v,
               .decayDb = 50}, r);
}

void rock(Mono& m, Rng& r, int v) {
  // The count and the times of the bursts come from the name-seeded generator, so the same file
  // always gets the same pattern. earth.wav (v = 3) has six bursts in its first 0.4 s.
  for (int i = 0; i < 3 + v; ++i) {
    double t = r.uniform(0, m.seconds() * 0.5);
    addNoise(m, {.start = t, .dur = 0.1, .amp = 0.5, .lowpass = 1500, .decayDb = 40,
                 .crackle = 0.3}, r);
  }
  addTone(m, {.dur = m.seconds(), .f0 = 90, .f1 = 40, .amp = 0.6, .decayDb = 40}, r);
}

void explosion(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // The lowpass falls 500 Hz per variant, so baku.wav (v = 4) is darker, at 2000 Hz, than
  // senmetu.wav, at 4000 Hz.
  addNoise(m, {.dur = d, .amp = 0.9, .lowpass = 4000.0 - 500 * v, .lowpass1 = 150,
               .decayDb = 45, .crackle = 0.5}, r);
  addTone(m, {.dur = d * 0.8, .f0 = 90, .f1 = 28, .amp = 0.8, .decayDb = 40}, r);
}

void guard(Mono& m, Rng& r, int v) {
  // A shield rings: a struck metal plate with a shimmer of detuned partials.
  double f = 520 + 90 * v;
  // The partials at 1.0 and 1.007 lie 3.64 Hz apart when f = 520, which gives a slow beat.
  // Amplitude 0.22/k makes the higher partials quieter; the 5.4 partial is about 0.041.
  for (double k : {1.0, 1.007, 2.76, 5.4}) {
    addTone(m, {.dur = m.seconds(), .f0 = f * k, .amp = 0.22 / k, .decayDb = 45,
                .vibratoHz = 7, .vibratoDepth = 0.05}, r);
  }
  addNoise(m, {.dur = 0.03, .amp = 0.4, .highpass = 2000, .decayDb = 40}, r);
}

void combo(Mono& m, Rng& r, int v) {
  int hits = 3 + v;
  for (int i = 0; i < hits; ++i) {
    // Hits are spaced seconds/(hits + 1). combo6.wav (v = 3, 0.7 s) has six hits 0.1 s apart, the
    // last at 0.5 s, which leaves room for its ring.
    double t = i * m.seconds() / (hits + 1);
    addNoise(m, {.start = t, .dur = 0.08, .amp = 0.6, .lowpass = 8000, .lowpass1 = 1500,
                 .highpass = 800, .decayDb = 35}, r);
    // Each hit's ring is 150 Hz higher than the last, so a chain climbs in pitch.
    addTone(m, {.start = t + 0.02, .dur = 0.12, .f0 = 2000.0 + 150 * i, .amp = 0.12,
                .decayDb = 45, .fmRatio = 1.41, .fmIndex = 2}, r);
  }
}

// --- Spells -------------------------------------------------------------------------------

void sparkle(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // The attack takes 30% of the cue, so the swept tone swells in rather than striking.
  addTone(m, {.dur = d, .f0 = 300.0 + 50 * v, .f1 = 1200.0 + 150 * v, .amp = 0.25,
              .attack = d * 0.3, .decayDb = 30, .vibratoHz = 6, .vibratoDepth = 0.3,
              .fmRatio = 1.5, .fmIndex = 1.5}, r);
  for (int i = 0; i < 8; ++i) {
    double t = r.uniform(0, d * 0.75);
    // below(14) gives 0 … 13, so the eight random grains fall on notes 84 … 97 and start in the
    // first three quarters of the cue.
    addTone(m, {.start = t, .dur = 0.15, .f0 = noteHz(84 + r.below(14)), .amp = 0.12,
                .decayDb = 40, .fmRatio = 3.5, .fmIndex = 1}, r);
  }
}

void mystic(Mono& m, Rng& r, int v) {
  // Slow detuned swell for mind, illusion and holy cues.
  double d = m.seconds();
  double f = noteHz(60 + v * 2);
  // The partials are the root, a fifth above (1.5), the octave (2.0) and a slightly detuned octave
  // (2.003). vibratoHz = 5 + k gives each partial its own wobble rate: 6, 6.5, 7 and 7.003 Hz.
  for (double k : {1.0, 1.5, 2.0, 2.003}) {
    addTone(m, {.dur = d, .f0 = f * k, .amp = 0.16, .attack = d * 0.4, .decayDb = 30,
                .vibratoHz = 5 + k, .vibratoDepth = 0.08}, r);
  }
  addNoise(m, {.dur = d, .amp = 0.08, .lowpass = 6000, .highpass = 3000, .attack = d * 0.4},
           r);
}

void teleport(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // Both halves meet at 1600 Hz: the first rises there from 200 + 40·v Hz and the second falls
  // from there to 400 Hz, so the pitch has no jump at d/2.
  addTone(m, {.dur = d * 0.5, .f0 = 200.0 + 40 * v, .f1 = 1600, .amp = 0.3, .decayDb = 10,
              .vibratoHz = 18, .vibratoDepth = 1, .fmRatio = 2, .fmIndex = 2}, r);
  addTone(m, {.start = d * 0.5, .dur = d * 0.5, .f0 = 1600, .f1 = 400, .amp = 0.3,
              .decayDb = 30, .vibratoHz = 18, .vibratoDepth = 1, .fmRatio = 2, .fmIndex = 2},
          r);
}

void heal(Mono& m, Rng& r, int v) {
  const int run[] = {0, 4, 7, 12, 16, 19};
  // Six notes enter 0.06 s apart, the last at 0.3 s, and each sustains to the end. kaijyo.wav (v =
  // 3) spans notes 78 … 97.
  for (int i = 0; i < 6; ++i) {
    double t = 0.06 * i;
    addTone(m, {.start = t, .dur = m.seconds() - t, .f0 = noteHz(72 + 2 * v + run[i]),
                .amp = 0.25, .attack = 0.01, .decayDb = 40}, r);
  }
  addNoise(m, {.dur = m.seconds(), .amp = 0.06, .highpass = 5000, .attack = 0.2}, r);
}

void summon(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // The saw drone takes half the cue to swell. The bell below enters at 0.55·d, just after the
  // swell peaks, and ends with the cue.
  addTone(m, {.dur = d, .f0 = 70.0 + 10 * v, .f1 = 140, .wave = Wave::Saw, .amp = 0.3,
              .attack = d * 0.5, .decayDb = 20, .lowpass = 600}, r);
  addTone(m, {.start = d * 0.55, .dur = d * 0.45, .f0 = noteHz(79 + v), .amp = 0.35,
              .decayDb = 40, .fmRatio = 3.5, .fmIndex = 2}, r);
}

void fire(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // The noise's lowpass rises 300 Hz per variant. The low tone beneath slides 80 → 50 Hz for the
  // body of the fire.
  addNoise(m, {.dur = d, .amp = 0.7, .lowpass = 2500.0 + 300 * v, .lowpass1 = 800,
               .attack = 0.04, .decayDb = 30, .crackle = 0.8}, r);
  addTone(m, {.dur = d, .f0 = 80, .f1 = 50, .amp = 0.4, .attack = 0.05, .decayDb = 30}, r);
}

void ice(Mono& m, Rng& r, int v) {
  for (int i = 0; i < 10; ++i) {
    // Ten crystalline grains fall at random times in the first 60% of the cue, on notes 88 + 0 …
    // 11 + v.
    double t = r.uniform(0, m.seconds() * 0.6);
    addTone(m, {.start = t, .dur = 0.25, .f0 = noteHz(88 + r.below(12) + v), .amp = 0.15,
                .decayDb = 40, .fmRatio = 5.1, .fmIndex = 1.2}, r);
  }
  addNoise(m, {.dur = m.seconds() * 0.5, .amp = 0.3, .highpass = 4000, .decayDb = 30}, r);
}

void bubbles(Mono& m, Rng& r, int v) {
  int n = 6 + 2 * v;
  for (int i = 0; i < n; ++i) {
    // Start times stop 0.08 s before the end, so each 0.06 s bubble finishes at least 20 ms early.
    // The count grows by two per variant: awa.wav (v = 2) has ten.
    double t = r.uniform(0, m.seconds() - 0.08);
    double f = r.uniform(300, 900);
    addTone(m, {.start = t, .dur = 0.06, .f0 = f, .f1 = f * 2.2, .amp = 0.3, .decayDb = 20}, r);
  }
}

void splash(Mono& m, Rng& r, int v) {
  addNoise(m, {.dur = m.seconds(), .amp = 0.6, .lowpass = 5000, .lowpass1 = 900,
               .highpass = 300, .attack = 0.01, .decayDb = 35}, r);
  // The bubbles draw from the same generator after the noise call has used it, so their times
  // differ from bubbles alone with the same seed.
  bubbles(m, r, v);
}

void wind(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // Here lowpass1 lies above lowpass, the opposite of cardFlick's falling band. The lowpass rises
  // 100 Hz per variant, and the attack takes 40% of the cue.
  addNoise(m, {.dur = d, .amp = 0.8, .lowpass = 500.0 + 100 * v, .lowpass1 = 2500,
               .attack = d * 0.4, .decayDb = 20}, r);
}

void thunder(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  addNoise(m, {.dur = d, .amp = 0.6, .lowpass = 6000, .lowpass1 = 500, .decayDb = 35,
               .crackle = 1.0}, r);
  // A 30 Hz, depth-2 vibrato on a low saw at 55 + 10·v Hz gives the roll under the crackle.
  addTone(m, {.dur = d * 0.6, .f0 = 55.0 + 10 * v, .wave = Wave::Saw, .amp = 0.35,
              .decayDb = 20, .vibratoHz = 30, .vibratoDepth = 2, .lowpass = 1200}, r);
}

void dark(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // Three saws at the root, 1.2% above it, and about a fifth above it (1.498) slide down together.
  // gogo.wav (v = 4) starts at 78 Hz and ends at 50 Hz on the root.
  for (double k : {1.0, 1.012, 1.498}) {
    addTone(m, {.dur = d, .f0 = (110.0 - 8 * v) * k, .f1 = (70.0 - 5 * v) * k,
                .wave = Wave::Saw, .amp = 0.22, .attack = d * 0.2, .decayDb = 25,
                .lowpass = 700}, r);
  }
}

void laser(Mono& m, Rng& r, int v) {
  // The square sweep falls from 3200 − 200·v Hz to 250 Hz over the whole cue.
  addTone(m, {.dur = m.seconds(), .f0 = 3200.0 - 200 * v, .f1 = 250, .wave = Wave::Square,
              .amp = 0.25, .decayDb = 20, .duty = 0.3, .fmRatio = 0, .lowpass = 6000}, r);
}

void drain(Mono& m, Rng& r, int v) {
  // A falling triangle at 900 + 100·v Hz with a fast 14 Hz vibrato ends at 150 Hz.
  addTone(m, {.dur = m.seconds(), .f0 = 900.0 + 100 * v, .f1 = 150, .wave = Wave::Triangle,
              .amp = 0.4, .decayDb = 15, .vibratoHz = 14, .vibratoDepth = 1.5}, r);
}

// --- Shots --------------------------------------------------------------------------------

void gunshot(Mono& m, Rng& r, int v) {
  // The noise lasts the whole cue, and its lowpass falls 800 Hz per variant. The short tone under
  // it adds a 150 → 50 Hz thump.
  addNoise(m, {.dur = m.seconds(), .amp = 1.0, .lowpass = 7000.0 - 800 * v, .lowpass1 = 500,
               .decayDb = 50, .crackle = 0.3}, r);
  addTone(m, {.dur = 0.12, .f0 = 150, .f1 = 50, .amp = 0.8, .decayDb = 40}, r);
}

void arrow(Mono& m, Rng& r, int v) {
  addTone(m, {.dur = 0.12, .f0 = 260.0 + 40 * v, .f1 = 230, .wave = Wave::Triangle,
              .amp = 0.5, .decayDb = 40}, r);
  // The flight noise starts 30 ms after the twang and lasts to the end of the cue.
  addNoise(m, {.start = 0.03, .dur = m.seconds() - 0.03, .amp = 0.4, .lowpass = 3000,
               .lowpass1 = 1200, .highpass = 800, .attack = 0.05, .decayDb = 30}, r);
}

void missile(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // The first half is a slow-rising band (0.3 s attack, lowpass 800 toward 5000). At d/2 the blast
  // noise and the low boom take over; the boom ends at 0.9·d.
  addNoise(m, {.dur = d * 0.5, .amp = 0.5, .lowpass = 800, .lowpass1 = 5000, .attack = 0.3,
               .decayDb = 5}, r);
  addNoise(m, {.start = d * 0.5, .dur = d * 0.5, .amp = 0.9, .lowpass = 3000, .lowpass1 = 200,
               .decayDb = 40, .crackle = 0.4}, r);
  addTone(m, {.start = d * 0.5, .dur = d * 0.4, .f0 = 100.0 - 10 * v, .f1 = 35, .amp = 0.7,
              .decayDb = 40}, r);
}

void firework(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // The launch whistle takes the first 40% of the cue and rises to 2400 + 200·v Hz. The crackling
  // burst fills the remaining 60%.
  addTone(m, {.dur = d * 0.4, .f0 = 700, .f1 = 2400.0 + 200 * v, .amp = 0.25, .decayDb = 8},
          r);
  addNoise(m, {.start = d * 0.4, .dur = d * 0.6, .amp = 0.7, .lowpass = 5000, .lowpass1 = 1500,
               .decayDb = 40, .crackle = 1.0}, r);
}

// --- Coins, treasure, objects -------------------------------------------------------------

void coinAt(Mono& m, Rng& r, double t, double pitch, double amp) {
  // One coin is two square notes: the first 0.08 s long, the second five note steps higher from t
  // + 0.08 for 0.3 s, so a coin spans 0.38 s from t.
  addTone(m, {.start = t, .dur = 0.08, .f0 = noteHz(pitch), .wave = Wave::Square, .amp = amp,
              .decayDb = 6, .duty = 0.5, .lowpass = 7000}, r);
  addTone(m, {.start = t + 0.08, .dur = 0.3, .f0 = noteHz(pitch + 5), .wave = Wave::Square,
              .amp = amp, .decayDb = 40, .duty = 0.5, .lowpass = 7000}, r);
}

// coin.wav lasts 0.45 s, enough for the 0.38 s span that starts at 0.
void coin(Mono& m, Rng& r, int v) { coinAt(m, r, 0, 83 + v, 0.25); }

void coins(Mono& m, Rng& r, int v) {
  int n = 7 + 3 * v;
  for (int i = 0; i < n; ++i) {
    // Starts stop 0.4 s before the end, so each 0.38 s coin fits. coin_many_in.wav (v = 1, 1.2 s)
    // drops ten coins in its first 0.8 s, on notes 80 … 87.
    coinAt(m, r, r.uniform(0, m.seconds() - 0.4), 80 + r.below(8), 0.12);
  }
}

void clink(Mono& m, Rng& r, int v) {
  // Heavier metal: gold bars, medals, keys.
  for (int i = 0; i < 2 + v % 2; ++i) {
    double t = 0.09 * i;
    addTone(m, {.start = t, .dur = m.seconds() - t, .f0 = 1300.0 - 120 * v + 90 * i,
                .amp = 0.25, .decayDb = 50, .fmRatio = 2.76, .fmIndex = 2.5}, r);
  }
}

void door(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // The creak takes the first 75% of the cue. The slam tone and noise start at 0.72·d, overlapping
  // its last 3%; for door.wav (0.8 s) that is 0.576 s.
  addTone(m, {.dur = d * 0.75, .f0 = 95.0 + 15 * v, .f1 = 140, .wave = Wave::Saw, .amp = 0.3,
              .attack = 0.05, .decayDb = 10, .vibratoHz = 11, .vibratoDepth = 1.5,
              .lowpass = 1400}, r);
  addTone(m, {.start = d * 0.72, .dur = d * 0.28, .f0 = 110, .f1 = 50, .amp = 0.8,
              .decayDb = 40}, r);
  addNoise(m, {.start = d * 0.72, .dur = 0.1, .amp = 0.5, .lowpass = 1200, .decayDb = 40}, r);
}

void latch(Mono& m, Rng& r, int v) {
  for (int i = 0; i < 2; ++i) {
    double t = 0.12 * i;
    addNoise(m, {.start = t, .dur = 0.03, .amp = 0.7, .lowpass = 9000, .highpass = 2500,
                 .decayDb = 50}, r);
    // The second click is 300 Hz below the first and comes 0.12 s later; it ends at 0.24 s, inside
    // keyopen.wav's 0.35 s.
    addTone(m, {.start = t, .dur = 0.12, .f0 = 2400.0 - 300 * i + 100 * v, .amp = 0.2,
                .decayDb = 50, .fmRatio = 1.7, .fmIndex = 2}, r);
  }
}

void thud(Mono& m, Rng& r, int v) {
  addTone(m, {.dur = m.seconds(), .f0 = 120.0 + 20 * v, .f1 = 60, .wave = Wave::Triangle,
              .amp = 0.8, .decayDb = 40}, r);
  addNoise(m, {.dur = 0.08, .amp = 0.5, .lowpass = 1800, .decayDb = 40}, r);
}

void spring(Mono& m, Rng& r, int v) {
  addNoise(m, {.dur = 0.05, .amp = 0.8, .lowpass = 7000, .highpass = 1500, .decayDb = 40}, r);
  // The wobble starts 30 ms in, just before the 50 ms snap ends, and lasts to the end of the cue.
  addTone(m, {.start = 0.03, .dur = m.seconds() - 0.03, .f0 = 300.0 + 40 * v, .amp = 0.4,
              .decayDb = 30, .vibratoHz = 16, .vibratoDepth = 3}, r);
}

void ceramic(Mono& m, Rng& r, int v) {
  // Two fixed layers: a bright FM tone that rises 200 Hz per variant over a steady 420 Hz body.
  addTone(m, {.dur = m.seconds(), .f0 = 1700.0 + 200 * v, .amp = 0.3, .decayDb = 45,
              .fmRatio = 2.3, .fmIndex = 1.8}, r);
  addTone(m, {.dur = m.seconds(), .f0 = 420, .amp = 0.2, .decayDb = 35}, r);
}

void chomp(Mono& m, Rng& r, int v) {
  // mimic.wav (v = 2) gets four bites at 0, 0.16, 0.32 and 0.48 s; the last ends at 0.58 s of 0.7
  // s.
  for (int i = 0; i < 2 + v; ++i) {
    double t = 0.16 * i;
    addNoise(m, {.start = t, .dur = 0.1, .amp = 0.7, .lowpass = 1500, .decayDb = 30}, r);
    addTone(m, {.start = t, .dur = 0.1, .f0 = 160, .f1 = 90, .wave = Wave::Saw, .amp = 0.3,
                .decayDb = 30, .lowpass = 900}, r);
  }
}

void steps(Mono& m, Rng& r, int v) {
  int n = 2 + v;
  for (int i = 0; i < n; ++i) {
    // Footfalls are spaced evenly at seconds/n, and odd steps are 15 Hz higher. foot.wav (v = 0)
    // has two steps, at 0 and 0.15 s.
    double t = i * m.seconds() / n;
    addTone(m, {.start = t, .dur = 0.09, .f0 = 110.0 + 15 * (i % 2), .f1 = 60, .amp = 0.6,
                .decayDb = 40}, r);
    addNoise(m, {.start = t, .dur = 0.06, .amp = 0.35, .lowpass = 1400, .decayDb = 40}, r);
  }
}

void sigh(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  addNoise(m, {.dur = d, .amp = 0.6, .lowpass = 900.0 + 200 * v, .lowpass1 = 400,
               .attack = d * 0.3, .decayDb = 25}, r);
  addTone(m, {.dur = d, .f0 = 180, .f1 = 120, .wave = Wave::Saw, .amp = 0.1,
              .attack = d * 0.3, .decayDb = 25, .lowpass = 500}, r);
}

void roar(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  addTone(m, {.dur = d, .f0 = 95.0 + 10 * v, .f1 = 60, .wave = Wave::Saw, .amp = 0.45,
              .attack = 0.08, .decayDb = 20, .vibratoHz = 9, .vibratoDepth = 0.8,
              .lowpass = 1100}, r);
  addNoise(m, {.dur = d, .amp = 0.5, .lowpass = 1600, .lowpass1 = 600, .attack = 0.08,
               .decayDb = 25}, r);
}

void sting(Mono& m, Rng& r, int v) {
  // Dramatic low chord hits: an enemy steps out, a boss arrives.
  double d = m.seconds();
  // Variant 0 hits once and any other variant hits twice, 0.22 s apart. boss.wav (v = 1) stacks
  // notes 39, 42, 45 and 51; its second hit lasts 1.08 s.
  int hits = v == 0 ? 1 : 2;
  const int chord[] = {0, 3, 6, 12};  // diminished colour
  for (int h = 0; h < hits; ++h) {
    double t = h * 0.22;
    for (int n : chord) {
      addTone(m, {.start = t, .dur = d - t, .f0 = noteHz(38 + n + v), .wave = Wave::Saw,
                  .amp = 0.2, .attack = 0.005, .decayDb = 35, .lowpass = 1600}, r);
    }
    addNoise(m, {.start = t, .dur = 0.3, .amp = 0.5, .lowpass = 2500, .lowpass1 = 200,
                 .decayDb = 35}, r);
  }
}

void swoop(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // The rush rises (lowpass 600 toward 6000) and takes half the cue to build. The landing tones
  // start at 0.55·d, just before it stops at 0.6·d.
  addNoise(m, {.dur = d * 0.6, .amp = 0.4, .lowpass = 600, .lowpass1 = 6000, .attack = d * 0.5,
               .decayDb = 3}, r);
  addTone(m, {.start = d * 0.55, .dur = d * 0.45, .f0 = 130.0 + 20 * v, .f1 = 55, .amp = 0.8,
              .decayDb = 40}, r);
  addTone(m, {.start = d * 0.55, .dur = d * 0.45, .f0 = noteHz(62 + v), .wave = Wave::Saw,
              .amp = 0.15, .decayDb = 30, .lowpass = 2000}, r);
}

void snore(Mono& m, Rng& r, int v) {
  double d = m.seconds();
  // Both breaths fall to about half their starting pitch: 500 + 50·v toward 250 Hz, and 750 toward
  // 380 Hz.
  addTone(m, {.dur = d, .f0 = 500.0 + 50 * v, .f1 = 250, .amp = 0.3, .attack = d * 0.3,
              .decayDb = 20, .vibratoHz = 3, .vibratoDepth = 0.5}, r);
  addTone(m, {.start = d * 0.2, .dur = d * 0.8, .f0 = 750, .f1 = 380, .amp = 0.12,
              .attack = d * 0.3, .decayDb = 25}, r);
}

void reel(Mono& m, Rng& r, int v) {
  // The clicks are evenly spaced and cycle through 1800, 1950 and 2100 Hz. slot.wav (v = 1) has
  // twelve clicks in 0.5 s.
  int n = 10 + 2 * v;
  for (int i = 0; i < n; ++i) {
    double t = i * m.seconds() / n;
    addTone(m, {.start = t, .dur = 0.025, .f0 = 1800.0 + (i % 3) * 150, .wave = Wave::Square,
                .amp = 0.15, .decayDb = 30, .duty = 0.25, .lowpass = 5000}, r);
  }
}

void dig(Mono& m, Rng& r, int v) {
  // Scrapes come every 0.11 s; tisou.wav (v = 1) has four, the last ending at 0.42 s of 0.5 s.
  for (int i = 0; i < 3 + v; ++i) {
    double t = i * 0.11;
    addNoise(m, {.start = t, .dur = 0.09, .amp = 0.6, .lowpass = 2500, .highpass = 300,
                 .decayDb = 35, .crackle = 0.6}, r);
  }
}

// A table row: the exact file name to match, the recipe function, the variant passed to it as v,
// and the cue length in seconds given to Mono.
struct Cue {
  const char* name;
  Recipe recipe;
  int variant;
  double seconds;
};

// Every sound file the game plays, by family. Lengths are short: cues overlap freely.
constexpr Cue kCues[] = {
    // interface
    {"1.wav", click, 1, 0.06},          {"2.wav", tick, 2, 0.05},
    {"moji.wav", blip, 1, 0.05},        {"target.wav", click, 4, 0.06},
    {"card.wav", cardFlick, 1, 0.13},   {"card0.wav", cardFlick, 3, 0.13},
    {"draw.wav", cardFlick, 0, 0.13},   {"card_out.wav", blip, 0, 0.06},
    {"turn.wav", click, 2, 0.06},       {"turn2.wav", click, 3, 0.06},
    {"ok2.wav", chime, 6, 0.4},         {"b.wav", chime, 3, 0.5},
    {"new.wav", chime, 8, 0.5},         {"save.wav", chime, 1, 0.45},
    {"start.wav", chime, 7, 0.7},       {"home.wav", chime, 11, 0.7},
    {"learn.wav", chime, 4, 0.9},       {"quest_get.wav", chime, 5, 0.7},
    {"quest_item.wav", chime, 13, 0.7}, {"up.wav", rise, 0, 0.3},
    {"up2.wav", rise, 2, 0.35},         {"up3.wav", rise, 4, 0.4},
    {"down.wav", descend, 3, 0.45},     {"no.wav", buzz, 0, 0.3},
    {"hazure.wav", buzz, 2, 0.3},       {"keikoku.wav", alarm, 0, 0.45},
    {"cast_out.wav", chime, 26, 0.35},  {"tue.wav", chime, 21, 0.4},
    // rewards
    {"exp.wav", chime, 2, 0.6},         {"item_get.wav", chime, 0, 0.55},
    {"item_Get.wav", chime, 9, 0.7},    {"reaitem1.wav", chime, 19, 0.8},
    {"rare.wav", chime, 14, 0.9},       {"slot_get.wav", chime, 12, 0.8},
    {"medal.wav", clink, 1, 0.6},       {"kaihou.wav", fanfare, 2, 1.1},
    {"syougou.wav", fanfare, 4, 1.2},   {"syougou2.wav", chime, 24, 0.8},
    {"map_clear.wav", fanfare, 0, 1.3}, {"battle_clear.wav", fanfare, 1, 1.2},
    {"battle_lvup.wav", fanfare, 5, 1.4}, {"gousei_lvup.wav", fanfare, 3, 1.2},
    {"make.wav", chime, 17, 0.7},       {"great.wav", fanfare, 6, 1.0},
    {"happy.wav", chime, 10, 0.7},      {"gaku.wav", mystic, 2, 0.5},
    {"gaku2.wav", chime, 15, 0.6},      {"cry.wav", ice, 2, 0.8},
    {"kinkai.wav", clink, 0, 0.7},      {"coin.wav", coin, 0, 0.45},
    {"coin_many_in.wav", coins, 1, 1.2}, {"slot.wav", reel, 1, 0.5},
    {"sensi.wav", fanfare, 7, 1.1},     {"try.wav", swoop, 4, 0.8},
    // losses and endings
    {"lost.wav", descend, 1, 0.7},      {"item_lost.wav", descend, 4, 0.5},
    {"gameover.wav", descend, 6, 1.8},  {"death.wav", descend, 8, 1.0},
    {"miss.wav", whip, 0, 0.2},         {"nigeru.wav", steps, 3, 0.5},
    {"hirou.wav", sigh, 0, 0.7},        {"sleep.wav", snore, 0, 1.0},
    // blades and blows
    {"ken.wav", slash, 0, 0.25},        {"w_ken.wav", combo, 0, 0.4},
    {"katan.wav", slash, 2, 0.3},       {"yari.wav", stab, 0, 0.25},
    {"yari2.wav", stab, 2, 0.28},       {"hissatu.wav", slash, 4, 0.6},
    {"combo6.wav", combo, 3, 0.7},      {"chain.wav", combo, 1, 0.5},
    {"atari.wav", impact, 0, 0.25},     {"damage.wav", impact, 1, 0.25},
    {"damage2.wav", impact, 3, 0.3},    {"damage3.wav", impact, 5, 0.35},
    {"punch.wav", impact, 2, 0.2},      {"hanmer.wav", impact, 6, 0.35},
    {"binta.wav", slap, 0, 0.12},       {"muti.wav", whip, 1, 0.22},
    {"iwa.wav", rock, 1, 0.5},          {"stone.wav", rock, 0, 0.35},
    {"abareru.wav", combo, 2, 0.6},     {"undou.wav", steps, 1, 0.4},
    {"gard.wav", guard, 0, 0.5},        {"bougyo.wav", guard, 2, 0.5},
    {"hansya.wav", guard, 5, 0.6},      {"baria.wav", guard, 3, 0.7},
    {"baria2.wav", guard, 6, 0.7},      {"taberu.wav", chomp, 1, 0.45},
    // spells
    {"magic.wav", sparkle, 0, 0.6},     {"m.wav", sparkle, 3, 0.5},
    {"cast.wav", sparkle, 1, 0.45},     {"cast_mind.wav", mystic, 0, 0.6},
    {"cast_use.wav", sparkle, 5, 0.45}, {"cast_buturi.wav", swoop, 0, 0.35},
    {"cast_yumi.wav", arrow, 2, 0.3},   {"holl.wav", mystic, 5, 0.9},
    {"sin.wav", mystic, 3, 0.8},        {"sin2.wav", mystic, 7, 0.9},
    {"sintoic.wav", mystic, 9, 1.0},    {"genei.wav", teleport, 1, 0.7},
    {"tel.wav", teleport, 3, 0.6},      {"tele.wav", teleport, 0, 0.8},
    {"kaijyo.wav", heal, 3, 0.6},       {"kaifuku.wav", heal, 0, 0.8},
    {"core.wav", summon, 2, 0.8},       {"syoukan.wav", summon, 0, 1.0},
    {"syoukan_turn.wav", summon, 4, 0.6}, {"zoku.wav", dark, 2, 0.7},
    {"rp.wav", sparkle, 6, 0.5},        {"bp.wav", sparkle, 7, 0.5},
    {"abi.wav", mystic, 1, 0.6},        {"action.wav", click, 5, 0.08},
    {"ren.wav", combo, 4, 0.6},         {"mono.wav", mystic, 4, 0.6},
    {"gogo.wav", dark, 4, 0.9},         {"night.wav", snore, 3, 0.9},
    {"fire.wav", fire, 0, 0.7},         {"ice.wav", ice, 0, 0.7},
    {"water.wav", splash, 1, 0.6},      {"awa.wav", bubbles, 2, 0.6},
    {"wind.wav", wind, 0, 0.7},         {"bress.wav", wind, 3, 0.6},
    {"earth.wav", rock, 3, 0.8},        {"denki.wav", thunder, 1, 0.5},
    {"kaminari.wav", thunder, 0, 0.9},  {"dark.wav", dark, 0, 0.8},
    {"ankoku.wav", dark, 1, 1.2},       {"lazer.wav", laser, 0, 0.35},
    {"kyuusyuu.wav", drain, 0, 0.5},    {"blood.wav", impact, 4, 0.3},
    {"dragon.wav", roar, 0, 1.1},       {"boss.wav", sting, 1, 1.3},
    {"enemy.wav", swoop, 1, 0.6},       {"senmetu.wav", explosion, 0, 1.3},
    // shots and blasts
    {"gun.wav", gunshot, 0, 0.3},       {"misail.wav", missile, 0, 0.8},
    {"ya.wav", arrow, 0, 0.3},          {"bom5.wav", explosion, 2, 0.8},
    {"baku.wav", explosion, 4, 0.6},    {"hanabi.wav", firework, 0, 1.2},
    // things in the dungeon
    {"door.wav", door, 0, 0.8},         {"keyopen.wav", latch, 0, 0.35},
    {"box.wav", thud, 1, 0.3},          {"trap.wav", spring, 0, 0.5},
    {"tubo.wav", ceramic, 0, 0.4},      {"mimic.wav", chomp, 2, 0.7},
    {"tisou.wav", dig, 1, 0.5},         {"foot.wav", steps, 0, 0.3},
    {"walk.wav", steps, 1, 0.45},       {"walk2.wav", steps, 2, 0.5},
};

// A linear search that returns the first exact, case-sensitive match, so "item_get.wav" and
// "item_Get.wav" are separate cues. An unknown name gives nullptr.
const Cue* findCue(std::string_view name) {
  for (const Cue& c : kCues) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

}  // namespace

bool knownCue(std::string_view name) { return findCue(name) != nullptr; }

std::vector<uint8_t> renderSound(std::string_view name) {
  const Cue* cue = findCue(name);
  // The salt keeps sound seeds apart from other uses of nameHash on the same name. The generator
  // is built before the cue is looked up, so known and unknown names are seeded the same way.
  Rng rng(nameHash(name, 0x50D));
  // An unknown name gets a 0.3 s buffer in place of a table length.
  Mono m(cue ? cue->seconds : 0.3);
  if (cue) {
    cue->recipe(m, rng, cue->variant);
  } else {
    // A cue the table does not know yet still gets a sound of its own.
    click(m, rng, rng.below(6));
  }
  // finishCue runs after every recipe, including the fallback, before the buffer is encoded.
  finishCue(m);
  return encodeWav(m);
}

}  // namespace vq::assetgen
