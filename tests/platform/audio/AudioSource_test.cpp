#include "platform/audio/AudioSource.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneFixture.h"

namespace tav::test {
namespace {
namespace fs = std::filesystem;

// Appends the value low byte first, as both containers store it; shifting gives the same bytes on
// any host.
void Put32(std::string& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& b, uint16_t v) {
  b.push_back(static_cast<char>(v & 0xff));
  b.push_back(static_cast<char>(v >> 8));
}

// A PCM WAV of `dataBytes` bytes of silence (declared `declared` bytes),
// optionally with an odd-sized LIST chunk before the data.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t dataBytes, bool listChunk = false, uint32_t declared = 0) {
  std::string b = "RIFF";
  Put32(b, 0);
  b += "WAVEfmt ";
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * channels * 2);
  Put16(b, static_cast<uint16_t>(channels * 2));
  Put16(b, 16);
  if (listChunk) {
    b += "LIST";
    Put32(b, 5);
    b += "abcde";
    b.push_back(0);  // pad byte
  }
  b += "data";
  Put32(b, declared ? declared : dataBytes);
  b.append(dataBytes, '\0');
  return b;
}

// The two parts of an Ogg Vorbis stream the length is read from: the
// identification header and the last page's granule position.
std::string Ogg(uint32_t rate, uint64_t lastGranule) {
  std::string b = "OggS";
  b.append(24, '\0');
  b += "\x01vorbis";
  Put32(b, 0);     // version
  b.push_back(2);  // channels
  Put32(b, rate);
  b.append(200, 'x');  // the rest of the stream
  b += "OggS";
  b.push_back(0);  // version
  b.push_back(4);  // header type: last page
  Put32(b, static_cast<uint32_t>(lastGranule));
  Put32(b, static_cast<uint32_t>(lastGranule >> 32));
  b.append(20, '\0');
  return b;
}

TEST(AudioLength, ComesFromTheWavHeaderOrTheOggGranule) {
  struct Case {
    const char* name;
    std::string bytes;
    double seconds;
  } cases[] = {
      {"mono 8 kHz", Wav(8000, 1, 8000), 0.5},
      {"stereo 44.1 kHz", Wav(44100, 2, 44100 * 4), 1.0},
      {"a chunk before the data", Wav(8000, 1, 8000, true), 0.5},
      {"truncated data plays what is there", Wav(8000, 1, 4000, false, 16000), 0.25},
      {"ogg", Ogg(44100, 88200), 2.0},
      {"not audio", std::string("hello world, not a sound"), 0},
      {"RIFF without a format", std::string("RIFF\0\0\0\0WAVEdata\4\0\0\0abcd", 24), 0},
      {"empty", std::string(), 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(AudioDurationOf(c.bytes), c.seconds, 1e-9) << c.name;
}

class AudioSourceTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_FALSE(AudioDevice::isOpen()) << "these tests run without a sound device";
    dir_ = fs::temp_directory_path() / ("tav_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "sonidos");
    std::ofstream(dir_ / "sonidos/half.wav", std::ios::binary) << Wav(8000, 1, 8000);   // 0.5 s
    std::ofstream(dir_ / "sonidos/tenth.wav", std::ios::binary) << Wav(8000, 1, 1600);  // 0.1 s
    previousRoot_ = Resources::Root();
    Resources::SetRoot(dir_.string());
  }
  void TearDown() override {
    SceneTest::TearDown();
    Resources::SetRoot(previousRoot_);
    fs::remove_all(dir_);
  }
  AudioSource& Source(bool playOnAwake = false) {
    auto& a = scene().CreateObject("speaker")->AddComponent<AudioSource>();
    a.playOnAwake = playOnAwake;
    a.clip = Resources::LoadAudio("sonidos/half");
    return a;
  }
  fs::path dir_;
  std::string previousRoot_;
};

TEST_F(AudioSourceTest, IsPlayingFollowsTheClipLengthInSceneTime) {
  AudioSource& a = Source();
  ASSERT_TRUE(a.clip);
  Frames(1);
  EXPECT_FALSE(a.isPlaying());
  a.Play();
  EXPECT_TRUE(a.isPlaying());
  Frames(24);  // 0.4 s
  EXPECT_TRUE(a.isPlaying());
  Frames(12);  // 0.6 s
  EXPECT_FALSE(a.isPlaying());
  a.Play();
  Frames(6);
  // The six frames before and the 24 after make 0.5 s, the whole clip, so only a restart leaves it
  // playing.
  a.Play();  // restarts
  Frames(24);
  EXPECT_TRUE(a.isPlaying()) << "0.4 s after the restart";
  a.Stop();
  EXPECT_FALSE(a.isPlaying());
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStoppedAndOneShotsCountWhileTheySound) {
  AudioSource& a = Source();
  a.loop = true;
  a.Play();
  Frames(180);
  EXPECT_TRUE(a.isPlaying());
  a.Stop();
  EXPECT_FALSE(a.isPlaying());

  a.loop = false;
  a.PlayOneShot(Resources::LoadAudio("sonidos/tenth"));
  EXPECT_TRUE(a.isPlaying());
  // The assigned clip lasts 0.5 s, so silence after 0.15 s shows that a one-shot is timed by its
  // own 0.1 s.
  Frames(9);  // 0.15 s
  EXPECT_FALSE(a.isPlaying());
  a.PlayOneShot(nullptr);
  EXPECT_FALSE(a.isPlaying());
  a.clip = nullptr;
  a.Play();
  EXPECT_FALSE(a.isPlaying()) << "nothing to play";
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenActivatedAndDeactivatingStops) {
  AudioSource& a = Source(true);
  // Switched off before its first frame, the source must still be ready: activation alone starts
  // it, with no frame run before the check.
  a.gameObject()->SetActive(false);
  Frames(60);
  a.gameObject()->SetActive(true);
  EXPECT_TRUE(a.isPlaying());
  Frames(6);
  a.gameObject()->SetActive(false);
  EXPECT_FALSE(a.isPlaying());
}

TEST_F(AudioSourceTest, SceneFilesSetItsFieldsAndBindItsMethods) {
  ASSERT_TRUE(SceneLoader::LoadString(scene(), R"(<scene>
    <object name="music"><AudioSource clip="sonidos/half" loop="true" playOnAwake="false" volume="0.25"/></object>
  </scene>)",
                                      "audio.xml")
                  .ok);
  auto* a = scene().Find("music")->GetComponent<AudioSource>();
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(a->clip);
  EXPECT_EQ(a->clip->name, "half");
  EXPECT_TRUE(a->loop);
  EXPECT_FLOAT_EQ(a->volume, 0.25f);
  Frames(1);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(a->CallMethod("Play", Arg()));
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(a->CallMethod("Stop", Arg()));
  EXPECT_FALSE(a->isPlaying());
}

TEST(AudioLibrary, TheMixerIsFoundWithEveryFunctionUnlessNoSoundIsWanted) {
  const char* was = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = was ? was : "";
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(AudioDevice::LoadLibraryAhead(false)) << "a dummy driver opens nothing";
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(AudioDevice::LoadLibraryAhead(true)) << "silent runs open nothing";
  // Linked in or loaded at run time, the mixer is there with all it is
  // asked for (a misspelt function name fails here).
  EXPECT_TRUE(AudioDevice::LoadLibraryAhead(false));
  if (was) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace tav::test
