#include "planning/entites/ImplServiceZK_ModuleNotation.h"

#include <tuple>

#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/ValeursNotes.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo {

namespace {

constexpr int32_t kPointsECTSMax = 500;
// The one special grade code a threshold may take.
constexpr uint16_t kSeuilECTSCodeAdmis = static_cast<uint16_t>(-2);
// Where a module being moved waits, so that two modules never share a position.
constexpr uint32_t kOrdreParque = static_cast<uint32_t>(-1);

TRequetesZK& RequetesDe(TBaseXiZK& ABase) {
  TRequetesZK* requetes = RequetesZK(ABase);
  if (!requetes) throw Exception("Requêtes de la base absentes");
  return *requetes;
}

void EcrireOrdre(TXiModuleNotation& AXi, uint32_t AModule, uint32_t AOrdre) {
  TypeModuleNotation m = *AXi.Contenu(AModule);
  m.Ordre = AOrdre;
  AXi.ModifierArticle(AModule, m);
}

}  // namespace

void TServiceModuleNotation::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TXiModuleNotation* xi = b.XiModuleNotation;
  TXiPeriodeNotation* periodes = b.XiPeriodeNotation;
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceModuleNotation>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroRessource", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierLibelle", "ANumeroModuleNotation", xi);
  for (const char* m : {"ModifierNombrePointECTS", "ModifierMoyenneSeuilECTS"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumerosModulesNotation.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierCoefficient", "ANumeroModuleNotation", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierCoefficientTableau", "ANumerosModulesNotation.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierOrdre", "ANumeroModuleNotation", xi);
  DeclarerParametreNumeroArticle(info.get(), "AjouterPeriodeNotation", "ANumeroModuleNotation", xi);
  DeclarerParametreNumeroArticle(info.get(), "AjouterPeriodeNotation", "ANumeroPeriodeNotation", periodes);
  DeclarerParametreNumeroArticle(info.get(), "AjouterPeriodeNotation", "ANumeroCree",
                                 b.XiRelationPeriodeNotationModuleNotation);
  for (const char* m : {"AjouterPeriodesNotationTableau", "EnleverPeriodesNotationTableau"}) {
    DeclarerParametreNumeroArticle(info.get(), m, "ANumerosModulesNotation.Elements", xi);
    DeclarerParametreNumeroArticle(info.get(), m, "ANumerosPeriodesNotation.Elements", periodes);
  }
  for (const char* m :
       {"EnleverPeriodeNotation", "ModifierArrondiEleveDePeriodeNotation", "ModifierArrondiGeneralDePeriodeNotation"}) {
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroModuleNotation", xi);
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroPeriodeNotation", periodes);
  }
  for (const char* m :
       {"ModifierArrondiEleveDePeriodeNotationTableau", "ModifierArrondiGeneralDePeriodeNotationTableau"}) {
    DeclarerParametreNumeroArticle(info.get(), m, "ANumerosModulesNotation.Elements", xi);
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroPeriodeNotation", periodes);
  }
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroModuleNotation", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauModulesNotation.Elements", xi);
  RecenserProxyEntite<IServiceModuleNotation>(this);
}

template <class V>
void TServiceModuleNotation::ModifierChampModule(uint32_t ANumeroModuleNotation, V TypeModuleNotation::*AChamp,
                                                 const V& AValeur) {
  TXiModuleNotation& xi = *BaseZK()->XiModuleNotation;
  VerifierExistence(&xi, ANumeroModuleNotation);
  EnTransaction([&] {
    TypeModuleNotation m;
    xi.LireArticleExistant(ANumeroModuleNotation, m);
    m.*AChamp = AValeur;
    xi.ModifierArticle(ANumeroModuleNotation, m);
  });
}

