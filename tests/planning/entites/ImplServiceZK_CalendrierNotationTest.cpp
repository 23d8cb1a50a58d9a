// The grading calendars and their periods: the calendars made with their periods (a bare one, the examples, the
// copies), the classes, modules and services a new period inherits, the dates of a class in a period, the automatic
// closing against a clock set here, the deletions' cascades, the batches' elements, the callers' rights and a
// refused write that leaves the tables as they were.
#include "planning/entites/ImplServiceZK_CalendrierNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/entites/ImplServiceZK_PeriodeNotation.h"
#include "planning/entites/ServiceZK_ModuleNotation.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/stockage/NetTableZK_Notation.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;
constexpr TColor A = 0xACE3F5, B = 0xCEF5AC, C = 0xD0ACF5;

// Class 3A with its TD G1; a grading service of 3A and one of G1; a module of 3A. The clock reads day Aujourdhui.
class CalendriersNotation : public EntitesServies {
 protected:
  CalendriersNotation() {
    Premiere = Xi->ParametresTemps->GetPremiereDate();
    Aujourdhui = Premiere + 200;
    Horloge().SetHorloge([this] { return Aujourdhui + 0.5; });
    AppelEnTransaction(*Xi, [&] {
      Classe3A = P->Ressource(korvo::Classe, "3A");
      G1 = P->Ressource(TD, "G1");
      P->Partie(P->Partition(Classe3A, "Groupes"), G1);
      Service3A = ServiceDe(Classe3A);
      ServiceG1 = ServiceDe(G1);
      TypeModuleNotation m;
      Xi->XiModuleNotation->InitialiserArticle(m);
      m.Libelle = "Sciences";
      m.NumeroRessource = Classe3A;
      Module3A = Xi->XiModuleNotation->CreerArticle(m);
    });
  }
  uint32_t ServiceDe(uint32_t ARessource) {
    TypeServiceNotation s;
    Xi->XiServiceNotation->InitialiserArticle(s);
    s.NumeroMatiere = P->MatiereParDefaut;
    const uint32_t n = Xi->XiServiceNotation->CreerArticle(s);
    TypeRelationRessourceServiceNotation rs;
    Xi->XiRelationRessourceServiceNotation->InitialiserArticle(rs);
    rs.NumeroServiceNotation = n;
    rs.NumeroRessource = ARessource;
    Xi->XiRelationRessourceServiceNotation->CreerArticle(rs);
    return n;
  }
  // The article of that label, 0 when none.
  template <class X>
  static uint32_t NumeroDe(X* ATable, const std::string& ALibelle) {
    for (uint32_t n : ATable->Numeros())
      if (ATable->Contenu(n)->Libelle == ALibelle) return n;
    return 0;
  }
  TServicePeriodeNotation& Horloge() { return dynamic_cast<TServicePeriodeNotation&>(*Periodes); }
  uint32_t Calendrier(const std::string& ALibelle) {
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { Calendriers->Creer(ALibelle, n); }), "");
    return n;
  }
  uint32_t Periode(const std::string& ALibelle) { return NumeroDe(Xi->XiPeriodeNotation, ALibelle); }
  const TypePeriodeNotation& Lue(uint32_t APeriode) { return *Xi->XiPeriodeNotation->Contenu(APeriode); }
  uint32_t Attacher(uint32_t APeriode, uint32_t ARessource, TDateTime ADebut = {}, TDateTime AFin = {}) {
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { Periodes->AjouterRessource(APeriode, ARessource, ADebut, AFin, n); }), "");
    return n;
  }
  TypeRelationRessourcePeriodeNotation& Relation(uint32_t APeriode, uint32_t ARessource) {
    relation = *Xi->XiRelationRessourcePeriodeNotation->Contenu(
        Xi->XiRelationRessourcePeriodeNotation->TrouverRelation(ARessource, APeriode));
    return relation;
  }
  void Ecrire(uint32_t APeriode, uint32_t ARessource,
              const std::function<void(TypeRelationRessourcePeriodeNotation&)>& F) {
    AppelEnTransaction(*Xi, [&] {
      const uint32_t n = Xi->XiRelationRessourcePeriodeNotation->TrouverRelation(ARessource, APeriode);
      TypeRelationRessourcePeriodeNotation r = *Xi->XiRelationRessourcePeriodeNotation->Contenu(n);
      F(r);
      Xi->XiRelationRessourcePeriodeNotation->ModifierArticle(n, r);
    });
  }
  // The grading tables this service writes.
  auto Etat() {
    return std::tuple(Articles(Xi->XiCalendrierNotation), Articles(Xi->XiPeriodeNotation),
                      Articles(Xi->XiRelationRessourcePeriodeNotation),
                      Articles(Xi->XiRelationPeriodeNotationServiceNotation),
                      Articles(Xi->XiRelationPeriodeNotationModuleNotation));
  }

  TRef<IServiceCalendrierNotation> Calendriers{korvo::ServiceCalendrierNotation(*Liste)};
  TRef<IServicePeriodeNotation> Periodes{korvo::ServicePeriodeNotation(*Liste)};
  TDateTime Premiere, Aujourdhui;
  uint32_t Classe3A = 0, G1 = 0, Service3A = 0, ServiceG1 = 0, Module3A = 0;
  TypeRelationRessourcePeriodeNotation relation;
};

