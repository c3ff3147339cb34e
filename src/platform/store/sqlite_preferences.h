#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Preferences in an SQLite file. Every set outside a batch is its own
// transaction and committed when it returns; a batch is one transaction.
// A file that is not a healthy store of ours is kept aside as
// "<file>.damaged-<unix-seconds>" and a new store begins. A store that
// cannot be used at all (no folder, a folder in the file's place, a
// read-only file, a full disk) throws std::runtime_error, whose message
// names the file, the cause and what to do.
class SqlitePreferences final : public Preferences {
 public:
  explicit SqlitePreferences(std::filesystem::path file);
  ~SqlitePreferences() override;

  // $XDG_DATA_HOME/okey/preferences.sqlite3, else under ~/.local/share.
  static std::filesystem::path DefaultFile();

  const std::filesystem::path& file() const { return file_; }

 private:
  struct ConnectionCloser {
    void operator()(sqlite3* connection) const noexcept;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept;
  };
  using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  void Open();
  void Connect();
  void Disconnect() noexcept;
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  void Run(sqlite3_stmt* statement);
  void Bind(sqlite3_stmt* statement, int index, const std::string& text);
  void RequireOpenBatchTransaction();

  const PreferenceValue* Read(const std::string& key, std::optional<PreferenceValue>& copy) override;
  std::optional<PreferenceValue> ReadRow(const std::string& key);
  void Write(const std::string& key, const PreferenceValue& value) override;
  void Erase(const std::string& key) override;
  void EraseAll() override;
  void BeginBatch() override;
  void CommitBatch() override;
  void RollbackBatch() noexcept override;

  std::filesystem::path file_;
  // Declared before the statements so that they are finalized first.
  Connection connection_;
  Statement select_;
  Statement upsert_;
  Statement erase_;
  Statement eraseAll_;
  int openBatches_ = 0;
};

}  // namespace platform
