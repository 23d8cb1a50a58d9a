// The services of other entities that the time-parameters service calls when the school year moves, reached
// through the base's proxy list (ServiceDeBase), besides those the course and resource services already call
// (roll calls, booking requests, students, grading periods). The appraisal and absence services' interfaces are whole,
// the others declare only the operations called; each changes the base in the caller's transaction and may raise. Main
// thread only.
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

// The student absences, whole: periods entered and removed as intervals of (week, place) positions, merged with the
// student's absences of the same reason and cut around those of other reasons and the locked weeks.
class IServiceAbsenceEleve : public virtual IInterface {
  KORVO_INTERFACE(IServiceAbsenceEleve, "{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}")
 public:
  virtual void AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin,
                              int32_t APlaceFin, bool AReglee, uint32_t ANumeroMotif) = 0;
  virtual void SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut,
                                uint32_t ASemaineFin, int32_t APlaceFin) = 0;
  // The absence is entered again, settled or not: it gets a new number.
  virtual void ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierReglementTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                 bool AReglee, TypeOptionOperationTableau AOption) = 0;
  // The absence is entered again with the reason, settled when the reason is justified.
  virtual void ModifierMotif(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotifAbsence) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMotifAbsenceTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                    uint32_t ANumeroMotifAbsence,
                                                                    TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeEleve) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierLettreTypeEleveTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                       uint32_t ANumeroLettreTypeEleve,
                                                                       TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeResponsable) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierLettreTypeResponsableTableau(
      const std::vector<uint32_t>& ATableauAbsences, uint32_t ANumeroLettreTypeResponsable,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeEleve) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierSMSTypeEleveTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                    uint32_t ANumeroSMSTypeEleve,
                                                                    TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeResponsable) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierSMSTypeResponsableTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                          uint32_t ANumeroSMSTypeResponsable,
                                                                          TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t ANombreLettresEnvoyees) = 0;
  virtual void ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes) = 0;
  virtual void Supprimer(uint32_t ANumeroAbsenceEleve) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceAbsenceEleve() = default;
};
KORVO_INVOCABLE(IServiceAbsenceEleve,
                (AjouterPeriode, ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, AReglee,
                 ANumeroMotif),
                (SupprimerPeriode, ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin),
                (ModifierReglement, ANumeroAbsenceEleve, AReglee),
                (ModifierReglementTableau, ATableauAbsences, AReglee, AOption),
                (ModifierMotif, ANumeroAbsenceEleve, ANumeroMotifAbsence),
                (ModifierMotifAbsenceTableau, ATableauAbsences, ANumeroMotifAbsence, AOption),
                (ModifierLettreTypeEleve, ANumeroAbsenceEleve, ANumeroLettreTypeEleve),
                (ModifierLettreTypeEleveTableau, ATableauAbsences, ANumeroLettreTypeEleve, AOption),
                (ModifierLettreTypeResponsable, ANumeroAbsenceEleve, ANumeroLettreTypeResponsable),
                (ModifierLettreTypeResponsableTableau, ATableauAbsences, ANumeroLettreTypeResponsable, AOption),
                (ModifierSMSTypeEleve, ANumeroAbsenceEleve, ANumeroSMSTypeEleve),
                (ModifierSMSTypeEleveTableau, ATableauAbsences, ANumeroSMSTypeEleve, AOption),
                (ModifierSMSTypeResponsable, ANumeroAbsenceEleve, ANumeroSMSTypeResponsable),
                (ModifierSMSTypeResponsableTableau, ATableauAbsences, ANumeroSMSTypeResponsable, AOption),
                (ModifierCompteurLettresEnvoyees, ANumeroAbsenceEleve, ANombreLettresEnvoyees),
                (ModifierCompteurSMSEnvoyes, ANumeroAbsenceEleve, ANombreSMSEnvoyes), (Supprimer, ANumeroAbsenceEleve),
                (SupprimerTableau, ATableauAbsences, AOption));

inline TRef<IServiceAbsenceEleve> ServiceAbsenceEleve(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceAbsenceEleve>();
}
inline TRef<IServiceAbsenceEleve> ServiceAbsenceEleve(TBaseXi& ABase) {
  return ServiceDeBase<IServiceAbsenceEleve>(ABase);
}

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
