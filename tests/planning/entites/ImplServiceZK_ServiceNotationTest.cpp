// The grading-service service: its contract; the period links (the period-0 link, the coefficient a new link takes);
// the activation rules between a parent and its sub-services; the per-period settings and what a closed period, a
// sub-service or a locked service refuses; the students' bonuses; a refused write that leaves the base as it was;
// the rights asked of remote callers. The structure: what a resource brings and takes away (periods, placements,
// the subject's module), order, parent and module moves and the positions they keep, creation, generation from
// courses and deletion.
#include "planning/entites/ImplServiceZK_ServiceNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/entites/ServiceZK_ModuleNotation.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo::tests {
namespace {

constexpr const char* ModifElementImpossible = "TResultatBaseModificationElementImpossible";
constexpr const char* ModifImpossible = "TResultatBaseModificationImpossible";
using V = std::vector<uint32_t>;
using Lien = TypeRelationPeriodeNotationServiceNotation;

// Classes 3A and 3B; periods P1 (open on both) and P2 (closed on 3B). Services: Haut (3A, no period), Pere (3A) and
// its sub-service Fils (3A), both linked to P1 active; SB (3B) linked to P1 and P2, active, with an assignment given
// to 3B in P2 (locked).
class ServiceServiceNotation : public EntitesServies {
 protected:
  ServiceServiceNotation() {
    AppelEnTransaction(*Xi, [&] {
      A = P->Ressource(korvo::Classe, "3A");
      B = P->Ressource(korvo::Classe, "3B");
      TypeCalendrierNotation calendrier;
      calendrier.Libelle = "Semestres";
      const uint32_t c = Xi->XiCalendrierNotation->CreerArticle(calendrier);
      for (const bool closB : {false, true}) {
        TypePeriodeNotation periode;
        periode.Libelle = closB ? "P2" : "P1";
        periode.NumeroCalendrierNotation = c;
        const uint32_t p = Xi->XiPeriodeNotation->CreerArticle(periode);
        (closB ? P2 : P1) = p;
        for (const auto& [classe, clos] : {std::pair{A, false}, std::pair{B, closB}}) {
          TypeRelationRessourcePeriodeNotation rp;
          Xi->XiRelationRessourcePeriodeNotation->InitialiserArticle(rp);
          rp.NumeroRessource = classe;
          rp.NumeroPeriodeNotation = p;
          rp.EstCloture = clos;
          Xi->XiRelationRessourcePeriodeNotation->CreerArticle(rp);
        }
      }
      Haut = Service({A});
      Pere = Service({A});
      Fils = Service({A});
      TypeRelationServicesNotation relation;
      Xi->XiRelationServicesNotation->InitialiserArticle(relation);
      relation.NumeroPere = Pere;
      relation.NumeroFils = Fils;
      Xi->XiRelationServicesNotation->CreerArticle(relation);
      SB = Service({B});
      for (const auto& [s, p] : {std::pair{Pere, P1}, std::pair{Fils, P1}, std::pair{SB, P1}, std::pair{SB, P2}})
        LierPeriode(s, p);
      TypeDevoir devoir;
      Xi->XiDevoir->InitialiserArticle(devoir);
      devoir.NumeroServiceNotation = SB;
      const uint32_t d = Xi->XiDevoir->CreerArticle(devoir);
      TypeRelationDevoirRessourcePeriodeNotation dp;
      Xi->XiRelationDevoirRessourcePeriodeNotation->InitialiserArticle(dp);
      dp.NumeroDevoir = d;
      dp.NumeroRessource = B;
      dp.NumeroPeriodeNotation = P2;
      Xi->XiRelationDevoirRessourcePeriodeNotation->CreerArticle(dp);
      Eleve = P->Eleve("Sand");
    });
  }
  uint32_t Service(std::initializer_list<uint32_t> ARessources) {
    TypeServiceNotation service;
    Xi->XiServiceNotation->InitialiserArticle(service);
    service.NumeroMatiere = P->MatiereParDefaut;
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
  void LierPeriode(uint32_t AService, uint32_t APeriode) {
    Lien lien;
    Xi->XiRelationPeriodeNotationServiceNotation->InitialiserArticle(lien);
    lien.NumeroServiceNotation = AService;
    lien.NumeroPeriodeNotation = APeriode;
    lien.PeriodeActive = true;
    Xi->XiRelationPeriodeNotationServiceNotation->CreerArticle(lien);
  }
  uint32_t NumeroLien(uint32_t AService, uint32_t APeriode) {
    return Xi->XiRelationPeriodeNotationServiceNotation->TrouverRelation(APeriode, AService);
  }
  const Lien& LienDe(uint32_t AService, uint32_t APeriode) {
    return *Xi->XiRelationPeriodeNotationServiceNotation->Contenu(NumeroLien(AService, APeriode));
  }
  void EcrireLien(uint32_t AService, uint32_t APeriode, const std::function<void(Lien&)>& AModification) {
    AppelEnTransaction(*Xi, [&] {
      Lien l = LienDe(AService, APeriode);
      AModification(l);
      Xi->XiRelationPeriodeNotationServiceNotation->ModifierArticle(NumeroLien(AService, APeriode), l);
    });
  }
  V PeriodesDe(uint32_t AService) {
    return Xi->XiRelationPeriodeNotationServiceNotation->ListePeriodesDeService(AService);
  }
  const TypeServiceNotation& Lu(uint32_t AService) { return *Xi->XiServiceNotation->Contenu(AService); }
  // The student's bonus in the service's link with the period; 0 without a record.
  uint16_t Bonus(uint32_t AService, uint32_t APeriode) {
    const TypeRelationEleveServiceNotation* r = Xi->XiRelationEleveServiceNotation->Contenu(
        Xi->XiRelationEleveServiceNotation->TrouverRelation(Eleve, NumeroLien(AService, APeriode)));
    return r ? r->Bonus : 0;
  }
  TRef<IServiceServiceNotation> Services{korvo::ServiceServiceNotation(*Liste)};
  uint32_t A = 0, B = 0, P1 = 0, P2 = 0, Haut = 0, Pere = 0, Fils = 0, SB = 0, Eleve = 0;
};

TEST_F(ServiceServiceNotation, ContratEtAccesseurs) {
  TXiServiceNotation* s = Xi->XiServiceNotation;
  VerifierContrat<IServiceServiceNotation>(
      "{9E6A3C51-D28F-4B07-A1E4-6C7B50F29D83}",
      {"Creer",
       "GenerationAutomatique",
       "ModifierMatiere",
       "ModifierMatiereTableau",
       "ModifierModule",
       "ModifierModuleTableau",
       "ModifierGenre",
       "ModifierOrdre",
       "ModifierEstFacultatif",
       "ModifierEstFacultatifTableau",
       "ModifierEstCoordinateurDeRessource",
       "ModifierPere",
       "ModifierPereTableau",
       "ModifierOptionsBulletin",
       "ModifierOptionsBulletinTableau",
       "AjouterRessource",
       "AjouterRessourcesTableau",
       "EnleverRessource",
       "EnleverRessourcesTableau",
       "AjouterPeriodeNotation",
       "AjouterPeriodesNotationTableau",
       "EnleverPeriodeNotation",
       "EnleverPeriodesNotationTableau",
       "ModifierPeriodeActive",
       "ModifierPeriodesActivesTableau",
       "ModifierMoyenneEliminatoireECTS",
       "ModifierMoyenneParSousMatiereDePeriodeNotation",
       "ModifierMoyenneParSousMatiereDePeriodeNotationTableau",
       "ModifierAvecBonusDePeriodeNotation",
       "ModifierAvecBonusDePeriodeNotationTableau",
       "ModifierCoefficientDePeriodeNotation",
       "ModifierCoefficientDePeriodeNotationTableau",
       "ModifierArrondiEleveDePeriodeNotation",
       "ModifierArrondiEleveDePeriodeNotationTableau",
       "ModifierArrondiClasseDePeriodeNotation",
       "ModifierArrondiClasseDePeriodeNotationTableau",
       "ModifierCoefficientNoteHauteDePeriodeNotation",
       "ModifierCoefficientNoteHauteDePeriodeNotationTableau",
       "ModifierCoefficientNoteBasseDePeriodeNotation",
       "ModifierCoefficientNoteBasseDePeriodeNotationTableau",
       "ModifierBonusMalusDElevePourPeriodeEtServiceNotation",
       "Supprimer",
       "SupprimerTableau"},
      {{"Creer", "ANumeroMatiere", Xi->XiMatiere},
       {"Creer", "ANumerosPublics.Elements", Xi->XiRessource},
       {"GenerationAutomatique", "ANumerosCours.Elements", Xi->XiCours},
       {"ModifierModuleTableau", "ANumeroModuleNotation", Xi->XiModuleNotation},
       {"ModifierPere", "ANumeroPere", s},
       {"AjouterRessource", "ANumeroCree", Xi->XiRelationRessourceServiceNotation},
       {"AjouterPeriodeNotation", "ANumeroCree", Xi->XiRelationPeriodeNotationServiceNotation},
       {"ModifierPeriodesActivesTableau", "ANumerosPeriodesNotation.Elements", Xi->XiPeriodeNotation},
       {"ModifierMoyenneEliminatoireECTS", "ANumerosServicesNotation.Elements", s},
       {"ModifierCoefficientNoteBasseDePeriodeNotationTableau", "ANumeroPeriodeNotation", Xi->XiPeriodeNotation},
       {"ModifierBonusMalusDElevePourPeriodeEtServiceNotation", "ANumeroEleve", Xi->XiEleve},
       {"SupprimerTableau", "ATableauServices.Elements", s}});
  ASSERT_NE(dynamic_cast<TServiceServiceNotation*>(Services.get()), nullptr);
  EXPECT_EQ(korvo::ServiceServiceNotation(*Xi).get(), Services.get());
}

// The first link also links period 0 (the number returned); a linked period again changes nothing; a top-level
// service's new link takes the coefficient of its lowest link, a sub-service's the table's default.
TEST_F(ServiceServiceNotation, AjoutDePeriodes) {
  uint32_t cree = 99;
  EXPECT_EQ(Refus([&] { Services->AjouterPeriodeNotation(Haut, P1, cree); }), "");
  EXPECT_EQ(PeriodesDe(Haut), (V{0, P1}));
  EXPECT_EQ(cree, NumeroLien(Haut, 0));
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  EXPECT_EQ(Refus([&] { Services->AjouterPeriodeNotation(Haut, P1, cree); }), "");
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  const uint16_t defaut = LienDe(Haut, P1).CoefficientService;
  const struct {
    const char* Cas;
    uint32_t Service;
    uint16_t Attendu;
  } cas[] = {{"haut", Haut, 0x0300}, {"sous-service", Fils, defaut}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    cree = 0;
    EXPECT_EQ(Refus([&] { Services->AjouterPeriodeNotation(c.Service, 0, cree); }), "");
    EcrireLien(c.Service, 0, [](Lien& l) { l.CoefficientService = 0x0300; });
    EXPECT_EQ(Refus([&] { Services->AjouterPeriodeNotation(c.Service, P2, cree); }), "");
    EXPECT_EQ(cree, NumeroLien(c.Service, P2));
    EXPECT_EQ(LienDe(c.Service, P2).CoefficientService, c.Attendu);
  }
  // The batch, then the removal of the links with a student's bonus.
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Services->AjouterPeriodesNotationTableau({SB}, {0, P1}, OOT_ContinuerSiErreur); });
  EXPECT_TRUE(TBilanTableau(r).Echecs.empty());
  EXPECT_EQ(PeriodesDe(SB), (V{0, P1, P2}));
  EXPECT_EQ(Refus([&] { Services->ModifierBonusMalusDElevePourPeriodeEtServiceNotation(Eleve, SB, P1, 0x0200); }), "");
  AppelEnTransaction(*Xi, [&] { r = Services->EnleverPeriodesNotationTableau({SB}, {P1, 0}, OOT_ContinuerSiErreur); });
  EXPECT_TRUE(TBilanTableau(r).Echecs.empty());
  EXPECT_EQ(PeriodesDe(SB), V{P2});
  EXPECT_TRUE(Xi->XiRelationEleveServiceNotation->ChercherParNumeroEleve(Eleve).empty());
}

