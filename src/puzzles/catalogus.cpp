#include "puzzles/catalogus.h"

#include "puzzles/catalogus_records.h"

namespace {

int HexWaarde(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

}  // namespace

bool SelecteerPuzzel(int nummer, AntwoordRij& antwoord, SchijfRij& schijven) {
  if (nummer < 1 || nummer > AantalPuzzels) return false;
  const PuzzelRecord& record = PuzzelRecords[RecordVanPuzzel[nummer - 1]];
  antwoord = AntwoordRij{};
  for (int n = 1; n <= AantalStrepen; ++n) {
    antwoord[n] = HexWaarde(record.Antwoord[(n - 1) / 4]) >> ((n - 1) % 4) & 1;
  }
  schijven.fill(BlancoSchijf);
  schijven[0] = 0;
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    const char c = record.Cijfers[d - 1];
    if (c != '.') schijven[d] = c - '0';
  }
  return true;
}
