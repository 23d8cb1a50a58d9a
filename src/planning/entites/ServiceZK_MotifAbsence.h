// IServiceMotifAbsence: the reasons of student absences (label, colour, whether it justifies, the letter and SMS
// templates for the student and the guardians, the default reason), whole, in wire order; the result answered when
// the default reason is made default again; the accessors. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/services/ResultatBase.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

KORVO_RS(ServiceZK_MotifAbsence, AffectationParDefaut,
         "Pour modifier le motif d'absence par défaut, vous devez désigner le nouveau.");

// Answered (not raised) by ModifierParDefaut on the default reason.
KORVO_RESULTAT(TResultatBaseAffectationMotifAbsenceParDefaut, TResultatBase,
               ServiceZK_MotifAbsence_RS_AffectationParDefaut);

class IServiceMotifAbsence : public virtual IInterface {
  KORVO_INTERFACE(IServiceMotifAbsence, "{9FAE80E3-EA11-47D6-B5D5-2A6E2D9C4FEA}")
 public:
  // The record as given (its identifier ignored).
  virtual void CreerSurModele(TypeMotifAbsence& AMotifAbsence, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroMotifAbsence, const std::string& ALibelle) = 0;
  virtual void ModifierCouleur(uint32_t ANumeroMotifAbsence, TColor ACouleur) = 0;
  // The batch result is dropped; under OOT_AnnulerSiErreur the first failure raises it.
  virtual void ModifierTableauCouleur(const std::vector<uint32_t>& ATableauMotifsAbsence, TColor ACouleur,
                                      TypeOptionOperationTableau AOption) = 0;
  // The reason becomes the only default; on the default reason, TResultatBaseAffectationMotifAbsenceParDefaut.
  [[nodiscard]] virtual TRef<IResultat> ModifierParDefaut(uint32_t ANumeroMotifAbsence) = 0;
  virtual void ModifierStatut(uint32_t ANumeroMotifAbsence, bool AEstJustifie) = 0;
  virtual void ModifierTableauStatut(const std::vector<uint32_t>& ATableauMotifsAbsence, bool AEstJustifie,
                                     TypeOptionOperationTableau AOption) = 0;
  // True clears the flag of the former default.
  virtual void ModifierEstParDefaut(uint32_t ANumeroMotifAbsence, bool AEstParDefaut) = 0;
  virtual void ModifierLettreTypeEleve(uint32_t ANumeroMotifAbsence, uint32_t ANumeroLettreType) = 0;
  virtual void ModifierLettreTypeResponsable(uint32_t ANumeroMotifAbsence, uint32_t ANumeroLettreType) = 0;
  virtual void ModifierSMSTypeEleve(uint32_t ANumeroMotifAbsence, uint32_t ANumeroSMSType) = 0;
  virtual void ModifierSMSTypeResponsable(uint32_t ANumeroMotifAbsence, uint32_t ANumeroSMSType) = 0;
  virtual void Supprimer(uint32_t ANumeroMotifAbsence) = 0;
  // The default reason is passed over, neither deleted nor failed.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMotifsAbsence,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceMotifAbsence() = default;
};
KORVO_INVOCABLE(IServiceMotifAbsence, (CreerSurModele, AMotifAbsence, out ANumeroCree),
                (Creer, ALibelle, out ANumeroCree), (ModifierLibelle, ANumeroMotifAbsence, ALibelle),
                (ModifierCouleur, ANumeroMotifAbsence, ACouleur),
                (ModifierTableauCouleur, ATableauMotifsAbsence, ACouleur, AOption),
                (ModifierParDefaut, ANumeroMotifAbsence), (ModifierStatut, ANumeroMotifAbsence, AEstJustifie),
                (ModifierTableauStatut, ATableauMotifsAbsence, AEstJustifie, AOption),
                (ModifierEstParDefaut, ANumeroMotifAbsence, AEstParDefaut),
                (ModifierLettreTypeEleve, ANumeroMotifAbsence, ANumeroLettreType),
                (ModifierLettreTypeResponsable, ANumeroMotifAbsence, ANumeroLettreType),
                (ModifierSMSTypeEleve, ANumeroMotifAbsence, ANumeroSMSType),
                (ModifierSMSTypeResponsable, ANumeroMotifAbsence, ANumeroSMSType), (Supprimer, ANumeroMotifAbsence),
                (SupprimerTableau, ATableauMotifsAbsence, AOption));

inline TRef<IServiceMotifAbsence> ServiceMotifAbsence(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceMotifAbsence>();
}
inline TRef<IServiceMotifAbsence> ServiceMotifAbsence(TBaseXi& ABase) {
  return ServiceDeBase<IServiceMotifAbsence>(ABase);
}

}  // namespace korvo
