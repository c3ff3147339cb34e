#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Sign-in to the cloud back end without an account: the first sign-in
// issues an id that later runs find as their current user.
class AnonymousAuth {
 public:
  struct SignInResult {
    bool ok = false;
    bool cancelled = false;
    std::string userId;
  };
  using SignInDone = std::function<void(const SignInResult&)>;

  virtual ~AnonymousAuth() = default;
  virtual std::optional<std::string> currentUser() const = 0;
  // The result comes on the main thread (through MainThread).
  virtual void SignInAnonymously(SignInDone done) = 0;
};

// The id kept in a file of the data directory: 28 letters and digits.
class LocalAnonymousAuth : public AnonymousAuth {
 public:
  explicit LocalAnonymousAuth(std::filesystem::path file);
  static std::filesystem::path DefaultFile();

  std::optional<std::string> currentUser() const override { return user_; }
  // Issues an id and keeps it; a file that cannot be written fails the
  // sign-in.
  void SignInAnonymously(SignInDone done) override;

 private:
  std::filesystem::path file_;
  std::optional<std::string> user_;
};

// The installed sign-in; throws std::runtime_error while none is.
AnonymousAuth& InstalledAuth();

}  // namespace platform
