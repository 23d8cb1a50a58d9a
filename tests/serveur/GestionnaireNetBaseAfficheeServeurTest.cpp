// The data server's displayed-base workers through the manager its instanciator assembles: backup copies before a
// file is rewritten or replaced, saving in the current format at opening, the rescue of a failed save.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "InjecteursFichiers.h"
#include "JournauxEssai.h"
#include "ResultatsEssai.h"
#include "bases/ListeNetBases.h"
#include "platform/SystemeFichiers.h"
#include "serveur/IHMGestionFichierSansFenetre.h"
#include "serveur/InstanciateurGestionNetBaseAfficheeServeur.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

const TypeVersion kVersionCourante = TypeVersion::Create({11, 0, 5, 0}, "ZEKORA");
const TypeVersion kVersionAncienne = TypeVersion::Create({10, 2, 1, 0}, "ZEKORA");

// The application's version and its common data folder in the test's folder.
class TInformationEssai : public TObjetInterfacable, public virtual IInformationApplication {
  KORVO_CLASSE(TInformationEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInformationApplication)
 public:
  explicit TInformationEssai(fs::path racine) : TObjetInterfacable(true), FRacine(std::move(racine)) {}
  TypeVersion GetVersion() override { return kVersionCourante; }
  std::string GetRepertoire(int32_t, int32_t, uint32_t, const std::string& nom = {}) override {
    fs::create_directories(FRacine);
    return (FRacine / nom).string();
  }
  std::string GetRepertoireDonnees() override { return FRacine.string(); }
  void SetRepertoireDonnees(const std::string&) override {}
  std::string GetNomAffichage() override { return "Zekora"; }

 private:
  fs::path FRacine;
};

class GestionnaireServeur : public ::testing::Test {
 protected:
  GestionnaireServeur() {
    fs::create_directories(travail);
    instanciateurGestion->SetHorloge([] { return EncoderDateHeure(2026, 1, 2, 3, 4, 5, 0); });
  }
  ~GestionnaireServeur() override { liste->DechargerToutesLesBases(); }

  std::string FichierBase(const std::string& nom, std::vector<int32_t> valeurs,
                          const TypeVersion& version = kVersionCourante) {
    const std::string chemin = (travail / nom).string();
    TBaseCompteurs base(version);
    base.Un->Valeurs = std::move(valeurs);
    EXPECT_TRUE(SansErreur(base.Creer(chemin)));
    return chemin;
  }
  std::unique_ptr<TGestionnaireNetBaseAffichee> Gestionnaire() { return instanciateurGestion->CreerGestionnaire(0); }
  TBaseCompteurs* Affichee() { return static_cast<TBaseCompteurs*>(liste->NetBaseDuRang(0)); }
  static std::vector<int32_t> Relire(const std::string& chemin) {
    TBaseCompteurs relue;
    EXPECT_TRUE(SansErreur(relue.LireFichier(chemin, GOF_LectureSeule))) << chemin;
    return relue.Un->Valeurs;
  }

  DossierTemporaire dossier;
  fs::path travail = dossier / "travail";
  TJournalCapture journal;
  TRef<TInstanciateurBaseCompteurs> instanciateur = korvo::CreerRef<TInstanciateurBaseCompteurs>(true);
  TRef<TListeNetBases> liste = korvo::CreerRef<TListeNetBases>(2, instanciateur.get());
  TRef<TIHMGestionFichierSansFenetre> ihm = korvo::CreerRef<TIHMGestionFichierSansFenetre>();
  TRef<TInstanciateurGestionNetBaseAfficheeServeur> instanciateurGestion =
      korvo::CreerRef<TInstanciateurGestionNetBaseAfficheeServeur>(
          ihm.get(), 0, liste.get(), korvo::CreerRef<TInformationEssai>(dossier / "communes").get());
};

