// Writes the game's four sound effects as 16-bit mono 44100 Hz WAV files into the folder given as argv[1]:
//   click.wav  a soft UI click, 40 ms
//   chime.wav  the arrival chime, three bell notes rising, 0.9 s
//   fail.wav   a gentle falling two-note tone, 0.6 s
//   knock.wav  a soft wooden knock, 0.15 s
// Standard library only. The output is the same on every run: noise comes from a fixed-seed generator, and each
// sound is normalised to its own peak (all below 0.9 of full scale) before it is quantised.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0); }

double Time(size_t index) { return static_cast<double>(index) / kSampleRate; }

/// xorshift32 with a fixed seed: white noise in [-1, 1] that is the same on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : _state(seed) {}
  double Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<double>(_state) / 2147483647.5 - 1.0;
  }

 private:
  uint32_t _state;
};

/// One-pole low-pass filter; `cutoff` in Hz.
class LowPass {
 public:
  explicit LowPass(double cutoff) : _alpha(1.0 - std::exp(-kTau * cutoff / kSampleRate)) {}
  double Process(double x) { return _y += _alpha * (x - _y); }

 private:
  double _alpha;
  double _y = 0.0;
};

/// Linear attack of `attack` seconds, then exponential decay with time constant `decay` seconds.
double AttackDecay(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

/// Rises smoothly from 0 to 1 over `length` seconds from t = 0 (raised cosine); 0 before, 1 after.
double Swell(double t, double length) {
  if (t <= 0.0) return 0.0;
  if (t >= length) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

/// Short fades at both ends, so that every file starts and ends at silence without a click.
void FadeEnds(Samples& s, double fadeIn, double fadeOut) {
  const size_t in = static_cast<size_t>(fadeIn * kSampleRate);
  const size_t out = static_cast<size_t>(fadeOut * kSampleRate);
  for (size_t i = 0; i < in && i < s.size(); ++i) s[i] *= static_cast<double>(i) / static_cast<double>(in);
  for (size_t i = 0; i < out && i < s.size(); ++i)
    s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

/// Scales the sound so that its largest magnitude is `peak` (of full scale).
void Normalise(Samples& s, double peak) {
  double largest = 0.0;
  for (double x : s) largest = std::max(largest, std::abs(x));
  if (largest > 0.0)
    for (double& x : s) x *= peak / largest;
}

/// A struck bell: inharmonic partials, the higher ones dying sooner. Adds into `out` from `start` seconds.
void AddBell(Samples& out, double start, double frequency, double gain, double decay) {
  struct Partial {
    double ratio, amplitude;
  };
  static constexpr Partial kPartials[] = {{1.0, 1.0}, {2.0, 0.45}, {2.76, 0.28}, {4.07, 0.14}, {5.43, 0.07}};
  const size_t first = static_cast<size_t>(start * kSampleRate);
  for (size_t i = first; i < out.size(); ++i) {
    const double t = Time(i - first);
    double v = 0.0;
    for (const Partial& p : kPartials) {
      const double partialDecay = decay / std::pow(p.ratio, 0.8);
      v += p.amplitude * AttackDecay(t, 0.004, partialDecay) * std::sin(kTau * frequency * p.ratio * t);
    }
    out[i] += gain * v;
  }
}

Samples Click() {
  Samples s = Silence(0.040);
  Noise noise(0x00C11C);
  LowPass soften(3500.0);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = Time(i);
    const double body = AttackDecay(t, 0.0008, 0.0060) * std::sin(kTau * 1500.0 * t);
    const double thump = 0.6 * AttackDecay(t, 0.0010, 0.0090) * std::sin(kTau * 520.0 * t);
    const double tick = 0.5 * AttackDecay(t, 0.0003, 0.0015) * soften.Process(noise.Next());
    s[i] = body + thump + tick;
  }
  FadeEnds(s, 0.0003, 0.006);
  Normalise(s, 0.55);
  return s;
}

Samples Chime() {
  Samples s = Silence(0.900);
  // C6, E6, G6: a rising major triad, each note ringing on under the next.
  AddBell(s, 0.00, 1046.50, 0.85, 0.42);
  AddBell(s, 0.16, 1318.51, 0.80, 0.40);
  AddBell(s, 0.32, 1567.98, 0.90, 0.45);
  // A soft octave-below hum under the last note gives the chime some warmth.
  const size_t first = static_cast<size_t>(0.32 * kSampleRate);
  for (size_t i = first; i < s.size(); ++i) {
    const double t = Time(i - first);
    s[i] += 0.18 * AttackDecay(t, 0.010, 0.30) * std::sin(kTau * 783.99 * t);
  }
  FadeEnds(s, 0.001, 0.120);
  Normalise(s, 0.80);
  return s;
}

Samples Fail() {
  Samples s = Silence(0.600);
  // Two notes falling a minor third (G4 to E4), the second gliding a little lower as it fades; a rounded timbre of a
  // sine with a soft second and third harmonic and a slight vibrato.
  double phase = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = Time(i);
    double frequency = t < 0.24 ? 392.00 : 329.63 * std::pow(2.0, -0.12 * (t - 0.24) / 0.36);
    frequency *= 1.0 + 0.004 * std::sin(kTau * 5.5 * t);
    phase += kTau * frequency / kSampleRate;
    const double voice = std::sin(phase) + 0.22 * std::sin(2.0 * phase) + 0.08 * std::sin(3.0 * phase);
    // Raised-cosine edges: the first note fades out over its last 30 ms, the second swells in over 20 ms.
    const double first = t < 0.24 ? Swell(t, 0.015) * (1.0 - 0.35 * t / 0.24) * (1.0 - Swell(t - 0.21, 0.030)) : 0.0;
    const double second = t >= 0.24 ? Swell(t - 0.24, 0.020) * std::exp(-(t - 0.24) / 0.22) : 0.0;
    s[i] = voice * (first + second);
  }
  FadeEnds(s, 0.002, 0.060);
  Normalise(s, 0.70);
  return s;
}

Samples Knock() {
  Samples s = Silence(0.150);
  Noise noise(0x0C0C0A);
  LowPass muffle(1800.0);
  double phase = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = Time(i);
    const double frequency = 120.0 + 80.0 * std::exp(-t / 0.020);  // a thud that drops in pitch
    phase += kTau * frequency / kSampleRate;
    const double thud = AttackDecay(t, 0.0015, 0.028) * std::sin(phase);
    const double wood = 0.35 * AttackDecay(t, 0.0010, 0.012) * std::sin(kTau * 430.0 * t);
    const double tap = 0.45 * AttackDecay(t, 0.0005, 0.004) * muffle.Process(noise.Next());
    s[i] = thud + wood + tap;
  }
  FadeEnds(s, 0.0005, 0.030);
  Normalise(s, 0.80);
  return s;
}

