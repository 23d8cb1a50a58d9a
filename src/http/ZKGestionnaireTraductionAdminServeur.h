// TZKGestionnaireTraductionAdminServeur: the console's translation manager of this product: the standard sets, the
// console's sets, the new base's parameter window and the product's own texts.
#pragma once

#include <string>

#include "http/GestionnaireTraductionAdminServeur.h"

namespace korvo {

KORVO_RS(ZKGestionnaireTraductionAdminServeur, SurchargeAbsente, "Surcharge traduction absente");

class TZKGestionnaireTraductionAdminServeur : public TGestionnaireTraductionAdminServeur {
  KORVO_CLASSE(TZKGestionnaireTraductionAdminServeur, TGestionnaireTraductionAdminServeur)
 public:
  using TGestionnaireTraductionAdminServeur::TGestionnaireTraductionAdminServeur;

 protected:
  void ConstruireTraductions(TypeAccesAdminServeur AGenreEspace, const TypeEnsembleString& AListeFichiers) override;
  // Raises Exception(SurchargeAbsente) for a key the product has no text for.
  void TraductionSurchargee(const std::string& ACle) override;
};

}  // namespace korvo
