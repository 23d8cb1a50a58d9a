// TServiceCours: the course service of a planning base (IServiceCours). Each operation opens the record of the last
// user operation on courses for the connected user's copy (held until it returns), checks its arguments, rights,
// protection and existence, works in a nested transaction of the call's, and journals the course changed. A call
// that enters from the network (through its proxy, argument bytes) is also held to the course-modification right,
// and refused on a protected course, by the operations whose in-process form tests no right. The operations of
// later families raise an exception naming the method. The sibling services it calls (booking requests, course
// groupings, subjects) are reached through the base's proxy list; the per-course check of the base verification
// through the contract below. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/services/ImplServiceZK_Donnee.h"

namespace korvo {

KORVO_RS(SupMatiere, ReservationSalles, "Réservation de salles");

// The per-course check of the base verification: the repair causes it finds on the course (none: the course is
// sound). Kept among the base's objects under this class; without one every course passes.
class TVerificationCours : public TObjet {
  KORVO_CLASSE(TVerificationCours, TObjet)
 public:
  virtual TypeCausesReparation CausesCours(uint32_t ACours) = 0;
};
// The base keeps the check (owned) from then on, replacing a previous one; nil takes it away.
void DefinirVerificationCours(TBaseXi& ABase, std::unique_ptr<TVerificationCours> AVerification);
TVerificationCours* VerificationCours(const TBaseXi& ABase);

// The booking-request service (its operations in wire order). Refusals raise
// TResultatBaseAnnulationTraitementAvecErreur, unless stated; the batches count them as failed elements.
class IServiceDemandeReservation : public virtual IInterface {
  KORVO_INTERFACE(IServiceDemandeReservation, "{37171724-D6A3-4923-8BB5-2DC4B572ABD8}")
 public:
  // The course is created with the resources that need no request (ATableauDomaine[i]: the weeks of
  // ATableauRessource[i]); one request per room to ask for, or one without a room for all weeks when there is none.
  virtual void CreerSansCourExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                                     const TypeDomaine& ADomaineCours, int32_t ADureeDemande, uint32_t ANumeroMatiere,
                                     uint32_t ANumeroSite, uint32_t ANumeroPeriodeCalendrier, TColor ACouleurMatiere,
                                     uint32_t ANumeroTypologie, int32_t AEffectif, int32_t APlace,
                                     TypeEtatLorsDemande AEtatLorsDemande,
                                     const std::vector<uint32_t>& ATableauRessource,
                                     const TDomaineDynArray& ATableauDomaine,
                                     const std::vector<uint32_t>& ATableauSousFamille,
                                     const std::string& ACommentaireDemandeur, uint32_t& ANumeroCoursCree,
                                     std::vector<uint32_t>& ATableauDemandeCrees) = 0;
  // One request per room of ATableauSalle (with its weeks) for the existing course.
  virtual void CreerAvecCoursExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                                      uint32_t ANumeroCours, uint32_t ANumeroSite, uint32_t ANumeroPeriodeCalendrier,
                                      uint32_t AEffectif, TypeEtatLorsDemande AEtatLorsDemande,
                                      const std::vector<uint32_t>& ATableauSalle,
                                      const TDomaineDynArray& ATableauDomaine,
                                      const std::vector<uint32_t>& ATableauSousFamille,
                                      const std::string& ACommentaireDemandeur,
                                      std::vector<uint32_t>& ATableauDemandeCrees) = 0;
  [[nodiscard]] virtual TRef<IResultat> CreerRelationReservationHistoriqueCoursRessource(
      uint32_t ANumeroDemandeReservationHistoriqueCours, uint32_t ANumeroRessource,
      const TypeDomaine& ADomaineRessource, uint32_t& ANumeroCree) = 0;
  // Recipients added to (taken from) waiting requests the connected user may handle.
  [[nodiscard]] virtual TRef<IResultat> AjouterDestinatairesTableau(
      const std::vector<uint32_t>& ATableauDemandeReservation, const std::vector<uint32_t>& ATableauCopieUtilisateur,
      const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerDestinatairesTableau(
      const std::vector<uint32_t>& ATableauDemandeReservation, const std::vector<uint32_t>& ATableauCopieUtilisateur,
      const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) = 0;
  // The requests take the state (a course's deletion refuses them); ANombreCoursProbleme counts the requests whose
  // course could not be deleted. AOnForce skips the permission test: from the network, for an administrator only.
  [[nodiscard]] virtual TRef<IResultat> ModifierEtatDemandeTableau(
      const std::vector<uint32_t>& ATableauDemandeReservation, TypeEtatDemandeReservation AEtatDemande,
      uint32_t ANumeroDemandeurProfesseur, bool AAvecSupprDuCoursPourAnnulation, int32_t& ANombreCoursProbleme,
      bool AOnForce, TypeOptionOperationTableau AOption) = 0;
  // The rooms first asked for added to each request's course.
  [[nodiscard]] virtual TRef<IResultat> CopierSallesDansCoursAssociePourTableau(
      const std::vector<uint32_t>& ATableauDemandeReservation, TypeOptionOperationTableau AOption) = 0;
  // The requests and what hangs off them; AOnForce skips the administrator and state tests (as above).
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                                         bool AOnForce, TypeOptionOperationTableau AOption) = 0;
  virtual void SupprimerDemandeReservationDestinataire(uint32_t ANumeroRelationDemandeReservationDestinataire) = 0;
  // Each occurrence of "<<CHAINEAREMPLACER>>" in AMotifTransfert receives the previous transfer text.
  [[nodiscard]] virtual TRef<IResultat> ModifierMotifTransfertTableau(
      const std::vector<uint32_t>& ATableauDemandeReservation, const std::string& AMotifTransfert,
      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterSalleDansCoursAssocie(uint32_t ANumeroDemandeReservation,
                                                                     uint32_t ANumeroSalle, const TypeDomaine& ADomaine,
                                                                     bool AAffectationPartielle) = 0;

 protected:
  ~IServiceDemandeReservation() = default;
};
KORVO_INVOCABLE(IServiceDemandeReservation,
                (CreerSansCourExistant, AGenreDemandeur, ANumeroDemandeur, ADomaineCours, ADureeDemande, ANumeroMatiere,
                 ANumeroSite, ANumeroPeriodeCalendrier, ACouleurMatiere, ANumeroTypologie, AEffectif, APlace,
                 AEtatLorsDemande, ATableauRessource, ATableauDomaine, ATableauSousFamille, ACommentaireDemandeur,
                 out ANumeroCoursCree, out ATableauDemandeCrees),
                (CreerAvecCoursExistant, AGenreDemandeur, ANumeroDemandeur, ANumeroCours, ANumeroSite,
                 ANumeroPeriodeCalendrier, AEffectif, AEtatLorsDemande, ATableauSalle, ATableauDomaine,
                 ATableauSousFamille, ACommentaireDemandeur, out ATableauDemandeCrees),
                (CreerRelationReservationHistoriqueCoursRessource, ANumeroDemandeReservationHistoriqueCours,
                 ANumeroRessource, ADomaineRessource, out ANumeroCree),
                (AjouterDestinatairesTableau, ATableauDemandeReservation, ATableauCopieUtilisateur,
                 ATableauCopieGroupeUtilisateur, AOption),
                (SupprimerDestinatairesTableau, ATableauDemandeReservation, ATableauCopieUtilisateur,
                 ATableauCopieGroupeUtilisateur, AOption),
                (ModifierEtatDemandeTableau, ATableauDemandeReservation, AEtatDemande, ANumeroDemandeurProfesseur,
                 AAvecSupprDuCoursPourAnnulation, out ANombreCoursProbleme, AOnForce, AOption),
                (CopierSallesDansCoursAssociePourTableau, ATableauDemandeReservation, AOption),
                (SupprimerTableau, ATableauDemandeReservation, AOnForce, AOption),
                (SupprimerDemandeReservationDestinataire, ANumeroRelationDemandeReservationDestinataire),
                (ModifierMotifTransfertTableau, ATableauDemandeReservation, AMotifTransfert, AOption),
                (AjouterSalleDansCoursAssocie, ANumeroDemandeReservation, ANumeroSalle, ADomaine,
                 AAffectationPartielle));