void TServiceModuleNotation::Creer(const std::string& ALibelle, uint32_t ANumeroRessource, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  const TypeRessource* ressource = b.XiRessource->Contenu(ANumeroRessource);
  if (!ressource || !(ressource->Genre == TypeGenreRessource::Classe || ressource->Genre == TypeGenreRessource::TD ||
                      ressource->Genre == TypeGenreRessource::Option))
    DeclencherResultat<TResultatBaseModificationImpossible>();
  // A TD or an option outside any partition has no class to hold the module.
  const uint32_t mere = RequetesDe(b).Ressources->RessourceMere(ANumeroRessource);
  if (mere == 0) DeclencherResultat<TResultatBaseModificationImpossible>();
  if (ALibelle.empty()) DeclencherResultat<TResultatBaseCreationImpossible>();
  TXiModuleNotation& xi = *b.XiModuleNotation;
  TypeModuleNotation m;
  xi.InitialiserArticle(m);
  m.Libelle = ALibelle;
  m.NumeroRessource = mere;
  m.Ordre = static_cast<uint32_t>(RequetesDe(b).Notation->ModulesNotationParOrdre(mere).size());
  ANumeroCree = xi.CreerArticle(m);
  // The resource's periods linked straight, each write in a transaction of its own: the first period that no longer
  // exists or whose link is refused ends the list (those before it stay linked, the module stays), a period listed
  // twice is linked once.
  TXiRelationPeriodeNotationModuleNotation& relations = *b.XiRelationPeriodeNotationModuleNotation;
  for (uint32_t p : b.XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(ANumeroRessource)) {
    if (p == 0 || !b.XiPeriodeNotation->ArticleExiste(p)) break;
    if (relations.TrouverRelation(p, ANumeroCree) != 0) continue;
    TypeRelationPeriodeNotationModuleNotation relation;
    relations.InitialiserArticle(relation);
    relation.NumeroModuleNotation = ANumeroCree;
    relation.NumeroPeriodeNotation = p;
    try {
      EnTransaction([&] { std::ignore = relations.CreerArticle(relation); });
    } catch (const std::exception&) {
      break;
    }
  }
}

void TServiceModuleNotation::ModifierLibelle(uint32_t ANumeroModuleNotation, const std::string& ALibelle) {
  VerifierAppelant(&DroitGererServicesNotation);
  ModifierChampModule(ANumeroModuleNotation, &TypeModuleNotation::Libelle, ALibelle);
}

TRef<IResultat> TServiceModuleNotation::ModifierNombrePointECTS(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                                int32_t ANombrePointECTS,
                                                                TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiModuleNotation, ANumerosModulesNotation, AOption, [&](uint32_t n) {
    VerifierAppelant(&DroitGererServicesNotation);
    VerifierExistence(BaseZK()->XiModuleNotation, n);
    // Negative values pass.
    if (ANombrePointECTS > kPointsECTSMax) DeclencherResultat<TResultatBaseModificationImpossible>();
    ModifierChampModule(n, &TypeModuleNotation::NombrePointsECTS, ANombrePointECTS);
  });
}

TRef<IResultat> TServiceModuleNotation::ModifierMoyenneSeuilECTS(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                                 uint16_t AMoyenneSeuilECTS,
                                                                 TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiModuleNotation, ANumerosModulesNotation, AOption, [&](uint32_t n) {
    VerifierAppelant(&DroitGererServicesNotation);
    VerifierExistence(BaseZK()->XiModuleNotation, n);
    if (!EstValeurDeNote(AMoyenneSeuilECTS) && AMoyenneSeuilECTS != kSeuilECTSCodeAdmis)
      DeclencherResultat<TResultatBaseModificationImpossible>();
    ModifierChampModule(n, &TypeModuleNotation::MoyenneSeuilECTS, AMoyenneSeuilECTS);
  });
}

void TServiceModuleNotation::ModifierCoefficient(uint32_t ANumeroModuleNotation, uint16_t ACoefficient) {
  VerifierAppelant(&DroitGererServicesNotation);
  ModifierChampModule(ANumeroModuleNotation, &TypeModuleNotation::Coefficient, ACoefficient);
}

TRef<IResultat> TServiceModuleNotation::ModifierCoefficientTableau(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                                   uint16_t ACoefficient,
                                                                   TypeOptionOperationTableau AOption) {
  // A deletion result, as clients have always received for this batch.
  return SupprimerTableauDe(BaseZK()->XiModuleNotation, ANumerosModulesNotation, AOption,
                            [&](uint32_t n) { ModifierCoefficient(n, ACoefficient); });
}

