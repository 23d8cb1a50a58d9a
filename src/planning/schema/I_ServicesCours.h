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
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "bases/ResultatOperationTableau.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/Type_Cours.h"
#include "planning/schema/Type_DemandeReservation.h"
#include "planning/schema/Type_MobiliteCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Resultat.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/I_Disponibilites.h"
#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/BaseXi.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

using TypeTableauCours = std::vector<uint32_t>;

// A resource of a course to create and the weeks it takes part in.
struct TypeRessourceEtDomaine {
  uint32_t NumeroRessource = 0;
  TypeDomaine Domaine;
};

// The options of a course creation: a set of TypeOptionOrdreCours (value n at bit n).
enum TypeOptionOrdreCours : uint8_t { OOC_AutoriserCoursSansRessource };
BOOST_DESCRIBE_ENUM(TypeOptionOrdreCours, OOC_AutoriserCoursSansRessource)
using TypeOptionsOrdreCours = uint8_t;
constexpr TypeOptionsOrdreCours OptionOrdreCours(TypeOptionOrdreCours AOption) {
  return static_cast<TypeOptionsOrdreCours>(1u << static_cast<unsigned>(AOption));
}

// The outcome of one availability request of a resource or a course.
enum TypeResultatModificationDisponibilite : uint8_t { RMI_OK, RMI_Partielle, RMI_Protege, RMI_Erreur };
BOOST_DESCRIBE_ENUM(TypeResultatModificationDisponibilite, RMI_OK, RMI_Partielle, RMI_Protege, RMI_Erreur)