TEST_F(CalendriersNotation, ContratsEtAccesseurs) {
  TXiClientServeur_* c = Xi->XiCalendrierNotation;
  TXiClientServeur_* p = Xi->XiPeriodeNotation;
  TXiClientServeur_* r = Xi->XiRessource;
  VerifierContrat<IServiceCalendrierNotation>(
      "{E56B4721-89A0-46DC-9DC5-021D3A95DCC6}",
      {"Creer", "CreerArticlesExemples", "DupliquerTableau", "ModifierLibelle", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroCree", c},
       {"DupliquerTableau", "ATableauCalendrierNotation.Elements", c},
       {"DupliquerTableau", "ATableauCalendrierNotationDupliques.Elements", c},
       {"ModifierLibelle", "ANumeroCalendrierNotation", c},
       {"Supprimer", "ANumeroCalendrierNotation", c},
       {"SupprimerTableau", "ATableauCalendriersNotation.Elements", c}});
  VerifierContrat<IServicePeriodeNotation>(
      "{8E6C392F-BBB6-4213-B995-BB506F11B7E8}",
      {"Creer",
       "ModifierLibelle",
       "ModifierDateDebut",
       "ModifierDateFin",
       "ModifierAbreviation",
       "ModifierProprio",
       "ModifierProprioTableau",
       "AjouterRessource",
       "AjouterRessourcesTableau",
       "EnleverRessource",
       "EnleverRessourcesTableau",
       "ModifierDateDebutDeRessource",
       "ModifierDateDebutDeRessources",
       "ModifierDateFinDeRessource",
       "ModifierDateFinDeRessources",
       "ModifierDatePublicationReleveDeRessource",
       "ModifierDatePublicationReleveDeRessources",
       "ModifierDatePublicationBulletinDeRessource",
       "ModifierDatePublicationBulletinDeRessources",
       "ModifierCoefficientDeRessource",
       "ModifierCoefficientDeRessources",
       "ModifierArrondiDeRessource",
       "ModifierClotureDeRessource",
       "ModifierClotureDeRessources",
       "ModifierCouleur",
       "ModifierCouleurTableau",
       "Supprimer",
       "SupprimerTableau",
       "CloturerPeriodesEcoulees"},
      {{"Creer", "ANumeroCalendrierNotation", c},
       {"Creer", "ANumeroCree", p},
       {"ModifierLibelle", "ANumeroPeriodeNotation", p},
       {"ModifierProprio", "ANumeroCopieUtilisateur", Xi->XiCopieUtilisateur},
       {"ModifierProprioTableau", "ANumeroCopieUtilisateur", Xi->XiCopieUtilisateur},
       {"ModifierProprioTableau", "ATableauPeriodesNotation.Elements", p},
       {"AjouterRessource", "ANumeroPeriodeNotation", p},
       {"AjouterRessource", "ANumeroRessource", r},
       {"AjouterRessource", "ANumeroCree", Xi->XiRelationRessourcePeriodeNotation},
       {"AjouterRessourcesTableau", "ANumerosPeriodesNotation.Elements", p},
       {"AjouterRessourcesTableau", "ANumerosRessources.Elements", r},
       {"EnleverRessourcesTableau", "ANumerosPeriodesNotation.Elements", p},
       {"ModifierClotureDeRessources", "ANumeroPeriodeNotation", p},
       {"ModifierClotureDeRessources", "ANumerosRessources.Elements", r},
       {"ModifierCouleur", "ANumeroPeriodeNotation", p},
       {"ModifierCouleurTableau", "ATableauPeriodesNotation.Elements", p},
       {"Supprimer", "ANumeroPeriodeNotation", p},
       {"SupprimerTableau", "ATableauPeriodes.Elements", p}});
  ASSERT_NE(dynamic_cast<TServiceCalendrierNotation*>(Calendriers.get()), nullptr);
  EXPECT_EQ(korvo::ServiceCalendrierNotation(*Xi).get(), Calendriers.get());
  EXPECT_EQ(korvo::ServicePeriodeNotation(*Xi).get(), Periodes.get());
  // The default rows' examples go through the same service.
  EXPECT_EQ(
      dynamic_cast<TServiceCalendrierNotation*>(TServicesStockageZK::DeLaBase(Xi.get()).ServiceCalendrierNotation()),
      Calendriers.get());
}

