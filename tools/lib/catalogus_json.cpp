/*
 * Builds the JSON by joining strings: CatalogusAlsJson puts the objects from PuzzelAlsJson in a
 * list, one to a line.
 */
#include "catalogus_json.h"

#include "board/topologie.h"
#include "puzzles/catalogus.h"

std::string PuzzelAlsJson(int nummer) {
  AntwoordRij antwoord{};
  SchijfRij schijven{};
  SelecteerPuzzel(nummer, antwoord, schijven);
  std::string tekst = "{\"number\": ";
  tekst += std::to_string(nummer);
  tekst += ", \"answer\": [";
  // Empty before the first item and a comma after it, so none leads or trails, which JSON does not
  // allow.
  const char* scheiding = "";
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (antwoord[n] != 1) continue;
    tekst += scheiding;
    tekst += std::to_string(n);
    scheiding = ", ";
  }
  tekst += "], \"numbers\": {";
  scheiding = "";
  for (int d = 1; d <= AantalSchijven; ++d) {
    // Blank discs hold 7 and drop out here. What remains is a single digit, which the '0' + value
    // below relies on.
    if (schijven[d] > 5) continue;
    tekst += scheiding;
    tekst += '"';
    tekst += std::to_string(d);
    tekst += "\": ";
    tekst += static_cast<char>('0' + schijven[d]);
    scheiding = ", ";
  }
  tekst += "}}";
  return tekst;
}

std::string CatalogusAlsJson() {
  std::string tekst = "{\"puzzles\": [\n";
  for (int nummer = 1; nummer <= AantalPuzzels; ++nummer) {
    tekst += "  ";
    tekst += PuzzelAlsJson(nummer);
    tekst += nummer < AantalPuzzels ? ",\n" : "\n";
  }
  tekst += "]}\n";
  return tekst;
}
