// The data server's timers of the automatic imports and exports, without a window, at a test clock: the delay of
// each schedule (a fixed hour at or before now goes to tomorrow, an interval of 2 hours is 7,200,000 ms, runs at
// closing or saving and inactive settings arm nothing), a run at its time followed by the next arming, a raising run
// journalled with the series going on, a real text export written at its time, and the text kinds left to the
// base's own automatic tasks when it has them.
#include "ServeurGraphique/Demarrage/PlanificateurImportsExportsAuto.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesAutoZK.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "PlanningServiEssai.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/schema/ParametresZK_ExportSQL.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "platform/BoucleEvenements.h"

namespace korvo::tests {
namespace {

constexpr int64_t kHeure = 3'600'000;

TDateTime Midi() { return EncoderDateHeure(1899, 12, 30, 12, 0, 0, 0); }

class PlanificateurImportsExportsAuto : public PlanningServiEssai {
 protected:
  PlanificateurImportsExportsAuto() : PlanningServiEssai(TProfilPlanning::Echelle(30)) {
    InitialiserPlanningImportExport();
    EnCours = std::make_unique<TBaseEnCours>(*Xi);
  }
  ~PlanificateurImportsExportsAuto() override { EnCours.reset(); }

  // The planner on the fixture's base, its runs recorded (and raising when asked) unless AReels.
  TRef<TPlanificateurImportsExportsAuto> Planificateur(bool AReels = false) {
    TLanceursImportsExportsAuto lanceurs;
    if (!AReels) {
      lanceurs.ExportTexte = [this](TBaseXiZK& ABase, TypeExportAsciiAutomatique AType,
                                    TypeFrequenceImportExport AFrequence) {
        EXPECT_EQ(&ABase, Xi.get());
        Exports.push_back({AType, AFrequence});
        Horloge = ApresExecution;
        if (Lever) throw Exception("dossier d'export plein");
      };
      lanceurs.ImportTexte = [this](TBaseXiZK&, TypeImportAsciiAutomatique AType, TypeFrequenceImportExport) {
        Imports.push_back(AType);
      };
      lanceurs.ExportSQL = [this](TBaseXiZK&, TNetBase* ANetBase, TypeFrequenceImportExport) {
        EXPECT_EQ(ANetBase, Net.get());
        ++ExportsSQL;
      };
    }
    auto p = CreerRef<TPlanificateurImportsExportsAuto>(
        nullptr, [this] { return Horloge; }, lanceurs);
    p->Attacher(Xi.get(), Net.get());
    return p;
  }
  // The schedule of one kind of a text block (exports or imports).
  template <class B, class T>
  void Regler(B* ABloc, T AType, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure,
              int32_t AIntervalle) {
    AppelEnTransaction(*Xi, [&] {
      ABloc->SetActif(AType, AActif);
      ABloc->SetFrequence(AType, AFrequence);
      ABloc->SetHeure(AType, AHeure);
      ABloc->SetIntervalle(AType, AIntervalle);
    });
  }
  void ReglerExport(TypeExportAsciiAutomatique AType, bool AActif, TypeFrequenceImportExport AFrequence,
                    TDateTime AHeure, int32_t AIntervalle) {
    Regler(Xi->ParametresExportTexte, AType, AActif, AFrequence, AHeure, AIntervalle);
  }
  void ReglerImport(TypeImportAsciiAutomatique AType, bool AActif, TypeFrequenceImportExport AFrequence,
                    TDateTime AHeure, int32_t AIntervalle) {
    Regler(Xi->ParametresImportTexte, AType, AActif, AFrequence, AHeure, AIntervalle);
  }
  void ReglerSQL(bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) {
    AppelEnTransaction(*Xi, [&] {
      TParametresExportSQL& b = *Xi->ParametresExportSQL;
      b.SetActif(AActif);
      b.SetFrequence(AFrequence);
      b.SetHeure(AHeure);
      b.SetIntervalle(AIntervalle);
    });
  }
  // Runs the loop until AFini (5 s at most).
  template <class F>
  static void Attendre(F&& AFini) {
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!AFini() && std::chrono::steady_clock::now() < limite) boucle.TraiterMessagesEnAttente();
  }

