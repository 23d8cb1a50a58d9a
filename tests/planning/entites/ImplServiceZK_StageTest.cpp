// The internship service: its contract, the creations and the numbers they check, the date intervals of the year
// replaced and the earlier ones kept, the benefits added and removed, the teachers, the batches, the deletion with
// the documents and their files, the internship right of the network's callers, and the fault loop of a deletion.
#include "planning/entites/ImplServiceZK_Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "InjecteursFichiers.h"
#include "StagesEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

constexpr double Premiere = 46265.0;  // the first date of the year

class ServiceStage : public StagesServis {
 protected:
  ServiceStage() {
    AppelEnTransaction(*Xi, [&] { Xi->ParametresTemps->SetPremiereDate(TDateTime(Premiere)); });
  }
  static TDateTime J(int AJour) { return TDateTime(Premiere + AJour); }
  const TypeStage& Contenu(uint32_t AStage) { return *Xi->XiStage->Contenu(AStage); }
  // The intervals of the internship, by start.
  std::vector<TypeIntervalDateTime> Dates(uint32_t AStage) {
    std::vector<TypeIntervalDateTime> dates;
    for (uint32_t n : Xi->XiDatesDeStage->ChercherParNumeroStage(AStage))
      dates.push_back({Xi->XiDatesDeStage->Contenu(n)->DateDebut, Xi->XiDatesDeStage->Contenu(n)->DateFin});
    std::sort(dates.begin(), dates.end());
    return dates;
  }
  std::vector<uint32_t> AvantagesDe(uint32_t AStage) {
    return Xi->XiRelationStageAvantageEnNature->AvantagesDeStage(AStage);
  }
  uint32_t Inexistant() { return Xi->XiStage->Numeros().Items().back() + 100; }
};

TEST_F(ServiceStage, ContratEtAccesseurs) {
  TXiStage* xi = Xi->XiStage;
  VerifierContrat<IServiceStage>(
      "{E605486A-D8B9-4B8B-AC52-BDD647C671A6}",
      {"CreerStage",
       "CreerStageEtudiant",
       "CreerStageEtudiantEntreprise",
       "Supprimer",
       "SupprimerTableau",
       "ModifierEtudiant",
       "ModifierDates",
       "ModifierDatesTableau",
       "ModifierEntreprise",
       "ModifierEntrepriseTableau",
       "ModifierMaitreDeStage",
       "ModifierMaitreDeStageTableau",
       "ModifierSujet",
       "ModifierEnseignantResponsable",
       "ModifierEnseignantResponsableTableau",
       "ModifierEnseignantTuteur",
       "ModifierEnseignantTuteurTableau",
       "ModifierRemuneration",
       "ModifierRemunerationTableau",
       "ModifierDevise",
       "ModifierDeviseTableau",
       "ModifierAvantagesEnNature",
       "ModifierAvantagesEnNatureTableau"},
      {{"CreerStage", "ANumeroCree", xi},
       {"CreerStage", "ANumeroEtudiant", Xi->XiEleve},
       {"CreerStage", "ANumeroEntreprise", Xi->XiEntreprise},
       {"CreerStage", "ANumeroMaitreDeStage", Xi->XiMaitreDeStage},
       {"CreerStageEtudiantEntreprise", "ANumeroEntreprise", Xi->XiEntreprise},
       {"Supprimer", "ANumeroStage", xi},
       {"SupprimerTableau", "ANumerosStage.Elements", xi},
       {"ModifierDates", "ANumeroStage", xi},
       {"ModifierEntrepriseTableau", "ANumerosEntreprise", Xi->XiEntreprise},
       {"ModifierMaitreDeStageTableau", "ANumeroMaitreDeStage", Xi->XiMaitreDeStage},
       {"ModifierEnseignantTuteur", "ANumeroEnseignant", Xi->XiRessource},
       {"ModifierEnseignantResponsableTableau", "ANumeroEnseignant", Xi->XiRessource},
       {"ModifierAvantagesEnNature", "AAvantagesAjoutes.Elements", Xi->XiAvantageEnNature},
       {"ModifierAvantagesEnNatureTableau", "AAvantagesSupprimes.Elements", Xi->XiAvantageEnNature}});
  ASSERT_NE(dynamic_cast<TServiceStage*>(Stages.get()), nullptr);
  EXPECT_EQ(korvo::ServiceStage(*Xi).get(), Stages.get());
}

