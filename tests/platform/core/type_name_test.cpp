/*
 * Pins the exact text TypeName gives for a namespaced type, one in an unnamed namespace and a
 * built-in type.
 */
#include "platform/core/type_name.h"

#include <gtest/gtest.h>

#include "platform/core/component.h"

namespace platform {
namespace {

struct Local {};

TEST(TypeNameTest, NamesTheTypeAsWrittenInTheSource) {
  EXPECT_EQ(TypeName<Component>(), "platform::Component");
  EXPECT_EQ(TypeName<Local>(), "platform::(anonymous namespace)::Local");
  EXPECT_EQ(TypeName<int>(), "int");
}

}  // namespace
}  // namespace platform
