#include "scene/callback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A callable that says when the last of its copies is gone.
struct Counted {
  std::shared_ptr<int> calls = std::make_shared<int>(0);
  int operator()(int add) { return *calls += add; }
};

TEST(Callback, CopiesShareOneCallableAndTheLastOwnerDestroysIt) {
  const Counted counted;
  const std::weak_ptr<int> alive = counted.calls;
  {
    scene::Callback<int(int)> first = counted;
    scene::Callback<int(int)> second = first;
    EXPECT_EQ(first(2), 2);
    // A routine's step keeps its place in whichever copy runs it.
    EXPECT_EQ(second(3), 5);
    scene::Callback<int(int)> moved = std::move(first);
    EXPECT_FALSE(first);
    first = moved;
    moved = nullptr;
    EXPECT_EQ(first(1), 6);
  }
  // Only the original is left.
  EXPECT_EQ(alive.use_count(), 1);
}

TEST(Callback, EmptyUntilGivenACallableAndPassesArgumentsThrough) {
  scene::Callback<void(int, const std::string&)> answer;
  EXPECT_FALSE(answer);
  std::string said;
  answer = [&said](int number, const std::string& text) { said = std::to_string(number) + text; };
  ASSERT_TRUE(answer);
  answer(53, "!");
  EXPECT_EQ(said, "53!");
}

}  // namespace
