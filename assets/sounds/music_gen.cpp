// Writes "mainbg": a gentle C-major loop of 16 bars at 104 beats a minute (about 37 s), as a
// mono 16-bit 44.1 kHz WAV. Notes are rendered into a circular buffer, so tails that run past
// the end continue at the start and the loop has no seam; a 15 ms fade at both ends keeps the
// MP3 encoder's padding from clicking.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kBeat = 25440;  // samples per beat: 104.0 beats a minute
constexpr int kBars = 16;
constexpr int kLength = kBars * 4 * kBeat;
constexpr double kPi = 3.14159265358979323846;

double hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Song {
  std::vector<double> buf = std::vector<double>(kLength, 0.0);

  // Adds a note starting at `beat` for `beats`; voice picks the timbre.
  template <typename Voice>
  void note(double beat, double beats, int midi, double level, Voice voice, double release) {
    const double f = hz(midi);
    const double held = beats * kBeat / kRate;
    const int start = static_cast<int>(std::lround(beat * kBeat));
    const int count = static_cast<int>((held + release) * kRate);
    for (int i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      double env = std::min(1.0, t / 0.006);
      if (t > held) env *= 0.5 + 0.5 * std::cos(kPi * (t - held) / release);
      buf[(start + i) % kLength] += level * env * voice(f, t);
    }
  }
};

// Soft mallet: a fundamental that rings, a quickly fading octave and a tick of the fourth.
double mallet(double f, double t) {
  return std::exp(-t / 0.7) * (std::sin(2 * kPi * f * t) + 0.25 * std::exp(-t / 0.15) * std::sin(4 * kPi * f * t) +
                               0.06 * std::exp(-t / 0.03) * std::sin(2 * kPi * 3.93 * f * t));
}
// Music box: fundamental and a soft third harmonic, short ring.
double musicbox(double f, double t) {
  return std::exp(-t / 0.3) * (std::sin(2 * kPi * f * t) + 0.2 * std::sin(6 * kPi * f * t));
}
// Warm pad: two slightly detuned sines fading in.
double pad(double f, double t) {
  const double in = std::min(1.0, t / 0.35);
  return in * (std::sin(2 * kPi * f * t) + std::sin(2 * kPi * f * 1.004 * t)) * 0.5;
}
// Round bass: sine with a little second harmonic.
double bass(double f, double t) {
  return std::exp(-t / 0.9) * (std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: music_gen OUT.wav\n");
    return 2;
  }
  // Chords per bar as MIDI triads (root in the bass): C Am F G | C Am Dm G | F G Em Am | Dm G C C.
  const int chords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {57, 60, 64},
                                {50, 53, 57}, {55, 59, 62}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64},
                                {50, 53, 57}, {55, 59, 62}, {60, 64, 67}, {60, 64, 67}};
  struct Note {
    int midi;
    double beats;
  };
  const std::vector<std::vector<Note>> melody = {
      {{76, 1}, {79, 1}, {84, 1}, {79, 1}},           {{81, 1.5}, {79, 0.5}, {76, 1}, {72, 1}},
      {{77, 1}, {81, 1}, {84, 1}, {81, 1}},           {{79, 2}, {74, 1}, {71, 1}},
      {{76, 0.5}, {77, 0.5}, {79, 1}, {76, 1}, {72, 1}}, {{76, 1}, {81, 1}, {79, 1}, {76, 1}},
      {{77, 1}, {76, 1}, {74, 1}, {77, 1}},           {{74, 1}, {71, 1}, {79, 2}},
      {{81, 1}, {84, 1}, {81, 1}, {77, 1}},           {{83, 1}, {86, 1}, {83, 1}, {79, 1}},
      {{79, 1}, {76, 1}, {83, 1}, {79, 1}},           {{84, 1.5}, {83, 0.5}, {81, 2}},
      {{77, 1}, {81, 1}, {86, 1}, {84, 1}},           {{83, 1}, {81, 1}, {79, 1}, {77, 1}},
      {{76, 1}, {79, 1}, {84, 2}},                    {{79, 1}, {76, 1}, {72, 2}}};

  Song song;
  for (int bar = 0; bar < kBars; ++bar) {
    const double b0 = bar * 4.0;
    const int* c = chords[bar];
    for (int k = 0; k < 3; ++k) song.note(b0, 4, c[k], 0.05, pad, 0.4);
    const int root = c[0] - 24 < 33 ? c[0] - 12 : c[0] - 24;
    song.note(b0, 2, root, 0.28, bass, 0.2);
    song.note(b0 + 2, 2, root + 7, 0.22, bass, 0.2);
    const int arp[8] = {c[0] + 12, c[1] + 12, c[2] + 12, c[1] + 12, c[0] + 24, c[2] + 12, c[1] + 12, c[2] + 12};
    for (int k = 0; k < 8; ++k) song.note(b0 + 0.5 * k, 0.5, arp[k], k % 2 ? 0.05 : 0.07, musicbox, 0.25);
    double beat = b0;
    for (const Note& n : melody[bar]) {
      song.note(beat, n.beats, n.midi, 0.22, mallet, 0.3);
      beat += n.beats;
    }
  }

  double peak = 0;
  for (double s : song.buf) peak = std::max(peak, std::fabs(s));
  const double gain = 0.7 / peak;  // about -3 dBFS
  const int fade = kRate * 15 / 1000;
  std::vector<int16_t> pcm(kLength);
  for (int i = 0; i < kLength; ++i) {
    double g = gain;
    const int edge = std::min(i, kLength - 1 - i);
    if (edge < fade) g *= 0.5 - 0.5 * std::cos(kPi * edge / fade);
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(song.buf[i] * g, -1.0, 1.0) * 32767));
  }

  FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 1;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc((v >> (8 * i)) & 0xff, out); };
  auto u16 = [&](uint16_t v) { std::fputc(v & 0xff, out); std::fputc(v >> 8, out); };
  const uint32_t bytes = kLength * 2;
  std::fputs("RIFF", out); u32(36 + bytes); std::fputs("WAVEfmt ", out);
  u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
  std::fputs("data", out); u32(bytes);
  for (int16_t s : pcm) u16(static_cast<uint16_t>(s));
  return std::fclose(out) == 0 ? 0 : 1;
}
