/*
 * Checks that services are held per engine and looked up by type: find returns null for a type
 * that has not been created, get makes a default one on first use, and set puts a derived object
 * in its base type's place.
 */
#include "platform/services.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"

namespace {

struct Counter {
  int n = 0;
};
struct Hook {
  virtual ~Hook() = default;
  virtual int answer() const { return 1; }
};
struct BattleHook : Hook {
  int answer() const override { return 2; }
};

TEST(ServicesTest, AFreshEngineHoldsNoneAndEachEngineHoldsItsOwn) {
  platform::Engine first;
  EXPECT_EQ(first.services().find<Counter>(), nullptr);
  first.services().get<Counter>().n = 5;
  EXPECT_EQ(first.services().get<Counter>().n, 5);
  {
    platform::Engine second;
    EXPECT_EQ(second.services().find<Counter>(), nullptr);
    second.services().get<Counter>().n = 7;
  }
  EXPECT_EQ(first.services().find<Counter>()->n, 5);
}

TEST(ServicesTest, AHigherLayerReplacesTheInterfaceALowerOneReads) {
  platform::Services services;
  EXPECT_EQ(services.get<Hook>().answer(), 1);
  // Stored under Hook, so a reader that asks for Hook gets 2 without naming BattleHook.
  services.set<Hook>(std::make_unique<BattleHook>());
  EXPECT_EQ(services.find<Hook>()->answer(), 2);
  services.remove<Hook>();
  EXPECT_EQ(services.find<Hook>(), nullptr);
}

}  // namespace
