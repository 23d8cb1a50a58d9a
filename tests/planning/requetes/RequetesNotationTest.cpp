// Grading queries: the module of a resource through its class, the homework of a service and the ones that count
// for a period, closed periods, who belongs to a service, appraisals, overlapping period dates; the highest grade.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/requetes/RequetesCalculMoyenne.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

// Class 3A with TD G1, class 3B, teacher Prof; service S (3A's G1 and Prof) with child service SF; modules M3A (of
// 3A) and M3B (of 3B) holding S; calendar C with P1 (1 September - 30 November) and P2 (1 December - 28 February),
// P1 closed on 3A and active for S; homework D1 of S (10 October, tied to G1 in P1) and D2 of SF (5 October).
class Notation : public ::testing::Test {
 protected:
  Notation() {
    classe3A = p.P.Ressource(Classe, "3A");
    g1 = p.P.Ressource(TD, "G1");
    p.P.Partie(p.P.Partition(classe3A, "Langues"), g1);
    classe3B = p.P.Ressource(Classe, "3B");
    prof = p.P.Ressource(Professeur, "Prof");
    const uint32_t maths = p.P.Matiere("Maths");
    TypeServiceNotation service;
    service.NumeroMatiere = maths;
    s = p.Base->XiServiceNotation->CreerArticle(service);
    sf = p.Base->XiServiceNotation->CreerArticle(service);
    TypeRelationServicesNotation pereFils;
    pereFils.NumeroPere = s;
    pereFils.NumeroFils = sf;
    p.Base->XiRelationServicesNotation->CreerArticle(pereFils);
    for (const uint32_t r : {g1, prof}) {
      TypeRelationRessourceServiceNotation rs;
      rs.NumeroServiceNotation = s;
      rs.NumeroRessource = r;
      p.Base->XiRelationRessourceServiceNotation->CreerArticle(rs);
    }
    m3A = Module(classe3A, "Module 3A");
    m3B = Module(classe3B, "Module 3B");
    DansModule(s, m3A, 0, 1);
    DansModule(sf, m3A, s, 1);
    DansModule(s, m3B, 0, 1);

    TypeCalendrierNotation calendrier;
    calendrier.Libelle = "Trimestres";
    c = p.Base->XiCalendrierNotation->CreerArticle(calendrier);
    p1 = Periode("P1", c, EncoderDate(2026, 9, 1), EncoderDate(2026, 11, 30));
    p2 = Periode("P2", c, EncoderDate(2026, 12, 1), EncoderDate(2027, 2, 28));
    TypeRelationRessourcePeriodeNotation rp;
    rp.NumeroRessource = classe3A;
    rp.NumeroPeriodeNotation = p1;
    rp.EstCloture = true;
    p.Base->XiRelationRessourcePeriodeNotation->CreerArticle(rp);
    TypeRelationPeriodeNotationServiceNotation ps;
    ps.NumeroServiceNotation = s;
    ps.NumeroPeriodeNotation = p1;
    ps.PeriodeActive = true;
    p.Base->XiRelationPeriodeNotationServiceNotation->CreerArticle(ps);

    d1 = Devoir(s, EncoderDate(2026, 10, 10));
    d2 = Devoir(sf, EncoderDate(2026, 10, 5));
    TypeRelationDevoirRessourcePeriodeNotation drp;
    drp.NumeroDevoir = d1;
    drp.NumeroRessource = g1;
    drp.NumeroPeriodeNotation = p1;
    p.Base->XiRelationDevoirRessourcePeriodeNotation->CreerArticle(drp);
  }

