// Fuzz target of the user-base file ".profils": a full reading into a user base built by the programs'
// instantiator, then the input as the text forms of a login and of a password. Read errors are expected; crashes
// are not.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "bases/Bases.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  static bool initialise = (InitialiserFondation(), InitialiserBases(), true);
  (void)initialise;
  static TRef<TInstanciateurBaseUTIZKClient> instanciateur(CreerRef<TInstanciateurBaseUTIZKClient>(kGenreBaseUTICopie));
  const std::vector<uint8_t> octets(donnees, donnees + taille);
  {
    std::unique_ptr<TBaseXi> baseXi;
    TProprio<TNetBase> base;
    instanciateur->CreerObjetsBase(0, baseXi, base);
    try {
      // The errors' texts are built from the bytes read.
      if (TRef<IResultat> erreurs = base->LireBaseDepuisOctets(octets)) erreurs->GetTexte();
    } catch (const Exception&) {
    }
    base.reset();
  }
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  TypeLoginChiffre login;
  if (login.DepuisChaine(texte)) (void)login.CleIndex();
  TypeMotDePasseChiffre motDePasse;
  // Sealed values are not opened here (no installation key is made by the fuzzer).
  if (motDePasse.DepuisChaine(texte) && motDePasse.FormeValide() && motDePasse.Forme() == FMP_Reversible) {
    try {
      (void)motDePasse.ValeurEnClair();
    } catch (const Exception&) {
    }
  }
  return 0;
}