inline TRef<IServiceDemandeReservation> ServiceDemandeReservation(TBaseXi& ABase) {
  return ServiceDeBase<IServiceDemandeReservation>(ABase);
}
inline TRef<IServiceDemandeReservation> ServiceDemandeReservation(const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceDemandeReservation>();
}

// The course-grouping service (methods 3 and 4); the course service deletes a grouping its courses leave.
class IServiceRegroupementCours : public virtual IInterface {
  KORVO_INTERFACE(IServiceRegroupementCours, "{8B3E5D17-C2A4-4F69-9D05-71E4A6B2C3F8}")
 public:
  virtual void Creer(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  // Refused for a grouping still used by courses (TResultatBaseElementAffecteAAutreElement).
  virtual void Supprimer(uint32_t ANumeroRegroupementCours) = 0;

 protected:
  ~IServiceRegroupementCours() = default;
};
KORVO_INVOCABLE(IServiceRegroupementCours, (Creer, ANom, out ANumeroCree), (Supprimer, ANumeroRegroupementCours));

inline TRef<IServiceRegroupementCours> ServiceRegroupementCours(TBaseXi& ABase) {
  return ServiceDeBase<IServiceRegroupementCours>(ABase);
}
inline TRef<IServiceRegroupementCours> ServiceRegroupementCours(const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceRegroupementCours>();
}

// The subject routines kept with the course service.
// The label of the room-booking subject ("Réservation de salles" when the translation is empty).
std::string NomMatiereReservationSalles();
// The subject with that code and label made current; false (cursor unchanged) when none.
bool ChercherMatiereParCodeEtLibelle(TBaseXiZK& ABase, const std::string& ACode, const std::string& ALibelle);
// 0 for no label; else the subject of empty code with that label, created through the subject service when there
// is none (0 when that creation fails).
uint32_t TrouverOuCreerMatiere(TBaseXiZK& ABase, const std::string& ALibelle, TColor ACouleur);
// True when the subject is missing, may not be deleted, or is used by a course or a booking-request history.
bool MatiereEstUtilisee(TBaseXiZK& ABase, uint32_t AMatiere);

class TServiceCours : public TServiceDonnee, public virtual IServiceCours {
  KORVO_CLASSE(TServiceCours, TServiceDonnee)
  KORVO_INTERFACES(TServiceDonnee, IServiceCours)
 public:
  TServiceCours(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK);