void TServiceModuleNotation::ModifierOrdre(uint32_t ANumeroModuleNotation, uint32_t AOrdre) {
  VerifierAppelant();
  EnTransaction([&] {
    TBaseXiZK& b = *BaseZK();
    TXiModuleNotation& xi = *b.XiModuleNotation;
    VerifierModificationAutorisee(&xi, ANumeroModuleNotation);
    const TypeModuleNotation module = *xi.Contenu(ANumeroModuleNotation);
    const std::vector<uint32_t> modules = RequetesDe(b).Notation->ModulesNotationParOrdre(module.NumeroRessource);
    if (AOrdre >= modules.size()) DeclencherResultat<TResultatBaseModificationImpossible>();
    const uint32_t depart = module.Ordre;
    if (AOrdre == depart) return;
    TypeModuleNotation cle;
    cle.NumeroRessource = module.NumeroRessource;
    const auto aPosition = [&](uint32_t AOrdreCherche) {
      cle.Ordre = AOrdreCherche;
      return xi.IndexRessourceOrdre->ChercherPremier(cle);
    };
    const int64_t pas = AOrdre < depart ? -1 : 1;
    const uint32_t cible = aPosition(AOrdre);
    if (cible != 0) EcrireOrdre(xi, cible, kOrdreParque);
    EcrireOrdre(xi, ANumeroModuleNotation, AOrdre);
    for (int64_t o = depart + pas; o != static_cast<int64_t>(AOrdre); o += pas)
      if (const uint32_t n = aPosition(static_cast<uint32_t>(o))) EcrireOrdre(xi, n, static_cast<uint32_t>(o - pas));
    if (cible != 0) EcrireOrdre(xi, cible, static_cast<uint32_t>(AOrdre - pas));
  });
}

void TServiceModuleNotation::AjouterPeriodeNotation(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation,
                                                    uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = 0;
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiModuleNotation, ANumeroModuleNotation);
  VerifierExistence(b.XiPeriodeNotation, ANumeroPeriodeNotation);
  TXiRelationPeriodeNotationModuleNotation& relations = *b.XiRelationPeriodeNotationModuleNotation;
  if (relations.TrouverRelation(ANumeroPeriodeNotation, ANumeroModuleNotation) != 0) return;
  TypeRelationPeriodeNotationModuleNotation relation;
  relations.InitialiserArticle(relation);
  relation.NumeroModuleNotation = ANumeroModuleNotation;
  relation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  EnTransaction([&] { ANumeroCree = relations.CreerArticle(relation); });
}

TRef<IResultat> TServiceModuleNotation::AjouterPeriodesNotationTableau(
    const std::vector<uint32_t>& ANumerosModulesNotation, const std::vector<uint32_t>& ANumerosPeriodesNotation,
    TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiModuleNotation, ANumerosModulesNotation, AOption, [&](uint32_t n) {
    uint32_t cree = 0;
    for (uint32_t p : ANumerosPeriodesNotation) AjouterPeriodeNotation(n, p, cree);
  });
}

void TServiceModuleNotation::EnleverPeriodeNotation(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation) {
  VerifierAppelant();
  TXiRelationPeriodeNotationModuleNotation& relations = *BaseZK()->XiRelationPeriodeNotationModuleNotation;
  const uint32_t n = relations.TrouverRelation(ANumeroPeriodeNotation, ANumeroModuleNotation);
  EnTransaction([&] { SupprimerArticle(relations, n); });
}

TRef<IResultat> TServiceModuleNotation::EnleverPeriodesNotationTableau(
    const std::vector<uint32_t>& ANumerosModulesNotation, const std::vector<uint32_t>& ANumerosPeriodesNotation,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiModuleNotation, ANumerosModulesNotation, AOption, [&](uint32_t n) {
    for (uint32_t p : ANumerosPeriodesNotation) EnleverPeriodeNotation(n, p);
  });
}

