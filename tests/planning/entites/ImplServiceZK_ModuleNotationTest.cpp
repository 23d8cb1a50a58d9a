// The grading-module service: creation for a class, a TD or an option (the class holds it, the resource's periods come
// with it), positions kept 0..n-1 through moves and deletions, the ECTS bounds, the periods and their roundings,
// number 0 refused, the deletion's cascade, refused writes that leave the base as it was, and the callers' checks.
#include "planning/entites/ImplServiceZK_ModuleNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

// Class 3A with TD G1 and option Latin in its partitions, TD G2 outside any, teacher Prof; calendar of P1, P2, P3:
// 3A in P1, G1 in P2 and P3.
class ServiceModuleNotation : public EntitesServies {
 protected:
  ServiceModuleNotation() {
    AppelEnTransaction(*Xi, [&] {
      Classe3A = P->Ressource(korvo::Classe, "3A");
      G1 = P->Ressource(TD, "G1");
      P->Partie(P->Partition(Classe3A, "Langues"), G1);
      Latin = P->Ressource(Option, "Latin");
      P->Partie(P->Partition(Classe3A, "Options"), Latin);
      G2 = P->Ressource(TD, "G2");
      Prof = P->Ressource(Professeur, "Prof");
      TypeCalendrierNotation calendrier;
      calendrier.Libelle = "Trimestres";
      const uint32_t c = Xi->XiCalendrierNotation->CreerArticle(calendrier);
      for (const char* libelle : {"P1", "P2", "P3"}) {
        TypePeriodeNotation periode;
        periode.Libelle = libelle;
        periode.NumeroCalendrierNotation = c;
        Periodes.push_back(Xi->XiPeriodeNotation->CreerArticle(periode));
      }
      for (const auto& [r, p] : {std::pair{Classe3A, Periodes[0]}, {G1, Periodes[1]}, {G1, Periodes[2]}}) {
        TypeRelationRessourcePeriodeNotation rp;
        Xi->XiRelationRessourcePeriodeNotation->InitialiserArticle(rp);
        rp.NumeroRessource = r;
        rp.NumeroPeriodeNotation = p;
        Xi->XiRelationRessourcePeriodeNotation->CreerArticle(rp);
      }
    });
  }
  uint32_t Module(const std::string& ALibelle, uint32_t ARessource) {
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { Service->Creer(ALibelle, ARessource, n); }), "");
    return n;
  }
  const TypeModuleNotation& Lire(uint32_t AModule) { return *Xi->XiModuleNotation->Contenu(AModule); }
  // The modules of the class, by position, and their positions.
  V ParOrdre() {
    V modules;
    for (uint32_t n : Xi->XiModuleNotation->Numeros())
      if (Lire(n).NumeroRessource == Classe3A) modules.push_back(n);
    std::sort(modules.begin(), modules.end(), [&](uint32_t a, uint32_t b) { return Lire(a).Ordre < Lire(b).Ordre; });
    return modules;
  }
  V Positions() {
    V ordres;
    for (uint32_t n : ParOrdre()) ordres.push_back(Lire(n).Ordre);
    return ordres;
  }
  V PeriodesDe(uint32_t AModule) {
    V periodes = Xi->XiRelationPeriodeNotationModuleNotation->ListePeriodesDeModule(AModule);
    std::sort(periodes.begin(), periodes.end());
    return periodes;
  }
  uint32_t Relation(uint32_t AModule, uint32_t APeriode) {
    return Xi->XiRelationPeriodeNotationModuleNotation->TrouverRelation(APeriode, AModule);
  }
  uint64_t Empreinte() { return EmpreintePlanning(*Xi); }

  TRef<IServiceModuleNotation> Service{korvo::ServiceModuleNotation(*Liste)};
  uint32_t Classe3A = 0, G1 = 0, Latin = 0, G2 = 0, Prof = 0;
  V Periodes;
};

