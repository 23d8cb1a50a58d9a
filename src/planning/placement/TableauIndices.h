// TTableauIndices: a growable array of article numbers, optionally kept sorted and without duplicates, that the
// serialisation framework writes and reads back (the count, then each number).
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/Conteneurs/StockageValeurs.h"
#include "serialisation/Instanciateur.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

// Creates an empty array with the default growth step.
class TInstanciateurTableauIndices : public TCustomInstanciateur {
  KORVO_CLASSE(TInstanciateurTableauIndices, TCustomInstanciateur)
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObjet* Instancier() override;
};

// Positions answered by the searches count from 1; GetElement0 counts from 0.
class TTableauIndices : public TObjetSerialisable {
  KORVO_SERIALISABLE(TTableauIndices, TObjetSerialisable)
 public:
  static constexpr int32_t PasParDefaut = 16;
  // A step of 0 or less is the default step.
  explicit TTableauIndices(int32_t APas = PasParDefaut);

  int32_t Nombre() const { return FNombre; }
  int32_t Capacite() const { return FCapacite; }
  int32_t Pas() const { return FPas; }
  // ERangeError outside 0 to Nombre - 1.
  uint32_t GetElement0(int32_t AIndice) const;
  // Frees the numbers: capacity and count 0.
  void Vider();

  // On a sorted array: the position of AValeur when present, else the position it would be inserted at.
  int32_t RechercherPosition(uint32_t AValeur) const;
  // On a sorted array: whether AValeur is present, with RechercherPosition's answer (1 for an empty array).
  bool Chercher(uint32_t AValeur, int32_t& APosition) const;
  // Linear search: the position of the first occurrence (0 when absent).
  bool IndiceDe(uint32_t AValeur, int32_t& APosition) const;
  // Inserts at its sorted place unless present; true when inserted.
  bool AjouterTrie(uint32_t AValeur);
  void AjouterTries(TTableauOuvert<uint32_t> AValeurs);
  // Appends; true.
  bool Ajouter(uint32_t AValeur);
  // Keeps the first occurrence of each number, in order.
  void Dedoublonner();
  // The same numbers, capacity and count as ATableau.
  void CopierDepuis(const TTableauIndices& ATableau);
  // Appends ATableau's numbers, the capacity rising by whole steps.
  void Concatener(const TTableauIndices& ATableau);
  TCardinalDynArray VersTableau() const;

  // The count as an Integer, then each number as a Cardinal.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Reads what Serialiser writes; a negative count, or one larger than the bytes left can hold, is the
  // formatter's read error and allocates nothing.
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  const uint32_t* begin() const { return FElements.data(); }
  const uint32_t* end() const { return FElements.data() + FNombre; }

  template <class T>
  static void DeclarerInstanciateursDe(IMetaInfoClasse* AMeta) {
    AttacherInstanciateur<IInstanciateur>(AMeta, Creer<TInstanciateurTableauIndices>(T::ClasseStatique()).release());
  }

 private:
  // Room for ANombre numbers, the capacity rising by whole steps.
  void Reserver(int64_t ANombre);
  void Inserer(int32_t APosition0, uint32_t AValeur);

  int32_t FCapacite = 0;
  int32_t FNombre = 0;
  int32_t FPas;
  std::vector<uint32_t> FElements;  // its length is the capacity
};

// Declares the class's meta-information and instanciator (once).
void InitialiserTableauIndices();

}  // namespace korvo
