// Sounds synthesized from a short description and encoded as MP3.
#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <random>

#include "styles.h"

namespace paint {
namespace {

// Samples per second of each buffer here. The generators and the encoder must share it, or pitch
// and length would shift.
constexpr int kRate = 44100;

using Samples = std::vector<double>;

// "C5", "F#4", "A3": a note of the twelve-tone scale, A4 = 440 Hz.
double NoteFrequency(const std::string& note, const SourceLine& line) {
  // Indexed by letter from A, but octaves begin at C, so A and B carry the highest offsets.
  static const int offsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') {
    line.Fail("note '" + note + "' is not like C5 or F#4");
  }
  int semitone = offsets[note[0] - 'A'];
  size_t at = 1;
  if (note[at] == '#') {
    ++semitone;
    ++at;
  } else if (note[at] == 'b') {
    --semitone;
    ++at;
  }
  // Exactly one octave digit must be left. The length is tested first, so "C#" fails before a
  // character past its end is looked at.
  if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') {
    line.Fail("note '" + note + "' is not like C5 or F#4");
  }
  // Semitones counted so that A4 is 69: (4 + 1) * 12 + 9. C5 gives 72, three semitones above, so
  // 440 * 2^(3/12) is about 523 Hz.
  int midi = (note[at] - '0' + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds `in` onto `out` from `start` seconds, which must not be negative. The buffer grows with
// silence as needed, so sounds may overlap or leave gaps. Sums are not clipped here; EncodeMp3
// scales the finished sound by its peak.
void Mix(Samples& out, const Samples& in, double start, double gain) {
  size_t first = static_cast<size_t>(start * kRate);
  if (out.size() < first + in.size()) {
    out.resize(first + in.size(), 0);
  }
  for (size_t i = 0; i < in.size(); ++i) {
    out[first + i] += in[i] * gain;
  }
}

// A plucked string (Karplus-Strong): the voice of the zither in the music and the melodic cues.
Samples Pluck(double frequency, double seconds, std::mt19937& random, double brightness = 0.5) {
  // The ring holds one cycle of the tone, so its whole-number length sets the pitch: 440 Hz gives
  // 100 samples, which sounds at 441 Hz. At least two are kept so that a sample and its neighbour
  // differ in place.
  size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / frequency));
  std::uniform_real_distribution<double> noise(-1, 1);
  std::vector<double> ring(period);
  for (double& v : ring) {
    v = noise(random);
  }
  // A softer pluck starts from smoother noise: fewer high partials, no click at the attack.
  for (int pass = 0; pass < static_cast<int>((1 - brightness) * 8); ++pass) {
    // The ring is treated as a circle, so the first sample is averaged with the last and no step
    // is left at the wrap. A brightness of 0.55 makes 3 passes, 0.35 makes 5.
    double previous = ring.back();
    for (double& v : ring) {
      double current = v;
      v = (previous + current) / 2;
      previous = current;
    }
  }
  Samples out(static_cast<size_t>(seconds * kRate));
  // The share of level kept on each trip round the ring; it must stay below 1 or the note would
  // not die away. A brightness of 0.35 gives 0.9934.
  double damping = 0.996 - (1 - brightness) * 0.004;
  for (size_t i = 0; i < out.size(); ++i) {
    size_t at = i % period;
    double next = ring[(at + 1) % period];
    out[i] = ring[at];
    // The old value has already gone to the output, so it can be replaced by a damped blend with
    // its neighbour. Repeating this each cycle wears off the high partials first, as on a real
    // string.
    ring[at] = damping * (ring[at] * brightness + next * (1 - brightness));
  }
  return out;
}

// A struck bell-like tone: inharmonic partials with an exponential decay.
Samples Bell(double frequency, double seconds, double decay) {
  Samples out(static_cast<size_t>(seconds * kRate));
  // Each row is a multiple of the base frequency and its level.
  const double partials[4][2] = {{1.0, 1.0}, {2.76, 0.5}, {5.4, 0.25}, {8.9, 0.12}};
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (const auto& p : partials) {
      // The decay is multiplied by the partial's ratio, so high partials fade sooner and the tone
      // darkens as it rings.
      v += p[1] * std::sin(2 * M_PI * frequency * p[0] * t) * std::exp(-t * decay * p[0]);
    }
    // A ramp over the first 0.5 ms, about 22 samples, softens the attack.
    out[i] = v * std::min(1.0, t * 2000);
  }
  return out;
}

