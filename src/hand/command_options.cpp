/*
 * Turns a flat list of name and value arguments into a map, then answers typed questions about it.
 * Read has to succeed first, since the getters look only at what it stored. Names and values are
 * kept as views, so the argument text must outlive this object. Every failure goes through Refuse
 * and comes back as false or an empty optional.
 */
#include "hand/command_options.h"

#include <algorithm>

#include "platform/core/parse.h"

namespace okey {

bool CommandOptions::Read(std::span<const std::string_view> args, std::initializer_list<std::string_view> known,
                          std::initializer_list<std::string_view> repeatable) {
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string_view name = args[i];
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      Refuse("unknown argument \"" + std::string(name) + "\"");
      return false;
    }
    // A name in last place has no partner: with five arguments, i is 4 and i + 1 reaches the size.
    if (i + 1 >= args.size()) {
      Refuse(std::string(name) + " needs a value");
      return false;
    }
    // The lookup creates an empty list on first sight, and the push below fills it. No stored list
    // stays empty, which lets Text take front() unchecked.
    std::vector<std::string_view>& values = values_[name];
    if (!values.empty() && std::find(repeatable.begin(), repeatable.end(), name) == repeatable.end()) {
      Refuse(std::string(name) + " is given twice");
      return false;
    }
    values.push_back(args[i + 1]);
  }
  return true;
}

std::string_view CommandOptions::Text(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string_view{} : found->second.front();
}

std::vector<std::string_view> CommandOptions::All(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::vector<std::string_view>{} : found->second;
}

std::optional<std::int64_t> CommandOptions::Number(std::string_view name, std::int64_t low,
                                                   std::optional<std::int64_t> high,
                                                   std::optional<std::int64_t> fallback) {
  // The fallback is returned as it is, without a range check.
  if (!Given(name)) {
    if (!fallback) Refuse(std::string(name) + " is missing");
    return fallback;
  }
  const std::string text(Text(name));
  const std::optional<std::int64_t> number = platform::TryParseInt64(text);
  const std::string range = high ? std::to_string(low) + " to " + std::to_string(*high) : "from " + std::to_string(low);
  if (!number || *number < low || (high && *number > *high)) {
    Refuse(std::string(name) + " is a whole number " + range + ", not \"" + text + "\"");
    return std::nullopt;
  }
  return number;
}

std::optional<int> CommandOptions::OneOf(std::string_view name, const std::vector<int>& allowed) {
  const std::string text(Text(name));
  const std::optional<int> number = platform::TryParseInt(text);
  if (number && std::find(allowed.begin(), allowed.end(), *number) != allowed.end()) return number;
  std::string choices;
  for (std::size_t i = 0; i < allowed.size(); ++i) {
    // Allowed values 2, 3 and 4 read as "2, 3 or 4".
    choices += (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ") + std::to_string(allowed[i]);
  }
  Refuse(std::string(name) + " is " + choices + ", not \"" + text + "\"");
  return std::nullopt;
}

void CommandOptions::Refuse(const std::string& message) { err_ << command_ << ": " << message << '\n' << usage_; }

}  // namespace okey
