// The LDAP user import dialog offscreen, against a slapd that the suite starts (StartTLS, a test CA) and on the
// user-base fixture: the URL normalised, the classes found, one class then a filter, the mapping and the import of
// the directory's three users with its report; two classes through the multiple selection, the saved format read
// back (the class entry, the mapping, the password sealed), the dialog disconnected after "Ouvrir"; a refused
// connection and a malformed filter; "Fermer" after a change asks, the close box does not.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "ApplicationQtEssai.h"
#include "BaseUTIEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"
#include "DossierTemporaire.h"
#include "EcouteurEssai.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/EcrImportUtilisateur.h"
#include "ServeurGraphique/ImportUtilisateurs/ImportLDAP.h"
#include "ServeurGraphique/ImportUtilisateurs/ImportSimulationLDAP.h"
#include "ServeurLDAPEssai.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class TFicheLDAPEssai : public TFicheImportUtilisateurZK {
 public:
  using TFicheImportUtilisateurZK::TFicheImportUtilisateurZK;
  std::vector<std::string> Formats;
  std::string FormatAOuvrir;
  std::vector<std::string> Classes;
  std::vector<int32_t> PreSelection;
  int DemandesFormat = 0;

 protected:
  bool ChoisirFichierFormat(std::string& AFichier) override {
    ++DemandesFormat;
    if (Formats.empty()) return false;
    AFichier = Formats.front();
    Formats.erase(Formats.begin());
    return true;
  }
  bool ChoisirFormatAOuvrir(std::string& AFichier) override {
    if (FormatAOuvrir.empty()) return false;
    AFichier = FormatAOuvrir;
    return true;
  }
  bool ChoisirClassesMultiples(std::vector<int32_t>& ASelection) override {
    PreSelection = ASelection;
    if (Classes.empty()) return false;
    ASelection.clear();
    for (const std::string& c : Classes) ASelection.push_back(ClassesTrouvees().IndexOf(c));
    return true;
  }
};

class DialogueImportLDAP : public essai::TEssaiQt {
 protected:
  static void SetUpTestSuite() {
    essai::TEssaiQt::SetUpTestSuite();
    ::setenv("LDAPNOINIT", "1", 1);
    Serveur = new TServeurLDAPEssai(true);
    if (Serveur->EnMarche()) SetFichierCALDAP(Serveur->FichierCA().string());
  }
  static void TearDownTestSuite() {
    SetFichierCALDAP({});
    delete Serveur;
    Serveur = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(Serveur->EnMarche()) << Serveur->Erreur();
    Base->CreerArticlesInitiaux(false);
  }
  std::string DossierBase() const { return Dossier.Chemin().string() + "/"; }
  std::string FormatParDefaut() const { return DossierBase() + "Defaut_ImportUser.xml"; }
  // The URL typed in lower case without its final "/".
  std::string URLTapee() const { return "ldap://127.0.0.1:" + std::to_string(Serveur->Port()); }
  void Renseigner(TFicheLDAPEssai& AFiche, const std::string& AMotDePasse = TServeurLDAPEssai::MotDePasse()) {
    AFiche.ChampURL()->setText(QString::fromStdString(URLTapee()));
    AFiche.ChampRacine()->setText(TServeurLDAPEssai::Racine());
    AFiche.CaseAnonyme()->SetChecked(false);
    AFiche.ChampLogin()->setText(TServeurLDAPEssai::Administrateur());
    AFiche.ChampMotDePasse()->setText(QString::fromStdString(AMotDePasse));
  }
  static int32_t Colonne(TFicheLDAPEssai& AFiche, const std::string& AAttribut) {
    for (int32_t c = 0; c < AFiche.Grille()->NombreColonnes(); ++c)
      if (AFiche.Grille()->ColonneSource(c) == AAttribut) return c;
    return -1;
  }
  static void Associer(TFicheLDAPEssai& AFiche, const std::string& AAttribut, const std::string& AChamp) {
    const int32_t colonne = Colonne(AFiche, AAttribut);
    ASSERT_GE(colonne, 0) << AAttribut;
    const std::vector<std::string>& champs = AFiche.VueBase()->ViewTable()->ListeChamps();
    const auto p = std::find(champs.begin(), champs.end(), AFiche.VueBase()->Table()->GetPathChampParNomRef(AChamp));
    ASSERT_NE(p, champs.end()) << AChamp;
    AFiche.Grille()->OuvrirMenu(colonne, false);
    AFiche.Grille()->ChoisirChamp(static_cast<int32_t>(p - champs.begin()));
  }
  static void AssocierLesQuatre(TFicheLDAPEssai& AFiche) {
    const std::pair<const char*, const char*> paires[] = {
        {"sn", "Nom"}, {"givenName", "Prenom"}, {"uid", "Login"}, {"mail", "Mail"}};
    for (const auto& [attribut, champ] : paires) Associer(AFiche, attribut, champ);
  }
  int32_t Entree(TFicheLDAPEssai& AFiche, const std::string& AClasse) {
    return AFiche.ListeClasses()->findText(QString::fromStdString(AClasse));
  }

