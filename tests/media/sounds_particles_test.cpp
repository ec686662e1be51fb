// Every sound and particle description the Parts name is in the asset folder and usable:
// sounds are real MP3 or WAV files of a sensible length, particle files parse, their
// textures exist, bursts end and continuous effects do not.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kAssets = PUPPYDAY_ASSETS_DIR;

std::vector<unsigned char> slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Length in seconds of a PCM WAV, or -1 if it is not one.
double wavSeconds(const std::vector<unsigned char>& b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return -1;
  uint32_t rate = 0, bytesPerFrame = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = le32(&b[at + 4]);
    if (!std::memcmp(&b[at], "fmt ", 4) && at + 24 <= b.size()) {
      rate = le32(&b[at + 12]);
      bytesPerFrame = le16(&b[at + 20]);
    } else if (!std::memcmp(&b[at], "data", 4) && rate && bytesPerFrame) {
      return static_cast<double>(size) / bytesPerFrame / rate;
    }
    at += 8 + size + (size & 1);
  }
  return -1;
}

// Length in seconds of an MPEG audio layer III stream by walking its frames, or -1 if
// there is no run of valid frames from the start (after an optional ID3v2 tag).
double mp3Seconds(const std::vector<unsigned char>& b) {
  size_t at = 0;
  if (b.size() >= 10 && !std::memcmp(b.data(), "ID3", 3))
    at = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
  static const int kBitrate[2][16] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
                                      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};
  static const int kRate[3] = {44100, 48000, 32000};
  double seconds = 0;
  int frames = 0;
  while (at + 4 <= b.size()) {
    const unsigned char* h = &b[at];
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) break;
    const int version = (h[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (h[1] >> 1) & 3;    // 1: layer III
    const int bitrateIndex = h[2] >> 4, rateIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) break;
    const bool mpeg1 = version == 3;
    const int rate = kRate[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int samples = mpeg1 ? 1152 : 576;
    const int bytes = samples / 8 * kBitrate[mpeg1 ? 0 : 1][bitrateIndex] * 1000 / rate + padding;
    seconds += static_cast<double>(samples) / rate;
    ++frames;
    at += bytes;
  }
  // The frames must run to the end of the file (an ID3v1 tag of 128 bytes may follow).
  return frames >= 3 && at + 128 >= b.size() ? seconds : -1;
}

enum Kind { Voice, Effect, Loop, Music };
struct Sound {
  const char* name;
  Kind kind;
};

// Every sound file name in the Parts, spelled as they spell it.
const Sound kSounds[] = {
    {"wonderful.mp3", Voice},      {"cool.mp3", Voice},          {"nice.mp3", Voice},
    {"Vary_Good.mp3", Voice},      {"wow.mp3", Voice},           {"Fantastic.mp3", Voice},
    {"beautiful.mp3", Voice},      {"Excellent.mp3", Voice},     {"owsome.mp3", Voice},
    {"Amazing.mp3", Voice},        {"perfect.mp3", Voice},       {"pretty.mp3", Voice},
    {"Well_Done.mp3", Voice},      {"becarefull.mp3", Voice},    {"sound_1.mp3", Voice},
    {"sound_2.mp3", Voice},        {"sound_4.mp3", Voice},       {"sound_5.mp3", Voice},
    {"sound_6.mp3", Voice},        {"sound_7.mp3", Voice},       {"sound_8.mp3", Voice},
    {"dog_a.mp3", Effect},         {"dog_hi.mp3", Effect},       {"dog_hello.mp3", Effect},
    {"dog_happy.mp3", Effect},     {"dog_smile.mp3", Effect},    {"dog_well.mp3", Effect},
    {"dog_surprise.mp3", Effect},  {"dog_malaise.mp3", Effect},  {"dog_idle.mp3", Effect},
    {"dog_wryneck.mp3", Effect},   {"dog_eat.mp3", Effect},      {"drinking.mp3", Effect},
    {"Button_Click.mp3", Effect},  {"Tap_Button.mp3", Effect},   {"button 2.mp3", Effect},
    {"button_press.mp3", Effect},  {"Change_Sound.mp3", Effect}, {"pop_up_open.mp3", Effect},
    {"pop_up_close.mp3", Effect},  {"return_tool.mp3", Effect},  {"tool_began.mp3", Effect},
    {"bubble_pop.mp3", Effect},    {"cotton_put.mp3", Effect},   {"ad_heart_beat.mp3", Loop},
    {"ad_plaster.mp3", Effect},    {"drop3.mp3", Effect},        {"kill_1.mp3", Effect},
    {"kill_2.mp3", Effect},        {"kill_3.mp3", Effect},       {"kill_4.mp3", Effect},
    {"paint_sound.mp3", Loop},     {"poop_collected.mp3", Effect}, {"poop_goes_dusbin.mp3", Effect},
    {"poop_trase.mp3", Effect},    {"shiny_02.mp3", Effect},     {"spray.mp3", Loop},
    {"dust_remover.mp3", Loop},    {"coloring_selected.mp3", Effect}, {"star.wav", Effect},
    {"tap.wav", Effect},           {"sound 809 (bottle_smash_02.wav).mp3", Effect},
    {"Milk.mp3", Effect},          {"pouring.mp3", Effect},      {"water_fill.mp3", Effect},
    {"splash_on_water.mp3", Effect}, {"put_dog_food_in_bowl.mp3", Effect}, {"mainbg.mp3", Music},
};

