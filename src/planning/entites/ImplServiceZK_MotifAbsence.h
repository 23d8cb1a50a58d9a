// TServiceMotifAbsence: the absence-reason service of a planning base; it also creates the default rows' reasons
// (IStockageMotifAbsence). One reason at most is the default. Operations entered from the network are held to the
// remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_MotifAbsence.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServiceMotifAbsence : public TServiceEntite,
                             public virtual IServiceMotifAbsence,
                             public virtual IStockageMotifAbsence {
  KORVO_CLASSE(TServiceMotifAbsence, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceMotifAbsence, IStockageMotifAbsence)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerSurModele(TypeMotifAbsence& AMotifAbsence, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroMotifAbsence, const std::string& ALibelle) override;
  void ModifierCouleur(uint32_t ANumeroMotifAbsence, TColor ACouleur) override;
  void ModifierTableauCouleur(const std::vector<uint32_t>& ATableauMotifsAbsence, TColor ACouleur,
                              TypeOptionOperationTableau AOption) override;
  // In the call's transaction; a base without a default reason raises EExceptionArticleInexistant.
  [[nodiscard]] TRef<IResultat> ModifierParDefaut(uint32_t ANumeroMotifAbsence) override;
  void ModifierStatut(uint32_t ANumeroMotifAbsence, bool AEstJustifie) override;
  void ModifierTableauStatut(const std::vector<uint32_t>& ATableauMotifsAbsence, bool AEstJustifie,
                             TypeOptionOperationTableau AOption) override;
  void ModifierEstParDefaut(uint32_t ANumeroMotifAbsence, bool AEstParDefaut) override;
  void ModifierLettreTypeEleve(uint32_t ANumeroMotifAbsence, uint32_t ANumeroLettreType) override;
  void ModifierLettreTypeResponsable(uint32_t ANumeroMotifAbsence, uint32_t ANumeroLettreType) override;
  void ModifierSMSTypeEleve(uint32_t ANumeroMotifAbsence, uint32_t ANumeroSMSType) override;
  void ModifierSMSTypeResponsable(uint32_t ANumeroMotifAbsence, uint32_t ANumeroSMSType) override;
  // In the call's transaction.
  void Supprimer(uint32_t ANumeroMotifAbsence) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMotifsAbsence,
                                                 TypeOptionOperationTableau AOption) override;

  // The default rows' creation: the record as given (its identifier ignored).
  uint32_t CreerSurModele(const TypeMotifAbsence& AModele) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
