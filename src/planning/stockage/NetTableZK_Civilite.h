// The stored civility table ("CIVILITE"; below 10.0.2 a 5-character short string, read only): its records, adapters
// and instanciator's declaration are generated from Civilite.tables; here the default rows "M.", "Mlle", "Mme" of an
// empty table.
#pragma once

#include <cstdint>

#include "planning/stockage/NetTableZK_Civilite_Genere.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

// The default civilities, created only in an empty table; one already there (by name) is not duplicated, and a
// refused creation leaves that row out.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override { CreerArticlesStandard(nombreAvant); }
  void CreerArticlesStandard(uint32_t nombreArticles);
};

}  // namespace korvo
