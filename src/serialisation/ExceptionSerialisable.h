// EExceptionSerialisable: an exception that crosses the network: written as its class name and message, re-created
// on the other side through its class's instanciator and raised again there (Lever) with its own class.
#pragma once

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

// Declares a serialisable exception class inside its body: KORVO_SERIALISABLE_EXCEPTION(EFoo, EParent). Lever
// raises a copy of the object with its own class.
#define KORVO_SERIALISABLE_EXCEPTION(Nom, Parente)          \
  KORVO_SERIALISABLE(Nom, Parente)                          \
 public:                                                    \
  [[noreturn]] void Lever() const override { throw *this; } \
                                                            \
 private:

// Declares a serialisable exception class that adds nothing to its parent: KORVO_EXCEPTION_SERIALISABLE(EFoo, EBar);
#define KORVO_EXCEPTION_SERIALISABLE(Nom, Parente) \
  class Nom : public Parente {                     \
    KORVO_SERIALISABLE_EXCEPTION(Nom, Parente)     \
   public:                                         \
    using Parente::Parente;                        \
    Nom() = default;                               \
  }

// Creates the exception class with an empty message.
class TInstanciateurExceptionSerialisable : public TInstanciateurParDefaut {
  KORVO_CLASSE(TInstanciateurExceptionSerialisable, TInstanciateurParDefaut)
 public:
  using TInstanciateurParDefaut::TInstanciateurParDefaut;
};

// Implements its interfaces without counting: its lifetime is that of an exception.
class EExceptionSerialisable : public Exception, public virtual IFSTout, public virtual IAvecMetaInfoClasse {
  KORVO_CLASSE(EExceptionSerialisable, Exception)
 public:
  using Exception::Exception;
  EExceptionSerialisable() = default;

  int32_t QueryInterface(const TGUID& iid, void** objet) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  // The message.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override {
    return detail::MetaInfoDeLObjet(DeclarerMetaInfoClasseVirtuelle(), Classe());
  }
  virtual TRef<IMetaInfoClasse> DeclarerMetaInfoClasseVirtuelle() const {
    return DeclarerMetaInfoClasse<EExceptionSerialisable>();
  }
  // Raises a copy of this exception with its own class.
  [[noreturn]] virtual void Lever() const { throw *this; }

  template <class T>
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseDe() {
    return detail::DeclarerMetaInfoAvecInstanciateurs<T>();
  }
  template <class T>
  static void DeclarerInstanciateursDe(IMetaInfoClasse* meta) {
    AttacherInstanciateur<IInstanciateur>(meta,
                                          Creer<TInstanciateurExceptionSerialisable>(T::ClasseStatique()).release());
  }

 protected:
  virtual bool ChercherInterface(const TGUID& iid, void** sortie);
};

void InitialiserExceptionSerialisable();

}  // namespace korvo