// Saving rewrites the file after a backup: "<name>.bak" for a file of the current version; for an older one
// "<name>_V_a_b_c.bak" with its companions and a copy of the base's folder.
TEST_F(GestionnaireServeur, EnregistrerSauvegardeLeFichierSelonSaVersion) {
  struct Cas {
    TypeVersion version;
    std::string sauvegarde;
    bool dossierCopie;
  };
  for (const Cas& c : {Cas{kVersionCourante, "Lycee.bak", false}, Cas{kVersionAncienne, "Lycee_V_10_2_1.bak", true}}) {
    const std::string chemin = FichierBase("Lycee.zek", {1}, c.version);
    fs::create_directories(travail / "Lycee" / "UTILISATEURS");
    std::ofstream(travail / "Lycee" / "UTILISATEURS" / "01.util") << "reglages";
    std::ofstream(travail / "Lycee.cfg") << "cfg";
    auto gestionnaire = Gestionnaire();
    ASSERT_TRUE(gestionnaire->LireBase(chemin, {}, OLB_NePasEnregistrerSous));
    Affichee()->Un->Valeurs.push_back(2);
    ASSERT_TRUE(gestionnaire->Enregistrer());
    EXPECT_EQ(Relire(chemin), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Relire((travail / c.sauvegarde).string()), (std::vector<int32_t>{1})) << c.sauvegarde;
    // The folder and the companions are copied beside a backup of another version.
    const fs::path copie = travail / fs::path(c.sauvegarde).stem();
    if (c.dossierCopie) {
      EXPECT_TRUE(fs::exists(copie / "UTILISATEURS" / "01.util"));
      EXPECT_TRUE(fs::exists(copie.string() + ".cfg"));
    }
    EXPECT_TRUE(fs::exists(travail / "Lycee" / "UTILISATEURS" / "01.util"));
    gestionnaire->FermerBaseElementaire();
    fs::remove_all(travail);
    fs::create_directories(travail);
  }
}

// A save-as over another base's file moves that file aside first: ".bak" for the current version, the version
// suffix for another one, "VersionInconnue" when its version cannot be read; the base's own ".bak" does not replace
// that backup.
TEST_F(GestionnaireServeur, EnregistrerSousDeplaceLeFichierRemplace) {
  struct Cas {
    std::string contenu;  // empty: a base of the version below
    TypeVersion version;
    std::string sauvegarde;
  };
  const std::string chemin = FichierBase("Base.zek", {7});
  // The base's own backup, a companion the save-as carries, never lands on the backup of the file replaced.
  std::ofstream(travail / "Base.bak") << "sauvegarde de Base";
  for (const Cas& c : {Cas{"", kVersionCourante, "Autre.bak"}, Cas{"", kVersionAncienne, "Autre_V_10_2_1.bak"},
                       Cas{"pas une base", kVersionCourante, "AutreVersionInconnue.bak"}}) {
    const std::string autre = (travail / "Autre.zek").string();
    if (c.contenu.empty())
      FichierBase("Autre.zek", {9}, c.version);
    else
      std::ofstream(autre) << c.contenu;
    auto gestionnaire = Gestionnaire();
    ASSERT_TRUE(gestionnaire->LireBase(chemin));
    EXPECT_TRUE(gestionnaire->EnregistrerBaseSous(autre));  // the headless dialog answers the given target
    EXPECT_EQ(Affichee()->GetChemin(), autre);
    EXPECT_EQ(Relire(autre), (std::vector<int32_t>{7}));
    ASSERT_TRUE(fs::exists(travail / c.sauvegarde)) << c.sauvegarde;
    if (c.contenu.empty()) EXPECT_EQ(Relire((travail / c.sauvegarde).string()), (std::vector<int32_t>{9}));
    gestionnaire->FermerBaseElementaire();
    fs::remove(travail / c.sauvegarde);
    fs::remove(autre);
  }
}

