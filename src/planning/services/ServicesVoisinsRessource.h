// The services of the other entities of a planning base that the resource service calls when it creates, copies or
// deletes a resource, reached through the base's proxy list (ServiceDeBase). Only the operations it calls are
// declared here, except the curricula's, the programmes', the grading periods', the staff's, the attached documents',
// the sent letters' and SMS' interfaces, whole (the teachers', groups', TDs' and rooms' are in their own headers); each
// is a change of the base in the caller's transaction and may raise.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/ResultatOperationTableau.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/schema/Type_Messages.h"
#include "planning/services/GuidsServices.h"
#include "planning/services/ServiceZK_Groupe.h"
#include "planning/services/ServiceZK_Professeur.h"
#include "planning/services/ServiceZK_Salle.h"
#include "planning/services/ServiceZK_TD.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Resultat.h"

namespace korvo {

// The curricula of the classes, TDs and options, whole, in wire order: links (resource, curriculum, period; period 0
// the whole year), their copies and the personalisations by which a link selects contributions. A batch records each
// element under its table and returns its outcome for AOption.
class IServiceRessourceCursus : public virtual IInterface {
  KORVO_INTERFACE(IServiceRessourceCursus, guids::IServiceRessourceCursus)
 public:
  // For a period, the resource's whole-year link of the curriculum goes; for the whole year, its links of the
  // curriculum for a period go. ANumeroCree: the link, existing or new.
  virtual void AffecterUnCursusALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroCursus, uint32_t ANumeroPeriode,
                                            uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> AffecterUnCursusAuxRessources(const std::vector<uint32_t>& ATableauRessources,
                                                                      uint32_t ANumeroCursus, uint32_t ANumeroPeriode,
                                                                      TypeOptionOperationTableau AOption) = 0;
  // The links of ANumeroRessourceInit given to ANumeroRessourceDest, with their personalisations.
  [[nodiscard]] virtual TRef<IResultat> AffecterLesCursusDeLaRessource(uint32_t ANumeroRessourceInit,
                                                                       uint32_t ANumeroRessourceDest,
                                                                       TypeOptionOperationTableau AOption) = 0;
  // The curriculum of each period of the array (0: none to give), a changed one removed for every period first.
  virtual void AffecterLesNumerosCursusParPeriode(uint32_t ANumeroRessource,
                                                  const std::vector<uint32_t>& ANumerosPeriodes,
                                                  const std::vector<uint32_t>& ANumerosCursus) = 0;
  // The contribution of (subject, typology) chosen for the link or not.
  virtual void PersonnaliserLeCursus(uint32_t ANumeroRessourceCursus, uint32_t ANumeroMatiereCursus,
                                     uint32_t ANumeroType, bool AEstCoche) = 0;
  [[nodiscard]] virtual TRef<IResultat> PersonnaliserTableauCursus(const std::vector<uint32_t>& ATableauRessourceCursus,
                                                                   uint32_t ANumeroMatiereCursus, uint32_t ANumeroType,
                                                                   bool AEstCoche,
                                                                   TypeOptionOperationTableau AOption) = 0;
  // Every subject of every link of the resources, for the typology.
  [[nodiscard]] virtual TRef<IResultat> PersonnaliserCursusDeRessourcesEtTypeTableau(
      const std::vector<uint32_t>& ATableauRessources, uint32_t ANumeroType, bool AEstCoche,
      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverCursusAuxRessourcesTableau(
      const std::vector<uint32_t>& ATableauRessources, uint32_t ANumeroCursus, TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource,
                                                                          TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverTousLesCursusAuTableau(const std::vector<uint32_t>& ATableauRessources,
                                                                      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverToutesLesPersonnalisationsDApportCursus(
      uint32_t ANumeroApportCursus, TypeOptionOperationTableau AOption) = 0;
  // The curriculum of the resource's only link for the period.
  virtual void ModifierCursusDeRessourcePourPeriode(uint32_t ANumeroRessource, uint32_t ANumeroCursus,
                                                    uint32_t ANumeroPeriode) = 0;

 protected:
  ~IServiceRessourceCursus() = default;
};
KORVO_INVOCABLE(IServiceRessourceCursus,
                (AffecterUnCursusALaRessource, ANumeroRessource, ANumeroCursus, ANumeroPeriode, out ANumeroCree),
                (AffecterUnCursusAuxRessources, ATableauRessources, ANumeroCursus, ANumeroPeriode, AOption),
                (AffecterLesCursusDeLaRessource, ANumeroRessourceInit, ANumeroRessourceDest, AOption),
                (AffecterLesNumerosCursusParPeriode, ANumeroRessource, ANumerosPeriodes, ANumerosCursus),
                (PersonnaliserLeCursus, ANumeroRessourceCursus, ANumeroMatiereCursus, ANumeroType, AEstCoche),
                (PersonnaliserTableauCursus, ATableauRessourceCursus, ANumeroMatiereCursus, ANumeroType, AEstCoche,
                 AOption),
                (PersonnaliserCursusDeRessourcesEtTypeTableau, ATableauRessources, ANumeroType, AEstCoche, AOption),
                (EnleverCursusAuxRessourcesTableau, ATableauRessources, ANumeroCursus, AOption),
                (EnleverTousLesCursusDeLaRessource, ANumeroRessource, AOption),
                (EnleverTousLesCursusAuTableau, ATableauRessources, AOption),
                (EnleverToutesLesPersonnalisationsDApportCursus, ANumeroApportCursus, AOption),
                (ModifierCursusDeRessourcePourPeriode, ANumeroRessource, ANumeroCursus, ANumeroPeriode));

inline TRef<IServiceRessourceCursus> ServiceRessourceCursus(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceRessourceCursus>();
}
inline TRef<IServiceRessourceCursus> ServiceRessourceCursus(TBaseXi& ABase) {
  return ServiceDeBase<IServiceRessourceCursus>(ABase);
}

// The teaching programmes of the resources (a name once per resource), whole, in wire order, and the services they
// are associated with (a subject and resources sharing one IdentRPR). A batch records each element under the
// programme table.
class IServiceProgramme : public virtual IInterface {
  KORVO_INTERFACE(IServiceProgramme, guids::IServiceProgramme)
 public:
  virtual void Creer(uint32_t ANumeroRessource, const std::string& ANom, uint32_t& ANumeroCree) = 0;
  // Each programme copied whole (contents, their documents) under a free copy name of its resource, or not at all;
  // ATableauProgrammeDupliques: the copies made, ascending.
  [[nodiscard]] virtual TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauProgramme,
                                                         std::vector<uint32_t>& ATableauProgrammeDupliques,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierNom(uint32_t ANumeroProgramme, const std::string& ANomProgramme) = 0;
  // Each programme with its service associations and its contents.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammes,
                                                         TypeOptionOperationTableau AOption) = 0;
  // A new association (the smallest free IdentRPR) of the programme and the subject with the resources, then the
  // teachers.
  virtual void AssocierUnService(uint32_t ANumeroProgramme, const std::vector<uint32_t>& ATableauRessource,
                                 const std::vector<uint32_t>& ATableauProf, uint32_t ANumeroMatiere) = 0;
  // Every association of the programme.
  virtual void EnleverLeServiceAssocie(uint32_t ANumeroProgramme) = 0;
  // Every row of the association.
  virtual void EnleverLeServiceAssocieI(uint32_t AIdentRPR) = 0;

 protected:
  ~IServiceProgramme() = default;
};
KORVO_INVOCABLE(IServiceProgramme, (Creer, ANumeroRessource, ANom, out ANumeroCree),
                (DupliquerTableau, ATableauProgramme, out ATableauProgrammeDupliques, AOption),
                (ModifierNom, ANumeroProgramme, ANomProgramme), (SupprimerTableau, ATableauProgrammes, AOption),
                (AssocierUnService, ANumeroProgramme, ATableauRessource, ATableauProf, ANumeroMatiere),
                (EnleverLeServiceAssocie, ANumeroProgramme), (EnleverLeServiceAssocieI, AIdentRPR));

inline TRef<IServiceProgramme> ServiceProgramme(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceProgramme>();
}
inline TRef<IServiceProgramme> ServiceProgramme(TBaseXi& ABase) { return ServiceDeBase<IServiceProgramme>(ABase); }

// The grading periods (a label, dates, calendar, owner, colour, abbreviation) and the classes attached to them with
// their own dates, publication dates, coefficient, rounding and closing, whole, in wire order. A batch records each
// element under the table it names.
class IServicePeriodeNotation : public virtual IInterface {
  KORVO_INTERFACE(IServicePeriodeNotation, "{8E6C392F-BBB6-4213-B995-BB506F11B7E8}")
 public:
  // In a calendar, the period takes the classes, modules and services of the calendar's first period.
  virtual void Creer(const std::string& ALibelle, uint32_t ANumeroCalendrierNotation, TDateTime ADateDebut,
                     TDateTime ADateFin, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroPeriodeNotation, const std::string& ALibelle) = 0;
  virtual void ModifierDateDebut(uint32_t ANumeroPeriodeNotation, TDateTime ADateDebut) = 0;
  // Then closes the relations marked for it whose end has passed, and marks those whose end is to come.
  virtual void ModifierDateFin(uint32_t ANumeroPeriodeNotation, TDateTime ADateFin) = 0;
  virtual void ModifierAbreviation(uint32_t ANumeroPeriodeNotation, const std::string& AAbreviation) = 0;
  virtual void ModifierProprio(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroCopieUtilisateur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>& ATableauPeriodesNotation,
                                                               uint32_t ANumeroCopieUtilisateur,
                                                               TypeOptionOperationTableau AOption) = 0;
  // A class only; dates outside the year are stored 0 (the period's own).
  virtual void AjouterRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource, TDateTime ADateDebut,
                                TDateTime ADateFin, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterRessourcesTableau(const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                                 const std::vector<uint32_t>& ANumerosRessources,
                                                                 TDateTime ADateDebut, TDateTime ADateFin,
                                                                 TypeOptionOperationTableau AOption) = 0;
  // Nothing when the resource is not attached.
  virtual void EnleverRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverRessourcesTableau(const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                                 const std::vector<uint32_t>& ANumerosRessources,
                                                                 TypeOptionOperationTableau AOption) = 0;
  // The dates of one resource in the period (0: the period's own).
  virtual void ModifierDateDebutDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                            TDateTime ADateDebut) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDateDebutDeRessources(uint32_t ANumeroPeriodeNotation,
                                                                      const std::vector<uint32_t>& ANumerosRessources,
                                                                      TDateTime ADateDebut,
                                                                      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDateFinDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                          TDateTime ADateFin) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDateFinDeRessources(uint32_t ANumeroPeriodeNotation,
                                                                    const std::vector<uint32_t>& ANumerosRessources,
                                                                    TDateTime ADateFin,
                                                                    TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDatePublicationReleveDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                                        TDateTime ADatePublicationReleve) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDatePublicationReleveDeRessources(
      uint32_t ANumeroPeriodeNotation, const std::vector<uint32_t>& ANumerosRessources,
      TDateTime ADatePublicationReleve, TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDatePublicationBulletinDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                                          TDateTime ADatePublicationBulletin) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDatePublicationBulletinDeRessources(
      uint32_t ANumeroPeriodeNotation, const std::vector<uint32_t>& ANumerosRessources,
      TDateTime ADatePublicationBulletin, TypeOptionOperationTableau AOption) = 0;
  // Nothing without relation or for a period in no calendar.
  virtual void ModifierCoefficientDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                              uint16_t ACoefficient) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCoefficientDeRessources(uint32_t ANumeroPeriodeNotation,
                                                                        const std::vector<uint32_t>& ANumerosRessources,
                                                                        uint16_t ACoefficient,
                                                                        TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierArrondiDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                          TypeArrondi AArrondi) = 0;
  // Reopening a relation whose end has passed also keeps the automatic closing off it.
  virtual void ModifierClotureDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                          bool ACloture) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierClotureDeRessources(uint32_t ANumeroPeriodeNotation,
                                                                    const std::vector<uint32_t>& ANumerosRessources,
                                                                    bool ACloture,
                                                                    TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCouleur(uint32_t ANumeroPeriodeNotation, TColor ACouleur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>& ATableauPeriodesNotation,
                                                               TColor ACouleur, TypeOptionOperationTableau AOption) = 0;
  // AAvecSupprRelRess: its classes detached first. The calendar goes with its last period.
  virtual void Supprimer(uint32_t ANumeroPeriodeNotation, bool AAvecSupprRelRess) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPeriodes,
                                                         bool AAvecSupprRelRess,
                                                         TypeOptionOperationTableau AOption) = 0;
  // Closes every relation marked for it whose end has passed.
  virtual void CloturerPeriodesEcoulees() = 0;

