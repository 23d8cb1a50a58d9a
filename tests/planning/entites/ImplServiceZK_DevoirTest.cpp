// The graded-assignment service: its contract; the closed and locked assignments and what each operation refuses on
// them; the scale that lowers the marks above it; the periods per resource, at creation and after; the deletion with
// the marks; a refused write that leaves the base as it was; the right to manage assignments asked of remote callers.
#include "planning/entites/ImplServiceZK_Devoir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo::tests {
namespace {

constexpr const char* ModifImpossible = "TResultatBaseModificationElementImpossible";
constexpr const char* SupprImpossible = "TResultatBaseSuppressionElementImpossible";
constexpr const char* Inexistant = "Exception: Article inexistant";

// Class 3A with TD G1, class 3B, teacher Prof; service S of G1, 3B and Prof, service S2 alone, service Pere with a
// sub-service. Periods P1 (open on both classes, inactive for S), P2 (active, closed on both), P3 (active, open on
// 3A, closed on 3B). Assignments of S: D (G1 in P3, Prof in P1; four marks), DV (locked, G1 in P3), DC (3B in P2:
// closed), DCV (closed and locked, one mark).
class ServiceDevoir : public EntitesServies {
 protected:
  ServiceDevoir() {
    AppelEnTransaction(*Xi, [&] {
      A = P->Ressource(korvo::Classe, "3A");
      B = P->Ressource(korvo::Classe, "3B");
      G1 = P->Ressource(TD, "G1");
      P->Partie(P->Partition(A, "Langues"), G1);
      Prof = P->Ressource(Professeur, "Prof");
      S = Service(P->MatiereParDefaut, {G1, B, Prof});
      S2 = Service(P->MatiereParDefaut, {B});
      Pere = Service(P->MatiereParDefaut, {});
      TypeRelationServicesNotation fils;
      Xi->XiRelationServicesNotation->InitialiserArticle(fils);
      fils.NumeroPere = Pere;
      fils.NumeroFils = Service(P->MatiereParDefaut, {});
      Xi->XiRelationServicesNotation->CreerArticle(fils);
      TypeCalendrierNotation calendrier;
      calendrier.Libelle = "Trimestres";
      const uint32_t c = Xi->XiCalendrierNotation->CreerArticle(calendrier);
      // (active for S, closed on 3A, closed on 3B)
      for (const auto& [active, closA, closB] :
           {std::tuple{false, false, false}, std::tuple{true, true, true}, std::tuple{true, false, true}}) {
        TypePeriodeNotation periode;
        periode.Libelle = "P" + std::to_string(Periodes.size() + 1);
        periode.NumeroCalendrierNotation = c;
        const uint32_t p = Xi->XiPeriodeNotation->CreerArticle(periode);
        Periodes.push_back(p);
        for (const auto& [classe, clos] : {std::pair{A, closA}, std::pair{B, closB}}) {
          TypeRelationRessourcePeriodeNotation rp;
          Xi->XiRelationRessourcePeriodeNotation->InitialiserArticle(rp);
          rp.NumeroRessource = classe;
          rp.NumeroPeriodeNotation = p;
          rp.EstCloture = clos;
          Xi->XiRelationRessourcePeriodeNotation->CreerArticle(rp);
        }
        TypeRelationPeriodeNotationServiceNotation ps;
        Xi->XiRelationPeriodeNotationServiceNotation->InitialiserArticle(ps);
        ps.NumeroServiceNotation = S;
        ps.NumeroPeriodeNotation = p;
        ps.PeriodeActive = active;
        Xi->XiRelationPeriodeNotationServiceNotation->CreerArticle(ps);
      }
      D = Devoir(false, {{G1, Periodes[2]}, {Prof, Periodes[0]}});
      DV = Devoir(true, {{G1, Periodes[2]}});
      DC = Devoir(false, {{B, Periodes[1]}});
      DCV = Devoir(true, {{B, Periodes[1]}});
      for (const auto& [nom, valeur] :
           {std::pair{"Sand", 0x0F00}, std::pair{"Hugo", 0x0800}, std::pair{"Zola", 0xFFFD}, std::pair{"Vian", 0x8100}})
        Notes.push_back(Note(D, P->Eleve(nom), static_cast<uint16_t>(valeur)));
      NoteDCV = Note(DCV, Xi->XiNoteDEleve->Contenu(Notes[0])->NumeroEleve, 0x0C00);
    });
  }
  uint32_t Service(uint32_t AMatiere, std::initializer_list<uint32_t> ARessources) {
    TypeServiceNotation service;
    Xi->XiServiceNotation->InitialiserArticle(service);
    service.NumeroMatiere = AMatiere;
    const uint32_t s = Xi->XiServiceNotation->CreerArticle(service);
    for (uint32_t r : ARessources) {
      TypeRelationRessourceServiceNotation rs;
      Xi->XiRelationRessourceServiceNotation->InitialiserArticle(rs);
      rs.NumeroServiceNotation = s;
      rs.NumeroRessource = r;
      Xi->XiRelationRessourceServiceNotation->CreerArticle(rs);
    }
    return s;
  }
  uint32_t Devoir(bool AVerrouille, std::initializer_list<std::pair<uint32_t, uint32_t>> APeriodes) {
    TypeDevoir devoir;
    Xi->XiDevoir->InitialiserArticle(devoir);
    devoir.NumeroServiceNotation = S;
    devoir.Verrouille = AVerrouille;
    devoir.Bareme = 0x1400;
    devoir.Coefficient = 0x0100;
    const uint32_t d = Xi->XiDevoir->CreerArticle(devoir);
    for (const auto& [ressource, periode] : APeriodes) {
      TypeRelationDevoirRessourcePeriodeNotation r;
      Xi->XiRelationDevoirRessourcePeriodeNotation->InitialiserArticle(r);
      r.NumeroDevoir = d;
      r.NumeroRessource = ressource;
      r.NumeroPeriodeNotation = periode;
      Xi->XiRelationDevoirRessourcePeriodeNotation->CreerArticle(r);
    }
    return d;
  }
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, uint16_t AValeur) {
    TypeNoteDEleve note;
    Xi->XiNoteDEleve->InitialiserArticle(note);
    note.NumeroDevoir = ADevoir;
    note.NumeroEleve = AEleve;
    note.Note = AValeur;
    return Xi->XiNoteDEleve->CreerArticle(note);
  }
  // The (resource, period) pairs of the assignment, by resource then period.
  std::vector<std::pair<uint32_t, uint32_t>> PeriodesDe(uint32_t ADevoir) {
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (uint32_t n : Xi->XiRelationDevoirRessourcePeriodeNotation->ChercherParNumeroDevoir(ADevoir)) {
      const auto* r = Xi->XiRelationDevoirRessourcePeriodeNotation->Contenu(n);
      paires.emplace_back(r->NumeroRessource, r->NumeroPeriodeNotation);
    }
    return paires;
  }
  const TypeDevoir& Lu(uint32_t ADevoir) { return *Xi->XiDevoir->Contenu(ADevoir); }
  uint16_t ValeurNote(uint32_t ANote) { return Xi->XiNoteDEleve->Contenu(ANote)->Note; }

