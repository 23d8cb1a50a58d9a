// TXiDevoir: the homework of each grading service: date, weight, scale, lock and publication date.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeDevoir {
  uint32_t Ident = 0;
  uint32_t NumeroServiceNotation = 0;
  TDateTime DateDevoir;
  uint16_t Coefficient = 0;  // grade form
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  std::string Commentaire;
  uint16_t Bareme = 0;  // grade form
  bool RamenerSur20 = false;
  TDateTime DatePublication;
  friend bool operator==(const TypeDevoir&, const TypeDevoir&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeDevoir, (),
                      (Ident, NumeroServiceNotation, DateDevoir, Coefficient, Verrouille, Facultatif, Bonus,
                       Commentaire, Bareme, RamenerSur20, DatePublication))

class TXiServiceNotation;

class TXiDevoir_Base : public TXiClientServeur<TypeDevoir> {
  KORVO_CLASSE(TXiDevoir_Base, TXiClientServeur<TypeDevoir>)
 public:
  explicit TXiDevoir_Base(TXiServiceNotation* AXiServiceNotation);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiServiceNotation* XiServiceNotation = nullptr;
  TIndex* IndexServiceDate = nullptr;
  TIndex* IndexDateDevoir = nullptr;
};

class TXiDevoir : public TXiDevoir_Base {
  KORVO_CLASSE(TXiDevoir, TXiDevoir_Base)
 public:
  using TXiDevoir_Base::TXiDevoir_Base;
  ~TXiDevoir() override;
  // The homework of a service, by date.
  std::vector<uint32_t> ChercherNumeros(uint32_t AServiceNotation);
  uint32_t GetServiceNotation(uint32_t ANumero) const;
  TDateTime GetDateDevoir(uint32_t ANumero) const;
  bool EstVerrouille(uint32_t ANumero) const;
  // True from the day of DatePublication (compared with today at midnight); false for a missing homework.
  bool EstPublie(uint32_t ANumero) const;
  // As EstPublie, on the day AJour (its time of day is dropped).
  bool EstPublieLe(uint32_t ANumero, TDateTime AJour) const;
};

}  // namespace korvo