 protected:
  ~IServicePeriodeNotation() = default;
};
KORVO_INVOCABLE(
    IServicePeriodeNotation, (Creer, ALibelle, ANumeroCalendrierNotation, ADateDebut, ADateFin, out ANumeroCree),
    (ModifierLibelle, ANumeroPeriodeNotation, ALibelle), (ModifierDateDebut, ANumeroPeriodeNotation, ADateDebut),
    (ModifierDateFin, ANumeroPeriodeNotation, ADateFin), (ModifierAbreviation, ANumeroPeriodeNotation, AAbreviation),
    (ModifierProprio, ANumeroPeriodeNotation, ANumeroCopieUtilisateur),
    (ModifierProprioTableau, ATableauPeriodesNotation, ANumeroCopieUtilisateur, AOption),
    (AjouterRessource, ANumeroPeriodeNotation, ANumeroRessource, ADateDebut, ADateFin, out ANumeroCree),
    (AjouterRessourcesTableau, ANumerosPeriodesNotation, ANumerosRessources, ADateDebut, ADateFin, AOption),
    (EnleverRessource, ANumeroPeriodeNotation, ANumeroRessource),
    (EnleverRessourcesTableau, ANumerosPeriodesNotation, ANumerosRessources, AOption),
    (ModifierDateDebutDeRessource, ANumeroPeriodeNotation, ANumeroRessource, ADateDebut),
    (ModifierDateDebutDeRessources, ANumeroPeriodeNotation, ANumerosRessources, ADateDebut, AOption),
    (ModifierDateFinDeRessource, ANumeroPeriodeNotation, ANumeroRessource, ADateFin),
    (ModifierDateFinDeRessources, ANumeroPeriodeNotation, ANumerosRessources, ADateFin, AOption),
    (ModifierDatePublicationReleveDeRessource, ANumeroPeriodeNotation, ANumeroRessource, ADatePublicationReleve),
    (ModifierDatePublicationReleveDeRessources, ANumeroPeriodeNotation, ANumerosRessources, ADatePublicationReleve,
     AOption),
    (ModifierDatePublicationBulletinDeRessource, ANumeroPeriodeNotation, ANumeroRessource, ADatePublicationBulletin),
    (ModifierDatePublicationBulletinDeRessources, ANumeroPeriodeNotation, ANumerosRessources, ADatePublicationBulletin,
     AOption),
    (ModifierCoefficientDeRessource, ANumeroPeriodeNotation, ANumeroRessource, ACoefficient),
    (ModifierCoefficientDeRessources, ANumeroPeriodeNotation, ANumerosRessources, ACoefficient, AOption),
    (ModifierArrondiDeRessource, ANumeroPeriodeNotation, ANumeroRessource, AArrondi),
    (ModifierClotureDeRessource, ANumeroPeriodeNotation, ANumeroRessource, ACloture),
    (ModifierClotureDeRessources, ANumeroPeriodeNotation, ANumerosRessources, ACloture, AOption),
    (ModifierCouleur, ANumeroPeriodeNotation, ACouleur),
    (ModifierCouleurTableau, ATableauPeriodesNotation, ACouleur, AOption),
    (Supprimer, ANumeroPeriodeNotation, AAvecSupprRelRess),
    (SupprimerTableau, ATableauPeriodes, AAvecSupprRelRess, AOption), (CloturerPeriodesEcoulees));

