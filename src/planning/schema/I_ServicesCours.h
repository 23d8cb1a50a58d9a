// The course, partition, resource, student, subject and programme-content services of a planning base as the domain
// routines call them, reached through the base's invocable-proxy list (ServiceCours, ServicePartition,
// ServiceRessource, ServiceEleve, ServiceMatiere, ServiceProgrammeContenu),
// and the course-batch event raised on the base's multicast at the end of a batch of course operations. Each service
// operation is a change of the base in one transaction and may raise; the batch operations (names ending in Tableau,
// and Fractionner) answer a result that tells whether an item failed. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/Type_Cours.h"
#include "planning/schema/Type_MobiliteCours.h"
#include "serialisation/Resultat.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/I_Disponibilites.h"
#include "tables/BaseXi.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

using TypeTableauCours = std::vector<uint32_t>;

// A resource of a course to create and the weeks it takes part in.
struct TypeRessourceEtDomaine {
  uint32_t NumeroRessource = 0;
  TypeDomaine Domaine;
};

class IServiceCours : public virtual IInterface {
  KORVO_INTERFACE(IServiceCours, "{6F3A9C2E-81D4-4B57-A0E6-3C95D17B24F8}")
 public:
  // A course of that subject and duration with its resources; answers its number (0 when none was created).
  virtual uint32_t Creer(uint32_t ANumeroMatiere, int32_t ADuree,
                         const std::vector<TypeRessourceEtDomaine>& ARessources, bool AEstVariable, bool AEstMobile,
                         bool AEstCumulable, int32_t ANombreSemaine, const TypeDomaine& ADomaineCours,
                         const TypeDomaine& ADomainePotentiel, const std::vector<uint32_t>& AOptionOrdre) = 0;
  virtual void AffecterCursus(uint32_t ACours, uint32_t ACursus, uint32_t AModule) = 0;
  // The changes of one field over the weeks given: the courses changed (or split off) in ATableauCoursDest.
  virtual TRef<IResultat> ModifierPonderationTableau(const TypeTableauCours& ATableauCours, uint32_t APonderation,
                                                     const TypeDomaine& ADomaine, TypeTableauCours& ATableauCoursDest,
                                                     TypeOptionOperationTableau AOption) = 0;
  virtual TRef<IResultat> ModifierTypologieTableau(const TypeTableauCours& ATableauCours, uint32_t ATypologie,
                                                   const TypeDomaine& ADomaine, TypeTableauCours& ATableauCoursDest,
                                                   TypeOptionOperationTableau AOption) = 0;
  virtual TRef<IResultat> ModifierSiteTableau(const TypeTableauCours& ATableauCours, uint32_t ASite,
                                              const TypeDomaine& ADomaine, TypeTableauCours& ATableauCoursDest,
                                              TypeOptionOperationTableau AOption) = 0;
  virtual TRef<IResultat> ModifierMemoTableau(const TypeTableauCours& ATableauCours, const std::string& ATexte,
                                              const TypeDomaine& ADomaine, TypeTableauCours& ATableauCoursDest,
                                              TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierProtection(uint32_t ACours, TypeProtectionAcces AProtection, uint32_t ACopieUtilisateur) = 0;
  virtual void MAJRelationsCoursPourPere(uint32_t ACours) = 0;
  // Places (or unplaces) the course; answers the course that holds the place (the course itself unless split).
  virtual uint32_t ModifierPlace(uint32_t ACours, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                                 bool AForcerSurBleu, bool AForcerSurRouge, bool APlacerSurFerie,
                                 bool AVerrouillageActif, const TypeDomaine& ADomaineTraite,
                                 bool AAbandonnerHorsFractionnement, const TypeDomaine& ADomaineSelfGenantFixe) = 0;
  virtual TRef<IResultat> DepositionnerTableau(const TypeTableauCours& ATableauCours, bool AVerrouillageActif,
                                               const TypeDomaine& ADomaine, uint32_t AMotifAnnulation,
                                               TypeTableauCours& ATableauCoursDest,
                                               TypeOptionOperationTableau AOption) = 0;
  virtual TRef<IResultat> RemplacerRessourcesPourTableau(const TypeTableauCours& ATableauCours,
                                                         TypeTableauCours& ATableauCoursDest,
                                                         uint32_t AAncienneRessource,
                                                         const std::vector<uint32_t>& ANouvellesRessources,
                                                         const TypeDomaine& ADomaine, bool AAffectationPartielle,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual TRef<IResultat> ModifierEffectifTableau(const TypeTableauCours& ATableauCours, int32_t AEffectif,
                                                  TypeOptionOperationTableau AOption) = 0;
  // Places from (APremierJour, APlaceJourDebut) to (ADernierJour, APlaceJourFin), each day's place within the day.
  virtual void AjouterUneDisponibilite(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                       int32_t APremierJour, int32_t APlaceJourDebut, int32_t ADernierJour,
                                       int32_t APlaceJourFin) = 0;
  virtual void EnleverUneDisponibilite(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                       int32_t APremierJour, int32_t APlaceJourDebut, int32_t ADernierJour,
                                       int32_t APlaceJourFin) = 0;
  virtual void SupprimerDisponibilitesDuGenre(uint32_t ACours, TypeGenreDisponibilite AGenre) = 0;
  virtual TRef<IResultat> SupprimerTableau(const TypeTableauCours& ATableauCours, const TypeDomaine& ADomaine,
                                           bool AVerrouillageActif, bool AAvecHistorique, uint32_t AMotifAnnulation,
                                           bool AForcerLesDroits, TypeOptionOperationTableau AOption) = 0;
  // Merges identical courses; ATableauCoursDest: the courses that remain in place of the given ones.
  virtual TRef<IResultat> CompacterTableau(const TypeTableauCours& ATableauCours, TypeTableauCours& ATableauCoursDest,
                                           TypeOptionOperationTableau AOption) = 0;
  // Splits the course at those weeks: ACoursDedans holds them, ACoursDehors the others (0 when none).
  virtual TRef<IResultat> Fractionner(uint32_t ACours, const TypeDomaine& ADomaineFraction, int32_t ANombreSemaines,
                                      uint32_t& ACoursDedans, uint32_t& ACoursDehors) = 0;
  // Answers the relation's number (0 when none was created).
  virtual uint32_t CreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine,
                                      bool ATesterSiRessourceProtegee) = 0;
  virtual void ModifierRelationCours(uint32_t ARelation, const TypeDomaine& ADomaine) = 0;
  virtual void SupprimerRelationCours(uint32_t ARelation, bool AAvecFils) = 0;
  virtual void ModifierAppelOblig(uint32_t ACours, bool AAppelOblig) = 0;
  // The weeks of the courses changed as the record says; ATableauCoursDest: the courses that result.
  virtual TRef<IResultat> ModifierDomainesTableau(const TypeTableauCours& ATableauCours,
                                                  const TypeParamModifExistenceCours& AParamModif, bool AAvecHistorique,
                                                  uint32_t ANumeroMotifAnnulation, TypeTableauCours& ATableauCoursDest,
                                                  int32_t& ANbCoursSupprimes, TypeOptionOperationTableau AOption) = 0;
  // The weeks in which the resource takes part in the courses changed as the record says.
  virtual TRef<IResultat> ModifierDomaineRessourceTableau(const TypeTableauCours& ATableauCours,
                                                          uint32_t ANumeroRessource,
                                                          const TypeParamModifDomaineRessource& AParamModif,
                                                          int32_t& ANbCoursModifies,
                                                          TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceCours() = default;
};

class IServicePartition : public virtual IInterface {
  KORVO_INTERFACE(IServicePartition, "{2C8E51B7-94A0-4F3D-B61C-7DA0E8F35C19}")
 public:
  // A partition of the class; answers its number (0 when none was created).
  virtual uint32_t Creer(const std::string& ANom, uint32_t AClasse) = 0;

 protected:
  ~IServicePartition() = default;
};

class IServiceRessource : public virtual IInterface {
  KORVO_INTERFACE(IServiceRessource, "{A4D07E63-5B19-4C8A-9E2F-60B3C7D81A45}")
 public:
  // The protections of the resources taken off for those user groups and users.
  virtual TRef<IResultat> EnleverProtectionsAuTableau(const std::vector<uint32_t>& ARessources,
                                                      const std::vector<uint32_t>& AGroupes,
                                                      const std::vector<uint32_t>& AUtilisateurs,
                                                      TypeOptionOperationTableau AOption) = 0;
  // Deletes the manual link between the two resources.
  virtual void SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) = 0;
  // Marks those weeks of the resource as modified (AAjout: added to its modified weeks).
  virtual void MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) = 0;

