// The services of the other entities of a planning base that the resource service calls when it creates, copies or
// deletes a resource, reached through the base's proxy list (ServiceDeBase). Only the operations it calls are
// declared here, except the curricula's, the sent letters' and SMS' interfaces, whole; each is a change of the base
// in the caller's transaction and may raise. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/schema/Type_Messages.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceProfesseur : public virtual IInterface {
  KORVO_INTERFACE(IServiceProfesseur, "{C6CFAD7C-32E8-4F63-8633-0A638E9BA26C}")
 public:
  // The service quotas of a new teacher, and their removal.
  virtual void AjouterQuotites(uint32_t ANumeroProfesseur) = 0;
  virtual void EnleverQuotites(uint32_t ANumeroProfesseur) = 0;
  virtual void SupprimerAffectationsCoutPromo(uint32_t ANumeroProfesseur) = 0;

 protected:
  ~IServiceProfesseur() = default;
};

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

class IServiceGroupe : public virtual IInterface {
  KORVO_INTERFACE(IServiceGroupe, "{49E4D733-8DBF-4F74-802A-9A08FB2734DD}")
 public:
  // A new group resource; the course service names a grouping of a course's publics with it.
  virtual void Creer(const std::string& ACode, const std::string& ANom, int32_t AEffectif, TColor ACouleur,
                     uint32_t& ANumeroCree) = 0;
  virtual void AjouterComposante(uint32_t AComposante, uint32_t AGroupe) = 0;

 protected:
  ~IServiceGroupe() = default;
};

class IServiceTD : public virtual IInterface {
  KORVO_INTERFACE(IServiceTD, guids::IServiceTD)
 public:
  virtual void ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) = 0;

 protected:
  ~IServiceTD() = default;
};

class IServiceSalle : public virtual IInterface {
  KORVO_INTERFACE(IServiceSalle, guids::IServiceSalle)
 public:
  // The rooms of a multiple room set free of it.
  virtual void DissocierLesSallesDuGroupe(uint32_t ASalleMultiple) = 0;

 protected:
  ~IServiceSalle() = default;
};

class IServiceProgramme : public virtual IInterface {
  KORVO_INTERFACE(IServiceProgramme, guids::IServiceProgramme)
 public:
  virtual void EnleverLeServiceAssocie(uint32_t AProgramme) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AProgrammes,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceProgramme() = default;
};

class IServicePeriodeNotation : public virtual IInterface {
  KORVO_INTERFACE(IServicePeriodeNotation, "{8E6C392F-BBB6-4213-B995-BB506F11B7E8}")
 public:
  [[nodiscard]] virtual TRef<IResultat> EnleverRessourcesTableau(const std::vector<uint32_t>& APeriodes,
                                                                 const std::vector<uint32_t>& ARessources,
                                                                 TypeOptionOperationTableau AOption) = 0;
  // The period with its resource relations.
  virtual void Supprimer(uint32_t APeriode) = 0;
  virtual void ModifierDateDebut(uint32_t APeriode, TDateTime ADate) = 0;
  virtual void ModifierDateFin(uint32_t APeriode, TDateTime ADate) = 0;
  // The dates of one resource in the period (0: the period's own).
  virtual void ModifierDateDebutDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADate) = 0;
  virtual void ModifierDateFinDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADate) = 0;

 protected:
  ~IServicePeriodeNotation() = default;
};

class IServicePersonnel : public virtual IInterface {
  KORVO_INTERFACE(IServicePersonnel, "{0EFB5631-7A9D-4D5D-A7D0-9B756F92D623}")
 public:
  [[nodiscard]] virtual TRef<IResultat> EnleverLesSallesAssocieesPourTableau(const std::vector<uint32_t>& APersonnels,
                                                                             const std::vector<uint32_t>& ASalles,
                                                                             TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServicePersonnel() = default;
};

class IServiceDocumentJoint : public virtual IInterface {
  KORVO_INTERFACE(IServiceDocumentJoint, "{D93BCA04-F7F0-4779-B58A-1E748E038616}")
 public:
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ADocuments,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceDocumentJoint() = default;
};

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