inline TRef<IServicePeriodeNotation> ServicePeriodeNotation(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServicePeriodeNotation>();
}
inline TRef<IServicePeriodeNotation> ServicePeriodeNotation(TBaseXi& ABase) {
  return ServiceDeBase<IServicePeriodeNotation>(ABase);
}

// The staff members (appariteurs and the staff records of user copies), their credentials and the rooms they look
// after, whole, in wire order. The "...PourTableau" room batches return nothing: with OOT_AnnulerSiErreur the first
// failing member raises the partial result, with the other options failures are dropped.
class IServicePersonnel : public virtual IInterface {
  KORVO_INTERFACE(IServicePersonnel, "{0EFB5631-7A9D-4D5D-A7D0-9B756F92D623}")
 public:
  // An appariteur, reaching the appariteurs' web space, with a login credential (his name without blanks, made
  // unique) and a random password.
  virtual void Creer(const std::string& ANom, const std::string& APrenoms, uint32_t& ANumeroCree) = 0;
  // An appariteur's rooms, letters, SMS and credentials are let go first; a user copy's record is deleted alone.
  virtual void Supprimer(uint32_t ANumeroPersonnel) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCivilite(uint32_t ANumeroPersonnel, uint32_t ANumeroCivilite) = 0;
  virtual void ModifierNom(uint32_t ANumeroPersonnel, const std::string& ANom) = 0;
  virtual void ModifierPrenoms(uint32_t ANumeroPersonnel, const std::string& APrenoms) = 0;
  virtual void ModifierEmail(uint32_t ANumeroPersonnel, const std::string& AEmail) = 0;
  virtual void ModifierTelephoneFixe(uint32_t ANumeroPersonnel, const std::string& ATelephoneFixe) = 0;
  virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroPersonnel,
                                                  const std::string& ATelephonePortableIndicatif) = 0;
  virtual void ModifierTelephonePortableNumero(uint32_t ANumeroPersonnel,
                                               const std::string& ATelephonePortableNumero) = 0;
  virtual void ModifierIdentifiantConnexion(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiant) = 0;
  virtual void ModifierMotDePasse(uint32_t ANumeroPersonnel, const TypeMotDePasseChiffre& AMotDePasse,
                                  bool AMasquerMDP) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMotDePasseDuTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                                                    const TypeMotDePasseChiffre& AMotDePasse,
                                                                    bool AMasquerMDP,
                                                                    TypeOptionOperationTableau AOption) = 0;
  // Left as it is, without a report, when the member's password is too short.
  virtual void ModifierEspacePNet(uint32_t ANumeroPersonnel, TypeEspaceZadadAva AEspacePNet) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierEspacePNetDuTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                                                    TypeEspaceZadadAva AEspacePNet,
                                                                    TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const std::vector<uint32_t>& ATableau,
                                                                                int32_t ANbCaracteres,
                                                                                TypeOptionOperationTableau AOption) = 0;
  // Multiple rooms and rooms already associated are passed over.
  virtual void AssocierLesSalles(uint32_t ANumeroPersonnel, const std::vector<uint32_t>& ATableauSalle) = 0;
  virtual void AssocierLesSallesPourTableau(const std::vector<uint32_t>& ATableauLogisticiens,
                                            const std::vector<uint32_t>& ATableauSalle,
                                            TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverLesSallesAssociees(uint32_t ANumeroPersonnel, const std::vector<uint32_t>& ATableauSalle) = 0;
  virtual void EnleverLesSallesAssocieesPourTableau(const std::vector<uint32_t>& ATableauLogisticiens,
                                                    const std::vector<uint32_t>& ATableauSalle,
                                                    TypeOptionOperationTableau AOption) = 0;
  // Set once: an identifier some member holds already is left as it is; another one is refused until cleared.
  virtual void ModifierIdentifiantCAS(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiantCAS) = 0;
  [[nodiscard]] virtual TRef<IResultat> EffacerIdentifiantCASTableau(const std::vector<uint32_t>& ATableau,
                                                                     TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServicePersonnel() = default;
};
KORVO_INVOCABLE(IServicePersonnel, (Creer, ANom, APrenoms, out ANumeroCree), (Supprimer, ANumeroPersonnel),
                (SupprimerTableau, ATableauPersonnels, AOption), (ModifierCivilite, ANumeroPersonnel, ANumeroCivilite),
                (ModifierNom, ANumeroPersonnel, ANom), (ModifierPrenoms, ANumeroPersonnel, APrenoms),
                (ModifierEmail, ANumeroPersonnel, AEmail), (ModifierTelephoneFixe, ANumeroPersonnel, ATelephoneFixe),
                (ModifierTelephonePortableIndicatif, ANumeroPersonnel, ATelephonePortableIndicatif),
                (ModifierTelephonePortableNumero, ANumeroPersonnel, ATelephonePortableNumero),
                (ModifierIdentifiantConnexion, ANumeroPersonnel, AIdentifiant),
                (ModifierMotDePasse, ANumeroPersonnel, AMotDePasse, AMasquerMDP),
                (ModifierMotDePasseDuTableau, ATableauPersonnels, AMotDePasse, AMasquerMDP, AOption),
                (ModifierEspacePNet, ANumeroPersonnel, AEspacePNet),
                (ModifierEspacePNetDuTableau, ATableauPersonnels, AEspacePNet, AOption),
                (GenererAutomatiquementMotDePasseTableau, ATableau, ANbCaracteres, AOption),
                (AssocierLesSalles, ANumeroPersonnel, ATableauSalle),
                (AssocierLesSallesPourTableau, ATableauLogisticiens, ATableauSalle, AOption),
                (EnleverLesSallesAssociees, ANumeroPersonnel, ATableauSalle),
                (EnleverLesSallesAssocieesPourTableau, ATableauLogisticiens, ATableauSalle, AOption),
                (ModifierIdentifiantCAS, ANumeroPersonnel, AIdentifiantCAS),
                (EffacerIdentifiantCASTableau, ATableau, AOption));

inline TRef<IServicePersonnel> ServicePersonnel(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServicePersonnel>();
}
inline TRef<IServicePersonnel> ServicePersonnel(TBaseXi& ABase) { return ServiceDeBase<IServicePersonnel>(ABase); }

// The documents a resource (a teacher) attaches to programme contents, each kept in an external file of genre 1
// named "<identifier of the resource>\<name>", whole, in wire order. A batch records each element under the document
// table.
class IServiceDocumentJoint : public virtual IInterface {
  KORVO_INTERFACE(IServiceDocumentJoint, "{D93BCA04-F7F0-4779-B58A-1E748E038616}")
 public:
  // The document of the resource, attached to the content unless it is 0. A name that is not a plain file name:
  // TResultatBaseContexteIncorrect.
  virtual void Creer(uint32_t ANumeroProfesseur, const std::string& ANom, const std::string& APathOriginalSurClient,
                     const std::vector<uint8_t>& AStream, uint32_t ANumeroProgrammeContenu, uint32_t& ANumeroCree) = 0;
  virtual void Modifier(uint32_t ANumeroDocumentJoint, const std::string& APathOriginalSurClient,
                        const std::vector<uint8_t>& AStream) = 0;
  // Renames the file only; the document keeps its number and attachments.
  virtual void ModifierNom(uint32_t ANumeroDocumentJoint, const std::string& ANomDocumentJoint) = 0;
  // A second attachment to the same content: TResultatBaseCreationImpossible.
  virtual void AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) = 0;
  // No such attachment: TResultatBaseArticleInexistant.
  virtual void EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) = 0;
  // Each document with its attachments and its file (one already missing from the disk accepted).
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDocumentJoints,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceDocumentJoint() = default;
};
KORVO_INVOCABLE(IServiceDocumentJoint,
                (Creer, ANumeroProfesseur, ANom, APathOriginalSurClient, AStream, ANumeroProgrammeContenu,
                 out ANumeroCree),
                (Modifier, ANumeroDocumentJoint, APathOriginalSurClient, AStream),
                (ModifierNom, ANumeroDocumentJoint, ANomDocumentJoint),
                (AjouterAuProgrammeContenu, ANumeroDocumentJoint, ANumeroProgrammeContenu),
                (EnleverAuProgrammeContenu, ANumeroDocumentJoint, ANumeroProgrammeContenu),
                (SupprimerTableau, ATableauDocumentJoints, AOption));

