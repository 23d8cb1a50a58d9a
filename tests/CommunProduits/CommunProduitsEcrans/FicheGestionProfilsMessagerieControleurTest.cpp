// The dialog "Gestion des profils de messagerie" offscreen against the controller program started in a temporary
// folder, its service reached over the TLS link of a logged client: a refused renaming, a row created then deleted
// and an unchanged frame send nothing (the controller's file not even rewritten); the deletions stop at the first
// failure; the read-only form changes nothing; a user who is not the super user sees the list and is refused the
// creation; a password typed in the frame is in the file in none of its readable forms, and the form shows the same
// list after a restart.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ApplicationQtEssai.h"
#include "BaseUtilisateursControleurEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/CommunProduitsEcrans/FicheGestionProfilsMessagerie.h"
#include "Controleur/ServiceProfilsMessagerie.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "MessagesEssai.h"
#include "MessagesSimplesEssai.h"
#include "SessionControleurEssai.h"
#include "bases/NotificationsReseau.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "serialisation/Erreur.h"

namespace korvo {
namespace {

constexpr const char* kMotDePasseSuperviseur = "Secret-1";

TypeProfilMessagerie ProfilAvecMotDePasse(const std::string& ANom, const std::string& AServeur,
                                          const std::string& AMotDePasse) {
  TypeProfilMessagerie p;
  p.Nom = ANom;
  p.Parametres.NomServeur = AServeur;
  p.Parametres.PortTcpServeur = 587;
  p.Parametres.AvecAuthentification = true;
  p.Parametres.Identifiant.Affecter("compte");
  p.Parametres.MotDePasse.Affecter(AMotDePasse);
  p.Parametres.AdresseExpediteur = "vie.scolaire@exemple.fr";
  return p;
}

// The controller with the user "modif" (of the Modification group of its data server), its supervisor's password
// set, started; "Collège" and "Lycée" made by the super user.
class FicheProfilsControleur : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    InitialiserInvocationService();
    InitialiserNotificationsReseau();
    InitialiserErreur();
    tests::ModifierProfilsControleur(FControleur, [](TBaseXiUTI* uti) {
      TypeMotDePasseChiffre verificateur;
      verificateur.AffecterVerificateur("Modif-1");
      uint32_t numero = 0, affectation = 0;
      GetServiceUtilisateur(uti)->Creer("", "modif", "", TypeLoginChiffre::De("modif"), GU_Standard, numero);
      GetServiceUtilisateur(uti)->ModifierMotDePasse(numero, verificateur);
      GetServiceAffectationUtilisateur(uti)->Creer(uti->NumeroServeurDonneesCourant(), numero,
                                                   uti->Groupes()->NumeroDeNom("Modification"), affectation);
    });
    std::string sortie;
    ASSERT_EQ(FControleur.Commande({"--definir-mot-de-passe-superviseur"}, std::string(kMotDePasseSuperviseur) + "\n",
                                   sortie),
              0);
    // The form seals the passwords it holds under the key of this process.
    TCleInstallation::DefinirChemin(FCle.Chemin() / "cle-installation");
    ASSERT_TRUE(FControleur.Lancer()) << FControleur.Erreurs();
    FSuper = std::make_unique<tests::TSessionControleur>(FControleur, "SPR", kMotDePasseSuperviseur);
    ASSERT_TRUE(FSuper->Pret) << static_cast<int>(FSuper->Code);
    FSuper->Profils()->AjouterProfil(ProfilAvecMotDePasse("Lycée", "smtp.lycee.fr", "Mdp-Lycee-1"));
    FSuper->Profils()->AjouterProfil(ProfilAvecMotDePasse("Collège", "smtp.college.fr", "Mdp-College-2"));
  }
  void TearDown() override {
    FSuper.reset();
    EXPECT_EQ(FControleur.Arreter(), 0) << FControleur.Erreurs();
    TCleInstallation::DefinirChemin({});
  }