// Each creation sets the numbers it is given and leaves the others 0; the currency is the configuration's. A number
// that names nothing, and an internship without a student (the table requires one), create nothing.
TEST_F(ServiceStage, Creations) {
  AppelEnTransaction(*Xi, [&] { Xi->ParametresConfiguration->SetDeviseCoutHoraire(DCH_FrancSuisse); });
  EXPECT_EQ(Contenu(Stage).NumeroEtudiant, Etudiant);
  EXPECT_EQ(Contenu(Stage).NumeroEntreprise, Entreprise);
  EXPECT_EQ(Contenu(Stage).NumeroMaitreDeStage, Maitre);
  uint32_t seul = 0, avecEntreprise = 0;
  AppelEnTransaction(*Xi, [&] {
    Stages->CreerStageEtudiant(Autre, seul);
    Stages->CreerStageEtudiantEntreprise(Etudiant, Entreprise, avecEntreprise);
  });
  const struct {
    uint32_t Stage, Etudiant, Entreprise;
  } attendus[] = {{seul, Autre, 0}, {avecEntreprise, Etudiant, Entreprise}};
  for (const auto& a : attendus) {
    EXPECT_EQ(Contenu(a.Stage).NumeroEtudiant, a.Etudiant);
    EXPECT_EQ(Contenu(a.Stage).NumeroEntreprise, a.Entreprise);
    EXPECT_EQ(Contenu(a.Stage).NumeroMaitreDeStage, 0u);
    EXPECT_EQ(Contenu(a.Stage).Devise, DCH_FrancSuisse);
  }
  uint32_t cree = 0;
  const uint32_t absent = 999;
  VerifierRefus(
      Xi->XiStage,
      {{"étudiant inexistant", [&] { Stages->CreerStage(absent, 0, 0, cree); }, "Exception: Article inexistant"},
       {"entreprise inexistante", [&] { Stages->CreerStage(Autre, absent, 0, cree); }, "Exception: Article inexistant"},
       {"maître inexistant", [&] { Stages->CreerStage(Autre, 0, absent, cree); }, "Exception: Article inexistant"},
       {"sans étudiant", [&] { Stages->CreerStage(0, 0, 0, cree); }, "Exception: Erreur de référencement"},
       {"même étudiant, entreprise et maître", [&] { Stages->CreerStage(Etudiant, Entreprise, Maitre, cree); },
        "Exception: Erreur : création de l'article impossible"}});
  EXPECT_EQ(cree, 0u);
}

