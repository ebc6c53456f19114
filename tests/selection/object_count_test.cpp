// The object list stays flat: pair changes leave nothing behind.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/globals.hpp"
#include "core/roster.hpp"
#include "selection/selection_support.hpp"
#include "support/sanitizer.hpp"

namespace tv::testing {
namespace {

std::map<std::string, int> countsByKind(const Runtime& runtime) {
  std::map<std::string, int> counts;
  for (const Object* o : runtime.all()) ++counts[o->kind()];
  return counts;
}

// A thousand (a hundred under the sanitizers, which make each one slow).
constexpr int kPairChanges = kSanitized ? 100 : 1000;

TEST(ObjectCount, AThousandPairChangesKeepTheObjectListFlat) {
  MainRun m(3, 7, 5);
  m.run(20);
  m.settle();
  const auto before = countsByKind(m.runtime());
  const int ads = global.count4ad;
  // The pair change as its callers raise it, two frames apart: the reveals
  // of shown fusions overlap and end on their own.
  for (int i = 0; i < kPairChanges; ++i) {
    m.applyPair(offeredRow(7 * i % global.charcount), offeredRow((13 * i + 5) % global.charcount));
    m.run(2);
  }
  m.settle();
  EXPECT_EQ(global.count4ad - ads, kPairChanges);
  EXPECT_EQ(countsByKind(m.runtime()), before);
}

}  // namespace
}  // namespace tv::testing
