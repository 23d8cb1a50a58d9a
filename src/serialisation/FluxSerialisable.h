// TFluxSerialisable: an in-memory byte stream that serialises itself (its whole content as a sized block,
// then its position); it needs a binary formatter.
#pragma once

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

// Creates an empty stream of the class.
class TInstanciateurFluxSerialisable : public TInstanciateurParDefaut {
  KORVO_CLASSE(TInstanciateurFluxSerialisable, TInstanciateurParDefaut)
 public:
  using TInstanciateurParDefaut::TInstanciateurParDefaut;
};

// Implements its interfaces without counting: its owner frees it.
class TFluxSerialisable : public TBytesStream, public virtual IFSTout, public virtual IAvecMetaInfoClasse {
  KORVO_CLASSE(TFluxSerialisable, TBytesStream)
 public:
  TFluxSerialisable() = default;

  int32_t QueryInterface(const TGUID& iid, void** objet) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  // Raise EIntfCastError with a formatter that is not binary.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override {
    return detail::MetaInfoDeLObjet(DeclarerMetaInfoClasseVirtuelle(), Classe());
  }
  virtual TRef<IMetaInfoClasse> DeclarerMetaInfoClasseVirtuelle() const {
    return DeclarerMetaInfoClasse<TFluxSerialisable>();
  }

  template <class T>
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseDe() {
    return detail::DeclarerMetaInfoAvecInstanciateurs<T>();
  }
  template <class T>
  static void DeclarerInstanciateursDe(IMetaInfoClasse* meta) {
    AttacherInstanciateur<IInstanciateur>(meta, Creer<TInstanciateurFluxSerialisable>(T::ClasseStatique()).release());
  }
};

void InitialiserFluxSerialisable();

}  // namespace korvo
