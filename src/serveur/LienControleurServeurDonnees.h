// A data server linked to the product's controller instead of a local user base: the controller client on the stored
// connection settings (the service credential sealed under the installation key), the copy of the controller's user
// base it receives, registered as the program's user base, the link's interlocutor (kind 8) and the remote-proxy
// factory, the clients' tokens asked of the controller (a client the controller refuses again after a lost link is
// disconnected), and the module's reports of the service. The client logs in by itself unless the state machine
// drives it (SetLoginAutomatique(false) on Client()). Main thread only.
#pragma once

#include <chrono>
#include <filesystem>

#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

class TModuleServeurDonneesZK;

KORVO_RS(LienControleurServeurDonnees, CopieNonRecue,
         "Le contrôleur n'a pas transmis la base des utilisateurs dans le délai (%s s)");
KORVO_RS(LienControleurServeurDonnees, LoginRefuse, "Le contrôleur a refusé le login du serveur de données : %s");

class TLienControleurServeurDonnees {
 public:
  // Reads the settings (raises Exception for a damaged file; a missing one leaves no credential, which the controller
  // then refuses). The server and the module outlive this object.
  TLienControleurServeurDonnees(const std::filesystem::path& fichierParametres, TModuleServeurDonneesZK& module,
                                TGestionnaireInterlocuteurs& interlocuteurs);
  ~TLienControleurServeurDonnees();

  // Connects, logs in and waits for the copy of the user base, pumping the main loop, at most `delai` (raises
  // Exception, the reason in its text, when it did not come); then registers it and hands the link to the module.
  void Connecter(std::chrono::milliseconds delai);
  // Without waiting (the data server's state machine drives the client): once a copy came, registers it as the
  // program's user base, this data server its current one, and hands the link to the module; whether it is.
  bool InscrireCopie();
  TKvClient& Client() { return *FClient; }

 private:
  TModuleServeurDonneesZK& FModule;
  TProprio<TKvClient> FClient;
  TRef<TGestionBaseUtilisateurs> FCopie;
  TRef<TGestionJetonsControleur> FJetons;
  bool FEnregistree = false;
};

}  // namespace korvo
