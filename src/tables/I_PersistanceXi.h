// The persistence delegate of a client-server table (IPersistanceXi) and the table's access to it
// (IXiClientServeur).
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

// Implemented by the stored side of a table. Once a table has a delegate, its checked creation, modification and
// deletion run their referencing checks, make the change in the table (a creation takes the table's next
// identifier), then report it here once, the article already in its new state: the delegate records it for the
// commit and the file and never changes the table. A report that raises is raised by the table's operation, the
// change staying in the table.
class IPersistanceXi : public virtual IInterface {
  KORVO_INTERFACE(IPersistanceXi, "{5B0E6C2A-3F41-4D8E-9A77-2C1D8B4E6F10}")
 public:
  // The article of that number has been created, or modified.
  virtual void ArticleCree(uint32_t numero) = 0;
  virtual void ArticleModifie(uint32_t numero) = 0;
  // The article of that number, which had that identifier, has been deleted.
  virtual void ArticleSupprime(uint32_t numero, uint32_t ident) = 0;
  // The stored table's name.
  virtual std::string NomTable() = 0;

 protected:
  ~IPersistanceXi() = default;
};

class IXiClientServeur : public virtual IInterface {
  KORVO_INTERFACE(IXiClientServeur, "{C4A1F7D3-8B26-4E59-A0D2-71E3B95C4F08}")
 public:
  virtual TRef<IPersistanceXi> GetDelegue() = 0;
  // Replaces the delegate; nil removes it.
  virtual void SetDelegue(IPersistanceXi* delegue) = 0;

 protected:
  ~IXiClientServeur() = default;
};

}  // namespace korvo
