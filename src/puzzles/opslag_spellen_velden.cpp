/*
 * Gives the play state its static storage: zeros throughout and a null platform at program start.
 */
#include "puzzles/opslag_spellen.h"

AntwoordRij OpslagSpellen::AntwoordWaarden{};
std::array<int, 811> OpslagSpellen::SpeelWaarden{};
int OpslagSpellen::SpelNummer = 0;
SchijfRij OpslagSpellen::SchijfWaarden{};
int OpslagSpellen::FoutTeller = 0;
int OpslagSpellen::BasisFoutTeller = 0;
scene::Platform* OpslagSpellen::Omgeving = nullptr;