// Filtered noise with a rise and fall: the swish of a card.
Samples Swish(double seconds, std::mt19937& random) {
  Samples out(static_cast<size_t>(seconds * kRate));
  std::uniform_real_distribution<double> noise(-1, 1);
  double low = 0;
  double band = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // Here t is the fraction of the sound done, 0 to 1, not seconds; the sweep and envelope
    // stretch with the length.
    double t = static_cast<double>(i) / out.size();
    double x = noise(random);
    double cutoff = 0.05 + 0.35 * t;
    // Two smoothers in a row: `low` drops the highest part of the noise and `band` follows its
    // slow part, so their difference keeps the middle. The rising cutoff, 0.05 to 0.40, brightens
    // the swish as it moves.
    low += cutoff * (x - low);
    band += 0.5 * (low - band);
    out[i] = (low - band) * std::sin(M_PI * t) * std::sin(M_PI * t) * 2.5;
  }
  return out;
}

// A sung vowel: a buzzing source through two formants, for the cues that stand in for spoken lines.
Samples Voice(double frequency, double seconds, double formant1, double formant2) {
  Samples out(static_cast<size_t>(seconds * kRate));
  double phase = 0;
  double y1[2] = {0, 0};
  double y2[2] = {0, 0};
  // Sets up a two-pole resonator that rings at f. r stays below 1 for a positive bandwidth, which
  // keeps the feedback from growing; a wider band gives a smaller r and a shorter ring.
  auto coefficients = [](double f, double bandwidth, double& a1, double& a2) {
    double r = std::exp(-M_PI * bandwidth / kRate);
    a1 = 2 * r * std::cos(2 * M_PI * f / kRate);
    a2 = -r * r;
  };
  double a1 = 0;
  double a2 = 0;
  double b1 = 0;
  double b2 = 0;
  coefficients(formant1, 90, a1, a2);
  coefficients(formant2, 120, b1, b2);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double vibrato = 1 + 0.01 * std::sin(2 * M_PI * 5.5 * t);
    // Phase is accumulated instead of computed from t, so the vibrato bends the pitch without
    // jumps in the wave.
    phase += frequency * vibrato / kRate;
    double source = 2 * (phase - std::floor(phase)) - 1;
    // Both resonators are fed the same sawtooth side by side, and their outputs are summed below.
    // Index 0 holds the newest output, so it must move to index 1 before it is overwritten.
    double f1 = source + a1 * y1[0] + a2 * y1[1];
    y1[1] = y1[0];
    y1[0] = f1;
    double f2 = source + b1 * y2[0] + b2 * y2[1];
    y2[1] = y2[0];
    y2[0] = f2;
    // Rises over the first 25 ms and falls over the last 50 ms, so joined notes do not click.
    double envelope = std::min(1.0, t * 40) * std::min(1.0, (seconds - t) * 20);
    out[i] = (f1 * 0.05 + f2 * 0.03) * envelope;
  }
  return out;
}

// Noise through a low-pass filter that closes as it fades, over a falling tone: a blast (`pitch` low, long) or a
// shot (high, short).
Samples Burst(double seconds, double pitch, std::mt19937& random) {
  Samples out(static_cast<size_t>(seconds * kRate));
  std::uniform_real_distribution<double> noise(-1, 1);
  double low = 0;
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / out.size();
    // t is again a fraction: the rise takes 0.5% of the length, 5.5 ms of a 1.1 s blast, and the
    // level ends near e^-5, under 1%.
    double envelope = std::min(1.0, t * 200) * std::exp(-t * 5);
    low += (0.35 * (1 - t) + 0.02) * (noise(random) - low);
    // The tone slides down to 30% of its pitch: A1 falls from 55 Hz to about 16.5 Hz.
    phase += pitch * (1 - 0.7 * t) / kRate;
    out[i] = (low * 0.8 + 0.5 * std::sin(2 * M_PI * phase)) * envelope;
  }
  return out;
}

