// The associations of the program: unsigned numbers, texts, class and object references as keys and values
// (the week-set association lives with the week sets). Each comes as a _BASE class (the whole design) and the class of
// everyday use with its convenience constructor; those of object values free the objects they own.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/Conteneurs/Association.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

// Frees an object value: an interfaced object is given up with Liberer, any other deleted.
void LibererObjetAssocie(TObjet*& AObjet);

// Declares the _BASE class of an association: KORVO_ASSOCIATION_BASE(TAssociationFoo, K, V [, orders]).
#define KORVO_ASSOCIATION_BASE(Nom, K, V, ...)                              \
  class Nom##_BASE : public TAssociation<K, V __VA_OPT__(, ) __VA_ARGS__> { \
    KORVO_CLASSE(Nom##_BASE, TObjetInterfacable)                            \
   public:                                                                  \
    using TAssociation<K, V __VA_OPT__(, ) __VA_ARGS__>::TAssociation;      \
  }

KORVO_ASSOCIATION_BASE(TAssociationCardinalCardinal, uint32_t, uint32_t);
KORVO_ASSOCIATION_BASE(TAssociationStringCardinal, std::string, uint32_t);
KORVO_ASSOCIATION_BASE(TAssociationClasseClasse, TClasse, TClasse);
KORVO_ASSOCIATION_BASE(TAssociationObjetClasse, TObjet*, TClasse);
KORVO_ASSOCIATION_BASE(TAssociationStringObject, std::string, TObjet*);
KORVO_ASSOCIATION_BASE(TAssociationCardinalObjet, uint32_t, TObjet*);

// Unique keys, not owning, value index on.
class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
  KORVO_CLASSE(TAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)
 public:
  using TAssociationCardinalCardinal_BASE::TAssociationCardinalCardinal_BASE;
  explicit TAssociationCardinalCardinal(uint32_t AValeurNulle)
      : TAssociationCardinalCardinal_BASE(AValeurNulle, true, false, true) {}
};

// Unique keys, not owning, value index on.
class TAssociationStringCardinal : public TAssociationStringCardinal_BASE {
  KORVO_CLASSE(TAssociationStringCardinal, TAssociationStringCardinal_BASE)
 public:
  using TAssociationStringCardinal_BASE::TAssociationStringCardinal_BASE;
  explicit TAssociationStringCardinal(uint32_t AValeurNulle)
      : TAssociationStringCardinal_BASE(AValeurNulle, true, false, true) {}
};

// Null value the root class; unique keys, value index off.
class TAssociationClasseClasse : public TAssociationClasseClasse_BASE {
  KORVO_CLASSE(TAssociationClasseClasse, TAssociationClasseClasse_BASE)
 public:
  using TAssociationClasseClasse_BASE::TAssociationClasseClasse_BASE;
  TAssociationClasseClasse() : TAssociationClasseClasse_BASE(TObjet::ClasseStatique(), true, false, false) {}
};

// Null value the root class; unique keys, value index off.
class TAssociationObjetClasse : public TAssociationObjetClasse_BASE {
  KORVO_CLASSE(TAssociationObjetClasse, TAssociationObjetClasse_BASE)
 public:
  using TAssociationObjetClasse_BASE::TAssociationObjetClasse_BASE;
  TAssociationObjetClasse() : TAssociationObjetClasse_BASE(TObjet::ClasseStatique(), true, false, false) {}
};

// Null value nil; unique keys. An owned object is freed with its last association.
class TAssociationStringObject : public TAssociationStringObject_BASE {
  KORVO_CLASSE(TAssociationStringObject, TAssociationStringObject_BASE)
 public:
  using TAssociationStringObject_BASE::TAssociationStringObject_BASE;
  TAssociationStringObject(bool AProprietaire, bool AIndexValeurs)
      : TAssociationStringObject_BASE(nullptr, true, AProprietaire, AIndexValeurs) {}
  ~TAssociationStringObject() override { Vider(); }

 protected:
  void LibererValeur(TObjet*& AValeur) override { LibererObjetAssocie(AValeur); }
};

// Null value nil; unique keys. An owned object is freed with its last association.
class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
  KORVO_CLASSE(TAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
 public:
  using TAssociationCardinalObjet_BASE::TAssociationCardinalObjet_BASE;
  TAssociationCardinalObjet(bool AProprietaire, bool AIndexValeurs)
      : TAssociationCardinalObjet_BASE(nullptr, true, AProprietaire, AIndexValeurs) {}
  ~TAssociationCardinalObjet() override { Vider(); }

 protected:
  void LibererValeur(TObjet*& AValeur) override { LibererObjetAssocie(AValeur); }
};

}  // namespace korvo
