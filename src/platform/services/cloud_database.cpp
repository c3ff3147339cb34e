/*
 * Turns text paths into checked references on the installed database and makes push keys that sort
 * by time. A reference holds a path and a plain pointer to the database, which it does not own, so
 * the database must outlive it. Get checks the keys of a whole path, Child only the key it
 * appends, and reads and updates are handed to the database together with the path.
 */
#include "platform/services/cloud_database.h"

#include <random>
#include <stdexcept>
#include <string_view>

#include "platform/services/service_slot.h"

namespace platform {
namespace {

// 64 characters, matching the base 64 that Next divides by. Keys sort by time only while these
// stay in ASCII order.
constexpr std::string_view kPushAlphabet = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

}  // namespace

DatabaseReference DatabaseReference::Get(const std::string& path) {
  CloudDatabase* database = ServiceSlot<CloudDatabase>::Installed();
  if (database == nullptr) throw std::runtime_error("no cloud database is installed");
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    CheckPathKey(std::string(rest.substr(0, slash)));
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  return DatabaseReference(*database, path);
}

DatabaseReference DatabaseReference::Child(const std::string& key) const {
  CheckPathKey(key);
  return DatabaseReference(*database_, path_ + "/" + key);
}

DatabaseReference DatabaseReference::Push() const { return Child(database_->PushKey(path_)); }

void DatabaseReference::UpdateChildren(const CloudDatabase::Tree& fields, CloudDatabase::WriteDone done) const {
  database_->UpdateChildren(path_, fields, std::move(done));
}

void DatabaseReference::GetValueOnce(CloudDatabase::ReadDone done) const {
  database_->GetValueOnce(path_, std::move(done));
}

void CheckPathKey(const std::string& key) {
  if (key.empty()) throw std::invalid_argument("empty key in a database path");
  for (const char c : key) {
    if (std::string_view("/.#$[]").find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20 ||
        c == 0x7F) {
      throw std::invalid_argument("key \"" + key + "\" holds a character a database path cannot");
    }
  }
}

std::string PushKeyMaker::Next(std::int64_t milliseconds) {
  // last_ starts at -1, so a first call with 0 or more draws a fresh random part.
  if (milliseconds > last_) {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, static_cast<int>(kPushAlphabet.size()) - 1);
    for (int& r : random_) r = digit(generator);
    last_ = milliseconds;
  } else {
    // The same (or an earlier, after a clock step) millisecond: count up.
    for (int i = static_cast<int>(random_.size()) - 1; i >= 0; --i) {
      // Counts up like an odometer: a digit at 63 goes back to 0 and carries into the one on its
      // left.
      if (++random_[static_cast<std::size_t>(i)] < static_cast<int>(kPushAlphabet.size())) break;
      random_[static_cast<std::size_t>(i)] = 0;
    }
  }
  std::string key(20, '-');
  // Taken from last_ and not from the argument, so a clock set back cannot make a key sort before
  // earlier ones. Digits are filled from the right: a time of 65 gives "------00".
  std::int64_t time = last_;
  for (int i = 7; i >= 0; --i) {
    key[static_cast<std::size_t>(i)] = kPushAlphabet[static_cast<std::size_t>(time % 64)];
    time /= 64;
  }
  for (std::size_t i = 0; i < random_.size(); ++i) {
    key[8 + i] = kPushAlphabet[static_cast<std::size_t>(random_[i])];
  }
  return key;
}

}  // namespace platform
