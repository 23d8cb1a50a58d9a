// TObjetSerialisable: the base of objects that a formatter writes and a reader re-creates from their class
// name; the class declaration form KORVO_SERIALISABLE and the declaration of a class's meta-information with
// its instanciators.
#pragma once

#include <type_traits>

#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "serialisation/FormatSerialisation.h"
#include "serialisation/Formatter.h"
#include "serialisation/Instanciateur.h"

namespace korvo {

// The meta-information of a serialisable class T, declared on first call with the instanciators of its
// family: DeclarerMetaInfoClasse<TFoo>() in the initialisation function of TFoo's unit.
template <class T>
TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() {
  return T::template DeclarerMetaInfoClasseDe<T>();
}

// Declares a serialisable class inside its body, in place of KORVO_CLASSE: KORVO_SERIALISABLE(TFoo, TParent).
// The class must be default-constructible (or constructible from the free-at-zero flag) to be read back.
#define KORVO_SERIALISABLE(Nom, Parente)                                                     \
  KORVO_CLASSE(Nom, Parente)                                                                 \
 public:                                                                                     \
  ::korvo::TRef<::korvo::IMetaInfoClasse> DeclarerMetaInfoClasseVirtuelle() const override { \
    return ::korvo::DeclarerMetaInfoClasse<Nom>();                                           \
  }                                                                                          \
                                                                                             \
 private:

namespace detail {
// The meta-information of T with the instanciators of T's family attached once.
template <class T>
TRef<IMetaInfoClasse> DeclarerMetaInfoAvecInstanciateurs() {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(T::ClasseStatique());
  if (!Supports<IInstanciateur>(meta)) T::template DeclarerInstanciateursDe<T>(meta.get());
  return meta;
}
// The meta-information an object gives: its own class's, declared through the virtual hook of
// KORVO_SERIALISABLE; a class declared with KORVO_CLASSE only is named after its class but not readable.
TRef<IMetaInfoClasse> MetaInfoDeLObjet(TRef<IMetaInfoClasse> declaree, TClasse classe);
}  // namespace detail

using TFabriqueSerialisable = TObjet* (*)(bool libererSurZero);

template <class T>
TObjet* FabriquerSerialisable(bool libererSurZero) {
  if constexpr (std::is_constructible_v<T, bool>)
    return Creer<T>(libererSurZero).release();
  else
    return Creer<T>().release();
}

class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public virtual IInstanciateurObjetSerialisable {
  KORVO_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)
  KORVO_INTERFACES(TCustomInstanciateur, IInstanciateurObjetSerialisable)
 public:
  TInstanciateurObjetSerialisable(TClasse classe, TFabriqueSerialisable fabrique)
      : TCustomInstanciateur(classe), FFabrique(fabrique) {}
  // Not freed by counting: its reader owns it.
  TObjet* Instancier() override { return FFabrique(false); }
  TObjet* InstancierAvecLiberation(bool libererSurZero) override { return FFabrique(libererSurZero); }

 private:
  TFabriqueSerialisable FFabrique;
};

class TObjetSerialisable : public TObjetInterfacable, public virtual IFSTout, public virtual IAvecMetaInfoClasse {
  KORVO_CLASSE(TObjetSerialisable, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFSTout, IAvecMetaInfoClasse)
 public:
  explicit TObjetSerialisable(bool libererSurZero = false) : TObjetInterfacable(libererSurZero) {}

  // Write and read the object's values in one fixed order; overrides usually call the inherited one first.
  void Serialiser(IFormatter* /*formateur*/, TypeClasseFormatSerialisation /*format*/) override {}
  void Deserialiser(IFormatter* /*formateur*/, TypeClasseFormatSerialisation /*format*/) override {}
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override {
    return detail::MetaInfoDeLObjet(DeclarerMetaInfoClasseVirtuelle(), Classe());
  }
  virtual TRef<IMetaInfoClasse> DeclarerMetaInfoClasseVirtuelle() const {
    return DeclarerMetaInfoClasse<TObjetSerialisable>();
  }

  // Class operations, hidden (not overridden) by descendants that change them.
  template <class T>
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseDe() {
    return detail::DeclarerMetaInfoAvecInstanciateurs<T>();
  }
  template <class T>
  static void DeclarerInstanciateursDe(IMetaInfoClasse* meta) {
    AttacherInstanciateur<IInstanciateur>(
        meta, Creer<TInstanciateurObjetSerialisable>(T::ClasseStatique(), &FabriquerSerialisable<T>).release());
    AttacherInstanciateur<IInstanciateurObjetSerialisable>(
        meta, Creer<TInstanciateurObjetSerialisable>(T::ClasseStatique(), &FabriquerSerialisable<T>).release());
  }

  // A reserved Boolean at the start of some forms: written false, read and dropped.
  static void EcrireBooleenReserve(IFormatter* formateur) { formateur->EcrireBoolean(false); }
  static void LireBooleenReserve(IFormatter* formateur) {
    bool reserve;
    formateur->LireBoolean(reserve);
  }
};

// Registers the interfaces of serialisable objects (once).
void InitialiserObjetSerialisable();

}  // namespace korvo