  // The parameter serialisers of the interface's article numbers, on the shared description of IServiceCours.
  void DeclarerSerialisateursParametres();

  // ---- Shared routines ----
  void JournaliserOperationCours(TypeOperationUtilisateur AOperation, uint32_t ACours);
  // The creation core of Creer and CreerPourReservationSalle, in its own nested transaction; answers the course.
  uint32_t CreerCoursInterne(uint32_t ANumeroMatiere, int32_t ADuree, const TTableau& AListeRessource,
                             const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours,
                             const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile,
                             bool AEstCumulable);
  uint32_t CreerRelationParente(uint32_t APere, uint32_t AFils);
  void CopierRelationsCours(uint32_t ASource, uint32_t ACible, bool ATesterProtection, const TypeDomaine& ADomaine);
  void CopierProtectionsCours(uint32_t ASource, uint32_t ACible);
  void AffecterMemoCours(uint32_t ACours, const std::string& ATexte);
  void CreerMemoCours(uint32_t ACours, const std::string& ATexte);
  void ModifierMemoCours(uint32_t ACours, const std::string& ATexte);
  void SupprimerMemoCours(uint32_t ACours);
  // The cancelled lesson of the course on the weeks W (those the course holds), with its resources; answers it.
  uint32_t CreerAnnulationCours(uint32_t ACours, const TypeDomaine& W, uint32_t AMotif);
  // The weeks of the course on which the resource, or one it brings along, takes part (none for a multiple room).
  TypeDomaine SemainesRessourceDansCours(uint32_t ARessource, uint32_t ACours);
  // The parent's relations to the resource rebuilt, rank by rank, from its children's.
  void MAJRelationPerePourRessource(uint32_t APere, uint32_t ARessource);
  // The compactability of the course's family recomputed (a simple course: nothing); in the caller's transaction.
  void MettreAJourCompactabiliteCours(uint32_t ACours);

  // ---- Splitting, compaction and the deletion core (ImplServiceZK_CoursFractionnement.cpp) ----
  // Nil when the course may be split on the weeks D into a fraction of n weeks; else the refusal, not raised.
  [[nodiscard]] TRef<IResultat> VerifierFractionnable(const TypeCours& ALeCours, const TypeDomaine& D, int32_t n);
  // The split, in the caller's transaction: D loses the weeks handled, n the weeks given to the fraction. A refusal
  // is answered; whatever leaves it, treated weeks still within the course make the course itself the fraction.
  [[nodiscard]] TRef<IResultat> ScinderCours(uint32_t ACours, TypeDomaine& D, uint32_t& AHorsFraction,
                                             uint32_t& ADansFraction, int32_t& n);
  // A new child of the parent copying the source without the weeks W and k of its week count; answers it.
  uint32_t CreerFraction(uint32_t ASource, uint32_t APere, const TypeDomaine& W, int32_t k);
  void ReduireCoursDansFraction(uint32_t ACours, int32_t k, const TypeDomaine& W);
  // The booking requests of the course, and the links of its room relations, moved to the target.
  void DeplacerDemandesReservation(uint32_t ACours, uint32_t ACible);
  void DeplacerLiensDemandeReservation(uint32_t ACours, uint32_t ACible);
  // The course's family compacted (nothing while a placement is in progress); answers the course that remains.
  // AFusions, emptied first, maps each course that disappeared or survived to the course it ended in.
  uint32_t CompacterCours(uint32_t ACours, std::map<uint32_t, uint32_t>* AFusions = nullptr);
  // The source merged into the target when ComparerCours finds no difference; each merge in its own nested
  // transaction: a failed one leaves both as they were, is journaled, and answers false.
  bool FusionnerCours(uint32_t ACible, uint32_t ASource, uint32_t& AFusionne, TypeEnsembleCompactabilite& ADifferences);
  // The parent's fields rebuilt from its children's.
  void RecalculerCoursPere(uint32_t APere);
  // A child taken out of placement, then deleted with its dependents.
  void SupprimerCoursFusionne(uint32_t ACours);
  // The course and every article that refers to it, without checks, in the caller's transaction.
  void SupprimerCoursEtDependances(uint32_t ACours, bool AAussiLesFils);
  // The parent's weeks and week count from its children's, then its relations from theirs.
  void RecalculerDomainesPere(uint32_t APere);
  // The course's relations cut to its weeks (deleted when nothing is left).
  void RestreindreRelationsAuxSemainesDuCours(uint32_t ACours);
  // Test hook: called before the roll calls of a merged course move.
  std::function<void()> AvantDeplacementAppels;

