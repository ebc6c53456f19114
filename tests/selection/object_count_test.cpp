// The object list stays flat: pair changes from the buttons leave nothing behind.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/globals.hpp"
#include "selection/kind_names.hpp"
#include "selection/selection_support.hpp"

namespace tv::testing {
namespace {

std::map<std::string, int> countsByKind(const Runtime& runtime) {
  std::map<std::string, int> counts;
  for (const Object* o : runtime.all()) ++counts[o->kind()];
  return counts;
}

TEST(ObjectCount, AThousandPairChangesKeepTheObjectListFlat) {
  MainRun m(3, 7, 5);
  m.run(20);
  m.settle();
  const auto before = countsByKind(m.runtime());
  const int ads = global.count4ad;
  for (int i = 0; i < 1000; ++i) {
    m.tap(i % 2 == 0 ? kRandomLR : kSwap);
    m.settle();  // the reveal holds the buttons
  }
  EXPECT_EQ(global.count4ad - ads, 1000) << "every tap changed the pair";
  EXPECT_EQ(countsByKind(m.runtime()), before);
}

}  // namespace
}  // namespace tv::testing
