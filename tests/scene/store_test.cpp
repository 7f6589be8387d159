/*
 * Takes one store through writing, reading, deleting and writing again, with names that are
 * prefixes of one another so that a partial match would show up. Reads of absent names give 0, and
 * the key list comes out sorted whatever the order of writing.
 */
#include "scene/store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Names that begin alike, written out of order, deleted and written again.
TEST(MemoryStore, EachNameHoldsItsOwnValueUntilDeletedAndAgainOnceWritten) {
  scene::MemoryStore store;
  store.Write("StandStatus10", 2);
  store.Write("StandStatus1", 1);
  store.Write("StandStatus100", 0);
  store.Write("NummerSpel", 7);
  EXPECT_EQ(store.Read("StandStatus1"), 1);
  EXPECT_EQ(store.Read("StandStatus10"), 2);
  EXPECT_TRUE(store.Has("StandStatus100")) << "a value of 0 is held all the same";
  // The beginning of three held names is not itself a name that is held.
  EXPECT_FALSE(store.Has("StandStatus"));
  EXPECT_EQ(store.Read("StandStatus1000"), 0);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"NummerSpel", "StandStatus1", "StandStatus10", "StandStatus100"}));

  store.Delete("StandStatus10");
  // Deleting a name that was never written changes nothing, as the key list below confirms.
  store.Delete("Nooit");
  EXPECT_FALSE(store.Has("StandStatus10"));
  EXPECT_EQ(store.Read("StandStatus10"), 0);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"NummerSpel", "StandStatus1", "StandStatus100"}));
  store.Write("StandStatus10", 1);
  store.Write("StandStatus1", 2);
  EXPECT_EQ(store.Read("StandStatus10"), 1);
  EXPECT_EQ(store.Read("StandStatus1"), 2);
  // Three names were left; writing StandStatus10 adds the fourth, while StandStatus1 is only
  // overwritten.
  EXPECT_EQ(store.Keys().size(), 4U);

  store.DeleteAll();
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_EQ(store.Read("NummerSpel"), 0);
  store.Write("NummerSpel", 3);
  EXPECT_EQ(store.Read("NummerSpel"), 3);
}

}  // namespace
