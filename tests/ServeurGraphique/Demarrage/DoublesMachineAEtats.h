// Doubles shared by the state machines' suites: the controller client (whose events the test fires between the
// steps, as the controller would), the windows, the lock with its connected user, the clear texts of a sent pair.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "ServeurGraphique/Demarrage/EnvironnementMachineAEtatsServeur.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"

namespace korvo::essai_machine {

// The clear texts of a pair as sent (the reversible forms are enciphered afresh each time).
inline std::pair<std::string, std::string> Clairs(const TypePaireCredentiels& paire) {
  std::string login;
  EXPECT_TRUE(TexteCredentielLogin(paire.Login, login));
  TypeMotDePasseChiffre motDePasse;
  motDePasse.FValeurChiffree = paire.MotDePasse.Valeur;
  return {login, motDePasse.ValeurEnClair()};
}

// Events the controller sends later: run by the test between steps.
using TFileEvenements = std::vector<std::function<void()>>;

class TClientDouble : public IClientControleurMachine {
 public:
  explicit TClientDouble(TFileEvenements& file) : FFile(file) {}
  template <class E>
  void Emettre(const E& evenement) {
    InvocateurEvenement<E>(Evenements)->Invoquer(evenement);
  }
  // The controller's part of a connection: the TCP side up, connected, ready.
  void Connecter() {
    FFile.push_back([this] {
      Actif = true;
      Emettre(TEvenementChangementActivationTcp{nullptr, true});
      Emettre(TEvenementConnexionServeur{nullptr});
    });
    FFile.push_back([this] { Emettre(TEvenementCommunicationTcpPrete{nullptr, 41}); });
  }

  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return Evenements; }
  bool RechercheUdp() override { return Udp; }
  void Activer(TypeEnsembleProtocoles protocoles) override {
    Appels.push_back("Activer " + std::to_string(protocoles));
    // Over UDP the controller is found and connected to; over TCP it is connected to.
    if (ControleurPresent) Connecter();
  }
  void Desactiver(TypeEnsembleProtocoles protocoles) override {
    Appels.push_back("Desactiver " + std::to_string(protocoles));
    Actif = false;
  }
  bool EstActif() override { return Actif; }
  bool EstUdpActif() override { return false; }
  uint32_t GetIdentConnexionDirecte() override { return 41; }
  bool DemanderLogin(uint32_t ident, TypeModeLogin mode, const TypePaireCredentiels& paire1,
                     const TypePaireCredentiels& paire2) override {
    Appels.push_back("Login " + std::to_string(ident) + " " + std::to_string(mode));
    Paire1 = paire1;
    Paire2 = paire2;
    const uint8_t code = ReponseLogin;
    FFile.push_back([this, code] { Emettre(TEvenementReponseLogin{nullptr, 41, code, 0}); });
    return true;
  }
  void DemanderInfosProfils() override { Appels.push_back("Profils"); }
  void SetIdentServeurDonnees(uint32_t ident) override { IdentServeurDonnees = ident; }
  void ServeurDonneesLance(uint32_t numero, const std::string& nomDns) override {
    Appels.push_back("Lance " + std::to_string(numero) + " " + nomDns);
    if (RefuserLancement) throw Exception("déjà lancé ailleurs");
  }
  bool ServeurDonneesEnService(uint32_t numero) override {
    Appels.push_back("EnService " + std::to_string(numero));
    return true;
  }
  bool BaseUtilisateursRecue() override { return CopieRecue; }

  TGestionnaireInvocateursMultiples Evenements;
  bool Udp = false;
  bool Actif = false;
  bool ControleurPresent = true;
  bool CopieRecue = true;
  bool RefuserLancement = false;
  uint8_t ReponseLogin = LoginOk;
  uint32_t IdentServeurDonnees = 0;
  TypePaireCredentiels Paire1, Paire2;
  std::vector<std::string> Appels;

 private:
  TFileEvenements& FFile;
};

class TInterfaceDouble : public IInterfaceMachineAEtats {
 public:
  bool AvecAffichage() override { return Affichage; }
  void AfficherFenetrePrincipale() override {
    PrincipaleActive = true;
    IdentificationVisible = false;
  }
  void DefinirFenetres(bool principaleActive, bool identificationVisible, bool identificationActive) override {
    PrincipaleActive = principaleActive;
    IdentificationVisible = identificationVisible;
    IdentificationActive = identificationActive;
  }
  void MiseAJourInactivite(bool&) override { ++MisesAJour; }
  void AfficherListePlannings() override { ++ListesAffichees; }
  void RafraichirAffichage() override { ++Rafraichissements; }
  bool BoiteMessageOuverte() override { return BoiteOuverte; }
  bool Confirmer(const std::string& texte, int32_t) override {
    Questions.push_back(texte);
    return Oui;
  }
  bool ChoisirAdresseEcoute(const std::string& explication, const std::vector<std::string>&,
                            std::string& adresse) override {
    Questions.push_back(explication);
    adresse = AdresseChoisie;
    return Oui;
  }
  bool ConfirmerReinitialisationAdresseEcoute(const std::string& texte, int32_t) override {
    Questions.push_back(texte);
    return Oui;
  }
  void AfficherMessageAvecDelai(const std::string& texte, int32_t) override { Messages.push_back(texte); }
  void AfficherMessage(const std::string& texte) override { Messages.push_back(texte); }

  bool Affichage = false;
  bool BoiteOuverte = false;
  bool Oui = true;
  std::string AdresseChoisie;
  bool PrincipaleActive = false, IdentificationVisible = false, IdentificationActive = false;
  int MisesAJour = 0, ListesAffichees = 0, Rafraichissements = 0;
  std::vector<std::string> Questions, Messages;
};

class TVerrouDouble : public TObjetInterfacable,
                      public virtual IVerrouillageAdministrationAuthentification,
                      public virtual IUtilisateurConnecte {
  KORVO_CLASSE(TVerrouDouble, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IVerrouillageAdministrationAuthentification, IUtilisateurConnecte)
 public:
  TVerrouDouble() : TObjetInterfacable(false) {}
  bool EstVerrouille() override { return Verrouille; }
  void SetVerrouille(bool verrouille) override { Verrouille = verrouille; }
  uint32_t GetDelai() override { return 180; }
  bool SetDelai(uint32_t) override { return true; }
  void ControlerDecompte(bool actif) override { Decompte = actif; }
  TDateTime GetHeureVerrouillage() override { return {}; }
  uint32_t GetNumeroUtilisateur() override { return Utilisateur; }
  void SetNumeroUtilisateur(uint32_t numero) override {
    Utilisateur = numero;
    Verrouille = numero == 0;
  }
  TypeLoginChiffre GetLogin() override { return {}; }
  bool Verrouille = true;
  bool Decompte = false;
  uint32_t Utilisateur = 0;
};

}  // namespace korvo::essai_machine
