// IAgentPurgeRepertoireSauvegarde: the purge of old backups in one folder, run in its own thread;
// IFabriqueAgentPurge: what the application-state controller asks for its agents (registered by the backup
// subsystem; none: no purge). Main thread only; the purge itself runs in the agent's thread.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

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
