// Serialisable typed arrays: TCustomArray (growth, sorting by a comparison mode, always-sorted insertion, rule on
// duplicates, written and trace forms), the array of any value type known by its value methods (TArrayDe<M>),
// TArrayOfString, and the meta-information links between an array class and its element type.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "serialisation/Instanciateur.h"
#include "serialisation/ObjetSerialisable.h"
#include "serialisation/Parametres.h"

namespace korvo {

KORVO_RS(TableauxTypes, ErreurLectureFlux, "Erreur de lecture du flux");

class IAvecMetaInfoTypeElements : public virtual IInterface {
  KORVO_INTERFACE(IAvecMetaInfoTypeElements, "{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}")
 public:
  virtual TRef<IMetaInfo> GetMetaInfoTypeElements() = 0;
};

class IAvecClasseArray : public virtual IInterface {
  KORVO_INTERFACE(IAvecClasseArray, "{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}")
 public:
  // Not counted.
  virtual IMetaInfoClasse* GetMetaInfoClasseArray() = 0;
  virtual void SetMetaInfoClasseArray(IMetaInfoClasse* meta) = 0;
};

class IInstanciateurArray : public virtual IInterface {
  KORVO_INTERFACE(IInstanciateurArray, "{B9AD983F-083C-4B52-9A4A-45B3A69D1595}")
 public:
  // An empty array of the class: capacity 0, increment 100.
  virtual TObjet* InstancierArray() = 0;
};

class TCustomArray : public TObjetSerialisable, public virtual IFSPourTrace {
  KORVO_CLASSE(TCustomArray, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, IFSPourTrace)
 public:
  TCustomArray(int32_t capacite = 0, int32_t increment = 100);

