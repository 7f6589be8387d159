/*
 * Turns each entry from index 1 up into one character, a digit only for values 0 to 9.
 */
#include "generation/record_tekst.h"

std::string RecordTekst(const AntwoordRij& antwoord, const SchijfRij& schijven) {
  std::string tekst;
  tekst.reserve(AantalStrepen + AantalSchijven);
  for (int n = 1; n <= AantalStrepen; ++n) tekst += static_cast<char>('0' + antwoord[n]);
  for (int d = 1; d <= AantalSchijven; ++d) tekst += static_cast<char>('0' + schijven[d]);
  return tekst;
}
