// TControleurEtatApplication: the application-state controller (I_ControleurEtatApplication.h). It owns the messages
// to send, stored under the root of the application parameters and saved after each change, and subscribes its
// check of the controls to the server's activation question. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "bases/I_Serveur.h"
#include "serveur/I_ControleurEtatApplication.h"
#include "serveur/ListeMessagesAEnvoyer.h"
#include "tables/Publisher.h"

namespace korvo {

KORVO_RS(ControleurEtatApplication, SPRNonTrouve, "SPR non trouvé !!");

class ISourceUtilisateurs;

class TControleurEtatApplication : public TObjetInterfacable, public virtual IControleurEtatApplication {
  KORVO_CLASSE(TControleurEtatApplication, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IControleurEtatApplication)
 public:
  using TypeNomBaseCourante = std::function<std::string()>;
  // The purge agent comes from the registered factory (none: no purge); the super-user from the user source given
  // or registered; the failures' context from `nomBase` (default: the current stored base's file name).
  explicit TControleurEtatApplication(IServeur* serveur, ISourceUtilisateurs* source = nullptr,
                                      TypeNomBaseCourante nomBase = {});
  ~TControleurEtatApplication() override;

  // Keeps the store and reads the stored messages; a reading that raises leaves the messages in memory only.
  void InitialiserPersistance(IPersistanceParametresApplicatif* persistance);
  bool PersistanceActive() const { return FPersistance != nullptr; }

  int32_t AjouterControle(IControleEtatApplication* controle) override;
  bool RetirerControle(IControleEtatApplication* controle) override;
  void Abonner(TPublisher* publisher) override;
  void Desabonner(TPublisher* publisher) override;
  std::unique_ptr<TListeMessagesParDestinataire> GetMessages(const std::vector<std::string>& contextes,
                                                             uint8_t genreDestinataire,
                                                             uint32_t identDestinataire) override;
  void AjouterMessageSPR(const std::string& contexte, TRef<IResultat> message) override;
  void AjouterMessage(const std::string& contexte, uint8_t genreDestinataire, uint32_t identDestinataire,
                      TRef<IResultat> message) override;

 private:
  void VerifierControles(const TEvenementQueryActivation& evenement);
  void SurEvenementEtatApplication(TPublisher*, const TypeCheminEvenement& parties, void* argument);
  void SurPurgeRepertoireSauvegarde(TPublisher*, const TypeCheminEvenement& parties, void* argument);
  void Enregistrer();

  TListeMessagesAEnvoyer FListeMessages;
  std::vector<TRef<IControleEtatApplication>> FControles;
  TRef<IPersistanceParametresApplicatif> FPersistance;
  TRef<IAgentPurgeRepertoireSauvegarde> FAgentPurge;
  TRef<IServeur> FServeur;
  TRef<ISourceUtilisateurs> FSource;
  TypeNomBaseCourante FNomBase;
};

}  // namespace korvo
