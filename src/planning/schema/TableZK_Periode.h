// TXiPeriode: the periods of each calendar: named, ordered week sets (name and position unique in a calendar).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypePeriode {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroCalendrier = 0;  // 0 = none
  TypeDomaine Domaine;
  uint32_t Ordre = 0;  // position in its calendar
  TColor Couleur = 0;
  friend bool operator==(const TypePeriode&, const TypePeriode&) = default;
};
BOOST_DESCRIBE_STRUCT(TypePeriode, (), (Ident, Libelle, NumeroCalendrier, Domaine, Ordre, Couleur))

class TXiCalendrier;

class TXiPeriode_Base : public TXiClientServeur<TypePeriode> {
  KORVO_CLASSE(TXiPeriode_Base, TXiClientServeur<TypePeriode>)
 public:
  explicit TXiPeriode_Base(TXiCalendrier* AXiCalendrier);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  uint32_t ChercherParLibelle(uint32_t ACalendrier, const std::string& ALibelle);
  uint32_t ChercherParOrdre(uint32_t ACalendrier, uint32_t AOrdre);
  // The periods of a calendar by Ordre.
  std::vector<uint32_t> ChercherParNumeroCalendrier(uint32_t ACalendrier);
  // True when nothing references the period.
  bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }

  TXiCalendrier* XiCalendrier = nullptr;
  TIndex* IndexCalendrierLibelle = nullptr;  // unique
  TIndex* IndexCalendrierOrdre = nullptr;    // unique
};

class TXiPeriode : public TXiPeriode_Base {
  KORVO_CLASSE(TXiPeriode, TXiPeriode_Base)
 public:
  using TXiPeriode_Base::TXiPeriode_Base;
  ~TXiPeriode() override;
  // Grey.
  void InitialiserArticle(TypePeriode& article) override;
};

}  // namespace korvo
