#pragma once
#include "board/bord.h"
#include "generation/profiel.h"
#include "generation/weghalen.h"
#include "hints/hint_keten.h"

struct GeneratorUitkomst {
  bool Gelukt = false;
  AntwoordRij Antwoord{};
  SchijfRij Schijven{};
  int Pogingen = 0;  // loops tried before one gave a record
  int Ketens = 0;    // hint chains run in all
  HintKetenUitkomst Keten{};  // the finished record's chain
};

// A record to the profile, the same from the same profile on every machine: its answer the
// only single loop its numbers admit (for a two-loop profile: its numbers admit no single
// loop at all), and the game's hint chain solving it from an untouched board.
GeneratorUitkomst Genereer(const Profiel& profiel);