// A sub-service is active only where its parent is: the refusals are raised and write nothing; the batch orders the
// parent and its sub-service itself.
TEST_F(ServiceServiceNotation, PeriodeActive) {
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  EXPECT_EQ(Refus([&] { Services->ModifierPeriodeActive(Pere, P1, false); }), ModifElementImpossible);
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(Refus([&] { Services->ModifierPeriodeActive(Fils, P1, false); }), "");
  EXPECT_EQ(Refus([&] { Services->ModifierPeriodeActive(Pere, P1, false); }), "");
  EXPECT_EQ(Refus([&] { Services->ModifierPeriodeActive(Fils, P1, true); }), ModifElementImpossible);
  EXPECT_FALSE(LienDe(Fils, P1).PeriodeActive);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Services->ModifierPeriodesActivesTableau({Fils, Pere}, {P1}, true, OOT_ContinuerSiErreur);
  });
  EXPECT_TRUE(TBilanTableau(r).Echecs.empty());
  EXPECT_TRUE(LienDe(Pere, P1).PeriodeActive);
  EXPECT_TRUE(LienDe(Fils, P1).PeriodeActive);
  AppelEnTransaction(*Xi, [&] {
    r = Services->ModifierPeriodesActivesTableau({Pere, Fils}, {P1}, false, OOT_ContinuerSiErreur);
  });
  EXPECT_TRUE(TBilanTableau(r).Echecs.empty());
  EXPECT_FALSE(LienDe(Pere, P1).PeriodeActive);
  EXPECT_FALSE(LienDe(Fils, P1).PeriodeActive);
}

