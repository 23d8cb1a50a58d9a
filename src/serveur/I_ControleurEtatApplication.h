// IControleurEtatApplication: turns the application-state events into actions (the purge of old backups after a
// backup, a message for the super-user after a failed archive or backup), asks the long-task controls before each
// activation, and keeps the messages to send. IControleEtatApplication: one such control. The purge agent comes
// from the backup subsystem through IFabriqueAgentPurge (none registered: no purge). Main thread only; the purge
// runs in the agent's own thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/Taches/I_AgentPurge.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "bases/TypesServeur.h"
#include "serialisation/Resultat.h"

namespace korvo {

class TListeMessagesParDestinataire;
class TPublisher;

class IControleEtatApplication : public virtual IInterface {
  KORVO_INTERFACE(IControleEtatApplication, "{0D7E3A92-5C14-4B68-9F2E-83A6B1C4D750}")
 public:
  // Refuses the activation by raising.
  virtual void VerifierActivation(TContexteActivation& contexte) = 0;

 protected:
  ~IControleEtatApplication() = default;
};

class IControleurEtatApplication : public virtual IInterface {
  KORVO_INTERFACE(IControleurEtatApplication, "{9B41C6E8-2F73-4A05-B8D1-6E0C27F59A13}")
 public:
  // Answers the control's position.
  virtual int32_t AjouterControle(IControleEtatApplication* controle) = 0;
  virtual bool RetirerControle(IControleEtatApplication* controle) = 0;
  // Every application-state event of the publisher.
  virtual void Abonner(TPublisher* publisher) = 0;
  virtual void Desabonner(TPublisher* publisher) = 0;
  // The recipient's messages under the contexts, handed out once; nil when there is none.
  virtual std::unique_ptr<TListeMessagesParDestinataire> GetMessages(const std::vector<std::string>& contextes,
                                                                     uint8_t genreDestinataire,
                                                                     uint32_t identDestinataire) = 0;
  // Files the message for the super-user; raises Exception "SPR non trouvé !!" without one.
  virtual void AjouterMessageSPR(const std::string& contexte, TRef<IResultat> message) = 0;
  // A standard exception is swallowed.
  virtual void AjouterMessage(const std::string& contexte, uint8_t genreDestinataire, uint32_t identDestinataire,
                              TRef<IResultat> message) = 0;

 protected:
  ~IControleurEtatApplication() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetControleurEtatApplication, IControleurEtatApplication)

}  // namespace korvo
