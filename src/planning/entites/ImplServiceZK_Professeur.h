// TServiceProfesseur: the teacher service, the resource service with the teachers' own operations; it registers
// only IServiceProfesseur. A single-teacher operation checks DroitModifierProfesseurs, that the resource may be
// modified and that it is a teacher; the building blocks that name no right (AjouterQuotites,
// ModifierQuotiteHebdomadaire, AffecterQuotites, EnleverQuotites, SupprimerAffectationsCoutPromo) hold a remote
// caller to the guard and serve in-process callers unchecked. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "planning/services/GardeAppelsDistants.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ServiceZK_Professeur.h"

namespace korvo {

struct TypeStatutProfesseur;

// A × B / C over 64 bits, rounded to the nearest integer, halves away from zero; none when C is 0 or the quotient
// does not fit 32 bits.
std::optional<int32_t> MulDivExact(int32_t A, int32_t B, int32_t C);
// The same answering -1 for none.
inline int32_t MulDiv(int32_t A, int32_t B, int32_t C) { return MulDivExact(A, B, C).value_or(-1); }

class TServiceProfesseur : public TServiceRessource, public virtual IServiceProfesseur {
  KORVO_CLASSE(TServiceProfesseur, TServiceRessource)
  KORVO_INTERFACES(TServiceRessource, IServiceProfesseur)
 public:
  // AGarde: the remote guard of the building blocks (nil: none).
  TServiceProfesseur(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                     TRef<TGardeAppelsDistants> AGarde = nullptr);

