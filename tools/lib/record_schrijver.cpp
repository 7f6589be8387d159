#include "record_schrijver.h"

#include "puzzles/catalogus_records.h"

namespace {

std::string Cijfers(const SchijfRij& schijven) {
  std::string tekst;
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    tekst += schijven[d] <= 5 ? static_cast<char>('0' + schijven[d]) : '.';
  }
  return tekst;
}

std::string Antwoord(const AntwoordRij& antwoord) {
  std::string tekst;
  for (int i = 0; i < AntwoordTekens; ++i) {
    int cijfer = 0;
    for (int bit = 0; bit < 4; ++bit) {
      const int n = 4 * i + bit + 1;
      if (n <= AantalStrepen && antwoord[n] == 1) cijfer |= 1 << bit;
    }
    tekst += "0123456789abcdef"[cijfer];
  }
  return tekst;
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
    tekst += "    {\"" + Cijfers(record.Schijven) + "\",\n     \"" + Antwoord(record.Antwoord) + "\"},\n";
  }
  tekst += "};\n// clang-format on\n\nconst int AantalRecords = " + std::to_string(records.size()) +
           ";\n\nconst std::array<std::uint8_t, AantalPuzzels> RecordVanPuzzel = {";
  for (int i = 0; i < AantalPuzzels; ++i) {
    tekst += (i % 13 == 0 ? "\n    " : " ") + std::to_string(recordVanPuzzel[i]) + ",";
  }
  tekst += "\n};\n";
  return tekst;
}
