#include "puzzles/catalogus.h"

#include "board/topologie.h"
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
  const Topologie& t = DeTopologie();
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if ((HexWaarde(record.Getoond[(d - 1) / 4]) >> ((d - 1) % 4) & 1) == 0) continue;
    schijven[d] = 0;
    for (int lijn : t.SchijfStreepArray[d]) schijven[d] += antwoord[lijn];
  }
  return true;
}