inline TRef<IServiceDocumentJoint> ServiceDocumentJoint(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceDocumentJoint>();
}
inline TRef<IServiceDocumentJoint> ServiceDocumentJoint(TBaseXi& ABase) {
  return ServiceDeBase<IServiceDocumentJoint>(ABase);
}

// The sent letters (IServiceLettreEnvoyeeCP, then IServiceLettreEnvoyee, which adds the creation and the detachment
// of a deleted person) and the sent SMS (IServiceSMSEnvoyeCP, then IServiceSMSEnvoye), whole, in wire order. A batch
// collects the EResultat of each element; any other exception ends it.
class IServiceLettreEnvoyeeCP : public virtual IInterface {
  KORVO_INTERFACE(IServiceLettreEnvoyeeCP, "{37557083-4338-4BE0-AAA0-AABC05773E2F}")
 public:
  [[nodiscard]] virtual TRef<IResultat> ModifierLettreType(uint32_t ANumeroLettreEnvoyee,
                                                           uint32_t ANumeroLettreType) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierLettreTypeTableau(const std::vector<uint32_t>& ATableauLettresEnvoyees,
                                                                  uint32_t ANumeroLettreType,
                                                                  TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMedia(uint32_t ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) = 0;
  // Every failure of an element is recorded, whatever it is.
  [[nodiscard]] virtual TRef<IResultat> ModifierMediaTableau(const std::vector<uint32_t>& ATableauLettresEnvoyees,
                                                             TypeMediaLettreEnvoyee AMedia,
                                                             TypeOptionOperationTableau AOption) = 0;
  // Whether deleting a letter deletes its document's file too (else only its row); one flag for every caller of
  // the base. AOnPrecedent: the flag before.
  [[nodiscard]] virtual TRef<IResultat> ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) = 0;
  // The letters sent strictly before the date.
  [[nodiscard]] virtual TRef<IResultat> SupprimerToutesAvant(TDateTime ADateLimite,
                                                             TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroLettreEnvoyee) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauLettresEnvoyees,
                                                         TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceLettreEnvoyeeCP() = default;
};
#define KORVO_METHODES_SERVICE_LETTRE_ENVOYEE_CP                                                                  \
  (ModifierLettreType, ANumeroLettreEnvoyee, ANumeroLettreType),                                                  \
      (ModifierLettreTypeTableau, ATableauLettresEnvoyees, ANumeroLettreType, AOption),                           \
      (ModifierDateEnvoi, ANumeroLettreEnvoyee, ADateEnvoi), (ModifierMedia, ANumeroLettreEnvoyee, AMedia),       \
      (ModifierMediaTableau, ATableauLettresEnvoyees, AMedia, AOption),                                           \
      (ChangeModeSuppressionFichierExterne, AOn, out AOnPrecedent), (SupprimerToutesAvant, ADateLimite, AOption), \
      (Supprimer, ANumeroLettreEnvoyee), (SupprimerTableau, ATableauLettresEnvoyees, AOption),                    \
      (SupprimerToutes, AOption)
