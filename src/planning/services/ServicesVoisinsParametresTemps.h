// The services of other entities that the time-parameters service calls when the school year moves, reached
// through the base's proxy list (ServiceDeBase), besides those the course and resource services already call
// (roll calls, booking requests, students, grading periods). The appraisal service's interface is whole, the others
// declare only the operations called; each changes the base in the caller's transaction and may raise. Main thread
// only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceJourFerie : public virtual IInterface {
  KORVO_INTERFACE(IServiceJourFerie, "{A3C95E17-42B8-4D0F-9E61-7B2F08C4D5A9}")
 public:
  // Only the days ADebut to AFin are kept of the public holidays.
  virtual void SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) = 0;

 protected:
  ~IServiceJourFerie() = default;
};

class IServiceAbsenceEleve : public virtual IInterface {
  KORVO_INTERFACE(IServiceAbsenceEleve, "{2B7D4F90-6E13-4C8A-A5F2-91D0E3B76C48}")
 public:
  virtual void Supprimer(uint32_t ANumeroAbsence) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AAbsences,
                                                         TypeOptionOperationTableau AOption) = 0;
  // Used by the template services.
  [[nodiscard]] virtual TRef<IResultat> ModifierLettreTypeEleveTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                       uint32_t ANumeroLettreTypeEleve,
                                                                       TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierLettreTypeResponsableTableau(
      const std::vector<uint32_t>& ATableauAbsences, uint32_t ANumeroLettreTypeResponsable,
      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierSMSTypeEleveTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                    uint32_t ANumeroSMSTypeEleve,
                                                                    TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierSMSTypeResponsableTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                          uint32_t ANumeroSMSTypeResponsable,
                                                                          TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceAbsenceEleve() = default;
};

class IServiceDevoir : public virtual IInterface {
  KORVO_INTERFACE(IServiceDevoir, "{C84E1A26-0B5F-4D73-8F19-E6A2D7093B51}")
 public:
  virtual void Supprimer(uint32_t ANumeroDevoir, bool AAvecVerifCloture) = 0;

 protected:
  ~IServiceDevoir() = default;
};

// The report-card appraisals, whole.
class IServiceAppreciation : public virtual IInterface {
  KORVO_INTERFACE(IServiceAppreciation, "{CBADC74F-0F79-4412-9F79-6A916C894812}")
 public:
  virtual void Creer(uint32_t ANumeroEleve, TypeGenreAppreciation AGenreAppreciation,
                     uint32_t ANumeroRelationPeriodeNotationServiceNotation, const std::string& AIntitule,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierIntitule(uint32_t ANumeroAppreciation, const std::string& AIntitule) = 0;
  // With AAvecVerifCloture, refused when the appraisal's grading period is closed for one of its resources.
  virtual void Supprimer(uint32_t ANumeroAppreciation, bool AAvecVerifCloture) = 0;
  // Supprimer with the closure test for each.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAppels,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceAppreciation() = default;
};
KORVO_INVOCABLE(IServiceAppreciation,
                (Creer, ANumeroEleve, AGenreAppreciation, ANumeroRelationPeriodeNotationServiceNotation, AIntitule,
                 out ANumeroCree),
                (ModifierIntitule, ANumeroAppreciation, AIntitule), (Supprimer, ANumeroAppreciation, AAvecVerifCloture),
                (SupprimerTableau, ATableauAppels, AOption));

inline TRef<IServiceAppreciation> ServiceAppreciation(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceAppreciation>();
}
inline TRef<IServiceAppreciation> ServiceAppreciation(TBaseXi& ABase) {
  return ServiceDeBase<IServiceAppreciation>(ABase);
}

class IServiceServiceNotation : public virtual IInterface {
  KORVO_INTERFACE(IServiceServiceNotation, "{9E6A3C51-D28F-4B07-A1E4-6C7B50F29D83}")
 public:
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AServices,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceServiceNotation() = default;
};

}  // namespace korvo