  TRef<IServiceDevoir> Devoirs{korvo::ServiceDevoir(*Liste)};
  uint32_t A = 0, B = 0, G1 = 0, Prof = 0, S = 0, S2 = 0, Pere = 0;
  uint32_t D = 0, DV = 0, DC = 0, DCV = 0, NoteDCV = 0;
  std::vector<uint32_t> Periodes, Notes;
};

TEST_F(ServiceDevoir, ContratEtAccesseurs) {
  TXiDevoir* d = Xi->XiDevoir;
  VerifierContrat<IServiceDevoir>("{6A2D6A56-0B26-477B-95B8-9AF54E9ABC58}",
                                  {"CreerSimple",
                                   "ModifierService",
                                   "ModifierServiceSansVerification",
                                   "ModifierServiceTableau",
                                   "ModifierDate",
                                   "ModifierDateTableau",
                                   "ModifierDatePublication",
                                   "ModifierDatePublicationTableau",
                                   "ModifierDateDevoirEtDatePublication",
                                   "ModifierCoefficient",
                                   "ModifierCoefficientTableau",
                                   "ModifierCommentaire",
                                   "ModifierBareme",
                                   "ModifierRamenerSur20",
                                   "ModifierFacultatif",
                                   "ModifierFacultatifTableau",
                                   "ModifierVerrouillage",
                                   "ModifierVerrouillageTableau",
                                   "ModifierPeriode",
                                   "AjouterPeriode",
                                   "EnleverPeriode",
                                   "ModifierParametrage",
                                   "Supprimer",
                                   "SupprimerTableau"},
                                  {{"CreerSimple", "ANumeroService", Xi->XiServiceNotation},
                                   {"CreerSimple", "ANumeroCree", d},
                                   {"ModifierServiceSansVerification", "ANumeroDevoir", d},
                                   {"ModifierServiceSansVerification", "ANumeroService", Xi->XiServiceNotation},
                                   {"ModifierServiceTableau", "ATableauDevoirs.Elements", d},
                                   {"ModifierServiceTableau", "ANumeroService", Xi->XiServiceNotation},
                                   {"ModifierDatePublicationTableau", "ATableauDevoirs.Elements", d},
                                   {"ModifierDateDevoirEtDatePublication", "ANumeroDevoir", d},
                                   {"ModifierBareme", "ANumeroDevoir", d},
                                   {"ModifierVerrouillageTableau", "ATableauDevoirs.Elements", d},
                                   {"ModifierPeriode", "ANumeroRessource", Xi->XiRessource},
                                   {"ModifierPeriode", "ATableauPeriodeNotation.Elements", Xi->XiPeriodeNotation},
                                   {"EnleverPeriode", "ANumeroPeriodeNotation", Xi->XiPeriodeNotation},
                                   {"ModifierParametrage", "ANumeroDevoir", d},
                                   {"SupprimerTableau", "ATableauDevoirs.Elements", d}});
  ASSERT_NE(dynamic_cast<TServiceDevoir*>(Devoirs.get()), nullptr);
  EXPECT_EQ(korvo::ServiceDevoir(*Xi).get(), Devoirs.get());
}