// The intervals starting on or after the first date of the year are replaced, the earlier ones kept; an empty array
// only removes; an interval that ends before it starts, or a missing internship, writes nothing.
TEST_F(ServiceStage, DatesDeLAnnee) {
  const TypeIntervalDateTime avant{J(-60), J(-30)}, chevauchant{J(-5), J(5)}, courant{J(10), J(20)};
  AppelEnTransaction(*Xi, [&] { Stages->ModifierDates(Stage, {avant, chevauchant, courant}); });
  EXPECT_EQ(Dates(Stage), (std::vector<TypeIntervalDateTime>{avant, chevauchant, courant}));
  const struct {
    const char* Cas;
    TIntervalDatetimeDynArray Dates;
    std::vector<TypeIntervalDateTime> Attendues;
  } cas[] = {
      {"remplacées", {{J(40), J(50)}, {J(0), J(0)}}, {avant, chevauchant, {J(0), J(0)}, {J(40), J(50)}}},
      {"tableau vide", {}, {avant, chevauchant}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    AppelEnTransaction(*Xi, [&] { Stages->ModifierDates(Stage, c.Dates); });
    EXPECT_EQ(Dates(Stage), c.Attendues);
  }
  VerifierRefus(Xi->XiDatesDeStage, {{"fin avant le début",
                                      [&] {
                                        Stages->ModifierDates(Stage, {{J(1), J(2)}, {J(9), J(8)}});
                                      },
                                      "TResultatBaseContexteIncorrect"},
                                     {"stage inexistant",
                                      [&] {
                                        Stages->ModifierDates(Inexistant(), {{J(1), J(2)}});
                                      },
                                      "Exception: Article inexistant"}});
}

// Removals first, then additions where the link is missing: never a second link; a benefit in both arrays ends
// linked; a missing benefit undoes the whole change.
TEST_F(ServiceStage, AvantagesEnNature) {
  const uint32_t repas = Avantages[0], logement = Avantages[1];
  const struct {
    const char* Cas;
    std::vector<uint32_t> Ajoutes, Supprimes, Attendus;
  } cas[] = {
      {"ajouts", {repas, logement}, {}, {repas, logement}},
      {"déjà lié, et un retrait", {repas, repas}, {logement}, {repas}},
      {"dans les deux", {logement}, {logement}, {repas, logement}},
      {"retrait d'un non lié", {}, {logement, logement}, {repas}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    AppelEnTransaction(*Xi, [&] { std::ignore = Stages->ModifierAvantagesEnNature(Stage, c.Ajoutes, c.Supprimes); });
    EXPECT_EQ(AvantagesDe(Stage), c.Attendus);
    EXPECT_EQ(Xi->XiRelationStageAvantageEnNature->ChercherParNumeroStage(Stage).size(), c.Attendus.size());
  }
  VerifierRefus(
      Xi->XiRelationStageAvantageEnNature,
      {{"avantage inexistant",
        [&] {
          std::ignore = Stages->ModifierAvantagesEnNature(Stage, {logement, 999}, {repas});
        },
        "Exception: Erreur de référencement"},
       {"stage inexistant", [&] { std::ignore = Stages->ModifierAvantagesEnNature(Inexistant(), {logement}, {}); },
        "Exception: Article inexistant"}});
}

// The single-field changes; teachers must be teachers (0 allowed).
TEST_F(ServiceStage, Champs) {
  AppelEnTransaction(*Xi, [&] {
    Stages->ModifierSujet(Stage, "Réseaux");
    Stages->ModifierEtudiant(Stage, Autre);
    Stages->ModifierMaitreDeStage(Stage, 0);
    Stages->ModifierEntreprise(Stage, 0);
    std::ignore = Stages->ModifierEnseignantResponsable(Stage, Prof);
    std::ignore = Stages->ModifierEnseignantTuteur(Stage, Prof);
    std::ignore = Stages->ModifierRemuneration(Stage, 600.5);
    std::ignore = Stages->ModifierDevise(Stage, DCH_Dollar);
  });
  const TypeStage& s = Contenu(Stage);
  EXPECT_EQ(s.Sujet, "Réseaux");
  EXPECT_EQ(s.NumeroEtudiant, Autre);
  EXPECT_EQ(s.NumeroMaitreDeStage, 0u);
  EXPECT_EQ(s.NumeroEntreprise, 0u);
  EXPECT_EQ(s.NumeroEnseignantResponsable, Prof);
  EXPECT_EQ(s.NumeroEnseignantTuteur, Prof);
  EXPECT_EQ(s.RemunerationMensuelle, 600.5);
  EXPECT_EQ(s.Devise, DCH_Dollar);
  AppelEnTransaction(*Xi, [&] { std::ignore = Stages->ModifierEnseignantTuteur(Stage, 0); });
  EXPECT_EQ(Contenu(Stage).NumeroEnseignantTuteur, 0u);
  const uint32_t absent = 999, stage = Inexistant();
  VerifierRefus(
      Xi->XiStage,
      {{"salle responsable", [&] { std::ignore = Stages->ModifierEnseignantResponsable(Stage, SalleB12); },
        "TResultatBaseContexteIncorrect"},
       {"salle tuteur", [&] { std::ignore = Stages->ModifierEnseignantTuteur(Stage, SalleB12); },
        "TResultatBaseContexteIncorrect"},
       {"enseignant inexistant", [&] { std::ignore = Stages->ModifierEnseignantTuteur(Stage, absent); },
        "Exception: Article inexistant"},
       {"étudiant inexistant", [&] { Stages->ModifierEtudiant(Stage, absent); }, "Exception: Article inexistant"},
       {"entreprise inexistante", [&] { Stages->ModifierEntreprise(Stage, absent); }, "Exception: Article inexistant"},
       {"maître inexistant", [&] { Stages->ModifierMaitreDeStage(Stage, absent); }, "Exception: Article inexistant"},
       {"sujet d'un stage inexistant", [&] { Stages->ModifierSujet(stage, "x"); }, "Exception: Article inexistant"},
       {"devise d'un stage inexistant", [&] { std::ignore = Stages->ModifierDevise(stage, DCH_Euro); },
        "Exception: Article inexistant"}});
}

// A missing internship in a batch: listed as failed, the others done (continuing), or everything undone
// (cancelling at the first error).
TEST_F(ServiceStage, Tableaux) {
  uint32_t b = 0, c = 0;
  AppelEnTransaction(*Xi, [&] {
    Stages->CreerStageEtudiant(Autre, b);
    Stages->CreerStageEtudiantEntreprise(Autre, Entreprise, c);
  });
  const uint32_t absent = Inexistant();
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Stages->ModifierRemunerationTableau({Stage, absent, b}, 900, OOT_ContinuerSiErreur);
  });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{absent});
  EXPECT_EQ(TBilanTableau(r).Succes, 2);
  EXPECT_EQ(Contenu(b).RemunerationMensuelle, 900);
  EXPECT_EQ(Contenu(Stage).RemunerationMensuelle, 900);
  AppelEnTransaction(*Xi, [&] { r = Stages->ModifierDatesTableau({Stage, b}, {{J(1), J(3)}}, OOT_AnnulerSiErreur); });
  EXPECT_EQ(Dates(b), (std::vector<TypeIntervalDateTime>{{J(1), J(3)}}));
  // Cancelling: the first element's change goes with the call.
  EXPECT_NE(Refus([&] {
              std::ignore = Stages->ModifierDeviseTableau({b, absent, c}, DCH_Dollar, OOT_AnnulerSiErreur);
            }),
            "");
  EXPECT_NE(Contenu(b).Devise, DCH_Dollar);
  AppelEnTransaction(*Xi, [&] { r = Stages->SupprimerTableau({b, absent, c}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{absent});
  EXPECT_FALSE(Xi->XiStage->ArticleExiste(b));
  EXPECT_FALSE(Xi->XiStage->ArticleExiste(c));
  EXPECT_TRUE(Xi->XiDatesDeStage->ChercherParNumeroStage(b).empty());
  EXPECT_TRUE(Xi->XiStage->ArticleExiste(Stage));
}

// The deletion takes the intervals, the benefit links, the documents, their rows and their files.
TEST_F(ServiceStage, SuppressionAvecDocuments) {
  AppelEnTransaction(*Xi, [&] {
    Stages->ModifierDates(Stage, {{J(1), J(2)}});
    std::ignore = Stages->ModifierAvantagesEnNature(Stage, Avantages, {});
  });
  const uint32_t d1 = Document(Stage, "convention.pdf"), d2 = Document(Stage, "rapport.odt", "rapport");
  const uint32_t f1 = Xi->XiDocumentDeStage->Contenu(d1)->NumeroFichierExterne;
  const auto chemins = {CheminDe(d1), CheminDe(d2)};
  for (const auto& c : chemins) EXPECT_TRUE(std::filesystem::exists(c));
  AppelEnTransaction(*Xi, [&] { Stages->Supprimer(Stage); });
  EXPECT_FALSE(Xi->XiStage->ArticleExiste(Stage));
  EXPECT_TRUE(Articles(Xi->XiDatesDeStage).empty());
  EXPECT_TRUE(Articles(Xi->XiRelationStageAvantageEnNature).empty());
  EXPECT_TRUE(Articles(Xi->XiDocumentDeStage).empty());
  EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(f1));
  EXPECT_TRUE(Disque().empty());
  // The benefits themselves stay.
  EXPECT_EQ(Articles(Xi->XiAvantageEnNature).size(), 2u);
  EXPECT_EQ(Refus([&] { Stages->Supprimer(Stage); }), "Exception: Article inexistant");
}

