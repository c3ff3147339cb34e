/*
 * Keeps preferences as rows of one SQLite table, each with its key, a type name and the value. The
 * constructor makes the folder and opens the file; a damaged file is moved aside and opening is
 * tried once more on a fresh one. After that, reads and writes share four statements prepared by
 * Connect, each reset after use by a StatementUse. Batches are nested savepoints counted in
 * openBatches_, and a write inside a batch first checks that its transaction is still open. SQLite
 * errors become exceptions in Fail, which separates damage from other failures.
 */
#include "platform/store/sqlite_preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "platform/store/store_file.h"

namespace platform {

namespace {

// The file is there but is no healthy store of ours: keep it aside.
class DamagedStore : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A store that SQLite cannot use, with what SQLite and the system said.
class StoreFailure : public std::runtime_error {
 public:
  StoreFailure(const std::string& what, int code, int systemError)
      : std::runtime_error(what), code(code), systemError(systemError) {}
  // May be an extended SQLite code, so compare only its low 8 bits; systemError is an errno value,
  // or 0 when the system reported nothing.
  int code;
  int systemError;
};

// These names are stored in the type column of each row: after renaming one, ReadRow would take
// the rows already written under the old name for missing keys.
constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kStringType = "string";

// The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT.
bool MeansDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Describe(sqlite3* connection, const char* doing) {
  return std::string(doing) + ": " + sqlite3_errmsg(connection);
}

// Never returns: callers go on after a failed check as though this had thrown. The message and the
// system error are read from the connection, so call it before another SQLite call replaces them.
void Fail(sqlite3* connection, int code, const char* doing) {
  if (MeansDamage(code)) {
    throw DamagedStore(Describe(connection, doing));
  }
  throw StoreFailure("preferences: " + Describe(connection, doing), code, sqlite3_system_errno(connection));
}

// One line for a player who cannot start the game: the file, the cause and
// what to do about it.
std::runtime_error Unusable(const std::filesystem::path& file, const std::string& cause,
                            const std::string& remedy) {
  return std::runtime_error("cannot use the preferences file " + file.string() + ": " + cause + "; " +
                            remedy);
}

std::runtime_error Unusable(const std::filesystem::path& file, const StoreFailure& failure) {
  const std::string folder = file.parent_path().string();
  const int primary = failure.code & 0xff;
  // Tested first because a full disk can also surface as another code, such as a file that cannot
  // be opened, and only the system error then tells the real cause.
  if (primary == SQLITE_FULL || failure.systemError == ENOSPC) {
    return Unusable(file, "the disk is full", "free some space on the disk that holds " + folder);
  }
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM) {
    return Unusable(file, "it cannot be written (" + std::string(failure.what()) + ")",
                    "make the file and " + folder + " writable for you, or move the file away");
  }
  if (primary == SQLITE_CANTOPEN) {
    return Unusable(file, "it cannot be opened or made", "make " + folder + " a folder you can write to");
  }
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    return Unusable(file, "another program holds it", "close the other game and start again");
  }
  return Unusable(file, failure.what(), "check the file and the disk that holds " + folder);
}

// SQLite's integrity report runs over many lines; the log gets one short one.
std::string OneLine(std::string text) {
  constexpr std::size_t kLongest = 200;
  // A text of 201 bytes becomes its first 200 and three dots; one of exactly 200 stays whole.
  if (text.size() > kLongest) {
    text.resize(kLongest);
    text += "...";
  }
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Leaves a shared statement ready for its next use however the use ends.
class StatementUse {
 public:
  // Create it before the first Bind, so that a throw from binding or stepping also resets the
  // statement.
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  ~StatementUse() {
    // A SELECT left on its row would hold its read transaction open. The bindings go too, since
    // they point at the caller's strings without owning them.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

 private:
  sqlite3_stmt* statement_;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) {
    return {};
  }
  // The byte count is asked for after the text, as fetching the text may convert the value; with
  // the length given, text containing a zero byte is not cut short.
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

void SqlitePreferences::ConnectionCloser::operator()(sqlite3* connection) const noexcept {
  sqlite3_close_v2(connection);
}

void SqlitePreferences::StatementFinalizer::operator()(sqlite3_stmt* statement) const noexcept {
  sqlite3_finalize(statement);
}

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : file_(std::move(file)) {
  const std::filesystem::path folder = file_.parent_path();
  std::error_code error;
  // create_directories also returns false when the folder already exists, so only false together
  // with an error is a failure.
  if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error) {
    throw Unusable(file_, "its folder cannot be made (" + error.message() + ")",
                   "make " + folder.string() + " a folder you can write to, or set XDG_DATA_HOME to one");
  }
  if (std::filesystem::is_directory(file_, error)) {
    throw Unusable(file_, "a folder is in its place", "move that folder away");
  }
  // The object is not yet built when this throws, so callers get either a usable store or an
  // exception.
  try {
    Open();
  } catch (const StoreFailure& failure) {
    Disconnect();
    throw Unusable(file_, failure);
  } catch (const std::filesystem::filesystem_error& failure) {
    throw Unusable(file_, "it is damaged and cannot be moved aside (" + failure.code().message() + ")",
                   "move it away yourself");
  }
}

SqlitePreferences::~SqlitePreferences() = default;

std::filesystem::path SqlitePreferences::DefaultFile() {
  const std::filesystem::path inData = std::filesystem::path("okey") / "preferences.sqlite3";
  // A relative XDG_DATA_HOME is invalid and to be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // With XDG_DATA_HOME=data, a relative path, this is skipped and the file goes under HOME.
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / inData;
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    throw std::runtime_error(
        "cannot tell where to keep the preferences: neither XDG_DATA_HOME nor HOME is set; set one of them");
  }
  return std::filesystem::path(home) / ".local" / "share" / inData;
}