// What a closed, a locked, a missing assignment and a service with sub-services refuse; nothing is written.
TEST_F(ServiceDevoir, RefusSansEcriture) {
  const uint32_t absent = DCV + 100;
  const TDateTime date(46000);
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  const auto periodes = Articles(Xi->XiRelationDevoirRessourcePeriodeNotation);
  VerifierRefus(
      Xi->XiDevoir,
      {{"date, clos", [&] { Devoirs->ModifierDate(DC, date); }, ModifImpossible},
       {"publication, clos", [&] { Devoirs->ModifierDatePublication(DC, date); }, ModifImpossible},
       {"barème, clos", [&] { Devoirs->ModifierBareme(DC, 0x0A00); }, ModifImpossible},
       {"barème, clos et verrouillé", [&] { Devoirs->ModifierBareme(DCV, 0x0A00); }, ModifImpossible},
       {"service, clos", [&] { Devoirs->ModifierService(DC, S2); }, ModifImpossible},
       {"suppression vérifiée, clos", [&] { Devoirs->Supprimer(DC, true); }, ModifImpossible},
       {"date, verrouillé", [&] { Devoirs->ModifierDate(DV, date); }, ModifImpossible},
       {"dates, verrouillé", [&] { Devoirs->ModifierDateDevoirEtDatePublication(DV, date, date); }, ModifImpossible},
       {"coefficient, verrouillé", [&] { Devoirs->ModifierCoefficient(DV, 0x0200); }, ModifImpossible},
       {"commentaire, verrouillé", [&] { Devoirs->ModifierCommentaire(DV, "Oral"); }, ModifImpossible},
       {"sur 20, verrouillé", [&] { Devoirs->ModifierRamenerSur20(DV, true); }, ModifImpossible},
       {"facultatif, verrouillé", [&] { Devoirs->ModifierFacultatif(DV, true, true); }, ModifImpossible},
       {"service, verrouillé", [&] { Devoirs->ModifierService(DV, S2); }, ModifImpossible},
       {"barème, verrouillé", [&] { Devoirs->ModifierBareme(DV, 0x0A00); }, SupprImpossible},
       {"paramétrage verrouillant, verrouillé",
        [&] { Devoirs->ModifierParametrage(DV, date, 1, true, false, false, "", 0x1400, false, date); },
        SupprImpossible},
       // Its call of ModifierBareme refuses it.
       {"paramétrage déverrouillant, verrouillé",
        [&] { Devoirs->ModifierParametrage(DV, date, 1, false, false, false, "", 0x1400, false, date); },
        SupprImpossible},
       {"suppression vérifiée, verrouillé", [&] { Devoirs->Supprimer(DV, true); }, SupprImpossible},
       {"ajout de période, verrouillé", [&] { Devoirs->AjouterPeriode(DV, B, Periodes[0]); }, ModifImpossible},
       {"retrait de période, verrouillé", [&] { Devoirs->EnleverPeriode(DV, G1, Periodes[2]); }, ModifImpossible},
       {"périodes, verrouillé", [&] { Devoirs->ModifierPeriode(DV, G1, {}); }, ModifImpossible},
       {"service à sous-services", [&] { Devoirs->ModifierService(D, Pere); }, ModifImpossible},
       {"devoir absent", [&] { Devoirs->ModifierDate(absent, date); }, Inexistant},
       {"service absent", [&] { Devoirs->ModifierServiceSansVerification(D, absent); }, Inexistant},
       {"relation absente", [&] { Devoirs->EnleverPeriode(D, B, Periodes[0]); }, Inexistant},
       {"suppression, absent", [&] { Devoirs->Supprimer(absent, false); }, Inexistant}});
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(Articles(Xi->XiRelationDevoirRessourcePeriodeNotation), periodes);
}

