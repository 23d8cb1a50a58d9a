// The built-in self-checks of the user-base services (data servers, secondary servers, user groups, users,
// assignments) against a live user base, through the same remote services the screens use: ISuiteTests (what the
// runner window shows and runs) and TTestServicesBaseUtilisateurs, its checks in declaration order. Before each
// check the five removal lists are emptied; after it the objects listed are removed (assignments, secondary
// servers, data servers, users, groups). The operator's part (starting and stopping the real data server) is asked
// through the simple-message call, Cancel failing the check. No Qt here. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

class TBaseXiUTI;

KORVO_RS(TestServicesBaseUtilisateurs, Titre, "Test services bases utilisateurs");
KORVO_RS(TestServicesBaseUtilisateurs, Nettoyage, "Problème nettoyage au TearDown");
KORVO_RS(TestServicesBaseUtilisateurs, Annule, "Test annulé");
KORVO_RS(TestServicesBaseUtilisateurs, Arreter, "Arrêter le Serveur %s");
KORVO_RS(TestServicesBaseUtilisateurs, DesactiverArreter, "Désactiver et arrêter le Serveur %s");
KORVO_RS(TestServicesBaseUtilisateurs, Lancer, "Lancer le Serveur %s");
KORVO_RS(TestServicesBaseUtilisateurs, Desactiver, "Désactiver le Serveur %s");
KORVO_RS(TestServicesBaseUtilisateurs, Activer, "Activer le Serveur %s");
KORVO_RS(TestServicesBaseUtilisateurs, MonoSansServeur,
         "On est en monoServeur mais aucun ServeurDonnées n'est créé !!!");
KORVO_RS(TestServicesBaseUtilisateurs, CreationServeurImpossible, "Impossible de créer un Serveur Données");
KORVO_RS(TestServicesBaseUtilisateurs, Confirmation,
         "Les tests vont créer, modifier puis supprimer des objets dans la base des utilisateurs \"%s\". Continuer ?");

// A check that fails: its message is the failure's.
KORVO_EXCEPTION(EEchecTest, Exception);

enum TypeResultatTest : uint8_t { RT_NonExecute, RT_Reussi, RT_Echec, RT_NonImplemente };

struct TResultatTest {
  TypeResultatTest Resultat = RT_NonExecute;
  std::string Message;
};

// A suite of checks as the runner window sees it.
class ISuiteTests {
 public:
  virtual ~ISuiteTests() = default;
  virtual std::string NomSuite() const = 0;
  virtual size_t NombreTests() const = 0;
  virtual std::string NomTest(size_t AIndex) const = 0;
  // Runs one check with its preparation and its cleaning: never raises.
  virtual TResultatTest Executer(size_t AIndex) = 0;
};

// One check run guarded: passed, failed with the exception's message, or not implemented (ETestNonImplemente);
// then the cleaning, whose failure fails the check with "Problème nettoyage au TearDown". Never raises.
TResultatTest ExecuterTestGarde(const std::function<void()>& ATest, const std::function<void()>& ANettoyage);

class TTestServicesBaseUtilisateurs : public ISuiteTests {
 public:
  using TMethode = void (TTestServicesBaseUtilisateurs::*)();
  struct TCas {
    const char* Nom;
    TMethode Methode;
  };

  // `AIdentConnexion`: the connection the state reports are made for (the controller accepts a data server's
  // report from that data server's own connection only).
  explicit TTestServicesBaseUtilisateurs(TBaseXiUTI* ABase, uint32_t AIdentConnexion = 0);

  // The checks in declaration order.
  static std::span<const TCas> Cas();

  std::string NomSuite() const override { return "TTestServicesBaseUtilisateurs"; }
  size_t NombreTests() const override { return Cas().size(); }
  std::string NomTest(size_t AIndex) const override { return Cas()[AIndex].Nom; }
  TResultatTest Executer(size_t AIndex) override;

  // How long a read-back waits for a change to reach a copy of the base (milliseconds).
  void SetDelaiRelecture(int32_t ADelai) { FDelaiRelecture = ADelai; }

