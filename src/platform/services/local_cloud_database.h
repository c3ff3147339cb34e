#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/cloud_database.h"

namespace platform {

// The cloud database as it runs on this machine: the whole tree in memory,
// saved as one JSON file by a background writer (atomically, so a crash
// leaves the last whole save), with the results of writes and reads handed
// to the main thread. Being local it is always reachable.
class LocalCloudDatabase : public CloudDatabase {
 public:
  // Loads `file` when it exists; a damaged one is moved aside, said on
  // stderr, and the tree starts empty.
  explicit LocalCloudDatabase(std::filesystem::path file);
  // Saves what is still waiting before it returns, so nothing started
  // before the game quits is lost.
  ~LocalCloudDatabase() override;
  LocalCloudDatabase(const LocalCloudDatabase&) = delete;
  LocalCloudDatabase& operator=(const LocalCloudDatabase&) = delete;

  // The database's file in the game's data directory.
  static std::filesystem::path DefaultFile();

  // Lays every top-level child of the JSON object in `seedFile` over the
  // tree's child of that name: the values the operators of a real back end
  // would set. A missing file changes nothing; a damaged one is said on
  // stderr and ignored.
  void ApplySeed(const std::filesystem::path& seedFile);

  std::string PushKey(const std::string& path) override;
  void UpdateChildren(const std::string& path, const Tree& fields, WriteDone done) override;
  void GetValueOnce(const std::string& path, ReadDone done) override;
  void Flush() override;

  // The value at `path` now (null when nothing is stored there).
  Tree ValueAt(const std::string& path) const;

 private:
  void Load();
  void WriterLoop();

  const std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  Tree tree_ = Tree::object();
  PushKeyMaker keys_;
  std::vector<WriteDone> waiting_;
  bool dirty_ = false;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace platform
