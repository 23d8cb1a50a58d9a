// TXiDevoir: the homework of each grading service: date, weight, scale, lock and publication date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/TableZK_Devoir_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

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