// A bare calendar comes with two half-years; the examples as listed, three periods in no calendar.
TEST_F(CalendriersNotation, CalendriersCreesEtExemples) {
  const uint32_t l = Calendrier("L");
  EXPECT_EQ(Xi->XiCalendrierNotation->Contenu(l)->Libelle, "L");
  EXPECT_EQ(Refus([&] { Calendriers->CreerArticlesExemples(); }), "");
  const struct {
    const char* Periode;
    const char* Calendrier;  // nullptr: none
    int32_t Debut, Fin;      // days from the first date; -1: the zero date
    TColor Couleur;
    const char* Abrev;
  } cas[] = {
      {"L#1", "L", 0, 181, A, ""},
      {"L#2", "L", 182, 363, B, ""},
      {"Semestre 1", "Semestriel 1ere année", 0, 139, A, "S1"},
      {"Semestre 2", "Semestriel 1ere année", 140, 272, B, "S2"},
      {"Semestre 3", "Semestriel 2ème année", 0, 139, A, "S3"},
      {"Semestre 6", "Semestriel 3ème année", 140, 272, B, "S6"},
      {"Semestre 7", "Semestriel 4ème année", 0, 139, A, "S7"},
      {"Semestre 8", "Semestriel 4ème année", 140, 272, B, "S8"},
      {"Trimestre 1", "Trimestriel", 0, 90, A, "T1"},
      {"Trimestre 2", "Trimestriel", 91, 181, B, "T2"},
      {"Trimestre 3", "Trimestriel", 182, 272, C, "T3"},
      {"Partiel 1", nullptr, -1, -1, 8421504, ""},
      {"Partiel 2", nullptr, -1, -1, 8421504, ""},
      {"Examens", nullptr, -1, -1, 8421504, ""},
  };
  auto date = [&](int32_t AJour) { return AJour < 0 ? TDateTime() : Premiere + AJour; };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Periode);
    const uint32_t n = Periode(k.Periode);
    ASSERT_NE(n, 0u);
    const TypePeriodeNotation& p = Lue(n);
    EXPECT_EQ(p.NumeroCalendrierNotation, k.Calendrier ? NumeroDe(Xi->XiCalendrierNotation, k.Calendrier) : 0u);
    EXPECT_EQ(p.DateDebut, date(k.Debut));
    EXPECT_EQ(p.DateFin, date(k.Fin));
    EXPECT_EQ(p.Couleur, k.Couleur);
    EXPECT_EQ(p.Abrev, k.Abrev);
  }
  EXPECT_EQ(Articles(Xi->XiCalendrierNotation).size(), 6u);
  EXPECT_EQ(Articles(Xi->XiPeriodeNotation).size(), 2u + 8u + 3u + 3u);
}

