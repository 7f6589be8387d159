#pragma once
#include <array>
#include <cstdint>

// The board's numbering: 272 discs, 810 lines, 540 vertices. Tables are [row][column],
// rows by disc or line number, row 0 all zeros. The content is constant: it is generated
// once from the icosahedron construction and copied into the controller by the build.

inline constexpr int AantalSchijven = 272;
inline constexpr int AantalZeshoeken = 260;
inline constexpr int AantalStrepen = 810;
inline constexpr int AantalHoekpunten = 540;

// A disc's or a line's number in a table: every one fits in 16 bits, and the tables are the
// biggest constant data the page holds in memory.
using TopologieNummer = std::int16_t;
using BurenTabel = std::array<std::array<TopologieNummer, 6>, 273>;
using SchijfStreepTabel = std::array<std::array<TopologieNummer, 6>, 261>;
using HoekTabel = std::array<std::array<TopologieNummer, 5>, 13>;
using BuurStreepTabel = std::array<std::array<TopologieNummer, 4>, 811>;

struct Topologie {
  BurenTabel BurenArray{};
  SchijfStreepTabel SchijfStreepArray{};
  SchijfStreepTabel SchijfStuitArray{};
  HoekTabel HoekStreepArray{};
  HoekTabel HoekStuitArray{};
  BuurStreepTabel BuurStreepArray{};
  // Per line: its two discs (lower first) and its two end discs RB < LB.
  std::array<std::array<TopologieNummer, 2>, 811> LijnSchijven{};
  std::array<std::array<TopologieNummer, 2>, 811> LijnEinden{};
};

const Topologie& DeTopologie();

// The line between a hexagonal disc and a neighbour, or 0 when they are not neighbours.
int LijnTussen(int schijf1, int schijf2);
