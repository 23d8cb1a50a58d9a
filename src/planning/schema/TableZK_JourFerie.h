// TXiJourFerie: the public holidays as date ranges (two never start on the same day), read in date order.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/TableZK_JourFerie_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiJourFerie : public TXiJourFerie_Base {
  KORVO_CLASSE(TXiJourFerie, TXiJourFerie_Base)
 public:
  TXiJourFerie();
  ~TXiJourFerie() override;
};

}  // namespace korvo