// Copies: the next free copy name, the periods copied with their dates and colours under free names; the copies'
// numbers sorted.
TEST_F(CalendriersNotation, Duplication) {
  const uint32_t l = Calendrier("L");
  const uint32_t k = Calendrier("K");
  EXPECT_EQ(Refus([&] { Periodes->ModifierCouleur(Periode("L#2"), C); }), "");
  V copies;
  EXPECT_EQ(Refus([&] { std::ignore = Calendriers->DupliquerTableau({l, k, l}, copies, OOT_AnnulerSiErreur); }), "");
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_TRUE(std::is_sorted(copies.begin(), copies.end()));
  const struct {
    const char* Calendrier;
    const char* Periode;
    const char* Source;
  } cas[] = {{"L - Copie", "L#1 - Copie", "L#1"},
             {"L - Copie", "L#2 - Copie", "L#2"},
             {"K - Copie", "K#1 - Copie", "K#1"},
             {"L - Copie  (2)", "L#1 - Copie  (2)", "L#1"},
             {"L - Copie  (2)", "L#2 - Copie  (2)", "L#2"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Periode);
    const uint32_t calendrier = NumeroDe(Xi->XiCalendrierNotation, c.Calendrier);
    ASSERT_NE(calendrier, 0u);
    EXPECT_NE(std::find(copies.begin(), copies.end(), calendrier), copies.end());
    const uint32_t n = Periode(c.Periode);
    ASSERT_NE(n, 0u);
    const TypePeriodeNotation& source = Lue(Periode(c.Source));
    EXPECT_EQ(Lue(n).NumeroCalendrierNotation, calendrier);
    EXPECT_EQ(Lue(n).DateDebut, source.DateDebut);
    EXPECT_EQ(Lue(n).DateFin, source.DateFin);
    EXPECT_EQ(Lue(n).Couleur, source.Couleur);
  }
}

// A new period of a calendar takes the classes, modules and services of the calendar's first period; the first
// period of a calendar takes nothing.
TEST_F(CalendriersNotation, HeritageDeLaPremierePeriode) {
  const uint32_t l = Calendrier("L");
  const uint32_t l1 = Periode("L#1"), l2 = Periode("L#2");
  const uint32_t classe3B = P->Ressource(korvo::Classe, "3B");
  Attacher(l1, classe3B);
  uint32_t lien = 0;
  AppelEnTransaction(*Xi, [&] {
    korvo::ServiceModuleNotation(*Xi)->AjouterPeriodeNotation(Module3A, l1, lien);
    korvo::ServiceServiceNotation(*Xi)->AjouterPeriodeNotation(Service3A, l1, lien);
  });
  // L#2 was made before: it has none of them.
  EXPECT_EQ(Xi->XiRelationRessourcePeriodeNotation->TrouverRelation(classe3B, l2), 0u);
  uint32_t l3 = 0;
  EXPECT_EQ(Refus([&] { Periodes->Creer("L#3", l, Premiere + 364, Premiere + 364, l3); }), "");
  EXPECT_NE(Xi->XiRelationRessourcePeriodeNotation->TrouverRelation(classe3B, l3), 0u);
  EXPECT_NE(Xi->XiRelationPeriodeNotationModuleNotation->TrouverRelation(l3, Module3A), 0u);
  EXPECT_NE(Xi->XiRelationPeriodeNotationServiceNotation->TrouverRelation(l3, Service3A), 0u);
  EXPECT_EQ(Xi->XiRelationPeriodeNotationServiceNotation->TrouverRelation(l3, ServiceG1), 0u);
  // The first period of a new calendar has nothing to take.
  uint32_t m = 0, m1 = 0;
  AppelEnTransaction(*Xi, [&] {
    TypeCalendrierNotation c;
    c.Libelle = "M";
    m = Xi->XiCalendrierNotation->CreerArticle(c);
  });
  EXPECT_EQ(Refus([&] { Periodes->Creer("M#1", m, Premiere, Premiere + 10, m1); }), "");
  EXPECT_TRUE(Xi->XiRelationRessourcePeriodeNotation->ListeRessourcesDePeriode(m1).empty());
  EXPECT_TRUE(Xi->XiRelationPeriodeNotationModuleNotation->ListeModulesDePeriode(m1).empty());
  EXPECT_TRUE(Xi->XiRelationPeriodeNotationServiceNotation->ListeServicesDePeriode(m1).empty());
  // Dates overlapping another period of the calendar are refused.
  uint32_t refusee = 0;
  EXPECT_EQ(Refus([&] { Periodes->Creer("L#4", l, Premiere + 100, Premiere + 400, refusee); }),
            "TResultatBaseModificationImpossible");
  EXPECT_EQ(Periode("L#4"), 0u);
}

