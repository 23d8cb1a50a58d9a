// A connection-security settings text from arbitrary bytes, as the web console or a stored parameters file gives
// it: checked whole, then applied to a black list and a presence limiter (no parameters file); the same bytes read
// by the security screen into its state and table, written back and checked; and read as the security panel's
// information text, every row's address cell built in each sort order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "ServeurGraphique/Ecrans/ReglesPanneauSecurite.h"
#include "ServeurGraphique/Ecrans/ReglesParametreSecurite.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/ParametreSecuriteClientServeur.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  TClassBlackListageClientServeur blackListe;
  TClassLimitationDemandeDePresence limitation;
  TProprio<TParametreSecuriteClientServeur> securite = CreerProprio<TParametreSecuriteClientServeur>(nullptr, false);
  securite->Lier(&blackListe, &limitation);
  try {
    securite->Initialiser(texte);
    blackListe.ConnexionAutorisee(0x0A000001);
  } catch (const EConvertError&) {
  }

  TEtatParametresSecurite etat;
  TXiEnregistrementParametreSecuriteClientServeur table;
  std::string avertissement;
  LireTexteParametresSecurite(texte, etat, table, &avertissement);
  for (uint32_t genre = ParametreSecuriteClientServeur_AdresseControlee;
       genre <= ParametreSecuriteClientServeur_AdresseServiceWeb; ++genre)
    table.Plages(genre);
  const std::string ecrit = EcrireTexteParametresSecurite(etat, table);
  try {
    ValiderParametresSecurite(ecrit);
  } catch (const EConvertError&) {
  }

  TXiPointeurAffichageDateHeureSaturation saturations;
  TXiPointeurAffichageIPPosteConnecte postes;
  LireInfosSurveillance(texte, saturations, postes, 200);
  for (int32_t mode = TriHeure; mode <= TriNbSuspensions; ++mode)
    for (int32_t ligne = 0; const uint32_t numero = postes.NumeroDeLigne(mode, ligne); ++ligne)
      if (const TypePointeurAffichageIPPosteConnecte* e = postes.Contenu(numero)) CelluleIP(postes, mode, *e);
  return 0;
}
