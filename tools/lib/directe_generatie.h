#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/generatie.h"

// The headless front ends' generation: it answers inside the request, on the caller's thread.
// Tests can hold the answers back, to see the game wait, or have every request fail.
class DirecteGeneratie : public Generatie {
 public:
  enum class Gedrag { Direct, Vasthouden, Falen };

  void VraagRecord(int nummer, Antwoord antwoord) override;

  // The held-back requests answered now, in the order they came: with their records, or
  // with the failure a worker that gave up sends.
  void BeantwoordVastgehouden();
  void LaatVastgehoudenMislukken();

  Gedrag gedrag = Gedrag::Direct;
  // Every nummer asked for, in order.
  std::vector<int> gevraagd;

 private:
  std::string Record(int nummer);
  void Beantwoord(bool gelukt);

  std::vector<std::pair<int, Antwoord>> vastgehouden_;
  // Each nummer is made once per front end.
  std::map<int, std::string> gemaakt_;
};