// Attaching: only a class, only in one calendar; dates outside the year stored 0.
TEST_F(CalendriersNotation, AttacherUneClasse) {
  Calendrier("L");
  Calendrier("K");
  const uint32_t l1 = Periode("L#1"), l2 = Periode("L#2"), k1 = Periode("K#1");
  const TDateTime derniere = Xi->ParametresTemps->DerniereDate();
  const struct {
    const char* Cas;
    TDateTime Debut, Fin, DebutStocke, FinStocke;
  } dates[] = {
      {"dans l'année", Premiere + 10, Premiere + 20, Premiere + 10, Premiere + 20},
      {"début avant l'année", Premiere - 1, Premiere + 20, {}, {}},
      {"fin après l'année", Premiere + 10, derniere + 1, {}, {}},
  };
  for (const auto& d : dates) {
    SCOPED_TRACE(d.Cas);
    Attacher(l1, Classe3A, d.Debut, d.Fin);
    EXPECT_EQ(Relation(l1, Classe3A).DateDebut, d.DebutStocke);
    EXPECT_EQ(Relation(l1, Classe3A).DateFin, d.FinStocke);
    EXPECT_EQ(Refus([&] { Periodes->EnleverRessource(l1, Classe3A); }), "");
    EXPECT_EQ(Xi->XiRelationRessourcePeriodeNotation->TrouverRelation(Classe3A, l1), 0u);
    EXPECT_EQ(Xi->XiRelationPeriodeNotationServiceNotation->TrouverRelation(l1, ServiceG1), 0u);
    EXPECT_EQ(Xi->XiRelationPeriodeNotationModuleNotation->TrouverRelation(l1, Module3A), 0u);
  }
  // The class's services and its TD's follow it into the period, active; so does its module.
  Attacher(l1, Classe3A);
  for (uint32_t s : {Service3A, ServiceG1})
    EXPECT_TRUE(Xi->XiRelationPeriodeNotationServiceNotation->EstPeriodeActive(l1, s)) << s;
  EXPECT_NE(Xi->XiRelationPeriodeNotationModuleNotation->TrouverRelation(l1, Module3A), 0u);
  uint32_t n = 0;
  VerifierRefus(
      Xi->XiRelationRessourcePeriodeNotation,
      {{"un TD", [&] { Periodes->AjouterRessource(l2, G1, {}, {}, n); }, "TResultatBaseModificationImpossible"},
       {"un autre calendrier", [&] { Periodes->AjouterRessource(k1, Classe3A, {}, {}, n); },
        "TResultatBaseModificationImpossible"},
       {"déjà attachée", [&] { Periodes->AjouterRessource(l1, Classe3A, {}, {}, n); },
        "Exception: Erreur : création de l'article impossible"}});
  // Detaching a class that is not attached does nothing.
  EXPECT_EQ(Refus([&] { Periodes->EnleverRessource(l2, Classe3A); }), "");
}

// Marks given in the period keep the class there.
TEST_F(CalendriersNotation, DetacherUneClasseNotee) {
  Calendrier("L");
  const uint32_t l1 = Periode("L#1");
  Attacher(l1, Classe3A);
  AppelEnTransaction(*Xi, [&] {
    TypeDevoir d;
    Xi->XiDevoir->InitialiserArticle(d);
    d.NumeroServiceNotation = ServiceG1;
    TypeRelationDevoirRessourcePeriodeNotation dp;
    Xi->XiRelationDevoirRessourcePeriodeNotation->InitialiserArticle(dp);
    dp.NumeroDevoir = Xi->XiDevoir->CreerArticle(d);
    dp.NumeroRessource = G1;
    dp.NumeroPeriodeNotation = l1;
    Xi->XiRelationDevoirRessourcePeriodeNotation->CreerArticle(dp);
  });
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] { Periodes->EnleverRessource(l1, Classe3A); }), "TResultatBaseSuppressionImpossible");
  EXPECT_EQ(Etat(), avant);
}

