#include "record_schrijver.h"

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

std::string Antwoord(const AntwoordRij& antwoord) {
  return Vlaggen(antwoord, AantalStrepen, AntwoordTekens, [](int waarde) { return waarde == 1; });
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
    tekst += "    {\"" + Getoond(record.Schijven) + "\",\n     \"" + Antwoord(record.Antwoord) + "\"},\n";
  }
  tekst += "};\n// clang-format on\n\nconst int AantalRecords = " + std::to_string(records.size()) +
           ";\n\nconst std::array<std::uint8_t, AantalPuzzels> RecordVanPuzzel = {";
  for (int i = 0; i < AantalPuzzels; ++i) {
    tekst += (i % 13 == 0 ? "\n    " : " ") + std::to_string(recordVanPuzzel[i]) + ",";
  }
  tekst += "\n};\n";
  return tekst;
}
