// The stored sub-families ("SOUSFAMILLE"), internships ("STAGE", from 10.0.0; below 11.0.2 without tutor,
// responsible teacher, pay or currency) and course typologies ("TYPOLOGIECOURS"); the sub-families of the
// apprenticeship-centre family and the built-in typologies. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

KORVO_RS(NetTableZK_Typologies, Cours, "Cours");
KORVO_RS(NetTableZK_Typologies, TD, "TD");
KORVO_RS(NetTableZK_Typologies, TP, "TP");
KORVO_RS(NetTableZK_Typologies, Option, "Option");
KORVO_RS(NetTableZK_Typologies, Euro, "€");
KORVO_RS(NetTableZK_Typologies, Dollar, "$");
KORVO_RS(NetTableZK_Typologies, LivreSterling, "£");
KORVO_RS(NetTableZK_Typologies, EuroEnLettres, "euro");
KORVO_RS(NetTableZK_Typologies, FrancSuisse, "CHF");

// The text of a currency (empty for a value out of range).
std::string TexteDevise(uint8_t devise);

struct TypeNetSousFamille {
  uint32_t Ident = 0;
  uint32_t IdentFamille = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeNetSousFamille, (), (Ident, IdentFamille, Nom))

// The fields keep the memory names although they hold identifiers.
struct TypeNetStage {
  uint32_t Ident = 0;
  uint32_t NumeroEtudiant = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroMaitreDeStage = 0;
  std::string Sujet;
  uint32_t NumeroEnseignantTuteur = 0;
  uint32_t NumeroEnseignantResponsable = 0;
  double RemunerationMensuelle = 0;
  uint8_t Devise = DCH_Euro;
};
BOOST_DESCRIBE_STRUCT(TypeNetStage, (),
                      (Ident, NumeroEtudiant, NumeroEntreprise, NumeroMaitreDeStage, Sujet, NumeroEnseignantTuteur,
                       NumeroEnseignantResponsable, RemunerationMensuelle, Devise))

struct TypeNetStageAvant11_0_2 {
  uint32_t Ident = 0;
  uint32_t NumeroEtudiant = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroMaitreDeStage = 0;
  std::string Sujet;
};
BOOST_DESCRIBE_STRUCT(TypeNetStageAvant11_0_2, (),
                      (Ident, NumeroEtudiant, NumeroEntreprise, NumeroMaitreDeStage, Sujet))

struct TypeNetTypologieCours {
  uint32_t Ident = 0;
  TColor Couleur = 0;
  std::string Nom;
  int32_t Duree = 0;
  uint8_t AppelObligatoire = aotcNonRenseignee;
};
BOOST_DESCRIBE_STRUCT(TypeNetTypologieCours, (), (Ident, Couleur, Nom, Duree, AppelObligatoire))

class TNetSousFamille : public TNetXiZKType<TypeSousFamille, TypeNetSousFamille> {
  KORVO_CLASSE(TNetSousFamille, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetSousFamille& net, TypeSousFamille& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeSousFamille& article, TypeNetSousFamille& net, TRef<IResultat>& erreurs) override;
};

class TNetStage : public TNetXiZKType<TypeStage, TypeNetStage> {
  KORVO_CLASSE(TNetStage, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetStage& net, TypeStage& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeStage& article, TypeNetStage& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetStage& net) override;
};

// No tutor, no responsible teacher, no pay; the currency of the configuration.
class TNetStageAvant11_0_2 : public TNetXiZKTypeAncien<TypeStage, TypeNetStageAvant11_0_2> {
  KORVO_CLASSE(TNetStageAvant11_0_2, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetStageAvant11_0_2& net, TypeStage& article, TRef<IResultat>& erreurs) override;
};

class TNetTypologieCours : public TNetXiZKType<TypeTypologieCours, TypeNetTypologieCours> {
  KORVO_CLASSE(TNetTypologieCours, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetTypologieCours& net, TypeTypologieCours& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeTypologieCours& article, TypeNetTypologieCours& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetTypologieCours& net) override;
};

// In the apprenticeship-centre mode, the sub-families "T1", "T2", "T3", "A1" and "A2" of the family "CFA".
class TGestionnaireArticlesInitiauxSousFamille : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxSousFamille, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
};

// "Aucun" in every base, the typology of courses without one; "Cours", "TD", "TP" and "Option" in an empty table.
class TGestionnaireArticlesInitiauxTypologieCours : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxTypologieCours, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override;
};

struct TInstanciateurSousFamille {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurStage {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurTypologieCours {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
