// TXiRelationRessourcePeriodeNotation: a resource's own dates, closing and publication dates for a grading period (each
// pair once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationRessourcePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;        // 0 = none
  uint32_t NumeroPeriodeNotation = 0;  // 0 = none
  TDateTime DateDebut;                 // 0: the period's
  TDateTime DateFin;                   // 0: the period's
  bool EstCloture = false;
  bool EstClotureAuto = false;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  uint16_t Coefficient = 0;  // grade form
  TypeArrondi Arrondi = PasDArrondi;
  friend bool operator==(const TypeRelationRessourcePeriodeNotation&,
                         const TypeRelationRessourcePeriodeNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRessourcePeriodeNotation, (),
                      (Ident, NumeroRessource, NumeroPeriodeNotation, DateDebut, DateFin, EstCloture, EstClotureAuto,
                       DatePublicationReleve, DatePublicationBulletin, Coefficient, Arrondi))

class TXiPeriodeNotation;
class TXiRessource;

class TXiRelationRessourcePeriodeNotation_Base : public TXiClientServeur<TypeRelationRessourcePeriodeNotation> {
  KORVO_CLASSE(TXiRelationRessourcePeriodeNotation_Base, TXiClientServeur<TypeRelationRessourcePeriodeNotation>)
 public:
  TXiRelationRessourcePeriodeNotation_Base(TXiPeriodeNotation* AXiPeriodeNotation, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiPeriodeNotation* XiPeriodeNotation = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexRessourcePeriode = nullptr;  // unique
  TIndex* IndexPeriodeRessource = nullptr;
};

class TXiRelationRessourcePeriodeNotation : public TXiRelationRessourcePeriodeNotation_Base {
  KORVO_CLASSE(TXiRelationRessourcePeriodeNotation, TXiRelationRessourcePeriodeNotation_Base)
 public:
  using TXiRelationRessourcePeriodeNotation_Base::TXiRelationRessourcePeriodeNotation_Base;
  void InitialiserArticle(TypeRelationRessourcePeriodeNotation& article) override;
  uint32_t TrouverRelation(uint32_t ARessource, uint32_t APeriode);
  // By resource.
  std::vector<uint32_t> ChercherParNumeroPeriodeNotation(uint32_t APeriode);
  std::vector<uint32_t> ListePeriodesDeRessource(uint32_t ARessource);
  std::vector<uint32_t> ListeRessourcesDePeriode(uint32_t APeriode);
  // The relation's date, else the period's; 0 when they are not linked.
  TDateTime GetDateDebut(uint32_t ARessource, uint32_t APeriode);
  TDateTime GetDateFin(uint32_t ARessource, uint32_t APeriode);
  // The period first; false when they are not linked.
  bool EstCloture(uint32_t APeriode, uint32_t ARessource);
  // True when one of the resource's relations is not closed.
  bool AuMoinsUnePeriodeNonCloturee(uint32_t ARessource);
};

}  // namespace korvo
