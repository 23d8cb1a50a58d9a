// The controller's mail-profile service: its file (round trip, damage reported with its line, never rewritten), and
// the rights (the list for any logged user, the changes for the super user only), and against zekora-controleur
// started by the test: the super user's changes over the TLS link, the password sealed in the file (neither clear nor
// reversible), the list after a restart.
#include "Controleur/ServiceProfilsMessagerie.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "SessionControleurEssai.h"
#include "SourceUtilisateursEssai.h"
#include "bases/NotificationsReseau.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "serialisation/Erreur.h"

namespace korvo::tests {
namespace {

TypeProfilMessagerie Profil(const std::string& ANom, const std::string& AMotDePasse) {
  TypeProfilMessagerie p;
  p.Nom = ANom;
  p.Parametres.NomServeur = "smtp.exemple.fr";
  p.Parametres.PortTcpServeur = 587;
  p.Parametres.AvecAuthentification = true;
  p.Parametres.Identifiant.Affecter("compte");
  p.Parametres.MotDePasse.Affecter(AMotDePasse);
  p.Parametres.AdresseExpediteur = "vie.scolaire@exemple.fr";
  return p;
}

std::string LireTout(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(FichierProfilsMessagerie, AllerRetourEtDommages) {
  DossierTemporaire dossier;
  TCleInstallation::DefinirChemin(dossier / "cle");
  TypeProfilMessagerie p = Profil("Lycée", "secret");
  p.Identifiant = "{A}";
  p.Parametres.MotDePasse = p.Parametres.MotDePasse.VersScelle();
  const std::string texte = EcrireFichierProfilsMessagerie({p});
  const TArrayProfilMessagerie relus = LireFichierProfilsMessagerie(texte, "f");
  ASSERT_EQ(relus.size(), 1u);
  EXPECT_EQ(relus[0].Nom, "Lycée");
  EXPECT_EQ(relus[0].Parametres.NomServeur, "smtp.exemple.fr");
  EXPECT_EQ(relus[0].Parametres.PortTcpServeur, 587);
  EXPECT_EQ(relus[0].Parametres.Identifiant.ValeurEnClair(), "compte");
  EXPECT_EQ(relus[0].Parametres.MotDePasse.ValeurEnClair(), "secret");
  EXPECT_EQ(relus[0].Parametres.AdresseExpediteur, "vie.scolaire@exemple.fr");
  // Each fault names its line: a bad header, a missing field, bad hexadecimal, a reversible password.
  TypeProfilMessagerie reversible = Profil("Collège", "secret");
  reversible.Identifiant = "{B}";
  const std::string ligneReversible = EcrireFichierProfilsMessagerie({reversible}).substr(7);
  const std::string entete = "ZKPM 1\n";
  const struct {
    std::string Texte;
    int Ligne;
  } cas[] = {{"ZKPM 2\n", 1},
             {"", 1},
             {texte + "00 01\n", 3},
             {entete + "zz" + texte.substr(texte.find(' ', 7)), 2},
             {entete + ligneReversible, 2}};
  for (const auto& c : cas) {
    try {
      LireFichierProfilsMessagerie(c.Texte, "f");
      ADD_FAILURE() << c.Texte;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()),
                "Le fichier des profils de messagerie \"f\" est illisible (ligne " + std::to_string(c.Ligne) + ")");
    }
  }
  TCleInstallation::DefinirChemin({});
}

// The rights, in this process: the list for any logged user, the changes for the super user only.
TEST(ServiceProfilsMessagerieDroits, SuperUtilisateurSeulPourLesChangements) {
  DossierTemporaire dossier;
  TCleInstallation::DefinirChemin(dossier / "cle");
  TRef<TGestionUtilisateurConnecte> utilisateur(
      CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(TSourceUtilisateursEssai::Standard())));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                     static_cast<IGestionUtilisateurConnecte*>(utilisateur.get()));
  const auto connecter = [&](uint32_t numero, uint8_t genre) {
    TypeContexteUtilisateurConnecte c;
    c.IdentConnexion = 1;
    c.IdentUtilisateur = numero;
    c.GenreUtilisateur = genre;
    c.Statut = AutoriseModif;
    utilisateur->SetContexte(c);
  };
  TRef<TServiceProfilsMessagerie> service(CreerRef<TServiceProfilsMessagerie>(dossier / kNomFichierProfilsMessagerie));
  const auto refuse = [](auto appel, const char* attendu) {
    try {
      appel();
      ADD_FAILURE() << attendu;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(attendu), std::string::npos) << e.what();
    }
  };
  utilisateur->Reinitialiser();
  refuse([&] { service->RecupererListe(); }, "qu'aux utilisateurs connectés");
  connecter(101, GUC_SuperUtilisateur);
  service->AjouterProfil(Profil("Lycée", "Mdp-1"));
  const std::string id = service->RecupererListe().at(0).Identifiant;
  connecter(104, GUC_Standard);
  EXPECT_EQ(service->RecupererListe().size(), 1u);
  const char* seul = "Seul le super-utilisateur peut modifier les profils de messagerie";
  refuse([&] { service->AjouterProfil(Profil("Annexe", "x")); }, seul);
  refuse([&] { service->ModifierProfil(id, Profil("Annexe", "x")); }, seul);
  refuse([&] { service->SupprimerProfil(id); }, seul);
  connecter(101, GUC_SuperUtilisateur);
  service->SupprimerProfil(id);
  EXPECT_TRUE(service->RecupererListe().empty());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  TCleInstallation::DefinirChemin({});
}