// Opening a current ".zek" saves nothing; another extension, or an older version, asks for a save-as in the current
// format: cancelled, the opening fails and the rank is empty; answered, the base is saved there.
TEST_F(GestionnaireServeur, OuvertureEnregistreAuFormatCourant) {
  const std::string courante = FichierBase("Courante.zek", {1});
  auto gestionnaire = Gestionnaire();
  EXPECT_TRUE(gestionnaire->LireBase(courante));
  EXPECT_TRUE(ihm->DialoguesOuverts().empty());
  EXPECT_FALSE(fs::exists(travail / "Courante.bak"));
  gestionnaire->FermerBaseElementaire();

  const std::string autreExtension = (travail / "Copie.sav").string();
  fs::copy_file(courante, autreExtension);
  EXPECT_FALSE(gestionnaire->LireBase(autreExtension));
  ASSERT_EQ(ihm->DialoguesOuverts().size(), 1u);
  EXPECT_EQ(ihm->DialoguesOuverts().back(), "Enregistrer la base au nouveau format sous");
  EXPECT_EQ(liste->NetBaseDuRang(0), nullptr);

  const std::string ancienne = FichierBase("Ancienne.zek", {3}, kVersionAncienne);
  const std::string convertie = (travail / "Convertie.zek").string();
  ihm->AjouterReponseDialogue(convertie);
  EXPECT_TRUE(gestionnaire->LireBase(ancienne));
  EXPECT_EQ(Affichee()->GetChemin(), convertie);
  EXPECT_EQ(Relire(convertie), (std::vector<int32_t>{3}));
  // The file read is left as it was.
  TBaseCompteurs relue;
  ASSERT_TRUE(SansErreur(relue.LireFichier(ancienne, GOF_LectureSeule)));
  EXPECT_EQ(relue.GetVersionLue().Numeros, kVersionAncienne.Numeros);
}

// A save that the disk refuses is journalled and shown, the rescue save-as is offered and, cancelled, a copy is
// written into "Restore" under the time-stamped name, journalled INIT, attempt and SUCCES.
TEST_F(GestionnaireServeur, EnregistrementEchoueSecoursDansRestore) {
  const std::string chemin = FichierBase("Base.zek", {1});
  auto gestionnaire = Gestionnaire();
  ASSERT_TRUE(gestionnaire->LireBase(chemin));
  Affichee()->Un->Valeurs.push_back(2);
  journal.journaux->Evenements.clear();
  {
    tests::TDossierEnPanne panne(travail);
    EXPECT_FALSE(gestionnaire->Enregistrer());
  }
  EXPECT_EQ(ihm->DialoguesOuverts().back(), "Enregistrer la copie de secours sous");
  const fs::path secours = dossier / "communes" / "Restore" / "20260102030405_Base.zek";
  ASSERT_TRUE(fs::exists(secours));
  EXPECT_EQ(Relire(secours.string()), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Relire(chemin), (std::vector<int32_t>{1}));  // the base file is whole
  std::vector<std::string> sauvegardes;
  for (const TEvenementJournal& e : journal.journaux->Evenements)
    if (e.Categorie == "Sauvegarde") sauvegardes.push_back(e.Information);
  const std::vector<std::string> attendues{"Exception levée à l'ecriture", "Ecriture forcée en local INIT",
                                           "Ecriture forcée en local Tentative d'écriture",
                                           "Ecriture forcée en local SUCCES"};
  // The failed backup copy of the base's own file may come first.
  ASSERT_GE(sauvegardes.size(), attendues.size());
  EXPECT_EQ(std::vector<std::string>(sauvegardes.end() - attendues.size(), sauvegardes.end()), attendues);
  for (const TEvenementJournal& e : journal.journaux->Evenements)
    if (e.Information == "Ecriture forcée en local INIT") EXPECT_EQ(e.Detail, "Nom Base : " + chemin);
  // The error was shown (to the journal of the headless front end) with its title.
  bool affichee = false;
  for (const TEvenementJournal& e : journal.journaux->Evenements)
    affichee = affichee || (e.Categorie == "Base" && e.Information == "Ecriture du fichier en erreur");
  EXPECT_TRUE(affichee);
}

