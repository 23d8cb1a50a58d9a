// TXiSorelo: the accounts of the maker's online service kept by a planning base (e-mail, password in its
// enciphered form, identifier, state, details); Synchronise is memory-only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// The state of an online-service account (its values belong to the online services).
using TypeEtatSorelo = uint8_t;

struct TypeSorelo {
  uint32_t Ident = 0;
  std::string Email;
  TypeMotDePasseChiffre MotDePasse;
  std::string Guid;
  TypeEtatSorelo Etat;
  std::string Details;
  bool Synchronise = false;  // memory-only
  friend bool operator==(const TypeSorelo&, const TypeSorelo&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeSorelo, (), (Ident, Email, MotDePasse, Guid, Etat, Details, Synchronise))

class TXiSorelo_Base : public TXiClientServeur<TypeSorelo> {
  KORVO_CLASSE(TXiSorelo_Base, TXiClientServeur<TypeSorelo>)
 public:
  void ApresConstruction() override;
};

class TXiSorelo : public TXiSorelo_Base {
  KORVO_CLASSE(TXiSorelo, TXiSorelo_Base)
 public:
  TXiSorelo();
  ~TXiSorelo() override;
};

}  // namespace korvo
