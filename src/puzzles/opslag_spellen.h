#pragma once
#include <array>
#include <string>

#include "puzzles/catalogus.h"
#include "scene/platform.h"

// The progress holder: shared state that outlives a scene reload and is overwritten at every
// scene start from the store.
class OpslagSpellen {
 public:
  static AntwoordRij AntwoordWaarden;
  static std::array<int, 811> SpeelWaarden;  // 0 thin, 1 thick, 2 bullet
  static int SpelNummer;
  static SchijfRij SchijfWaarden;
  static int FoutTeller;        // lines whose thick/not-thick state differs from the answer
  static int BasisFoutTeller;   // answer lines of the puzzle

  // The platform of the running scene: its store and its reload.
  static scene::Platform* Omgeving;

  // At scene start, before the board's first build frame.
  static void Laad(scene::Platform& platform);

  static void SpelVooruit();
  static void SpelTerug();
  static void HerstartSpel();

  // "StandStatus" followed by the line number.
  static std::string StandSleutel(int lijn);
};
