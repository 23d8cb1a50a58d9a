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

// The purge of old backups in one folder, run in its own thread.
class IAgentPurgeRepertoireSauvegarde : public virtual IInterface {
  KORVO_INTERFACE(IAgentPurgeRepertoireSauvegarde, "{C52B8E17-6A49-4F3D-91E0-D7A4386B2C5F}")
 public:
  virtual void SetRepertoire(const std::string& repertoire) = 0;
  // The backup's name, without extension.
  virtual void SetNomSauvegarde(const std::string& nom) = 0;
  virtual void Demarrer() = 0;

 protected:
  ~IAgentPurgeRepertoireSauvegarde() = default;
};

class IFabriqueAgentPurge : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueAgentPurge, "{4E8D0A63-B1F7-4C29-A5E6-0F93C72D18B4}")
 public:
  virtual TRef<IAgentPurgeRepertoireSauvegarde> CreerAgentPurge() = 0;

 protected:
  ~IFabriqueAgentPurge() = default;
};

}  // namespace korvo
