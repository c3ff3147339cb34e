/*
 * Checks the sound, particle and animation components by the calls they record. Each test gets a
 * live engine with one empty scene loaded, adds a component to a fresh object, drives it, then
 * reads back its record list and its state. Sound goes a step further: audible requests are passed
 * on to a process-wide backend, which one test replaces with a recorder and the fixture takes out
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/animator.h"
#include "platform/core/audio.h"
#include "platform/core/engine.h"
#include "platform/core/particles.h"

namespace platform {
namespace {

// Keeps each sound it is handed with its final volume, so a test can see what got past the
// source's own audibility check.
class RecordingBackend : public AudioBackend {
 public:
  void PlaySound(const std::string& clipName, float volume) override { played.emplace_back(clipName, volume); }
  std::vector<std::pair<std::string, float>> played;
};

class MediaTest : public ::testing::Test {
 protected:
  // Object creates in the active scene, so a scene with an empty builder is registered and loaded
  // before any test body runs.
  MediaTest() {
    engine.RegisterScene(0, [](Scene&) {});
    engine.LoadScene(0);
  }
  // The backend is a pointer shared by the process, and the recorder is a local of the test body,
  // so the pointer must not stay installed for later tests.
  ~MediaTest() override { AudioBackend::Install(nullptr); }

  GameObject& Object(const std::string& name) { return engine.activeScene()->CreateObject(name); }

  Engine engine;
};

TEST_F(MediaTest, AudioSourceRecordsEveryRequestAndForwardsTheAudibleOnes) {
  GameObject& object = Object("button");
  auto& source = object.AddComponent<AudioSource>();
  source.clip = "click";
  source.volume = 0.5f;

  source.Play();  // no backend: recorded, silent
  RecordingBackend backend;
  AudioBackend::Install(&backend);
  // The record keeps the request's own 0.8, while the backend hears 0.5 * 0.8 = 0.4.
  source.PlayOneShot(source.clip, 0.8f);
  // On an inactive object a request is still recorded, but marked inaudible and not forwarded.
  // That is why four records leave one backend entry.
  object.SetActive(false);
  source.PlayOneShot("confetti", 0.8f);
  object.SetActive(true);
  source.Stop();

  using Call = AudioSource::Call;
  ASSERT_EQ(source.calls.size(), 4u);
  EXPECT_EQ(source.calls[0].call, Call::Play);
  EXPECT_EQ(source.calls[1].call, Call::PlayOneShot);
  EXPECT_EQ(source.calls[1].clip, "click");
  EXPECT_FLOAT_EQ(source.calls[1].volume, 0.8f);
  EXPECT_TRUE(source.calls[1].audible);
  EXPECT_EQ(source.calls[2].clip, "confetti");
  EXPECT_FALSE(source.calls[2].audible);
  EXPECT_EQ(source.calls[3].call, Call::Stop);

  // A one-shot's volume scales the source's own.
  ASSERT_EQ(backend.played.size(), 1u);
  EXPECT_EQ(backend.played[0].first, "click");
  EXPECT_FLOAT_EQ(backend.played[0].second, 0.4f);
}

TEST_F(MediaTest, AudioRecordsKeepTheClipsTheyNamedWhateverThenPlays) {
  auto& source = Object("speaker").AddComponent<AudioSource>();
  source.clip = "leaveStone";
  source.Play();
  std::vector<std::string> asked{"leaveStone"};
  // Enough requests and names that the records and any store of the names
  // would have to grow, each asked from a temporary that is gone before the
  // records are read. The names come back in turns, and go in pairs that
  // differ in one byte inside ("clip a number 3", "clip b number 3").
  for (int i = 0; i < 600; ++i) {
    // i % 2 picks the prefix and i % 20 / 2 the number, so i = 6 and i = 7 give the pair ending in
    // 3, and the twenty names repeat every twenty requests.
    std::string name = i % 2 == 0 ? "clip a number " : "clip b number ";
    name.append(std::to_string(i % 20 / 2));
    source.PlayOneShot(std::string(name));
    asked.push_back(name);
  }
  source.clip = "applause";
  source.Stop();
  asked.push_back("applause");
  // Overwriting the clip after the last request shows that the record of Stop holds the name as it
  // was at the call.
  source.clip.assign(30, 'x');

  ASSERT_EQ(source.calls.size(), asked.size());
  for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(source.calls[i].clip, asked[i]) << "record " << i;
}

TEST_F(MediaTest, AudioSourcePlaysUntilStoppedAndOneShotsLeaveThatAlone) {
  auto& source = Object("music").AddComponent<AudioSource>();
  source.clip = "applause";
  // A one-shot leaves isPlaying false; Play turns it on and Stop turns it off.
  source.PlayOneShot("click");
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());

  GameObject& hidden = Object("hidden");
  hidden.SetActive(false);
  auto& silent = hidden.AddComponent<AudioSource>();
  // Play does not start a source whose object is inactive.
  silent.Play();
  EXPECT_FALSE(silent.isPlaying());
}

TEST_F(MediaTest, ParticleSystemRecordsItsCallsInOrder) {
  auto& confetti = Object("confetti").AddComponent<ParticleSystem>();
  confetti.Play();
  EXPECT_TRUE(confetti.isPlaying());
  // Clear leaves the playing state alone, while Stop ends it. Stop(true) is recorded as the single
  // call StopAndClear, not as two calls.
  confetti.Clear();
  EXPECT_TRUE(confetti.isPlaying());
  confetti.Stop(true);
  EXPECT_FALSE(confetti.isPlaying());
  confetti.Play();
  confetti.Stop();

  using Call = ParticleSystem::Call;
  EXPECT_EQ(confetti.calls, (std::vector<Call>{Call::Play, Call::Clear, Call::StopAndClear, Call::Play, Call::Stop}));
}

TEST_F(MediaTest, AnimatorKeepsParametersAndRecordsRequests) {
  auto& avatar = Object("avatar").AddComponent<Animator>();
  avatar.SetRuntimeAnimatorController("8_fox");
  avatar.Play("Idle");
  avatar.SetTrigger("Wave");
  avatar.SetBool("happy", true);
  avatar.SetInteger("seat", 3);

  EXPECT_EQ(avatar.runtimeAnimatorController(), "8_fox");
  EXPECT_EQ(avatar.currentState(), "Idle");
  EXPECT_TRUE(avatar.GetBool("happy"));
  // Parameters that were never set read as false and zero instead of failing.
  EXPECT_FALSE(avatar.GetBool("sad"));
  EXPECT_EQ(avatar.GetInteger("seat"), 3);
  EXPECT_EQ(avatar.GetFloat("speed"), 0.0f);

  using Call = Animator::Call;
  // Five requests give five records, so the reads above add none. The record of SetBool at index 3
  // carries its true as the number 1.
  ASSERT_EQ(avatar.calls.size(), 5u);
  EXPECT_EQ(avatar.calls[0].call, Call::SetController);
  EXPECT_EQ(avatar.calls[2].call, Call::SetTrigger);
  EXPECT_EQ(avatar.calls[2].name, "Wave");
  EXPECT_EQ(avatar.calls[3].value, 1.0f);
}

}  // namespace
}  // namespace platform
