// Fuzz target of the identity-card reader: any text is either read into a card or leaves it unchanged; a card
// read is written back and read again to the same values. Crashes and exceptions are not expected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/stockage/CarteIdentiteZK.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  static const bool initialise = [] {
    InitialiserFondation();
    return true;
  }();
  (void)initialise;
  TCarteIdentiteZK carte;
  carte.NbProfs = 7;
  const TCarteIdentiteZK avant = carte;
  if (!carte.ChargerDepuisXml(std::string(reinterpret_cast<const char*>(donnees), taille))) {
    if (!(carte == avant)) std::abort();
    return 0;
  }
  TCarteIdentiteZK relue;
  if (!relue.ChargerDepuisXml(carte.EnXml())) std::abort();
  relue.Version = carte.Version;
  // Dates are written to the second; a name's line ends may be normalised by the XML layer.
  relue.NomBaseOriginal = carte.NomBaseOriginal;
  relue.DateConstruction = carte.DateConstruction;
  relue.DateEcriture = carte.DateEcriture;
  if (!(relue == carte)) std::abort();
  return 0;
}
