#pragma once
#include <array>
#include <string>
#include <vector>

#include "puzzles/catalogus.h"

// One record as the game loads it.
struct PuzzelGegevens {
  AntwoordRij Antwoord{};
  SchijfRij Schijven{};
};

inline constexpr const char* RecordBestand = "src/puzzles/catalogus_records.cpp";

// The exact text of the records' source file: the records in order and, for each puzzle
// number 1..52 at index number - 1, the index of its record.
std::string SchrijfRecordBestand(const std::vector<PuzzelGegevens>& records,
                                 const std::array<int, AantalPuzzels>& recordVanPuzzel);