// What a closed period, a sub-service, a locked service and a value out of range refuse; nothing is written.
TEST_F(ServiceServiceNotation, RefusSansEcriture) {
  EcrireLien(Fils, P1, [](Lien& l) { l.MoyenneParSousMatiere = false; });
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  TypeOptionsAffichageServicesPourBulletin tout;
  tout.Init(true);
  VerifierRefus(
      Xi->XiRelationPeriodeNotationServiceNotation,
      {{"moyenne par sous-matière, clos",
        [&] { Services->ModifierMoyenneParSousMatiereDePeriodeNotation(SB, P2, true); }, ModifElementImpossible},
       {"bonus, clos", [&] { Services->ModifierAvecBonusDePeriodeNotation(SB, P2, true); }, ModifElementImpossible},
       {"arrondi élève, clos", [&] { Services->ModifierArrondiEleveDePeriodeNotation(SB, P2, PointSuperieur); },
        ModifElementImpossible},
       {"arrondi classe, clos", [&] { Services->ModifierArrondiClasseDePeriodeNotation(SB, P2, PointSuperieur); },
        ModifElementImpossible},
       {"note haute, clos", [&] { Services->ModifierCoefficientNoteHauteDePeriodeNotation(SB, P2, 2); },
        ModifElementImpossible},
       {"note basse, clos", [&] { Services->ModifierCoefficientNoteBasseDePeriodeNotation(SB, P2, 2); },
        ModifElementImpossible},
       {"bonus d'élève, clos",
        [&] { Services->ModifierBonusMalusDElevePourPeriodeEtServiceNotation(Eleve, SB, P2, 0x0100); },
        ModifElementImpossible},
       {"coefficient, verrouillé", [&] { Services->ModifierCoefficientDePeriodeNotation(SB, P1, 2); },
        ModifElementImpossible},
       {"facultatif, verrouillé", [&] { Services->ModifierEstFacultatif(SB, true); }, ModifElementImpossible},
       {"matière, verrouillé", [&] { Services->ModifierMatiere(SB, P->MatiereParDefaut); }, ModifElementImpossible},
       {"avec bonus, sous-service", [&] { Services->ModifierAvecBonusDePeriodeNotation(Fils, P1, true); },
        ModifImpossible},
       {"facultatif, sous-service", [&] { Services->ModifierEstFacultatif(Fils, true); }, ModifImpossible},
       {"note haute, sous-service sans moyenne par sous-matière",
        [&] { Services->ModifierCoefficientNoteHauteDePeriodeNotation(Fils, P1, 2); }, ModifElementImpossible},
       {"coefficient, sous-service en période 0", [&] { Services->ModifierCoefficientDePeriodeNotation(Fils, 0, 2); },
        ModifElementImpossible},
       {"options de bulletin, absent", [&] { Services->ModifierOptionsBulletin(SB + 100, tout, tout); },
        "Exception: Article inexistant"}});
  TRef<IResultat> r;
  // The ECTS average: neither -1 nor another grade code; nothing counted as done.
  for (const uint16_t refusee : {uint16_t{0xFFFF}, uint16_t{0xFFF9}}) {
    AppelEnTransaction(*Xi,
                       [&] { r = Services->ModifierMoyenneEliminatoireECTS({Haut}, refusee, OOT_ContinuerSiErreur); });
    const TBilanTableau bilan(r);
    EXPECT_TRUE(bilan.Present);
    EXPECT_EQ(bilan.Succes, 0);
  }
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
}

// Each setter's effect; the recursive ones reach the sub-service; the top-level coefficient every link.
TEST_F(ServiceServiceNotation, ReglagesParPeriode) {
  uint32_t cree = 0;
  AppelEnTransaction(*Xi, [&] { Services->AjouterPeriodeNotation(Pere, 0, cree); });
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    std::function<bool()> Verifie;
  } cas[] = {
      {"sans moyenne par sous-matière",
       [&] { Services->ModifierMoyenneParSousMatiereDePeriodeNotation(Pere, P1, false); },
       [&] { return !LienDe(Pere, P1).MoyenneParSousMatiere && !LienDe(Fils, P1).MoyenneParSousMatiere; }},
      {"moyenne par sous-matière", [&] { Services->ModifierMoyenneParSousMatiereDePeriodeNotation(Pere, P1, true); },
       [&] { return LienDe(Pere, P1).MoyenneParSousMatiere && LienDe(Fils, P1).MoyenneParSousMatiere; }},
      {"avec bonus", [&] { Services->ModifierAvecBonusDePeriodeNotation(Pere, P1, true); },
       [&] { return LienDe(Pere, P1).AvecBonus && LienDe(Fils, P1).AvecBonus; }},
      {"coefficient du parent, toutes périodes", [&] { Services->ModifierCoefficientDePeriodeNotation(Pere, P1, 7); },
       [&] { return LienDe(Pere, P1).CoefficientService == 7 && LienDe(Pere, 0).CoefficientService == 7; }},
      {"coefficient du sous-service", [&] { Services->ModifierCoefficientDePeriodeNotation(Fils, P1, 5); },
       [&] { return LienDe(Fils, P1).CoefficientService == 5 && LienDe(Pere, P1).CoefficientService == 7; }},
      {"note haute du sous-service", [&] { Services->ModifierCoefficientNoteHauteDePeriodeNotation(Fils, P1, 3); },
       [&] { return LienDe(Fils, P1).CoefficientNoteHaute == 3; }},
      {"note basse du sous-service", [&] { Services->ModifierCoefficientNoteBasseDePeriodeNotation(Fils, P1, 4); },
       [&] { return LienDe(Fils, P1).CoefficientNoteBasse == 4; }},
      {"arrondis",
       [&] {
         Services->ModifierArrondiEleveDePeriodeNotation(Pere, P1, PointSuperieur);
         Services->ModifierArrondiClasseDePeriodeNotation(Pere, P1, DemiPointLePlusProche);
       },
       [&] {
         return LienDe(Pere, P1).Arrondi == PointSuperieur &&
                LienDe(Pere, P1).ArrondiMoyClasseGroupe == DemiPointLePlusProche;
       }},
      {"ECTS sans valeur",
       [&] { std::ignore = Services->ModifierMoyenneEliminatoireECTS({Haut}, 0xFFFE, OOT_AnnulerSiErreur); },
       [&] { return Lu(Haut).MoyenneEliminatoireECTS == 0xFFFE; }},
      {"ECTS 10", [&] { std::ignore = Services->ModifierMoyenneEliminatoireECTS({Haut}, 0x0A00, OOT_AnnulerSiErreur); },
       [&] { return Lu(Haut).MoyenneEliminatoireECTS == 0x0A00; }},
      {"genre", [&] { Services->ModifierGenre(Fils, GS_Matiere); },
       [&] { return Lu(Fils).GenreService == GS_Matiere; }},
      {"facultatif", [&] { Services->ModifierEstFacultatif(Haut, true); }, [&] { return Lu(Haut).Facultatif; }},
      {"coordinateur", [&] { Services->ModifierEstCoordinateurDeRessource(Haut, A, true); },
       [&] {
         return Xi->XiRelationRessourceServiceNotation
             ->Contenu(Xi->XiRelationRessourceServiceNotation->TrouverRelation(A, Haut))
             ->EstCoordinateur;
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), "");
    EXPECT_TRUE(c.Verifie());
  }
  // Only the masked options change.
  TypeOptionsAffichageServicesPourBulletin options, masque;
  TypeOptionsAffichageServicesPourBulletin attendu = Lu(Haut).OptionsBulletin;
  options.Init(!attendu.AfficherProfService);
  masque.AfficherProfService = true;
  attendu.AfficherProfService = !attendu.AfficherProfService;
  EXPECT_EQ(Refus([&] { Services->ModifierOptionsBulletin(Haut, options, masque); }), "");
  EXPECT_EQ(Lu(Haut).OptionsBulletin, attendu);
}