  // The controller's file: its inode (a new one at each replacement) and its bytes.
  std::pair<ino_t, std::string> Fichier() const {
    const std::filesystem::path chemin = FControleur.DossierDonnees() / kNomFichierProfilsMessagerie;
    struct stat s {};
    ::stat(chemin.c_str(), &s);
    std::ifstream f(chemin, std::ios::binary);
    return {s.st_ino, std::string{std::istreambuf_iterator<char>(f), {}}};
  }
  static std::vector<std::string> Noms(const TArrayProfilMessagerie& AProfils) {
    std::vector<std::string> noms;
    for (const TypeProfilMessagerie& p : AProfils) noms.push_back(p.Nom);
    return noms;
  }
  std::vector<std::string> NomsDuControleur() { return Noms(FSuper->Profils()->RecupererListe()); }
  static std::vector<std::string> Noms(const TFicheGestionProfilsMessagerie& AFiche) {
    std::vector<std::string> noms;
    for (int32_t r = 1; r <= AFiche.NombreProfils(); ++r) noms.push_back(AFiche.Ligne(r).Profil.Nom);
    return noms;
  }
  static int32_t Rang(const TFicheGestionProfilsMessagerie& AFiche, const std::string& ANom) {
    for (int32_t r = 1; r <= AFiche.NombreProfils(); ++r)
      if (AFiche.Ligne(r).Profil.Nom == ANom) return r;
    return 0;
  }
  // GererProfilsMessagerie through the session registered as the program's interlocutor: `action` runs on the form
  // once it is shown (the list's remote call runs the loop before), then "Valider" is clicked.
  static bool Gerer(bool AModifiable, std::function<void(TFicheGestionProfilsMessagerie&)> action) {
    essai::QuandBoiteVisible(
        [action](TKvCustomBoiteDeDialogue& b) {
          auto& f = static_cast<TFicheGestionProfilsMessagerie&>(b);
          action(f);
          f.Bouton(TKvBDBouton::KvBOK)->ExecuterClic();
        },
        [](TKvCustomBoiteDeDialogue& b) { return dynamic_cast<TFicheGestionProfilsMessagerie*>(&b) != nullptr; });
    return GererProfilsMessagerie(AModifiable);
  }
  const std::vector<std::string>& Messages() const { return FMessages.Messages->Messages; }

  tests::DossierTemporaire FCle;
  tests::TControleurLance FControleur;
  tests::TPileMessagesEssai FMessages;
  std::unique_ptr<tests::TSessionControleur> FSuper;
};

TEST_F(FicheProfilsControleur, CeQuiNeChangeRienNEnvoieRien) {
  const auto avant = Fichier();
  ASSERT_FALSE(avant.second.empty());
  TFicheGestionProfilsMessagerie fiche;
  fiche.Remplir(FSuper->Profils()->RecupererListe());
  fiche.show();
  ASSERT_EQ(Noms(fiche), (std::vector<std::string>{"Collège", "Lycée"}));
  // "Lycée" renamed to a used name keeps its name, with the message.
  EXPECT_FALSE(fiche.AppliquerNom(Rang(fiche, "Lycée"), "Collège"));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Un profil de messagerie existe déjà avec ce nom"}));
  EXPECT_EQ(Noms(fiche), (std::vector<std::string>{"Collège", "Lycée"}));
  EXPECT_EQ(fiche.Ligne(Rang(fiche, "Lycée")).Statut, SMP_NonModifie);
  // A row created then deleted before "Valider".
  ASSERT_TRUE(fiche.AppliquerNom(0, "Annexe"));
  ASSERT_TRUE(fiche.SupprimerRang(fiche.RangSelectionne()));
  EXPECT_TRUE(fiche.Supprimes().empty());
  // The frames shown and stored back unchanged.
  for (int32_t r : {1, 2, 1, 0}) fiche.SelectionnerRang(r);
  for (int32_t r = 1; r <= fiche.NombreProfils(); ++r) EXPECT_EQ(fiche.Ligne(r).Statut, SMP_NonModifie) << r;
  EXPECT_EQ(fiche.Appliquer(*FSuper->Profils()), 0);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(NomsDuControleur(), (std::vector<std::string>{"Lycée", "Collège"}));
  // Not even rewritten: a sent change would replace the file and seal its passwords anew.
  EXPECT_EQ(Fichier(), avant);
}