// Builds the samples for one line by mixing generated voices into a single buffer, chosen by
// `kind`. The generator is seeded from the line, so within one build the same line yields the same
// sound; adding or reordering random draws changes the result for existing seeds.
Samples Synthesize(const SourceLine& line) {
  std::string kind = line.Text("kind");
  std::vector<std::string> notes = line.List("notes");
  std::mt19937 random(static_cast<unsigned>(line.Integer("seed", 7)));
  double length = line.Number("length", 0);
  Samples out;
  auto note = [&](size_t i, const char* fallback) {
    return NoteFrequency(i < notes.size() ? notes[i] : fallback, line);
  };
  if (kind == "click") {
    // A wooden tap: a short high bell and a thump.
    Mix(out, Bell(note(0, "E6"), 0.09, 60), 0, 0.5);
    // A quarter of the frequency is two octaves down: E6 at about 1319 Hz gives a thump near 330
    // Hz.
    Mix(out, Bell(note(0, "E6") / 4, 0.06, 80), 0, 0.4);
  } else if (kind == "deal") {
    Mix(out, Swish(length > 0 ? length : 0.14, random), 0, 0.8);
    // The tap lands about four fifths of the way through the swish, as the card arrives.
    Mix(out, Bell(note(0, "A5"), 0.05, 90), length > 0 ? length * 0.8 : 0.11, 0.15);
  } else if (kind == "chips") {
    // A few clay chips dropped on felt.
    std::uniform_real_distribution<double> spread(0.9, 1.15);
    int count = line.Integer("count", 4);
    for (int i = 0; i < count; ++i) {
      // Chips start roughly 45 ms apart; the random spread varies both pitch and timing so they do
      // not sound like a machine.
      Mix(out, Bell(note(0, "C7") * spread(random), 0.12, 45), i * 0.045 * spread(random), 0.3);
    }
  } else if (kind == "coins") {
    // A shower of coins: many bright clinks thinning out.
    std::uniform_real_distribution<double> spread(0.85, 1.25);
    double total = length > 0 ? length : 1.2;
    // The gap between clinks grows from 30 ms towards 90 ms while their gain falls from 0.25
    // towards 0.1.
    for (double t = 0; t < total; t += 0.03 + 0.06 * t / total) {
      Mix(out, Bell(note(0, "E7") * spread(random), 0.2, 30), t, 0.25 * (1 - 0.6 * t / total));
    }
  } else if (kind == "boom" || kind == "shot") {
    bool boom = kind == "boom";
    Mix(out, Burst(length > 0 ? length : boom ? 1.1 : 0.12, note(0, boom ? "A1" : "E5"), random), 0, 1);
  } else if (kind == "win" || kind == "lose" || kind == "alert" || kind == "melody") {
    if (notes.empty()) {
      if (kind == "win") {
        notes = {"C5", "E5", "G5", "A5", "C6"};
      } else if (kind == "lose") {
        notes = {"A4", "G4", "E4", "D4"};
      } else {
        notes = {"A5", "E5", "A5", "E5"};
      }
    }
    double step = line.Number("step", kind == "lose" ? 0.22 : kind == "alert" ? 0.16 : 0.11);
    for (size_t i = 0; i < notes.size(); ++i) {
      double f = NoteFrequency(notes[i], line);
      bool last = i + 1 == notes.size();
      if (kind == "alert") {
        Mix(out, Bell(f, 0.25, 14), i * step, 0.35);
      } else {
        // Plucks outlast the step and ring over one another; the last one gets twice the time. By
        // default "win" starts its fifth note at 0.44 s and ends at 1.64 s.
        Mix(out, Pluck(f, last ? 1.2 : 0.6, random, kind == "lose" ? 0.35 : 0.55), i * step, 0.5);
      }
    }
  } else if (kind == "cue") {
    // Stands in for a spoken line: a sung two- or three-note phrase on a vowel.
    if (notes.empty()) {
      line.Fail("a cue needs notes=");
    }
    // Each row is the pair of formant frequencies in Hz that Voice uses for one vowel.
    const double vowels[5][2] = {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}};
    int vowel = line.Integer("vowel", 0);
    if (vowel < 0 || vowel > 4) {
      line.Fail("vowel must be 0 to 4");
    }
    double step = line.Number("step", 0.16);
    for (size_t i = 0; i < notes.size(); ++i) {
      // Each note runs a tenth past the step, so it fades out under the start of the next: a step
      // of 0.16 s gives notes of 0.176 s.
      Mix(out, Voice(NoteFrequency(notes[i], line), step * 1.1, vowels[vowel][0], vowels[vowel][1]), i * step, 1);
    }
  } else if (kind == "music") {
    // A quiet pentatonic loop: a zither line over a soft drone, exactly `length` seconds so that it loops.
    double total = length > 0 ? length : 16;
    if (notes.empty()) {
      notes = {"D4", "E4", "G4", "A4", "B4", "D5", "E5"};
    }
    std::vector<double> scale;
    for (const auto& n : notes) {
      scale.push_back(NoteFrequency(n, line));
    }
    double beat = line.Number("step", 0.5);
    int index = 2;
    std::uniform_int_distribution<int> walk(-2, 2);
    std::uniform_real_distribution<double> chance(0, 1);
    // Only whole beats are played: 16 s at 0.5 s a beat gives 32 slots, about a quarter of them
    // left as rests.
    for (double t = 0; t + beat <= total; t += beat) {
      if (chance(random) < 0.75) {
        // A walk of at most two scale steps keeps the tune smooth; the clamp holds it inside the
        // scale however few notes are given.
        index = std::clamp(index + walk(random), 0, static_cast<int>(scale.size()) - 1);
        // The duration is capped at the time left, so a late note does not run past the loop's
        // end.
        Mix(out, Pluck(scale[index], std::min(2.0, total - t), random, 0.35), t, 0.28);
      }
    }
    Samples drone(static_cast<size_t>(total * kRate));
    for (size_t i = 0; i < drone.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      // The drone is an octave below the first note. Its slow swell makes one full cycle in
      // `total`, so its level matches where the loop joins.
      drone[i] = 0.05 * std::sin(2 * M_PI * scale[0] / 2 * t) * (0.8 + 0.2 * std::sin(2 * M_PI * t / total));
    }
    Mix(out, drone, 0, 1);
    // Pins the buffer to the drone's length, whatever rounding the note starts and durations went
    // through.
    out.resize(static_cast<size_t>(total * kRate));
    // Notes are cut at the end; a short fade at both ends keeps the seam of the loop silent.
    for (size_t i = 0; i < 2000 && i < out.size(); ++i) {
      // 2000 samples are about 45 ms; the factor starts at 0, so the first and last samples are
      // both silent.
      double fade = i / 2000.0;
      out[i] *= fade;
      out[out.size() - 1 - i] *= fade;
    }
  } else {
    line.Fail("kind must be click, deal, chips, coins, boom, shot, win, lose, alert, melody, cue or music");
  }
  return out;
}