// A bonus other than 0 and -2 creates or updates the record; 0 and -2 delete it.
TEST_F(ServiceServiceNotation, BonusDEleve) {
  const struct {
    uint16_t Valeur;
    uint16_t Attendu;
  } cas[] = {{0x0200, 0x0200}, {0x8100, 0x8100}, {0, 0}, {0x0300, 0x0300}, {0xFFFE, 0}, {0, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Valeur);
    EXPECT_EQ(Refus([&] { Services->ModifierBonusMalusDElevePourPeriodeEtServiceNotation(Eleve, Pere, P1, c.Valeur); }),
              "");
    EXPECT_EQ(Bonus(Pere, P1), c.Attendu);
    EXPECT_LE(Xi->XiRelationEleveServiceNotation->ChercherParNumeroEleve(Eleve).size(), 1u);
  }
  // No link with the period: nothing to hang a bonus on.
  EXPECT_EQ(Refus([&] { Services->ModifierBonusMalusDElevePourPeriodeEtServiceNotation(Eleve, Haut, P1, 0x0100); }),
            ModifElementImpossible);
}

// The sub-service's write refused by the table: the parent's, done before, is undone.
TEST_F(ServiceServiceNotation, EcritureRefuseeLaisseLaBaseIntacte) {
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  TRef<TPersistanceEnEchec> ecritures(korvo::CreerRef<TPersistanceEnEchec>());
  ecritures->Acceptees = 1;
  Xi->XiRelationPeriodeNotationServiceNotation->SetDelegue(ecritures.get());
  EXPECT_EQ(Refus([&] { Services->ModifierMoyenneParSousMatiereDePeriodeNotation(Pere, P1, false); }),
            "Exception: écriture refusée");
  Xi->XiRelationPeriodeNotationServiceNotation->SetDelegue(nullptr);
  EXPECT_EQ(ecritures->Ecritures, 2);
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  EXPECT_TRUE(LienDe(Pere, P1).MoyenneParSousMatiere);
}

// Remote callers: the averaging right for the period settings, the rule of the service (grading services or
// sub-services) for the activation, the genre and the coordinator; in the process, nothing asked.
TEST_F(ServiceServiceNotation, DroitDesAppelsDistants) {
  const struct {
    const char* Cas;
    bool TypeDroitsProfilUtilisateur::*Retire;
    std::function<void(IServiceServiceNotation&)> Appel;
  } cas[] = {
      {"période", &TypeDroitsProfilUtilisateur::ModifierCalculMoyenne,
       [&](IServiceServiceNotation& s) {
         uint32_t cree = 0;
         s.AjouterPeriodeNotation(Haut, P1, cree);
       }},
      {"arrondi", &TypeDroitsProfilUtilisateur::ModifierCalculMoyenne,
       [&](IServiceServiceNotation& s) { s.ModifierArrondiEleveDePeriodeNotation(Pere, P1, PointSuperieur); }},
      {"bonus d'élève", &TypeDroitsProfilUtilisateur::ModifierCalculMoyenne,
       [&](IServiceServiceNotation& s) {
         s.ModifierBonusMalusDElevePourPeriodeEtServiceNotation(Eleve, Pere, P1, 0x0100);
       }},
      {"ECTS", &TypeDroitsProfilUtilisateur::GererServicesNotation,
       [&](IServiceServiceNotation& s) {
         std::ignore = s.ModifierMoyenneEliminatoireECTS({Haut}, 0x0A00, OOT_AnnulerSiErreur);
       }},
      {"activation du parent", &TypeDroitsProfilUtilisateur::GererServicesNotation,
       [&](IServiceServiceNotation& s) { s.ModifierPeriodeActive(Pere, P1, true); }},
      {"genre du sous-service", &TypeDroitsProfilUtilisateur::GererSousServicesNotation,
       [&](IServiceServiceNotation& s) { s.ModifierGenre(Fils, GS_Matiere); }},
      {"coordinateur du sous-service", &TypeDroitsProfilUtilisateur::GererSousServicesNotation,
       [&](IServiceServiceNotation& s) { s.ModifierEstCoordinateurDeRessource(Fils, A, true); }},
      {"création d'un sous-service", &TypeDroitsProfilUtilisateur::GererSousServicesNotation,
       [&](IServiceServiceNotation& s) {
         uint32_t cree = 0;
         s.Creer(P->MatiereParDefaut, Pere, {A}, {}, cree);
       }},
      {"génération", &TypeDroitsProfilUtilisateur::GererServicesNotation,
       [&](IServiceServiceNotation& s) {
         std::ignore = s.GenerationAutomatique({}, TOGSN_CreerServiceTD, OOT_AnnulerSiErreur);
       }},
      {"suppression", &TypeDroitsProfilUtilisateur::GererServicesNotation,
       [&](IServiceServiceNotation& s) { s.Supprimer(Haut); }},
      {"ressource du sous-service", &TypeDroitsProfilUtilisateur::GererSousServicesNotation,
       [&](IServiceServiceNotation& s) { s.EnleverRessource(Fils, A); }},
      {"père", &TypeDroitsProfilUtilisateur::GererServicesNotation,
       [&](IServiceServiceNotation& s) { s.ModifierPere(Haut, Pere); }},
  };
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TypeDroitsProfilUtilisateur droits = EnsembleEnDroits(TousLesDroits());
    droits.*c.Retire = false;
    Connecter(Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(DroitsEnEnsemble(droits)))));
    TRef<IServiceServiceNotation> s = Distant<IServiceServiceNotation>();
    EXPECT_EQ(TexteRefus(*Xi, [&] { c.Appel(*s); }), "Droits insuffisants");
  }
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  // The sub-services' right is not asked for a top-level service.
  TypeDroitsProfilUtilisateur droits = EnsembleEnDroits(TousLesDroits());
  droits.GererSousServicesNotation = false;
  Connecter(Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(DroitsEnEnsemble(droits)))));
  EXPECT_EQ(TexteRefus(*Xi, [&] { Distant<IServiceServiceNotation>()->ModifierGenre(Pere, GS_Matiere); }), "");
  EXPECT_EQ(Lu(Pere).GenreService, GS_Matiere);
  // In the process, no right asked.
  EXPECT_EQ(Refus([&] { Services->ModifierGenre(Fils, GS_Matiere); }), "");
}

