/*
 * Checks the tables that tie the ball's discs, lines and vertices together. Some rows are pinned
 * number by number, since a consistent renumbering would pass the structural tests yet change what
 * every number means. The other tests derive one table from another and compare: neighbours both
 * ways, lines with the discs beside and beyond them, and vertices counted through their lines.
 * Numbers start at 1, and 0 means none.
 */
#include "board/topologie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

const Topologie& T() { return DeTopologie(); }

// Copies a row into plain ints, so that it compares with a literal list and prints readably on
// failure.
template <std::size_t N>
std::vector<int> Rij(const std::array<TopologieNummer, N>& rij) {
  return std::vector<int>(rij.begin(), rij.end());
}

TEST(Topologie, TellingRows) {
  using V = std::vector<int>;
  EXPECT_EQ(Rij(T().BurenArray[1]), (V{2, 6, 7, 185, 186, 241}));
  EXPECT_EQ(Rij(T().BurenArray[121]), (V{2, 122, 125, 181, 185, 261}));
  EXPECT_EQ(Rij(T().BurenArray[181]), (V{2, 3, 73, 78, 121, 122}));
  EXPECT_EQ(Rij(T().BurenArray[241]), (V{1, 2, 3, 4, 5, 6}));
  // A pentagon has five neighbours; the sixth place stays 0.
  EXPECT_EQ(Rij(T().BurenArray[261]), (V{121, 122, 123, 124, 125, 0}));
  EXPECT_EQ(Rij(T().BurenArray[272]), (V{176, 177, 178, 179, 180, 0}));
  // Line rows follow the disc's edge, so they are not sorted as the neighbour rows are.
  EXPECT_EQ(Rij(T().SchijfStreepArray[1]), (V{1, 4, 3, 5, 2, 6}));
  EXPECT_EQ(Rij(T().SchijfStreepArray[2]), (V{1, 10, 8, 9, 7, 11}));
  EXPECT_EQ(Rij(T().SchijfStreepArray[241]), (V{6, 11, 16, 21, 26, 30}));
  EXPECT_EQ(Rij(T().SchijfStuitArray[1]), (V{10, 33, 34, 28, 30, 11}));
  EXPECT_EQ(Rij(T().SchijfStuitArray[241]), (V{1, 7, 12, 17, 22, 2}));
  // The Hoek tables are indexed by pentagon, 1 to 12, which are discs 261 to 272.
  EXPECT_EQ(Rij(T().HoekStreepArray[1]), (V{575, 579, 583, 587, 590}));
  EXPECT_EQ(Rij(T().HoekStuitArray[1]), (V{571, 576, 580, 584, 572}));
  EXPECT_EQ(Rij(T().HoekStreepArray[12]), (V{795, 799, 803, 807, 810}));
  EXPECT_EQ(Rij(T().BuurStreepArray[1]), (V{4, 10, 6, 11}));
  EXPECT_EQ(Rij(T().BuurStreepArray[810]), (V{792, 795, 804, 807}));
}

TEST(Topologie, FirstLinesAndEnds) {
  const std::pair<int, int> verwacht[] = {{1, 2}, {1, 6}, {1, 7}, {1, 185}, {1, 186}, {1, 241}, {2, 3}};
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(T().LijnSchijven[n][0], verwacht[n - 1].first) << n;
    EXPECT_EQ(T().LijnSchijven[n][1], verwacht[n - 1].second) << n;
  }
  EXPECT_EQ(T().LijnSchijven[810][0], 180);
  EXPECT_EQ(T().LijnSchijven[810][1], 272);
  EXPECT_EQ(T().LijnEinden[1][0], 185);
  EXPECT_EQ(T().LijnEinden[1][1], 241);
  EXPECT_EQ(T().LijnEinden[810][0], 176);
  EXPECT_EQ(T().LijnEinden[810][1], 179);
}

TEST(Topologie, RowZeroIsEmpty) {
  for (int x : T().BurenArray[0]) EXPECT_EQ(x, 0);
  for (int x : T().SchijfStreepArray[0]) EXPECT_EQ(x, 0);
  for (int x : T().SchijfStuitArray[0]) EXPECT_EQ(x, 0);
  for (int x : T().HoekStreepArray[0]) EXPECT_EQ(x, 0);
  for (int x : T().HoekStuitArray[0]) EXPECT_EQ(x, 0);
  for (int x : T().BuurStreepArray[0]) EXPECT_EQ(x, 0);
}

TEST(Topologie, NeighbourRelationIsSymmetricWithSixOrFiveNeighbours) {
  for (int d = 1; d <= AantalSchijven; ++d) {
    const auto& rij = T().BurenArray[d];
    const int zijden = d <= AantalZeshoeken ? 6 : 5;
    std::set<int> verschillend;
    for (int k = 0; k < zijden; ++k) {
      // Stops before a 0 is used to look up a neighbour's row.
      ASSERT_NE(rij[k], 0) << d;
      verschillend.insert(rij[k]);
      const auto& terug = T().BurenArray[rij[k]];
      EXPECT_NE(std::find(terug.begin(), terug.end(), d), terug.end()) << d << " " << rij[k];
    }
    // A neighbour named twice would make the set smaller than the number of sides.
    EXPECT_EQ(verschillend.size(), static_cast<std::size_t>(zijden)) << d;
    EXPECT_TRUE(std::is_sorted(rij.begin(), rij.begin() + zijden)) << d;
    if (zijden == 5) {
      EXPECT_EQ(rij[5], 0) << d;
    }
  }
}

