#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "scene/generation.h"

// The headless front ends' generation: it answers inside the request, on the caller's thread.
// Tests can hold the answers back, to see the game wait, or have every request fail.
class DirecteGeneratie : public scene::Generation {
 public:
  enum class Gedrag { Direct, Vasthouden, Falen };

  void RequestRecord(int number, Answer answer) override;

  // The held-back requests answered now, in the order they came: with their records, or
  // with the failure a worker that gave up sends.
  void BeantwoordVastgehouden();
  void LaatVastgehoudenMislukken();

  Gedrag gedrag = Gedrag::Direct;
  // Every number asked for, in order.
  std::vector<int> gevraagd;

 private:
  std::string Record(int nummer);
  void Beantwoord(bool gelukt);

  std::vector<std::pair<int, Answer>> vastgehouden_;
  // Each number is made once per front end.
  std::map<int, std::string> gemaakt_;
};