void SqlitePreferences::Open() {
  try {
    Connect();
  } catch (const DamagedStore& damage) {
    // The file must be closed before it is renamed, or SQLite would keep using the moved file and
    // its companions.
    Disconnect();
    const std::filesystem::path aside = MoveDamagedStoreAside(file_);
    std::cerr << "preferences: " << file_.string() << " is damaged (" << OneLine(damage.what())
              << "); kept as " << aside.string() << ", starting a new store\n";
    // The old name is free now, so this makes an empty store. It is outside the try block: a
    // second failure goes to the caller instead of moving another file aside.
    Connect();
  }
}

void SqlitePreferences::Connect() {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(file_.c_str(), &opened,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a connection even when opening fails. Taking it before the check gets
  // it closed later and lets Fail read its message.
  connection_.reset(opened);
  if (code != SQLITE_OK) {
    Fail(connection_.get(), code, "opening the store");
  }
  // SQLite falls back to reading a file it may not write; the game writes
  // from its first screen on, so that is no store for it.
  if (sqlite3_db_readonly(connection_.get(), "main") == 1) {
    throw StoreFailure("the file is read-only", SQLITE_READONLY, 0);
  }
  sqlite3_extended_result_codes(connection_.get(), 1);
  // Opening does not yet read the contents, so a file that is no database is first noticed by a
  // statement such as this one, and Fail reports it as damage. WAL mode also creates the -wal and
  // -shm files that have to move with a damaged store.
  Execute("PRAGMA journal_mode=WAL");
  // In WAL mode this skips a disk sync at each commit: a power cut may lose the latest commits but
  // does not corrupt the store.
  Execute("PRAGMA synchronous=NORMAL");

  // A healthy database answers with the single row "ok"; otherwise the rows list problems, of
  // which the first is enough here.
  const Statement check = Prepare("PRAGMA integrity_check");
  const int stepped = sqlite3_step(check.get());
  if (stepped != SQLITE_ROW) {
    Fail(connection_.get(), stepped, "checking the store");
  }
  if (ColumnText(check.get(), 0) != "ok") {
    throw DamagedStore("integrity check failed: " + ColumnText(check.get(), 0));
  }

  // The value column has no declared type, so SQLite stores what is bound without converting it:
  // the string "12" stays text.
  Execute(
      "CREATE TABLE IF NOT EXISTS preferences ("
      "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
  // An existing table of this name is left as it is, whatever its columns, so preparing the
  // statements doubles as the check of its shape: a missing column, or a key without a uniqueness
  // rule for ON CONFLICT, fails here.
  try {
    select_ = Prepare("SELECT type, value FROM preferences WHERE key = ?1");
    upsert_ = Prepare(
        "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    erase_ = Prepare("DELETE FROM preferences WHERE key = ?1");
    eraseAll_ = Prepare("DELETE FROM preferences");
  } catch (const std::runtime_error&) {
    // A database, but its preferences table is not ours.
    throw DamagedStore(Describe(connection_.get(), "not a preferences table"));
  }
}

void SqlitePreferences::Disconnect() noexcept {
  // Statements go before the connection: sqlite3_close_v2 keeps a connection, and with it the
  // file, open until its last statement is finalized.
  select_.reset();
  upsert_.reset();
  erase_.reset();
  eraseAll_.reset();
  connection_.reset();
}

SqlitePreferences::Statement SqlitePreferences::Prepare(const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  const int code = sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr);
  Statement statement(prepared);
  if (code != SQLITE_OK) {
    Fail(connection_.get(), code, "preparing a statement");
  }
  return statement;
}

// Only for fixed SQL; keys and values always go through bound parameters.
void SqlitePreferences::Execute(const char* sql) {
  const int code = sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    Fail(connection_.get(), code, sql);
  }
}

// For statements that return no rows, where SQLITE_DONE is the only success. The caller resets the
// statement through its StatementUse.
void SqlitePreferences::Run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE) {
    Fail(connection_.get(), code, "writing the store");
  }
}

