// The TCP connection journal: its lines for each server event, the user "???" of an unknown connection, the
// connection count, the codes that write nothing, the journal switched off, the statistics list.
#include "ServeurGraphique/Demarrage/TraceurEvenementsTcp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "ServeurDouble.h"
#include "http/ListeFournisseurLogStatistiques.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

class TraceurEvenementsTcp : public testing::Test {
 protected:
  void SetUp() override {
    TypeClientIP client;
    client.IdentConnexion = 5;
    client.StrIdentiteClient = "SPR";
    FServeur.Clients.push_back(client);
    FTraceur = CreerRef<TTraceurEvenementsTcp>(&FServeur, (FDossier / "Journaux" / "Communication" / ".log").string(),
                                               nullptr);
  }

  // The lines written, without their date and time prefix (checked on each).
  std::vector<std::string> Lignes() {
    std::vector<std::string> lignes;
    std::ifstream flux(FTraceur->FichierCourant());
    for (std::string ligne; std::getline(flux, ligne);) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      EXPECT_GT(ligne.size(), 26u);
      EXPECT_EQ(ligne.substr(2, 1) + ligne.substr(5, 1) + ligne.substr(19, 1) + ligne.substr(23, 3), "//: : ") << ligne;
      lignes.push_back(ligne.substr(26));
    }
    return lignes;
  }

  template <class E>
  void Emettre(const E& evenement) {
    InvocateurEvenement<E>(FServeur.Evenements)->Invoquer(evenement);
  }
  void Changement(TypeGenreChangementClientsConnectes genre, std::vector<uint32_t> connexions) {
    std::vector<TypeInfosConnexion> infos;
    for (const uint32_t c : connexions) infos.push_back(TypeInfosConnexion{c});
    Emettre(TEvenementChangementsClientsConnectes{nullptr, genre, infos});
  }

  tests::DossierTemporaire FDossier;
  tests::TServeurDouble FServeur;
  TRef<TTraceurEvenementsTcp> FTraceur;
};

TEST_F(TraceurEvenementsTcp, LignesDesEvenements) {
  ASSERT_TRUE(FTraceur->EstActif());
  Changement(GCCC_Initialisation, {});
  Changement(GCCC_Creation, {5});
  Changement(GCCC_Modification, {5});
  Emettre(TEvenementReponseIdentification{nullptr, 5, 0});
  Emettre(TEvenementReponseIdentification{nullptr, 9, 2});
  Emettre(TEvenementReponseIdentification{nullptr, 5, 12});
  Emettre(TEvenementReponseAuthentification{nullptr, 5, LoginOk});
  Emettre(TEvenementReponseAuthentification{nullptr, 5, MotDePasseIncorrect});
  Emettre(TEvenementReponseLogin{nullptr, 5, LoginOk, ML_Consultation});
  Emettre(TEvenementReponseLogin{nullptr, 5, MotDePasseIncorrect, ML_Consultation});
  Emettre(TEvenementReponseLogin{nullptr, 5, 12, ML_Consultation});
  Emettre(TEvenementAnnulationLogin{nullptr, 5});
  Emettre(TEvenementAnnulationLogin{nullptr, 77});
  Changement(GCCC_Suppression, {5});
  Changement(GCCC_Finalisation, {});
  const std::vector<std::string> attendu{
      "[00-00]Initialisation de la liste des clients connectés",
      "[00-02]Connexion établie #5. Il y a maintenant 1 connexions établies.",
      "[01-00]Identification de l'utilisateur \"SPR\" sur la connexion #5.",
      "[01-01]Échec d'identification sur la connexion #9. Cause = " + TexteResultatIdentification(2),
      "[02-00]Authentification de l'utilisateur \"SPR\" sur la connexion #5.",
      "[02-01]Échec d'authentification sur la connexion #5",
      "[03-00]Login de l'utilisateur \"SPR\" sur la connexion #5 en mode " + TexteModeLogin(ML_Consultation) + ".",
      "[03-01]Échec de login sur la connexion #5. Cause = Mot de passe incorrect",
      "[04-00]Delogin de l'utilisateur \"SPR\" sur la connexion #5.",
      "[04-00]Delogin de l'utilisateur \"???\" sur la connexion #77.",
      "[00-03]Connexion fermée #5. Il y a maintenant 1 connexions établies.",
      "[00-01]Finalisation de la liste des clients connectés",
  };
  EXPECT_EQ(Lignes(), attendu);
}

TEST_F(TraceurEvenementsTcp, TroisCreationsUnCompte) {
  for (uint32_t c : {6u, 7u}) {
    TypeClientIP client;
    client.IdentConnexion = c;
    FServeur.Clients.push_back(client);
  }
  Changement(GCCC_Creation, {5, 6, 7});
  EXPECT_EQ(Lignes(), (std::vector<std::string>{
                          "[00-02]Connexion établie #5. Il y a maintenant 3 connexions établies.",
                          "[00-02]Connexion établie #6. Il y a maintenant 3 connexions établies.",
                          "[00-02]Connexion établie #7. Il y a maintenant 3 connexions établies.",
                      }));
}

TEST_F(TraceurEvenementsTcp, DesactiveSeulEcrireToujours) {
  FTraceur->Desactiver();
  EXPECT_FALSE(FTraceur->EstActif());
  Changement(GCCC_Creation, {5});
  Emettre(TEvenementReponseLogin{nullptr, 5, LoginOk, ML_Consultation});
  FTraceur->Tracer("tracé %d", {1});
  FTraceur->Ecrire("écrit %d %s", {2, "x"});
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"écrit 2 x"}));
  FTraceur->Activer();
  FTraceur->Tracer("tracé %d", {3});
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"écrit 2 x", "tracé 3"}));
}

TEST_F(TraceurEvenementsTcp, AbonnementsEtStatistiquesRetiresALaFin) {
  TRef<IListeFournisseurLogStatistiques> statistiques(CreerRef<TListeFournisseurLogStatistiques>("ServeurDonnees"));
  FTraceur = CreerRef<TTraceurEvenementsTcp>(&FServeur, (FDossier / "Journaux" / "Communication" / ".log").string(),
                                             statistiques.get());
  EXPECT_EQ(statistiques->GetNombre(), 1);
  const std::string fichier = FTraceur->FichierCourant();
  FTraceur = nullptr;
  EXPECT_EQ(statistiques->GetNombre(), 0);
  Changement(GCCC_Creation, {5});
  EXPECT_FALSE(fs::exists(fichier));
}

}  // namespace
}  // namespace korvo