// A locked assignment of an open period takes a publication date and its unlocking; then every setter.
TEST_F(ServiceDevoir, DeverrouillerPuisModifier) {
  const TDateTime date(46000), publication(46010);
  EXPECT_EQ(Refus([&] { Devoirs->ModifierDatePublication(DV, publication); }), "");
  EXPECT_EQ(Lu(DV).DatePublication, publication);
  EXPECT_EQ(Refus([&] { Devoirs->ModifierVerrouillage(DV, false); }), "");
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    std::function<bool(const TypeDevoir&)> Verifie;
  } cas[] = {
      {"date", [&] { Devoirs->ModifierDate(DV, date); }, [&](const TypeDevoir& d) { return d.DateDevoir == date; }},
      {"coefficient", [&] { Devoirs->ModifierCoefficient(DV, 0x0200); },
       [](const TypeDevoir& d) { return d.Coefficient == 0x0200; }},
      {"commentaire", [&] { Devoirs->ModifierCommentaire(DV, "Oral"); },
       [](const TypeDevoir& d) { return d.Commentaire == "Oral"; }},
      {"barème", [&] { Devoirs->ModifierBareme(DV, 0x0A00); }, [](const TypeDevoir& d) { return d.Bareme == 0x0A00; }},
      {"sur 20", [&] { Devoirs->ModifierRamenerSur20(DV, true); }, [](const TypeDevoir& d) { return d.RamenerSur20; }},
      {"facultatif bonus", [&] { Devoirs->ModifierFacultatif(DV, true, true); },
       [](const TypeDevoir& d) { return d.Facultatif && d.Bonus; }},
      {"dates", [&] { Devoirs->ModifierDateDevoirEtDatePublication(DV, publication, date); },
       [&](const TypeDevoir& d) { return d.DateDevoir == publication && d.DatePublication == date; }},
      {"service", [&] { Devoirs->ModifierService(DV, S2); },
       [&](const TypeDevoir& d) { return d.NumeroServiceNotation == S2; }},
      {"verrouillage", [&] { Devoirs->ModifierVerrouillage(DV, true); },
       [](const TypeDevoir& d) { return d.Verrouille; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), "");
    EXPECT_TRUE(c.Verifie(Lu(DV)));
  }
  // Locked again; the periods were left as they were by the new service.
  EXPECT_EQ(Refus([&] { Devoirs->ModifierDate(DV, publication); }), ModifImpossible);
  EXPECT_EQ(PeriodesDe(DV), (std::vector<std::pair<uint32_t, uint32_t>>{{G1, Periodes[2]}}));
}

