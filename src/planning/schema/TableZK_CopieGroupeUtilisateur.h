// TXiCopieGroupeUtilisateur: the copies of the user base's user groups kept in a planning base (NoOriginal: the
// group's number in the user base).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeCopieGroupeUtilisateur {
  uint32_t Ident = 0;
  uint32_t NoOriginal = 0;  // the group in the user base
  std::string Nom;
  friend bool operator==(const TypeCopieGroupeUtilisateur&, const TypeCopieGroupeUtilisateur&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeCopieGroupeUtilisateur, (), (Ident, NoOriginal, Nom))

class TXiCopieGroupeUtilisateur_Base : public TXiClientServeur<TypeCopieGroupeUtilisateur> {
  KORVO_CLASSE(TXiCopieGroupeUtilisateur_Base, TXiClientServeur<TypeCopieGroupeUtilisateur>)
 public:
  void ApresConstruction() override;

  TIndex* IndexNom = nullptr;         // non-unique
  TIndex* IndexNoOriginal = nullptr;  // non-unique
};

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base {
  KORVO_CLASSE(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)
 public:
  TXiCopieGroupeUtilisateur();
  ~TXiCopieGroupeUtilisateur() override;
  // The lowest-numbered copy of that group; 0 when none.
  uint32_t TrouverParNoOriginal(uint32_t ANoOriginal);
  // The lowest-numbered copy of exactly that name; 0 for the empty name or when none.
  uint32_t TrouverParNom(const std::string& ANom);
};

}  // namespace korvo