TEST(Sounds, EveryNamedSoundIsAValidFileOfSensibleLength) {
  for (const Sound& s : kSounds) {
    SCOPED_TRACE(s.name);
    const auto bytes = slurp(kAssets / s.name);
    ASSERT_FALSE(bytes.empty()) << "missing";
    const bool wav = std::string(s.name).ends_with(".wav");
    const double seconds = wav ? wavSeconds(bytes) : mp3Seconds(bytes);
    ASSERT_GT(seconds, 0) << (wav ? "no RIFF/WAVE data" : "no MPEG layer III frames");
    switch (s.kind) {
      case Voice: EXPECT_GE(seconds, 0.3); EXPECT_LE(seconds, 3.0); break;
      case Effect: EXPECT_GE(seconds, 0.04); EXPECT_LE(seconds, 3.0); break;
      case Loop: EXPECT_GE(seconds, 1.0); EXPECT_LE(seconds, 10.0); break;
      case Music: EXPECT_GE(seconds, 30.0); EXPECT_LE(seconds, 120.0); break;
    }
  }
}

struct Particles {
  const char* name;
  bool continuous;
};

// Every particle description in the Parts; the shower drops, the tooth foam and the room
// spray run while their tool works, the rest are bursts.
const Particles kParticles[] = {
    {"blast_particle.plist", false}, {"star.plist", false},         {"color_star_particle.plist", false},
    {"night.plist", false},          {"bathBubbles.plist", false},  {"end_particle.plist", false},
    {"showerDropsSplash2.plist", true}, {"shampooBubbles.plist", true}, {"spray.plist", true},
    {"selectedCharacter.plist", false}, {"attrection_star.plist", false}, {"dust_blast.plist", false},
    {"start.plist", false},          {"FINAL_DONUT_MAIN.plist", false},
};

TEST(Particles, EveryNamedDescriptionParsesAndItsTextureExists) {
  for (const Particles& p : kParticles) {
    SCOPED_TRACE(p.name);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kAssets / p.name).c_str())) << "missing or not XML";
    const pugi::xml_node dict = doc.child("plist").child("dict");
    ASSERT_TRUE(dict) << "no top-level dict";
    double duration = -1;
    std::string texture;
    int keys = 0;
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
      ++keys;
      const pugi::xml_node value = k.next_sibling();
      ASSERT_TRUE(value) << k.text().get();
      if (!std::strcmp(k.text().get(), "duration")) duration = value.text().as_double(-1);
      if (!std::strcmp(k.text().get(), "texture")) texture = value.text().get();
    }
    EXPECT_GT(keys, 5);
    ASSERT_FALSE(texture.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / texture)) << texture;
    if (p.continuous) {
      EXPECT_EQ(duration, -1);
    } else {
      EXPECT_GT(duration, 0);
      EXPECT_LE(duration, 5);
    }
  }
}

}  // namespace