  // ---- Deletion on weeks (ImplServiceZK_CoursSuppression.cpp) ----
  // One course of a deletion batch on the weeks D0, in its own nested transaction: a missing right (unless
  // AForcerDroits), a protection or a lock make the answer TResultatBaseSuppressionElementImpossible and roll the
  // item back; locked weeks are kept. The course disappears when no week is left, else loses the treated weeks.
  [[nodiscard]] TRef<IResultat> SupprimerCoursSurDomaine(uint32_t ACours, const TypeDomaine& D0, uint32_t AMotif,
                                                         bool AHistorique, bool ARecursif, bool AVerrouillage,
                                                         bool AForcerDroits);

  // ---- Week-set changes (ImplServiceZK_CoursSemaines.cpp) ----
  // One course's weeks changed, in its own nested transaction; AResultat: the course the change ended on, 0 when
  // the course was deleted. An empty request or a missing right: TResultatBaseModificationImpossible; a change
  // refused or that changes nothing: TResultatBaseAnnulationTraitementAvecErreur.
  void ModifierDomainesCours(uint32_t ACours, TypeParamModifExistenceCours P, uint32_t& AResultat, uint32_t AMotif,
                             bool AHistorique);
  // The change evaluated then made, in the caller's transaction; false when refused or when nothing changes.
  bool AppliquerChangementSemaines(uint32_t ACours, TypeParamModifExistenceCours& P, uint32_t& AResultat);
  // The new weeks written into the course's record and, with ARelations, into its relations.
  void AppliquerModifExistenceCours(uint32_t ACours, const TypeParamModifExistenceCours& P, bool ARelations);
  // The weeks of the record: each argument empty (or 0) leaves its field unchanged.
  static void AjusterDomainesCours(TypeCours& ALeCours, TypeDomaine DP, int32_t ANombre, TypeDomaine DC);
  // One relation gains AAjout (where its resource may take part) and loses ARetrait; a mobile or simple course's
  // relation left without a week is deleted.
  void ModifierDomaineRelation(uint32_t ARelation, const TypeDomaine& AAjout, const TypeDomaine& ARetrait);
  // The multiple room's relations to the course laid out again so that relation i holds the weeks with at least i
  // of its rooms; emptied relations are deleted as a week change deletes them.
  void RepartirSallesMultiples(uint32_t ACours, uint32_t ASalle, const TypeCours& ALeCours);

  // ---- Property batches (ImplServiceZK_CoursProprietes.cpp) ----
  // A field of the course: the check of the value, whether the course holds it, and its write.
  struct TChampCours {
    std::function<void()> Verifier;
    std::function<bool(const TypeCours&)> Tient;
    std::function<void(TypeCours&)> Ecrire;
  };
  // One course of a batch in its own nested transaction: every child of a parent (unless not evaluable), or the
  // course, changed on the treated weeks, then compacted; answers the course the change ended on.
  uint32_t ModifierUnCours(uint32_t ACours, const TChampCours& AChamp, const TypeDomaine& ADomaineTraitement);
  // The course split so that the treated weeks form a course of their own, which is changed; answers it.
  uint32_t ModifierCoursSurDomaine(uint32_t ACours, const TChampCours& AChamp, const TypeDomaine& ADomaineTraitement);
  // The field written into the course and, for a child, into its parents.
  void EcrireChampCours(uint32_t ACours, const TChampCours& AChamp);
  // The duration written (a placed course moves by ADecalage), the resources' placement data refreshed.
  void EcrireDureeCours(uint32_t ACours, int32_t ADuree, int32_t ADecalage);

  // ---- Placement, states and permutation (ImplServiceZK_CoursPlacement.cpp) ----
  // The placement of ModifierPlace in its own nested transaction: the refused weeks of the evaluation (unless
  // forced on red), then the course placed on ADomaine; ADest: the course that holds the place.
  void PlacerCours(uint32_t ACours, uint32_t& ADest, uint32_t& AHors, int32_t APlace, TypeEtatCours AEtat,
                   const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie,
                   bool AVerrouillage, const TypeDomaine& ATraitement, const TypeDomaine& ASelfGenantFixe,
                   bool ASupprimerHorsFraction);
  // One course taken out of the grid on the treated weeks, in its own nested transaction; answers the item's
  // result (a failure rolls it back), ADest the course deposed (0: none).
  [[nodiscard]] TRef<IResultat> DepositionnerUnCours(uint32_t ACours, bool AVerrouillage,
                                                     const TypeDomaine& ATraitement, uint32_t& ADest);
  // The fragment's weeks AAnciennes replaced by ANouvelles (its record, or its parent's potential weeks, and its
  // relations), in the caller's transaction.
  void EchangerDomaineFragment(uint32_t AFragment, const TypeDomaine& AAnciennes, const TypeDomaine& ANouvelles);