// The marks above the new scale lowered to it; lower marks, the codes and a negative mark kept; the same through
// ModifierParametrage, which writes the other settings after.
TEST_F(ServiceDevoir, BaremeAbaisseLesNotes) {
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    uint16_t Bareme;
    std::vector<uint16_t> Notes;  // Sand, Hugo, Zola, Vian
  } cas[] = {
      {"barème au-dessus", [&] { Devoirs->ModifierBareme(D, 0x1000); }, 0x1000, {0x0F00, 0x0800, 0xFFFD, 0x8100}},
      {"barème égal à une note", [&] { Devoirs->ModifierBareme(D, 0x0F00); }, 0x0F00, {0x0F00, 0x0800, 0xFFFD, 0x8100}},
      {"barème entre les notes", [&] { Devoirs->ModifierBareme(D, 0x0A32); }, 0x0A32, {0x0A32, 0x0800, 0xFFFD, 0x8100}},
      {"paramétrage",
       [&] {
         Devoirs->ModifierParametrage(D, TDateTime(46001), 0x0300, true, true, false, "Contrôle", 0x0500, true,
                                      TDateTime(46002));
       },
       0x0500,
       {0x0500, 0x0500, 0xFFFD, 0x8100}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), "");
    EXPECT_EQ(Lu(D).Bareme, c.Bareme);
    std::vector<uint16_t> valeurs;
    for (uint32_t n : Notes) valeurs.push_back(ValeurNote(n));
    EXPECT_EQ(valeurs, c.Notes);
  }
  const TypeDevoir& d = Lu(D);
  EXPECT_EQ(std::tuple(d.DateDevoir, d.Coefficient, d.Verrouille, d.Facultatif, d.Bonus, d.Commentaire, d.RamenerSur20,
                       d.DatePublication),
            std::tuple(TDateTime(46001), uint16_t{0x0300}, true, true, false, std::string("Contrôle"), true,
                       TDateTime(46002)));
}

// A write of the assignment refused by the table: the marks lowered and deleted before it are undone.
TEST_F(ServiceDevoir, EcritureRefuseeLaisseLaBaseIntacte) {
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  const auto periodes = Articles(Xi->XiRelationDevoirRessourcePeriodeNotation);
  TRef<TPersistanceEnEchec> ecritures(korvo::CreerRef<TPersistanceEnEchec>());
  Xi->XiDevoir->SetDelegue(ecritures.get());
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {{"barème", [&] { Devoirs->ModifierBareme(D, 0x0500); }},
             {"paramétrage",
              [&] {
                Devoirs->ModifierParametrage(D, TDateTime(46001), 1, false, false, false, "", 0x0500, false,
                                             TDateTime(46001));
              }},
             {"suppression", [&] { Devoirs->Supprimer(D, false); }}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), "Exception: écriture refusée");
    EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
    EXPECT_EQ(Articles(Xi->XiRelationDevoirRessourcePeriodeNotation), periodes);
  }
  EXPECT_EQ(ecritures->Ecritures, 3);
  Xi->XiDevoir->SetDelegue(nullptr);
}

