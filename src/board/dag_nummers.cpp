/*
 * Converts between dates, puzzle numbers such as 20261225 and consecutive places, going through a
 * count of days since 1970. DagNummer and IsDagNummer do the checking; DagPlaats and Weekdag
 * convert without a check, so they need a number that IsDagNummer accepts.
 */
#include "board/dag_nummers.h"

#include "board/gemaakte_nummers.h"

namespace {

constexpr bool Schrikkel(int jaar) { return (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0; }

constexpr int DagenIn(int jaar, int maand) {
  constexpr int kDagen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return maand == 2 && Schrikkel(jaar) ? 29 : kDagen[maand - 1];
}

constexpr Datum DatumVan(int nummer) { return {nummer / 10000, nummer / 100 % 100, nummer % 100}; }

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar (Howard Hinnant's
// days_from_civil), which needs no table and no library clock.
constexpr int DagenSinds1970(const Datum& d) {
  const int jaar = d.Jaar - (d.Maand <= 2 ? 1 : 0);
  const int era = jaar / 400;
  const int jaarInEra = jaar - era * 400;
  // Months are counted from March, so a leap day falls last and shifts no other month: 1 March
  // gives 0, 1 January gives 306.
  const int dagInJaar = (153 * (d.Maand + (d.Maand > 2 ? -3 : 9)) + 2) / 5 + d.Dag - 1;
  const int dagInEra = jaarInEra * 365 + jaarInEra / 4 - jaarInEra / 100 + dagInJaar;
  return era * 146097 + dagInEra - 719468;
}

constexpr Datum DatumNa1970(int dagen) {
  const int z = dagen + 719468;
  const int era = z / 146097;
  const int dagInEra = z - era * 146097;
  const int jaarInEra = (dagInEra - dagInEra / 1460 + dagInEra / 36524 - dagInEra / 146096) / 365;
  const int dagInJaar = dagInEra - (365 * jaarInEra + jaarInEra / 4 - jaarInEra / 100);
  const int mp = (5 * dagInJaar + 2) / 153;
  const int dag = dagInJaar - (153 * mp + 2) / 5 + 1;
  const int maand = mp + (mp < 10 ? 3 : -9);
  return {jaarInEra + era * 400 + (maand <= 2 ? 1 : 0), maand, dag};
}

constexpr int kBegin = DagenSinds1970(DatumVan(EersteDag));
// Compilation stops if AantalDagen no longer matches the two end dates.
static_assert(DagenSinds1970(DatumVan(LaatsteDag)) - kBegin + 1 == AantalDagen);

}  // namespace

int DagNummer(const Datum& d) {
  // The month is checked before DagenIn, which uses it as an array index.
  if (d.Jaar < EersteDag / 10000 || d.Jaar > LaatsteDag / 10000 || d.Maand < 1 || d.Maand > 12 || d.Dag < 1 ||
      d.Dag > DagenIn(d.Jaar, d.Maand)) {
    return 0;
  }
  return d.Jaar * 10000 + d.Maand * 100 + d.Dag;
}

// The round trip rejects numbers between real dates: 20230230 lies within the bounds, but
// DagNummer returns 0 for it.
bool IsDagNummer(int nummer) { return nummer >= EersteDag && nummer <= LaatsteDag && DagNummer(DatumVan(nummer)) == nummer; }

int DagPlaats(int nummer) { return DagenSinds1970(DatumVan(nummer)) - kBegin; }

// A place just outside the range, such as -1 (1999-12-31), gives 0.
int DagVanPlaats(int plaats) { return DagNummer(DatumNa1970(plaats + kBegin)); }

// 1970-01-01 was a Thursday.
int Weekdag(int nummer) { return (DagenSinds1970(DatumVan(nummer)) + 3) % 7 + 1; }

bool IsGemaakt(int nummer) {
  return (nummer >= EersteGemaaktePuzzel && nummer <= HoogsteGemaaktePuzzel) || IsDagNummer(nummer);
}
