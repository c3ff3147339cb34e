#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

// The cloud database as the game sees it: a tree of JSON values addressed
// by paths of keys ("errorLog/<key>"). Writes and reads run in the
// client's background; their results come back on the main thread (through
// MainThread), never inside the call that started them.
class CloudDatabase {
 public:
  using Tree = nlohmann::ordered_json;
  struct ReadResult {
    // False when the read failed or was cancelled; `value` is then null.
    bool ok = false;
    bool cancelled = false;
    // The value at the path, null where nothing is stored; children keep
    // the order they were written in.
    Tree value;
  };
  using WriteDone = std::function<void(bool written)>;
  using ReadDone = std::function<void(const ReadResult&)>;

  virtual ~CloudDatabase() = default;

  // A fresh child key under `path`: unique, and later keys sort after
  // earlier ones.
  virtual std::string PushKey(const std::string& path) = 0;
  // Sets the named children of `path` in one write; `done`, when given,
  // hears whether the write reached storage.
  virtual void UpdateChildren(const std::string& path, const Tree& fields, WriteDone done) = 0;
  virtual void GetValueOnce(const std::string& path, ReadDone done) = 0;
  // Returns once every write started so far has reached storage or failed.
  virtual void Flush() = 0;
};

// A path of the installed database. Obtaining one fails (std::runtime_error)
// while no database is installed, so its holder can keep it unset.
class DatabaseReference {
 public:
  static DatabaseReference Get(const std::string& path);

  const std::string& path() const { return path_; }
  DatabaseReference Child(const std::string& key) const;
  // The reference of a fresh push key under this path.
  DatabaseReference Push() const;
  void UpdateChildren(const CloudDatabase::Tree& fields, CloudDatabase::WriteDone done = {}) const;
  void GetValueOnce(CloudDatabase::ReadDone done) const;

 private:
  DatabaseReference(CloudDatabase& database, std::string path) : database_(&database), path_(std::move(path)) {}
  CloudDatabase* database_;
  std::string path_;
};

// Keys a path may hold: not empty, no "/", ".", "#", "$", "[", "]" and no
// control characters. Throws std::invalid_argument otherwise.
void CheckPathKey(const std::string& key);

// Push keys: 8 characters of the milliseconds since 1970, then 12 random
// ones, from an alphabet in ASCII order; keys of one millisecond count up
// in their random part, so they stay unique and in order.
class PushKeyMaker {
 public:
  std::string Next(std::int64_t milliseconds);

 private:
  std::int64_t last_ = -1;
  std::array<int, 12> random_{};
};

}  // namespace platform
