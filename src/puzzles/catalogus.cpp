/*
 * Unpacks a built-in puzzle: the sides of the loops give the answer lines, and counting those
 * lines around each disc that shows its number gives the numbers. The answer must be complete
 * before the counting starts.
 */
#include "puzzles/catalogus.h"

#include "board/topologie.h"
#include "puzzles/catalogus_records.h"

namespace {

// Flag n (from 1) of a row of ZesBits characters.
int Vlag(const char* rij, int n) {
  const char c = rij[(n - 1) / 6];
  const int waarde = c == '+'   ? 62
                   : c == '/' ? 63
                   : c <= '9' ? c - '0'
                   : c <= 'Z' ? c - 'A' + 36
                              : c - 'a' + 10;
  // Flag 8 sits in character 1 at bit 1: for 'a', value 10 or binary 1010, it is set.
  return waarde >> ((n - 1) % 6) & 1;
}

}  // namespace

bool SelecteerPuzzel(int nummer, AntwoordRij& antwoord, SchijfRij& schijven) {
  if (nummer < 1 || nummer > AantalPuzzels) return false;
  const PuzzelRecord& record = PuzzelRecords[RecordVanPuzzel[nummer - 1]];
  const Topologie& t = DeTopologie();
  antwoord = AntwoordRij{};
  for (int n = 1; n <= AantalStrepen; ++n) {
    antwoord[n] = Vlag(record.Kant, t.LijnSchijven[n][0]) ^ Vlag(record.Kant, t.LijnSchijven[n][1]);
  }
  schijven.fill(BlancoSchijf);
  schijven[0] = 0;
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if (Vlag(record.Getoond, d) == 0) continue;
    schijven[d] = 0;
    for (int lijn : t.SchijfStreepArray[d]) schijven[d] += antwoord[lijn];
  }
  return true;
}
