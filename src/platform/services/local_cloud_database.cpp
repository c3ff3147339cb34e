/*
 * Keeps the whole database as one JSON tree in memory and saves it to one file from a background
 * thread. UpdateChildren changes the tree, queues its callback and wakes WriterLoop, which writes
 * the latest tree and posts the results. Reads are answered from memory, so they see updates not
 * yet saved. Once the thread runs, mutex_ guards the tree, the queue, the key maker and the flags,
 * while the file is written without it.
 */
#include "platform/services/local_cloud_database.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/core/main_thread.h"
#include "platform/services/data_files.h"

namespace platform {
namespace {

// "errorLog/k1" gives the two keys "errorLog" and "k1"; an empty path gives none and so means the
// root. Throws on a key that CheckPathKey refuses.
std::vector<std::string> PathKeys(const std::string& path) {
  std::vector<std::string> keys;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    keys.emplace_back(rest.substr(0, slash));
    CheckPathKey(keys.back());
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  return keys;
}

// Null when a key is missing or a value on the way is not an object. The result points into
// `tree`, so use it only while the tree cannot change.
const CloudDatabase::Tree* Find(const CloudDatabase::Tree& tree, const std::string& path) {
  const CloudDatabase::Tree* node = &tree;
  for (const std::string& key : PathKeys(path)) {
    // The contains test must come first, because operator[] on a const tree requires the key to
    // exist.
    if (!node->is_object() || !node->contains(key)) return nullptr;
    node = &(*node)[key];
  }
  return node;
}

// `problem` stays empty when the file cannot be opened, which callers report as "unreadable".
std::optional<CloudDatabase::Tree> ReadJsonObject(const std::filesystem::path& file, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad text comes back as a discarded value, tested below.
  CloudDatabase::Tree tree = CloudDatabase::Tree::parse(text.str(), nullptr, false);
  if (tree.is_discarded() || !tree.is_object()) {
    problem = "not a JSON object";
    return std::nullopt;
  }
  return tree;
}

}  // namespace

LocalCloudDatabase::LocalCloudDatabase(std::filesystem::path file) : file_(std::move(file)) {
  // Runs before the thread starts, so it can fill the tree without the lock.
  Load();
  writer_ = std::thread([this] { WriterLoop(); });
}

LocalCloudDatabase::~LocalCloudDatabase() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, so the writer cannot miss it between testing its condition and going to
    // sleep. The join then waits for a pending save, as the loop ends only with nothing dirty.
    stopping_ = true;
  }
  wake_.notify_all();
  writer_.join();
}

std::filesystem::path LocalCloudDatabase::DefaultFile() { return GameDataDirectory() / "cloud.json"; }

void LocalCloudDatabase::Load() {
  if (!std::filesystem::exists(file_)) return;
  std::string problem;
  if (std::optional<Tree> tree = ReadJsonObject(file_, problem)) {
    tree_ = std::move(*tree);
    return;
  }
  std::cerr << "cloud store: " << file_.string() << " is damaged (" << (problem.empty() ? "unreadable" : problem)
            << ")";
  try {
    std::cerr << "; kept as " << MoveAside(file_).string();
  } catch (const std::exception& e) {
    std::cerr << "; cannot keep it aside: " << e.what();
  }
  std::cerr << ", starting an empty store\n";
}

void LocalCloudDatabase::ApplySeed(const std::filesystem::path& seedFile) {
  if (!std::filesystem::exists(seedFile)) return;
  std::string problem;
  const std::optional<Tree> seed = ReadJsonObject(seedFile, problem);
  if (!seed) {
    std::cerr << "cloud store: ignoring " << seedFile.string() << ": " << (problem.empty() ? "unreadable" : problem)
              << '\n';
    return;
  }
  const std::lock_guard lock(mutex_);
  // Replaces whole top-level entries and leaves the others. This does not mark the tree dirty, so
  // seeded values reach the file with the next update.
  for (const auto& [key, value] : seed->items()) tree_[key] = value;
}

std::string LocalCloudDatabase::PushKey(const std::string&) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::lock_guard lock(mutex_);
  // One key maker serves all paths, so its keys do not repeat between them either.
  return keys_.Next(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void LocalCloudDatabase::UpdateChildren(const std::string& path, const Tree& fields, WriteDone done) {
  if (!fields.is_object()) throw std::invalid_argument("an update sets named children");
  const std::vector<std::string> keys = PathKeys(path);
  // All checks come before the tree is touched, so a refused update changes nothing.
  for (const auto& field : fields.items()) CheckPathKey(field.key());
  {
    const std::lock_guard lock(mutex_);
    Tree* node = &tree_;
    for (const std::string& key : keys) {
      // A plain value on the way gives place to an object: updating "a/b" where "a" is 5 loses the
      // 5.
      if (!node->is_object()) *node = Tree::object();
      node = &(*node)[key];
    }
    if (!node->is_object()) *node = Tree::object();
    // Each field replaces the whole value under its key, while children not named stay. A null is
    // stored as a null.
    for (const auto& field : fields.items()) (*node)[field.key()] = field.value();
    // Queued under the same lock as the change, so the save that answers this callback contains
    // the change.
    waiting_.push_back(std::move(done));
    dirty_ = true;
  }
  wake_.notify_all();
}

void LocalCloudDatabase::GetValueOnce(const std::string& path, ReadDone done) {
  ReadResult result;
  result.ok = true;
  // A copy, so later updates do not alter what the callback receives.
  result.value = ValueAt(path);
  MainThread::Post([done = std::move(done), result = std::move(result)] {
    if (done) done(result);
  });
}

CloudDatabase::Tree LocalCloudDatabase::ValueAt(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  const Tree* node = Find(tree_, path);
  return node ? *node : Tree();
}

void LocalCloudDatabase::Flush() {
  std::unique_lock lock(mutex_);
  // Both flags are needed: dirty_ is cleared before the file is written, and writing_ covers the
  // time until it is done. By then the callbacks are posted, but may not have run.
  drained_.wait(lock, [this] { return !dirty_ && !writing_; });
}

void LocalCloudDatabase::WriterLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return dirty_ || stopping_; });
    // Awake with nothing dirty means stopping. Changes still unsaved are written first.
    if (!dirty_) break;
    // Writes that came meanwhile share one save of the latest tree.
    const std::string contents = tree_.dump(1) + "\n";
    std::vector<WriteDone> done;
    done.swap(waiting_);
    dirty_ = false;
    writing_ = true;
    // Updates and reads need not wait for the disk. An update made during the save sets dirty_
    // again and gets the next round.
    lock.unlock();
    bool written = true;
    try {
      WriteFileAtomically(file_, contents);
    } catch (const std::exception& e) {
      written = false;
      std::cerr << "cloud store: " << e.what() << '\n';
    }
    for (WriteDone& each : done) {
      if (each) MainThread::Post([each = std::move(each), written] { each(written); });
    }
    lock.lock();
    writing_ = false;
    drained_.notify_all();
  }
}

}  // namespace platform
