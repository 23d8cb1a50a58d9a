// The stored form of a record: its fields in declaration order, each by its type, with no name, tag or padding
// (nested records by the same rules, sets as their bytes, fixed arrays element by element).
#pragma once

#include <cstdint>
#include <vector>

#include "serialisation/InfoType.h"

namespace korvo {

class IFormatterTypesSimples;
class TMemoryStream;

// The steps of a record type flattened once (nested records and fixed arrays unrolled), then run per record.
class TPlanEnregistrement {
 public:
  explicit TPlanEnregistrement(const TInfoType* type);
  // Writes (mSerialise) or reads (mDeserialise) the record at `valeur`. Raises Exception for a field that has no
  // stored form (interfaces, objects, dynamic arrays).
  void Executer(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur) const;
  // Reads the record; `memoire`, when given, is the formatter's direct memory stream (TBinaryFormatter::AccesDirect),
  // from which fixed-size scalars and sets are copied straight (fields adjacent in the record in one copy), the
  // rest going through the formatter.
  void Lire(void* valeur, IFormatterTypesSimples* formateur, TMemoryStream* memoire) const;
  // Writes the record, into the formatter's direct memory stream by the same rule when `memoire` is given.
  void Ecrire(void* valeur, IFormatterTypesSimples* formateur, TMemoryStream* memoire) const;

 private:
  struct TEtape {
    size_t Offset;
    TSerialiseur_ Serialiseur;  // else
    const TInfoType* Type;      // a set (its bytes) or a value for EcrireValeur / LireValeur
    int32_t Brut;               // bytes of a scalar or set stored raw, 0 otherwise
    int32_t BrutEcriture;       // the same for writing (a Boolean is written as its byte, read as 0 or not)
  };
  // Consecutive steps: one copy of `Taille` bytes at `Offset` when they are all stored raw and adjacent in the
  // record, else (Taille 0) one step run alone.
  struct TBloc {
    size_t Offset;
    int32_t Taille;
    uint32_t Premiere;
    uint32_t Fin;
  };
  void Ajouter(const TInfoType* type, size_t offset);
  static std::vector<TBloc> Blocs(const std::vector<TEtape>& etapes, int32_t TEtape::*brut);
  void ExecuterEtape(const TEtape& e, TypeModeSerialisation mode, uint8_t* octets,
                     IFormatterTypesSimples* formateur) const;
  std::vector<TEtape> FEtapes;
  std::vector<TBloc> FBlocsLecture;
  std::vector<TBloc> FBlocsEcriture;
};

// The plan of T, built on first use.
template <class T>
const TPlanEnregistrement& PlanEnregistrement() {
  static const TPlanEnregistrement plan(InfoType<T>());
  return plan;
}

void SerialiserEnregistrement(TypeModeSerialisation mode, void* valeur, const TInfoType* type,
                              IFormatterTypesSimples* formateur);

}  // namespace korvo