  // ---- The checks ----
  void TesterCreationServeurDonnees();
  void TesterModificationEtatServeurDonnees();
  void TesterModificationNomSystemeServeurDonnees();
  void TesterModificationNomPublieServeurDonnees();
  void TesterModificationAdresseIpEcouteServeurDonnees();
  void TesterModificationPortTcpServeurDonnees();
  void TesterModificationAdresseIpEcouteAdminServeurDonnees();
  void TesterModificationPortTcpAdminServeurDonnees();
  void TesterModificationAdressesIpLocalesServeurDonnees();
  void TesterModificationNomMachineLocaleServeurDonnees();
  void TesterModificationAdresseIpPubliqueServeurDonnees();
  void TesterModificationPortTcpPublicServeurDonnees();
  void TesterSuppressionAssociationPosteHoteServeurDonnees();
  void TesterSuppressionServeurDonnees();
  void TesterCreationServeurSecondaire();
  void TesterModificationEtatServeurSecondaire() {}
  void TesterModificationNomPublieServeurSecondaire() {}
  void TesterModificationAdresseIpEcouteServeurSecondaire() {}
  void TesterModificationPortTcpServeurSecondaire() {}
  void TesterModificationAdresseIpEcouteAdminServeurSecondaire() {}
  void TesterModificationPortTcpAdminServeurSecondaire() {}
  void TesterModificationAdressesIpLocalesServeurSecondaire() {}
  void TesterModificationNomMachineLocaleServeurSecondaire() {}
  void TesterModificationAdresseIpPubliqueServeurSecondaire() {}
  void TesterModificationPortTcpPublicServeurSecondaire() {}
  void TesterSuppressionAssociationPosteHoteServeurSecondaire() {}
  void TesterSuppressionServeurSecondaire();
  void TesterCreationGroupeUtilisateurs();
  void TesterModificationAutorisationGroupeUtilisateurs();
  void TesterModificationDroitsGroupeUtilisateurs();
  void TesterModificationConnexionAutoriseeGroupeUtilisateurs();
  void TesterModificationNomGroupeUtilisateurs();
  void TesterModificationOptionsDeconnexionAutomatiqueGroupeUtilisateurs();
  void TesterSuppressionGroupeUtilisateurs();
  void TesterCreationUtilisateur();
  void TesterModificationLoginUtilisateur();
  void TesterModificationMotDePasseUtilisateur();
  void TesterModificationAdminPotentielUtilisateur();
  void TesterModificationMDPModifiableUtilisateur();
  void TesterModificationEmailUtilisateur();
  void TesterModificationIdentifiantLDAPUtilisateur();
  void TesterModificationNomUtilisateur();
  void TesterSuppressionUtilisateur();
  void TesterCreationAffectationUtilisateur();
  void TesterModificationGroupeAffectationUtilisateur();
  void TesterSuppressionAffectationUtilisateur();

  // The removal lists (read by the tests).
  const std::vector<uint32_t>& ListeServeurDonneesASupprimer() const { return FListeServeurDonneesASupprimer; }
  const std::vector<uint32_t>& ListeUtilisateurASupprimer() const { return FListeUtilisateurASupprimer; }

 private:
  void SetUp();
  void TearDown();
  bool EstMonoServeur() const;
  // Waits (the main loop running) until the condition holds, at most the read-back delay; its last value.
  bool Relire(const std::function<bool()>& ACondition) const;
  void Verifier(const std::function<bool()>& ACondition, const std::string& AMessage) const;
  TypeServeurDonnees ServeurDonnees(uint32_t ANumero) const;

  // ---- Fixture builders ----
  std::string NomSystemeLibre() const;
  std::string NomPublieLibre() const;
  // ANom "ALEATOIRE": a free system name. AAttente 1: it must exist (else fail with AMessage); 2: a refusal is
  // tolerated (0 answered).
  uint32_t NouveauServeurDonnees(const std::string& ANom, uint8_t AAttente, bool AGarder,
                                 const std::string& AMessage = {});
  uint32_t ServeurDonneesQuelconque();
  std::string NomPublieSecondaireLibre(uint32_t AServeur, TypeGenreServeurSecondaire AGenre) const;
  uint32_t NouveauServeurSecondaire(uint32_t AServeur, TypeGenreServeurSecondaire AGenre, uint8_t AAttente,
                                    const std::string& AMessage, const std::string& ANomPublie);
  uint32_t NouveauGroupe(bool AGarder);
  uint32_t NouvelUtilisateur(bool AGarder);
  uint32_t NouvelleAffectation(bool AGarder, uint32_t AServeur = 0, uint32_t AGroupe = 0, uint32_t AUtilisateur = 0);
  // Asks the operator until the data server reaches the state; Cancel fails with "Test annulé".
  void AttendreEtat(uint32_t AServeur, TypeEtatServeur AEtat);
  void SignalerEtat(uint32_t AServeur, TypeEtatServeur AEtat);

  TBaseXiUTI* FBase;
  uint32_t FIdentConnexion;
  int32_t FDelaiRelecture = 10000;
  std::vector<uint32_t> FListeServeurDonneesASupprimer;
  std::vector<uint32_t> FListeServeurSecondaireASupprimer;
  std::vector<uint32_t> FListeGroupeUtilisateursASupprimer;
  std::vector<uint32_t> FListeUtilisateurASupprimer;
  std::vector<uint32_t> FListeAffectationUtilisateurASupprimer;
};

}  // namespace korvo