// Without the test a locked assignment of a closed period goes with its mark and its periods; the batch tests each.
TEST_F(ServiceDevoir, SuppressionAvecSesNotes) {
  EXPECT_EQ(Refus([&] { Devoirs->Supprimer(DCV, false); }), "");
  EXPECT_FALSE(Xi->XiDevoir->ArticleExiste(DCV));
  EXPECT_FALSE(Xi->XiNoteDEleve->ArticleExiste(NoteDCV));
  EXPECT_TRUE(PeriodesDe(DCV).empty());
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Devoirs->SupprimerTableau({DC, D, DV}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Echecs, (std::vector<uint32_t>{DC, DV}));
  EXPECT_FALSE(Xi->XiDevoir->ArticleExiste(D));
  for (uint32_t n : Notes) EXPECT_FALSE(Xi->XiNoteDEleve->ArticleExiste(n));
  EXPECT_TRUE(PeriodesDe(D).empty());
  EXPECT_TRUE(Xi->XiDevoir->ArticleExiste(DC));
  EXPECT_TRUE(Xi->XiDevoir->ArticleExiste(DV));
}

// Each non-teacher resource in the first period of its parent active for the service and open there; none for a
// resource whose parent has no such period (a relation names a period), nor for the teacher.
TEST_F(ServiceDevoir, CreationRattacheeAuxPeriodes) {
  uint32_t cree = 0;
  EXPECT_EQ(Refus([&] {
              Devoirs->CreerSimple(S, TDateTime(46000), 0x0200, true, false, true, "DS", 0x1400, true, TDateTime(46005),
                                   cree);
            }),
            "");
  ASSERT_TRUE(Xi->XiDevoir->ArticleExiste(cree));
  const TypeDevoir& d = Lu(cree);
  EXPECT_EQ(std::tuple(d.NumeroServiceNotation, d.DateDevoir, d.Coefficient, d.Verrouille, d.Facultatif, d.Bonus,
                       d.Commentaire, d.Bareme, d.RamenerSur20, d.DatePublication),
            std::tuple(S, TDateTime(46000), uint16_t{0x0200}, true, false, true, std::string("DS"), uint16_t{0x1400},
                       true, TDateTime(46005)));
  EXPECT_EQ(PeriodesDe(cree), (std::vector<std::pair<uint32_t, uint32_t>>{{G1, Periodes[2]}}));
}

// The pair's periods replaced, emptied; a teacher's left as they are; adding and removing one.
TEST_F(ServiceDevoir, PeriodesParRessource) {
  using Paires = std::vector<std::pair<uint32_t, uint32_t>>;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    Paires Apres;
  } cas[] = {
      {"remplacées",
       [&] {
         Devoirs->ModifierPeriode(D, G1, {Periodes[1], Periodes[0]});
       },
       {{G1, Periodes[0]}, {G1, Periodes[1]}, {Prof, Periodes[0]}}},
      {"professeur",
       [&] { Devoirs->ModifierPeriode(D, Prof, {}); },
       {{G1, Periodes[0]}, {G1, Periodes[1]}, {Prof, Periodes[0]}}},
      {"vidées", [&] { Devoirs->ModifierPeriode(D, G1, {}); }, {{Prof, Periodes[0]}}},
      // No closed test for the periods: 3B is closed in P2.
      {"ajoutée", [&] { Devoirs->AjouterPeriode(D, B, Periodes[1]); }, {{B, Periodes[1]}, {Prof, Periodes[0]}}},
      {"enlevée", [&] { Devoirs->EnleverPeriode(D, Prof, Periodes[0]); }, {{B, Periodes[1]}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), "");
    Paires apres = PeriodesDe(D);
    std::sort(apres.begin(), apres.end());
    Paires attendu = c.Apres;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(apres, attendu);
  }
  // A period given twice: the table refuses the second, and the pair keeps its periods.
  EXPECT_NE(Refus([&] { Devoirs->ModifierPeriode(D, B, {Periodes[0], Periodes[0]}); }), "");
  EXPECT_EQ(PeriodesDe(D), (std::vector<std::pair<uint32_t, uint32_t>>{{B, Periodes[1]}}));
}

