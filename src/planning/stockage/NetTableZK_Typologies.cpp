#include "planning/stockage/NetTableZK_Typologies.h"

#include <tuple>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

std::string TexteDevise(uint8_t devise) {
  static const TChaineRessource* const kTextes[] = {
      &NetTableZK_Typologies_RS_Euro, &NetTableZK_Typologies_RS_Dollar, &NetTableZK_Typologies_RS_LivreSterling,
      &NetTableZK_Typologies_RS_EuroEnLettres, &NetTableZK_Typologies_RS_FrancSuisse};
  return devise < std::size(kTextes) ? LireChaine(*kTextes[devise]) : std::string();
}

// ---- Sub-families ----

void TNetSousFamille::NetVersArticle(const TypeNetSousFamille& net, TypeSousFamille& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroFamille = Lire(BaseXiZK()->XiFamille, net.IdentFamille, RegleObligatoire, erreurs);
  a.Nom = net.Nom;
}

void TNetSousFamille::ArticleVersNet(const TypeSousFamille& a, TypeNetSousFamille& net, TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentFamille = Ecrire(BaseXiZK()->XiFamille, a.NumeroFamille, RegleObligatoire, erreurs);
  net.Nom = a.Nom;
}

bool TNetSousFamille::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_SOUSFAMILLE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 30, true);
  Colonne<TStructureChampReference>(t, "IDENTFAMILLE", true);
  t.SetContraintePK("PK_ZEK_SOUSFAMILLE", {"IDENT"});
  t.AjouterContrainteFK("FK_SOUSFAMILLEFAMILLE", "IDENTFAMILLE", DescriptionTable(tables, "TXiFamille"));
  t.AjouterIndex("IX_ZEK_SOUSFAMILLE", true, {"NOM", "IDENTFAMILLE"});
  return true;
}

void TGestionnaireArticlesInitiauxSousFamille::VerifierArticlesParDefaut(bool creationInterdite) {
  if (creationInterdite || !FBaseXiZK || !FBaseXiZK->XiSousFamille || !FBaseXiZK->XiFamille ||
      !CFAActive(FBaseXiZK->ParametresConfiguration))
    return;
  const uint32_t cfa = FBaseXiZK->XiFamille->NumeroFamilleCFA();
  if (cfa == 0) return;
  IStockageSousFamille& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceSousFamille();
  for (const char* nom : {"T1", "T2", "T3", "A1", "A2"}) {
    if (FBaseXiZK->XiSousFamille->ChercherParFamilleEtNom(cfa, nom) != 0) continue;
    try {
      service.Creer(nom, cfa);
    } catch (const std::exception& e) {
      IgnorerException(e, "sous-famille CFA standard non créée");
    }
  }
}

// ---- Internships ----

namespace {
// The references of an internship in a stored layout: memory field, stored field, table (all optional).
template <class N>
std::vector<std::tuple<uint32_t TypeStage::*, uint32_t N::*, TXiClientServeur_*>> ReferencesStage(TBaseXiZK* b) {
  std::vector<std::tuple<uint32_t TypeStage::*, uint32_t N::*, TXiClientServeur_*>> r = {
      {&TypeStage::NumeroEtudiant, &N::NumeroEtudiant, b->XiEleve},
      {&TypeStage::NumeroEntreprise, &N::NumeroEntreprise, b->XiEntreprise},
      {&TypeStage::NumeroMaitreDeStage, &N::NumeroMaitreDeStage, b->XiMaitreDeStage}};
  if constexpr (requires { &N::NumeroEnseignantTuteur; }) {
    r.emplace_back(&TypeStage::NumeroEnseignantTuteur, &N::NumeroEnseignantTuteur, b->XiRessource);
    r.emplace_back(&TypeStage::NumeroEnseignantResponsable, &N::NumeroEnseignantResponsable, b->XiRessource);
  }
  return r;
}
}  // namespace

void TNetStage::NetVersArticle(const TypeNetStage& net, TypeStage& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  for (const auto& [numero, ident, table] : ReferencesStage<TypeNetStage>(BaseXiZK()))
    a.*numero = Lire(table, net.*ident, RegleOptionnelle, erreurs);
  a.Devise = static_cast<TypeDevise>(net.Devise);
}

void TNetStage::ArticleVersNet(const TypeStage& a, TypeNetStage& net, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  for (const auto& [numero, ident, table] : ReferencesStage<TypeNetStage>(BaseXiZK()))
    net.*ident = Ecrire(table, a.*numero, RegleOptionnelle, erreurs);
  net.Devise = a.Devise;
}

bool TNetStage::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_STAGE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  for (const char* nom : {"IDENTETUDIANT", "IDENTENTREPRISE", "IDENTMAITREDESTAGE"})
    Colonne<TStructureChampReference>(t, nom, false);
  Colonne<TStructureChampChaine>(t, "SUJET", 60);
  for (const char* nom : {"IDENTENSEIGNANTTUTEUR", "IDENTENSEIGNANTRESPONSABLE"})
    Colonne<TStructureChampReference>(t, nom, false);
  Colonne<TStructureChampDouble>(t, "REMUNERATION", false);
  Colonne<TStructureChampChaine>(t, "DEVISE", 30);
  t.SetContraintePK("PK_ZEK_STAGE", {"IDENT"});
  const TStructureTable* ressources = DescriptionTable(tables, "TXiRessource");
  t.AjouterContrainteFK("FK_STAGEETUDIANT", "IDENTETUDIANT", DescriptionTable(tables, "TXiEleve"));
  t.AjouterContrainteFK("FK_STAGEENTREPRISE", "IDENTENTREPRISE", DescriptionTable(tables, "TXiEntreprise"));
  t.AjouterContrainteFK("FK_STAGEMAITREDESTAGE", "IDENTMAITREDESTAGE", DescriptionTable(tables, "TXiMaitreDeStage"));
  t.AjouterContrainteFK("FK_STAGEENSEIGNANTTUTEUR", "IDENTENSEIGNANTTUTEUR", ressources);
  t.AjouterContrainteFK("FK_STAGEENSEIGNANTRESPONSABLE", "IDENTENSEIGNANTRESPONSABLE", ressources);
  t.AjouterIndex("IX_ZEK_STAGE", false, {"IDENTETUDIANT"});
  return true;
}