TEST_F(ServiceModuleNotation, ContratEtAccesseurs) {
  TXiClientServeur_* m = Xi->XiModuleNotation;
  TXiClientServeur_* p = Xi->XiPeriodeNotation;
  VerifierContrat<IServiceModuleNotation>(
      "{A4832D2E-1F1A-47B4-BEF9-51430BDABD14}",
      {"Creer", "ModifierLibelle", "ModifierNombrePointECTS", "ModifierMoyenneSeuilECTS", "ModifierCoefficient",
       "ModifierCoefficientTableau", "ModifierOrdre", "AjouterPeriodeNotation", "AjouterPeriodesNotationTableau",
       "EnleverPeriodeNotation", "EnleverPeriodesNotationTableau", "ModifierArrondiEleveDePeriodeNotation",
       "ModifierArrondiEleveDePeriodeNotationTableau", "ModifierArrondiGeneralDePeriodeNotation",
       "ModifierArrondiGeneralDePeriodeNotationTableau", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroRessource", Xi->XiRessource},
       {"Creer", "ANumeroCree", m},
       {"ModifierLibelle", "ANumeroModuleNotation", m},
       {"ModifierNombrePointECTS", "ANumerosModulesNotation.Elements", m},
       {"ModifierMoyenneSeuilECTS", "ANumerosModulesNotation.Elements", m},
       {"ModifierCoefficient", "ANumeroModuleNotation", m},
       {"ModifierCoefficientTableau", "ANumerosModulesNotation.Elements", m},
       {"ModifierOrdre", "ANumeroModuleNotation", m},
       {"AjouterPeriodeNotation", "ANumeroModuleNotation", m},
       {"AjouterPeriodeNotation", "ANumeroPeriodeNotation", p},
       {"AjouterPeriodeNotation", "ANumeroCree", Xi->XiRelationPeriodeNotationModuleNotation},
       {"AjouterPeriodesNotationTableau", "ANumerosModulesNotation.Elements", m},
       {"AjouterPeriodesNotationTableau", "ANumerosPeriodesNotation.Elements", p},
       {"EnleverPeriodeNotation", "ANumeroModuleNotation", m},
       {"EnleverPeriodeNotation", "ANumeroPeriodeNotation", p},
       {"EnleverPeriodesNotationTableau", "ANumerosModulesNotation.Elements", m},
       {"EnleverPeriodesNotationTableau", "ANumerosPeriodesNotation.Elements", p},
       {"ModifierArrondiEleveDePeriodeNotation", "ANumeroModuleNotation", m},
       {"ModifierArrondiEleveDePeriodeNotation", "ANumeroPeriodeNotation", p},
       {"ModifierArrondiEleveDePeriodeNotationTableau", "ANumerosModulesNotation.Elements", m},
       {"ModifierArrondiEleveDePeriodeNotationTableau", "ANumeroPeriodeNotation", p},
       {"ModifierArrondiGeneralDePeriodeNotation", "ANumeroModuleNotation", m},
       {"ModifierArrondiGeneralDePeriodeNotation", "ANumeroPeriodeNotation", p},
       {"ModifierArrondiGeneralDePeriodeNotationTableau", "ANumerosModulesNotation.Elements", m},
       {"ModifierArrondiGeneralDePeriodeNotationTableau", "ANumeroPeriodeNotation", p},
       {"Supprimer", "ANumeroModuleNotation", m},
       {"SupprimerTableau", "ATableauModulesNotation.Elements", m}});
  ASSERT_NE(dynamic_cast<TServiceModuleNotation*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceModuleNotation(*Xi).get(), Service.get());
}

