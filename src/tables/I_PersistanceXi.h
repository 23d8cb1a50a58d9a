// The persistence delegate of a client-server table (IPersistanceXi) and the table's access to it
// (IXiClientServeur).
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

// Implemented by the stored side of a table. Once a table has a delegate, its checked creation, modification and
// deletion run their referencing checks and then hand the change to the delegate instead of applying it: the
// delegate applies it to the in-memory table through the table's unchecked operations (CreerArticleLocal,
// EcrireArticle, SupprimerArticleLocal of TXiClientServeur<T>) and records it. Records are passed as the address of a
// record of the table's type. Every operation raises the error the stored table reports.
class IPersistanceXi : public virtual IInterface {
  KORVO_INTERFACE(IPersistanceXi, "{5B0E6C2A-3F41-4D8E-9A77-2C1D8B4E6F10}")
 public:
  // Creates an article from the record (its "ident" is assigned by the delegate); answers its number.
  virtual uint32_t Creer(const void* article) = 0;
  virtual void Modifier(uint32_t numero, const void* article) = 0;
  virtual void Supprimer(uint32_t numero) = 0;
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