void TNetStage::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetStage& net) {
  ValeurColonne(c, "IDENT", int64_t{net.Ident});
  ValeurColonne(c, "IDENTETUDIANT", int64_t{net.NumeroEtudiant});
  ValeurColonne(c, "IDENTENTREPRISE", int64_t{net.NumeroEntreprise});
  ValeurColonne(c, "IDENTMAITREDESTAGE", int64_t{net.NumeroMaitreDeStage});
  ValeurColonne(c, "SUJET", net.Sujet);
  ValeurColonne(c, "IDENTENSEIGNANTTUTEUR", int64_t{net.NumeroEnseignantTuteur});
  ValeurColonne(c, "IDENTENSEIGNANTRESPONSABLE", int64_t{net.NumeroEnseignantResponsable});
  ValeurColonne(c, "REMUNERATION", net.RemunerationMensuelle);
  ValeurColonne(c, "DEVISE", TexteDevise(net.Devise));
}

void TNetStageAvant11_0_2::NetVersArticle(const TypeNetStageAvant11_0_2& net, TypeStage& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(net, a);
  for (const auto& [numero, ident, table] : ReferencesStage<TypeNetStageAvant11_0_2>(b))
    a.*numero = Lire(table, net.*ident, RegleOptionnelle, erreurs);
  a.NumeroEnseignantTuteur = 0;
  a.NumeroEnseignantResponsable = 0;
  a.RemunerationMensuelle = 0;
  a.Devise = b->ParametresConfiguration ? b->ParametresConfiguration->GetDeviseCoutHoraire() : DCH_Euro;
}

// ---- Course typologies ----

void TNetTypologieCours::NetVersArticle(const TypeNetTypologieCours& net, TypeTypologieCours& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
  a.AppelObligatoire = static_cast<TypeAppelObligTypologieCours>(net.AppelObligatoire);
}

void TNetTypologieCours::ArticleVersNet(const TypeTypologieCours& a, TypeNetTypologieCours& net, TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
  net.AppelObligatoire = a.AppelObligatoire;
}

bool TNetTypologieCours::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_TYPOLOGIECOURS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampCouleur>(t, "COULEUR", false);
  Colonne<TStructureChampChaine>(t, "NOM", 13, true);
  Colonne<TStructureChampInteger>(t, "DUREE", false);
  Colonne<TStructureChampBoolean>(t, "APPELOBLIGATOIRE");
  t.SetContraintePK("PK_ZEK_TYPOLOGIECOURS", {"IDENT"});
  t.AjouterIndex("IX_ZEK_TYPOLOGIECOURS", true, {"NOM"});
  return true;
}

void TNetTypologieCours::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetTypologieCours& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "APPELOBLIGATOIRE", net.AppelObligatoire == aotcOui);
}

void TGestionnaireArticlesInitiauxTypologieCours::VerifierArticlesParDefaut(bool creationInterdite) {
  if (!FBaseXiZK || !FBaseXiZK->XiTypologieCours) return;
  TXiTypologieCours* typologies = FBaseXiZK->XiTypologieCours;
  const std::string aucun = TXiTypologieCours::LibelleAucun();
  uint32_t numero = typologies->ChercherParNom(aucun);
  if (numero == 0 && !creationInterdite) {
    try {
      numero = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceTypologieCours().Creer(aucun);
    } catch (const std::exception& e) {
      IgnorerException(e, "typologie « aucun » non créée");
    }
  }
  if (numero == 0) return;
  typologies->ProtegerArticle(numero);
  typologies->NumeroTypologieParDefaut = numero;
}

void TGestionnaireArticlesInitiauxTypologieCours::AjouterArticlesInitiaux(uint32_t nombreAvant) {
  if (nombreAvant != 0 || !FBaseXiZK || !FBaseXiZK->XiTypologieCours) return;
  IStockageTypologieCours& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceTypologieCours();
  for (const TChaineRessource* texte : {&NetTableZK_Typologies_RS_Cours, &NetTableZK_Typologies_RS_TD,
                                        &NetTableZK_Typologies_RS_TP, &NetTableZK_Typologies_RS_Option}) {
    const std::string nom = LireChaine(*texte);
    if (FBaseXiZK->XiTypologieCours->ChercherParNom(nom) != 0) continue;
    try {
      service.Creer(nom);
    } catch (const std::exception& e) {
      IgnorerException(e, "typologie standard non créée");
    }
  }
}

// ---- Instanciators ----

TNetXi* TInstanciateurSousFamille::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = netBase->InscrireTable<TNetSousFamille>(base->XiSousFamille, {}, "SOUSFAMILLE");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiSousFamille::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxSousFamille>(base)));
  return net;
}

TNetXi* TInstanciateurStage::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetStage, TAncienneStructure<TNetStageAvant11_0_2, 11, 0, 2>>(netBase, base->XiStage,
                                                                                             {10, 0, 0, 0}, "STAGE");
}

TNetXi* TInstanciateurTypologieCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = netBase->InscrireTable<TNetTypologieCours>(base->XiTypologieCours, {}, "TYPOLOGIECOURS");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiTypologieCours::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxTypologieCours>(base)));
  return net;
}

}  // namespace korvo