 protected:
  ~IServiceRessource() = default;
};

class IServiceEleve : public virtual IInterface {
  KORVO_INTERFACE(IServiceEleve, "{5E91C2A7-3D08-4F6B-8A14-C7B2E905D36F}")
 public:
  // Takes the student out of the resource (with its grades there when AAvecSuppressionNote).
  virtual TRef<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                               bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceEleve() = default;
};

class IServiceMatiere : public virtual IInterface {
  KORVO_INTERFACE(IServiceMatiere, "{C71B3E05-2A9F-4D68-8E14-5F0A92D6B3C7}")
 public:
  // A subject with that code, label and colour; answers its number (0 when none was created).
  virtual uint32_t Creer(const std::string& ACode, const std::string& ALibelle, TColor ACouleur) = 0;
  virtual void ModifierCode(uint32_t ANumeroMatiere, const std::string& ACode) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle) = 0;
  virtual void ModifierNomComplet(uint32_t ANumeroMatiere, const std::string& ANomComplet) = 0;
  virtual void ModifierIdentifiant(uint32_t ANumeroMatiere, const std::string& AIdentifiant) = 0;
  virtual void ModifierCoeff(uint32_t ANumeroMatiere, uint32_t ACoeff) = 0;
  virtual void ModifierMaxHeuresJour(uint32_t ANumeroMatiere, int32_t AMaxHeuresJour) = 0;
  virtual void ModifierMaxHeuresHebdo(uint32_t ANumeroMatiere, int32_t AMaxHeuresHebdo) = 0;

 protected:
  ~IServiceMatiere() = default;
};