// The structure: 3A1, a TD of 3A; 3B1, a TD of 3B; 3C, a class without periods; 3D, a class whose only period is
// closed; the groups G and G2 of 3A and 3B, GC of 3A and 3C; a teacher; the subject "Maths".
class StructureServiceNotation : public ServiceServiceNotation {
 protected:
  StructureServiceNotation() {
    AppelEnTransaction(*Xi, [&] {
      TD1 = P->Ressource(korvo::TD, "3A1");
      P->Partie(P->Partition(A, "Demi"), TD1);
      TDB = P->Ressource(korvo::TD, "3B1");
      P->Partie(P->Partition(B, "Demi"), TDB);
      C = P->Ressource(korvo::Classe, "3C");
      D = P->Ressource(korvo::Classe, "3D");
      TypeRelationRessourcePeriodeNotation rp;
      Xi->XiRelationRessourcePeriodeNotation->InitialiserArticle(rp);
      rp.NumeroRessource = D;
      rp.NumeroPeriodeNotation = P1;
      rp.EstCloture = true;
      Xi->XiRelationRessourcePeriodeNotation->CreerArticle(rp);
      for (uint32_t* g : {&G, &G2}) {
        *g = P->Ressource(korvo::Groupe, g == &G ? "G" : "G2");
        P->Lien(*g, A);
        P->Lien(*g, B);
      }
      GC = P->Ressource(korvo::Groupe, "GC");
      P->Lien(GC, A);
      P->Lien(GC, C);
      Prof = P->Ressource(korvo::Professeur, "Prof");
      Maths = P->Matiere("Maths");
    });
  }
  // A service of Maths with no resource.
  uint32_t Nouveau() {
    uint32_t s = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeServiceNotation service;
      Xi->XiServiceNotation->InitialiserArticle(service);
      service.NumeroMatiere = Maths;
      s = Xi->XiServiceNotation->CreerArticle(service);
    });
    return s;
  }
  std::string Ajouter(uint32_t AService, uint32_t ARessource) {
    uint32_t cree = 0;
    return Refus([&] { Services->AjouterRessource(AService, ARessource, cree); });
  }
  bool Lie(uint32_t AService, uint32_t ARessource) {
    return Xi->XiRelationRessourceServiceNotation->TrouverRelation(ARessource, AService) != 0;
  }
  V Places(uint32_t AService) {
    return Xi->XiRelationServiceNotationModuleNotation->ChercherParNumeroServiceNotation(AService);
  }
  uint32_t ModuleMaths(uint32_t AClasse) { return Xi->XiModuleNotation->TrouverParLibelle(AClasse, "Maths"); }
  // The course in the curriculum module "Algèbre" of a curriculum of its own (inside a transaction).
  void ModuleDeCursusAlgebre(uint32_t ACours) {
    TypeCursus cursus;
    Xi->XiCursus->InitialiserArticle(cursus);
    cursus.Libelle = "Général";
    TypeModule module;
    Xi->XiModule->InitialiserArticle(module);
    module.Libelle = "Algèbre";
    TypeRelationCoursCursus lien;
    Xi->XiRelationCoursCursus->InitialiserArticle(lien);
    lien.NumeroCours = ACours;
    lien.NumeroCursus = Xi->XiCursus->CreerArticle(cursus);
    lien.NumeroModule = Xi->XiModule->CreerArticle(module);
    Xi->XiRelationCoursCursus->CreerArticle(lien);
  }
  uint32_t Ordre(uint32_t AService, uint32_t AModule) {
    return Xi->XiRelationServiceNotationModuleNotation->GetOrdre(AModule, AService);
  }
  V Actives(uint32_t AService) {
    V r;
    for (uint32_t p : PeriodesDe(AService))
      if (p != 0 && LienDe(AService, p).PeriodeActive) r.push_back(p);
    return r;
  }
  // Every (module, parent) holds the positions 0..n-1, and no module named after Maths is empty.
  void VerifierPlaces() {
    TXiRelationServiceNotationModuleNotation& places = *Xi->XiRelationServiceNotationModuleNotation;
    std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> ordres;
    for (uint32_t n : places.Numeros()) {
      const TypeRelationServiceNotationModuleNotation& p = *places.Contenu(n);
      ordres[{p.NumeroModuleNotation, p.NumeroServicePere}].push_back(p.Ordre);
    }
    for (auto& [cle, liste] : ordres) {
      std::sort(liste.begin(), liste.end());
      for (uint32_t k = 0; k < liste.size(); ++k) ASSERT_EQ(liste[k], k) << cle.first << "/" << cle.second;
    }
    for (uint32_t m : Xi->XiModuleNotation->Numeros())
      if (Xi->XiModuleNotation->GetLibelle(m) == "Maths")
        EXPECT_FALSE(places.ChercherParNumeroModuleNotation(m).empty()) << m;
  }
  uint32_t TD1 = 0, TDB = 0, C = 0, D = 0, G = 0, G2 = 0, GC = 0, Prof = 0, Maths = 0;
};

// What a resource brings: nothing for a public without periods, the link alone for a teacher, a refusal leaving
// nothing when every period is closed; else the module of the class named after the subject, the periods of the
// class, active where open.
TEST_F(StructureServiceNotation, AjoutDeRessource) {
  const struct {
    const char* Cas;
    uint32_t Ressource;
    const char* Refus;
    bool Lie;
    V Periodes, Actives, Classes;
  } cas[] = {
      {"classe sans période", C, "", false, {}, {}, {}},
      {"groupe d'une classe sans période", GC, "", false, {}, {}, {}},
      {"professeur", Prof, "", true, {}, {}, {}},
      {"classe toute close", D, ModifElementImpossible, false, {}, {}, {}},
      {"TD", TD1, "", true, {0, P1, P2}, {P1, P2}, {A}},
      {"classe en partie close", B, "", true, {0, P1, P2}, {P1}, {B}},
      {"groupe", G, "", true, {0, P1, P2}, {P1}, {A, B}},
  };
  uint32_t s = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    s = Nouveau();
    const uint64_t empreinte = EmpreintePlanning(*Xi);
    EXPECT_EQ(Ajouter(s, c.Ressource), c.Refus);
    EXPECT_EQ(Lie(s, c.Ressource), c.Lie);
    EXPECT_EQ(PeriodesDe(s), c.Periodes);
    EXPECT_EQ(Actives(s), c.Actives);
    V classes;
    for (uint32_t place : Places(s)) {
      const uint32_t m = Xi->XiRelationServiceNotationModuleNotation->Contenu(place)->NumeroModuleNotation;
      EXPECT_EQ(Xi->XiModuleNotation->GetLibelle(m), "Maths");
      classes.push_back(Xi->XiModuleNotation->GetRessource(m));
    }
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, c.Classes);
    if (!c.Lie) EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
    VerifierPlaces();
  }
  // The group, last, brings its components.
  EXPECT_TRUE(Lie(s, A) && Lie(s, B));
}

// The last public stays; a class goes without its periods while a TD of it remains; the module made for the subject
// goes with its last service, a module given another label stays; a group goes with its link even when other groups
// cover its components.
TEST_F(StructureServiceNotation, RetraitDeRessource) {
  const uint32_t seul = Nouveau();
  EXPECT_EQ(Ajouter(seul, A), "");
  EXPECT_EQ(Refus([&] { Services->EnleverRessource(seul, A); }), "");
  EXPECT_TRUE(Lie(seul, A));

  const uint32_t s = Nouveau();
  for (uint32_t r : {A, TD1, B}) EXPECT_EQ(Ajouter(s, r), "");
  const uint32_t moduleA = ModuleMaths(A);
  EXPECT_EQ(Refus([&] { Services->EnleverRessource(s, A); }), "");
  EXPECT_FALSE(Lie(s, A));
  EXPECT_EQ(PeriodesDe(s), (V{0, P1, P2}));
  EXPECT_NE(Xi->XiRelationServiceNotationModuleNotation->TrouverRelation(s, moduleA), 0u);
  // 3B's module: made for the subject, it goes with the service's only 3B resource.
  const uint32_t moduleB = ModuleMaths(B);
  ASSERT_NE(moduleB, 0u);
  EXPECT_EQ(Refus([&] { Services->EnleverRessource(s, B); }), "");
  EXPECT_FALSE(Xi->XiModuleNotation->ArticleExiste(moduleB));
  // Renamed, it stays.
  EXPECT_EQ(Ajouter(s, B), "");
  const uint32_t renomme = ModuleMaths(B);
  AppelEnTransaction(*Xi, [&] {
    TypeModuleNotation m = *Xi->XiModuleNotation->Contenu(renomme);
    m.Libelle = "Sciences";
    Xi->XiModuleNotation->ModifierArticle(renomme, m);
  });
  EXPECT_EQ(Refus([&] { Services->EnleverRessource(s, B); }), "");
  EXPECT_TRUE(Xi->XiModuleNotation->ArticleExiste(renomme));
  EXPECT_TRUE(Xi->XiRelationServiceNotationModuleNotation->ChercherParNumeroModuleNotation(renomme).empty());

  const uint32_t groupes = Nouveau();
  for (uint32_t r : {G, G2}) EXPECT_EQ(Ajouter(groupes, r), "");
  EXPECT_EQ(Refus([&] { Services->EnleverRessource(groupes, G); }), "");
  EXPECT_FALSE(Lie(groupes, G));
  EXPECT_TRUE(Lie(groupes, G2) && Lie(groupes, A) && Lie(groupes, B));
  VerifierPlaces();
}

