/*
 * Keeps one anonymous id across runs: the constructor reads it from a file, and signing in writes
 * it back, issuing a new one if none was read. The outcome is posted to the main thread whether or
 * not the write worked.
 */
#include "platform/services/anonymous_auth.h"

#include <fstream>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string_view>

#include "platform/core/main_thread.h"
#include "platform/services/data_files.h"
#include "platform/services/service_slot.h"

namespace platform {
namespace {

constexpr std::size_t kIdLength = 28;
constexpr std::string_view kIdAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool IsId(std::string_view text) {
  return text.size() == kIdLength && text.find_first_not_of(kIdAlphabet) == std::string_view::npos;
}

std::string NewId() {
  std::random_device entropy;
  // Both bounds are inclusive, hence the -1: 62 characters give indexes 0 to 61.
  std::uniform_int_distribution<std::size_t> pick(0, kIdAlphabet.size() - 1);
  std::string id;
  for (std::size_t i = 0; i < kIdLength; ++i) id += kIdAlphabet[pick(entropy)];
  return id;
}

}  // namespace

LocalAnonymousAuth::LocalAnonymousAuth(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_);
  std::string id;
  // A missing file or a malformed first line leaves no user, so the next sign-in issues a new id.
  if (in && std::getline(in, id) && IsId(id)) user_ = id;
}

std::filesystem::path LocalAnonymousAuth::DefaultFile() { return GameDataDirectory() / "user-id"; }

void LocalAnonymousAuth::SignInAnonymously(SignInDone done) {
  SignInResult result;
  try {
    const std::string id = user_.value_or(NewId());
    WriteFileAtomically(file_, id + "\n");
    // Set only after the file is written: a failed write throws past this line, leaving
    // currentUser() as it was and `ok` false.
    user_ = id;
    result.ok = true;
    result.userId = id;
  } catch (const std::exception& e) {
    std::cerr << "sign-in: " << e.what() << '\n';
  }
  MainThread::Post([done = std::move(done), result] {
    if (done) done(result);
  });
}

AnonymousAuth& InstalledAuth() {
  AnonymousAuth* auth = ServiceSlot<AnonymousAuth>::Installed();
  if (auth == nullptr) throw std::runtime_error("no sign-in service is installed");
  return *auth;
}

}  // namespace platform