  static inline TServeurLDAPEssai* Serveur = nullptr;
  DossierTemporaire Dossier;
  TCleInstallationEssai Cle{Dossier.Chemin()};
  TBaseUTIEssai Base;
  TPileMessagesEssai Pile;
  TEcouteurEssai Ecouteur;
};

TEST_F(DialogueImportLDAP, LesTroisUtilisateursDeLAnnuaireImportes) {
  TFicheLDAPEssai f(nullptr, Base.Xi.get());
  f.SetEcouteur(&Ecouteur);
  f.Ouvrir(DossierBase());
  EXPECT_EQ(f.ListeTables()->currentText().toStdString(), "Utilisateurs");
  EXPECT_EQ(f.NomFormat()->text().toStdString(), "Defaut_ImportUser");
  EXPECT_EQ(f.FichierFormat(), FormatParDefaut());
  EXPECT_EQ(f.Source(), nullptr);
  EXPECT_FALSE(f.BoutonImport()->isEnabled());
  EXPECT_FALSE(f.PanelVisualisation()->isEnabled());
  EXPECT_EQ(f.FiltreRecherche(), "(objectclass=*)");
  Renseigner(f);
  f.BoutonConnexion()->ExecuterClic();
  ASSERT_NE(f.Source(), nullptr) << (Pile.Messages->Messages.empty() ? "" : Pile.Messages->Messages.back());
  EXPECT_EQ(f.ChampURL()->text().toStdString(), "LDAP://127.0.0.1:" + std::to_string(Serveur->Port()) + "/");
  EXPECT_TRUE(f.PanelVisualisation()->isEnabled());
  // The found classes after the multiple selection's entry, sorted; none chosen yet: the first class shown.
  ASSERT_EQ(f.ListeClasses()->count(), 9);
  EXPECT_EQ(f.ListeClasses()->itemText(0).toStdString(), "-- Sélection multiple --");
  EXPECT_EQ(f.ListeClasses()->itemText(1).toStdString(), "dcObject");
  EXPECT_EQ(f.ListeClasses()->itemText(8).toStdString(), "top");
  EXPECT_EQ(f.ListeClasses()->currentIndex(), 1);
  EXPECT_EQ(f.ClassesChoisies().Count(), 0);

  f.ChoisirClasse(Entree(f, "inetOrgPerson"));
  ASSERT_EQ(f.ClassesChoisies().Count(), 1);
  EXPECT_EQ(f.ListeClasses()->currentText().toStdString(), "inetOrgPerson");
  EXPECT_TRUE(f.Modifie());
  EXPECT_GE(Colonne(f, "uid"), 0);
  // Every entry under the root, then the persons only.
  EXPECT_EQ(f.Grille()->NombreLignes(), 6);
  f.ChampFiltre()->setText("objectclass=inetOrgPerson");
  f.AppliquerFiltre();
  EXPECT_EQ(f.Source()->Filtre(), "(&(objectclass=*)(objectclass=inetOrgPerson))");
  EXPECT_EQ(f.Grille()->NombreLignes(), 3);
  EXPECT_FALSE(f.BoutonImport()->isEnabled());
  AssocierLesQuatre(f);
  EXPECT_TRUE(f.BoutonImport()->isEnabled());
  f.resize(920, 680);
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "import_ldap_utilisateurs");

  f.BoutonImport()->ExecuterClic();
  ASSERT_FALSE(Pile.Messages->Titres.empty());
  EXPECT_EQ(Pile.Messages->Titres.back(), "Rapport d'import");
  EXPECT_NE(Pile.Messages->Messages.back().find("3 utilisateurs ont été ajoutés"), std::string::npos)
      << Pile.Messages->Messages.back();
  EXPECT_EQ(Ecouteur.Appels, 1);
  EXPECT_TRUE(f.isVisible());
  const uint32_t jeanne = Base.Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De("jdurand"));
  ASSERT_NE(jeanne, 0u);
  EXPECT_EQ(Base.Utilisateurs()->Contenu(jeanne)->Nom, "Durand");
  EXPECT_EQ(Base.Utilisateurs()->Contenu(jeanne)->Email, "jeanne.durand@ecole.test");
  EXPECT_NE(Base.Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De("lpetit")), 0u);
  // The preview's bound is back after the run.
  EXPECT_EQ(f.Source()->NombreLignes(), 10);
}