// A write that completes with an error listed (a reference written as 0) is a save: the file rewritten, the error
// journalled as a warning, no rescue copy.
TEST_F(GestionnaireServeur, EcritureAvecErreursListeesEnregistre) {
  const std::string chemin = FichierBase("Base.zek", {1});
  auto gestionnaire = Gestionnaire();
  ASSERT_TRUE(gestionnaire->LireBase(chemin));
  Affichee()->Un->Valeurs.push_back(2);
  Affichee()->Un->ErreurListee = "Article inexistant - Numero = 0";
  journal.journaux->Evenements.clear();
  EXPECT_TRUE(gestionnaire->Enregistrer());
  EXPECT_EQ(Relire(chemin), (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(fs::exists(dossier / "communes" / "Restore"));
  std::vector<std::string> sauvegardes;
  for (const TEvenementJournal& e : journal.journaux->Evenements)
    if (e.Categorie == "Sauvegarde") sauvegardes.push_back(e.Information + " | " + e.Detail);
  ASSERT_EQ(sauvegardes.size(), 1u);
  EXPECT_EQ(sauvegardes[0].rfind("Base écrite avec des erreurs | ", 0), 0u) << sauvegardes[0];
  EXPECT_NE(sauvegardes[0].find("Article inexistant - Numero = 0"), std::string::npos) << sauvegardes[0];
}

// Closing a modified base saves it without a question; the user parameters are not written.
TEST_F(GestionnaireServeur, FermetureEnregistreSansQuestion) {
  const std::string chemin = FichierBase("Base.zek", {1});
  auto gestionnaire = Gestionnaire();
  ASSERT_TRUE(gestionnaire->LireBase(chemin));
  Affichee()->Un->Valeurs.push_back(4);
  Affichee()->SetModifiee(true);
  EXPECT_TRUE(gestionnaire->FermerBaseAvecConfirmation(false));
  EXPECT_EQ(liste->NetBaseDuRang(0), nullptr);
  EXPECT_EQ(Relire(chemin), (std::vector<int32_t>{1, 4}));
  EXPECT_TRUE(fs::exists(travail / "Base.bak"));
}

// A creation in a folder asks for the file; an existing file there is moved aside first.
TEST_F(GestionnaireServeur, CreationDansUnDossier) {
  const std::string existante = FichierBase("Nouvelle.zek", {5});
  ihm->AjouterReponseDialogue(existante);
  auto gestionnaire = Gestionnaire();
  EXPECT_TRUE(gestionnaire->CreerBase(travail.string()));
  EXPECT_EQ(ihm->DialoguesOuverts().back(), "Créer une base");
  EXPECT_EQ(Affichee()->GetChemin(), existante);
  EXPECT_EQ(Relire(existante), (std::vector<int32_t>{}));
  EXPECT_EQ(Relire((travail / "Nouvelle.bak").string()), (std::vector<int32_t>{5}));
  gestionnaire->FermerBaseElementaire();
  EXPECT_FALSE(gestionnaire->CreerBase(travail.string()));  // cancelled
  EXPECT_EQ(liste->NetBaseDuRang(0), nullptr);
}

// A copy asked through its dialog: the proposed name, the base keeping its own file, an existing target moved aside,
// the copy's folder handed back; a cancelled dialog copies nothing.
TEST_F(GestionnaireServeur, CopieAvecDialogue) {
  const std::string chemin = FichierBase("Base.zek", {3});
  const fs::path copies = dossier / "copies";
  fs::create_directories(copies);
  const std::string cible = (copies / "Copie_Base.zek").string();
  FichierBase("Ancienne.zek", {8});
  fs::rename(travail / "Ancienne.zek", cible);
  auto gestionnaire = Gestionnaire();
  ASSERT_TRUE(gestionnaire->LireBase(chemin));
  std::string repertoire = copies.string();
  EXPECT_FALSE(gestionnaire->GetCreerCopieBase()->CreerCopieAvecDialogue(Affichee(), repertoire));
  ihm->AjouterReponseDialogue(cible);
  repertoire = travail.string();
  EXPECT_TRUE(gestionnaire->GetCreerCopieBase()->CreerCopieAvecDialogue(Affichee(), repertoire));
  EXPECT_EQ(ihm->DialoguesOuverts().back(), "Créer une copie de la base");
  EXPECT_EQ(repertoire, copies.string());
  EXPECT_EQ(Affichee()->GetChemin(), chemin);
  EXPECT_EQ(Relire(cible), (std::vector<int32_t>{3}));
  // The copy's companions do not replace the backup of what it replaced.
  EXPECT_EQ(Relire((copies / "Copie_Base.bak").string()), (std::vector<int32_t>{8}));
}

}  // namespace
}  // namespace korvo::tests