// A class's modules go last in turn; a TD's and an option's belong to the class and take the TD's (option's) periods.
TEST_F(ServiceModuleNotation, CreationSelonLaRessource) {
  struct TCas {
    const char* Libelle;
    uint32_t Ressource;
    uint32_t Ordre;
    V Periodes;
  };
  const TCas cas[] = {{"Français", Classe3A, 0, {Periodes[0]}},
                      {"Maths", Classe3A, 1, {Periodes[0]}},
                      {"Sciences", Classe3A, 2, {Periodes[0]}},
                      {"Anglais", G1, 3, {Periodes[1], Periodes[2]}},
                      {"Latin", Latin, 4, {}}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Libelle);
    const uint32_t n = Module(c.Libelle, c.Ressource);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Lire(n).NumeroRessource, Classe3A);
    EXPECT_EQ(Lire(n).Libelle, c.Libelle);
    EXPECT_EQ(Lire(n).Ordre, c.Ordre);
    EXPECT_EQ(PeriodesDe(n), c.Periodes);
  }
  EXPECT_EQ(RequetesZK(*Xi)->Notation->ModulesNotationParOrdre(Classe3A), ParOrdre());
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiModuleNotation,
      {{"professeur", [&] { Service->Creer("Histoire", Prof, cree); }, "TResultatBaseModificationImpossible"},
       {"ressource 0", [&] { Service->Creer("Histoire", 0, cree); }, "TResultatBaseModificationImpossible"},
       {"TD sans classe", [&] { Service->Creer("Histoire", G2, cree); }, "TResultatBaseModificationImpossible"},
       {"libellé vide", [&] { Service->Creer("", Classe3A, cree); }, "TResultatBaseCreationImpossible"}});
}

// Moves keep the positions 0..n-1: the modules between close up; the own position writes nothing; past the last is
// refused; a deletion closes the gap.
TEST_F(ServiceModuleNotation, PositionsSansTrou) {
  const uint32_t a = Module("A", Classe3A), b = Module("B", Classe3A), c = Module("C", Classe3A),
                 d = Module("D", Classe3A);
  struct TCas {
    uint32_t Module, Ordre;
    V Attendu;
  };
  const TCas cas[] = {
      {a, 3, {b, c, d, a}}, {a, 0, {a, b, c, d}}, {d, 1, {a, d, b, c}}, {b, 3, {a, d, c, b}}, {c, 1, {a, c, d, b}}};
  for (const TCas& k : cas) {
    SCOPED_TRACE(std::to_string(k.Module) + " en " + std::to_string(k.Ordre));
    EXPECT_EQ(Refus([&] { Service->ModifierOrdre(k.Module, k.Ordre); }), "");
    EXPECT_EQ(ParOrdre(), k.Attendu);
    EXPECT_EQ(Positions(), (V{0, 1, 2, 3}));
  }
  // Its own position: nothing written (a refusing store would fail any write).
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  Xi->XiModuleNotation->SetDelegue(refus.get());
  EXPECT_EQ(Refus([&] { Service->ModifierOrdre(c, 1); }), "");
  Xi->XiModuleNotation->SetDelegue(nullptr);
  EXPECT_EQ(refus->Ecritures, 0);
  VerifierRefus(Xi->XiModuleNotation,
                {{"après la dernière", [&] { Service->ModifierOrdre(a, 4); }, "TResultatBaseModificationImpossible"},
                 {"module 0", [&] { Service->ModifierOrdre(0, 0); }, "Exception: Article inexistant"}});
  // Deleting the first: the others hold 0..2, in their order.
  EXPECT_EQ(Refus([&] { Service->Supprimer(a); }), "");
  EXPECT_EQ(ParOrdre(), (V{c, d, b}));
  EXPECT_EQ(Positions(), (V{0, 1, 2}));
  EXPECT_EQ(Refus([&] { Service->Supprimer(d); }), "");
  EXPECT_EQ(ParOrdre(), (V{c, b}));
  EXPECT_EQ(Positions(), (V{0, 1}));
}

