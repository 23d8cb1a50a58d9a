// The typed arrays of service arguments: 32-bit unsigned numbers (TArrayOfCardinal_, TArrayOfCardinal, with its
// iterator), article numbers (TArrayOfNumero) and week sets (TArrayOfDomaine_, TArrayOfDomaine). A reader refuses
// an array of more than 1,000,000 elements.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "planning/services/ParametreDomaine.h"
#include "serialisation/TableauxTypes.h"

namespace korvo {

inline constexpr int32_t NombreMaximalElementsArguments = 1000000;

class TArrayOfCardinal_ : public TArrayDe<TMethodesCardinal> {
  KORVO_SERIALISABLE(TArrayOfCardinal_, TCustomArray)
 public:
  using TArrayDe<TMethodesCardinal>::TArrayDe;
  TCustomArray* Cloner() const override;

 protected:
  int32_t NombreMaximalElements() const override { return NombreMaximalElementsArguments; }
};

// Starts before the first element: MoveNext, then GetCurrent.
class TIterateurArrayOfCardinal_ {
 public:
  explicit TIterateurArrayOfCardinal_(const TArrayOfCardinal_* tableau) : FTableau(tableau) {}
  bool MoveNext() { return ++FIndiceCourant < FTableau->GetNombre(); }
  uint32_t GetCurrent() const { return FTableau->GetElement(FIndiceCourant); }

 private:
  const TArrayOfCardinal_* FTableau;
  int32_t FIndiceCourant = -1;
};

class TArrayOfCardinal : public TArrayOfCardinal_ {
  KORVO_SERIALISABLE(TArrayOfCardinal, TArrayOfCardinal_)
 public:
  using TArrayOfCardinal_::TArrayOfCardinal_;
  TCustomArray* Cloner() const override;
  TIterateurArrayOfCardinal_ Iterateur() const { return TIterateurArrayOfCardinal_(this); }
};

class TArrayOfNumero : public TArrayOfCardinal {
  KORVO_SERIALISABLE(TArrayOfNumero, TArrayOfCardinal)
 public:
  // Capacity 0, growth step 100 (the services allow duplicates and leave it unsorted).
  explicit TArrayOfNumero(bool ADoublonsAutorises = true, bool AToujoursTrie = false);
  TCustomArray* Cloner() const override;
  // The elements in order.
  std::vector<uint32_t> VersTableauCardinal() const;
  // The content becomes the values in their order; no longer known sorted unless always sorted.
  void AffecterTableau(std::span<const uint32_t> ANumeros);
};

class TArrayOfDomaine_ : public TArrayDe<TMethodesValeurDomaine> {
  KORVO_SERIALISABLE(TArrayOfDomaine_, TCustomArray)
 public:
  using TArrayDe<TMethodesValeurDomaine>::TArrayDe;
  TCustomArray* Cloner() const override;

 protected:
  int32_t NombreMaximalElements() const override { return NombreMaximalElementsArguments; }
  int64_t TailleMinimaleElement() const override { return 8; }
};

class TArrayOfDomaine : public TArrayOfDomaine_ {
  KORVO_SERIALISABLE(TArrayOfDomaine, TArrayOfDomaine_)
 public:
  using TArrayOfDomaine_::TArrayOfDomaine_;
  TCustomArray* Cloner() const override;
};

// Declares the array classes and their element types once.
void InitialiserArrayOfCardinal();

}  // namespace korvo