TEST_F(DialogueImportLDAP, DeuxClassesLeFormatEnregistreEtRelu) {
  {
    TFicheLDAPEssai f(nullptr, Base.Xi.get());
    f.Ouvrir(DossierBase());
    Renseigner(f);
    f.CaseMemoriserMdp()->SetChecked(true);
    f.Connecter();
    ASSERT_NE(f.Source(), nullptr);
    f.Classes = {"person", "inetOrgPerson"};
    f.ChoisirClasse(0);
    // In the found list's order, the entry of the multiple selection shown.
    ASSERT_EQ(f.ClassesChoisies().Count(), 2);
    EXPECT_EQ(f.ClassesChoisies().GetVal(0), "inetOrgPerson");
    EXPECT_EQ(f.ClassesChoisies().GetVal(1), "person");
    EXPECT_EQ(f.ListeClasses()->currentIndex(), 0);
    std::set<std::string> colonnes;
    for (int32_t c = 0; c < f.Grille()->NombreColonnes(); ++c)
      EXPECT_TRUE(colonnes.insert(f.Grille()->ColonneSource(c)).second) << f.Grille()->ColonneSource(c);
    f.ChampFiltre()->setText("objectclass=inetOrgPerson");
    f.AppliquerFiltre();
    AssocierLesQuatre(f);
    // Nothing picked in the multiple selection: nothing changes (the dialog had the two classes pre-selected).
    f.Classes.clear();
    f.ChoisirClasse(0);
    EXPECT_EQ(f.PreSelection.size(), 2u);
    EXPECT_EQ(f.ClassesChoisies().Count(), 2);
    f.Formats = {FormatParDefaut()};
    f.EnregistrerFormat();
    EXPECT_FALSE(f.Modifie());
  }
  std::ifstream lu(FormatParDefaut());
  const std::string contenu((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  EXPECT_EQ(contenu.find(TServeurLDAPEssai::MotDePasse()), std::string::npos);
  EXPECT_NE(contenu.find("inetOrgPerson"), std::string::npos);

  TFicheLDAPEssai g(nullptr, Base.Xi.get());
  g.Ouvrir(DossierBase());
  // Read back, disconnected: the normalised URL, the login and the password.
  EXPECT_EQ(g.ChampURL()->text().toStdString(), "LDAP://127.0.0.1:" + std::to_string(Serveur->Port()) + "/");
  EXPECT_EQ(g.ChampLogin()->text().toStdString(), TServeurLDAPEssai::Administrateur());
  EXPECT_EQ(g.ChampMotDePasse()->text().toStdString(), TServeurLDAPEssai::MotDePasse());
  EXPECT_FALSE(g.CaseAnonyme()->Checked());
  EXPECT_TRUE(g.CaseMemoriserMdp()->Checked());
  EXPECT_EQ(g.Source(), nullptr);
  EXPECT_FALSE(g.BoutonImport()->isEnabled());
  g.Connecter();
  ASSERT_NE(g.Source(), nullptr);
  EXPECT_EQ(g.ListeClasses()->currentIndex(), 0);
  EXPECT_EQ(g.ChampFiltre()->text().toStdString(), "objectclass=inetOrgPerson");
  EXPECT_EQ(g.Grille()->NombreLignes(), 3);
  EXPECT_NE(g.Grille()->GetCorrespondance()->GetAssocie("uid"), nullptr);
  EXPECT_TRUE(g.BoutonImport()->isEnabled());
  EXPECT_FALSE(g.Modifie());
  g.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(g, "import_ldap_format_relu");

  // One class saved: that class shown after connecting.
  g.ChoisirClasse(Entree(g, "inetOrgPerson"));
  g.Formats = {FormatParDefaut()};
  Pile.Messages->Reponses = {mrYes};
  g.EnregistrerFormat();
  // Saved over the format of its own name: the question first.
  EXPECT_EQ(Pile.Messages->Messages.back(), "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?");
  // "Ouvrir" of a format: disconnected, the import off until "Se connecter".
  g.FormatAOuvrir = FormatParDefaut();
  g.OuvrirFormat();
  EXPECT_EQ(g.Source(), nullptr);
  EXPECT_FALSE(g.BoutonImport()->isEnabled());
  EXPECT_FALSE(g.PanelVisualisation()->isEnabled());
  g.Connecter();
  ASSERT_NE(g.Source(), nullptr);
  EXPECT_EQ(g.ListeClasses()->currentText().toStdString(), "inetOrgPerson");
  EXPECT_TRUE(g.BoutonImport()->isEnabled());
}

TEST_F(DialogueImportLDAP, UneConnexionRefuseeEtUnFiltreMalForme) {
  TFicheLDAPEssai f(nullptr, Base.Xi.get());
  f.Ouvrir(DossierBase());
  Renseigner(f, "faux");
  f.Connecter();
  EXPECT_EQ(f.Source(), nullptr);
  ASSERT_FALSE(Pile.Messages->Messages.empty());
  EXPECT_EQ(Pile.Messages->Messages.back(), "Connexion impossible, vérifier les informations saisies.");
  EXPECT_FALSE(f.BoutonImport()->isEnabled());
  EXPECT_FALSE(f.PanelVisualisation()->isEnabled());

  f.ChampMotDePasse()->setText(TServeurLDAPEssai::MotDePasse());
  f.Connecter();
  ASSERT_NE(f.Source(), nullptr);
  f.ChoisirClasse(Entree(f, "inetOrgPerson"));
  f.ChampFiltre()->setText("uid=a)(|(x=*");
  const size_t avant = Pile.Messages->Messages.size();
  f.AppliquerFiltre();
  ASSERT_EQ(Pile.Messages->Messages.size(), avant + 1);
  EXPECT_NE(Pile.Messages->Messages.back().find("n'est pas un critère de recherche LDAP bien formé"), std::string::npos)
      << Pile.Messages->Messages.back();
  // The last good filter stays.
  EXPECT_EQ(f.Source()->Filtre(), "(objectclass=*)");
  EXPECT_EQ(f.FiltreRecherche(), "(objectclass=*)");
}

TEST_F(DialogueImportLDAP, FermerApresUnChangementDemandeLaCaseDeFermetureNon) {
  const std::string question = "Avant de quitter, voulez-vous enregistrer ce format d'import ?";
  {
    TFicheLDAPEssai f(nullptr, Base.Xi.get());
    f.Ouvrir(DossierBase());
    f.show();
    f.CaseAnonyme()->SetChecked(true);
    ASSERT_TRUE(f.Modifie());
    Pile.Messages->Reponses = {mrNo};
    f.BoutonFermeture()->ExecuterClic();
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
    EXPECT_EQ(Pile.Messages->Messages[0], question);
    EXPECT_EQ(f.DemandesFormat, 0);
  }
  TFicheLDAPEssai f(nullptr, Base.Xi.get());
  f.Ouvrir(DossierBase());
  f.show();
  f.CaseMemoriserMdp()->SetChecked(true);
  ASSERT_TRUE(f.Modifie());
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ResultatModal(), mrCancel);
  EXPECT_EQ(Pile.Messages->Messages.size(), 1u);
}

TEST_F(DialogueImportLDAP, LOuvertureDepuisLaListeDesUtilisateurs) {
  // The users list's opening: the dialog shown modally, disconnected, on the default format of the base's folder.
  int affichages = 0;
  SetAffichageModalEcransImportExport([&](QWidget& AFiche) {
    auto* fiche = dynamic_cast<TFicheImportUtilisateurZK*>(&AFiche);
    ASSERT_NE(fiche, nullptr);
    ++affichages;
    EXPECT_EQ(fiche->FichierFormat(), FormatParDefaut());
    EXPECT_EQ(fiche->Source(), nullptr);
    EXPECT_FALSE(fiche->BoutonImport()->isEnabled());
    fiche->CliquerFermer();
  });
  AfficherImportLDAPUtilisateurs(&Ecouteur, DossierBase());
  SetAffichageModalEcransImportExport({});
  EXPECT_EQ(affichages, 1);
  EXPECT_TRUE(Pile.Messages->Messages.empty());
}

}  // namespace
}  // namespace korvo::tests
