// The services of other entities that the time-parameters service calls when the school year moves, reached
// through the base's proxy list (ServiceDeBase), besides those the course and resource services already call
// (roll calls, booking requests, students, grading periods). Only the operations called are declared; each changes
// the base in the caller's transaction and may raise. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/ResultatOperationTableau.h"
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

class IServiceAppreciation : public virtual IInterface {
  KORVO_INTERFACE(IServiceAppreciation, "{5D02B8E3-7A41-4F96-B3C8-0E9F16A2D774}")
 public:
  virtual void Supprimer(uint32_t ANumeroAppreciation, bool AAvecVerifCloture) = 0;

 protected:
  ~IServiceAppreciation() = default;
};

class IServiceServiceNotation : public virtual IInterface {
  KORVO_INTERFACE(IServiceServiceNotation, "{9E6A3C51-D28F-4B07-A1E4-6C7B50F29D83}")
 public:
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AServices,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceServiceNotation() = default;
};

}  // namespace korvo
