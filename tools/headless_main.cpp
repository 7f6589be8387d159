#include <cstdio>

#include "board/topologie.h"

int main() {
  const Topologie& t = DeTopologie();
  std::printf("board: %d discs, %d lines; line 810 joins discs %d and %d\n", AantalSchijven, AantalStrepen,
              t.StreepSchijven[810][0], t.StreepSchijven[810][1]);
  return 0;
}