KORVO_INVOCABLE(IServiceLettreEnvoyeeCP, KORVO_METHODES_SERVICE_LETTRE_ENVOYEE_CP);

class IServiceLettreEnvoyee : public virtual IServiceLettreEnvoyeeCP {
  KORVO_INTERFACE(IServiceLettreEnvoyee, "{38A4B43E-6D70-4341-9A53-C84DB226E520}")
 public:
  // The document (its bytes) becomes an external file of the sent-letter genre under ANomFichier; an empty name is
  // refused (TResultatBaseContexteIncorrect).
  [[nodiscard]] virtual TRef<IResultat> Creer(
      const std::string& ANomFichier, const std::vector<uint8_t>& AStreamFichier, TypeGenreIndividu AGenreDestinataire,
      const std::string& ANomDestinataire, uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible,
      const std::string& ANomCible, const std::string& ANomClasseCible, uint32_t ANumeroCible,
      TypeCategorieMessage ACategorie, TDateTime ADateEnvoi, const std::string& ALibelleLettreType,
      uint32_t ANumeroLettreType, uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia, uint32_t& ANumeroCree) = 0;
  // The letters sent to or about that person keep his name and lose his number (0), in one transaction.
  virtual void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                                   uint32_t ANumeroCibleOuDestinataire) = 0;

 protected:
  ~IServiceLettreEnvoyee() = default;
};
KORVO_INVOCABLE(IServiceLettreEnvoyee, KORVO_METHODES_SERVICE_LETTRE_ENVOYEE_CP,
                (Creer, ANomFichier, AStreamFichier, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire,
                 AGenreCible, ANomCible, ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi, ALibelleLettreType,
                 ANumeroLettreType, ANumeroEntete, AMedia, out ANumeroCree),
                (GererSuppressionCibleOuDestinataire, AGenreCibleOuDestinataire, ANumeroCibleOuDestinataire));

