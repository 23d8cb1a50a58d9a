// TGestionLienControleur: the module of the link to the controller (it owns the controller client);
// TParametresLienControleur: the connection's settings stored in a private file of the data folder, given to the
// client when read and when stored. Main thread only.
#pragma once

#include <filesystem>

#include "ServeurGraphique/Demarrage/I_GestionLienControleur.h"

namespace korvo {

// The settings file's name in the data server's working folder.
inline constexpr const char* NomFichierParametresLienControleur = "LienControleur.parametres";

// The interlocutor kind of the link's own side, beside the network layer's kinds 4 and 8.
inline constexpr int32_t kInterlocuteurClientControleur = 2;

class TGestionnaireInterlocuteurs;

// What a role's start declares over the controller client's connection, in this order: kind 2, kind 8, kind 4. Kinds
// 2 and 4 (the answers to the controller's orders) are bound to the client's connection, asynchronous; kind 8 is the
// client's own link, with the remote proxies of the user base's copy (InscrireLienControleur), which keeps its
// synchronous requests: the proxies' calls wait for their answers.
void DeclarerInterlocuteursLienControleur(TKvClient& client, TGestionnaireInterlocuteurs& interlocuteurs);

class TGestionLienControleur : public TObjetInterfacable, public virtual IGestionLienControleur {
  KORVO_CLASSE(TGestionLienControleur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionLienControleur)
 public:
  TGestionLienControleur();
  // Deactivates the client (errors ignored).
  ~TGestionLienControleur() override;

  TKvClient& Client() override { return *FClient; }
  TRef<IInterface> GetMachineAEtats() override { return FMachine; }
  void SetMachineAEtats(IInterface* machine) override { FMachine = machine; }

 private:
  TProprio<TKvClient> FClient;
  TRef<IInterface> FMachine;
};

class TParametresLienControleur : public TObjetInterfacable, public virtual IParametresLienControleur {
  KORVO_CLASSE(TParametresLienControleur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresLienControleur)
 public:
  // Reads the stored settings into the client (a damaged file raises Exception; a missing one leaves the
  // defaults). The client outlives this object.
  TParametresLienControleur(TKvClient& client, std::filesystem::path fichier);

  TParametresConnexionControleur Lire() override;
  void Ecrire(const TParametresConnexionControleur& parametres) override;

 private:
  TKvClient& FClient;
  std::filesystem::path FFichier;
};

}  // namespace korvo