std::string EncodeMp3(const Samples& samples, double volume, const SourceLine& line) {
  // The deleter closes the encoder on each way out, including when line.Fail throws.
  std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
  lame_set_in_samplerate(lame.get(), kRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_brate(lame.get(), 96);
  lame_set_quality(lame.get(), 5);
  if (lame_init_params(lame.get()) < 0) {
    line.Fail("the MP3 encoder cannot start");
  }
  // Starting just above zero keeps a silent sound from dividing by zero.
  double peak = 1e-9;
  for (double s : samples) {
    peak = std::max(peak, std::abs(s));
  }
  std::vector<short> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // The loudest sample becomes volume * 32000, so 0.7 gives 22400 and 1 still fits a short. The
    // gains in Synthesize therefore set only the balance between voices, not the final loudness.
    pcm[i] = static_cast<short>(std::lround(samples[i] / peak * volume * 32000));
  }
  // LAME's worst case for one encode call is 1.25 bytes per sample plus 7200; the second 7200
  // leaves room for the flush.
  std::string mp3(pcm.size() * 5 / 4 + 7200 + 7200, '\0');
  int used = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                                reinterpret_cast<unsigned char*>(mp3.data()), static_cast<int>(mp3.size()));
  if (used < 0) {
    line.Fail("the MP3 encoder failed");
  }
  // The encoder holds back its last frames; flushing appends them after the `used` bytes, and
  // without it the end of the sound would be lost.
  int tail = lame_encode_flush(lame.get(), reinterpret_cast<unsigned char*>(mp3.data()) + used,
                               static_cast<int>(mp3.size()) - used);
  if (tail < 0) {
    line.Fail("the MP3 encoder failed");
  }
  // Cuts the buffer to the bytes really written, or the file would end in padding zeros.
  mp3.resize(static_cast<size_t>(used + tail));
  return mp3;
}

}  // namespace

std::vector<Output> PaintSound(const SourceLine& line, const Palette&) {
  line.Only({"kind", "notes", "length", "volume", "seed", "count", "step", "vowel"});
  if (line.width != 0) {
    line.Fail("a sound has no size: write - in its place");
  }
  double volume = line.Number("volume", 0.7);
  // The upper bound matters to EncodeMp3: a volume of 1.1 would scale the peak to 35200, beyond a
  // short.
  if (volume <= 0 || volume > 1) {
    line.Fail("volume must be above 0 and at most 1");
  }
  // The null picture marks this output as one whose bytes are written as they stand.
  return {Output{line.name, nullptr, EncodeMp3(Synthesize(line), volume, line), {}}};
}

}  // namespace paint