// The course service: its 63 operations in the order of the wire (methods 3 to 65). Every course, resource,
// subject, relation, protection, copy and cancellation parameter is an article number; the batch operations (names
// ending in Tableau) answer the batch result, and those with ATableauCoursDest the course each item ended on.
class IServiceCours : public virtual IInterface {
  KORVO_INTERFACE(IServiceCours, "{6F3A9C2E-81D4-4B57-A0E6-3C95D17B24F8}")
 public:
  using TTableau = std::vector<uint32_t>;
  // AListeDomaine[i]: the weeks of AListeRessource[i].
  virtual void Creer(uint32_t ANumeroMatiere, int32_t ADuree, const TTableau& AListeRessource,
                     const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours,
                     const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable,
                     TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) = 0;
  // The rooms the user may not take directly become booking requests (ATableauDemandeCrees).
  virtual void CreerPourReservationSalle(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                                         uint32_t ANumeroMatiere, int32_t ADuree, const TTableau& AListeRessource,
                                         const TDomaineDynArray& AListeDomaine, const TypeDomaine& ADomaineCours,
                                         TTableau& ATableauDemandeCrees, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> CreerAPartirAnnulationSeanceRattrapage(uint32_t ANumeroAnnulationCours,
                                                                               const TypeDomaine& ADomaineCreation,
                                                                               uint32_t& ANumeroCours) = 0;
  [[nodiscard]] virtual TRef<IResultat> CreerAPartirAnnulationRetablirSeance(
      uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineCreation, TypeEtatCours AEtat,
      bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, uint32_t& ANumeroCours) = 0;
  [[nodiscard]] virtual TRef<IResultat> DupliquerTableau(const TTableau& ATableauCours,
                                                         const TypeDomaine& ADomaineDeReference,
                                                         TTableau& ATableauCoursDupliques,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void AffecterCursus(uint32_t ACours, uint32_t ACursus, uint32_t AModule) = 0;
  virtual void AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine,
                                    bool AAppliquerType, bool AAppliquerProprietesPlacement) = 0;
  // The curriculum and module arrays are read in pairs, position by position.
  virtual void ModifierCursus(uint32_t ANumeroCours, const TTableau& ATableauCursusAjoutes,
                              const TTableau& AModulesAjoutes, const TTableau& ATableauCursusEnleves,
                              const TTableau& AModulesEnleves) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCursusTableau(
      const TTableau& ATableauCours, const TTableau& ATableauCursusAjoutes, const TTableau& AModulesAjoutes,
      const TTableau& ATableauCursusEnleves, const TTableau& AModulesEnleves, TypeOptionOperationTableau AOption) = 0;
  // The changes of one field over the weeks given: the courses changed (or split off) in ATableauCoursDest.
  [[nodiscard]] virtual TRef<IResultat> ModifierPonderationTableau(const TypeTableauCours& ATableauCours,
                                                                   uint32_t APonderation, const TypeDomaine& ADomaine,
                                                                   TypeTableauCours& ATableauCoursDest,
                                                                   TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPonderationT2Tableau(const TypeTableauCours& ATableauCours,
                                                                     uint32_t APonderation, const TypeDomaine& ADomaine,
                                                                     TypeTableauCours& ATableauCoursDest,
                                                                     TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierTypologieTableau(const TypeTableauCours& ATableauCours,
                                                                 uint32_t ATypologie, const TypeDomaine& ADomaine,
                                                                 TypeTableauCours& ATableauCoursDest,
                                                                 TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierSiteTableau(const TypeTableauCours& ATableauCours, uint32_t ASite,
                                                            const TypeDomaine& ADomaine,
                                                            TypeTableauCours& ATableauCoursDest,
                                                            TypeOptionOperationTableau AOption) = 0;
  virtual void CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre,
                               uint32_t ANumeroAdministre) = 0;
  virtual void SupprimerProtection(uint32_t ANumeroProtectionCours) = 0;
  virtual void SupprimerLesProtections(uint32_t ANumeroCours) = 0;
  virtual void ModifierProtection(uint32_t ACours, TypeProtectionAcces AProtection, uint32_t ACopieUtilisateur) = 0;
  virtual void MAJRelationsCoursPourPere(uint32_t ACours) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMemoTableau(const TypeTableauCours& ATableauCours,
                                                            const std::string& ATexte, const TypeDomaine& ADomaine,
                                                            TypeTableauCours& ATableauCoursDest,
                                                            TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMatiereTableauPere(const TTableau& ATableauCours,
                                                                   uint32_t ANumeroMatiere,
                                                                   TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMatiereTableau(const TTableau& ATableauCours, uint32_t ANumeroMatiere,
                                                               const TypeDomaine& ADomaineTraitement,
                                                               TTableau& ATableauCoursDest,
                                                               TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDureeTableau(const TTableau& ATableauCours, int32_t ADuree,
                                                             bool AParLeHaut, bool AAutoriseSurIndisp,
                                                             const TypeDomaine& ADomaineTraitement,
                                                             TTableau& ATableauCoursDest,
                                                             TypeOptionOperationTableau AOption) = 0;
  // Places (or unplaces) the course: ANumeroCoursDest holds the place (the course itself unless split; 0 when
  // refused), ANumeroCoursHorsPlacement the part left out.
  virtual void ModifierPlace(uint32_t ACours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement,
                             int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu,
                             bool AForcerSurRouge, bool APlacerSurFerie, bool AVerrouillageActif,
                             const TypeDomaine& ADomaineTraite, const TypeDomaine& ADomaineSelfGenantFixe,
                             bool ASupprimerCoursHorsFraction) = 0;
  virtual void ModifierPlaceReservation(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest,
                                        uint32_t& ANumeroCoursHorsPlacement, int32_t APlace, TypeEtatCours AEtat,
                                        const TypeDomaine& ADomaine, bool APlacementSurJourFerie,
                                        bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement,
                                        const TypeDomaine& ADomaineSelfGenantFixe,
                                        bool ASupprimerCoursHorsFraction) = 0;
  [[nodiscard]] virtual TRef<IResultat> DepositionnerTableau(const TypeTableauCours& ATableauCours,
                                                             bool AVerrouillageActif, const TypeDomaine& ADomaine,
                                                             uint32_t AMotifAnnulation,
                                                             TypeTableauCours& ATableauCoursDest,
                                                             TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> RendreNonPlacableTableau(const TTableau& ATableauCours,
                                                                 TTableau& ATableauCoursDest,
                                                                 TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> RendrePlacableTableau(const TTableau& ATableauCours,
                                                              TTableau& ATableauCoursDest,
                                                              TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> VerrouillerTableau(const TTableau& ATableauCours,
                                                           TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> VerrouillerJauneTableau(const TTableau& ATableauCours,
                                                                TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> DeverrouillerTableau(const TTableau& ATableauCours,
                                                             TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> RemplacerRessourcesPourTableau(
      const TypeTableauCours& ATableauCours, TypeTableauCours& ATableauCoursDest, uint32_t AAncienneRessource,
      const std::vector<uint32_t>& ANouvellesRessources, const TypeDomaine& ADomaine, bool AAffectationPartielle,
      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> RemplacerRessourcesEtModifierPlace(
      uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t ANumeroAncienneRessource,
      uint32_t ANumeroNouvellesRessources, const TypeDomaine& ADomaineTraitement, int32_t APlace,
      bool APlacementSurJourFerie, bool ALeVerrouillageEstActif) = 0;
  virtual void AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineAAjouter,
                                bool AAffectationPartielle) = 0;
  virtual void SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                   const TypeDomaine& ADomaineASoustraire, const TypeDomaine& ADomaineTraitement,
                                   bool ARemplacementRess) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierEffectifTableau(const TypeTableauCours& ATableauCours,
                                                                uint32_t AEffectif,
                                                                TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierStatusExportTavironTableau(
      const TTableau& ATableauCours, TypeStatusExportationTaviron AStatusExportTaviron,
      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierRegroupementTableau(const TTableau& ATableauCours,
                                                                    uint32_t ANumeroRegroupementCours,
                                                                    TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierRespecterPausesTableau(const TTableau& ATableauCours,
                                                                       bool ARespecterPauses,
                                                                       TypeOptionOperationTableau AOption) = 0;
  // Places from (APremierJour, APlaceJourDebut) to (ADernierJour, APlaceJourFin), each day's place within the day.
  virtual void AjouterUneDisponibilite(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                       int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut,
                                       int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterUneDisponibiliteTableau(
      const TTableau& ATableauCours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine, int32_t APremierJour,
      int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
      int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverUneDisponibilite(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                       int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut,
                                       int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverUneDisponibiliteTableau(
      const TTableau& ATableauCours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine, int32_t APremierJour,
      int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
      int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) = 0;
  virtual void SupprimerDisponibilitesDuGenre(uint32_t ACours, TypeGenreDisponibilite AGenre) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const TypeTableauCours& ATableauCours,
                                                         const TypeDomaine& ADomaine, bool AForcerLesDroits,
                                                         bool AVerrouillageActif, bool AAvecHistorique,
                                                         uint32_t AMotifAnnulation,
                                                         TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroCours) = 0;
  // Merges identical courses; ATableauCoursDest: the courses that remain in place of the given ones.
  [[nodiscard]] virtual TRef<IResultat> CompacterTableau(const TypeTableauCours& ATableauCours,
                                                         TypeTableauCours& ATableauCoursDest,
                                                         TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> MettreAJourCompactabilite(uint32_t ANumeroCours) = 0;
  // Splits the course at those weeks: ACoursDedans holds them, ACoursDehors the others (0 when none).
  [[nodiscard]] virtual TRef<IResultat> Fractionner(uint32_t ACours, const TypeDomaine& ADomaineFraction,
                                                    int32_t ANombreSemaines, uint32_t& ACoursDedans,
                                                    uint32_t& ACoursDehors) = 0;
  virtual void AjouterGroupeDeSalles(uint32_t ANumeroCours, uint32_t ANumeroGroupeDeSalles,
                                     const TypeDomaine& ADomaine) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprietesPlacementTableau(const TTableau& ATableauCours,
                                                                           bool AFractionnable,
                                                                           TypeMobiliteCours AMobilite,
                                                                           TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMobiliteTableau(const TTableau& ATableauCours, bool AMobile,
                                                                TypeOptionOperationTableau AOption) = 0;
  // The weeks of the courses changed as the record says; ATableauCoursDest: the courses that result.
  [[nodiscard]] virtual TRef<IResultat> ModifierDomainesTableau(const TypeTableauCours& ATableauCours,
                                                                const TypeParamModifExistenceCours& AParamModif,
                                                                bool AAvecHistorique, uint32_t ANumeroMotifAnnulation,
                                                                TypeTableauCours& ATableauCoursDest,
                                                                int32_t& ANbCoursSupprimes,
                                                                TypeOptionOperationTableau AOption) = 0;
  // The weeks in which the resource takes part in the courses changed as the record says.
  [[nodiscard]] virtual TRef<IResultat> ModifierDomaineRessourceTableau(
      const TypeTableauCours& ATableauCours, uint32_t ANumeroRessource,
      const TypeParamModifDomaineRessource& AParamModif, int32_t& ANbCoursModifies,
      TypeOptionOperationTableau AOption) = 0;
  // ANumeroCree: the relation (0 when none was created).
  virtual void CreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine,
                                  bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) = 0;
  virtual void ModifierRelationCours(uint32_t ARelation, const TypeDomaine& ADomaine) = 0;
  virtual void SupprimerRelationCours(uint32_t ARelation, bool AAvecFils) = 0;
  virtual void SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) = 0;
  virtual void RegrouperCoursSimpleDansCoursPere(const TTableau& ATableauCours, bool AEstVariable, bool AEstMobile,
                                                 bool AEstCumulable, uint32_t& ANumeroCree) = 0;
  virtual void RegrouperSimpleOuFilsDansPere(const TTableau& ATableauCours, uint32_t& ANumeroPere) = 0;
  virtual void ModifierAppelOblig(uint32_t ACours, bool AAppelOblig) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierAppelObligTableau(const TTableau& ATableauCours, bool AAppelOblig,
                                                                  TypeOptionOperationTableau AOption) = 0;
  virtual void Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine1,
                        const TypeDomaine& ADomaine2, bool ALeVerrouillageEstActif, uint32_t& ANumeroCoursPermuter1,
                        uint32_t& ANumeroCoursPermuter2) = 0;
  virtual void NommerRegroupement(uint32_t ANumeroCours, const TypeDomaine& ADomaine, const std::string& ALibelle,
                                  TColor ACouleur, uint32_t& ANumeroGroupe) = 0;

 protected:
  ~IServiceCours() = default;
};
KORVO_INVOCABLE(
    IServiceCours,
    (Creer, ANumeroMatiere, ADuree, AListeRessource, AListeDomaine, AEstVariable, ADomaineCours, ADomainePotentiel,
     ANombreSemaine, AEstMobile, AEstCumulable, AOptionOrdre, out ANumeroCree),
    (CreerPourReservationSalle, AGenreDemandeur, ANumeroDemandeur, ANumeroMatiere, ADuree, AListeRessource,
     AListeDomaine, ADomaineCours, out ATableauDemandeCrees, out ANumeroCree),
    (CreerAPartirAnnulationSeanceRattrapage, ANumeroAnnulationCours, ADomaineCreation, out ANumeroCours),
    (CreerAPartirAnnulationRetablirSeance, ANumeroAnnulationCours, ADomaineCreation, AEtat, APlacementSurJourFerie,
     ALeVerrouillageEstActif, out ANumeroCours),
    (DupliquerTableau, ATableauCours, ADomaineDeReference, out ATableauCoursDupliques, AOption),
    (AffecterCursus, ANumeroCours, ANumeroCursus, ANumeroModule),
    (AppliquerModeleCours, ANumeroCours, ANumeroModeleCours, ADomaine, AAppliquerType, AAppliquerProprietesPlacement),
    (ModifierCursus, ANumeroCours, ATableauCursusAjoutes, AModulesAjoutes, ATableauCursusEnleves, AModulesEnleves),
    (ModifierCursusTableau, ATableauCours, ATableauCursusAjoutes, AModulesAjoutes, ATableauCursusEnleves,
     AModulesEnleves, AOption),
    (ModifierPonderationTableau, ATableauCours, ANumeroPonderation, ADomaineTraitement, out ATableauCoursDest, AOption),
    (ModifierPonderationT2Tableau, ATableauCours, ANumeroPonderation, ADomaineTraitement, out ATableauCoursDest,
     AOption),
    (ModifierTypologieTableau, ATableauCours, ANumeroTypologie, ADomaineTraitement, out ATableauCoursDest, AOption),
    (ModifierSiteTableau, ATableauCours, ANumeroSite, ADomaineTraitement, out ATableauCoursDest, AOption),
    (CreerProtection, ANumeroCours, AGenreAdministre, ANumeroAdministre), (SupprimerProtection, ANumeroProtectionCours),
    (SupprimerLesProtections, ANumeroCours), (ModifierProtection, ANumeroCours, AProtection, ANumeroCopieUtilisateur),
    (MAJRelationsCoursPourPere, ANumeroCours),
    (ModifierMemoTableau, ATableauCours, AMemo, ADomaineTraitement, out ATableauCoursDest, AOption),
    (ModifierMatiereTableauPere, ATableauCours, ANumeroMatiere, AOption),
    (ModifierMatiereTableau, ATableauCours, ANumeroMatiere, ADomaineTraitement, out ATableauCoursDest, AOption),
    (ModifierDureeTableau, ATableauCours, ADuree, AParLeHaut, AAutoriseSurIndisp, ADomaineTraitement,
     out ATableauCoursDest, AOption),
    (ModifierPlace, ANumeroCours, out ANumeroCoursDest, out ANumeroCoursHorsPlacement, APlace, AEtat, ADomaine,
     AForcerSurBleu, AForcerSurRouge, APlacementSurJourFerie, ALeVerrouillageEstActif, ADomaineTraitement,
     ADomaineSelfGenantFixe, ASupprimerCoursHorsFraction),
    (ModifierPlaceReservation, ANumeroCours, out ANumeroCoursDest, out ANumeroCoursHorsPlacement, APlace, AEtat,
     ADomaine, APlacementSurJourFerie, ALeVerrouillageEstActif, ADomaineTraitement, ADomaineSelfGenantFixe,
     ASupprimerCoursHorsFraction),
    (DepositionnerTableau, ATableauCours, ALeVerrouillageEstActif, ADomaineTraitement, ANumeroMotifAnnulation,
     out ATableauCoursDest, AOption),
    (RendreNonPlacableTableau, ATableauCours, out ATableauCoursDest, AOption),
    (RendrePlacableTableau, ATableauCours, out ATableauCoursDest, AOption),
    (VerrouillerTableau, ATableauCours, AOption), (VerrouillerJauneTableau, ATableauCours, AOption),
    (DeverrouillerTableau, ATableauCours, AOption),
    (RemplacerRessourcesPourTableau, ATableauCoursSource, out ATableauCoursDest, ANumeroAncienneRessource,
     ATableauNouvellesRessources, ADomaineTraitement, AAffectationPartielle, AOption),
    (RemplacerRessourcesEtModifierPlace, ANumeroCours, out ANumeroCoursDest, ANumeroAncienneRessource,
     ANumeroNouvellesRessources, ADomaineTraitement, APlace, APlacementSurJourFerie, ALeVerrouillageEstActif),
    (AjouterRessource, ANumeroCours, ANumeroRessource, ADomaineAAjouter, AAffectationPartielle),
    (SoustraireRessource, ANumeroCours, ANumeroRessource, ADomaineASoustraire, ADomaineTraitement, ARemplacementRess),
    (ModifierEffectifTableau, ATableauCours, AEffectif, AOption),
    (ModifierStatusExportTavironTableau, ATableauCours, AStatusExportTaviron, AOption),
    (ModifierRegroupementTableau, ATableauCours, ANumeroRegroupementCours, AOption),
    (ModifierRespecterPausesTableau, ATableauCours, ARespecterPauses, AOption),
    (AjouterUneDisponibilite, ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
     APlaceJourFin, out AResultat),
    (AjouterUneDisponibiliteTableau, ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
     APlaceJourFin, out ANbTotalementTraites, out ANbTraitesPartiellement, out ANbProteges, AOption),
    (EnleverUneDisponibilite, ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
     APlaceJourFin, out AResultat),
    (EnleverUneDisponibiliteTableau, ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
     APlaceJourFin, out ANbTotalementTraites, out ANbTraitesPartiellement, out ANbProteges, AOption),
    (SupprimerDisponibilitesDuGenre, ANumeroCours, AGenre),
    (SupprimerTableau, ATableauCours, ADomaineTraitement, AForcerLesDroits, ALeVerrouillageEstActif, AAvecHistorique,
     ANumeroMotifAnnulation, AOption),
    (Supprimer, ANumeroCours), (CompacterTableau, ATableauCours, out ATableauCoursDest, AOption),
    (MettreAJourCompactabilite, ANumeroCours),
    (Fractionner, ANumeroCours, ADomaineScission, ANbSemainesScission, out ANumeroCoursDansFraction,
     out ANumeroCoursHorsFraction),
    (AjouterGroupeDeSalles, ANumeroCours, ANumeroGroupeDeSalles, ADomaine),
    (ModifierProprietesPlacementTableau, ATableauCours, AFractionnable, AMobilite, AOption),
    (ModifierMobiliteTableau, ATableauCours, AMobile, AOption),
    (ModifierDomainesTableau, ATableauCours, AParamModif, AAvecHistorique, ANumeroMotifAnnulation,
     out ATableauCoursDest, out ANbCoursSupprimes, AOption),
    (ModifierDomaineRessourceTableau, ATableauCours, ANumeroRessource, AParamModif, out ANbCoursModifies, AOption),
    (CreerRelationCours, ANumeroCours, ANumeroRessource, ADomaine, ATesterSiRessourceProtegee, out ANumeroCree),
    (ModifierRelationCours, ANumeroRelationCours, ADomaine),
    (SupprimerRelationCours, ANumeroRelationCours, AAussiLesFils),
    (SupprimerRelationCoursPourRessource, ANumeroCours, ANumeroRessource),
    (RegrouperCoursSimpleDansCoursPere, ATableauCours, AEstVariable, AEstMobile, AEstCumulable, out ANumeroCree),
    (RegrouperSimpleOuFilsDansPere, ATableauCours, out ANumeroPere), (ModifierAppelOblig, ANumeroCours, AAppelOblig),
    (ModifierAppelObligTableau, ATableauCours, AAppelOblig, AOption),
    (Permuter, ANumeroCours, ANumeroCours2, ADomaine1, ADomaine2, ALeVerrouillageEstActif, out ANumeroCoursPermuter1,
     out ANumeroCoursPermuter2),
    (NommerRegroupement, ANumeroCours, ADomaine, ALibelle, ACouleur, out ANumeroGroupe));

// The partitions of classes, whole, in wire order. A batch records each element under its own table: the classes
// of the class batches under the resource table, the partitions under the partition table.
class IServicePartition : public virtual IInterface {
  KORVO_INTERFACE(IServicePartition, "{8D5193C2-0D77-40F7-81B5-27C99611F202}")
 public:
  // A partition of the class (TResultatBaseContexteIncorrect for another genre); the class's partitions recoloured.
  virtual void Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> CreerPourTableauClasse(const std::string& ANom,
                                                               const std::vector<uint32_t>& ATableauClasse,
                                                               TypeOptionOperationTableau AOption) = 0;
  // The partitions of the first class, with their parts and the links between those parts, created again for the
  // second; answers nil.
  [[nodiscard]] virtual TRef<IResultat> DupliquerDeLaPromotion(uint32_t ANumeroClasseADupliquer,
                                                               uint32_t ANumeroClasseDupliquee) = 0;
  virtual void ModifierNom(uint32_t ANumeroPartition, const std::string& ANom) = 0;
  // The partition of each class named AAncienNom renamed (TResultatBaseArticleInexistant for a class without one).
  [[nodiscard]] virtual TRef<IResultat> ModifierNomPourTableauClasses(const std::vector<uint32_t>& ATableauClasse,
                                                                      const std::string& AAncienNom,
                                                                      const std::string& ANouveauNom,
                                                                      TypeOptionOperationTableau AOption) = 0;
  // The partition's parts deleted; the partition too when named or when its class is being deleted
  // (ASurSuppressionPromotion).
  virtual void Supprimer(uint32_t ANumeroPartition, bool ASurSuppressionPromotion) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPartitions,
                                                         bool ASurSuppressionPromotion,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServicePartition() = default;
};
KORVO_INVOCABLE(IServicePartition, (Creer, ANom, ANumeroClasse, out ANumeroCree),
                (CreerPourTableauClasse, ANom, ATableauClasse, AOption),
                (DupliquerDeLaPromotion, ANumeroClasseADupliquer, ANumeroClasseDupliquee),
                (ModifierNom, ANumeroPartition, ANom),
                (ModifierNomPourTableauClasses, ATableauClasse, AAncienNom, ANouveauNom, AOption),
                (Supprimer, ANumeroPartition, ASurSuppressionPromotion),
                (SupprimerTableau, ATableauPartitions, ASurSuppressionPromotion, AOption));

// The resource service (teachers, groups, classes, TDs, options, rooms): its 61 operations in the order of the
// wire (methods 3 to 63). Every resource, subject, partition, calendar, copy and protection parameter is an article
// number; the batch operations (names ending in Tableau, DuTableau, AuTableau) answer the batch result.
class IServiceRessource : public virtual IInterface {
  KORVO_INTERFACE(IServiceRessource, "{32B01E50-A3AD-4153-90CA-120E403F01B4}")
 public:
  using TTableau = std::vector<uint32_t>;
  virtual void CreerRessource(TypeGenreRessource AGenre, const std::string& ACode, const std::string& ANom,
                              const std::string& APrenom, TColor ACouleur, uint32_t ANumeroPartition,
                              bool ACreerRelationsTDs, uint32_t AEffectif, int32_t AApportAnnuel, bool APourDuplication,
                              uint32_t& ANumeroCree) = 0;
  virtual void Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> CreationAutomatiqueTDOptions(
      TColor ACouleur, bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, bool AHorsDecomptesHoraires,
      const std::string& AModeLeCode, const std::string& AModeLeNom, uint32_t ANombreACreer,
      const TTableau& ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart,
      TypeOptionOperationTableau AOption, TTableau& ATableauResultat) = 0;
  virtual void AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterLiensAvecTableau(const TTableau& ATableauRessources,
                                                                uint32_t ANumeroRessource, int32_t& ANbLiensCrees,
                                                                TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierLibelleLong(uint32_t ANumeroRessource, const std::string& ALibelle) = 0;
  virtual void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource,
                              uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterMatiereAuTableau(const TTableau& ATableauRessources,
                                                                uint32_t ANumeroMatiere,
                                                                TypeGenreRessource AGenreRessource,
                                                                uint32_t ANumeroMatierePerso,
                                                                TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterProtectionsAuTableau(const TTableau& ATableauRessources,
                                                                    const TTableau& ATableauGroupes,
                                                                    const TTableau& ATableauUsers,
                                                                    TypeOptionOperationTableau AOption) = 0;
  // The whole record; its Ident stays the stored one.
  virtual void Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) = 0;
  virtual void ModifierNom(uint32_t ANumeroRessource, const std::string& ANom) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierNomTableau(const TTableau& ATableauRessources, const std::string& ANom,
                                                           TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCode(uint32_t ANumeroRessource, const std::string& ACode) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCodeTableau(const TTableau& ATableauRessources,
                                                            const std::string& ACode,
                                                            TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCouleurTableau(const TTableau& ATableauRessources, TColor ACouleur,
                                                               TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierMaxHeuresJour(uint32_t ANumeroRessource, int32_t AMaxHeuresJour) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMHJDuTableau(const TTableau& ATableauRessources, int32_t AMaxHeuresJour,
                                                             TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMHHDuTableau(const TTableau& ATableauRessources,
                                                             int32_t AMaxHeuresHebdo,
                                                             TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, int32_t AMaxHeuresHebdo) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierEffectifDuTableau(const TTableau& ATableauRessources, int32_t AEffectif,
                                                                  TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierEffectifSaisi(uint32_t ANumeroRessource, int32_t AEffectif) = 0;
  virtual void ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPublicationTableau(const TTableau& ATableauRessources, bool AEstPublie,
                                                                   TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                   uint32_t ANumeroCopieUtilisateur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierAccesLimiteTableau(const TTableau& ATableauRessources,
                                                                   TypeProtectionAcces AProtection,
                                                                   uint32_t ANumeroCopieUtilisateur,
                                                                   TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCalendrierDuTableau(const TTableau& ATableauRessources,
                                                                    uint32_t ANumeroCalendrier,
                                                                    TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprioTableau(const TTableau& ATableauRessources,
                                                               uint32_t ANumeroCopieUtilisateur,
                                                               TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierIdentifiant(uint32_t ANumeroRessource, const std::string& AIdentifiant) = 0;
  // Those weeks added to (AAjout) or taken off the resource's modified weeks.
  virtual void MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) = 0;
  virtual void ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                                    bool AUniquement) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMatierePersoDuTableau(const TTableau& ATableauRessources,
                                                                      uint32_t ANumeroMatiere,
                                                                      uint32_t ANumeroMatierePerso, bool AUniquement,
                                                                      TypeOptionOperationTableau AOption) = 0;
  // Days are grid columns, places places of the day, both from 0; APlaceJourFin inclusive.
  [[nodiscard]] virtual TRef<IResultat> AjouterUneDisponibilite(uint32_t ANumeroRessource,
                                                                TypeGenreDisponibilite AGenreDispo,
                                                                const TypeDomaine& ADomaine, int32_t APremierJour,
                                                                int32_t ADernierJour, int32_t APlaceJourDebut,
                                                                int32_t APlaceJourFin,
                                                                TypeResultatModificationDisponibilite& AResultat) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterUneDisponibiliteAuTableau(
      const TTableau& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
      int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin,
      int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> RecupererDisponibilitesDeClasseMere(const TTableau& ATableauRessource,
                                                                            TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0(
      uint32_t ANumeroRessourceScr, uint32_t ANumeroRessourceDest) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterPartitionsAuTableau(const TTableau& ATableauRessources,
                                                                   const TTableau& ATableauPartition,
                                                                   TypeOptionOperationTableau AOption) = 0;
  virtual void Supprimer(uint32_t ANumeroRessource) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const TTableau& ATableauRessources,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) = 0;
  // Deletes the manual link between the two resources.
  virtual void SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerLiensAvecTableau(const TTableau& ATableauRessources,
                                                                  uint32_t ANumeroRessource,
                                                                  TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource,
                                                              TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                              uint32_t ANumeroMatiere) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource,
                                                                 TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverMatieresAuTableau(const TTableau& ATableauRessources,
                                                                 const TTableau& ATableauMatieres,
                                                                 TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverProtections(uint32_t ANumeroRessource, const TTableau& ATableauGroupes,
                                                           const TTableau& ATableauUsers,
                                                           TypeOptionOperationTableau AOption) = 0;
  // The protections of the resources taken off for those user groups and users.
  [[nodiscard]] virtual TRef<IResultat> EnleverProtectionsAuTableau(const TTableau& ATableauRessources,
                                                                    const TTableau& ATableauGroupes,
                                                                    const TTableau& ATableauUsers,
                                                                    TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverUneDisponibilite(uint32_t ANumeroRessource,
                                                                TypeGenreDisponibilite AGenreDispo,
                                                                const TypeDomaine& ADomaine, int32_t APremierJour,
                                                                int32_t ADernierJour, int32_t APlaceJourDebut,
                                                                int32_t APlaceJourFin,
                                                                TypeResultatModificationDisponibilite& AResultat) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverUneDisponibiliteDuTableau(
      const TTableau& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
      int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin,
      int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
      TypeOptionOperationTableau AOption) = 0;
  // No result (nil) for a resource without protection.
  [[nodiscard]] virtual TRef<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource,
                                                                    TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> EffacerIdentifiantTableau(const TTableau& ATableauRessources,
                                                                  TypeOptionOperationTableau AOption) = 0;
  virtual void SupprimerProtection(uint32_t ANumeroProtectionRessource) = 0;
  virtual void ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiant) = 0;
  virtual void ModifierMotDePasse(uint32_t ANumeroRessource, const TypeMotDePasseChiffre& AMotDePasse,
                                  bool AMasquerMDP) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMotDePasseDuTableau(const TTableau& ATableauRessources,
                                                                    const TypeMotDePasseChiffre& AMotDePasse,
                                                                    bool AMasquerMDP,
                                                                    TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierPeriodeVeskDeporte(uint32_t ANumeroRessource, TypePeriodeVeskDeporte APeriodeVeskDeporte) = 0;
  [[nodiscard]] virtual TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableau& ATableau,
                                                                                int32_t ANbCaracteres,
                                                                                TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMemoTableau(const TTableau& ATableau, const std::string& AMemo,
                                                            TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierTelephoneTableau(const TTableau& ATableau,
                                                                 const std::string& ATelephone,
                                                                 TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceRessource() = default;
};
// The 61 operations of the resource service in wire order, for the interfaces that extend it.
#define KORVO_METHODES_SERVICE_RESSOURCE                                                                              \
  (CreerRessource, AGenre, ACode, ANom, APrenom, ACouleur, ANumeroPartition, ACreerRelationsTDs, AEffectif,           \
   AApportAnnuel, APourDuplication, out ANumeroCree),                                                                 \
      (Dupliquer, ANumeroRessource, ANumeroPartition, out ANumeroCree),                                               \
      (CreationAutomatiqueTDOptions, ACouleur, AAvecCodePromo, AAvecNomPromo, AAvecNomPartition,                      \
       AHorsDecomptesHoraires, AModeLeCode, AModeLeNom, ANombreACreer, ATableauPartitions, ACreerTD,                  \
       ATailleMaxDiplEtPart, AOption, out ATableauResultat),                                                          \
      (AjouterLien, ANumeroRessource1, ANumeroRessource2, out ANumeroCree),                                           \
      (AjouterLiensAvecTableau, ATableauRessources, ANumeroRessource, out ANbLiensCrees, AOption),                    \
      (ModifierLibelleLong, ANumeroRessource, ALibelle),                                                              \
      (AjouterMatiere, ANumeroRessource, ANumeroMatiere, AGenreRessource, out ANumeroRelationCreee,                   \
       ANumeroMatierePerso),                                                                                          \
      (AjouterMatiereAuTableau, ATableauRessources, ANumeroMatiere, AGenreRessource, ANumeroMatierePerso, AOption),   \
      (AjouterProtectionsAuTableau, ATableauRessources, ATableauGroupes, ATableauUsers, AOption),                     \
      (Modifier, ANumeroRessource, ARessource), (ModifierNom, ANumeroRessource, ANom),                                \
      (ModifierNomTableau, ATableauRessources, ANom, AOption), (ModifierCode, ANumeroRessource, ACode),               \
      (ModifierCodeTableau, ATableauRessources, ACode, AOption),                                                      \
      (ModifierCouleurTableau, ATableauRessources, ACouleur, AOption),                                                \
      (ModifierMaxHeuresJour, ANumeroRessource, AMaxHeuresJour),                                                      \
      (ModifierMHJDuTableau, ATableauRessources, AMaxHeuresJour, AOption),                                            \
      (ModifierMHHDuTableau, ATableauRessources, AMaxHeuresHebdo, AOption),                                           \
      (ModifierMaxHeuresHebdo, ANumeroRessource, AMaxHeuresHebdo),                                                    \
      (ModifierEffectifDuTableau, ATableauRessources, AEffectif, AOption),                                            \
      (ModifierEffectifSaisi, ANumeroRessource, AEffectif), (ModifierPublication, ANumeroRessource, AEstPublie),      \
      (ModifierPublicationTableau, ATableauRessources, AEstPublie, AOption),                                          \
      (ModifierAccesLimite, ANumeroRessource, AProtection, ANumeroCopieUtilisateur),                                  \
      (ModifierAccesLimiteTableau, ATableauRessources, AProtection, ANumeroCopieUtilisateur, AOption),                \
      (ModifierCalendrier, ANumeroRessource, ANumeroCalendrier),                                                      \
      (ModifierCalendrierDuTableau, ATableauRessources, ANumeroCalendrier, AOption),                                  \
      (ModifierProprio, ANumeroRessource, ANumeroCopieUtilisateur),                                                   \
      (ModifierProprioTableau, ATableauRessources, ANumeroCopieUtilisateur, AOption),                                 \
      (ModifierIdentifiant, ANumeroRessource, AIdentifiant),                                                          \
      (MettreAJourDomaineModifie, ANumeroRessource, AAjout, ADomaine),                                                \
      (ModifierMatierePerso, ANumeroRessource, ANumeroMatiere, ANumeroMatierePerso, AUniquement),                     \
      (ModifierMatierePersoDuTableau, ATableauRessources, ANumeroMatiere, ANumeroMatierePerso, AUniquement, AOption), \
      (AjouterUneDisponibilite, ANumeroRessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, \
       APlaceJourFin, out AResultat),                                                                                 \
      (AjouterUneDisponibiliteAuTableau, ATableauRessources, AGenreDispo, ADomaine, APremierJour, ADernierJour,       \
       APlaceJourDebut, APlaceJourFin, out ANbTotalementTraites, out ANbTraitesPartiellement, out ANbProteges,        \
       AOption),                                                                                                      \
      (RecupererDisponibilitesDeClasseMere, ATableauRessource, AOption),                                              \
      (DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0, ANumeroRessourceScr, ANumeroRessourceDest),               \
      (AjouterPartitionsAuTableau, ATableauRessources, ATableauPartition, AOption), (Supprimer, ANumeroRessource),    \
      (SupprimerTableau, ATableauRessources, AOption),                                                                \
      (SupprimerRelationsEntreLesRessources, ANumeroRessource1, ANumeroRessource2),                                   \
      (SupprimerLien, ANumeroRessource1, ANumeroRessource2),                                                          \
      (SupprimerLiensAvecTableau, ATableauRessources, ANumeroRessource, AOption),                                     \
      (SupprimerTousLesLiens, ANumeroRessource, AOption),                                                             \
      (EnleverMatiere, ANumeroRessource, AGenreRessource, ANumeroMatiere),                                            \
      (EnleverToutesLesMatieres, ANumeroRessource, AOption),                                                          \
      (EnleverMatieresAuTableau, ATableauRessources, ATableauMatieres, AOption),                                      \
      (EnleverProtections, ANumeroRessource, ATableauGroupes, ATableauUsers, AOption),                                \
      (EnleverProtectionsAuTableau, ATableauRessources, ATableauGroupes, ATableauUsers, AOption),                     \
      (EnleverUneDisponibilite, ANumeroRessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, \
       APlaceJourFin, out AResultat),                                                                                 \
      (EnleverUneDisponibiliteDuTableau, ATableauRessources, AGenreDispo, ADomaine, APremierJour, ADernierJour,       \
       APlaceJourDebut, APlaceJourFin, out ANbTotalementTraites, out ANbTraitesPartiellement, out ANbProteges,        \
       AOption),                                                                                                      \
      (EnleverToutesLesProtections, ANumeroRessource, AOption),                                                       \
      (EffacerIdentifiantTableau, ATableauRessources, AOption), (SupprimerProtection, ANumeroProtectionRessource),    \
      (ModifierIdentifiantConnexion, ANumeroRessource, AIdentifiant),                                                 \
      (ModifierMotDePasse, ANumeroRessource, AMotDePasse, AMasquerMDP),                                               \
      (ModifierMotDePasseDuTableau, ATableauRessources, AMotDePasse, AMasquerMDP, AOption),                           \
      (ModifierPeriodeVeskDeporte, ANumeroRessource, APeriodeVeskDeporte),                                            \
      (GenererAutomatiquementMotDePasseTableau, ATableau, ANbCaracteres, AOption),                                    \
      (ModifierMemoTableau, ATableau, AMemo, AOption), (ModifierTelephoneTableau, ATableau, ATelephone, AOption)
KORVO_INVOCABLE(IServiceRessource, KORVO_METHODES_SERVICE_RESSOURCE);

// The subjects, whole, in wire order. A batch records each element under the subject table.
class IServiceMatiere : public virtual IInterface {
  KORVO_INTERFACE(IServiceMatiere, "{732C38A1-BD26-4647-B21C-B8E4D4F44771}")
 public:
  // The code cut to 16 characters, the label to 30; the subject is incompatible with itself unless it is the
  // room-booking or the subject-to-be-chosen pseudo-subject.
  virtual void Creer(const std::string& ACode, const std::string& ALibelle, TColor ACouleur, uint32_t& ANumeroCree) = 0;
  // The fields an import sets, under the same cuts, ranges and identifier check as the single operations.
  virtual void ModifierChampsImportation(uint32_t ANumeroMatiere, const std::string& ACode, const std::string& ALibelle,
                                         const std::string& ALibelleLong, int32_t AMaxHeuresJour,
                                         int32_t AMaxHeuresHebdo, const std::string& AIdentifiant) = 0;
  virtual void ModifierCode(uint32_t ANumeroMatiere, const std::string& ACode) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle) = 0;
  virtual void ModifierNomComplet(uint32_t ANumeroMatiere, const std::string& ANomComplet) = 0;
  // A non-empty identifier held by any subject (this one included) is refused; empty clears it.
  virtual void ModifierIdentifiant(uint32_t ANumeroMatiere, const std::string& AIdentifiant) = 0;
  virtual void ModifierCoeff(uint32_t ANumeroMatiere, uint32_t ACoeff) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMHJDuTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                             int32_t AMaxHeuresJour,
                                                             TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMHHDuTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                             int32_t AMaxHeuresHebdo,
                                                             TypeOptionOperationTableau AOption) = 0;
  // From 0 to the base's places per day (per week).
  virtual void ModifierMaxHeuresJour(uint32_t ANumeroMatiere, int32_t AMaxHeuresJour) = 0;
  virtual void ModifierMaxHeuresHebdo(uint32_t ANumeroMatiere, int32_t AMaxHeuresHebdo) = 0;
  virtual void ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                               TColor ACouleur, TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierPublication(uint32_t ANumeroMatiere, bool AEstPublie) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPublicationTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                                   bool AEstPublie,
                                                                   TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierNonImprimable(uint32_t ANumeroMatiere, bool ANonImprimable) = 0;
  virtual void ModifierProprio(uint32_t ANumeroMatiere, uint32_t ANumeroCopieUtilisateur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                               uint32_t ANumeroCopieUtilisateur,
                                                               TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> EffacerIdentifiantTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                                  TypeOptionOperationTableau AOption) = 0;
  // Refused while a course or the booking history refers to the subject; otherwise the subject leaves its
  // programme associations, incompatibilities, curricula, families and resources, then is deleted, all or nothing.
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroMatiere) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceMatiere() = default;
};
KORVO_INVOCABLE(IServiceMatiere, (Creer, ACode, ALibelle, ACouleur, out ANumeroCree),
                (ModifierChampsImportation, ANumeroMatiere, ACode, ALibelle, ALibelleLong, AMaxHeuresJour,
                 AMaxHeuresHebdo, AIdentifiant),
                (ModifierCode, ANumeroMatiere, ACode), (ModifierLibelle, ANumeroMatiere, ALibelle),
                (ModifierNomComplet, ANumeroMatiere, ANomComplet), (ModifierIdentifiant, ANumeroMatiere, AIdentifiant),
                (ModifierCoeff, ANumeroMatiere, ACoeff),
                (ModifierMHJDuTableau, ATableauMatieres, AMaxHeuresJour, AOption),
                (ModifierMHHDuTableau, ATableauMatieres, AMaxHeuresHebdo, AOption),
                (ModifierMaxHeuresJour, ANumeroMatiere, AMaxHeuresJour),
                (ModifierMaxHeuresHebdo, ANumeroMatiere, AMaxHeuresHebdo), (ModifierCouleur, ANumeroMatiere, ACouleur),
                (ModifierCouleurTableau, ATableauMatieres, ACouleur, AOption),
                (ModifierPublication, ANumeroMatiere, AEstPublie),
                (ModifierPublicationTableau, ATableauMatieres, AEstPublie, AOption),
                (ModifierNonImprimable, ANumeroMatiere, ANonImprimable),
                (ModifierProprio, ANumeroMatiere, ANumeroCopieUtilisateur),
                (ModifierProprioTableau, ATableauMatieres, ANumeroCopieUtilisateur, AOption),
                (EffacerIdentifiantTableau, ATableauMatieres, AOption), (Supprimer, ANumeroMatiere),
                (SupprimerTableau, ATableauMatieres, AOption));

// The ordered contents of the programmes (a name once per programme; NoOrdre 1, 2, 3 ... within a programme), whole,
// in wire order. A batch records each element under the content table.
class IServiceProgrammeContenu : public virtual IInterface {
  KORVO_INTERFACE(IServiceProgrammeContenu, "{8E4D2F61-B07A-4C39-9D52-A16C38E7F0B4}")
 public:
  // At the programme's next position, one lesson, no description.
  virtual void Creer(uint32_t ANumeroProgramme, const std::string& ANom, uint32_t& ANumeroCree) = 0;
  // ANombre contents named ATexte followed by a blank and the next free numbers from 1; ANumerosCrees ascending.
  virtual void CreerXNouveaux(uint32_t ANumeroProgramme, uint32_t ANombre, const std::string& ATexte,
                              std::vector<uint32_t>& ANumerosCrees) = 0;
  // Each copy named "Cours" and the first free number of its programme, with the description, lessons and
  // documents of its source, at the programme's next position; the copies ascending.
  [[nodiscard]] virtual TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauProgrammeContenu,
                                                         std::vector<uint32_t>& ATableauProgrammeContenuDupliques,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierNom(uint32_t ANumeroProgrammeContenu, const std::string& ANomProgrammeContenu) = 0;
  virtual void ModifierDescription(uint32_t ANumeroProgrammeContenu,
                                   const std::string& ADescriptionProgrammeContenu) = 0;
  // The content's order number; with AAvecInversion the content that held it takes the old one (none: nothing
  // changes).
  virtual void ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu,
                               bool AAvecInversion) = 0;
  virtual void ModifierNbSeance(uint32_t ANumeroProgrammeContenu, int32_t ANbSeanceProgrammeContenu) = 0;
  // Each content with its document attachments; the later contents of its programme move down by one.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammeContenus,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceProgrammeContenu() = default;
};
KORVO_INVOCABLE(IServiceProgrammeContenu, (Creer, ANumeroProgramme, ANom, out ANumeroCree),
                (CreerXNouveaux, ANumeroProgramme, ANombre, ATexte, out ANumerosCrees),
                (DupliquerTableau, ATableauProgrammeContenu, out ATableauProgrammeContenuDupliques, AOption),
                (ModifierNom, ANumeroProgrammeContenu, ANomProgrammeContenu),
                (ModifierDescription, ANumeroProgrammeContenu, ADescriptionProgrammeContenu),
                (ModifierNoOrdre, ANumeroProgrammeContenu, ANoOrdreProgrammeContenu, AAvecInversion),
                (ModifierNbSeance, ANumeroProgrammeContenu, ANbSeanceProgrammeContenu),
                (SupprimerTableau, ATableauProgrammeContenus, AOption));

// The service I of the base, from its invocable-proxy list; raises when the base has no list or the list does not
// hold the service.
template <class I>
TRef<I> ServiceDeBase(TBaseXi& ABase);
inline TRef<IServiceCours> ServiceCours(TBaseXi& ABase) { return ServiceDeBase<IServiceCours>(ABase); }
inline TRef<IServicePartition> ServicePartition(TBaseXi& ABase) { return ServiceDeBase<IServicePartition>(ABase); }
inline TRef<IServiceRessource> ServiceRessource(TBaseXi& ABase) { return ServiceDeBase<IServiceRessource>(ABase); }
inline TRef<IServiceEleve> ServiceEleve(TBaseXi& ABase) { return ServiceDeBase<IServiceEleve>(ABase); }
inline TRef<IServiceEleve> GetServiceEleve(TBaseXi& ABase) { return ServiceDeBase<IServiceEleve>(ABase); }
inline TRef<IServiceMatiere> ServiceMatiere(TBaseXi& ABase) { return ServiceDeBase<IServiceMatiere>(ABase); }
inline TRef<IServiceMatiere> ServiceMatiere(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceMatiere>();
}
inline TRef<IServiceProgrammeContenu> ServiceProgrammeContenu(TBaseXi& ABase) {
  return ServiceDeBase<IServiceProgrammeContenu>(ABase);
}
inline TRef<IServiceProgrammeContenu> ServiceProgrammeContenu(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceProgrammeContenu>();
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