// A write that fails at any point of the deletion (a document's file set aside, the journal of the file actions)
// leaves the internship, its documents and their files as they were, until the deletion goes through.
TEST_F(ServiceStage, PannesDeLaSuppression) {
  AppelEnTransaction(*Xi, [&] { Stages->ModifierDates(Stage, {{J(1), J(2)}}); });
  Document(Stage, "convention.pdf");
  Document(Stage, "rapport.odt", "rapport");
  const auto avant = Etat();
  int refus = 0;
  for (int appel = 1;; ++appel) {
    ASSERT_LT(appel, 200);
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    bool panne = false, refuse = false;
    {
      TPanneAppel injecteur(appel);
      try {
        Stages->Supprimer(Stage);
      } catch (const std::exception&) {
        refuse = true;
      }
      panne = injecteur.PanneSurvenue();
    }
    if (!panne) {
      ASSERT_FALSE(refuse);
      t->Commit();
      break;
    }
    refus += refuse;
    if (refuse) EXPECT_EQ(Etat(), avant) << "appel " << appel;
    t->Rollback();
    EXPECT_EQ(Etat(), avant) << "appel " << appel;
  }
  EXPECT_GT(refus, 0);
  EXPECT_FALSE(Xi->XiStage->ArticleExiste(Stage));
  EXPECT_TRUE(Disque().empty());
}

