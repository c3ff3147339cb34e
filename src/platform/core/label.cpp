/*
 * Parses a label's text and caches the outcome, failure included, for later reads.
 */
#include "platform/core/label.h"

#include "platform/core/parse.h"

namespace platform {

void Label::Parse() const {
  const std::optional<int> number = TryParseInt(text_);
  number_ = number.value_or(0);
  read_ = number ? Read::Number : Read::NotANumber;
}

}  // namespace platform
