#include "record_schrijver.h"

#include <array>
#include <cstddef>

#include "board/topologie.h"
#include "puzzles/catalogus_records.h"

namespace {

// Six flags to a character of ZesBits, the lowest bit the lowest number.
template <class Rij>
std::string Vlaggen(const Rij& rij, int tot, int tekens, bool (*gezet)(int waarde)) {
  std::string tekst;
  for (int i = 0; i < tekens; ++i) {
    int waarde = 0;
    for (int bit = 0; bit < 6; ++bit) {
      const int n = 6 * i + bit + 1;
      if (n <= tot && gezet(rij[n])) waarde |= 1 << bit;
    }
    tekst += ZesBits[waarde];
  }
  return tekst;
}

std::string Getoond(const SchijfRij& schijven) {
  return Vlaggen(schijven, AantalZeshoeken, GetoondTekens, [](int waarde) { return waarde <= 5; });
}

// Each disc's side of the answer's loops, from disc 1 outwards: crossing an answer line
// changes side. Loops on a ball always part it, so every way to a disc gives the same side.
std::string Kant(const AntwoordRij& antwoord) {
  const Topologie& t = DeTopologie();
  std::array<int, AantalSchijven + 1> kant{};
  std::array<bool, AantalSchijven + 1> bereikt{};
  std::vector<int> rij = {1};
  bereikt[1] = true;
  for (std::size_t i = 0; i < rij.size(); ++i) {
    const int d = rij[i];
    for (int lijn = 1; lijn <= AantalStrepen; ++lijn) {
      const auto [s1, s2] = t.LijnSchijven[lijn];
      if (s1 != d && s2 != d) continue;
      const int buur = s1 == d ? s2 : s1;
      if (bereikt[buur]) continue;
      bereikt[buur] = true;
      kant[buur] = kant[d] ^ antwoord[lijn];
      rij.push_back(buur);
    }
  }
  return Vlaggen(kant, AantalSchijven, KantTekens, [](int waarde) { return waarde == 1; });
}

}  // namespace

std::string SchrijfRecordBestand(const std::vector<PuzzelGegevens>& records,
                                 const std::array<int, AantalPuzzels>& recordVanPuzzel) {
  std::string tekst =
      "// Written by the command genereer_catalogus (tools/genereer_catalogus.cpp), which\n"
      "// regenerates the whole catalogue; do not edit by hand. The format is described in\n"
      "// catalogus_records.h.\n"
      "#include \"puzzles/catalogus_records.h\"\n\n"
      "// clang-format off\n"
      "const PuzzelRecord PuzzelRecords[] = {\n";
  for (const PuzzelGegevens& record : records) {
    tekst += "    {\"" + Getoond(record.Schijven) + "\",\n     \"" + Kant(record.Antwoord) + "\"},\n";
  }
  tekst += "};\n// clang-format on\n\nconst int AantalRecords = " + std::to_string(records.size()) +
           ";\n\nconst std::array<std::uint8_t, AantalPuzzels> RecordVanPuzzel = {";
  for (int i = 0; i < AantalPuzzels; ++i) {
    tekst += (i % 13 == 0 ? "\n    " : " ") + std::to_string(recordVanPuzzel[i]) + ",";
  }
  tekst += "\n};\n";
  return tekst;
}
