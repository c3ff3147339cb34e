#pragma once

#include <signal.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/preferences.h"

namespace okey::testing {

// A store in front of the real one that kills its own process right after
// the n-th commit reached the real store, so that a test can stop a player
// between any two durable steps. A batch is held back and reaches the real
// store as one batch, as the real store would commit it.
class KillAfterCommits final : public platform::Preferences {
 public:
  KillAfterCommits(platform::Preferences& store, int commits) : store_(store), commitsLeft_(commits) {}

 private:
  using Layer = std::map<std::string, std::optional<platform::PreferenceValue>>;

  const platform::PreferenceValue* Read(const std::string& key,
                                       std::optional<platform::PreferenceValue>& copy) override {
    copy = ReadThrough(key);
    return copy ? &*copy : nullptr;
  }
  std::optional<platform::PreferenceValue> ReadThrough(const std::string& key) {
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
      if (auto found = layer->find(key); found != layer->end()) return found->second;
    }
    if (!store_.HasKey(key)) return std::nullopt;
    // A key read as another type than it holds answers the missing value.
    if (store_.GetInt(key, 0) == store_.GetInt(key, 1)) return store_.GetInt(key);
    if (store_.GetFloat(key, 0.0f) == store_.GetFloat(key, 1.0f)) return store_.GetFloat(key);
    return store_.GetString(key);
  }
  void Write(const std::string& key, const platform::PreferenceValue& value) override {
    if (!layers_.empty()) {
      layers_.back()[key] = value;
      return;
    }
    Apply(key, value);
    Committed();
  }
  void Erase(const std::string& key) override {
    if (!layers_.empty()) {
      layers_.back()[key] = std::nullopt;
      return;
    }
    store_.DeleteKey(key);
    Committed();
  }
  void EraseAll() override { throw std::logic_error("the game never erases its whole store"); }
  void BeginBatch() override { layers_.emplace_back(); }
  void CommitBatch() override {
    Layer top = std::move(layers_.back());
    layers_.pop_back();
    if (!layers_.empty()) {
      for (auto& [key, value] : top) layers_.back()[key] = std::move(value);
      return;
    }
    store_.Batch([&] {
      for (const auto& [key, value] : top) {
        if (value) {
          Apply(key, *value);
        } else {
          store_.DeleteKey(key);
        }
      }
    });
    Committed();
  }
  void RollbackBatch() noexcept override { layers_.pop_back(); }

  void Apply(const std::string& key, const platform::PreferenceValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
      store_.SetInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
      store_.SetFloat(key, *real);
    } else {
      store_.SetString(key, std::get<std::string>(value));
    }
  }
  void Committed() {
    if (--commitsLeft_ == 0) raise(SIGKILL);
  }

  platform::Preferences& store_;
  int commitsLeft_;
  std::vector<Layer> layers_;
};

}  // namespace okey::testing