  // ---- Resource weeks of a course (ImplServiceZK_CoursRessources.cpp) ----
  // P adjusted to the course and resource (rights, potential and locked weeks, the weeks the resource is free on);
  // false when nothing is left to do.
  bool PreparerParamDomaineRessource(uint32_t ACours, uint32_t ARessource, TypeParamModifDomaineRessource& P);
  // The resource's weeks in one course that is not a parent (with its groups, or a group's members, and the rooms
  // of a multiple room), in the caller's transaction; false when refused.
  bool ModifierDomaineRessourceCours(uint32_t ACours, uint32_t ARessource, TypeParamModifDomaineRessource P);
  // The same in its own nested transaction; a refusal raises TResultatBaseModificationImpossible.
  bool ModifierDomaineRessourceCoursUnique(uint32_t ARessource, uint32_t ACours,
                                           const TypeParamModifDomaineRessource& P);
  // The course, or each child of a parent (the last child's answer), then the parent's relations rebuilt and the
  // course compacted.
  bool ModifierDomaineRessourceCourant(uint32_t ACours, uint32_t ARessource, const TypeParamModifDomaineRessource& P);
  // The potential weeks of the course, its parent's for a child (with AMobileSeulement, a mobile child only).
  TypeDomaine PotentielPourRessource(uint32_t ACours, const TypeCours& ALeCours, bool AMobileSeulement);
  // The weeks of ADomaine on which the resource is free to join the course.
  TypeDomaine SemainesLibresRessource(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine,
                                      uint32_t ARelationIgnoree);

  // ---- Courses from cancelled lessons (ImplServiceZK_CoursAnnulation.cpp) ----
  // A course made of the cancelled lesson on its weeks within ADomaine (the locked ones left out), with its
  // resources, values and, when its course still exists, that course's mobility, splitting, memo, roll-call
  // obligation and protections, then grouped with that course; answers the course that holds it (0 when none).
  // In the caller's transaction.
  uint32_t CreerDepuisAnnulation(uint32_t AAnnulation, const TypeDomaine& ADomaine);

  // ---- Resource replacement (ImplServiceZK_CoursRemplacement.cpp) ----
  // For each course in its own nested transaction: A's weeks within T given to N (A = 0: N added; N = 0: A
  // removed); a course that cannot change is rolled back and journaled. Answers the courses that failed.
  std::vector<uint32_t> RemplacerRessourceCoursParCours(uint32_t A, uint32_t N, bool ARemplacement, bool APartiel,
                                                        const TypeDomaine& T, std::vector<uint32_t>& AModifies,
                                                        const TTableau& ACours);
  // The same inside a placement bracket, then the courses changed compacted into AModifies (ascending).
  void RemplacerRessourceDansCours(uint32_t A, uint32_t N, bool APartiel, const TypeDomaine& T, TTableau& AModifies,
                                   const TTableau& ACours);