class IServiceSMSEnvoyeCP : public virtual IInterface {
  KORVO_INTERFACE(IServiceSMSEnvoyeCP, guids::IServiceSMSEnvoyeCP)
 public:
  // The template changes; the label the SMS was sent with stays.
  [[nodiscard]] virtual TRef<IResultat> ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierSMSTypeTableau(const std::vector<uint32_t>& ATableauSMSEnvoyes,
                                                               uint32_t ANumeroSMSType,
                                                               TypeOptionOperationTableau AOption) = 0;
  // The delivery state: status, error text and cost together.
  [[nodiscard]] virtual TRef<IResultat> ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut,
                                                     const std::string& AErreur, double ACout) = 0;
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroSMSEnvoye) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSMSEnvoyes,
                                                         TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceSMSEnvoyeCP() = default;
};
#define KORVO_METHODES_SERVICE_SMS_ENVOYE_CP                                                        \
  (ModifierSMSType, ANumeroSMSEnvoye, ANumeroSMSType),                                              \
      (ModifierSMSTypeTableau, ATableauSMSEnvoyes, ANumeroSMSType, AOption),                        \
      (ModifierEtat, ANumeroSMSEnvoye, ACodeStatut, AErreur, ACout), (Supprimer, ANumeroSMSEnvoye), \
      (SupprimerTableau, ATableauSMSEnvoyes, AOption), (SupprimerTous, AOption)