// Against the clock: a past end closes the relations marked automatic, a future end marks them; a past relation
// reopened stays open through the closing of the past periods.
TEST_F(CalendriersNotation, ClotureAutomatique) {
  Calendrier("L");
  const uint32_t l1 = Periode("L#1"), l2 = Periode("L#2");
  const uint32_t classe3B = P->Ressource(korvo::Classe, "3B");
  Attacher(l1, Classe3A);
  Attacher(l1, classe3B);
  // L#1 ended on day 181, before today (day 200): a relation marked automatic is closed as it is made.
  EXPECT_TRUE(Relation(l1, Classe3A).EstCloture);
  Ecrire(l1, classe3B, [](TypeRelationRessourcePeriodeNotation& r) {
    r.EstCloture = false;
    r.EstClotureAuto = false;
  });
  EXPECT_EQ(Refus([&] { Periodes->ModifierDateFin(l1, Premiere + 150); }), "");
  EXPECT_TRUE(Relation(l1, Classe3A).EstCloture);
  EXPECT_FALSE(Relation(l1, classe3B).EstCloture);  // not marked
  // L#2 ends on day 363: its relations are marked.
  Attacher(l2, classe3B);
  Ecrire(l2, classe3B, [](TypeRelationRessourcePeriodeNotation& r) { r.EstClotureAuto = false; });
  EXPECT_EQ(Refus([&] { Periodes->ModifierDateFin(l2, Premiere + 360); }), "");
  EXPECT_TRUE(Relation(l2, classe3B).EstClotureAuto);
  EXPECT_FALSE(Relation(l2, classe3B).EstCloture);
  // A class's own end: past closes (when marked), future marks.
  EXPECT_EQ(Refus([&] { Periodes->ModifierDateFinDeRessource(l2, classe3B, Premiere + 199); }), "");
  EXPECT_TRUE(Relation(l2, classe3B).EstCloture);
  // Reopened after its end: no longer marked, so the closing of the past periods leaves it open; a marked one
  // whose end has passed is closed.
  EXPECT_EQ(Refus([&] { Periodes->ModifierClotureDeRessource(l2, classe3B, false); }), "");
  EXPECT_FALSE(Relation(l2, classe3B).EstClotureAuto);
  Ecrire(l1, classe3B, [](TypeRelationRessourcePeriodeNotation& r) { r.EstClotureAuto = true; });
  EXPECT_EQ(Refus([&] { Periodes->CloturerPeriodesEcoulees(); }), "");
  EXPECT_FALSE(Relation(l2, classe3B).EstCloture);
  EXPECT_TRUE(Relation(l1, classe3B).EstCloture);
  // Reopened before its end, it stays marked.
  Aujourdhui = Premiere + 100;
  EXPECT_EQ(Refus([&] { Periodes->ModifierClotureDeRessource(l1, Classe3A, false); }), "");
  EXPECT_TRUE(Relation(l1, Classe3A).EstClotureAuto);
}

// A class's dates are checked against its other periods; the coefficient of a period in no calendar is left.
TEST_F(CalendriersNotation, ReglagesDUneClasse) {
  Calendrier("L");
  const uint32_t l1 = Periode("L#1"), l2 = Periode("L#2");
  Aujourdhui = Premiere;
  Attacher(l1, Classe3A);
  Attacher(l2, Classe3A);
  VerifierRefus(Xi->XiRelationRessourcePeriodeNotation,
                {{"début dans L#1", [&] { Periodes->ModifierDateDebutDeRessource(l2, Classe3A, Premiere + 100); },
                  "TResultatBaseModificationImpossible"},
                 {"fin avant le début", [&] { Periodes->ModifierDateFinDeRessource(l2, Classe3A, Premiere + 1); },
                  "TResultatBaseModificationImpossible"}});
  EXPECT_THROW(AppelEnTransaction(*Xi, [&] { Periodes->ModifierArrondiDeRessource(l2, G1, PointSuperieur); }),
               EExceptionArticleInexistant);
  EXPECT_EQ(Refus([&] {
              Periodes->ModifierDateDebutDeRessource(l2, Classe3A, Premiere + 190);
              Periodes->ModifierCoefficientDeRessource(l2, Classe3A, 512);
              Periodes->ModifierArrondiDeRessource(l2, Classe3A, PointSuperieur);
              Periodes->ModifierDatePublicationBulletinDeRessource(l2, Classe3A, Premiere + 400);
            }),
            "");
  EXPECT_EQ(Relation(l2, Classe3A).DateDebut, Premiere + 190);
  EXPECT_EQ(Relation(l2, Classe3A).Coefficient, 512);
  EXPECT_EQ(Relation(l2, Classe3A).Arrondi, PointSuperieur);
  EXPECT_EQ(Relation(l2, Classe3A).DatePublicationBulletin, Premiere + 400);
  // In no calendar: the coefficient stays.
  uint32_t libre = 0;
  EXPECT_EQ(Refus([&] { Periodes->Creer("Libre", 0, {}, {}, libre); }), "");
  Attacher(libre, Classe3A);
  EXPECT_EQ(Refus([&] { Periodes->ModifierCoefficientDeRessource(libre, Classe3A, 512); }), "");
  EXPECT_EQ(Relation(libre, Classe3A).Coefficient, 256);
}

