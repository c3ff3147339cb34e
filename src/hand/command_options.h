#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace okey {

// The options of one headless command, read strictly: every argument is a
// known option followed by its value, each option given once (unless it may
// repeat). Every refusal prints one line naming the argument at fault,
// then the usage, on `err`; the caller then exits with status 2.
class CommandOptions {
 public:
  CommandOptions(std::string_view command, std::string_view usage, std::ostream& err)
      : command_(command), usage_(usage), err_(err) {}

  bool Read(std::span<const std::string_view> args, std::initializer_list<std::string_view> known,
            std::initializer_list<std::string_view> repeatable = {});

  bool Given(std::string_view name) const { return values_.count(name) != 0; }
  // The option's (first) value; empty when it was not given.
  std::string_view Text(std::string_view name) const;
  // Every value of a repeatable option, in order.
  std::vector<std::string_view> All(std::string_view name) const;

  // The option's whole number within low..high (no upper bound when none);
  // `fallback` when it was not given, and a refusal when there is none.
  std::optional<std::int64_t> Number(std::string_view name, std::int64_t low, std::optional<std::int64_t> high,
                                     std::optional<std::int64_t> fallback = std::nullopt);
  // The option's whole number, which must be one of `allowed`.
  std::optional<int> OneOf(std::string_view name, const std::vector<int>& allowed);

  // Prints "command: message" and the usage.
  void Refuse(const std::string& message);

 private:
  std::string_view command_;
  std::string_view usage_;
  std::ostream& err_;
  std::map<std::string_view, std::vector<std::string_view>> values_;
};

}  // namespace okey
