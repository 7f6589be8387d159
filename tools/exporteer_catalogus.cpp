// Prints the shipped catalogue as JSON on standard output, for other tools to read.
#include <cstdio>

#include "lib/catalogus_json.h"

int main() {
  std::fputs(CatalogusAlsJson().c_str(), stdout);
  return 0;
}