TEST_F(ServiceModuleNotation, ChampsEtBornesECTS) {
  const uint32_t m = Module("Maths", Classe3A);
  EXPECT_EQ(Refus([&] { Service->ModifierLibelle(m, "Mathématiques"); }), "");
  EXPECT_EQ(Refus([&] { Service->ModifierCoefficient(m, 512); }), "");
  EXPECT_EQ(Lire(m).Libelle, "Mathématiques");
  EXPECT_EQ(Lire(m).Coefficient, 512);
  struct TCas {
    const char* Cas;
    int32_t Points;
    uint16_t Seuil;
    bool PointsAcceptes, SeuilAccepte;
  };
  const TCas cas[] = {{"bornes hautes", 500, 10 * 256, true, true},
                      {"au-delà", 501, static_cast<uint16_t>(-1), false, false},
                      {"négatif, code -2", -1, static_cast<uint16_t>(-2), true, true},
                      {"zéro, code -7", 0, static_cast<uint16_t>(-7), true, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    const TypeModuleNotation avant = Lire(m);
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = Service->ModifierNombrePointECTS({m}, c.Points, OOT_ContinuerSiErreur); });
    EXPECT_EQ(TBilanTableau(r).Echecs, c.PointsAcceptes ? V{} : V{m});
    EXPECT_EQ(Lire(m).NombrePointsECTS, c.PointsAcceptes ? c.Points : avant.NombrePointsECTS);
    AppelEnTransaction(*Xi, [&] { r = Service->ModifierMoyenneSeuilECTS({m}, c.Seuil, OOT_ContinuerSiErreur); });
    EXPECT_EQ(TBilanTableau(r).Echecs, c.SeuilAccepte ? V{} : V{m});
    EXPECT_EQ(Lire(m).MoyenneSeuilECTS, c.SeuilAccepte ? c.Seuil : avant.MoyenneSeuilECTS);
  }
  // Under OOT_AnnulerSiErreur the refusal of one undoes the batch.
  const uint32_t f = Module("Français", Classe3A);
  EXPECT_EQ(Refus([&] {
              std::ignore = Service->ModifierNombrePointECTS({f, m}, 501, OOT_AnnulerSiErreur);
            }),
            "TResultatBaseModificationTableauPartielle");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierCoefficientTableau({f, m, f}, 128, OOT_ContinuerSiErreur); });
  EXPECT_FALSE(r);  // nothing to report
  EXPECT_EQ(Lire(m).Coefficient, 128);
  EXPECT_EQ(Lire(f).Coefficient, 128);
  // Module 0 and a missing one are refused by every modification.
  for (uint32_t n : {0u, f + m + 100}) {
    SCOPED_TRACE(n);
    VerifierRefus(Xi->XiModuleNotation,
                  {{"libellé", [&] { Service->ModifierLibelle(n, "X"); }, "Exception: Article inexistant"},
                   {"coefficient", [&] { Service->ModifierCoefficient(n, 256); }, "Exception: Article inexistant"},
                   {"points", [&] { std::ignore = Service->ModifierNombrePointECTS({n}, 10, OOT_AnnulerSiErreur); },
                    "TResultatBaseModificationTableauPartielle"},
                   {"seuil", [&] { std::ignore = Service->ModifierMoyenneSeuilECTS({n}, 256, OOT_AnnulerSiErreur); },
                    "TResultatBaseModificationTableauPartielle"}});
  }
}