// A public is neither added to nor removed from a service with homework, nothing is added to a locked service, a room
// never; the links stay as they were.
TEST_F(StructureServiceNotation, RefusDesRessources) {
  uint32_t salle = 0, cree = 0;
  AppelEnTransaction(*Xi, [&] { salle = P->Ressource(korvo::Salle, "S1"); });
  VerifierRefus(
      Xi->XiRelationRessourceServiceNotation,
      {{"public, devoirs", [&] { Services->AjouterRessource(SB, TDB, cree); }, ModifElementImpossible},
       {"professeur, verrouillé", [&] { Services->AjouterRessource(SB, Prof, cree); }, ModifElementImpossible},
       {"retrait d'une classe, devoirs", [&] { Services->EnleverRessource(SB, B); }, ModifElementImpossible},
       {"salle", [&] { Services->AjouterRessource(Haut, salle, cree); }, ModifImpossible},
       {"salle à la création",
        [&] {
          Services->Creer(Maths, 0, {A, salle}, {}, cree);
        },
        ModifImpossible}});
}

// Order: to its place or past the end, nothing; from 0 to 2 of three, (former 1, former 2, moved). Parent: itself
// refused, 0 refused as a missing service, a sub-service as parent ignored; a placed sub-service closes its gap.
// Module: a sub-service refused; a move empties and deletes the subject's module.
TEST_F(StructureServiceNotation, OrdrePereEtModule) {
  V s;
  for (int k = 0; k < 3; ++k) {
    s.push_back(Nouveau());
    EXPECT_EQ(Ajouter(s.back(), A), "");
  }
  const uint32_t m = ModuleMaths(A);
  EXPECT_EQ((V{Ordre(s[0], m), Ordre(s[1], m), Ordre(s[2], m)}), (V{0, 1, 2}));
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  for (const uint32_t k : {0u, 3u}) EXPECT_EQ(Refus([&] { Services->ModifierOrdre(s[0], TD1, k); }), "");
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(Refus([&] { Services->ModifierOrdre(s[0], A, 2); }), "");
  EXPECT_EQ((V{Ordre(s[1], m), Ordre(s[2], m), Ordre(s[0], m)}), (V{0, 1, 2}));

  VerifierRefus(Xi->XiRelationServicesNotation,
                {{"lui-même", [&] { Services->ModifierPere(s[0], s[0]); }, ModifElementImpossible},
                 {"père 0", [&] { Services->ModifierPere(s[0], 0); }, "Exception: Article inexistant"},
                 {"sous-service d'un sous-service", [&] { Services->ModifierPere(s[0], Fils); }, ""}});
  EXPECT_EQ(Refus([&] { Services->ModifierPere(s[0], s[1]); }), "");
  EXPECT_EQ(Refus([&] { Services->ModifierPere(s[2], s[1]); }), "");
  EXPECT_EQ(Xi->XiRelationServicesNotation->GetServicePere(s[2]), s[1]);
  const auto& place = [&](uint32_t AService) {
    return *Xi->XiRelationServiceNotationModuleNotation->Contenu(
        Xi->XiRelationServiceNotationModuleNotation->TrouverRelation(AService, m));
  };
  EXPECT_EQ(place(s[0]).NumeroServicePere, s[1]);
  EXPECT_EQ((V{place(s[0]).Ordre, place(s[2]).Ordre, place(s[1]).Ordre}), (V{0, 1, 0}));
  // s[0] moves to another parent: s[2] closes up under s[1].
  EXPECT_EQ(Refus([&] { Services->ModifierPere(s[0], Haut); }), "");
  EXPECT_EQ(place(s[2]).Ordre, 0u);
  VerifierPlaces();

  EXPECT_EQ(Refus([&] { Services->ModifierModule(s[2], A, m); }), ModifImpossible);
  uint32_t autre = 0;
  AppelEnTransaction(*Xi, [&] { korvo::ServiceModuleNotation(*Xi)->Creer("Sciences", A, autre); });
  const uint32_t seul = Nouveau();
  EXPECT_EQ(Ajouter(seul, B), "");
  const uint32_t mB = ModuleMaths(B);
  uint32_t autreB = 0;
  AppelEnTransaction(*Xi, [&] { korvo::ServiceModuleNotation(*Xi)->Creer("Sciences", B, autreB); });
  EXPECT_EQ(Refus([&] { Services->ModifierModule(seul, A, autre); }), ModifImpossible);
  EXPECT_EQ(Refus([&] { Services->ModifierModule(seul, B, autreB); }), "");
  EXPECT_FALSE(Xi->XiModuleNotation->ArticleExiste(mB));
  EXPECT_EQ(Ordre(seul, autreB), 0u);
  // The parent takes its sub-service along.
  EXPECT_EQ(Refus([&] { Services->ModifierModule(s[1], A, autre); }), "");
  EXPECT_EQ(Xi->XiRelationServiceNotationModuleNotation->TrouverRelation(s[2], m), 0u);
  EXPECT_NE(Xi->XiRelationServiceNotationModuleNotation->TrouverRelation(s[2], autre), 0u);
  VerifierPlaces();
}

// Random resource, parent, order and module changes: positions stay 0..n-1 in every (module, parent), no module
// made for the subject stays empty, and every refusal is one of the rules'.
TEST_F(StructureServiceNotation, ProprietesDesPlacements) {
  uint32_t sciences = 0;
  AppelEnTransaction(*Xi, [&] { korvo::ServiceModuleNotation(*Xi)->Creer("Sciences", A, sciences); });
  const V ressources{A, B, TD1, TDB, G, G2, Prof};
  for (const uint32_t graine : {1u, 7u, 42u}) {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    auto tirer = [&](const V& AListe) { return AListe[alea() % AListe.size()]; };
    V services;
    for (int k = 0; k < 4; ++k) services.push_back(Nouveau());
    for (int etape = 0; etape < 60; ++etape) {
      const uint32_t s = tirer(services);
      std::string refus;
      switch (alea() % 5) {
        case 0:
        case 1:
          refus = Ajouter(s, tirer(ressources));
          break;
        case 2:
          refus = Refus([&] { Services->EnleverRessource(s, tirer(ressources)); });
          break;
        case 3:
          refus = Refus([&] { Services->ModifierPere(s, tirer(services)); });
          break;
        default:
          refus = alea() % 2 ? Refus([&] {
            Services->ModifierOrdre(s, tirer({A, B, TD1}), alea() % 4);
          })
                             : Refus([&] { Services->ModifierModule(s, A, sciences); });
      }
      EXPECT_TRUE(refus.empty() || refus == ModifElementImpossible || refus == ModifImpossible ||
                  refus == "Exception: Article inexistant")
          << refus;
      VerifierPlaces();
      if (HasFatalFailure()) return;
    }
  }
}

