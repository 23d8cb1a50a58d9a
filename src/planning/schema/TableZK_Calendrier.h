// TXiCalendrier: the calendars of a planning base (named sets of periods), one of them the default calendar, each
// with an owner.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeCalendrier {
  uint32_t Ident = 0;
  std::string Libelle;
  bool EstParDefaut = false;
  uint32_t Proprietaire = 0;  // a user copy, 0 = none
  friend bool operator==(const TypeCalendrier&, const TypeCalendrier&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeCalendrier, (), (Ident, Libelle, EstParDefaut, Proprietaire))

class TXiCopieUtilisateur;

class TXiCalendrier_Base : public TXiClientServeur<TypeCalendrier> {
  KORVO_CLASSE(TXiCalendrier_Base, TXiClientServeur<TypeCalendrier>)
 public:
  // The tables received are not owned; they belong to the same base.
  explicit TXiCalendrier_Base(TXiCopieUtilisateur* AXiCopieUtilisateur);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TIndex* IndexLibelle = nullptr;       // non-unique
  TIndex* IndexEstParDefaut = nullptr;  // non-unique
  TIndex* IndexProprietaire = nullptr;  // non-unique
};

class TXiCalendrier : public TXiCalendrier_Base {
  KORVO_CLASSE(TXiCalendrier, TXiCalendrier_Base)
 public:
  using TXiCalendrier_Base::TXiCalendrier_Base;
  ~TXiCalendrier() override;
  void InitialiserArticle(TypeCalendrier& article) override;
  // The lowest-numbered calendar marked as default, 0 when none.
  uint32_t NumeroParDefaut();
};

}  // namespace korvo
