// IContexteExecution: the data server a process works for (its key) and that data server's own folder, reached
// through the extension registry (nil when none is registered). Main thread.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IContexteExecution : public virtual IInterface {
  KORVO_INTERFACE(IContexteExecution, "{EFD7DA17-1BB8-40CD-AFDC-66A583D19675}")
 public:
  virtual std::string GetCleServeur() = 0;
  virtual std::string GetTexte() = 0;
  virtual void SetTexte(const std::string& ATexte) = 0;
  // The data folder, "Plannings" and the key, ending with a separator.
  virtual std::string GetRepertoirePlannings() = 0;

 protected:
  ~IContexteExecution() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetContexteExecution, IContexteExecution)

}  // namespace korvo