// From the network, every operation needs the internship right and a group that may modify the base: refused
// without either (a batch lists each element), nothing written; granted with both.
TEST_F(ServiceStage, DroitDesAppelsDistants) {
  const auto avant = Etat();
  uint32_t cree = 0;
  Connecter(SansStages);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceStage>()->CreerStageEtudiant(Autre, cree); }},
      {"sujet", [&] { Distant<IServiceStage>()->ModifierSujet(Stage, "x"); }},
      {"dates",
       [&] {
         Distant<IServiceStage>()->ModifierDates(Stage, {{J(1), J(2)}});
       }},
      {"rémunération", [&] { std::ignore = Distant<IServiceStage>()->ModifierRemuneration(Stage, 1); }},
      {"avantages", [&] { std::ignore = Distant<IServiceStage>()->ModifierAvantagesEnNature(Stage, Avantages, {}); }},
      {"suppression", [&] { Distant<IServiceStage>()->Supprimer(Stage); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  VerifierTousRefuses(Distant<IServiceStage>()->SupprimerTableau({Stage}, OOT_ContinuerSiErreur), {Stage});
  // A consultation group keeps the internship right, but may not change the base.
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  EXPECT_EQ(Etat(), avant);
  Connecter(Modification);
  AppelEnTransaction(*Xi, [&] {
    Distant<IServiceStage>()->ModifierSujet(Stage, "Réseaux");
    Distant<IServiceStage>()->ModifierDates(Stage, {{J(1), J(2)}});
  });
  EXPECT_EQ(Contenu(Stage).Sujet, "Réseaux");
  EXPECT_EQ(Dates(Stage), (std::vector<TypeIntervalDateTime>{{J(1), J(2)}}));
}

}  // namespace
}  // namespace korvo::tests
