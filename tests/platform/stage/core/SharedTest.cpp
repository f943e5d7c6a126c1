/*
 * Checks that shared objects are destroyed after those that use them and are made anew when asked
 * for again.
 */
#include "platform/stage/core/Shared.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string story;

struct Store {
  ~Store() { story += "store ends. "; }
  int value = 0;
};

struct Manager {
  // Using the store here completes it before the manager, so it must end after it.
  Manager() { stage::shared<Store>().value = 7; }
  ~Manager() { story += "manager sees " + std::to_string(stage::shared<Store>().value) + ". "; }
};

TEST(Shared, ObjectsEndBeforeWhatTheyUseAndStartAfresh) {
  stage::shared<Manager>();
  stage::destroySharedObjects();
  EXPECT_EQ(story, "manager sees 7. store ends. ");
  EXPECT_EQ(stage::shared<Store>().value, 0);
  stage::destroySharedObjects();
}

}  // namespace
