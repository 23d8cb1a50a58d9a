// Fuzz target of the value texts of the web publication tree: the first byte chooses the kind of the entry, the
// rest is its value text, read back through the tree's readers of every kind and the text conversions of the
// kinds. Refused texts are expected; crashes are not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "platform/ThreadPrincipal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  static TXiPublicationSurInternet* table = [] {
    InitialiserFondation();
    plateforme::EnregistrerThreadPrincipal();
    InitialiserSchemaPlanning();
    return Creer<TXiPublicationSurInternet>().release();
  }();
  if (taille == 0) return 0;
  const auto genre = static_cast<TypeHttpVariable>(donnees[0] % (TypeHttpChaineBrute + 1));
  const std::string texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
  TypePublicationSurInternet entree;
  entree.Nom = "Valeur";
  entree.TypeVariable = genre;
  entree.Valeur = entree.ValeurParDefaut = texte;
  const uint32_t numero = table->CreerArticle(entree);
  for (uint8_t g = 0; g <= TypeHttpChaineBrute; ++g)
    (void)table->GetValeur(static_cast<TypeHttpVariable>(g), 0, "Valeur", 0);
  (void)table->GetCardinal(0, "Valeur", 0);
  (void)table->GetBooleen(0, "Valeur", 0);
  (void)table->GetDomaine(0, "Valeur", 0);
  (void)table->GetEnsemble(0, "Valeur", 0);
  (void)table->GetIdent(0, "Valeur", 0);
  (void)table->GetNumerosEnfants(0, "", 0, true);
  TypeEnsembleCardinal ensemble;
  (void)THttpChaine::StringToEnsembleCardinal(texte, ensemble);
  (void)THttpChaine::StringToInteger(texte);
  (void)THttpChaine::StringToDouble(texte);
  (void)THttpChaine::StringToTypeArrondi(texte);
  try {
    (void)THttpChaine::StringToTColor(texte);
  } catch (const Exception&) {
  }
  table->Supprimer(numero);
  return 0;
}