// Each batch records its elements under its own table: the periods, or the resources of a period.
TEST_F(CalendriersNotation, ElementsDesTableaux) {
  Calendrier("L");
  const uint32_t l1 = Periode("L#1"), l2 = Periode("L#2");
  Attacher(l1, Classe3A);
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] {
              r = Periodes->ModifierClotureDeRessources(l1, {G1, Classe3A}, true, OOT_ContinuerSiErreur);
            }),
            "");
  TBilanTableau clotures(r);
  EXPECT_EQ(clotures.Succes, 1);
  EXPECT_EQ(clotures.Echecs, V{G1});
  EXPECT_TRUE(Relation(l1, Classe3A).EstCloture);
  EXPECT_EQ(Refus([&] {
              r = Periodes->AjouterRessourcesTableau({l1, l2}, {Classe3A}, {}, {}, OOT_ContinuerSiErreur);
            }),
            "");
  TBilanTableau ajouts(r);
  EXPECT_EQ(ajouts.Succes, 1);
  EXPECT_EQ(ajouts.Echecs, V{l1});  // already there
  EXPECT_NE(Xi->XiRelationRessourcePeriodeNotation->TrouverRelation(Classe3A, l2), 0u);
  EXPECT_EQ(Refus([&] { r = Periodes->EnleverRessourcesTableau({l1, l2}, {Classe3A}, OOT_AnnulerSiErreur); }), "");
  EXPECT_TRUE(Xi->XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(Classe3A).empty());
}

// Deleting: a calendar period with classes is kept unless they go with it, one in no calendar is kept silently;
// the last period takes its calendar; a calendar takes its periods.
TEST_F(CalendriersNotation, Suppressions) {
  const uint32_t l = Calendrier("L");
  const uint32_t l1 = Periode("L#1"), l2 = Periode("L#2");
  Attacher(l1, Classe3A);
  uint32_t libre = 0;
  EXPECT_EQ(Refus([&] { Periodes->Creer("Libre", 0, {}, {}, libre); }), "");
  Attacher(libre, Classe3A);
  EXPECT_EQ(Refus([&] { Periodes->Supprimer(l1, false); }), "TResultatBaseSuppressionElementImpossible");
  EXPECT_EQ(Refus([&] { Periodes->Supprimer(libre, true); }), "");
  EXPECT_NE(Periode("Libre"), 0u);
  EXPECT_EQ(Refus([&] { Calendriers->Supprimer(l); }), "TResultatBaseSuppressionTableauPartielle");
  EXPECT_TRUE(Xi->XiCalendrierNotation->ArticleExiste(l));
  EXPECT_EQ(Refus([&] { Periodes->Supprimer(l1, true); }), "");
  EXPECT_FALSE(Xi->XiPeriodeNotation->ArticleExiste(l1));
  EXPECT_EQ(Xi->XiRelationPeriodeNotationServiceNotation->TrouverRelation(l1, Service3A), 0u);
  EXPECT_TRUE(Xi->XiCalendrierNotation->ArticleExiste(l));
  EXPECT_EQ(Refus([&] { Periodes->Supprimer(l2, false); }), "");
  EXPECT_FALSE(Xi->XiCalendrierNotation->ArticleExiste(l));
  const uint32_t k = Calendrier("K");
  EXPECT_EQ(Refus([&] { std::ignore = Calendriers->SupprimerTableau({k}, OOT_AnnulerSiErreur); }), "");
  EXPECT_FALSE(Xi->XiCalendrierNotation->ArticleExiste(k));
  EXPECT_EQ(Periode("K#1"), 0u);
  EXPECT_EQ(Periode("K#2"), 0u);
}

// A write the store refuses in the middle of a calendar's creation leaves the tables as they were.
TEST_F(CalendriersNotation, EcritureRefusee) {
  Calendrier("L");
  const auto avant = Etat();
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  refus->Acceptees = 2;  // the first period and its colour
  Xi->XiPeriodeNotation->SetDelegue(refus.get());
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { Calendriers->Creer("K", n); }), "Exception: écriture refusée");
  Xi->XiPeriodeNotation->SetDelegue(nullptr);
  EXPECT_EQ(refus->Ecritures, 3);
  EXPECT_EQ(Etat(), avant);
}

