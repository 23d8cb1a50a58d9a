// IParametresServicesNT: the description of a data server's system service (name, title, description, command-line
// arguments, load-order group, dependencies), handed to the service configuration; reached through the extension
// registry (nil when none is registered). Main thread.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IParametresServicesNT : public virtual IInterface {
  KORVO_INTERFACE(IParametresServicesNT, "{0027BB80-A17E-4856-8828-0E2A3DC25468}")
 public:
  virtual std::string GetNomService() = 0;
  virtual std::string GetTitreService() = 0;
  virtual std::string GetDescriptionService() = 0;
  // The arguments placed between the program and "-svc".
  virtual std::string GetLigneDeCommande() = 0;
  virtual std::string GetGroupe() = 0;
  virtual std::vector<std::string> GetDependances() = 0;

 protected:
  ~IParametresServicesNT() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetParametresServicesNT, IParametresServicesNT)

}  // namespace korvo