void TServiceModuleNotation::ModifierArrondi(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation,
                                             TypeArrondi TypeRelationPeriodeNotationModuleNotation::*AChamp,
                                             TypeArrondi AArrondi) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiModuleNotation, ANumeroModuleNotation);
  VerifierExistence(b.XiPeriodeNotation, ANumeroPeriodeNotation);
  TXiRelationPeriodeNotationModuleNotation& relations = *b.XiRelationPeriodeNotationModuleNotation;
  const uint32_t n = relations.TrouverRelation(ANumeroPeriodeNotation, ANumeroModuleNotation);
  VerifierExistence(&relations, n);
  EnTransaction([&] {
    TypeRelationPeriodeNotationModuleNotation relation;
    relations.LireArticleExistant(n, relation);
    relation.*AChamp = AArrondi;
    relations.ModifierArticle(n, relation);
  });
}

void TServiceModuleNotation::ModifierArrondiEleveDePeriodeNotation(uint32_t ANumeroModuleNotation,
                                                                   uint32_t ANumeroPeriodeNotation,
                                                                   TypeArrondi AArrondi) {
  ModifierArrondi(ANumeroModuleNotation, ANumeroPeriodeNotation,
                  &TypeRelationPeriodeNotationModuleNotation::ArrondiEleve, AArrondi);
}

TRef<IResultat> TServiceModuleNotation::ModifierArrondiEleveDePeriodeNotationTableau(
    const std::vector<uint32_t>& ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiModuleNotation, ANumerosModulesNotation, AOption, [&](uint32_t n) {
    ModifierArrondiEleveDePeriodeNotation(n, ANumeroPeriodeNotation, AArrondi);
  });
}

void TServiceModuleNotation::ModifierArrondiGeneralDePeriodeNotation(uint32_t ANumeroModuleNotation,
                                                                     uint32_t ANumeroPeriodeNotation,
                                                                     TypeArrondi AArrondi) {
  ModifierArrondi(ANumeroModuleNotation, ANumeroPeriodeNotation,
                  &TypeRelationPeriodeNotationModuleNotation::ArrondiGeneral, AArrondi);
}

TRef<IResultat> TServiceModuleNotation::ModifierArrondiGeneralDePeriodeNotationTableau(
    const std::vector<uint32_t>& ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiModuleNotation, ANumerosModulesNotation, AOption, [&](uint32_t n) {
    ModifierArrondiGeneralDePeriodeNotation(n, ANumeroPeriodeNotation, AArrondi);
  });
}

void TServiceModuleNotation::Supprimer(uint32_t ANumeroModuleNotation) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiModuleNotation& xi = *b.XiModuleNotation;
  VerifierSuppressionAutorisee(&xi, ANumeroModuleNotation);
  EnTransaction([&] {
    const uint32_t ressource = xi.Contenu(ANumeroModuleNotation)->NumeroRessource;
    const size_t nombre = RequetesDe(b).Notation->ModulesNotationParOrdre(ressource).size();
    // Last of its resource first, so that the others keep their positions without gap.
    ModifierOrdre(ANumeroModuleNotation, static_cast<uint32_t>(nombre - 1));
    const std::vector<uint32_t> services =
        b.XiRelationServiceNotationModuleNotation->ListeSousServices(ANumeroModuleNotation, 0);
    if (!services.empty())
      std::ignore = ServiceDeBase<IServiceServiceNotation>(b)->SupprimerTableau(services, OOT_AnnulerSiErreur);
    std::ignore = EnleverPeriodesNotationTableau(
        {ANumeroModuleNotation},
        b.XiRelationPeriodeNotationModuleNotation->ListePeriodesDeModule(ANumeroModuleNotation), OOT_AnnulerSiErreur);
    if (xi.ArticleExiste(ANumeroModuleNotation)) xi.Supprimer(ANumeroModuleNotation);
  });
}

TRef<IResultat> TServiceModuleNotation::SupprimerTableau(const std::vector<uint32_t>& ATableauModulesNotation,
                                                         TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiModuleNotation, ATableauModulesNotation, AOption,
                            [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
