#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/desktop/art_drawing.h"

namespace platform::desktop {

// A picture to draw: its request, sized as it is to be drawn, the key of
// its texture, and the documents it draws from.
struct ArtJob {
  std::string key;
  ArtRequest request;
  ArtSources sources;
};

// Pictures are drawn the largest first, so that no thread is left with a
// large one at the end.
bool LargerPicture(const ArtRequest& a, const ArtRequest& b);
// The order to draw jobs in.
std::vector<std::size_t> LargestFirst(const std::vector<ArtJob>& jobs);

// Pictures drawn ahead on threads of their own, before anyone asks for
// them: while the window opens, the pictures the last start needed first.
// Drawing starts with the first job added.
class ArtPreparation {
 public:
  explicit ArtPreparation(unsigned threads);
  // Waits for the threads (each ends after its picture at hand).
  ~ArtPreparation();
  ArtPreparation(const ArtPreparation&) = delete;
  ArtPreparation& operator=(const ArtPreparation&) = delete;

  void Add(ArtJob job);
  // `key` was added and is not taken yet.
  bool Holds(const std::string& key);
  // The picture of `key`, waiting until it is drawn; none when it was not
  // added or was taken already.
  std::optional<DrawnArt> Take(const std::string& key);

 private:
  enum class State : unsigned char { Waiting, Drawing, Drawn, Taken };
  struct Entry {
    ArtJob job;
    State state = State::Waiting;
    DrawnArt drawn;
  };
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> byKey_;
  std::size_t next_ = 0;
  bool stopping_ = false;
  // Last: the threads end before what they work on goes.
  std::vector<std::jthread> threads_;
};

}  // namespace platform::desktop
