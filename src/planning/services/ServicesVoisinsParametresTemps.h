// The services of other entities that the time-parameters service calls when the school year moves, reached
// through the base's proxy list (ServiceDeBase), besides those the course and resource services already call
// (roll calls, booking requests, students, grading periods). The public-holiday, appraisal, absence,
// graded-assignment and grading-service services' interfaces are whole, the others declare only the operations called;
// each changes the base in the caller's transaction and may raise. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Resultat.h"

namespace korvo {

// The public holidays, whole: date intervals (both days included) kept apart, merged when one is added within a
// day of another, cut when a period is removed.
class IServiceJourFerie : public virtual IInterface {
  KORVO_INTERFACE(IServiceJourFerie, "{3FBD2345-6E7B-4F1E-8220-54629E40AB6E}")
 public:
  virtual void Ajouter(TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) = 0;
  virtual void Supprimer(uint32_t ANumeroJourFerie) = 0;
  // The days ADebut to AFin removed from every holiday.
  virtual void SupprimerPeriode(TDateTime ADebut, TDateTime AFin) = 0;
  // Only the days ADebut to AFin are kept of the public holidays.
  virtual void SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) = 0;

 protected:
  ~IServiceJourFerie() = default;
};
KORVO_INVOCABLE(IServiceJourFerie, (Ajouter, ADebut, AFin, out ANumeroCree), (Supprimer, ANumeroJourFerie),
                (SupprimerPeriode, ADebut, AFin), (SupprimerHorsDates, ADebut, AFin));

inline TRef<IServiceJourFerie> ServiceJourFerie(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceJourFerie>();
}
inline TRef<IServiceJourFerie> ServiceJourFerie(TBaseXi& ABase) { return ServiceDeBase<IServiceJourFerie>(ABase); }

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

// The graded assignments of the grading services, whole. An assignment attached, for one of its service's
// resources, to a grading period closed for that resource's parent is closed; one whose Verrouille is set is locked:
// both refuse most changes.
class IServiceDevoir : public virtual IInterface {
  KORVO_INTERFACE(IServiceDevoir, "{6A2D6A56-0B26-477B-95B8-9AF54E9ABC58}")
 public:
  // Attached, for each non-teacher resource of the service, to the first grading period of its parent that is
  // active for the service and open there; a resource without such a period gets none.
  virtual void CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                           bool AFacultatif, bool ABonus, const std::string& ACommentaire, uint16_t ABareme,
                           bool ARamenerSur20, TDateTime ADatePublication, uint32_t& ANumeroCree) = 0;
  // Refused for a closed or locked assignment and for a service that has sub-services.
  virtual void ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) = 0;
  // Without the closed, locked and sub-service tests; the periods stay as they are.
  virtual void ModifierServiceSansVerification(uint32_t ANumeroDevoir, uint32_t ANumeroService) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierServiceTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                               uint32_t ANumeroService,
                                                               TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDate(uint32_t ANumeroDevoir, TDateTime ADate) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDateTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                            TDateTime ADate, TypeOptionOperationTableau AOption) = 0;
  // Accepted on a locked assignment.
  virtual void ModifierDatePublication(uint32_t ANumeroDevoir, TDateTime ADatePublication) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDatePublicationTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                                       TDateTime ADatePublication,
                                                                       TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, TDateTime ADateDevoir,
                                                   TDateTime ADatePublication) = 0;
  virtual void ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCoefficientTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                                   uint16_t ACoefficient,
                                                                   TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCommentaire(uint32_t ANumeroDevoir, const std::string& ACommentaire) = 0;
  // The marks above the new scale are lowered to it; the special codes stay.
  virtual void ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) = 0;
  virtual void ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) = 0;
  virtual void ModifierFacultatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierFacultatifTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                                  bool AFacultatif, bool AEstBonus,
                                                                  TypeOptionOperationTableau AOption) = 0;
  // Accepted on a locked assignment (it unlocks it).
  virtual void ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierVerrouillageTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                                    bool AVerrouiller,
                                                                    TypeOptionOperationTableau AOption) = 0;
  // The periods of the pair replaced by the array's; nothing for a teacher.
  virtual void ModifierPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource,
                               const std::vector<uint32_t>& ATableauPeriodeNotation) = 0;
  virtual void AjouterPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) = 0;
  virtual void EnleverPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) = 0;
  // Every setting at once, the scale through ModifierBareme.
  virtual void ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir, uint16_t ACoefficient,
                                   bool AVerrouille, bool AFacultatif, bool ABonus, const std::string& ACommentaire,
                                   uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication) = 0;
  // With its marks and its period relations; the closed and locked tests only with AAvecVerifCloture.
  virtual void Supprimer(uint32_t ANumeroDevoir, bool AAvecVerifCloture) = 0;
  // Supprimer with the tests for each.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceDevoir() = default;
};
KORVO_INVOCABLE(IServiceDevoir,
                (CreerSimple, ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire,
                 ABareme, ARamenerSur20, ADatePublication, out ANumeroCree),
                (ModifierService, ANumeroDevoir, ANumeroService),
                (ModifierServiceSansVerification, ANumeroDevoir, ANumeroService),
                (ModifierServiceTableau, ATableauDevoirs, ANumeroService, AOption),
                (ModifierDate, ANumeroDevoir, ADate), (ModifierDateTableau, ATableauDevoirs, ADate, AOption),
                (ModifierDatePublication, ANumeroDevoir, ADatePublication),
                (ModifierDatePublicationTableau, ATableauDevoirs, ADatePublication, AOption),
                (ModifierDateDevoirEtDatePublication, ANumeroDevoir, ADateDevoir, ADatePublication),
                (ModifierCoefficient, ANumeroDevoir, ACoefficient),
                (ModifierCoefficientTableau, ATableauDevoirs, ACoefficient, AOption),
                (ModifierCommentaire, ANumeroDevoir, ACommentaire), (ModifierBareme, ANumeroDevoir, ABareme),
                (ModifierRamenerSur20, ANumeroDevoir, ARamenerSur20),
                (ModifierFacultatif, ANumeroDevoir, AFacultatif, AEstBonus),
                (ModifierFacultatifTableau, ATableauDevoirs, AFacultatif, AEstBonus, AOption),
                (ModifierVerrouillage, ANumeroDevoir, AVerrouiller),
                (ModifierVerrouillageTableau, ATableauDevoirs, AVerrouiller, AOption),
                (ModifierPeriode, ANumeroDevoir, ANumeroRessource, ATableauPeriodeNotation),
                (AjouterPeriode, ANumeroDevoir, ANumeroRessource, ANumeroPeriodeNotation),
                (EnleverPeriode, ANumeroDevoir, ANumeroRessource, ANumeroPeriodeNotation),
                (ModifierParametrage, ANumeroDevoir, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus,
                 ACommentaire, ABareme, ARamenerSur20, ADatePublication),
                (Supprimer, ANumeroDevoir, AAvecVerifCloture), (SupprimerTableau, ATableauDevoirs, AOption));