TEST_F(FicheProfilsControleur, LesSuppressionsSArretentAuPremierEchec) {
  TFicheGestionProfilsMessagerie fiche;
  const TArrayProfilMessagerie liste = FSuper->Profils()->RecupererListe();
  fiche.Remplir(liste);
  // "Collège" goes meanwhile by another hand: its deletion from the form fails, the one after is not tried.
  FSuper->Profils()->SupprimerProfil(liste[1].Identifiant);
  ASSERT_TRUE(fiche.SupprimerRang(Rang(fiche, "Collège")));
  ASSERT_TRUE(fiche.SupprimerRang(Rang(fiche, "Lycée")));
  EXPECT_EQ(fiche.Supprimes(), (std::vector<std::string>{liste[1].Identifiant, liste[0].Identifiant}));
  EXPECT_EQ(fiche.Appliquer(*FSuper->Profils()), 1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("1 échec(s)\r\n", 0), 0u) << Messages()[0];
  EXPECT_NE(Messages()[0].find("Profil de messagerie inconnu (" + liste[1].Identifiant + ")"), std::string::npos)
      << Messages()[0];
  EXPECT_EQ(NomsDuControleur(), (std::vector<std::string>{"Lycée"}));
}

TEST_F(FicheProfilsControleur, LectureSeuleEtUtilisateurQuiNEstPasLeSuperUtilisateur) {
  const auto avant = Fichier();
  {
    // Read-only, for the super user too: no creation, deletion or editing; "Valider" sends nothing.
    FSuper->Inscrire();
    bool vue = false;
    EXPECT_TRUE(Gerer(false, [&](TFicheGestionProfilsMessagerie& f) {
      vue = true;
      EXPECT_FALSE(f.Modifiable());
      EXPECT_EQ(Noms(f), (std::vector<std::string>{"Collège", "Lycée"}));
      EXPECT_FALSE(f.AppliquerNom(0, "Annexe"));
      EXPECT_FALSE(f.AppliquerNom(1, "Collège Sud"));
      EXPECT_FALSE(f.SupprimerRang(2));
      f.SelectionnerRang(1);
      EXPECT_FALSE(f.FrameMessagerie()->isEnabled());
      f.FrameMessagerie()->EditServeur()->setText("smtp.autre.fr");
      essai::EnregistrerCapture(f, "controleur_lecture_seule");
    }));
    EXPECT_TRUE(vue);
    FSuper->Desinscrire();
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Fichier(), avant);
  {
    // A user who is not the super user sees the list; the creation is refused by the controller, reported once.
    tests::TSessionControleur modif(FControleur, "modif", "Modif-1");
    ASSERT_TRUE(modif.Pret) << static_cast<int>(modif.Code);
    modif.Inscrire();
    EXPECT_TRUE(Gerer(true, [](TFicheGestionProfilsMessagerie& f) {
      EXPECT_EQ(Noms(f), (std::vector<std::string>{"Collège", "Lycée"}));
      EXPECT_TRUE(f.AppliquerNom(0, "Annexe"));
    }));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("1 échec(s)\r\n", 0), 0u) << Messages()[0];
    EXPECT_NE(Messages()[0].find(LireChaine(ServiceProfilsMessagerie_RS_SuperUtilisateurSeul)), std::string::npos)
        << Messages()[0];
  }
  EXPECT_EQ(NomsDuControleur(), (std::vector<std::string>{"Lycée", "Collège"}));
  EXPECT_EQ(Fichier(), avant);
}