TEST_F(ServiceModuleNotation, PeriodesEtArrondis) {
  const uint32_t m = Module("Maths", Classe3A);  // with P1
  const uint32_t p1 = Periodes[0], p2 = Periodes[1], p3 = Periodes[2];
  const uint32_t r1 = Relation(m, p1);
  ASSERT_NE(r1, 0u);
  // A period the module already has: 0, nothing created.
  uint32_t cree = 1;
  const auto avant = Articles(Xi->XiRelationPeriodeNotationModuleNotation);
  EXPECT_EQ(Refus([&] { Service->AjouterPeriodeNotation(m, p1, cree); }), "");
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Articles(Xi->XiRelationPeriodeNotationModuleNotation), avant);
  EXPECT_EQ(Refus([&] { Service->AjouterPeriodeNotation(m, p2, cree); }), "");
  EXPECT_EQ(cree, Relation(m, p2));
  EXPECT_EQ(PeriodesDe(m), (V{p1, p2}));
  // Roundings, single and batch.
  EXPECT_EQ(Refus([&] { Service->ModifierArrondiEleveDePeriodeNotation(m, p1, PointSuperieur); }), "");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Service->ModifierArrondiGeneralDePeriodeNotationTableau({m}, p2, DemiPointLePlusProche, OOT_ContinuerSiErreur);
  });
  EXPECT_TRUE(TBilanTableau(r).Echecs.empty());
  EXPECT_EQ(Xi->XiRelationPeriodeNotationModuleNotation->Contenu(r1)->ArrondiEleve, PointSuperieur);
  EXPECT_EQ(Xi->XiRelationPeriodeNotationModuleNotation->Contenu(Relation(m, p2))->ArrondiGeneral,
            DemiPointLePlusProche);
  // Number 0, a missing relation: "Article inexistant", nothing changed.
  VerifierRefus(
      Xi->XiRelationPeriodeNotationModuleNotation,
      {{"module 0", [&] { Service->AjouterPeriodeNotation(0, p3, cree); }, "Exception: Article inexistant"},
       {"période 0", [&] { Service->AjouterPeriodeNotation(m, 0, cree); }, "Exception: Article inexistant"},
       {"arrondi sans relation", [&] { Service->ModifierArrondiEleveDePeriodeNotation(m, p3, PointSuperieur); },
        "Exception: Article inexistant"},
       {"arrondi période 0", [&] { Service->ModifierArrondiGeneralDePeriodeNotation(m, 0, PointSuperieur); },
        "Exception: Article inexistant"},
       {"retrait sans relation", [&] { Service->EnleverPeriodeNotation(m, p3); }, "Exception: Article inexistant"},
       {"tableau d'arrondis",
        [&] {
          std::ignore =
              Service->ModifierArrondiEleveDePeriodeNotationTableau({m}, p3, PointSuperieur, OOT_AnnulerSiErreur);
        },
        "TResultatBaseSuppressionTableauPartielle"}});
  // The batches: a module fails at its first failing period, the others go on.
  const uint32_t f = Module("Français", Classe3A);
  AppelEnTransaction(*Xi, [&] { r = Service->AjouterPeriodesNotationTableau({m, f}, {p3, 0}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, (V{m, f}));
  EXPECT_EQ(PeriodesDe(m), (V{p1, p2, p3}));
  AppelEnTransaction(*Xi, [&] {
    r = Service->EnleverPeriodesNotationTableau({m, f}, {p1, p3}, OOT_ContinuerSiErreur);
  });
  EXPECT_TRUE(TBilanTableau(r).Echecs.empty());
  EXPECT_EQ(PeriodesDe(m), V{p2});
  EXPECT_TRUE(PeriodesDe(f).empty());
}

// The deletion takes the services placed directly under the module (through the grading-service service) and the
// module's periods.
TEST_F(ServiceModuleNotation, SuppressionEnCascade) {
  const uint32_t m = Module("Maths", Classe3A), f = Module("Français", Classe3A);
  uint32_t s = 0;
  AppelEnTransaction(*Xi, [&] {
    TypeServiceNotation service;
    service.NumeroMatiere = P->MatiereParDefaut;
    s = Xi->XiServiceNotation->CreerArticle(service);
    TypeRelationServiceNotationModuleNotation rs;
    rs.NumeroServiceNotation = s;
    rs.NumeroModuleNotation = m;
    Xi->XiRelationServiceNotationModuleNotation->CreerArticle(rs);
  });
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({m, m}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, V{m});
  EXPECT_FALSE(Xi->XiModuleNotation->ArticleExiste(m));
  EXPECT_FALSE(Xi->XiServiceNotation->ArticleExiste(s));
  EXPECT_TRUE(Xi->XiRelationServiceNotationModuleNotation->ChercherParNumeroServiceNotation(s).empty());
  EXPECT_TRUE(PeriodesDe(m).empty());
  EXPECT_EQ(ParOrdre(), V{f});
  EXPECT_EQ(Lire(f).Ordre, 0u);
}

// A write the table refuses in the middle of a move, of a deletion or of a creation: the base as it was.
TEST_F(ServiceModuleNotation, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t a = Module("A", Classe3A), b = Module("B", Classe3A);
  Module("C", Classe3A);
  const uint64_t avant = Empreinte();
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  for (int acceptees : {0, 1, 2}) {
    SCOPED_TRACE(acceptees);
    refus->Acceptees = acceptees;
    Xi->XiModuleNotation->SetDelegue(refus.get());
    EXPECT_EQ(Refus([&] { Service->ModifierOrdre(a, 2); }), "Exception: écriture refusée");
    refus->Acceptees = acceptees;
    EXPECT_EQ(Refus([&] { Service->Supprimer(b); }), "Exception: écriture refusée");
    Xi->XiModuleNotation->SetDelegue(nullptr);
    EXPECT_EQ(Empreinte(), avant);
  }
  // The relation written, then the module's period refused.
  Xi->XiRelationPeriodeNotationModuleNotation->SetDelegue(refus.get());
  refus->Acceptees = 0;
  uint32_t cree = 0;
  EXPECT_EQ(Refus([&] { Service->Creer("D", G1, cree); }), "");
  Xi->XiRelationPeriodeNotationModuleNotation->SetDelegue(nullptr);
  EXPECT_TRUE(PeriodesDe(cree).empty());  // the batch's failures are dropped with it
  EXPECT_EQ(Refus([&] { Service->Supprimer(cree); }), "");
  EXPECT_EQ(Empreinte(), avant);
}

TEST_F(ServiceModuleNotation, AppelantsDistants) {
  const uint32_t m = Module("Maths", Classe3A), f = Module("Français", Classe3A);
  const auto avant = Articles(Xi->XiModuleNotation);
  // Without the grading-services right: the label, coefficient and ECTS changes refused, each element of a batch.
  TypeDroitsProfilUtilisateur droits = EnsembleEnDroits(TousLesDroits());
  droits.GererServicesNotation = false;
  Connecter(Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(DroitsEnEnsemble(droits)))));
  EXPECT_THROW(Distant<IServiceModuleNotation>()->ModifierLibelle(m, "X"), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceModuleNotation>()->ModifierCoefficient(m, 512), EResultatAnnulation);
  VerifierTousRefuses(Distant<IServiceModuleNotation>()->ModifierCoefficientTableau({m, f}, 512, OOT_ContinuerSiErreur),
                      {m, f});
  VerifierTousRefuses(Distant<IServiceModuleNotation>()->ModifierNombrePointECTS({m, f}, 5, OOT_ContinuerSiErreur),
                      {m, f});
  VerifierTousRefuses(Distant<IServiceModuleNotation>()->ModifierMoyenneSeuilECTS({m}, 256, OOT_ContinuerSiErreur),
                      {m});
  EXPECT_EQ(Articles(Xi->XiModuleNotation), avant);
  // The rest needs no right: a user who may modify the base moves modules.
  Distant<IServiceModuleNotation>()->ModifierOrdre(f, 0);
  EXPECT_EQ(ParOrdre(), (V{f, m}));
  // A consultation user is held to the guard by every operation that names no right.
  Connecter(Consultation);
  const auto avantConsultation = Articles(Xi->XiModuleNotation);
  uint32_t cree = 0;
  EXPECT_THROW(Distant<IServiceModuleNotation>()->Creer("Histoire", Classe3A, cree), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceModuleNotation>()->ModifierOrdre(m, 0), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceModuleNotation>()->AjouterPeriodeNotation(m, Periodes[1], cree), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceModuleNotation>()->Supprimer(m), EResultatAnnulation);
  VerifierTousRefuses(Distant<IServiceModuleNotation>()->SupprimerTableau({m, f}, OOT_ContinuerSiErreur), {m, f});
  EXPECT_EQ(Articles(Xi->XiModuleNotation), avantConsultation);
  EXPECT_TRUE(PeriodesDe(m) == V{Periodes[0]});
  // A user with every right.
  Connecter(Modification);
  Distant<IServiceModuleNotation>()->ModifierLibelle(m, "Mathématiques");
  Distant<IServiceModuleNotation>()->Creer("Histoire", G1, cree);
  EXPECT_EQ(Lire(m).Libelle, "Mathématiques");
  EXPECT_EQ(Lire(cree).Ordre, 2u);
}

}  // namespace
}  // namespace korvo::tests
