// The automatic iCalendar export's settings without a window: the keys of the kinds, the schedule controls from and
// to the parameters with the enabling rule, the options file read, written whole and kept whole by a failed save,
// and the parameters written through the service (its failure told and journalled).
#include "planning/impression/ReglagesExportICALAuto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "ServiceExportICALEssai.h"
#include "planning/impression/impZK_CibleEtOptionsICAL.h"
#include "platform/RemplacementFichier.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TParametresExportAutoICAL Parametres(TypeFrequenceImportExport AFrequence, int32_t AIntervalle, bool AActif = true) {
  TParametresExportAutoICAL p;
  p.Repertoire = "/srv/ical/";
  p.NomFichier = "garde";
  p.Actif = AActif;
  p.Frequence = AFrequence;
  p.Heure = TDateTime(0.75);
  p.Intervalle = AIntervalle;
  p.NomFichierAvecCleUnique = true;
  return p;
}

TEST(ReglagesExportICALAuto, ClesDesGenres) {
  const std::pair<TypeGenreRessourceImp, const char*> cas[] = {
      {ProfesseurImp, "ImpEnseignantAutoIcal"}, {GroupeImp, "ImpGroupeAutoICal"},  {ClasseImp, "ImpDiplomeAutoIcal"},
      {SalleImp, "ImpSalleAutoIcal"},           {EleveImp, "ImpEtudiantAutoIcal"}, {PartieImp, "ImpEnseignantAutoIcal"},
      {MatiereImp, "ImpEnseignantAutoIcal"}};
  for (const auto& [genre, cle] : cas) EXPECT_EQ(CleReglagesExportICALAuto(genre), cle) << static_cast<int>(genre);
}

TEST(ReglagesExportICALAuto, RepertoiresAdmis) {
  for (const char* bon : {"/srv/ical/", "/srv/ical", "C:\\ICAL"})
    EXPECT_TRUE(RepertoireExportICALAdmissible(bon)) << bon;
  for (const char* mauvais : {"", "relatif/ical", "/srv/../etc/", "/srv/ical/..", "/srv/\x01ical"})
    EXPECT_FALSE(RepertoireExportICALAdmissible(mauvais)) << mauvais;
}

// The interval rows: 12 hours is the last row and comes back as 12; a stored 1 selects no row and comes back as 1.
TEST(ReglagesExportICALAuto, IntervallesParLigne) {
  struct {
    int32_t Stocke;
    int32_t Ligne;
  } const cas[] = {{2, 0}, {7, 5}, {12, 10}, {1, -1}, {13, -1}, {0, -1}};
  for (const auto& c : cas) {
    TParametresExportAutoICAL p = Parametres(FE_IntervalleRegulier, c.Stocke);
    const TEtatPlanificationICAL e = EtatDeParametres(p);
    EXPECT_EQ(e.LigneIntervalle, c.Ligne) << c.Stocke;
    TParametresExportAutoICAL relu = p;
    CollecterParametres(e, p.Heure, relu);
    EXPECT_EQ(relu.Intervalle, c.Stocke);
    EXPECT_EQ(relu.Extension, ".ics");
    EXPECT_EQ(relu.NomFichier, "garde");
    EXPECT_EQ(relu.Frequence, FE_IntervalleRegulier);
  }
}

TEST(ReglagesExportICALAuto, RegleDActivation) {
  TEtatPlanificationICAL e = EtatDeParametres(Parametres(FE_HeureFixe, 4));
  AppliquerRegleActivation(e);
  EXPECT_TRUE(e.FrequencesActives && e.NomsActifs && e.HeureActive);
  EXPECT_FALSE(e.IntervalleActif);
  e.HeureFixe = false;
  e.Intervalle = true;
  AppliquerRegleActivation(e);
  EXPECT_FALSE(e.HeureActive);
  EXPECT_TRUE(e.IntervalleActif);
  e.Actif = false;
  e.AvecUID = e.AvecCleUnique = false;
  AppliquerRegleActivation(e);
  EXPECT_FALSE(e.FrequencesActives || e.NomsActifs || e.HeureActive || e.IntervalleActif);
  EXPECT_TRUE(e.AvecCleUnique);
}