  uint32_t Module(uint32_t ARessource, const std::string& ALibelle) {
    TypeModuleNotation m;
    m.NumeroRessource = ARessource;
    m.Libelle = ALibelle;
    m.Ordre = static_cast<uint32_t>(p.Base->XiModuleNotation->Numeros().Items().size()) + 1;
    return p.Base->XiModuleNotation->CreerArticle(m);
  }
  void DansModule(uint32_t AService, uint32_t AModule, uint32_t APere, uint32_t AOrdre) {
    TypeRelationServiceNotationModuleNotation r;
    r.NumeroServiceNotation = AService;
    r.NumeroModuleNotation = AModule;
    r.NumeroServicePere = APere;
    r.Ordre = AOrdre;
    p.Base->XiRelationServiceNotationModuleNotation->CreerArticle(r);
  }
  uint32_t Periode(const std::string& ALibelle, uint32_t ACalendrier, TDateTime ADebut, TDateTime AFin) {
    TypePeriodeNotation periode;
    periode.Libelle = ALibelle;
    periode.NumeroCalendrierNotation = ACalendrier;
    periode.DateDebut = ADebut;
    periode.DateFin = AFin;
    return p.Base->XiPeriodeNotation->CreerArticle(periode);
  }
  uint32_t Devoir(uint32_t AService, TDateTime ADate) {
    TypeDevoir d;
    d.NumeroServiceNotation = AService;
    d.DateDevoir = ADate;
    return p.Base->XiDevoir->CreerArticle(d);
  }

  TPlanningRequetes p;
  TRequetesNotation& N = *p.R.Notation;
  uint32_t classe3A = 0, g1 = 0, classe3B = 0, prof = 0, s = 0, sf = 0, m3A = 0, m3B = 0, c = 0, p1 = 0, p2 = 0;
  uint32_t d1 = 0, d2 = 0;
};

TEST_F(Notation, ModulesEtServices) {
  // A TD's module is found through its class, and a child service's through its parent.
  EXPECT_EQ(N.ModuleNotationDeRessource(g1, s), m3A);
  EXPECT_EQ(N.ModuleNotationDeRessource(g1, sf), m3A);
  EXPECT_EQ(N.ModuleNotationDeRessource(classe3B, s), m3B);
  EXPECT_EQ(N.ModuleNotationDeRessource(prof, s), 0u);
  EXPECT_EQ(N.ModuleNotationDeRessource(g1, sf + 100), 0u);
  EXPECT_EQ(N.RessourcesMeresDeService(s), V{classe3A});
  EXPECT_EQ(N.DernierRangServicesModule(m3A), 0u);
  EXPECT_EQ(N.DernierRangSousServices(m3A, s), 0u);
  DansModule(sf + 0, m3B, s, 1);
  const uint32_t autre = p.Base->XiServiceNotation->CreerArticle(*p.Base->XiServiceNotation->Contenu(s));
  DansModule(autre, m3B, s, 2);
  EXPECT_EQ(N.DernierRangSousServices(m3B, s), 1u);
  EXPECT_TRUE(N.EstServiceFils(sf));
  EXPECT_FALSE(N.EstServiceFils(s));
  EXPECT_TRUE(N.EstServicePere(s));
  EXPECT_FALSE(N.EstServicePere(sf));
  EXPECT_TRUE(N.RessourceDansService(s, classe3A));  // the class of its TD
  EXPECT_FALSE(N.RessourceDansService(s, g1));
  EXPECT_FALSE(N.RessourceDansService(s, classe3B));
  EXPECT_TRUE(N.EstProfesseurDeService(s, prof));
  EXPECT_FALSE(N.EstProfesseurDeService(s, g1));
  EXPECT_FALSE(N.EstProfesseurDeService(sf, prof));
}

// A resource's modules by position, whatever their labels; none for a resource without.
TEST_F(Notation, ModulesParOrdre) {
  TypeModuleNotation m;
  m.NumeroRessource = classe3A;
  m.Libelle = "Z";
  m.Ordre = 0;
  const uint32_t premier = p.Base->XiModuleNotation->CreerArticle(m);
  m.Libelle = "A";
  m.Ordre = 5;
  const uint32_t dernier = p.Base->XiModuleNotation->CreerArticle(m);
  EXPECT_EQ(N.ModulesNotationParOrdre(classe3A), (V{premier, m3A, dernier}));
  EXPECT_EQ(N.ModulesNotationParOrdre(classe3B), V{m3B});
  EXPECT_TRUE(N.ModulesNotationParOrdre(g1).empty());
}