  virtual int32_t GetNombre() const = 0;
  virtual void SetNombre(int32_t nombre) = 0;
  int32_t GetTaille() const { return FTaille; }
  // The storage becomes n slots when n exceeds the count.
  virtual void SetTaille(int32_t taille);
  virtual void LibererElement(int32_t i) = 0;
  // -1, 0 or 1.
  virtual int32_t ComparerElements(int32_t i, int32_t j, IInterface* parametre, int32_t mode) const = 0;
  virtual void SerialiserElement(int32_t i, IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserElement(int32_t i, IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void SupprimerElement(int32_t i) = 0;
  // True out of range.
  virtual bool EstElementNul(int32_t i) const = 0;
  virtual void Copier(const TCustomArray& source);
  virtual TCustomArray* Cloner() const = 0;
  virtual void AjouterTableau(const TCustomArray& source) = 0;
  virtual void RetirerTableau(const TCustomArray& source) = 0;
  virtual void Echanger(int32_t i, int32_t j) = 0;
  // Moves element i to position j.
  virtual void Deplacer(int32_t i, int32_t j) = 0;
  virtual void GetParametre(int32_t i, ICustomParametre* parametre) const = 0;
  virtual void SetParametre(int32_t i, ICustomParametre* parametre) = 0;
  virtual void InsererParametre(ICustomParametre* parametre, int32_t position) = 0;
  virtual int32_t AjouterParametre(ICustomParametre* parametre) = 0;
  virtual int32_t RetirerParametre(ICustomParametre* parametre, int32_t nombre) = 0;
  virtual bool ChercherParametre(ICustomParametre* parametre, int32_t mode, bool enAvant, int32_t debut,
                                 int32_t& position, IInterface* parametreComparaison) = 0;
  virtual TRef<IMetaInfo> DeclarerMetaInfoElementsVirtuelle() const = 0;

  // Empties the array (every element released, count 0).
  void Vider();
  void MarquerNonTrie() { FTrie = false; }
  // Sorts by (mode, parameter) unless already sorted so.
  void Trier(int32_t mode, IInterface* parametre);
  // Whether two elements compare equal under (mode, parameter).
  bool ContientDoublons(int32_t mode, IInterface* parametre) const;
  bool EstTriePar(int32_t mode, IInterface* parametre) const {
    return FTrie && FModeComparaison == mode && FParamComparaison.get() == parametre;
  }

  int32_t GetIncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(int32_t increment) { FIncrementTaille = increment; }
  bool GetLibererElements() const { return FLibererElements; }
  void SetLibererElements(bool liberer) { FLibererElements = liberer; }
  bool GetTrie() const { return FTrie; }
  int32_t GetModeComparaison() const { return FModeComparaison; }
  void SetModeComparaison(int32_t mode);
  IInterface* GetParamComparaison() const { return FParamComparaison.get(); }
  void SetParamComparaison(IInterface* parametre);
  bool GetToujoursTrie() const { return FToujoursTrie; }
  // True sorts the array first; false allows duplicates again.
  void SetToujoursTrie(bool toujours);
  bool GetDoublonsAutorises() const { return FDoublonsAutorises; }
  // False keeps the array always sorted; it stays true while the array holds equal elements.
  void SetDoublonsAutorises(bool autorises);

  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  // The instanciators of an array class T (also under IInstanciateurArray) and its link to the element type,
  // attached when the class's meta-information is first declared.
  template <class T>
  static void DeclarerInstanciateursDe(IMetaInfoClasse* meta);

 protected:
  // Room for one more element (the capacity grows by the increment when full).
  void ReserverUnDePlus();
  // The fewest bytes one element takes in the binary form (bounds the counts read).
  virtual int64_t TailleMinimaleElement() const { return 1; }
  // The most elements a reader accepts (a longer array is a read error).
  virtual int32_t NombreMaximalElements() const { return INT32_MAX; }

  int32_t FTaille = 0;

 private:
  void TriRapide(int32_t bas, int32_t haut);
  int32_t FIncrementTaille = 100;
  bool FLibererElements = false;
  bool FTrie = true;
  int32_t FModeComparaison = 0;
  TRef<IInterface> FParamComparaison;
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = true;
};

namespace detail {
void AttacherLiensArray(IMetaInfoClasse* metaArray, TRef<IMetaInfo> metaElements);
void AttacherInstanciateurArray(IMetaInfoClasse* meta, TClasse classe, TObjet* (*fabrique)());
}  // namespace detail

template <class T>
void TCustomArray::DeclarerInstanciateursDe(IMetaInfoClasse* meta) {
  TObjetSerialisable::DeclarerInstanciateursDe<T>(meta);
  detail::AttacherInstanciateurArray(meta, T::ClasseStatique(),
                                     [] { return static_cast<TObjet*>(Creer<T>().release()); });
  detail::AttacherLiensArray(meta, T::DeclarerMetaInfoElements());
}

// The link of an array class's meta-information to its element type's.
class TAvecMetaInfoTypeElements : public TObjetInterfacable, public virtual IAvecMetaInfoTypeElements {
  KORVO_CLASSE(TAvecMetaInfoTypeElements, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeElements)
 public:
  TAvecMetaInfoTypeElements(IMetaInfoClasse* metaArray, TRef<IMetaInfo> metaElements)
      : TObjetInterfacable(true), FMetaArray(metaArray), FMetaElements(std::move(metaElements)) {}
  // The element type's link back is cleared when it still names this array class.
  ~TAvecMetaInfoTypeElements() override;
  TRef<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaElements; }

 private:
  IMetaInfoClasse* FMetaArray;
  TRef<IMetaInfo> FMetaElements;
};

// The link of an element type's meta-information back to its array class's (not counted).
class TAvecClasseArray : public TObjetInterfacable, public virtual IAvecClasseArray {
  KORVO_CLASSE(TAvecClasseArray, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAvecClasseArray)
 public:
  explicit TAvecClasseArray(IMetaInfoClasse* meta) : TObjetInterfacable(true), FMeta(meta) {}
  IMetaInfoClasse* GetMetaInfoClasseArray() override { return FMeta; }
  void SetMetaInfoClasseArray(IMetaInfoClasse* meta) override { FMeta = meta; }

 private:
  IMetaInfoClasse* FMeta;
};

class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray {
  KORVO_CLASSE(TInstanciateurArray, TCustomInstanciateur)
  KORVO_INTERFACES(TCustomInstanciateur, IInstanciateurArray)
 public:
  TInstanciateurArray(TClasse classe, TObjet* (*fabrique)()) : TCustomInstanciateur(classe), FFabrique(fabrique) {}
  TObjet* Instancier() override { return FFabrique(); }
  TObjet* InstancierArray() override { return FFabrique(); }

 private:
  TObjet* (*FFabrique)();
};

// The array of the values of methods M (TMethodesString...).
template <class M>
class TArrayDe : public TCustomArray {
 public:
  using TValeur = typename M::TValeur;
  using TCustomArray::TCustomArray;
  ~TArrayDe() override { Vider(); }

  static TRef<IMetaInfo> DeclarerMetaInfoElements() { return M::DeclarerMetaInfo(); }
  TRef<IMetaInfo> DeclarerMetaInfoElementsVirtuelle() const override { return M::DeclarerMetaInfo(); }