// A schedule run at closing: the fixed hour is ticked instead, and the parameters say so; inactive with both name
// boxes clear: the unique key is ticked.
TEST(ReglagesExportICALAuto, CompletionApresRemplissage) {
  TParametresExportAutoICAL p = Parametres(FE_Fermeture, 4, false);
  p.NomFichierAvecCleUnique = false;
  TEtatPlanificationICAL e = EtatDeParametres(p);
  EXPECT_TRUE(e.Fermeture);
  CompleterApresRemplissage(e, p);
  EXPECT_TRUE(e.HeureFixe);
  EXPECT_FALSE(e.Fermeture);
  EXPECT_EQ(p.Frequence, FE_HeureFixe);
  EXPECT_TRUE(e.AvecCleUnique);
  TParametresExportAutoICAL collecte = p;
  CollecterParametres(e, TDateTime(0.5), collecte);
  EXPECT_EQ(collecte.Frequence, FE_HeureFixe);
  EXPECT_EQ(collecte.Heure.Valeur(), 0.5);
  EXPECT_TRUE(collecte.NomFichierAvecCleUnique);
}

class ReglagesFichier : public ::testing::Test {
 protected:
  tests::DossierTemporaire Dossier;
  fs::path Fichier = Dossier / "Base" / "ICAL" / "ExportAutoIcal.xml";
};

// Two kinds' options in one file, read back whole; the document's header and root.
TEST_F(ReglagesFichier, DeuxGenresDansUnFichier) {
  TReglagesExportICALAuto r(Fichier.string());
  EXPECT_FALSE(r.Charger());
  TOptionsCibleICALZK profs, salles;
  profs.IgnorerCalendrierVide = true;
  salles.GestionFuseauHoraire = false;
  salles.FFiltreCours = 0;
  r.EcrireOptions("ImpEnseignantAutoIcal", profs);
  r.EcrireOptions("ImpSalleAutoIcal", salles);
  r.Enregistrer();
  const std::string xml = Lire(Fichier);
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0), 0u) << xml;
  EXPECT_NE(xml.find("<EXPORTICAL_ZK>"), std::string::npos);

  TReglagesExportICALAuto relu(Fichier.string());
  ASSERT_TRUE(relu.Charger());
  TOptionsCibleICALZK p, s;
  relu.LireOptions("ImpEnseignantAutoIcal", p);
  relu.LireOptions("ImpSalleAutoIcal", s);
  EXPECT_TRUE(p.IgnorerCalendrierVide);
  EXPECT_TRUE(p.GestionFuseauHoraire);
  EXPECT_FALSE(s.GestionFuseauHoraire);
  EXPECT_EQ(s.FFiltreCours, 0u);
  // A key never written: an empty sub-tree added, read as a tree without a filter.
  TOptionsCibleICALZK g;
  relu.LireOptions("ImpGroupeAutoICal", g);
  EXPECT_EQ(g.FFiltreCours, BitFiltre(TypeOptionFiltreCours::impAvecClassePourClasse));
  EXPECT_TRUE(relu.Arbre().ProprieteExiste("ImpGroupeAutoICal"));
}