void SqlitePreferences::Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLite takes the length as an int, so a size above 2147483647 would turn into a wrong length
  // in the cast.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::length_error("preferences: text too long to store");
  }
  // SQLITE_STATIC makes no copy: `text` has to stay alive and unchanged until the statement's
  // bindings are cleared.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

// Queries the file each time; the answer points into `copy` and lasts only as long as the caller
// keeps that.
const PreferenceValue* SqlitePreferences::Read(const std::string& key, std::optional<PreferenceValue>& copy) {
  copy = ReadRow(key);
  return copy ? &*copy : nullptr;
}

std::optional<PreferenceValue> SqlitePreferences::ReadRow(const std::string& key) {
  sqlite3_stmt* statement = select_.get();
  const StatementUse use(statement);
  Bind(statement, 1, key);
  // The key is the primary key, so there is at most one row and one step settles it.
  const int code = sqlite3_step(statement);
  if (code == SQLITE_DONE) {
    return std::nullopt;
  }
  if (code != SQLITE_ROW) {
    Fail(connection_.get(), code, "reading the store");
  }
  const std::string type = ColumnText(statement, 0);
  if (type == kIntType) {
    return PreferenceValue(sqlite3_column_int(statement, 1));
  }
  if (type == kFloatType) {
    // SQLite keeps a NaN as NULL.
    if (sqlite3_column_type(statement, 1) == SQLITE_NULL) {
      return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
    }
    return PreferenceValue(static_cast<float>(sqlite3_column_double(statement, 1)));
  }
  if (type == kStringType) {
    return PreferenceValue(ColumnText(statement, 1));
  }
  // A row with an unknown type name reads as a missing key.
  return std::nullopt;
}

// Inserts the row or replaces both type and value, so a key set to 5 and then to "five" ends as a
// string.
void SqlitePreferences::Write(const std::string& key, const PreferenceValue& value) {
  RequireOpenBatchTransaction();
  sqlite3_stmt* statement = upsert_.get();
  const StatementUse use(statement);
  Bind(statement, 1, key);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_text(statement, 2, kIntType, -1, SQLITE_STATIC);
    sqlite3_bind_int(statement, 3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_text(statement, 2, kFloatType, -1, SQLITE_STATIC);
    // A double holds every float exactly, so the cast back in ReadRow gives the same number.
    sqlite3_bind_double(statement, 3, static_cast<double>(*real));
  } else {
    sqlite3_bind_text(statement, 2, kStringType, -1, SQLITE_STATIC);
    Bind(statement, 3, std::get<std::string>(value));
  }
  Run(statement);
}

void SqlitePreferences::Erase(const std::string& key) {
  RequireOpenBatchTransaction();
  sqlite3_stmt* statement = erase_.get();
  const StatementUse use(statement);
  Bind(statement, 1, key);
  Run(statement);
}

void SqlitePreferences::EraseAll() {
  RequireOpenBatchTransaction();
  const StatementUse use(eraseAll_.get());
  Run(eraseAll_.get());
}

// SQLite rolls a whole transaction back by itself on some failures (disk
// full, I/O error). A set after that inside the batch would commit on its
// own, so the batch stops instead.
void SqlitePreferences::RequireOpenBatchTransaction() {
  // Autocommit is on exactly when no transaction is open. Outside a batch that is normal; with
  // openBatches_ above 0 it means the batch's transaction is gone.
  if (openBatches_ > 0 && sqlite3_get_autocommit(connection_.get()) != 0) {
    throw std::runtime_error("preferences: the batch was rolled back by an earlier failure");
  }
}

// Savepoints nest, so an inner batch joins the outer transaction, and the
// outermost release is the one commit.
void SqlitePreferences::BeginBatch() {
  RequireOpenBatchTransaction();
  Execute("SAVEPOINT batch");
  // Counted only once the savepoint exists: Preferences::Batch does not roll back a BeginBatch
  // that threw, so nothing would take the count down again.
  ++openBatches_;
}

void SqlitePreferences::CommitBatch() {
  // Should the release throw, the count is still untouched, and the RollbackBatch that Batch then
  // calls lowers it just once.
  Execute("RELEASE batch");
  --openBatches_;
}

// Undoes the innermost batch only, as a savepoint name means the latest one of that name. If an
// outer batch sets a, an inner one sets b and throws, and the outer catches it, b is undone and a
// is still committed with the outer batch.
void SqlitePreferences::RollbackBatch() noexcept {
  --openBatches_;
  // ROLLBACK TO undoes the changes but leaves the savepoint in place, so RELEASE has to remove it.
  const bool undone =
      sqlite3_exec(connection_.get(), "ROLLBACK TO batch", nullptr, nullptr, nullptr) ==
          SQLITE_OK &&
      sqlite3_exec(connection_.get(), "RELEASE batch", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!undone && sqlite3_get_autocommit(connection_.get()) == 0) {
    // The savepoint is gone, but a transaction is still open: end it rather
    // than let later sets pile up uncommitted.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

}  // namespace platform