  int32_t GetNombre() const override { return static_cast<int32_t>(FElements.size()); }
  void SetNombre(int32_t nombre) override {
    if (nombre < 0) nombre = 0;
    FElements.resize(static_cast<size_t>(nombre));
    if (nombre > FTaille) FTaille = nombre;
  }
  bool DansLimites(int32_t i) const { return i >= 0 && i < GetNombre(); }
  // An empty value out of range.
  TValeur GetElement(int32_t i) const { return DansLimites(i) ? FElements[static_cast<size_t>(i)] : TValeur{}; }
  // Ignored when always sorted or out of range.
  void SetElement(int32_t i, const TValeur& valeur) {
    if (GetToujoursTrie() || !DansLimites(i)) return;
    LibererElement(i);
    FElements[static_cast<size_t>(i)] = valeur;
    MarquerNonTrie();
  }
  // Ignored when always sorted or outside 0..count.
  void Inserer(const TValeur& valeur, int32_t position) {
    if (GetToujoursTrie() || position < 0 || position > GetNombre()) return;
    InsererA(valeur, position);
    MarquerNonTrie();
  }
  // The position of the value: at the end, or in order when always sorted (an equal one's position when
  // duplicates are refused).
  int32_t Ajouter(const TValeur& valeur) {
    if (!GetToujoursTrie()) {
      InsererA(valeur, GetNombre());
      MarquerNonTrie();
      return GetNombre() - 1;
    }
    int32_t position = 0;
    const bool trouve = Chercher(valeur, GetModeComparaison(), true, 0, position);
    if (!trouve || GetDoublonsAutorises()) InsererA(valeur, position);
    return position;
  }
  // Removes the value at most n times (-1: every time); answers how many were removed.
  int32_t Retirer(const TValeur& valeur, int32_t n) {
    int32_t retires = 0;
    int32_t position = 0;
    while ((n < 0 || retires < n) && Chercher(valeur, GetModeComparaison(), true, 0, position)) {
      SupprimerElement(position);
      ++retires;
    }
    return retires;
  }
  bool RetirerTout(const TValeur& valeur) { return Retirer(valeur, -1) > 0; }

  // Linear when not sorted by that mode; bisection otherwise (forwards: first not less, backwards: last not
  // greater). `position` is where the value is or would be.
  bool Chercher(const TValeur& valeur, int32_t mode, bool enAvant, int32_t debut, int32_t& position) const {
    position = debut;
    const int32_t n = GetNombre();
    if (debut < 0 || debut >= n) return false;
    if (!EstTriePar(mode, GetParamComparaison())) {
      const int32_t pas = enAvant ? 1 : -1;
      for (int32_t i = debut; i >= 0 && i < n; i += pas) {
        const int32_t c = M::Comparer(FElements[static_cast<size_t>(i)], valeur, mode);
        if (c == 0) {
          position = i;
          return true;
        }
        if (c < -1 || c > 1) {
          position = i;
          return false;
        }
      }
      position = enAvant ? n : -1;
      return false;
    }
    bool trouve = false;
    if (enAvant) {
      int32_t bas = debut, haut = n;
      while (bas < haut) {
        const int32_t milieu = bas + (haut - bas) / 2;
        const int32_t c = M::Comparer(FElements[static_cast<size_t>(milieu)], valeur, mode);
        if (c < 0) {
          bas = milieu + 1;
        } else {
          if (c == 0) trouve = true;
          haut = milieu;
        }
      }
      position = bas;
    } else {
      int32_t bas = -1, haut = debut;  // the last not greater among 0..debut
      while (bas < haut) {
        const int32_t milieu = haut - (haut - bas) / 2;
        const int32_t c = M::Comparer(FElements[static_cast<size_t>(milieu)], valeur, mode);
        if (c > 0) {
          haut = milieu - 1;
        } else {
          if (c == 0) trouve = true;
          bas = milieu;
        }
      }
      position = bas;
    }
    return trouve;
  }