TEST(Topologie, PentagonsAndFaceCentresHaveTheirGroups) {
  std::set<int> pentagonBuren;
  for (int d = 261; d <= 272; ++d) {
    for (int k = 0; k < 5; ++k) pentagonBuren.insert(T().BurenArray[d][k]);
  }
  // Twelve pentagons with five neighbours each give 60 different discs only if no two pentagons
  // share one. With 121 lowest and 180 highest, that is the whole run between them.
  ASSERT_EQ(pentagonBuren.size(), 60U);
  EXPECT_EQ(*pentagonBuren.begin(), 121);
  EXPECT_EQ(*pentagonBuren.rbegin(), 180);
  for (int g = 1; g <= 20; ++g) {
    // Face 1 has discs 1 to 6 around disc 241, face 20 has 115 to 120 around disc 260.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(T().BurenArray[240 + g][k], 6 * (g - 1) + k + 1);
  }
}

// Turns the disc-to-line tables around and compares the result with the line-to-disc tables.
TEST(Topologie, EveryLineInTwoLineRowsAndTwoOutsideRows) {
  std::map<int, std::vector<int>> inLijnRij;
  std::map<int, std::vector<int>> inBuitenRij;
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    for (int k = 0; k < 6; ++k) {
      inLijnRij[T().SchijfStreepArray[d][k]].push_back(d);
      inBuitenRij[T().SchijfStuitArray[d][k]].push_back(d);
    }
  }
  // Pentagons come after the hexagons, so each collected list is in rising disc order. The
  // comparison below relies on that, as it checks order as well as content.
  for (int r = 1; r <= 12; ++r) {
    for (int k = 0; k < 5; ++k) {
      inLijnRij[T().HoekStreepArray[r][k]].push_back(260 + r);
      inBuitenRij[T().HoekStuitArray[r][k]].push_back(260 + r);
    }
  }
  // 260 times 6 plus 12 times 5 is 1620 places, two for each of the 810 lines.
  ASSERT_EQ(inLijnRij.size(), 810U);
  ASSERT_EQ(inBuitenRij.size(), 810U);
  for (int n = 1; n <= AantalStrepen; ++n) {
    std::vector<int> schijven(T().LijnSchijven[n].begin(), T().LijnSchijven[n].end());
    std::vector<int> einden(T().LijnEinden[n].begin(), T().LijnEinden[n].end());
    EXPECT_EQ(inLijnRij[n], schijven) << n;
    EXPECT_EQ(inBuitenRij[n], einden) << n;
  }
}

TEST(Topologie, LineRowsGoAroundTheDisc) {
  // Two lines meet at a vertex when one is in the other's row of neighbouring lines.
  auto delenHoekpunt = [](int a, int b) {
    const auto& rij = T().BuurStreepArray[a];
    return std::find(rij.begin(), rij.end(), b) != rij.end();
  };
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    const auto& rij = T().SchijfStreepArray[d];
    EXPECT_EQ(rij[0], *std::min_element(rij.begin(), rij.end())) << d;
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(delenHoekpunt(rij[k], rij[(k + 1) % 6])) << d << " " << k;
  }
  for (int r = 1; r <= 12; ++r) {
    const auto& rij = T().HoekStreepArray[r];
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(delenHoekpunt(rij[k], rij[(k + 1) % 5])) << r << " " << k;
  }
}

TEST(Topologie, NeighbourLinesAreSymmetricAndDistinct) {
  std::map<int, int> rijenMet;
  for (int n = 1; n <= AantalStrepen; ++n) {
    const auto& rij = T().BuurStreepArray[n];
    // Two lines at each end make four; fewer different ones would mean a repeat.
    EXPECT_EQ(std::set<int>(rij.begin(), rij.end()).size(), 4U) << n;
    for (int m : rij) {
      ++rijenMet[m];
      const auto& terug = T().BuurStreepArray[m];
      EXPECT_NE(std::find(terug.begin(), terug.end(), n), terug.end()) << n << " " << m;
    }
  }
  for (int n = 1; n <= AantalStrepen; ++n) EXPECT_EQ(rijenMet[n], 4) << n;
}

TEST(Topologie, FiveHundredFortyVerticesOfThreeLines) {
  // A vertex is the set of three discs around it; count each once via its lines.
  std::map<std::set<int>, std::set<int>> lijnenPerHoekpunt;
  // Each line is entered at both its ends: 810 times 2, with three lines to a vertex, gives 540.
  for (int n = 1; n <= AantalStrepen; ++n) {
    const auto [d, e] = T().LijnSchijven[n];
    for (int eind : T().LijnEinden[n]) {
      // The key is a set, so the three discs name the same vertex whichever line they are reached
      // from.
      lijnenPerHoekpunt[{d, e, eind}].insert(n);
    }
  }
  EXPECT_EQ(lijnenPerHoekpunt.size(), static_cast<std::size_t>(AantalHoekpunten));
  for (const auto& [hoekpunt, lijnen] : lijnenPerHoekpunt) EXPECT_EQ(lijnen.size(), 3U);
}

TEST(Topologie, LineBetweenDiscs) {
  EXPECT_EQ(LijnTussen(1, 2), 1);
  // The order of the two discs does not matter; discs that do not touch, or disc 0, give 0.
  EXPECT_EQ(LijnTussen(241, 1), 6);
  EXPECT_EQ(LijnTussen(1, 3), 0);
  EXPECT_EQ(LijnTussen(0, 2), 0);
}

}  // namespace