  void Creer(const std::string& ACode, const std::string& ANom, const std::string& APrenom, int32_t AApportAnnuel,
             uint32_t& ANumeroCree) override;
  void AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> AffecterMatieresEnseigneesPourTableau(const TTableau& ATableauProfesseurs,
                                                                      TypeOptionOperationTableau AOption) override;
  void ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) override;
  [[nodiscard]] TRef<IResultat> ModifierCiviliteDuTableau(const TTableau& ATableauRessources, uint32_t ANumeroCivilite,
                                                          TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> AffecterPromotionsEnseigneesPourTableau(const TTableau& ATableauProfesseurs,
                                                                        TypeOptionOperationTableau AOption) override;
  void ModifierPrenom(uint32_t ANumeroRessource, const std::string& APrenom) override;
  void ModifierEmail(uint32_t ANumeroRessource, const std::string& AEmail) override;
  void ModifierNomJF(uint32_t ANumeroRessource, const std::string& ANom) override;
  void ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) override;
  void ModifierAdresse1(uint32_t ANumeroRessource, const std::string& AAdresse) override;
  void ModifierAdresse2(uint32_t ANumeroRessource, const std::string& AAdresse) override;
  void ModifierAdresse3(uint32_t ANumeroRessource, const std::string& AAdresse) override;
  void ModifierAdresse4(uint32_t ANumeroRessource, const std::string& AAdresse) override;
  void ModifierCodePostal(uint32_t ANumeroRessource, const std::string& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) override;
  void ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) override;
  void ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) override;
  void ModifierTelephonePortable(uint32_t ANumeroRessource, const std::string& ATelephonePortable) override;
  void ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const std::string& AIndicatifPortable) override;
  [[nodiscard]] TRef<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableau& ATableauRessources,
                                                                          const std::string& AIndicatif,
                                                                          TypeOptionOperationTableau AOption) override;
  void ModifierTelephoneFixe(uint32_t ANumeroRessource, const std::string& ATelephoneFixe) override;
  [[nodiscard]] TRef<IResultat> ModifierApportAnnuelDuTableau(const TTableau& ATableauRessources, int32_t AQuotite,
                                                              TypeOptionOperationTableau AOption) override;
  void ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) override;
  void ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) override;
  void ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) override;
  void ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) override;
  void ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) override;
  void ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo) override;
  void ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) override;
  void ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) override;
  void ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) override;
  void ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite,
                                   const TypeDomaine& ADomaineFiltre) override;
  void AffecterQuotites(uint32_t ANumeroRessource, uint32_t AQuotiteService) override;
  void EnleverQuotites(uint32_t ANumeroRessource) override;
  void ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  [[nodiscard]] TRef<IResultat> ModifierJoursParAnMaximumTableau(const TTableau& ATableau, int32_t AValeur,
                                                                 TypeOptionOperationTableau AOption) override;
  void ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  [[nodiscard]] TRef<IResultat> ModifierJoursParSemaineMaximumTableau(const TTableau& ATableau, int32_t AValeur,
                                                                      TypeOptionOperationTableau AOption) override;
  void ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  [[nodiscard]] TRef<IResultat> ModifierDemiJoursParSemaineMaximumTableau(const TTableau& ATableau, int32_t AValeur,
                                                                          TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> AjouterDiplomePreferentielTableau(const TTableau& ATableau, uint32_t ANumeroDiplome,
                                                                  TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) override;
  [[nodiscard]] TRef<IResultat> ModifierReceptionSMSTableau(const TTableau& ATableauRessources, bool AAvecReceptionSMS,
                                                            TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL) override;
  [[nodiscard]] TRef<IResultat> ModifierReceptionEMAILTableau(const TTableau& ATableauRessources,
                                                              bool AAvecReceptionEMAIL,
                                                              TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerDiplomePreferentielTableau(const TTableau& ATableau, uint32_t ANumeroDiplome,
                                                                    TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierCoutParDefaut(uint32_t ANumeroRessource, uint32_t ANumeroCout) override;
  [[nodiscard]] TRef<IResultat> ModifierCoutParDefautTableau(const TTableau& ATableau, uint32_t ANumeroCout,
                                                             TypeOptionOperationTableau AOption) override;
  void ModifierIdentifiantCAS(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiantCAS) override;
  [[nodiscard]] TRef<IResultat> EffacerIdentifiantCASTableau(const TTableau& ATableauRessources,
                                                             TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> AffecterCoutPromo(uint32_t ANumeroRessource, const TTableau& ATableauPromo,
                                                  const TTableau& ATableauCout) override;
  [[nodiscard]] TRef<IResultat> AffecterCoutPromoTableau(const TTableau& ATableauProfs, const TTableau& ATableauPromo,
                                                         const TTableau& ATableauCout,
                                                         TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerAffectationsCoutPromo(uint32_t ANumeroRessource) override;

  // The classes, TDs and options met in the teacher's courses (parent courses aside), and the subjects of those
  // courses, as sets.
  std::vector<uint32_t> PromotionsEnseignees(uint32_t AProfesseur);
  std::vector<uint32_t> MatieresEnseignees(uint32_t AProfesseur);

 protected:
  void DefinirProxies() override;

 private:
  // TResultatBaseDroitsInsuffisants without DroitModifierProfesseurs.
  static void VerifierDroit();
  // For a call entered from the network, the remote guard.
  void VerifierGarde() const;
  // The article may be modified; its record.
  TypeRessource LireModifiable(uint32_t ANumeroRessource);
  // The record of a teacher (TResultatBaseContexteIncorrect for another genre), after the right and the check.
  TypeRessource LireProfesseur(uint32_t ANumeroRessource);
  void Ecrire(uint32_t ANumeroRessource, const TypeRessource& ARessource);
  // The teacher check, AModifier on the record, written when it answers true.
  template <class F>
  void ModifierSiChange(uint32_t ANumeroRessource, F&& AModifier);
  // TResultatBaseContexteIncorrect when AValeur is above AMaximum.
  static void VerifierBorne(int64_t AValeur, int64_t AMaximum);
  // The teacher's status record.
  TypeStatutProfesseur Statut(const TypeRessource& ARessource);
  // The building blocks, unchecked.
  uint32_t CreerQuotites(uint32_t AProfesseur);
  uint32_t QuotitesDe(uint32_t AProfesseur);
  void QuotiteHebdomadaire(uint32_t AProfesseur, uint32_t AQuotite, const TypeDomaine& ADomaineFiltre);
  void RepartirQuotites(uint32_t AProfesseur);
  void SupprimerQuotites(uint32_t AProfesseur);
  void SupprimerCoutsPromo(uint32_t AProfesseur);
  // One teacher-diploma pair added (when missing).
  void AjouterDiplome(uint32_t AProfesseur, uint32_t ADiplome);
  [[nodiscard]] TRef<IResultat> AffecterMatieresEnseignees(uint32_t AProfesseur, TypeOptionOperationTableau AOption);
  // The reception flag AChamp, refused (answered AResultat) without its channel AContact.
  template <class R>
  [[nodiscard]] TRef<IResultat> ModifierReception(uint32_t ANumeroRessource, bool AAvec, bool TypeRessource::*AChamp,
                                                  bool (*ASansContact)(const TypeRessource&));

  TRef<TGardeAppelsDistants> FGarde;
};

}  // namespace korvo
