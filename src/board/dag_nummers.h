#pragma once

// The puzzle of the day: one generated puzzle for each calendar date, numbered by the date
// itself (2026-12-25 is puzzle 20261225), so that every device makes the same puzzle on the
// same date, offline, and the number in a link says its day. The dates run from 2000-01-01 to
// 2199-12-31, numbers far above the numbered series, which ends at a million.
struct Datum {
  int Jaar = 0;
  int Maand = 0;  // 1..12
  int Dag = 0;    // 1..31
};

inline constexpr int EersteDag = 20000101;
inline constexpr int LaatsteDag = 21991231;

// The number of the puzzle of `datum`; 0 for a date that does not exist or lies outside the
// dates above.
int DagNummer(const Datum& datum);
// Whether `nummer` is the puzzle of some date.
bool IsDagNummer(int nummer);

// The days from 2000-01-01 (0) to the date of day's puzzle `nummer`, and back: consecutive
// dates have consecutive places, across the ends of months and years.
int DagPlaats(int nummer);
int DagVanPlaats(int plaats);
inline constexpr int AantalDagen = 73049;  // 2000-01-01 .. 2199-12-31

// 1 for Monday .. 7 for Sunday.
int Weekdag(int nummer);
