#include "planning/stockage/NetTableZK_Sites.h"

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/ChaineCourteNet.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "serialisation/Valeurs/Times.h"

namespace korvo {

namespace {

// Weeks 1 to 41: the application domain of a status stored without one.
TypeDomaine DomaineApplicationLu(const TypeDomaine& stocke) {
  return stocke.EstVide() ? TypeDomaine::Intervalle(1, 41) : stocke;
}
}  // namespace

// ---- Sites ----

void TNetSite::NetVersArticle(const TypeNetSite& net, TypeSite& a, TRef<IResultat>&) { CopierChampsCommuns(net, a); }

void TNetSite::ArticleVersNet(const TypeSite& a, TypeNetSite& net, TRef<IResultat>&) { CopierChampsCommuns(a, net); }

bool TNetSite::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_SITE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 30, true);
  Colonne<TStructureChampCouleur>(t, "COULEUR", false);
  Colonne<TStructureChampBoolean>(t, "PARDEFAUT");
  t.SetContraintePK("PK_ZEK_SITE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_SITE", true, {"NOM"});
  return true;
}

void TNetSiteAvant11_0_0::NetVersArticle(const TypeNetSiteAvant11_0_0& net, TypeSite& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.Nom = TexteChaineCourte(net.Nom, erreurs, GetNom());
}

void TNetSiteAvant8_0_6::NetVersArticle(const TypeNetSiteAvant8_0_6& net, TypeSite& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.Nom = TexteChaineCourte(net.Nom, erreurs, GetNom());
  a.EstParDefaut = a.Nom == LireChaine(NetTableZK_Sites_RS_Principal);
}

void TGestionnaireArticlesInitiauxSite::VerifierArticlesParDefaut(bool creationInterdite) {
  if (creationInterdite || !FBaseXiZK || !FBaseXiZK->XiSite || FBaseXiZK->XiSite->NumeroParDefaut(false) != 0) return;
  TXiSite* sites = FBaseXiZK->XiSite;
  TypeSite site;
  sites->InitialiserArticle(site);
  site.Nom = LireChaine(NetTableZK_Sites_RS_Principal);
  site.Couleur = CouleurSiteParDefaut;
  site.EstParDefaut = true;
  sites->CreerArticle(site);
}

// ---- Journeys ----

void TNetTrajetSite::NetVersArticle(const TypeNetTrajetSite& net, TypeTrajetSite& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroSiteA = Lire(BaseXiZK()->XiSite, net.IdentSiteA, RegleObligatoire, erreurs);
  a.NumeroSiteB = Lire(BaseXiZK()->XiSite, net.IdentSiteB, RegleObligatoire, erreurs);
  a.DureeTrajet = net.DureeTrajet;
}

void TNetTrajetSite::ArticleVersNet(const TypeTrajetSite& a, TypeNetTrajetSite& net, TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentSiteA = Ecrire(BaseXiZK()->XiSite, a.NumeroSiteA, RegleObligatoire, erreurs);
  net.IdentSiteB = Ecrire(BaseXiZK()->XiSite, a.NumeroSiteB, RegleObligatoire, erreurs);
  net.DureeTrajet = a.DureeTrajet;
}

bool TNetTrajetSite::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_TRAJETSITE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTSITEA", true);
  Colonne<TStructureChampReference>(t, "IDENTSITEB", true);
  Colonne<TStructureChampInteger>(t, "DUREETRAJET", false);
  t.SetContraintePK("PK_ZEK_TRAJETSITE", {"IDENT"});
  t.AjouterContrainteFK("FK_TRAJETSITESITEA", "IDENTSITEA", DescriptionTable(tables, "TXiSite"));
  t.AjouterContrainteFK("FK_TRAJETSITESITEB", "IDENTSITEB", DescriptionTable(tables, "TXiSite"));
  t.AjouterIndex("IX_ZEK_TRAJETSITE", true, {"IDENTSITEA", "IDENTSITEB"});
  return true;
}

void TGestionnaireArticlesInitiauxTrajetSite::VerifierArticlesParDefaut(bool creationInterdite) {
  if (creationInterdite || !FBaseXiZK || !FBaseXiZK->XiSite || !FBaseXiZK->XiTrajetSite) return;
  TXiSite* sites = FBaseXiZK->XiSite;
  TXiTrajetSite* trajets = FBaseXiZK->XiTrajetSite;
  const uint32_t defaut = sites->NumeroParDefaut(false);
  // Without a default site no journey is made (one of its ends would be no site).
  if (defaut == 0) return;
  const auto creer = [&](uint32_t a, uint32_t b) {
    if (trajets->Chercher(a, b) != 0) return;
    TypeTrajetSite trajet;
    trajets->InitialiserArticle(trajet);
    trajet.NumeroSiteA = a;
    trajet.NumeroSiteB = b;
    trajet.DureeTrajet = 0;
    trajets->CreerArticle(trajet);
  };
  std::vector<uint32_t> autres;
  for (uint32_t site : *sites)
    if (site != defaut) autres.push_back(site);
  for (uint32_t site : autres) {
    creer(defaut, site);
    creer(site, defaut);
  }
}

// ---- Situations ----

void TNetSituation::NetVersArticle(const TypeNetSituation& net, TypeSituation& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
}