TEST_F(Notation, Appreciations) {
  EXPECT_TRUE(N.AppreciationParService(s));  // no parent
  EXPECT_FALSE(N.AppreciationParService(sf));
  EXPECT_FALSE(N.AppreciationParService(sf + 100));
  TypeServiceNotation pere = *p.Base->XiServiceNotation->Contenu(s);
  pere.OptionsBulletin.AppreciationParSousService = true;
  p.Base->XiServiceNotation->ModifierArticle(s, pere);
  EXPECT_TRUE(N.AppreciationParService(sf));
  EXPECT_FALSE(N.ProfesseurPeutApprecier(sf, prof));  // not a teacher of the child service
  EXPECT_TRUE(N.ProfesseurPeutApprecier(s, prof));
}

TEST_F(Notation, DevoirsEtPeriodes) {
  EXPECT_EQ(N.DevoirsDeService(s), (V{d2, d1}));  // by date
  EXPECT_EQ(N.DevoirsDeService(sf), V{d2});
  struct Cas {
    uint32_t Devoir, Calendrier, Mere, Periode;
    bool Concerne;
  };
  const Cas cas[] = {
      {d1, 0, 0, 0, true},          {d1, 0, classe3A, p1, true}, {d1, 0, 0, p1, true}, {d1, 0, classe3B, p1, false},
      {d1, 0, classe3A, p2, false}, {d1, c, classe3A, 0, true},  {d2, c, 0, 0, false}, {d2 + 100, 0, 0, 0, false},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(N.DevoirConcerne(k.Devoir, k.Calendrier, k.Mere, k.Periode), k.Concerne)
        << k.Devoir << " " << k.Calendrier << " " << k.Mere << " " << k.Periode;
  EXPECT_EQ(N.DevoirsConcernes(s, 0, classe3A, p1), V{d1});
  EXPECT_EQ(N.DevoirsConcernes(s, 0, 0, 0), (V{d1, d2}));

  EXPECT_FALSE(N.PeriodeNonClotureePourService(s, p1));
  EXPECT_TRUE(N.PeriodeNonClotureePourService(s, p2));
  EXPECT_TRUE(N.PeriodeNonClotureePourService(s, 0));
  // The same answers for a list, in its order, repeats kept.
  EXPECT_EQ(N.PeriodesNonClotureesPourService(s, {p1, p2, 0, p1}), (std::vector<bool>{false, true, true, false}));
  EXPECT_TRUE(N.PeriodesNonClotureesPourService(s, {}).empty());
  EXPECT_FALSE(N.AucunePeriodeActiveCloturee(s));
  EXPECT_TRUE(N.NotesDansPeriodeCloturee(s));
  EXPECT_TRUE(N.DevoirDansPeriodeCloturee(d1));
  EXPECT_FALSE(N.DevoirDansPeriodeCloturee(d2));
  // Reopened, nothing is closed any more.
  const uint32_t relation = p.Base->XiRelationRessourcePeriodeNotation->TrouverRelation(classe3A, p1);
  TypeRelationRessourcePeriodeNotation rp = *p.Base->XiRelationRessourcePeriodeNotation->Contenu(relation);
  rp.EstCloture = false;
  p.Base->XiRelationRessourcePeriodeNotation->ModifierArticle(relation, rp);
  EXPECT_TRUE(N.AucunePeriodeActiveCloturee(s));
  EXPECT_EQ(N.PeriodesNonClotureesPourService(s, {p1, p2}), (std::vector<bool>{true, true}));
  EXPECT_FALSE(N.NotesDansPeriodeCloturee(s));
  EXPECT_FALSE(N.DevoirDansPeriodeCloturee(d1));
}

TEST_F(Notation, ElevesConcernes) {
  const uint32_t present = p.P.Eleve("Présent");
  const uint32_t parti = p.P.Eleve("Parti");
  p.P.Sejour(present, g1);
  p.P.Sejour(parti, g1, {}, EncoderDate(2026, 9, 30));
  EXPECT_TRUE(N.EleveConcerneParDevoir(present, d1));
  EXPECT_FALSE(N.EleveConcerneParDevoir(parti, d1));
  EXPECT_FALSE(N.EleveConcerneParDevoir(present, d2));  // the child service has no resource
}

TEST_F(Notation, ChevauchementDesPeriodes) {
  // A range touching another period of the calendar on one day overlaps it.
  EXPECT_FALSE(N.ComparerPeriodeNotation(p2, EncoderDate(2027, 2, 28), EncoderDate(2026, 11, 30)));
  EXPECT_TRUE(N.ComparerPeriodeNotation(p2, EncoderDate(2027, 2, 28), EncoderDate(2026, 12, 1)));
  EXPECT_FALSE(N.ComparerPeriodeNotation(p2, EncoderDate(2026, 12, 1), EncoderDate(2026, 12, 2)));  // reversed
  const uint32_t libre = Periode("Libre", 0, EncoderDate(2026, 9, 1), EncoderDate(2027, 6, 30));
  EXPECT_TRUE(N.ComparerPeriodeNotation(libre, EncoderDate(2027, 6, 30), EncoderDate(2026, 9, 1)));

  // 3A's dates in P1 are P1's own (0 in its relation): its P2 dates may not reach back into them.
  EXPECT_TRUE(N.DatesRessourceSansChevauchement(p2, classe3A, {}, {}));
  EXPECT_FALSE(N.DatesRessourceSansChevauchement(p2, classe3A, EncoderDate(2026, 11, 30), {}));
  EXPECT_TRUE(N.DatesRessourceSansChevauchement(p2, classe3B, EncoderDate(2026, 11, 30), {}));  // 3B is not in P1
  EXPECT_FALSE(N.DatesRessourceSansChevauchement(p2, classe3A, EncoderDate(2027, 1, 5), EncoderDate(2027, 1, 4)));
  EXPECT_TRUE(N.DatesRessourceSansChevauchement(libre, classe3A, EncoderDate(2026, 10, 1), {}));
  EXPECT_THROW(N.DatesRessourceSansChevauchement(libre + 100, classe3A, {}, {}), EExceptionArticleInexistant);
}

TEST_F(Notation, DatesDUneRessourceDansUnePeriode) {
  const uint32_t libre = Periode("Libre", 0, EncoderDate(2026, 9, 1), EncoderDate(2027, 6, 30));
  const TDateTime zero;
  // Arguments: period, resource, end, start (0: the period's own date).
  const struct {
    const char* Cas;
    uint32_t Periode, Ressource;
    TDateTime Fin, Debut;
    bool Acceptee;
  } cas[] = {
      {"dates de la période", p2, classe3A, zero, zero, true},
      {"début propre dans P2", p2, classe3A, zero, EncoderDate(2026, 12, 15), true},
      {"début qui revient dans P1 de 3A", p2, classe3A, zero, EncoderDate(2026, 11, 30), false},
      {"3B n'est pas dans P1", p2, classe3B, zero, EncoderDate(2026, 11, 30), true},
      {"début après la fin", p2, classe3A, EncoderDate(2027, 1, 4), EncoderDate(2027, 1, 5), false},
      {"début après la fin de la période", p2, classe3B, zero, EncoderDate(2027, 3, 1), false},
      {"hors calendrier, dans l'ordre", libre, classe3A, zero, EncoderDate(2026, 10, 1), true},
      {"hors calendrier, à rebours", libre, classe3A, EncoderDate(2026, 9, 30), EncoderDate(2026, 10, 1), false},
  };
  for (const auto& k : cas)
    EXPECT_EQ(N.ComparerPeriodeNotationRessource(k.Periode, k.Ressource, k.Fin, k.Debut), k.Acceptee) << k.Cas;
  EXPECT_THROW(N.ComparerPeriodeNotationRessource(libre + 100, classe3A, zero, zero), EExceptionArticleInexistant);
}

TEST_F(Notation, NoteMaximale) {
  const struct {
    int32_t Bareme;
    TypeNote Note;
  } cas[] = {{20, 20 * 256}, {100, 100 * 256}, {127, 127 * 256}, {200, 127 * 256}, {0, 0}};
  for (const auto& k : cas) {
    p.Base->ParametresNotation->SetBaremeNotation(k.Bareme);
    EXPECT_EQ(p.R.CalculMoyenne->NoteMaximale(), k.Note) << k.Bareme;
    EXPECT_EQ(static_cast<const TRequetesCPCalculMoyenne*>(p.R.CalculMoyenne)->NoteMaximale(), k.Note);
  }
}

}  // namespace
}  // namespace korvo::tests