  // ---- IServiceCours ----
  void Creer(uint32_t ANumeroMatiere, int32_t ADuree, const TTableau& AListeRessource,
             const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours,
             const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable,
             TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) override;
  void CreerPourReservationSalle(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                                 uint32_t ANumeroMatiere, int32_t ADuree, const TTableau& AListeRessource,
                                 const TDomaineDynArray& AListeDomaine, const TypeDomaine& ADomaineCours,
                                 TTableau& ATableauDemandeCrees, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> CreerAPartirAnnulationSeanceRattrapage(uint32_t, const TypeDomaine&,
                                                                       uint32_t&) override;
  [[nodiscard]] TRef<IResultat> CreerAPartirAnnulationRetablirSeance(uint32_t, const TypeDomaine&, TypeEtatCours, bool,
                                                                     bool, uint32_t&) override;
  [[nodiscard]] TRef<IResultat> DupliquerTableau(const TTableau&, const TypeDomaine&, TTableau&,
                                                 TypeOptionOperationTableau) override;
  void AffecterCursus(uint32_t, uint32_t, uint32_t) override;
  void AppliquerModeleCours(uint32_t, uint32_t, const TypeDomaine&, bool, bool) override;
  void ModifierCursus(uint32_t, const TTableau&, const TTableau&, const TTableau&, const TTableau&) override;
  [[nodiscard]] TRef<IResultat> ModifierCursusTableau(const TTableau&, const TTableau&, const TTableau&,
                                                      const TTableau&, const TTableau&,
                                                      TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> ModifierPonderationTableau(const TTableau&, uint32_t, const TypeDomaine&, TTableau&,
                                                           TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> ModifierPonderationT2Tableau(const TTableau&, uint32_t, const TypeDomaine&, TTableau&,
                                                             TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> ModifierTypologieTableau(const TTableau&, uint32_t, const TypeDomaine&, TTableau&,
                                                         TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> ModifierSiteTableau(const TTableau&, uint32_t, const TypeDomaine&, TTableau&,
                                                    TypeOptionOperationTableau) override;
  // A child course, an administrator or a consultation-only user or group: the creation is cancelled (no error).
  void CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre,
                       uint32_t ANumeroAdministre) override;
  void SupprimerProtection(uint32_t ANumeroProtectionCours) override;
  void SupprimerLesProtections(uint32_t ANumeroCours) override;
  void ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection,
                          uint32_t ANumeroCopieUtilisateur) override;
  void MAJRelationsCoursPourPere(uint32_t ANumeroCours) override;
  [[nodiscard]] TRef<IResultat> ModifierMemoTableau(const TTableau&, const std::string&, const TypeDomaine&, TTableau&,
                                                    TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> ModifierMatiereTableauPere(const TTableau&, uint32_t,
                                                           TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> ModifierMatiereTableau(const TTableau&, uint32_t, const TypeDomaine&, TTableau&,
                                                       TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> ModifierDureeTableau(const TTableau&, int32_t, bool, bool, const TypeDomaine&,
                                                     TTableau&, TypeOptionOperationTableau) override;
  void ModifierPlace(uint32_t, uint32_t&, uint32_t&, int32_t, TypeEtatCours, const TypeDomaine&, bool, bool, bool, bool,
                     const TypeDomaine&, const TypeDomaine&, bool) override;
  void ModifierPlaceReservation(uint32_t, uint32_t&, uint32_t&, int32_t, TypeEtatCours, const TypeDomaine&, bool, bool,
                                const TypeDomaine&, const TypeDomaine&, bool) override;
  [[nodiscard]] TRef<IResultat> DepositionnerTableau(const TTableau&, bool, const TypeDomaine&, uint32_t, TTableau&,
                                                     TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> RendreNonPlacableTableau(const TTableau&, TTableau&,
                                                         TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> RendrePlacableTableau(const TTableau&, TTableau&, TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> VerrouillerTableau(const TTableau&, TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> VerrouillerJauneTableau(const TTableau&, TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> DeverrouillerTableau(const TTableau&, TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> RemplacerRessourcesPourTableau(const TTableau&, TTableau&, uint32_t, const TTableau&,
                                                               const TypeDomaine&, bool,
                                                               TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> RemplacerRessourcesEtModifierPlace(uint32_t, uint32_t&, uint32_t, uint32_t,
                                                                   const TypeDomaine&, int32_t, bool, bool) override;
  void AjouterRessource(uint32_t, uint32_t, const TypeDomaine&, bool) override;
  void SoustraireRessource(uint32_t, uint32_t, const TypeDomaine&, const TypeDomaine&, bool) override;
  [[nodiscard]] TRef<IResultat> ModifierEffectifTableau(const TTableau& ATableauCours, uint32_t AEffectif,
                                                        TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierStatusExportTavironTableau(const TTableau& ATableauCours,
                                                                   TypeStatusExportationTaviron AStatusExportTaviron,
                                                                   TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierRegroupementTableau(const TTableau& ATableauCours,
                                                            uint32_t ANumeroRegroupementCours,
                                                            TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierRespecterPausesTableau(const TTableau& ATableauCours, bool ARespecterPauses,
                                                               TypeOptionOperationTableau AOption) override;
  void AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                               int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut,
                               int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override;
  [[nodiscard]] TRef<IResultat> AjouterUneDisponibiliteTableau(const TTableau& ATableauCours,
                                                               TypeGenreDisponibilite AGenreDispo,
                                                               const TypeDomaine& ADomaine, int32_t APremierJour,
                                                               int32_t ADernierJour, int32_t APlaceJourDebut,
                                                               int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
                                                               int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
                                                               TypeOptionOperationTableau AOption) override;
  void EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                               int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut,
                               int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override;
  [[nodiscard]] TRef<IResultat> EnleverUneDisponibiliteTableau(const TTableau& ATableauCours,
                                                               TypeGenreDisponibilite AGenreDispo,
                                                               const TypeDomaine& ADomaine, int32_t APremierJour,
                                                               int32_t ADernierJour, int32_t APlaceJourDebut,
                                                               int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
                                                               int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
                                                               TypeOptionOperationTableau AOption) override;
  void SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) override;
  // AForcerLesDroits (the third) holds for in-process callers only: a network call always needs the deletion right.
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const TTableau&, const TypeDomaine&, bool, bool, bool, uint32_t,
                                                 TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t) override;
  [[nodiscard]] TRef<IResultat> CompacterTableau(const TTableau&, TTableau&, TypeOptionOperationTableau) override;
  // Always nil.
  [[nodiscard]] TRef<IResultat> MettreAJourCompactabilite(uint32_t ANumeroCours) override;
  [[nodiscard]] TRef<IResultat> Fractionner(uint32_t, const TypeDomaine&, int32_t, uint32_t&, uint32_t&) override;
  void AjouterGroupeDeSalles(uint32_t ANumeroCours, uint32_t ANumeroGroupeDeSalles,
                             const TypeDomaine& ADomaine) override;
  [[nodiscard]] TRef<IResultat> ModifierProprietesPlacementTableau(const TTableau&, bool, TypeMobiliteCours,
                                                                   TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> ModifierMobiliteTableau(const TTableau&, bool, TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> ModifierDomainesTableau(const TTableau&, const TypeParamModifExistenceCours&, bool,
                                                        uint32_t, TTableau&, int32_t&,
                                                        TypeOptionOperationTableau) override;
  [[nodiscard]] TRef<IResultat> ModifierDomaineRessourceTableau(const TTableau&, uint32_t,
                                                                const TypeParamModifDomaineRessource&, int32_t&,
                                                                TypeOptionOperationTableau) override;
  void CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                          bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) override;
  void ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) override;
  // The relation and its links are deleted or nothing is; a failure of the derived updates that follow is
  // journaled and dropped.
  void SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) override;
  void SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) override;
  void RegrouperCoursSimpleDansCoursPere(const TTableau&, bool, bool, bool, uint32_t&) override;
  void RegrouperSimpleOuFilsDansPere(const TTableau&, uint32_t&) override;
  void ModifierAppelOblig(uint32_t, bool) override;
  [[nodiscard]] TRef<IResultat> ModifierAppelObligTableau(const TTableau&, bool, TypeOptionOperationTableau) override;
  void Permuter(uint32_t, uint32_t, const TypeDomaine&, const TypeDomaine&, bool, uint32_t&, uint32_t&) override;
  void NommerRegroupement(uint32_t, const TypeDomaine&, const std::string&, TColor, uint32_t&) override;

  // ---- Placement properties (ImplServiceZK_CoursMobilite.cpp) ----
  // The splittable flag and the mobility of one course, in its own nested transaction.
  void ModifierProprietesPlacementCours(uint32_t ACours, bool AFractionnable, TypeMobiliteCours AMobilite);
  // Each change alone, in the caller's transaction; a parent's children follow.
  void ModifierFractionnementCours(uint32_t ACours, bool AFractionnable);
  void ModifierMobiliteCours(uint32_t ACours, TypeMobiliteCours AMobilite);

  // ---- Duplication, course models and curricula (ImplServiceZK_CoursDuplication.cpp) ----
  // One course duplicated on the reference weeks W, in its own nested transaction: answers the copy as created
  // (before its compaction). No creation right, or nothing to copy: TResultatBaseDroitsInsuffisants; a compacted
  // copy the base check refuses: TResultatBaseContexteIncorrect.
  uint32_t DupliquerUnCours(uint32_t ACours, const TypeDomaine& W);
  // The source copied on W (a child under AParentCopie when not 0), its children after it; 0 when nothing is made.
  uint32_t DupliquerCours(uint32_t ASource, const TypeDomaine& W, uint32_t AParentCopie);
  // The course meets W and has over those weeks a resource that is not protected.
  bool CoursDupliquable(uint32_t ACours, const TypeDomaine& W);
  // The weeks a child's copy on W holds.
  int32_t NombreSemainesDupliquees(uint32_t AFils, const TypeDomaine& W);

  // ---- Grouping under a parent (ImplServiceZK_CoursRegroupement.cpp) ----
  // The simple courses and children of the list gathered under their common parent (or the first course made a
  // parent), then compacted; answers the course it ends on. AFusions, when given, is emptied, then maps the first
  // course to the child holding its content and each child of the list to itself, redirected to the course each
  // was merged into. Any failure rolls everything back and raises TResultatBaseModificationImpossible or the
  // failure met.
  uint32_t FusionnerDansPere(const TTableau& ACours, std::map<uint32_t, uint32_t>* AFusions);

 private:
  // The parent's children, each changed, then its potential weeks set from its parent's and its own weeks.
  template <class F>
  void AjusterSemainesFils(uint32_t APere, F&& AModification);
  // The union of the weeks of the placed children.
  TypeDomaine SemainesFilsPlaces(uint32_t APere);
  // Each child's relations merged into the next child, then into the previous one.
  void FusionnerRelationsFils(uint32_t APere);
  // Each child's relations cut to its weeks (placed) or potential weeks.
  void RestreindreRelationsFils(uint32_t APere);
  // The course's family compacted through the service's batch, a failure raised.
  void CompacterCoursModifie(uint32_t ACours);

 protected:
  void DefinirProxies() override;

 private:
  class TEntree;

  // The user operation of the method, held by the caller until it returns.
  [[nodiscard]] TRef<INotifieurDebutFinOperationCours> Operation(TypeOperationUtilisateur AOperation);
  // A call from the network, at the service's outermost operation.
  bool Distant() const { return FAppelsDistants > 0 && FProfondeur == 1; }
  // For such a call: the course-modification right, and the course not protected.
  void VerifierAppelDistant(uint32_t ACours);
  TypeCours LireCours(uint32_t ACours);
  void EcrireCours(uint32_t ACours, const TypeCours& ACoursModifie);
  // The course, then its children for a parent.
  std::vector<uint32_t> CoursEtFils(uint32_t ACours, const TypeCours& ALeCours);
  // Each course read, changed, written.
  template <class F>
  void EcrireChaque(const std::vector<uint32_t>& ACours, F&& AModification);
  // Duration within the day, else TResultatBaseContexteIncorrect.
  void VerifierDuree(int32_t ADuree);
  // The weeks a relation of the course may hold (its weeks when fixed, else the potential weeks of the course or,
  // for a child, of its parent).
  TypeDomaine SemainesPourRelation(uint32_t ACours, const TypeCours& ALeCours);
  // The batch over the courses: the item, then its journal entry.
  template <class F>
  [[nodiscard]] TRef<IResultat> TableauCours(const TTableau& ACours, TypeOperationUtilisateur AOperation,
                                             TypeOptionOperationTableau AOption, F&& AItem);
  [[nodiscard]] TRef<IResultat> DisponibilitesTableau(bool AAjout, const TTableau& ATableauCours,
                                                      TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                      int32_t APremierJour, int32_t ADernierJour,
                                                      int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                                      int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement,
                                                      int32_t& ANbProteges, TypeOptionOperationTableau AOption);
  void Disponibilite(bool AAjout, uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                     const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut,
                     int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat);
  // A place outside 0..places of a week, or a state outside the enumeration: TResultatBaseContexteIncorrect.
  void VerifierPlaceEtEtat(int32_t APlace, TypeEtatCours AEtat);
  void ModifierPlaceInterne(bool AReservation, uint32_t ACours, uint32_t& ADest, uint32_t& AHors, int32_t APlace,
                            TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge,
                            bool APlacementSurJourFerie, bool AVerrouillage, const TypeDomaine& ATraitement,
                            const TypeDomaine& ASelfGenantFixe, bool ASupprimerHorsFraction);
  // The state batches: each item's course (each child of a parent) from one of the accepted states (bit n: state
  // n) to the new one. With ADest, each item's course compacted into it (the course given on a failure); without,
  // the loop runs inside a placement bracket and the given courses are compacted after it.
  [[nodiscard]] TRef<IResultat> ChangerEtatTableau(const TTableau& ACours, TypeOperationUtilisateur AOperation,
                                                   uint32_t AAcceptes, TypeEtatCours ANouvel, TTableau* ADest,
                                                   bool AApresPlacement, TypeOptionOperationTableau AOption);
  void ChangerEtatUnCours(uint32_t ACours, uint32_t AAcceptes, TypeEtatCours ANouvel);
  void ChangerEtatCours(uint32_t ACours, uint32_t AAcceptes, TypeEtatCours ANouvel);
  // Splitting and compaction: the curricula, roll calls and family memberships of the source carried to the target.
  void DeplacerDependantsCours(uint32_t ASource, uint32_t ACible);
  void DeplacerAppels(uint32_t ASource, uint32_t ACible, const TypeDomaine& ASemaines);
  void FusionnerRelationsCours(uint32_t ACible, uint32_t ASource);
  // The k-th relation of the source to a resource joins the k-th relation of the target to it (a copy when the
  // target has fewer), in article-number order.
  void ReporterRelationsCours(uint32_t ACible, uint32_t ASource);
  // The memo text of the course's record created or changed, without rights; an empty text takes the memo away
  // (the record is written first, then the memo deleted).
  void EcrireTexteMemo(uint32_t ACours, TypeCours& ALeCours, const std::string& ATexte);
  std::string TexteMemo(const TypeCours& ALeCours);
  // Property batches: the batch over the courses (ATableauCoursDest: the course each item ended on, the course
  // given on a failure, reduced to those that exist).
  template <class F>
  [[nodiscard]] TRef<IResultat> TableauSurDomaine(const TTableau& ACours, TypeOperationUtilisateur AOperation,
                                                  TTableau& ADest, TypeOptionOperationTableau AOption, F&& AItem);
  // The fraction of the course on the treated weeks, the course itself when it cannot be split.
  uint32_t FractionSurDomaine(uint32_t ACours, const TypeDomaine& ADomaineTraitement);
  uint32_t ModifierMemoUnCours(uint32_t ACours, const std::string& AMemo, const TypeDomaine& ADomaineTraitement);
  uint32_t ModifierMatiereUnCours(uint32_t ACours, uint32_t AMatiere, const TypeDomaine& ADomaineTraitement);
  uint32_t ModifierDureeUnCours(uint32_t ACours, int32_t ADuree, bool AParLeHaut, bool AAutoriseSurIndisp,
                                const TypeDomaine& ADomaineTraitement);

  int32_t FAppelsDistants = 0;
  int32_t FProfondeur = 0;
};

}  // namespace korvo