void TNetSituation::ArticleVersNet(const TypeSituation& a, TypeNetSituation& net, TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetSituation::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_SITUATION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 50);
  t.SetContraintePK("PK_ZEK_SITUATION", {"IDENT"});
  t.AjouterIndex("IX_ZEK_SITUATION", true, {"LIBELLE"});
  return true;
}

// ---- Teacher statuses ----

void TNetStatutProfesseur::NetVersArticle(const TypeNetStatutProfesseur& net, TypeStatutProfesseur& a,
                                          TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
  a.DomaineApplication = DomaineApplicationLu(net.DomaineApplication);
}

void TNetStatutProfesseur::ArticleVersNet(const TypeStatutProfesseur& a, TypeNetStatutProfesseur& net,
                                          TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetStatutProfesseur::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_STATUTPROFESSEUR");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 30, true);
  for (const char* nom : {"QUOTITE", "T1", "T2FORFAIT", "T3"}) Colonne<TStructureChampInteger>(t, nom, false);
  Colonne<TStructureChampBoolean>(t, "DEFAUT");
  for (const char* nom : {"QUOTITEHEBDOMADAIRE", "MAXT1PARSEMAINE", "MAXT1PARCYCLE"})
    Colonne<TStructureChampInteger>(t, nom, false);
  Colonne<TStructureChampDomaine>(t, "DOMAINEAPPLICATION", false);
  t.SetContraintePK("PK_ZEK_STATUTPROFESSEUR", {"IDENT"});
  t.AjouterIndex("IX_ZEK_STATUTPROFESSEUR", true, {"NOM"});
  return true;
}

void TNetStatutProfesseurAvant11_0_0::NetVersArticle(const TypeNetStatutProfesseurAvant11_0_0& net,
                                                     TypeStatutProfesseur& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.Nom = TexteChaineCourte(net.Nom, erreurs, GetNom());
  for (int32_t* quotite :
       {&a.Quotite, &a.T1, &a.T2Forfait, &a.T3, &a.QuotiteHebdomadaire, &a.MaxT1ParSemaine, &a.MaxT1ParCycle})
    *quotite = TCustomTime::CentihourToMinute(*quotite);
  a.DomaineApplication = DomaineApplicationLu(net.DomaineApplication);
}

void TGestionnaireArticlesInitiauxStatutProfesseur::VerifierArticlesParDefaut(bool creationInterdite) {
  if (!FBaseXiZK || !FBaseXiZK->XiStatutProfesseur) return;
  TXiStatutProfesseur* statuts = FBaseXiZK->XiStatutProfesseur;
  IStockageStatutProfesseur& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceStatutProfesseur();
  struct Statut {
    const char* nom;
    int32_t quotite, t1, t3;
  };
  // In hours: 1435 a year, 840, 882 or 924 of teaching, 184.5 of T3.
  static constexpr Statut kStatuts[] = {{"PEG", 86100, 50400, 11070},
                                        {"PETT", 86100, 50400, 11070},
                                        {"PEPTP électricité", 86100, 52920, 11070},
                                        {"PEPTP autre", 86100, 55440, 11070},
                                        {"Formateur EPS", 86100, 55440, 11070},
                                        {"Educateur sportif", 86100, 55440, 11070}};
  for (const Statut& s : kStatuts) {
    uint32_t numero = statuts->ChercherParNom(s.nom);
    if (numero == 0 && !creationInterdite) {
      try {
        numero = service.Creer(s.nom, s.quotite, s.t1, s.t3);
      } catch (const std::exception& e) {
        IgnorerException(e, "statut de professeur standard non créé");
      }
    }
    if (numero != 0) statuts->ProtegerArticle(numero);
  }
  if (statuts->NumeroParDefaut() != 0) return;
  try {
    service.ModifierDefaut(statuts->ChercherParNom("PEG"), true);
  } catch (const std::exception& e) {
    IgnorerException(e, "statut de professeur par défaut non défini");
  }
}

// ---- Instanciators ----

TNetXi* TInstanciateurSite::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetSite, TAncienneStructure<TNetSiteAvant8_0_6, 8, 0, 6>,
                                     TAncienneStructure<TNetSiteAvant11_0_0, 11, 0, 0>>(netBase, base->XiSite,
                                                                                        {5, 0, 0, 0}, "SITE");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiSite::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxSite>(base)));
  return net;
}

TNetXi* TInstanciateurTrajetSite::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = netBase->InscrireTable<TNetTrajetSite>(base->XiTrajetSite, {5, 0, 0, 0}, "TRAJETSITE");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiTrajetSite::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxTrajetSite>(base)));
  return net;
}

TNetXi* TInstanciateurSituation::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetSituation>(base->XiSituation, {8, 0, 0, 0}, "SIT") : nullptr;
}

TNetXi* TInstanciateurStatutProfesseur::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net =
      InscrireSelonVersion<TNetStatutProfesseur, TAncienneStructure<TNetStatutProfesseurAvant11_0_0, 11, 0, 0>>(
          netBase, base->XiStatutProfesseur, {}, "STATUTPROFESSEUR");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiStatutProfesseur::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxStatutProfesseur>(base)));
  return net;
}

}  // namespace korvo