TEST_F(FicheProfilsControleur, MotDePasseScelleEtMemeListeApresRedemarrage) {
  FSuper->Inscrire();
  // A profile created with its password typed in the frame, and "Lycée"'s server changed.
  EXPECT_TRUE(Gerer(true, [](TFicheGestionProfilsMessagerie& f) {
    ASSERT_TRUE(f.AppliquerNom(0, "Annexe"));
    TFrameParametresMessagerie* cadre = f.FrameMessagerie();
    cadre->EditServeur()->setText("smtp.annexe.fr");
    cadre->CaseAuthentification()->SetChecked(true);
    cadre->EditCompte()->setText("compte-annexe");
    cadre->EditMotDePasse()->setText("Mdp-Annexe-3");
    f.SelectionnerRang(Rang(f, "Lycée"));
    cadre->EditServeur()->setText("smtp2.lycee.fr");
  }));
  EXPECT_TRUE(Messages().empty());
  // As the settings dialog reads them.
  const TArrayProfilMessagerie liste = ListeProfilsMessagerie();
  ASSERT_EQ(Noms(liste), (std::vector<std::string>{"Lycée", "Collège", "Annexe"}));
  EXPECT_EQ(liste[0].Parametres.NomServeur, "smtp2.lycee.fr");
  EXPECT_EQ(liste[0].Parametres.Identifiant.ValeurEnClair(), "compte");
  EXPECT_EQ(liste[0].Parametres.MotDePasse.ValeurEnClair(), "Mdp-Lycee-1");
  EXPECT_EQ(liste[2].Parametres.NomServeur, "smtp.annexe.fr");
  EXPECT_EQ(liste[2].Parametres.Identifiant.ValeurEnClair(), "compte-annexe");
  EXPECT_EQ(liste[2].Parametres.MotDePasse.ValeurEnClair(), "Mdp-Annexe-3");
  TGUID guid;
  EXPECT_TRUE(TGUID::Essayer(liste[2].Identifiant, guid)) << liste[2].Identifiant;
  // The file: neither the clear passwords nor their reversible bytes.
  const std::string octets = Fichier().second;
  for (const char* clair : {"Mdp-Lycee-1", "Mdp-College-2", "Mdp-Annexe-3"})
    EXPECT_EQ(tests::FormeMotDePasseTrouvee(octets, clair), "") << clair;
  // After a restart the form shows the same list.
  FSuper.reset();
  ASSERT_EQ(FControleur.Arreter(), 0) << FControleur.Erreurs();
  ASSERT_TRUE(FControleur.Lancer()) << FControleur.Erreurs();
  FSuper = std::make_unique<tests::TSessionControleur>(FControleur, "SPR", kMotDePasseSuperviseur);
  ASSERT_TRUE(FSuper->Pret);
  FSuper->Inscrire();
  TArrayProfilMessagerie vus;
  EXPECT_TRUE(Gerer(false, [&](TFicheGestionProfilsMessagerie& f) {
    for (int32_t r = 1; r <= f.NombreProfils(); ++r) vus.push_back(f.Ligne(r).Profil);
  }));
  ASSERT_EQ(Noms(vus), (std::vector<std::string>{"Annexe", "Collège", "Lycée"}));
  for (const TypeProfilMessagerie& v : vus) {
    const TypeProfilMessagerie* l = nullptr;
    for (const TypeProfilMessagerie& p : liste)
      if (p.Identifiant == v.Identifiant) l = &p;
    ASSERT_NE(l, nullptr) << v.Nom;
    EXPECT_EQ(v.Nom, l->Nom);
    EXPECT_EQ(v.Parametres.NomServeur, l->Parametres.NomServeur);
    EXPECT_EQ(v.Parametres.Identifiant.ValeurEnClair(), l->Parametres.Identifiant.ValeurEnClair());
    EXPECT_EQ(v.Parametres.MotDePasse.ValeurEnClair(), l->Parametres.MotDePasse.ValeurEnClair());
  }
}

}  // namespace
}  // namespace korvo