// A write refused by the table undoes the module made and the links already written.
TEST_F(StructureServiceNotation, EcritureRefuseeDefaitLAjout) {
  const uint32_t s = Nouveau();
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  TRef<TPersistanceEnEchec> ecritures(korvo::CreerRef<TPersistanceEnEchec>());
  ecritures->Acceptees = 1;
  Xi->XiRelationPeriodeNotationServiceNotation->SetDelegue(ecritures.get());
  EXPECT_EQ(Ajouter(s, TD1), "Exception: écriture refusée");
  Xi->XiRelationPeriodeNotationServiceNotation->SetDelegue(nullptr);
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(ModuleMaths(A), 0u);
}

// Creation: nothing without periods, a teacher among the publics refused; a sub-service takes its parent's
// homework.
TEST_F(StructureServiceNotation, Creation) {
  uint32_t n = 99;
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  EXPECT_EQ(Refus([&] { Services->Creer(Maths, 0, {C}, {Prof}, n); }), "");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(Refus([&] { Services->Creer(Maths, 0, {A, Prof}, {}, n); }), ModifImpossible);
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  uint32_t devoir = 0;
  AppelEnTransaction(*Xi, [&] {
    TypeDevoir d;
    Xi->XiDevoir->InitialiserArticle(d);
    d.NumeroServiceNotation = Pere;
    devoir = Xi->XiDevoir->CreerArticle(d);
  });
  EXPECT_EQ(Refus([&] { Services->Creer(Maths, Pere, {TD1}, {Prof}, n); }), "");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Xi->XiRelationServicesNotation->GetServicePere(n), Pere);
  EXPECT_TRUE(Lie(n, TD1) && Lie(n, Prof));
  EXPECT_EQ(Xi->XiDevoir->Contenu(devoir)->NumeroServiceNotation, n);
  EXPECT_EQ(Xi->XiServiceNotation->Contenu(n)->NumeroMatiere, Maths);
  VerifierPlaces();
}

// Generation from courses: a service per new set of publics and teachers, nothing for one that matches, for a course
// whose classes are all closed, for teachers alone, for TDs alone when TDs get no service.
TEST_F(StructureServiceNotation, GenerationAutomatique) {
  auto cours = [&](const V& ARessources) {
    uint32_t c = 0;
    AppelEnTransaction(*Xi, [&] {
      c = P->Cours(Pose, 0, 2, DomaineAnneeComplete, CoursSimple, Maths);
      for (uint32_t r : ARessources) P->Affecter(c, r);
    });
    return c;
  };
  const struct {
    const char* Cas;
    V Ressources;
    TypeOptionGenerationServicesNotation Option;
    int32_t Succes;
  } cas[] = {
      {"classe et professeur", {A, Prof}, TOGSN_CreerServiceTD, 1},
      {"les mêmes", {A, Prof}, TOGSN_CreerServiceTD, 0},
      {"classe close", {D, Prof}, TOGSN_CreerServiceTD, 0},
      {"professeur seul", {Prof}, TOGSN_CreerServiceTD, 0},
      {"TD sans service de TD", {TD1, Prof}, TOGSN_NePasCreerServiceTD, 0},
      {"TD", {TD1, Prof}, TOGSN_CreerServiceTD, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t numero = cours(c.Ressources);
    TRef<IResultat> r;
    EXPECT_EQ(
        Refus([&] { r = Services->GenerationAutomatique({numero}, c.Option, OOT_ContinuerSiErreurRetourSucces); }), "");
    const TBilanTableau bilan(r);
    EXPECT_EQ(bilan.Succes, c.Succes);
    EXPECT_TRUE(bilan.Echecs.empty());
  }
  const V services = Xi->XiServiceNotation->ChercherParNumeroMatiere(Maths);
  ASSERT_EQ(services.size(), 2u);
  EXPECT_TRUE(Lie(services[0], A) && Lie(services[0], Prof));
  EXPECT_TRUE(Lie(services[1], TD1) && Lie(services[1], Prof));
  VerifierPlaces();
}

// Generation: a write refused in the middle of a service's making undoes that service whole (its links, its module,
// its placement, the period links already written), the batch going on.
TEST_F(StructureServiceNotation, GenerationEcritureRefuseeDefaitLeService) {
  V cours;
  AppelEnTransaction(*Xi, [&] {
    for (const V& ressources : {V{A, Prof}, V{TD1, Prof}}) {
      cours.push_back(P->Cours(Pose, 0, 2, DomaineAnneeComplete, CoursSimple, Maths));
      for (uint32_t r : ressources) P->Affecter(cours.back(), r);
    }
  });
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  TRef<TPersistanceEnEchec> ecritures(korvo::CreerRef<TPersistanceEnEchec>());
  for (int acceptees : {0, 1}) {
    SCOPED_TRACE(acceptees);
    ecritures->Acceptees = acceptees;
    ecritures->Ecritures = 0;
    Xi->XiRelationPeriodeNotationServiceNotation->SetDelegue(ecritures.get());
    TRef<IResultat> r;
    EXPECT_EQ(Refus([&] { r = Services->GenerationAutomatique(cours, TOGSN_CreerServiceTD, OOT_ContinuerSiErreur); }),
              "");
    Xi->XiRelationPeriodeNotationServiceNotation->SetDelegue(nullptr);
    EXPECT_EQ(ecritures->Ecritures, acceptees + 2);  // one refusal per service, after its other writes
    EXPECT_EQ(TBilanTableau(r).Succes, 0);
    EXPECT_EQ(TBilanTableau(r).Echecs.size(), 2u);
    EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
    EXPECT_EQ(ModuleMaths(A), 0u);
  }
}

// Generation: a service refused after others in the same call undoes itself alone; those made before it and after it
// stay, its refused write is not tried again.
TEST_F(StructureServiceNotation, GenerationEchecEntreDesSucces) {
  V cours;
  uint32_t prof2 = 0;
  AppelEnTransaction(*Xi, [&] {
    prof2 = P->Ressource(korvo::Professeur, "Prof2");
    // The second makes a parent over the first's service: its parent link is refused.
    for (const V& ressources : {V{A, Prof}, V{A, prof2}, V{B, Prof}}) {
      cours.push_back(P->Cours(Pose, 0, 2, DomaineAnneeComplete, CoursSimple, Maths));
      for (uint32_t r : ressources) P->Affecter(cours.back(), r);
    }
  });
  TRef<TPersistanceEnEchec> ecritures(korvo::CreerRef<TPersistanceEnEchec>());
  Xi->XiRelationServicesNotation->SetDelegue(ecritures.get());
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Services->GenerationAutomatique(cours, TOGSN_CreerServiceTD, OOT_ContinuerSiErreur); }),
            "");
  Xi->XiRelationServicesNotation->SetDelegue(nullptr);
  EXPECT_EQ(ecritures->Ecritures, 1);
  EXPECT_EQ(TBilanTableau(r).Succes, 2);
  EXPECT_EQ(TBilanTableau(r).Echecs.size(), 1u);
  const V services = Xi->XiServiceNotation->ChercherParNumeroMatiere(Maths);
  ASSERT_EQ(services.size(), 2u);
  EXPECT_TRUE(Lie(services[0], A) && Lie(services[0], Prof) && !Lie(services[0], prof2));
  EXPECT_TRUE(Lie(services[1], B) && Lie(services[1], Prof));
  for (uint32_t s : services) EXPECT_EQ(Xi->XiRelationServicesNotation->TrouverParNumeroFils(s), 0u);
  EXPECT_NE(ModuleMaths(A), 0u);
  VerifierPlaces();
}

