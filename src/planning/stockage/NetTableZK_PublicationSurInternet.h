// The stored web-publication tree ("PUBLICATIONSURINTERNET", one layout; the identifiers kept as stored, the hour
// sets of the grid converted during a time-grid conversion) and its default tree, rebuilt at every load: the
// missing default entries made, the unchanged ones refreshed, the display modes of bases below 10.0.0 migrated, the
// entries outside the tree deleted and duplicate display positions repaired. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/stockage/NetXiZK.h"
#include "serialisation/HttpChaine.h"

namespace korvo {

struct TypeNetPublicationSurInternet {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  std::string Nom;
  uint32_t TypeVariable = 0;
  uint32_t Indice = 0;
  std::string Valeur;
  std::string ValeurParDefaut;
  bool Publie = false;
  bool Modifie = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetPublicationSurInternet, (),
                      (Ident, IdentPere, Nom, TypeVariable, Indice, Valeur, ValeurParDefaut, Publie, Modifie))

class TNetPublicationSurInternet : public TNetXiZKType<TypePublicationSurInternet, TypeNetPublicationSurInternet> {
  KORVO_CLASSE(TNetPublicationSurInternet, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetPublicationSurInternet& net, TypePublicationSurInternet& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypePublicationSurInternet& article, TypeNetPublicationSurInternet& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetPublicationSurInternet& net) override;
};

// A value of "HorairesGrille" or "HorairesPlanning" moved from a grid of `j` places a day and `h` an hour to one of
// `p` an hour: each hour h' becomes (p × (h' mod j)) div h. Unchanged when `j` or `h` is 0.
std::string ConvertirHorairesPublication(const std::string& valeur, int32_t j, int32_t h, int32_t p);

// The name of a kind of entry in the SQL rows, empty for the kinds without one.
std::string NomTypeVariablePublication(uint32_t type);

class TGestionnaireArticlesInitiauxPublicationSurInternet : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxPublicationSurInternet, TGestionnaireArticlesInitiauxZK)
 public:
  TGestionnaireArticlesInitiauxPublicationSurInternet(TBaseXiZK* baseXiZK, TypeVersion versionLue)
      : TGestionnaireArticlesInitiauxZK(baseXiZK), FVersionLue(std::move(versionLue)) {}
  void VerifierArticlesParDefaut(bool creationInterdite) override;

  // One default entry: kept, refreshed when no user changed it, made when missing; its identifier (0 when it
  // could not be made).
  uint32_t Ajouter(uint32_t pere, std::string_view nom, uint32_t indice, const std::string& valeur,
                   TypeHttpVariable type, bool publie, bool modifie = false);
  uint32_t AjouterCategorie(uint32_t pere, std::string_view nom, uint32_t indice, bool publie = true);
  uint32_t AjouterBooleen(uint32_t pere, std::string_view nom, uint32_t indice, bool valeur, bool publie = true);
  uint32_t AjouterChaine(uint32_t pere, std::string_view nom, uint32_t indice, const std::string& valeur,
                         bool publie = true);
  uint32_t AjouterCardinal(uint32_t pere, std::string_view nom, uint32_t indice, uint32_t valeur, bool publie = true,
                           bool modifie = false);
  uint32_t AjouterCouleur(uint32_t pere, std::string_view nom, uint32_t indice, TColor valeur, bool publie = true);
  uint32_t AjouterDomaine(uint32_t pere, std::string_view nom, uint32_t indice, const TypeDomaine& valeur,
                          bool publie = true);
  uint32_t AjouterEnsembleCardinal(uint32_t pere, std::string_view nom, uint32_t indice,
                                   const TypeEnsembleCardinal& valeur, bool publie = true);

  // Below 10.0.0: a changed "ModeAffichage" of a display genre gives its "ParametreAffichage".
  void ConvertirModeAffichage();
  // The "Position" children of the categories `nom` under `pere` made distinct: a later duplicate moves one up.
  // A duplicate whose position a user changed, and a position of 0 or above 20, are left as they are.
  void RenumeroterPositions(uint32_t pere, std::string_view nom);

 private:
  void CreerArbre();
  void CreerEspaces();
  void CreerRessources();
  void Nettoyer();

  TypeVersion FVersionLue;
  TypeEnsembleCardinal FConserves;  // the article numbers of the default tree
};

struct TInstanciateurPublicationSurInternet {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
