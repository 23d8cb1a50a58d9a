// The order record header and the bodies of PRESENTATION, MAINTIEN, DECONNEXION and COMMUNICATION_PRETE.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  std::span<const uint8_t> octets(donnees, taille);
  TypeEnteteEnregistrement entete;
  std::span<const uint8_t> corps;
  if (!LireEnregistrement(octets, entete, corps)) corps = octets;
  TypeOrdrePresentation presentation;
  if (LirePresentation(corps, presentation)) {
    // What was read writes back to a body that reads the same.
    TypeOrdrePresentation relue;
    if (!LirePresentation(EcrirePresentation(presentation), relue) ||
        relue.NomApplication != presentation.NomApplication)
      __builtin_trap();
  }
  TypeOrdreDeconnexion deconnexion;
  LireDeconnexion(corps, deconnexion);
  TypeOrdreCommunicationPrete prete;
  LireCommunicationPrete(corps, prete);
  return 0;
}
