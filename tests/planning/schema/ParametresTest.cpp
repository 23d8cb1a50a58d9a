// The parameter records of the planning base: their defaults, the re-initialisation of the base's parameters, the
// setters (change commands, rollback), received changes and the element form.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "TransactionsEssai.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_ExportICAL.h"
#include "planning/schema/ParametresZK_ExportSQL.h"
#include "planning/schema/ParametresZK_ExportTaviron.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "planning/schema/ParametresZK_IndispoParDefaut.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_LibelleSequence.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/ParametresZK_Proprietes.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatSerialisation.h"
#include "serialisation/Valeurs/Calendrier.h"

namespace korvo::tests {
namespace {

TEST(Parametres, ReinitialisationDeLaBase) {
  TBaseZKEssai base;
  TParametresTemps& temps = *base->ParametresTemps;
  temps.SetPlacesParJour(12);
  temps.SetHeuresParJour(4);
  temps.SetJoursOuvres(0x3E);
  temps.SetPremiereDate(EncoderDate(2001, 9, 3));
  base->ParametresImportSQL->SetActif(tiaCours, true);
  base->ParametresImportSQL->SetNomFormat(tiaCours, "Mien.xml");
  base->ParametresExportSQL->SetNomFichier("autre.sql");
  base->ParametresNotation->SetBaremeNotation(10);
  base->ReinitialiserParametres();

  EXPECT_EQ(temps.GetPlacesParJour(), 20);
  EXPECT_EQ(temps.GetHeuresParJour(), 10);
  EXPECT_EQ(temps.GetJoursOuvres().Valeur(), 126);
  EXPECT_EQ(temps.GetJoursOuvres().Count(), 6);
  EXPECT_EQ(temps.NombrePlacesSemaine(), 120);
  EXPECT_EQ(temps.GetPlacesParSemaine(), 120);
  EXPECT_EQ(temps.PlacesParHeure(), 2);
  EXPECT_EQ(temps.DernierePlaceJour(), 19);
  EXPECT_EQ(temps.DernierePlaceSemaine(), 119);
  EXPECT_EQ(temps.GetPremiereDate(), TMethodesCalendrier::LundiLePlusProche(DatePart(Maintenant())));
  EXPECT_EQ(temps.GetDateCreation(), DatePart(Maintenant()));
  EXPECT_EQ(temps.GetDomaine(), TypeDomaine::Intervalle(1, 52));
  // The last working day (Saturday) of week 52.
  EXPECT_EQ(temps.DerniereDate(), temps.GetPremiereDate() + (7.0 * 51 + 5));
  // The SQL import settings are not reset.
  EXPECT_TRUE(base->ParametresImportSQL->GetActif(tiaCours));
  EXPECT_EQ(base->ParametresImportSQL->GetNomFormat(tiaCours), "Mien.xml");
  EXPECT_EQ(base->ParametresImportSQL->GetNomFormat(tiaMatiere), "ImportAutoSQL.xml");
  EXPECT_EQ(base->ParametresExportSQL->GetNomFichier(), "_ZK_SQL.sql");
  EXPECT_EQ(base->ParametresNotation->GetBaremeNotation(), 20);
  // The edition's country is ITALIE.
  EXPECT_EQ(base->ParametresConfiguration->GetIndicatifSMSDefaut(), "+39");
}

TEST(Parametres, ValeursParDefautDesExportsEtImports) {
  TBaseZKEssai base;
  const TParametresExportAutoSQL& sql = base->ParametresExportSQL->GetRec();
  EXPECT_EQ(sql.Repertoire, "");
  EXPECT_FALSE(sql.Actif);
  EXPECT_EQ(sql.Frequence, FE_Fermeture);
  EXPECT_EQ(sql.Heure, EncoderHeure(18, 0, 0, 0));
  EXPECT_EQ(sql.Intervalle, 12);
  EXPECT_EQ(sql.Format, FSSQL_Aucun);
  EXPECT_EQ(sql.NomFichier, "_ZK_SQL.sql");
  EXPECT_EQ(sql.Encodage, TEF_Utf8);
  const TParametresExportAutoTaviron& taviron = base->ParametresExportTaviron->GetRec();
  EXPECT_EQ(taviron.GestionGroupe, GGEP_ConservationDansListeGroupe);
  EXPECT_EQ(taviron.Intervalle, 12);
  const TParametresExportAutoASCII texte = base->ParametresExportTexte->GetRec(teaEnseignant);
  EXPECT_EQ(texte.NomFormat, "ExportAuto.xml");
  EXPECT_EQ(texte.NomFichier, "EXPAUTO_Enseignants");
  EXPECT_EQ(texte.Extension, ".txt");
  EXPECT_EQ(base->ParametresExportTexte->GetNomFichier(teaMatieresPerso), "EXPAUTO_MatieresPerso.");
  EXPECT_EQ(base->ParametresImportTexte->GetNomFormat(tiaLienTDOptions), "ImportAuto.xml");
  const TParametresExportAutoICAL ical = base->ParametresExportICAL->GetRec(SalleImp);
  EXPECT_EQ(ical.Extension, ".ics");
  EXPECT_TRUE(ical.NomFichierAvecCleUnique);
  EXPECT_FALSE(ical.NomFichierAvecUID);
  // One kind's change leaves the others.
  base->ParametresExportICAL->SetActif(SalleImp, true);
  EXPECT_TRUE(base->ParametresExportICAL->GetActif(SalleImp));
  EXPECT_FALSE(base->ParametresExportICAL->GetActif(ClasseImp));
  // Out-of-range kinds are ignored.
  base->ParametresExportICAL->SetActif(static_cast<TypeGenreRessourceImp>(40), true);
  EXPECT_EQ(base->ParametresExportICAL->GetRec(static_cast<TypeGenreRessourceImp>(40)).Extension, ".ics");
}

TEST(Parametres, ArchivageSauvegardeEtDefautsDerivesDeLaGrille) {
  TBaseZKEssai base;
  const TParametresArchivage& a = *base->ParametresArchivage;
  EXPECT_TRUE(a.GetArchivageActif());
  EXPECT_EQ(a.GetOptionsArchivage(), OptionArchivage(oaQuotidien));
  EXPECT_EQ(a.GetHeureArchivage(), EncoderHeure(8, 0, 0, 0));
  EXPECT_EQ(a.GetNombreArchivesMax(), 15);
  EXPECT_EQ(a.GetDateProchainArchivage(), DatePart(Maintenant()) + EncoderHeure(8, 0, 0, 0).Valeur());
  EXPECT_EQ(a.GetRepertoireArchivage(), "");  // not stored in a named base
  EXPECT_TRUE(base->ParametresSauvegarde->GetSauvegardeActive());
  EXPECT_EQ(base->ParametresSauvegarde->GetFrequenceSauvegarde(), 24);
  EXPECT_EQ(base->ParametresSauvegardeMonoposte->GetFrequenceSauvegarde(), 24);
  // The labels of the grid: 20 places of 30 minutes from 08h00.
  const TParametresLibelleHeure& h = *base->ParametresLibelleHeure;
  EXPECT_EQ(h.GetHoraire(H_Debut, 0), "08h00");
  EXPECT_EQ(h.GetHoraire(H_Fin, 0), "08h30");
  EXPECT_EQ(h.GetHoraire(H_Debut, 19), "17h30");
  EXPECT_EQ(h.GetHoraire(H_Fin, 19), "18h00");
  EXPECT_TRUE(h.GetVisibleEcranVesk(H_Debut, 2));
  EXPECT_FALSE(h.GetVisibleEcranVesk(H_Debut, 3));
  EXPECT_EQ(h.GetHoraire(H_Debut, 20), "00h00");
  EXPECT_EQ(h.GetHoraire(H_Debut, 145), "");
  EXPECT_EQ(base->ParametresLibelleSequence->GetHoraire(9), "10");
  EXPECT_EQ(base->ParametresLibelleSequence->GetHoraire(10), "");
  const TParametresDemiPension& dp = *base->ParametresDemiPension;
  EXPECT_FALSE(dp.GetActivation());
  EXPECT_EQ(dp.GetDebut(), 8u);
  EXPECT_EQ(dp.GetFin(), 12u);
  EXPECT_EQ(dp.GetPlaceDemiJournee(), 10);
  EXPECT_EQ(base->ParametresSite->GetPositionPause(gpsPause3), 16);
  EXPECT_FALSE(base->ParametresSite->GestionSitesActive());
}

TEST(Parametres, LesQuotientsNeDivisentJamaisParZero) {
  TBaseZKEssai base;
  TParametresTemps& temps = *base->ParametresTemps;
  temps.SetHeuresParJour(0);
  EXPECT_EQ(temps.PlacesParHeure(), 0);
  temps.SetHeuresParJour(10);
  temps.SetPlacesParJour(0);
  EXPECT_EQ(temps.PlacesParHeure(), 0);
  EXPECT_EQ(temps.NombrePlacesSemaine(), 0);
  EXPECT_EQ(temps.NombreJoursGrille(), 0);
  temps.SetPlacesParJour(20);
  temps.SetJoursOuvres(0);
  EXPECT_EQ(temps.NombrePlacesSemaine(), 0);
  // Defaults derived from a grid without hours: one place an hour for the labels, the half-board places at 0.
  temps.SetHeuresParJour(0);
  base->ParametresLibelleHeure->Reinitialiser();
  base->ParametresDemiPension->Reinitialiser();
  EXPECT_EQ(base->ParametresLibelleHeure->GetHoraire(H_Fin, 0), "09h00");
  EXPECT_EQ(base->ParametresDemiPension->GetFin(), 0u);
  EXPECT_EQ(base->ParametresDemiPension->GetPlaceDemiJournee(), 0);
}

// The half-board block moved to another number of places per hour: every place and duration scaled (multiplied
// first, toward zero), a lasting service kept at one place at least, a value past the field's range held at its
// bound; nothing for counts that cannot scale. No change command is recorded.
TEST(Parametres, DemiPensionAUnAutreNombreDePlacesParHeure) {
  TBaseZKEssai base;
  TParametresDemiPension& dp = *base->ParametresDemiPension;
  TypeParametresDemiPension depart = dp.Valeurs();
  depart.Debut = 8;
  depart.Fin = 13;
  depart.Duree = 1;
  depart.EspacementMinimumClasse = 3;
  depart.EspacementMinimumProfesseur = 0;
  depart.PlaceDemiJournee = 10;
  depart.PausePlace = {5, -3, 0, 15};
  depart.PauseActive = {true, false, true, false};
  struct Cas {
    int32_t anciennes, nouvelles;
    uint32_t debut, fin, duree, classe;
    int32_t demiJournee;
    std::array<int32_t, NombrePausesDemiPension> pauses;
  };
  for (const Cas& c : std::vector<Cas>{{2, 1, 4, 6, 1, 1, 5, {2, -1, 0, 7}},
                                       {2, 4, 16, 26, 2, 6, 20, {10, -6, 0, 30}},
                                       {4, 6, 12, 19, 1, 4, 15, {7, -4, 0, 22}},
                                       {2, 2, 8, 13, 1, 3, 10, {5, -3, 0, 15}},
                                       {0, 2, 8, 13, 1, 3, 10, {5, -3, 0, 15}},
                                       {2, -1, 8, 13, 1, 3, 10, {5, -3, 0, 15}}}) {
    dp.RemplacerValeurs(depart);
    TRef<TPersistanceEssai> persistance(CreerRef<TPersistanceEssai>());
    dp.SetPersistance(persistance.get());
    dp.ConvertirPlacesParHeure(c.anciennes, c.nouvelles);
    dp.SetPersistance(nullptr);
    TypeParametresDemiPension attendu = depart;
    attendu.Debut = c.debut;
    attendu.Fin = c.fin;
    attendu.Duree = c.duree;
    attendu.EspacementMinimumClasse = c.classe;
    attendu.PlaceDemiJournee = c.demiJournee;
    attendu.PausePlace = c.pauses;
    EXPECT_EQ(dp.Valeurs(), attendu) << c.anciennes << " -> " << c.nouvelles;
    EXPECT_TRUE(persistance->Changements.empty());
  }
  // (A setter, by contrast, records its change.)
  TRef<TPersistanceEssai> persistance(CreerRef<TPersistanceEssai>());
  dp.SetPersistance(persistance.get());
  dp.SetDebut(9);
  dp.SetPersistance(nullptr);
  EXPECT_EQ(persistance->Changements, (std::vector<std::vector<std::string>>{{"ADebut"}}));
  TypeParametresDemiPension grand = depart;
  grand.Fin = 0xFFFFFFF0u;
  grand.PlaceDemiJournee = 0x7FFFFFF0;
  dp.RemplacerValeurs(grand);
  dp.ConvertirPlacesParHeure(1, 4);
  EXPECT_EQ(dp.GetFin(), 0xFFFFFFFFu);
  EXPECT_EQ(dp.GetPlaceDemiJournee(), 0x7FFFFFFF);
}

TEST(Parametres, ChangementsEnregistresEtAnnulesAvecLaTransaction) {
  TBaseZKEssai base;
  TRef<TPersistanceEssai> persistance(CreerRef<TPersistanceEssai>());
  TBaseTransMemoireEssai trans(base.Base.get());
  base->ParametresSite->SetPersistance(persistance.get());
  base->ParametresTemps->SetPersistance(persistance.get());

  TRef<ITransactionBase> t = trans.CreerTransaction(false);
  base->ParametresSite->SetGenreActivation(SurPauses);
  base->ParametresSite->SetGenreActivation(SurPauses);  // unchanged: nothing
  base->ParametresSite->SetPositionPause(gpsPause2, 9);
  base->ParametresTemps->SetPlacesParJour(30);
  EXPECT_EQ(persistance->Changements,
            (std::vector<std::vector<std::string>>{{"AGenreActivation"}, {"AGenre", "APosition"}, {"APlacesParJour"}}));
  t->Rollback();
  EXPECT_EQ(base->ParametresSite->GetGenreActivation(), Aucune);
  EXPECT_EQ(base->ParametresSite->GetPositionPause(gpsPause2), 8);
  EXPECT_EQ(base->ParametresTemps->GetPlacesParJour(), 20);
  EXPECT_EQ(base->ParametresTemps->GetJoursOuvres().Count(), 6);

  t = trans.CreerTransaction(false);
  base->ParametresTemps->SetJoursOuvres(0x3E);
  t->Commit();
  EXPECT_EQ(base->ParametresTemps->NombrePlacesSemaine(), 100);
  base->ParametresSite->SetPersistance(nullptr);
  base->ParametresTemps->SetPersistance(nullptr);
}

TEST(Parametres, UnChangementRecuEstApplique) {
  TBaseZKEssai source, copie;
  TRef<TPersistanceEssai> persistance(CreerRef<TPersistanceEssai>());
  auto appliquer = [&](TParametresBase* vers) {
    TDictionnaireParametres d;
    for (const TRef<ICustomParametre>& p : persistance->Derniers) d.Ajouter(p);
    vers->Appliquer(cNotifApresModification, d);
  };
  source->ParametresExportTexte->SetPersistance(persistance.get());
  source->ParametresExportTexte->SetRepertoire(teaCours, "/exports");
  appliquer(copie->ParametresExportTexte);
  EXPECT_EQ(copie->ParametresExportTexte->GetRepertoire(teaCours), "/exports");
  EXPECT_EQ(copie->ParametresExportTexte->GetRepertoire(teaSalle), "");
  source->ParametresExportTexte->SetPersistance(nullptr);

  source->ParametresLibelleHeure->SetPersistance(persistance.get());
  source->ParametresLibelleHeure->SetHoraire(H_Fin, 3, "10h05");
  appliquer(copie->ParametresLibelleHeure);
  EXPECT_EQ(copie->ParametresLibelleHeure->GetHoraire(H_Fin, 3), "10h05");
  source->ParametresLibelleHeure->SetVisibleImpressionPlanning(H_Debut, 1, true);
  appliquer(copie->ParametresLibelleHeure);
  EXPECT_TRUE(copie->ParametresLibelleHeure->GetVisibleImpressionPlanning(H_Debut, 1));
  source->ParametresLibelleHeure->SetPersistance(nullptr);

  source->ParametresTemps->SetPersistance(persistance.get());
  source->ParametresTemps->SetDomaineVerrouillage(TypeDomaine::Intervalle(3, 5));
  source->ParametresTemps->SetJoursOuvres(0x3E);
  appliquer(copie->ParametresTemps);
  EXPECT_EQ(copie->ParametresTemps->GetJoursOuvres().Count(), 5);
  source->ParametresTemps->SetPersistance(nullptr);

  source->ParametresIndispoParDefaut->SetPersistance(persistance.get());
  source->ParametresIndispoParDefaut->SetIndispoParDefautClasse({5, 3, 5});
  appliquer(copie->ParametresIndispoParDefaut);
  EXPECT_EQ(copie->ParametresIndispoParDefaut->GetIndispoParDefaut(ClasseEx), (std::vector<int32_t>{3, 5}));
  EXPECT_TRUE(copie->ParametresIndispoParDefaut->GetIndispoParDefaut(SalleEx).empty());
  source->ParametresIndispoParDefaut->SetPersistance(nullptr);
}

// Writes the element form of one record and reads it into another.
void CopierParElements(TParametresBase* de, TParametresBase* vers) {
  TMemoryStream flux;
  {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    de->SerialiserElements(&f, TFSElements::Format());
  }
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  vers->DeserialiserElements(&f, TFSElements::Format());
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

TEST(Parametres, FormeEnElementsAllerRetour) {
  TBaseZKEssai source, copie;
  source->ParametresConfiguration->SetNomEtablissementSPR("Lycée Voltaire");
  source->ParametresConfiguration->SetDeviseCoutHoraire(DCH_FrancSuisse);
  source->ParametresTemps->SetDomaineVerrouillage(TypeDomaine::Intervalle(1, 4));
  source->ParametresTemps->SetJoursOuvres(0x3E);
  source->ParametresIndispoParDefaut->SetVoeuParDefautProfesseur({1, 2});
  source->ParametresLibelleHeure->SetHoraire(H_Debut, 144, "23h59");
  source->ParametresProprietes->SetCarteIdentite("<CARTEIDENTITE/>");
  source->ParametresStatutProfesseur->SetMaxHSA(90);
  for (int32_t i = 0; i < source->NombreParametres(); ++i) {
    SCOPED_TRACE(source->GetParametresBaseFromIndex(i)->NomClasse());
    CopierParElements(source->GetParametresBaseFromIndex(i), copie->GetParametresBaseFromIndex(i));
  }
  EXPECT_EQ(copie->ParametresConfiguration->Valeurs(), source->ParametresConfiguration->Valeurs());
  EXPECT_EQ(copie->ParametresTemps->Valeurs(), source->ParametresTemps->Valeurs());
  EXPECT_EQ(copie->ParametresTemps->GetJoursOuvres().Count(), 5);
  EXPECT_EQ(copie->ParametresIndispoParDefaut->Valeurs(), source->ParametresIndispoParDefaut->Valeurs());
  EXPECT_EQ(copie->ParametresLibelleHeure->Valeurs(), source->ParametresLibelleHeure->Valeurs());
  EXPECT_EQ(copie->ParametresProprietes->Valeurs(), source->ParametresProprietes->Valeurs());
  EXPECT_EQ(copie->ParametresStatutProfesseur->Valeurs(), source->ParametresStatutProfesseur->Valeurs());
}

TEST(Parametres, DossiersParDefautDUneBaseNommee) {
  TBaseZKEssai base;
  TRef<TPersistanceEssai> persistance(CreerRef<TPersistanceEssai>());
  persistance->NomDeBase = "/bases/Lycee.zek";
  base->ParametresArchivage->SetPersistance(persistance.get());
  // Without a directory manager the folder stays empty.
  EXPECT_EQ(base->ParametresArchivage->RepertoireParDefaut(), "");
  base->ParametresArchivage->SetPersistance(nullptr);
}

// The seeds of the parameters' fuzz target: a block's index in the base, then its element form, read whole.
TEST(Parametres, GrainesDuFuzz) {
  const std::filesystem::path dossier =
      std::filesystem::path(KORVO_DOSSIER_TESTS) / "../../../fuzz/corpus/fuzz_parametres_schema";
  TBaseZKEssai base;
  int32_t graines = 0;
  for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
    SCOPED_TRACE(entree.path().filename().string());
    std::ifstream f(entree.path(), std::ios::binary);
    const std::vector<char> octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    ASSERT_GE(octets.size(), 2u);
    TParametresBase* p = base->GetParametresBaseFromIndex(static_cast<uint8_t>(octets[0]));
    ASSERT_NE(p, nullptr);
    std::string nom = EnMinuscules(std::string(p->NomClasse()).substr(std::string_view("TParametres").size()));
    EXPECT_EQ(entree.path().filename().string(), nom);
    TMemoryStream flux;
    flux.EcrireTout(octets.data() + 1, static_cast<int64_t>(octets.size() - 1));
    flux.SetPosition(0);
    TBinaryFormatter lecteur(&TEncodage::UTF8(), false, &flux);
    p->DeserialiserElements(&lecteur, TFSElements::Format());
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    ++graines;
  }
  EXPECT_EQ(graines, base->NombreParametres());
  EXPECT_EQ(base->ParametresTemps->GetPremiereDate(), EncoderDate(2025, 9, 1));
  EXPECT_EQ(base->ParametresConfiguration->GetNomEtablissementSPR(), "Lycée");
}

}  // namespace
}  // namespace korvo::tests
