// Instanciators: the extensions of a class meta-information that create an empty object of the class, so
// that a reader holding only the class name can re-create the object.
#pragma once

#include "Librairies/LibrairiesKorvo/MetaInfo.h"

namespace korvo {

class IInstanciateur : public virtual IInterface {
  KORVO_INTERFACE(IInstanciateur, "{F7A769FB-966E-4B3F-98F6-C220689BBEBA}")
 public:
  // A new object of the class, or nil.
  virtual TObjet* Instancier() = 0;
  // The IInterface of a new object, nil when Instancier gave nil.
  virtual TRef<IInterface> InstancierInterface() = 0;
};

class IInstanciateurObjetSerialisable : public virtual IInterface {
  KORVO_INTERFACE(IInstanciateurObjetSerialisable, "{A664AAF8-770B-407F-A93F-BDA33DEF5137}")
 public:
  // A new object made by the class's constructor with the free-at-zero flag.
  virtual TObjet* InstancierAvecLiberation(bool libererSurZero) = 0;
};

// Holds the class it creates; freed with its last reference (attached to a meta-information, with it).
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
  KORVO_CLASSE(TCustomInstanciateur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInstanciateur)
 public:
  explicit TCustomInstanciateur(TClasse classe) : TObjetInterfacable(true), FClasse(classe) {}
  TClasse ClasseInstanciee() const { return FClasse; }
  TRef<IInterface> InstancierInterface() override;

 private:
  TClasse FClasse;
};

// Creates an object through its class's default constructor (TClasseInfo::Fabrique).
class TInstanciateurParDefaut : public TCustomInstanciateur {
  KORVO_CLASSE(TInstanciateurParDefaut, TCustomInstanciateur)
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObjet* Instancier() override { return CreerDeClasse(ClasseInstanciee()).release(); }
};

// Attaches an extension to a meta-information under the interface I; an extension already attached under I
// stays, and the new one is then freed. The extension must have been created to free itself at zero.
template <class I>
void AttacherInstanciateur(IMetaInfo* metaInfo, TObjetInterfacable* extension) {
  TRef<IAvecConteneur> reference(static_cast<IAvecConteneur*>(extension));
  metaInfo->AttacherExtension(I::IID, reference.get());
}

}  // namespace korvo