// Generation: a course with the publics of a service and other teachers makes a parent over both; with a curriculum
// module, the parent takes its sub-services into the class's module of that label and the subject's emptied module
// goes.
TEST_F(StructureServiceNotation, GenerationSousServicesEtModuleDeCursus) {
  uint32_t existant = 0, prof2 = 0, cours = 0;
  EXPECT_EQ(Refus([&] { Services->Creer(Maths, 0, {A}, {Prof}, existant); }), "");
  const uint32_t maths = ModuleMaths(A);
  ASSERT_NE(maths, 0u);
  AppelEnTransaction(*Xi, [&] {
    prof2 = P->Ressource(korvo::Professeur, "Prof2");
    cours = P->Cours(Pose, 0, 2, DomaineAnneeComplete, CoursSimple, Maths);
    for (uint32_t r : {A, prof2}) P->Affecter(cours, r);
    ModuleDeCursusAlgebre(cours);
  });
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] {
              r = Services->GenerationAutomatique({cours}, TOGSN_CreerServiceTD, OOT_ContinuerSiErreurRetourSucces);
            }),
            "");
  EXPECT_EQ(TBilanTableau(r).Succes, 1);
  EXPECT_TRUE(TBilanTableau(r).Echecs.empty());
  const uint32_t parent = Xi->XiRelationServicesNotation->GetServicePere(existant);
  ASSERT_NE(parent, 0u);
  const V fils = Xi->XiRelationServicesNotation->ListeServicesFils(parent);
  ASSERT_EQ(fils.size(), 2u);
  const uint32_t nouveau = fils[0] == existant ? fils[1] : fils[0];
  EXPECT_TRUE(Lie(nouveau, A) && Lie(nouveau, prof2) && Lie(parent, A));
  const uint32_t algebre = Xi->XiModuleNotation->TrouverParLibelle(A, "Algèbre");
  ASSERT_NE(algebre, 0u);
  for (uint32_t s : {parent, existant, nouveau})
    EXPECT_NE(Xi->XiRelationServiceNotationModuleNotation->TrouverRelation(s, algebre), 0u) << s;
  EXPECT_FALSE(Xi->XiModuleNotation->ArticleExiste(maths));
  VerifierPlaces();
}

// Generation: a module emptied and deleted by one course is made again for a later course of the same call.
TEST_F(StructureServiceNotation, GenerationModuleSupprimeRefaitDansLAppel) {
  V cours;
  uint32_t prof2 = 0, prof3 = 0;
  AppelEnTransaction(*Xi, [&] {
    prof2 = P->Ressource(korvo::Professeur, "Prof2");
    prof3 = P->Ressource(korvo::Professeur, "Prof3");
    for (const V& ressources : {V{A, Prof}, V{A, prof2}, V{TD1, prof3}}) {
      cours.push_back(P->Cours(Pose, 0, 2, DomaineAnneeComplete, CoursSimple, Maths));
      for (uint32_t r : ressources) P->Affecter(cours.back(), r);
    }
    // The second course's curriculum module takes the first's service out of the subject's module.
    ModuleDeCursusAlgebre(cours[1]);
  });
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] {
              r = Services->GenerationAutomatique(cours, TOGSN_CreerServiceTD, OOT_ContinuerSiErreurRetourSucces);
            }),
            "");
  EXPECT_EQ(TBilanTableau(r).Succes, 3);
  EXPECT_TRUE(TBilanTableau(r).Echecs.empty());
  uint32_t td = 0;
  for (uint32_t s : Xi->XiServiceNotation->ChercherParNumeroMatiere(Maths))
    if (Lie(s, TD1)) td = s;
  ASSERT_NE(td, 0u);
  const uint32_t maths = ModuleMaths(A);
  ASSERT_NE(maths, 0u);
  EXPECT_EQ(Xi->XiModuleNotation->Contenu(maths)->NumeroRessource, A);
  EXPECT_NE(Xi->XiRelationServiceNotationModuleNotation->TrouverRelation(td, maths), 0u);
  VerifierPlaces();
}

// Deletion: a top-level service with homework refused; the only sub-service's homework goes to its parent; a parent
// and its sub-service in one batch, one success; nothing of a deleted service stays, nor its subject's module.
TEST_F(StructureServiceNotation, Suppression) {
  auto devoirDe = [&](uint32_t AService) {
    uint32_t d = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeDevoir devoir;
      Xi->XiDevoir->InitialiserArticle(devoir);
      devoir.NumeroServiceNotation = AService;
      d = Xi->XiDevoir->CreerArticle(devoir);
    });
    return d;
  };
  const uint32_t d = devoirDe(Fils);
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  EXPECT_EQ(Refus([&] { Services->Supprimer(Pere); }), "TResultatBaseSuppressionElementImpossible");
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(Refus([&] { Services->Supprimer(Fils); }), "");
  EXPECT_FALSE(Xi->XiServiceNotation->ArticleExiste(Fils));
  EXPECT_EQ(Xi->XiDevoir->Contenu(d)->NumeroServiceNotation, Pere);
  EXPECT_EQ(Refus([&] { Services->Supprimer(Pere); }), "TResultatBaseSuppressionElementImpossible");

  const uint32_t parent = Nouveau();
  EXPECT_EQ(Ajouter(parent, A), "");
  uint32_t fils = 0;
  EXPECT_EQ(Refus([&] { Services->Creer(Maths, parent, {TD1}, {Prof}, fils); }), "");
  ASSERT_NE(fils, 0u);
  const uint32_t module = ModuleMaths(A);
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Services->SupprimerTableau({fils, parent}, OOT_ContinuerSiErreurRetourSucces); }), "");
  EXPECT_EQ(TBilanTableau(r).Succes, 1);
  for (uint32_t s : {parent, fils}) {
    EXPECT_FALSE(Xi->XiServiceNotation->ArticleExiste(s));
    EXPECT_TRUE(Xi->XiRelationRessourceServiceNotation->ListeRessourcesDeService(s).empty());
    EXPECT_TRUE(PeriodesDe(s).empty());
    EXPECT_TRUE(Places(s).empty());
    EXPECT_EQ(Xi->XiRelationServicesNotation->TrouverParNumeroFils(s), 0u);
  }
  EXPECT_FALSE(Xi->XiModuleNotation->ArticleExiste(module));
}

}  // namespace
}  // namespace korvo::tests
