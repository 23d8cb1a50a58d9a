// The teacher service of a planning base: the 61 operations of the resource service, then the teachers' own
// (wire methods 64 to 117): creation, civil-status and address fields, service quotas (annual, T1/T2/T3, weekly),
// limits of working days, preferred diplomas, reception of SMS and e-mails, hourly costs per promotion and the CAS
// identifier. A missing right or a wrong genre raises, except the reception refusals, which are answered.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/services/GuidsServices.h"

namespace korvo {

class IServiceProfesseur : public virtual IServiceRessource {
  KORVO_INTERFACE(IServiceProfesseur, "{C6CFAD7C-32E8-4F63-8633-0A638E9BA26C}")
 public:
  // A teacher in no partition, grey, with the annual contribution given (CreerRessource).
  virtual void Creer(const std::string& ACode, const std::string& ANom, const std::string& APrenom,
                     int32_t AApportAnnuel, uint32_t& ANumeroCree) = 0;
  // The weekly quota article of a new teacher, with the table's default values. Building block of the resource
  // service's creation: no right of its own (a remote caller is held to the guard).
  virtual void AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> AffecterMatieresEnseigneesPourTableau(const TTableau& ATableauProfesseurs,
                                                                              TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCiviliteDuTableau(const TTableau& ATableauRessources,
                                                                  uint32_t ANumeroCivilite,
                                                                  TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> AffecterPromotionsEnseigneesPourTableau(const TTableau& ATableauProfesseurs,
                                                                                TypeOptionOperationTableau AOption) = 0;
  // The stored first name again changes nothing; a teacher of the same name, code and partition refuses it.
  virtual void ModifierPrenom(uint32_t ANumeroRessource, const std::string& APrenom) = 0;
  virtual void ModifierEmail(uint32_t ANumeroRessource, const std::string& AEmail) = 0;
  virtual void ModifierNomJF(uint32_t ANumeroRessource, const std::string& ANom) = 0;
  virtual void ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) = 0;
  virtual void ModifierAdresse1(uint32_t ANumeroRessource, const std::string& AAdresse) = 0;
  virtual void ModifierAdresse2(uint32_t ANumeroRessource, const std::string& AAdresse) = 0;
  virtual void ModifierAdresse3(uint32_t ANumeroRessource, const std::string& AAdresse) = 0;
  virtual void ModifierAdresse4(uint32_t ANumeroRessource, const std::string& AAdresse) = 0;
  virtual void ModifierCodePostal(uint32_t ANumeroRessource, const std::string& ACodePostal) = 0;
  // A city, country or province: 0 or an existing article.
  virtual void ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) = 0;
  virtual void ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) = 0;
  virtual void ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) = 0;
  virtual void ModifierTelephonePortable(uint32_t ANumeroRessource, const std::string& ATelephonePortable) = 0;
  virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const std::string& AIndicatifPortable) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierTelephonePortableIndicatifTableau(
      const TTableau& ATableauRessources, const std::string& AIndicatif, TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierTelephoneFixe(uint32_t ANumeroRessource, const std::string& ATelephoneFixe) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierApportAnnuelDuTableau(const TTableau& ATableauRessources,
                                                                      int32_t AQuotite,
                                                                      TypeOptionOperationTableau AOption) = 0;
  // The annual contribution (at most 50,000,000), its split into T1/T2/T3 by the status, and the weekly quotas
  // spread again (with the CFA option, only from a contribution of 0).
  virtual void ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) = 0;
  virtual void ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) = 0;
  virtual void ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) = 0;
  virtual void ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) = 0;
  virtual void ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) = 0;
  // The status and the quotas it gives; with AAvecApportHebdo, its weekly quota on its weeks and 0 elsewhere.
  virtual void ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo) = 0;
  virtual void ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) = 0;
  virtual void ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) = 0;
  virtual void ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) = 0;
  // AQuotite on the weeks 1 to 52 of the filter (the quota article created when missing). Building block: no
  // right of its own (a remote caller is held to the guard).
  virtual void ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite,
                                           const TypeDomaine& ADomaineFiltre) = 0;
  // The stored annual contribution spread over the weeks already positive (the whole year when none is): / 41
  // with the CFA option, else / 52. A remote AQuotiteService other than the stored one is refused.
  virtual void AffecterQuotites(uint32_t ANumeroRessource, uint32_t AQuotiteService) = 0;
  // The teacher's quota article deleted, when there is one. Building block, as AjouterQuotites.
  virtual void EnleverQuotites(uint32_t ANumeroRessource) = 0;
  // Days a year (at most 364), days a week (at most the working days), half-days a week (at most twice those).
  virtual void ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierJoursParAnMaximumTableau(const TTableau& ATableau, int32_t AValeur,
                                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierJoursParSemaineMaximumTableau(const TTableau& ATableau, int32_t AValeur,
                                                                              TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDemiJoursParSemaineMaximumTableau(
      const TTableau& ATableau, int32_t AValeur, TypeOptionOperationTableau AOption) = 0;
  // ANumeroDiplome: a class, TD or option.
  [[nodiscard]] virtual TRef<IResultat> AjouterDiplomePreferentielTableau(const TTableau& ATableau,
                                                                          uint32_t ANumeroDiplome,
                                                                          TypeOptionOperationTableau AOption) = 0;
  // Reception asked without mobile number (e-mail): TResultatBaseSMSimpossibleSansNoTelephone
  // (TResultatBaseReceptionEmailimpossibleSansEmail) answered, nothing written.
  [[nodiscard]] virtual TRef<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierReceptionSMSTableau(const TTableau& ATableauRessources,
                                                                    bool AAvecReceptionSMS,
                                                                    TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierReceptionEMAILTableau(const TTableau& ATableauRessources,
                                                                      bool AAvecReceptionEMAIL,
                                                                      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerDiplomePreferentielTableau(const TTableau& ATableau,
                                                                            uint32_t ANumeroDiplome,
                                                                            TypeOptionOperationTableau AOption) = 0;
  // The default hourly cost; the cost relations that named it go.
  [[nodiscard]] virtual TRef<IResultat> ModifierCoutParDefaut(uint32_t ANumeroRessource, uint32_t ANumeroCout) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCoutParDefautTableau(const TTableau& ATableau, uint32_t ANumeroCout,
                                                                     TypeOptionOperationTableau AOption) = 0;
  // Spaces removed; an identifier another teacher holds changes nothing; a set one is cleared (empty) first.
  virtual void ModifierIdentifiantCAS(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiantCAS) = 0;
  [[nodiscard]] virtual TRef<IResultat> EffacerIdentifiantCASTableau(const TTableau& ATableauRessources,
                                                                     TypeOptionOperationTableau AOption) = 0;
  // Per position, the cost of the promotion (0: any): equal to the default or invalid, no relation; promotions
  // neither taught nor already costed are skipped.
  [[nodiscard]] virtual TRef<IResultat> AffecterCoutPromo(uint32_t ANumeroRessource, const TTableau& ATableauPromo,
                                                          const TTableau& ATableauCout) = 0;
  [[nodiscard]] virtual TRef<IResultat> AffecterCoutPromoTableau(const TTableau& ATableauProfs,
                                                                 const TTableau& ATableauPromo,
                                                                 const TTableau& ATableauCout,
                                                                 TypeOptionOperationTableau AOption) = 0;
  // Every cost relation of the teacher deleted. Building block, as AjouterQuotites.
  [[nodiscard]] virtual TRef<IResultat> SupprimerAffectationsCoutPromo(uint32_t ANumeroRessource) = 0;

 protected:
  ~IServiceProfesseur() = default;
};
// 115 methods: more than one variadic list holds, so the lists are joined as sequences.
KORVO_DETAIL_INVOCABLE(
    IServiceProfesseur,
    BOOST_PP_VARIADIC_TO_SEQ(KORVO_METHODES_SERVICE_RESSOURCE) BOOST_PP_VARIADIC_TO_SEQ(
        (Creer, ACode, ANom, APrenom, AApportAnnuel, out ANumeroCree),
        (AjouterQuotites, ANumeroProfesseur, out ANumeroCree),
        (AffecterMatieresEnseigneesPourTableau, ATableauProfesseurs, AOption),
        (ModifierCivilite, ANumeroRessource, ANumeroCivilite),
        (ModifierCiviliteDuTableau, ATableauRessources, ANumeroCivilite, AOption),
        (AffecterPromotionsEnseigneesPourTableau, ATableauProfesseurs, AOption),
        (ModifierPrenom, ANumeroRessource, APrenom), (ModifierEmail, ANumeroRessource, AEmail),
        (ModifierNomJF, ANumeroRessource, ANom), (ModifierDate, ANumeroRessource, ADate),
        (ModifierAdresse1, ANumeroRessource, AAdresse), (ModifierAdresse2, ANumeroRessource, AAdresse),
        (ModifierAdresse3, ANumeroRessource, AAdresse), (ModifierAdresse4, ANumeroRessource, AAdresse),
        (ModifierCodePostal, ANumeroRessource, ACodePostal), (ModifierVille, ANumeroRessource, ANumeroVille),
        (ModifierPays, ANumeroRessource, ANumeroPays), (ModifierProvince, ANumeroRessource, ANumeroProvince),
        (ModifierTelephonePortable, ANumeroRessource, ATelephonePortable),
        (ModifierTelephonePortableIndicatif, ANumeroRessource, AIndicatifPortable))
        BOOST_PP_VARIADIC_TO_SEQ((ModifierTelephonePortableIndicatifTableau, ATableauRessources, AIndicatif, AOption),
                                 (ModifierTelephoneFixe, ANumeroRessource, ATelephoneFixe),
                                 (ModifierApportAnnuelDuTableau, ATableauRessources, AQuotite, AOption),
                                 (ModifierQuotiteService, ANumeroRessource, AQuotite),
                                 (ModifierNombreMoisDeTravail, ANumeroRessource, ANombreMois),
                                 (ModifierModeCalculHS, ANumeroRessource, AModeCalculHS),
                                 (ModifierQuotiteMensuelle, ANumeroRessource, AQuotiteMensuelle),
                                 (ModifierQuotiteT1, ANumeroRessource, AQuotiteT1),
                                 (ModifierStatut, ANumeroRessource, ANumeroStatutProfesseur, AAvecApportHebdo),
                                 (ModifierQuotiteT3, ANumeroRessource, AQuotiteT3),
                                 (ModifierQuotiteT1MaxHebdo, ANumeroRessource, AQuotiteT1MaxHebdo),
                                 (ModifierQuotiteT1MaxCycle, ANumeroRessource, AQuotiteT1MaxCycle),
                                 (ModifierQuotiteHebdomadaire, ANumeroRessource, AQuotite, ADomaineFiltre),
                                 (AffecterQuotites, ANumeroRessource, AQuotiteService),
                                 (EnleverQuotites, ANumeroRessource),
                                 (ModifierJoursParAnMaximum, ANumeroRessource, AValeur),
                                 (ModifierJoursParAnMaximumTableau, ATableau, AValeur, AOption),
                                 (ModifierJoursParSemaineMaximum, ANumeroRessource, AValeur),
                                 (ModifierJoursParSemaineMaximumTableau, ATableau, AValeur, AOption),
                                 (ModifierDemiJoursParSemaineMaximum, ANumeroRessource, AValeur))
            BOOST_PP_VARIADIC_TO_SEQ((ModifierDemiJoursParSemaineMaximumTableau, ATableau, AValeur, AOption),
                                     (AjouterDiplomePreferentielTableau, ATableau, ANumeroDiplome, AOption),
                                     (ModifierReceptionSMS, ANumeroRessource, AAvecReceptionSMS),
                                     (ModifierReceptionSMSTableau, ATableauRessources, AAvecReceptionSMS, AOption),
                                     (ModifierReceptionEMAIL, ANumeroRessource, AAvecReceptionEMAIL),
                                     (ModifierReceptionEMAILTableau, ATableauRessources, AAvecReceptionEMAIL, AOption),
                                     (SupprimerDiplomePreferentielTableau, ATableau, ANumeroDiplome, AOption),
                                     (ModifierCoutParDefaut, ANumeroRessource, ANumeroCout),
                                     (ModifierCoutParDefautTableau, ATableau, ANumeroCout, AOption),
                                     (ModifierIdentifiantCAS, ANumeroRessource, AIdentifiantCAS),
                                     (EffacerIdentifiantCASTableau, ATableauRessources, AOption),
                                     (AffecterCoutPromo, ANumeroRessource, ATableauPromo, ATableauCout),
                                     (AffecterCoutPromoTableau, ATableauProfs, ATableauPromo, ATableauCout, AOption),
                                     (SupprimerAffectationsCoutPromo, ANumeroRessource)));

inline TRef<IServiceProfesseur> ServiceProfesseur(TBaseXi& ABase) { return ServiceDeBase<IServiceProfesseur>(ABase); }

}  // namespace korvo