KORVO_INVOCABLE(IServiceSMSEnvoyeCP, KORVO_METHODES_SERVICE_SMS_ENVOYE_CP);

class IServiceSMSEnvoye : public virtual IServiceSMSEnvoyeCP {
  KORVO_INTERFACE(IServiceSMSEnvoye, guids::IServiceSMSEnvoye)
 public:
  // An empty APNSMID: the server draws one ("yymmddhhnnss" of the local time, then ten digits); a given one that
  // another SMS holds is refused. An empty phone number is refused (TResultatBaseContexteIncorrect).
  [[nodiscard]] virtual TRef<IResultat> Creer(const std::string& APNSMID, TDateTime ADateEnvoi,
                                              TypeGenreIndividu AGenreCible, const std::string& ANomCible,
                                              const std::string& ANomClasseCible, uint32_t ANumeroCible,
                                              TypeGenreIndividu AGenreDestinataire, const std::string& ANomDestinataire,
                                              const std::string& ATelDestinataire, uint32_t ANumeroDestinataire,
                                              const std::string& ALibelleSMSType, uint32_t ANumeroSMSType,
                                              const std::string& ATexte, uint32_t& ANumeroCree) = 0;
  // The SMS sent to or about that person keep his name and lose his number (0), in one transaction.
  virtual void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                                   uint32_t ANumeroCibleOuDestinataire) = 0;

 protected:
  ~IServiceSMSEnvoye() = default;
};
KORVO_INVOCABLE(IServiceSMSEnvoye, KORVO_METHODES_SERVICE_SMS_ENVOYE_CP,
                (Creer, APNSMID, ADateEnvoi, AGenreCible, ANomCible, ANomClasseCible, ANumeroCible, AGenreDestinataire,
                 ANomDestinataire, ATelDestinataire, ANumeroDestinataire, ALibelleSMSType, ANumeroSMSType, ATexte,
                 out ANumeroCree),
                (GererSuppressionCibleOuDestinataire, AGenreCibleOuDestinataire, ANumeroCibleOuDestinataire));

}  // namespace korvo