  std::unique_ptr<TBaseEnCours> EnCours;
  TDateTime Horloge = EncoderDateHeure(2026, 12, 14, 11, 59, 59, 900);
  TDateTime ApresExecution = EncoderDateHeure(2026, 12, 14, 12, 0, 0, 500);
  bool Lever = false;
  std::vector<std::pair<TypeExportAsciiAutomatique, TypeFrequenceImportExport>> Exports;
  std::vector<TypeImportAsciiAutomatique> Imports;
  int32_t ExportsSQL = 0;
};

TEST_F(PlanificateurImportsExportsAuto, DelaisDesHorairesPourChaqueGenreDeMinuterie) {
  auto p = Planificateur();
  EXPECT_FALSE(p->TachesDeLaBase());
  // The defaults are inactive: nothing armed.
  EXPECT_FALSE(p->DelaiExportTexte(teaSalle));
  EXPECT_FALSE(p->DelaiImportTexte(tiaSalle));
  EXPECT_FALSE(p->DelaiExportSQL());
  EXPECT_FALSE(p->DelaiExportTaviron());
  // A change of a settings block arms its timers again by itself.
  ReglerExport(teaSalle, true, FE_IntervalleRegulier, Midi(), 3);
  EXPECT_EQ(p->DelaiExportTexte(teaSalle), 3 * kHeure);
  struct Cas {
    const char* nom;
    TDateTime maintenant;
    bool actif;
    TypeFrequenceImportExport frequence;
    int32_t intervalle;
    std::optional<int64_t> delai;
  };
  const TDateTime avant = EncoderDateHeure(2026, 12, 14, 11, 59, 59, 900);
  const TDateTime pile = EncoderDateHeure(2026, 12, 14, 12, 0, 0, 0);
  const TDateTime apres = EncoderDateHeure(2026, 12, 14, 13, 0, 0, 0);
  for (const Cas& c : {Cas{"heure à venir", avant, true, FE_HeureFixe, 0, 100},
                       Cas{"heure égale à maintenant: demain", pile, true, FE_HeureFixe, 0, 24 * kHeure},
                       Cas{"heure passée: demain", apres, true, FE_HeureFixe, 0, 23 * kHeure},
                       Cas{"intervalle de 2 heures", avant, true, FE_IntervalleRegulier, 2, 7'200'000},
                       Cas{"à la fermeture", avant, true, FE_Fermeture, 2, std::nullopt},
                       Cas{"à l'enregistrement", avant, true, FE_Enregistrement, 2, std::nullopt},
                       Cas{"inactif", avant, false, FE_HeureFixe, 2, std::nullopt}}) {
    SCOPED_TRACE(c.nom);
    Horloge = c.maintenant;
    ReglerExport(teaSalle, c.actif, c.frequence, Midi(), c.intervalle);
    ReglerImport(tiaEnseignant, c.actif, c.frequence, Midi(), c.intervalle);
    ReglerSQL(c.actif, c.frequence, Midi(), c.intervalle);
    // As the window does at each refresh.
    p->ArmerTousLesTimers();
    EXPECT_EQ(p->DelaiExportTexte(teaSalle), c.delai);
    EXPECT_EQ(p->DelaiImportTexte(tiaEnseignant), c.delai);
    EXPECT_EQ(p->DelaiExportSQL(), c.delai);
    // The other kinds keep their own (inactive) settings.
    EXPECT_FALSE(p->DelaiExportTexte(teaCours));
  }
  // Detached: every timer goes.
  ReglerSQL(true, FE_IntervalleRegulier, Midi(), 2);
  p->Detacher();
  EXPECT_FALSE(p->DelaiExportSQL());
  EXPECT_EQ(p->Base(), nullptr);
}

TEST_F(PlanificateurImportsExportsAuto, ExecutionASonHeurePuisReArmementPourLeLendemain) {
  ReglerExport(teaSalle, true, FE_HeureFixe, Midi(), 0);
  ReglerImport(tiaMatiere, true, FE_IntervalleRegulier, Midi(), 1);
  ReglerSQL(true, FE_HeureFixe, Midi(), 0);
  auto p = Planificateur();
  ASSERT_EQ(p->DelaiExportTexte(teaSalle), 100);
  ASSERT_EQ(p->DelaiExportSQL(), 100);
  Attendre([&] { return !Exports.empty() && ExportsSQL > 0; });
  ASSERT_EQ(Exports.size(), 1u);
  EXPECT_EQ(Exports[0].first, teaSalle);
  EXPECT_EQ(Exports[0].second, FE_HeureFixe);
  EXPECT_EQ(ExportsSQL, 1);
  // Re-armed from the clock after the run: tomorrow at noon, never at once.
  EXPECT_EQ(p->DelaiExportTexte(teaSalle), 24 * kHeure - 500);
  EXPECT_EQ(p->DelaiExportSQL(), 24 * kHeure - 500);
  // The hourly import has not come yet; its tick runs it and arms the next hour.
  EXPECT_TRUE(Imports.empty());
  p->ExecuterImportTexte(tiaMatiere);
  EXPECT_EQ(Imports, std::vector<TypeImportAsciiAutomatique>{tiaMatiere});
  EXPECT_EQ(p->DelaiImportTexte(tiaMatiere), kHeure);
  EXPECT_EQ(p->NombreExecutions(), 3);
}

TEST_F(PlanificateurImportsExportsAuto, UneExecutionQuiLeveEstJournaliseeEtLaSerieContinue) {
  TJournalCapture journal;
  ReglerExport(teaSalle, true, FE_HeureFixe, Midi(), 0);
  Lever = true;
  auto p = Planificateur();
  Attendre([&] { return !Exports.empty(); });
  ASSERT_EQ(Exports.size(), 1u);
  EXPECT_EQ(p->DelaiExportTexte(teaSalle), 24 * kHeure - 500);
  bool trouve = false;
  for (const TEvenementJournal& e : journal.journaux->Evenements)
    trouve = trouve || (e.Categorie == "Export" && e.Detail.find("dossier d'export plein") != std::string::npos) ||
             (e.Categorie == "Export" && e.Information.find("dossier d'export plein") != std::string::npos);
  EXPECT_TRUE(trouve) << journal.journaux->Evenements.size() << " lignes";
}

TEST_F(PlanificateurImportsExportsAuto, SansFenetreLExportTexteEstEcritASonHeure) {
  TJournalCapture journal;
  DossierTemporaire dossier;
  AppelEnTransaction(*Xi, [&] {
    TParametresExportTexte& b = *Xi->ParametresExportTexte;
    b.SetRepertoire(teaSalle, dossier.Chemin().string());
    b.SetNomFormat(teaSalle, "");
    b.SetNomFichier(teaSalle, "EXP_SALLES");
    b.SetExtension(teaSalle, ".txt");
  });
  ReglerExport(teaSalle, true, FE_HeureFixe, Midi(), 0);
  auto p = Planificateur(true);
  ASSERT_EQ(p->DelaiExportTexte(teaSalle), 100);
  // The clock as the next arming reads it.
  Horloge = ApresExecution;
  const std::filesystem::path fichier = dossier / "EXP_SALLES.txt";
  Attendre([&] { return p->NombreExecutions() > 0; });
  EXPECT_EQ(p->NombreExecutions(), 1);
  ASSERT_TRUE(std::filesystem::exists(fichier));
  EXPECT_GT(std::filesystem::file_size(fichier), 0u);
  // Armed again for tomorrow at noon.
  EXPECT_EQ(p->DelaiExportTexte(teaSalle), 24 * kHeure - 500);
}

TEST_F(PlanificateurImportsExportsAuto, LesGenresTexteRestentAuxTachesDeLaBase) {
  // A base that has its automatic tasks: the text kinds are theirs (one run per moment), SQL stays here.
  auto taches = Creer<TImplTachesAutoZK>(nullptr, nullptr, nullptr, Net.get(), *Xi);
  Xi->AjouterObjet(taches.release(), TTachesAutoZK::ClasseStatique());
  ReglerExport(teaSalle, true, FE_HeureFixe, Midi(), 0);
  ReglerSQL(true, FE_IntervalleRegulier, Midi(), 2);
  auto p = Planificateur();
  EXPECT_TRUE(p->TachesDeLaBase());
  EXPECT_FALSE(p->DelaiExportTexte(teaSalle));
  EXPECT_EQ(p->DelaiExportSQL(), 2 * kHeure);
  auto* impl = dynamic_cast<TImplTachesAutoZK*>(TachesAutoDeBase(Xi.get()));
  ASSERT_NE(impl, nullptr);
  ASSERT_NE(impl->TacheExportTexte(teaSalle), nullptr);
  EXPECT_TRUE(impl->TacheExportTexte(teaSalle)->GetActive());
}

TEST_F(PlanificateurImportsExportsAuto, EcritureDesReglagesEnEchecJournaliseeEtReArmee) {
  TJournalCapture journal;
  int armements = 0;
  EcrireReglagesPuisArmer(
      "paramètres d'export SQL", [] { throw Exception("service absent"); }, [&] { ++armements; });
  EXPECT_EQ(armements, 1);
  ASSERT_FALSE(journal.journaux->Evenements.empty());
  const TEvenementJournal& e = journal.journaux->Evenements.back();
  EXPECT_NE((e.Information + e.Detail).find("service absent"), std::string::npos);
  // A writing that succeeds arms too, with no line.
  const size_t lignes = journal.journaux->Evenements.size();
  EcrireReglagesPuisArmer(
      "paramètres", [] {}, [&] { ++armements; });
  EXPECT_EQ(armements, 2);
  EXPECT_EQ(journal.journaux->Evenements.size(), lignes);
}

}  // namespace
}  // namespace korvo::tests
