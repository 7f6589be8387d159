/*
 * Turns a record into text and back, one digit per value. Reading fills local rows and puts them
 * through RecordKlopt before copying them out, so a text of the right length and digits can still
 * be refused.
 */
#include "puzzles/record_tekst.h"

std::string RecordTekst(const AntwoordRij& antwoord, const SchijfRij& schijven) {
  std::string tekst;
  tekst.reserve(AantalStrepen + AantalSchijven);
  for (int n = 1; n <= AantalStrepen; ++n) tekst += static_cast<char>('0' + antwoord[n]);
  for (int d = 1; d <= AantalSchijven; ++d) tekst += static_cast<char>('0' + schijven[d]);
  return tekst;
}

bool LeesRecordTekst(std::string_view tekst, AntwoordRij& antwoord, SchijfRij& schijven) {
  if (tekst.size() != AantalStrepen + AantalSchijven) return false;
  AntwoordRij a{};
  SchijfRij s{};
  for (int n = 1; n <= AantalStrepen; ++n) {
    const char c = tekst[static_cast<std::size_t>(n - 1)];
    if (c != '0' && c != '1') return false;
    a[n] = c - '0';
  }
  for (int d = 1; d <= AantalSchijven; ++d) {
    // The discs follow the lines, so disc 1 is at index 810.
    const char c = tekst[static_cast<std::size_t>(AantalStrepen + d - 1)];
    // A 6 passes here but fails in RecordKlopt, which takes 0 to 5 or blank.
    if (c < '0' || c > '7') return false;
    s[d] = c - '0';
  }
  if (!RecordKlopt(a, s)) return false;
  antwoord = a;
  schijven = s;
  return true;
}

bool RecordKlopt(const AntwoordRij& antwoord, const SchijfRij& schijven) {
  const Topologie& t = DeTopologie();
  if (antwoord[0] != 0 || schijven[0] != 0) return false;
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (antwoord[n] != 0 && antwoord[n] != 1) return false;
  }
  for (int d = 1; d <= AantalSchijven; ++d) {
    const int w = schijven[d];
    if (w == BlancoSchijf) continue;
    if (d > AantalZeshoeken || w < 0 || w > 5) return false;
    int dik = 0;
    for (const int lijn : t.SchijfStreepArray[d]) dik += antwoord[lijn];
    if (dik != w) return false;
  }
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (antwoord[n] != 1) continue;
    const auto& b = t.BuurStreepArray[n];
    // Each pair holds the line's neighbours at one end; one answer line among them makes two at
    // that vertex. Vertices without answer lines need no check, and a loose end fails at its own
    // line.
    if (antwoord[b[0]] + antwoord[b[1]] != 1 || antwoord[b[2]] + antwoord[b[3]] != 1) return false;
  }
  return true;
}