class IServiceProgrammeContenu : public virtual IInterface {
  KORVO_INTERFACE(IServiceProgrammeContenu, "{8E4D2F61-B07A-4C39-9D52-A16C38E7F0B4}")
 public:
  // The content's order number; with AAvecInversion the content that held it takes the old one.
  virtual void ModifierNoOrdre(uint32_t ANumeroContenu, int32_t ANoOrdre, bool AAvecInversion) = 0;
  virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AContenus,
                                           TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceProgrammeContenu() = default;
};

// The service I of the base, from its invocable-proxy list; raises when the base has no list or the list does not
// hold the service.
template <class I>
TRef<I> ServiceDeBase(TBaseXi& ABase);
inline TRef<IServiceCours> ServiceCours(TBaseXi& ABase) { return ServiceDeBase<IServiceCours>(ABase); }
inline TRef<IServicePartition> ServicePartition(TBaseXi& ABase) { return ServiceDeBase<IServicePartition>(ABase); }
inline TRef<IServiceRessource> ServiceRessource(TBaseXi& ABase) { return ServiceDeBase<IServiceRessource>(ABase); }
inline TRef<IServiceEleve> ServiceEleve(TBaseXi& ABase) { return ServiceDeBase<IServiceEleve>(ABase); }
inline TRef<IServiceMatiere> ServiceMatiere(TBaseXi& ABase) { return ServiceDeBase<IServiceMatiere>(ABase); }
inline TRef<IServiceProgrammeContenu> ServiceProgrammeContenu(TBaseXi& ABase) {
  return ServiceDeBase<IServiceProgrammeContenu>(ABase);
}

KORVO_RS(ServicesCours, SansListeProxies, "La base n'a pas de liste de services");
KORVO_RS(ServicesCours, ServiceAbsent, "Service absent %s");

template <class I>
TRef<I> ServiceDeBase(TBaseXi& ABase) {
  TListeProxiesServicesInvocables* liste = ABase.ListeProxies();
  if (!liste) throw Exception(ServicesCours_RS_SansListeProxies);
  TRef<I> service = liste->GetService<I>();
  if (!service) throw Exception(Format(ServicesCours_RS_ServiceAbsent, {I::IID.EnChaine()}));
  return service;
}

// The course-batch event (no argument): raised on the base's multicast at the end of a batch of course operations.
struct TEvenementBatchCours {};
using TNotifBatchCours = void(const TEvenementBatchCours&);
inline TRef<IInvocateurMultiple<TNotifBatchCours>> InvocateurEvenementBatchCours(
    TGestionnaireInvocateursMultiples& AMulticast) {
  return AMulticast.GetInvocateur<TNotifBatchCours>();
}
inline TRef<IInvocateurMultiple<TNotifBatchCours>> GetEvenementBatchCours(TBaseXi& ABase) {
  return InvocateurEvenementBatchCours(ABase.Multicast());
}

}  // namespace korvo
