// The grading-service service: its contract; the period links (the period-0 link, the coefficient a new link takes);
// the activation rules between a parent and its sub-services; the per-period settings and what a closed period, a
// sub-service or a locked service refuses; the students' bonuses; a refused write that leaves the base as it was;
// the rights asked of remote callers.
#include "planning/entites/ImplServiceZK_ServiceNotation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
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

}  // namespace
}  // namespace korvo::tests
