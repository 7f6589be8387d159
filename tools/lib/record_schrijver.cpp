#include "record_schrijver.h"

#include "puzzles/catalogus_records.h"

namespace {

// Four flags to a hexadecimal digit, the lowest bit the lowest number.
template <class Rij>
std::string Hex(const Rij& rij, int tot, int tekens, bool (*gezet)(int waarde)) {
  std::string tekst;
  for (int i = 0; i < tekens; ++i) {
    int cijfer = 0;
    for (int bit = 0; bit < 4; ++bit) {
      const int n = 4 * i + bit + 1;
      if (n <= tot && gezet(rij[n])) cijfer |= 1 << bit;
    }
    tekst += "0123456789abcdef"[cijfer];
  }
  return tekst;
}

std::string Getoond(const SchijfRij& schijven) {
  return Hex(schijven, AantalZeshoeken, GetoondTekens, [](int waarde) { return waarde <= 5; });
}

std::string Antwoord(const AntwoordRij& antwoord) {
  return Hex(antwoord, AantalStrepen, AntwoordTekens, [](int waarde) { return waarde == 1; });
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