TEST(ServiceProfilsMessagerieControleur, ChangementsFichierScelleEtRedemarrage) {
  InitialiserInvocationService();
  InitialiserNotificationsReseau();
  InitialiserErreur();
  TControleurLance controleur;
  std::string sortie;
  ASSERT_EQ(controleur.Commande({"--definir-mot-de-passe-superviseur"}, "Secret-1\n", sortie), 0);
  ASSERT_TRUE(controleur.Lancer());
  TArrayProfilMessagerie liste;
  {
    TSessionControleur spr(controleur, "SPR", "Secret-1");
    ASSERT_TRUE(spr.Pret);
    TRef<IServiceProfilsMessagerie> service = spr.Profils();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->RecupererListe().empty());
    service->AjouterProfil(Profil("Lycée", "Mdp-Profil-1"));
    service->AjouterProfil(Profil("Collège", "Mdp-Profil-2"));
    // A used name and an unknown identifier are refused.
    EXPECT_THROW(service->AjouterProfil(Profil("Lycée", "x")), Exception);
    EXPECT_THROW(service->SupprimerProfil("{00000000-0000-0000-0000-000000000000}"), Exception);
    liste = service->RecupererListe();
    ASSERT_EQ(liste.size(), 2u);
    TGUID guid;
    EXPECT_TRUE(TGUID::Essayer(liste[0].Identifiant, guid)) << liste[0].Identifiant;
    EXPECT_NE(liste[0].Identifiant, liste[1].Identifiant);
    EXPECT_EQ(liste[0].Parametres.MotDePasse.ValeurEnClair(), "Mdp-Profil-1");
    TypeProfilMessagerie modifie = liste[1];
    modifie.Nom = "Collège Sud";
    service->ModifierProfil(modifie.Identifiant, modifie);
    liste = service->RecupererListe();
    EXPECT_EQ(liste[1].Nom, "Collège Sud");
    EXPECT_EQ(liste[1].Parametres.MotDePasse.ValeurEnClair(), "Mdp-Profil-2");
  }
  // The file: private, neither the clear passwords nor their reversible bytes (raw or in hexadecimal).
  const std::filesystem::path fichier = controleur.DossierDonnees() / kNomFichierProfilsMessagerie;
  EXPECT_EQ(std::filesystem::status(fichier).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::string octets = LireTout(fichier);
  for (const char* clair : {"Mdp-Profil-1", "Mdp-Profil-2"}) EXPECT_EQ(FormeMotDePasseTrouvee(octets, clair), "");
  // The same list after a restart.
  ASSERT_EQ(controleur.Arreter(), 0);
  ASSERT_TRUE(controleur.Lancer());
  {
    TSessionControleur spr(controleur, "SPR", "Secret-1");
    ASSERT_TRUE(spr.Pret);
    const TArrayProfilMessagerie apres = spr.Profils()->RecupererListe();
    ASSERT_EQ(apres.size(), liste.size());
    for (size_t i = 0; i < apres.size(); ++i) {
      EXPECT_EQ(apres[i].Identifiant, liste[i].Identifiant);
      EXPECT_EQ(apres[i].Nom, liste[i].Nom);
      EXPECT_EQ(apres[i].Parametres.NomServeur, liste[i].Parametres.NomServeur);
      EXPECT_EQ(apres[i].Parametres.MotDePasse.ValeurEnClair(), liste[i].Parametres.MotDePasse.ValeurEnClair());
    }
    // A damaged file is reported with its line and left as it is; the changes are refused.
    std::ofstream(fichier, std::ios::app) << "abimee\n";
    const std::string abime = LireTout(fichier);
    EXPECT_THROW(spr.Profils()->AjouterProfil(Profil("Annexe", "x")), Exception);
    EXPECT_EQ(LireTout(fichier), abime);
  }
  EXPECT_EQ(controleur.Arreter(), 0);
}

}  // namespace
}  // namespace korvo::tests