// The batches: each single operation, its refusals listed.
TEST_F(ServiceDevoir, Tableaux) {
  const struct {
    const char* Cas;
    std::function<TRef<IResultat>()> Appel;
    std::vector<uint32_t> Echecs;
    std::function<bool(const TypeDevoir&)> Verifie;  // on D
  } cas[] = {
      {"service",
       [&] {
         return Devoirs->ModifierServiceTableau({D, DC}, S2, OOT_ContinuerSiErreur);
       },
       {DC},
       [&](const TypeDevoir& d) { return d.NumeroServiceNotation == S2; }},
      {"date",
       [&] {
         return Devoirs->ModifierDateTableau({DV, D}, TDateTime(46003), OOT_ContinuerSiErreur);
       },
       {DV},
       [](const TypeDevoir& d) { return d.DateDevoir == TDateTime(46003); }},
      {"publication",
       [&] {
         return Devoirs->ModifierDatePublicationTableau({D, DV}, TDateTime(46004), OOT_ContinuerSiErreur);
       },
       {},
       [](const TypeDevoir& d) { return d.DatePublication == TDateTime(46004); }},
      {"coefficient",
       [&] {
         return Devoirs->ModifierCoefficientTableau({D, DCV}, 0x0400, OOT_ContinuerSiErreur);
       },
       {DCV},
       [](const TypeDevoir& d) { return d.Coefficient == 0x0400; }},
      {"facultatif",
       [&] { return Devoirs->ModifierFacultatifTableau({D}, true, false, OOT_ContinuerSiErreur); },
       {},
       [](const TypeDevoir& d) { return d.Facultatif && !d.Bonus; }},
      {"verrouillage",
       [&] {
         return Devoirs->ModifierVerrouillageTableau({D, DV}, true, OOT_ContinuerSiErreur);
       },
       {},
       [](const TypeDevoir& d) { return d.Verrouille; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = c.Appel(); });
    EXPECT_EQ(TBilanTableau(r).Echecs, c.Echecs);
    EXPECT_TRUE(c.Verifie(Lu(D)));
  }
  EXPECT_EQ(Lu(DV).DatePublication, TDateTime(46004));
}

// Remote callers need the right to manage assignments, for every operation; the cascades in the process are not
// checked again.
TEST_F(ServiceDevoir, DroitDesAppelsDistants) {
  TypeDroitsProfilUtilisateur droits = EnsembleEnDroits(TousLesDroits());
  droits.GererDevoirs = false;
  Connecter(Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(DroitsEnEnsemble(droits)))));
  TRef<IServiceDevoir> d = Distant<IServiceDevoir>();
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  const auto periodes = Articles(Xi->XiRelationDevoirRessourcePeriodeNotation);
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { d->CreerSimple(S, TDateTime(1), 1, false, false, false, "", 1, false, TDateTime(1), cree); }},
      {"service", [&] { d->ModifierService(D, S2); }},
      {"service sans vérification", [&] { d->ModifierServiceSansVerification(D, S2); }},
      {"date", [&] { d->ModifierDate(D, TDateTime(1)); }},
      {"barème", [&] { d->ModifierBareme(D, 0x0100); }},
      {"verrouillage", [&] { d->ModifierVerrouillage(D, true); }},
      {"période", [&] { d->AjouterPeriode(D, B, Periodes[0]); }},
      {"périodes", [&] { d->ModifierPeriode(D, G1, {}); }},
      {"paramétrage",
       [&] { d->ModifierParametrage(D, TDateTime(1), 1, false, false, false, "", 1, false, TDateTime(1)); }},
      {"suppression", [&] { d->Supprimer(D, false); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = d->ModifierCoefficientTableau({D, DC}, 0x0300, OOT_ContinuerSiErreur); });
  VerifierTousRefuses(r, {D, DC});
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(Articles(Xi->XiRelationDevoirRessourcePeriodeNotation), periodes);
  // In the process, no right asked.
  EXPECT_EQ(Refus([&] { Devoirs->ModifierCommentaire(D, "Écrit"); }), "");
  // A user with the right.
  Connecter(Modification);
  Distant<IServiceDevoir>()->ModifierCommentaire(D, "Oral");
  EXPECT_EQ(Lu(D).Commentaire, "Oral");
  EXPECT_EQ(TexteRefus(*Xi, [&] { Distant<IServiceDevoir>()->Supprimer(D, false); }), "");
  EXPECT_FALSE(Xi->XiDevoir->ArticleExiste(D));
}

}  // namespace
}  // namespace korvo::tests
