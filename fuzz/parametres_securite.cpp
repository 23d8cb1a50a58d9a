// A connection-security settings text from arbitrary bytes, as the web console or a stored parameters file gives
// it: checked whole, then applied to a black list and a presence limiter (no parameters file).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/ParametreSecuriteClientServeur.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  TClassBlackListageClientServeur blackListe;
  TClassLimitationDemandeDePresence limitation;
  TProprio<TParametreSecuriteClientServeur> securite = CreerProprio<TParametreSecuriteClientServeur>(nullptr, false);
  securite->Lier(&blackListe, &limitation);
  try {
    securite->Initialiser(std::string(reinterpret_cast<const char*>(donnees), taille));
    blackListe.ConnexionAutorisee(0x0A000001);
  } catch (const EConvertError&) {
  }
  return 0;
}
