// The actions on a data server's connected users: filling the connected-users table from the server's TCP clients
// (with their exclusive-mode situation), disconnecting a connection, sending it a message, asking it for pictures of
// its windows (written into a fresh folder of the temporary folder, opened only in a desktop session). The refresh
// listener is told when clients or the exclusive-mode state change. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "bases/I_Serveur.h"
#include "serveur/CommandeCaptureFenetre.h"
#include "serveur/EvenementsModeExclusif.h"
#include "serveur/TableAffUtilisateursConnectes.h"

namespace korvo {

class IRafraichissementUtilisateursConnectes {
 public:
  virtual void Rafraichir() = 0;

 protected:
  ~IRafraichissementUtilisateursConnectes() = default;
};

class IActionAffichageUtilisateurConnecte : public virtual IInterface {
  KORVO_INTERFACE(IActionAffichageUtilisateurConnecte, "{8C3E7A15-4D92-4B60-9F1E-2A7D05C6B3E8}")
 public:
  virtual void RemplirListe(TAffichageListeUtilisateurConnecte& table) = 0;
  virtual void Deconnecter(uint32_t identConnexion, TypeModeDeconnexionApplicatif mode) = 0;
  virtual void EnvoyerMessage(uint32_t identConnexion, const std::string& texte) = 0;
  // Nil: nobody is told.
  virtual void SetRafraichissement(IRafraichissementUtilisateursConnectes* ecouteur) = 0;
  // False in this implementation.
  virtual bool ActionsEtendues() = 0;
  virtual void CapturerFenetres(uint32_t identConnexion) = 0;

 protected:
  ~IActionAffichageUtilisateurConnecte() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetActionAffichageUtilisateurConnecte, IActionAffichageUtilisateurConnecte)

// The relay's connection, or the connection itself for a direct client (the network layer leaves 0 there).
uint32_t ConnexionParent(const TypeClientIP& client);
// The text form of a connection's machine: the host name, " : " and the port, or the endpoint ("a.b.c.d:port",
// empty without address); for a client reached through a relay, only what comes before the first ":".
std::string PosteClient(const TypeClientIP& client);
// The line of a client (its exclusive-mode flags left false, Affiche and Deploye false).
TypeAffUtilisateurConnecte LigneUtilisateurConnecte(const TypeClientIP& client);

class TActionUtilisateursConnectesServeur : public TObjetInterfacable,
                                            public virtual IActionAffichageUtilisateurConnecte,
                                            public IDemandeurCaptureFenetres {
  KORVO_CLASSE(TActionUtilisateursConnectesServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IActionAffichageUtilisateurConnecte)
 public:
  // `evenementsApplication`: the application's event manager (exclusive-mode events); nil: not followed.
  TActionUtilisateursConnectesServeur(IServeur* serveur, bool clientsTcpSeulement = true,
                                      TGestionnaireInvocateursMultiples* evenementsApplication = nullptr);
  ~TActionUtilisateursConnectesServeur() override;

  void RemplirListe(TAffichageListeUtilisateurConnecte& table) override;
  void Deconnecter(uint32_t identConnexion, TypeModeDeconnexionApplicatif mode) override;
  void EnvoyerMessage(uint32_t identConnexion, const std::string& texte) override;
  void SetRafraichissement(IRafraichissementUtilisateursConnectes* ecouteur) override { FRafraichissement = ecouteur; }
  bool ActionsEtendues() override { return false; }
  void CapturerFenetres(uint32_t identConnexion) override;

  // Where captures are written (default: the temporary folder's "CapturesClients").
  void SetDossierCaptures(std::filesystem::path dossier) { FDossierCaptures = std::move(dossier); }
  const std::filesystem::path& DernierDossierCapture() const { return FDernierDossierCapture; }
  void SurInfosFenetres(const TCommandeEnvoyerInfosFenetres& reponse) override;

 private:
  void Abonner(bool abonner);
  void SurClientsPresents(const TEvenementChangementClientsPresents&);
  void SurClientsConnectes(const TEvenementChangementsClientsConnectes&);
  void SurModeExclusif(const TEvenementChangementModeExclusif&);
  void SurVerrouModeExclusif(const TEvenementChangementVerrouModeExclusif&);
  void Rafraichir();

  TRef<IServeur> FServeur;
  IRafraichissementUtilisateursConnectes* FRafraichissement = nullptr;
  bool FClientsTcpSeulement;
  TGestionnaireInvocateursMultiples* FEvenementsApplication;
  std::filesystem::path FDossierCaptures;
  std::filesystem::path FDernierDossierCapture;
};

}  // namespace korvo