  void LibererElement(int32_t i) override {
    if (DansLimites(i)) M::Vider(FElements[static_cast<size_t>(i)], GetLibererElements());
  }
  int32_t ComparerElements(int32_t i, int32_t j, IInterface*, int32_t mode) const override {
    return M::Comparer(FElements[static_cast<size_t>(i)], FElements[static_cast<size_t>(j)], mode);
  }
  void SerialiserElement(int32_t i, IFormatter* formateur, TypeClasseFormatSerialisation format) override {
    M::Serialiser(FElements[static_cast<size_t>(i)], formateur, format);
  }
  void DeserialiserElement(int32_t i, IFormatter* formateur, TypeClasseFormatSerialisation format) override {
    FElements[static_cast<size_t>(i)] = M::Deserialiser(formateur, format);
  }
  void SupprimerElement(int32_t i) override {
    if (!DansLimites(i)) return;
    LibererElement(i);
    FElements.erase(FElements.begin() + i);
  }
  bool EstElementNul(int32_t i) const override {
    return !DansLimites(i) || M::EstValeurNulle(FElements[static_cast<size_t>(i)]);
  }
  void Copier(const TCustomArray& source) override {
    if (&source == this) return;
    TCustomArray::Copier(source);
    if (const auto* s = dynamic_cast<const TArrayDe*>(&source)) {
      FElements = s->FElements;
      if (GetNombre() > FTaille) FTaille = GetNombre();
    }
  }
  void AjouterTableau(const TCustomArray& source) override {
    if (const auto* s = dynamic_cast<const TArrayDe*>(&source)) {
      const std::vector<TValeur> valeurs = s->FElements;
      for (const TValeur& v : valeurs) Ajouter(v);
    }
  }
  void RetirerTableau(const TCustomArray& source) override {
    if (const auto* s = dynamic_cast<const TArrayDe*>(&source)) {
      const std::vector<TValeur> valeurs = s->FElements;
      for (const TValeur& v : valeurs) Retirer(v, -1);
    }
  }
  void Echanger(int32_t i, int32_t j) override {
    if (DansLimites(i) && DansLimites(j) && i != j) {
      std::swap(FElements[static_cast<size_t>(i)], FElements[static_cast<size_t>(j)]);
      MarquerNonTrie();
    }
  }
  void Deplacer(int32_t i, int32_t j) override {
    if (!DansLimites(i) || !DansLimites(j) || i == j) return;
    TValeur v = std::move(FElements[static_cast<size_t>(i)]);
    FElements.erase(FElements.begin() + i);
    FElements.insert(FElements.begin() + j, std::move(v));
    MarquerNonTrie();
  }
  void GetParametre(int32_t i, ICustomParametre* parametre) const override {
    Type(parametre)->SetValeur(GetElement(i));
  }
  void SetParametre(int32_t i, ICustomParametre* parametre) override { SetElement(i, Type(parametre)->GetValeur()); }
  void InsererParametre(ICustomParametre* parametre, int32_t position) override {
    Inserer(Type(parametre)->GetValeur(), position);
  }
  int32_t AjouterParametre(ICustomParametre* parametre) override { return Ajouter(Type(parametre)->GetValeur()); }
  int32_t RetirerParametre(ICustomParametre* parametre, int32_t nombre) override {
    return Retirer(Type(parametre)->GetValeur(), nombre);
  }
  bool ChercherParametre(ICustomParametre* parametre, int32_t mode, bool enAvant, int32_t debut, int32_t& position,
                         IInterface*) override {
    return Chercher(Type(parametre)->GetValeur(), mode, enAvant, debut, position);
  }

 protected:
  int64_t TailleMinimaleElement() const override { return std::is_same_v<TValeur, std::string> ? 4 : 1; }

 private:
  static TRef<IParametre<M>> Type(ICustomParametre* parametre) {
    TRef<IParametre<M>> type = Supports<IParametre<M>>(static_cast<IInterface*>(parametre));
    if (!type) throw EIntfCastError(DictionnaireExtensions_RS_InterfaceNonSupportee);
    return type;
  }
  void InsererA(const TValeur& valeur, int32_t position) {
    ReserverUnDePlus();
    FElements.insert(FElements.begin() + position, valeur);
  }
  std::vector<TValeur> FElements;
};

class TArrayOfString : public TArrayDe<TMethodesString> {
  KORVO_SERIALISABLE(TArrayOfString, TCustomArray)
 public:
  using TArrayDe<TMethodesString>::TArrayDe;
  TCustomArray* Cloner() const override;

  class TIterateur {
   public:
    TIterateur(const TArrayOfString* tableau, int32_t indice) : FTableau(tableau), FIndiceCourant(indice) {}
    std::string operator*() const { return FTableau->GetElement(FIndiceCourant); }
    TIterateur& operator++() {
      ++FIndiceCourant;
      return *this;
    }
    bool operator!=(const TIterateur& autre) const { return FIndiceCourant != autre.FIndiceCourant; }

   private:
    const TArrayOfString* FTableau;
    int32_t FIndiceCourant;
  };
  TIterateur begin() const { return {this, 0}; }
  TIterateur end() const { return {this, GetNombre()}; }
};

// Registers the interfaces and the array classes of this unit.
void InitialiserTableauxTypes();

}  // namespace korvo