inline TRef<IServiceDevoir> ServiceDevoir(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceDevoir>();
}
inline TRef<IServiceDevoir> ServiceDevoir(TBaseXi& ABase) { return ServiceDeBase<IServiceDevoir>(ABase); }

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

// How the automatic generation treats the TD and options of a course.
enum TypeOptionGenerationServicesNotation : uint8_t {
  TOGSN_CreerServiceTD,
  TOGSN_CreerSousServiceTD,
  TOGSN_NePasCreerServiceTD
};
BOOST_DESCRIBE_ENUM(TypeOptionGenerationServicesNotation, TOGSN_CreerServiceTD, TOGSN_CreerSousServiceTD,
                    TOGSN_NePasCreerServiceTD)

// The grading services, whole: subject, publics and teachers, grading periods and their settings, parent and module
// placement. A service locked by an assignment in a closed period refuses most changes.
class IServiceServiceNotation : public virtual IInterface {
  KORVO_INTERFACE(IServiceServiceNotation, guids::IServiceServiceNotation)
 public:
  // Nothing created (ANumeroCree 0) when no public has grading periods.
  virtual void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroServicePere, const std::vector<uint32_t>& ANumerosPublics,
                     const std::vector<uint32_t>& ANumerosProfs, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> GenerationAutomatique(const std::vector<uint32_t>& ANumerosCours,
                                                              TypeOptionGenerationServicesNotation AOptionsGeneration,
                                                              TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierMatiere(uint32_t ANumeroServiceNotation, uint32_t ANumeroMatiere) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMatiereTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                               uint32_t ANumeroMatiere,
                                                               TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierModule(uint32_t ANumeroServiceNotation, uint32_t ANumeroPromotion,
                              uint32_t ANumeroModuleNotation) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierModuleTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                              uint32_t ANumeroPromotion, uint32_t ANumeroModuleNotation,
                                                              TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierGenre(uint32_t ANumeroServiceNotation, TypeGenreService AGenreService) = 0;
  virtual void ModifierOrdre(uint32_t ANumeroServiceNotation, uint32_t ANumeroPromotion, uint32_t AOrdre) = 0;
  virtual void ModifierEstFacultatif(uint32_t ANumeroServiceNotation, bool AEstFacultatif) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierEstFacultatifTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, bool AEstFacultatif,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierEstCoordinateurDeRessource(uint32_t ANumeroServiceNotation, uint32_t ANumeroRessource,
                                                  bool AEstCoordinateur) = 0;
  virtual void ModifierPere(uint32_t ANumeroServiceNotation, uint32_t ANumeroPere) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPereTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                            uint32_t ANumeroPere,
                                                            TypeOptionOperationTableau AOption) = 0;
  // Only the options whose mask is set take AOptionsBulletin's value.
  virtual void ModifierOptionsBulletin(uint32_t ANumeroServiceNotation,
                                       const TypeOptionsAffichageServicesPourBulletin& AOptionsBulletin,
                                       const TypeOptionsAffichageServicesPourBulletin& AMasque) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierOptionsBulletinTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation,
      const TypeOptionsAffichageServicesPourBulletin& AOptionsBulletin,
      const TypeOptionsAffichageServicesPourBulletin& AMasque, TypeOptionOperationTableau AOption) = 0;
  // ANumeroCree 0 when the resource is refused or already linked.
  virtual void AjouterRessource(uint32_t ANumeroServiceNotation, uint32_t ANumeroRessource, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterRessourcesTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                                 const std::vector<uint32_t>& ANumerosRessources,
                                                                 TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverRessource(uint32_t ANumeroServiceNotation, uint32_t ANumeroRessource) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverRessourcesTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                                 const std::vector<uint32_t>& ANumerosRessources,
                                                                 TypeOptionOperationTableau AOption) = 0;
  // Also links period 0 when missing (ANumeroCree is then that link).
  virtual void AjouterPeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                      uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterPeriodesNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, const std::vector<uint32_t>& ANumerosPeriodesNotation,
      TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverPeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverPeriodesNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, const std::vector<uint32_t>& ANumerosPeriodesNotation,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierPeriodeActive(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                     bool APeriodeActive) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPeriodesActivesTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, const std::vector<uint32_t>& ANumerosPeriodesNotation,
      bool APeriodesActives, TypeOptionOperationTableau AOption) = 0;
  // A grade value or the code -2 (none).
  [[nodiscard]] virtual TRef<IResultat> ModifierMoyenneEliminatoireECTS(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint16_t AMoyenneEliminatoireECTS,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierMoyenneParSousMatiereDePeriodeNotation(uint32_t ANumeroServiceNotation,
                                                              uint32_t ANumeroPeriodeNotation,
                                                              bool AMoyenneParSousMatiere) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMoyenneParSousMatiereDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation,
      bool AMoyenneParSousMatiere, TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierAvecBonusDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                                  bool AAvecBonus) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierAvecBonusDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, bool AAvecBonus,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCoefficientDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                                    uint16_t ACoefficient) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCoefficientDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierArrondiEleveDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                                     TypeArrondi AArrondi) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierArrondiEleveDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierArrondiClasseDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                                      TypeArrondi AArrondi) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierArrondiClasseDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCoefficientNoteHauteDePeriodeNotation(uint32_t ANumeroServiceNotation,
                                                             uint32_t ANumeroPeriodeNotation,
                                                             uint16_t ACoefficient) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCoefficientNoteHauteDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCoefficientNoteBasseDePeriodeNotation(uint32_t ANumeroServiceNotation,
                                                             uint32_t ANumeroPeriodeNotation,
                                                             uint16_t ACoefficient) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCoefficientNoteBasseDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient,
      TypeOptionOperationTableau AOption) = 0;
  // A bonus of 0 or the code -2 deletes the student's record.
  virtual void ModifierBonusMalusDElevePourPeriodeEtServiceNotation(uint32_t ANumeroEleve,
                                                                    uint32_t ANumeroServiceNotation,
                                                                    uint32_t ANumeroPeriodeNotation,
                                                                    uint16_t ABonusMalus) = 0;
  // With its sub-services, resources, period links and placements; emptied automatic modules go too.
  virtual void Supprimer(uint32_t ANumeroServiceNotation) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauServices,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceServiceNotation() = default;
};
KORVO_INVOCABLE(
    IServiceServiceNotation,
    (Creer, ANumeroMatiere, ANumeroServicePere, ANumerosPublics, ANumerosProfs, out ANumeroCree),
    (GenerationAutomatique, ANumerosCours, AOptionsGeneration, AOption),
    (ModifierMatiere, ANumeroServiceNotation, ANumeroMatiere),
    (ModifierMatiereTableau, ANumerosServicesNotation, ANumeroMatiere, AOption),
    (ModifierModule, ANumeroServiceNotation, ANumeroPromotion, ANumeroModuleNotation),
    (ModifierModuleTableau, ANumerosServicesNotation, ANumeroPromotion, ANumeroModuleNotation, AOption),
    (ModifierGenre, ANumeroServiceNotation, AGenreService),
    (ModifierOrdre, ANumeroServiceNotation, ANumeroPromotion, AOrdre),
    (ModifierEstFacultatif, ANumeroServiceNotation, AEstFacultatif),
    (ModifierEstFacultatifTableau, ANumerosServicesNotation, AEstFacultatif, AOption),
    (ModifierEstCoordinateurDeRessource, ANumeroServiceNotation, ANumeroRessource, AEstCoordinateur),
    (ModifierPere, ANumeroServiceNotation, ANumeroPere),
    (ModifierPereTableau, ANumerosServicesNotation, ANumeroPere, AOption),
    (ModifierOptionsBulletin, ANumeroServiceNotation, AOptionsBulletin, AMasque),
    (ModifierOptionsBulletinTableau, ANumerosServicesNotation, AOptionsBulletin, AMasque, AOption),
    (AjouterRessource, ANumeroServiceNotation, ANumeroRessource, out ANumeroCree),
    (AjouterRessourcesTableau, ANumerosServicesNotation, ANumerosRessources, AOption),
    (EnleverRessource, ANumeroServiceNotation, ANumeroRessource),
    (EnleverRessourcesTableau, ANumerosServicesNotation, ANumerosRessources, AOption),
    (AjouterPeriodeNotation, ANumeroServiceNotation, ANumeroPeriodeNotation, out ANumeroCree),
    (AjouterPeriodesNotationTableau, ANumerosServicesNotation, ANumerosPeriodesNotation, AOption),
    (EnleverPeriodeNotation, ANumeroServiceNotation, ANumeroPeriodeNotation),
    (EnleverPeriodesNotationTableau, ANumerosServicesNotation, ANumerosPeriodesNotation, AOption),
    (ModifierPeriodeActive, ANumeroServiceNotation, ANumeroPeriodeNotation, APeriodeActive),
    (ModifierPeriodesActivesTableau, ANumerosServicesNotation, ANumerosPeriodesNotation, APeriodesActives, AOption),
    (ModifierMoyenneEliminatoireECTS, ANumerosServicesNotation, AMoyenneEliminatoireECTS, AOption),
    (ModifierMoyenneParSousMatiereDePeriodeNotation, ANumeroServiceNotation, ANumeroPeriodeNotation,
     AMoyenneParSousMatiere),
    (ModifierMoyenneParSousMatiereDePeriodeNotationTableau, ANumerosServicesNotation, ANumeroPeriodeNotation,
     AMoyenneParSousMatiere, AOption),
    (ModifierAvecBonusDePeriodeNotation, ANumeroServiceNotation, ANumeroPeriodeNotation, AAvecBonus),
    (ModifierAvecBonusDePeriodeNotationTableau, ANumerosServicesNotation, ANumeroPeriodeNotation, AAvecBonus, AOption),
    (ModifierCoefficientDePeriodeNotation, ANumeroServiceNotation, ANumeroPeriodeNotation, ACoefficient),
    (ModifierCoefficientDePeriodeNotationTableau, ANumerosServicesNotation, ANumeroPeriodeNotation, ACoefficient,
     AOption),
    (ModifierArrondiEleveDePeriodeNotation, ANumeroServiceNotation, ANumeroPeriodeNotation, AArrondi),
    (ModifierArrondiEleveDePeriodeNotationTableau, ANumerosServicesNotation, ANumeroPeriodeNotation, AArrondi, AOption),
    (ModifierArrondiClasseDePeriodeNotation, ANumeroServiceNotation, ANumeroPeriodeNotation, AArrondi),
    (ModifierArrondiClasseDePeriodeNotationTableau, ANumerosServicesNotation, ANumeroPeriodeNotation, AArrondi,
     AOption),
    (ModifierCoefficientNoteHauteDePeriodeNotation, ANumeroServiceNotation, ANumeroPeriodeNotation, ACoefficient),
    (ModifierCoefficientNoteHauteDePeriodeNotationTableau, ANumerosServicesNotation, ANumeroPeriodeNotation,
     ACoefficient, AOption),
    (ModifierCoefficientNoteBasseDePeriodeNotation, ANumeroServiceNotation, ANumeroPeriodeNotation, ACoefficient),
    (ModifierCoefficientNoteBasseDePeriodeNotationTableau, ANumerosServicesNotation, ANumeroPeriodeNotation,
     ACoefficient, AOption),
    (ModifierBonusMalusDElevePourPeriodeEtServiceNotation, ANumeroEleve, ANumeroServiceNotation, ANumeroPeriodeNotation,
     ABonusMalus),
    (Supprimer, ANumeroServiceNotation), (SupprimerTableau, ATableauServices, AOption));

inline TRef<IServiceServiceNotation> ServiceServiceNotation(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceServiceNotation>();
}
inline TRef<IServiceServiceNotation> ServiceServiceNotation(TBaseXi& ABase) {
  return ServiceDeBase<IServiceServiceNotation>(ABase);
}

}  // namespace korvo