// From the network: the right to modify grading calendars and periods for every calendar and period operation
// (a batch lists each element refused); attaching, detaching and the closing of past periods ask a user who may
// modify the base. In the process nothing is asked.
TEST_F(CalendriersNotation, DroitsDesAppelsDistants) {
  const uint32_t l = Calendrier("L");
  const uint32_t l1 = Periode("L#1");
  Attacher(l1, Classe3A);
  TypeDroitsProfilUtilisateur droits = EnsembleEnDroits(TousLesDroits());
  droits.GererCalendriersNotation = false;
  Connecter(Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(DroitsEnEnsemble(droits)))));
  TRef<IServiceCalendrierNotation> c = Distant<IServiceCalendrierNotation>();
  TRef<IServicePeriodeNotation> p = Distant<IServicePeriodeNotation>();
  const auto avant = Etat();
  uint32_t n = 0;
  V copies;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"créer un calendrier", [&] { c->Creer("K", n); }},
      {"exemples", [&] { c->CreerArticlesExemples(); }},
      {"dupliquer", [&] { std::ignore = c->DupliquerTableau({l}, copies, OOT_AnnulerSiErreur); }},
      {"renommer le calendrier", [&] { c->ModifierLibelle(l, "K"); }},
      {"supprimer le calendrier", [&] { c->Supprimer(l); }},
      {"créer une période", [&] { p->Creer("Libre", 0, {}, {}, n); }},
      {"renommer la période", [&] { p->ModifierLibelle(l1, "K"); }},
      {"fin de la période", [&] { p->ModifierDateFin(l1, Premiere + 100); }},
      {"couleur", [&] { p->ModifierCouleur(l1, C); }},
      {"propriétaire", [&] { p->ModifierProprio(l1, 0); }},
      {"clôture d'une classe", [&] { p->ModifierClotureDeRessource(l1, Classe3A, false); }},
      {"coefficient d'une classe", [&] { p->ModifierCoefficientDeRessource(l1, Classe3A, 512); }},
      {"supprimer la période", [&] { p->Supprimer(l1, true); }},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Cas);
    EXPECT_EQ(TexteRefus(*Xi, k.Appel), "Droits insuffisants");
  }
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = p->ModifierCouleurTableau({l1}, C, OOT_ContinuerSiErreur); }), "");
  VerifierTousRefuses(r, {l1});
  EXPECT_EQ(Refus([&] { r = p->ModifierClotureDeRessources(l1, {Classe3A}, true, OOT_ContinuerSiErreur); }), "");
  VerifierTousRefuses(r, {Classe3A});
  EXPECT_EQ(Etat(), avant);
  // The operations that name no right: a user who may modify the base, not one who may only consult it.
  EXPECT_EQ(Refus([&] { p->CloturerPeriodesEcoulees(); }), "");
  EXPECT_EQ(Refus([&] { p->EnleverRessource(l1, Classe3A); }), "");
  Connecter(Consultation);
  TRef<IServicePeriodeNotation> consultation = Distant<IServicePeriodeNotation>();
  EXPECT_NE(Refus([&] { consultation->AjouterRessource(l1, Classe3A, {}, {}, n); }), "");
  EXPECT_NE(Refus([&] { consultation->CloturerPeriodesEcoulees(); }), "");
  EXPECT_EQ(Xi->XiRelationRessourcePeriodeNotation->TrouverRelation(Classe3A, l1), 0u);
  // In the process.
  EXPECT_EQ(Refus([&] { Calendriers->ModifierLibelle(l, "K"); }), "");
}

// The examples as the stored base makes them when its period table is empty (through the real service); none
// when it holds a period.
TEST_F(CalendriersNotation, ExemplesDesArticlesInitiaux) {
  korvo::Creer<TGestionnaireArticlesInitiauxPeriodeNotation>(Xi.get())->AjouterArticlesInitiaux(0);
  EXPECT_EQ(Articles(Xi->XiCalendrierNotation).size(), 5u);
  EXPECT_EQ(Articles(Xi->XiPeriodeNotation).size(), 14u);
  korvo::Creer<TGestionnaireArticlesInitiauxPeriodeNotation>(Xi.get())->AjouterArticlesInitiaux(14);
  EXPECT_EQ(Articles(Xi->XiPeriodeNotation).size(), 14u);
}

}  // namespace
}  // namespace korvo::tests