// Another root, a damaged file or a value of the wrong type: the tree or the options keep what they had.
TEST_F(ReglagesFichier, FichiersRefuses) {
  fs::create_directories(Fichier.parent_path());
  TOptionsCibleICALZK ecrit;
  ecrit.IgnorerCalendrierVide = true;
  TReglagesExportICALAuto r(Fichier.string());
  r.EcrireOptions("ImpEnseignantAutoIcal", ecrit);
  for (const char* contenu : {"<?xml version=\"1.0\"?><AUTRE><Proprietes nom=\"ImpEnseignantAutoIcal\"/></AUTRE>",
                              "<EXPORTICAL_ZK><pas fermé"}) {
    std::ofstream(Fichier, std::ios::trunc) << contenu;
    EXPECT_FALSE(r.Charger()) << contenu;
    TOptionsCibleICALZK lu;
    r.LireOptions("ImpEnseignantAutoIcal", lu);
    EXPECT_TRUE(lu.IgnorerCalendrierVide) << contenu;
  }
  std::ofstream(Fichier, std::ios::trunc)
      << "<?xml version=\"1.0\"?><EXPORTICAL_ZK><Proprietes nom=\"ImpEnseignantAutoIcal\"><String "
         "nom=\"IgnorerCalendrierVide\" val=\"oui\"/></Proprietes></EXPORTICAL_ZK>";
  TReglagesExportICALAuto autre(Fichier.string());
  autre.Charger();
  TOptionsCibleICALZK lu;
  lu.GestionFuseauHoraire = false;
  EXPECT_NO_THROW(autre.LireOptions("ImpEnseignantAutoIcal", lu));
  EXPECT_FALSE(lu.GestionFuseauHoraire);
}

// A save stopped before its rename leaves the previous file whole and is told by an exception naming the file; a
// folder that cannot be made is told the same way.
TEST_F(ReglagesFichier, EchecDEnregistrementGardeLAncien) {
  TReglagesExportICALAuto r(Fichier.string());
  TOptionsCibleICALZK o;
  r.EcrireOptions("ImpEnseignantAutoIcal", o);
  r.Enregistrer();
  const std::string avant = Lire(Fichier);
  o.IgnorerCalendrierVide = true;
  r.EcrireOptions("ImpSalleAutoIcal", o);
  plateforme::DefinirInterruptionRemplacement([](const fs::path&) { return true; });
  try {
    r.Enregistrer();
    ADD_FAILURE() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("ExportAutoIcal.xml"), std::string::npos) << e.what();
  }
  plateforme::DefinirInterruptionRemplacement(nullptr);
  EXPECT_EQ(Lire(Fichier), avant);
  r.Enregistrer();
  EXPECT_EQ(Lire(Fichier), r.Xml());

  std::ofstream(Dossier / "fichier") << "x";
  TReglagesExportICALAuto dansUnFichier((Dossier / "fichier" / "ICAL" / "ExportAutoIcal.xml").string());
  EXPECT_THROW(dansUnFichier.Enregistrer(), Exception);
  EXPECT_THROW(TReglagesExportICALAuto().Enregistrer(), Exception);
}

TEST(ReglagesExportICALAuto, ParametresParLeService) {
  tests::TJournalCapture journal;
  TRef<tests::TServiceExportICALEssai> service = CreerRef<tests::TServiceExportICALEssai>();
  const TFournisseurServiceExportICAL fournisseur = [&] { return TRef<IServiceExportICAL>(service.get()); };
  const TParametresExportAutoICAL p = Parametres(FE_IntervalleRegulier, 6);
  EXPECT_FALSE(EcrireParametresExportICAL(fournisseur, SalleImp, p).has_value());
  ASSERT_EQ(service->Appels.size(), 1u);
  EXPECT_EQ(service->Appels[0].Genre, SalleImp);
  EXPECT_EQ(service->Appels[0].Parametres, p);
  EXPECT_TRUE(journal.journaux->Evenements.empty());

  service->Erreur = "Contexte incorrect";
  const std::optional<std::string> echec = EcrireParametresExportICAL(fournisseur, SalleImp, p);
  ASSERT_TRUE(echec.has_value());
  EXPECT_NE(echec->find("Contexte incorrect"), std::string::npos) << *echec;
  ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
  const tests::TEvenementJournal& ligne = journal.journaux->Evenements[0];
  EXPECT_NE((ligne.Information + ligne.Detail).find("Contexte incorrect"), std::string::npos)
      << ligne.Information << " | " << ligne.Detail;
  // No planning base in use: told the same way.
  EXPECT_TRUE(EcrireParametresExportICAL(nullptr, SalleImp, p).has_value());
}

}  // namespace
}  // namespace korvo