void PutU32(std::ofstream& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}

void PutU16(std::ofstream& out, uint16_t v) {
  const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

/// Writes a canonical 44-byte-header PCM WAV file, little-endian whatever the host.
bool WriteWav(const std::filesystem::path& path, const Samples& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  PutU32(out, 36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  PutU32(out, 16);               // fmt chunk size
  PutU16(out, 1);                // PCM
  PutU16(out, 1);                // mono
  PutU32(out, kSampleRate);      // sample rate
  PutU32(out, kSampleRate * 2);  // byte rate
  PutU16(out, 2);                // block align
  PutU16(out, 16);               // bits per sample
  out.write("data", 4);
  PutU32(out, dataBytes);
  for (double x : samples) {
    const double clamped = std::max(-1.0, std::min(1.0, x));
    PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0))));
  }
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argc > 0 ? argv[0] : "SynthesizeSounds");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "SynthesizeSounds: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  struct Sound {
    const char* name;
    Samples (*make)();
  };
  const Sound sounds[] = {{"click.wav", Click}, {"chime.wav", Chime}, {"fail.wav", Fail}, {"knock.wav", Knock}};
  for (const Sound& sound : sounds) {
    const std::filesystem::path path = folder / sound.name;
    if (!WriteWav(path, sound.make())) {
      std::fprintf(stderr, "SynthesizeSounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
