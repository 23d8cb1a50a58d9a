// Test doubles of the course, partition, resource and student services of a planning base: every call is recorded
// (its name and its arguments as text), a call raises while `Lever` holds a message, and a batch answers an error
// result while `Echouer` is set. `Fractionner` really splits a course (the course keeps the weeks inside, a copy with
// its relations takes those outside) and `CompacterTableau` answers the courses given, sorted and without repeats.
// With `Reel` set, `ModifierPlace` follows the manual placement, the unplacement takes the courses off the grid (but
// those of `CoursBloques`, left placed with an error result), a student leaves the resource and a manual link goes,
// each published as the stored base publishes received rows; otherwise the other operations change nothing. `Inscrire`
// puts the four services in the base's proxy list, `Desinscrire` takes them out.
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "ServiceEleveEssai.h"
#include "ServicesInscritsEssai.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/genplanning/ModificationsPubliees.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "serialisation/Erreur.h"

namespace korvo::tests {

// The course and resource services share three operations' names and arguments with different results: each side
// answers through its own name.
class TServiceCoursEssaiNoms : public virtual IServiceCours {
 public:
  TRef<IResultat> Supprimer(uint32_t ACours) override { return SupprimerCours(ACours); }
  void AjouterUneDisponibilite(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine, int32_t J1,
                               int32_t J2, int32_t P1, int32_t P2, TypeResultatModificationDisponibilite& R) override {
    AjouterUneDisponibiliteCours(ACours, AGenre, ADomaine, J1, J2, P1, P2, R);
  }
  void EnleverUneDisponibilite(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine, int32_t J1,
                               int32_t J2, int32_t P1, int32_t P2, TypeResultatModificationDisponibilite& R) override {
    EnleverUneDisponibiliteCours(ACours, AGenre, ADomaine, J1, J2, P1, P2, R);
  }
  virtual TRef<IResultat> SupprimerCours(uint32_t ACours) = 0;
  virtual void AjouterUneDisponibiliteCours(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t, int32_t,
                                            int32_t, int32_t, TypeResultatModificationDisponibilite&) = 0;
  virtual void EnleverUneDisponibiliteCours(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t, int32_t,
                                            int32_t, int32_t, TypeResultatModificationDisponibilite&) = 0;
};
class TServiceRessourceEssaiNoms : public virtual IServiceRessource {
 public:
  void Supprimer(uint32_t ARessource) override { SupprimerRessource(ARessource); }
  TRef<IResultat> AjouterUneDisponibilite(uint32_t N, TypeGenreDisponibilite G, const TypeDomaine& D, int32_t J1,
                                          int32_t J2, int32_t P1, int32_t P2,
                                          TypeResultatModificationDisponibilite& R) override {
    return AjouterUneDisponibiliteRessource(N, G, D, J1, J2, P1, P2, R);
  }
  TRef<IResultat> EnleverUneDisponibilite(uint32_t N, TypeGenreDisponibilite G, const TypeDomaine& D, int32_t J1,
                                          int32_t J2, int32_t P1, int32_t P2,
                                          TypeResultatModificationDisponibilite& R) override {
    return EnleverUneDisponibiliteRessource(N, G, D, J1, J2, P1, P2, R);
  }
  virtual void SupprimerRessource(uint32_t ARessource) = 0;
  virtual TRef<IResultat> AjouterUneDisponibiliteRessource(uint32_t, TypeGenreDisponibilite, const TypeDomaine&,
                                                           int32_t, int32_t, int32_t, int32_t,
                                                           TypeResultatModificationDisponibilite&) = 0;
  virtual TRef<IResultat> EnleverUneDisponibiliteRessource(uint32_t, TypeGenreDisponibilite, const TypeDomaine&,
                                                           int32_t, int32_t, int32_t, int32_t,
                                                           TypeResultatModificationDisponibilite&) = 0;
};

// The partition operations the course routines do not call, refused (ModifierNom is the resource double's too).
class TServicePartitionEssaiNoms : public virtual IServicePartition {
 public:
  TRef<IResultat> CreerPourTableauClasse(const std::string&, const std::vector<uint32_t>&,
                                         TypeOptionOperationTableau) override {
    AppelImprevu("IServicePartition.CreerPourTableauClasse");
  }
  TRef<IResultat> ModifierNomPourTableauClasses(const std::vector<uint32_t>&, const std::string&, const std::string&,
                                                TypeOptionOperationTableau) override {
    AppelImprevu("IServicePartition.ModifierNomPourTableauClasses");
  }
  void Supprimer(uint32_t, bool) override { AppelImprevu("IServicePartition.Supprimer"); }

 protected:
  // Recorded, then refused.
  [[noreturn]] virtual void AppelImprevu(const std::string& ANom) = 0;
};

class TServicesCoursEssai : public TObjetInterfacable,
                            public TServiceCoursEssaiNoms,
                            public TServicePartitionEssaiNoms,
                            public TServiceRessourceEssaiNoms,
                            public TServiceEleveEssaiBase {
  KORVO_CLASSE(TServicesCoursEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceCours, IServicePartition, IServiceRessource, IServiceEleve)
 public:
  explicit TServicesCoursEssai(TBaseXiZK& ABase) : TObjetInterfacable(false), FBase(ABase) {}
  // The student operations of the same names stay reachable (they raise).
  using TServiceEleveEssaiBase::Creer;
  using TServiceEleveEssaiBase::ModifierCursus;

  // A proxy list holding the four services, given to the base.
  void Inscrire() {
    FInscription.Inscrire(FBase, static_cast<IServiceCours*>(this),
                          {IServiceCours::IID, IServicePartition::IID, IServiceRessource::IID, IServiceEleve::IID});
  }
  // The proxies hold the services: call before giving the double up.
  void Desinscrire() { FInscription.Desinscrire(); }

  std::vector<std::string> Appels;
  std::string Lever;                   // raise this message when not empty
  bool Echouer = false;                // batch results report a failure
  uint32_t NumeroCree = 0;             // answered by the creations
  TypeTableauCours CoursDest;          // answered by the field changes and the unplacement
  bool Reel = false;                   // placements, unplacements, student removals and link deletions change the base
  std::vector<uint32_t> CoursBloques;  // left placed by a real unplacement

  void Creer(uint32_t AMatiere, int32_t ADuree, const TTableau& ARessources, const TDomaineDynArray&, bool,
             const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine,
             bool AEstMobile, bool AEstCumulable, TypeOptionsOrdreCours, uint32_t& ANumeroCree) override {
    Appel("Creer", {AMatiere, ADuree, N(ARessources), AEstMobile, AEstCumulable, ANombreSemaine,
                    ADomaineCours.NombreSemaines(), ADomainePotentiel.NombreSemaines()});
    ANumeroCree = NumeroCree;
  }
  void AffecterCursus(uint32_t ACours, uint32_t ACursus, uint32_t AModule) override {
    Appel("AffecterCursus", {ACours, ACursus, AModule});
  }
  TRef<IResultat> ModifierPonderationTableau(const TypeTableauCours& T, uint32_t V, const TypeDomaine&,
                                             TypeTableauCours& D, TypeOptionOperationTableau O) override {
    return Champ("ModifierPonderationTableau", T, V, D, O);
  }
  TRef<IResultat> ModifierTypologieTableau(const TypeTableauCours& T, uint32_t V, const TypeDomaine&,
                                           TypeTableauCours& D, TypeOptionOperationTableau O) override {
    return Champ("ModifierTypologieTableau", T, V, D, O);
  }
  TRef<IResultat> ModifierSiteTableau(const TypeTableauCours& T, uint32_t V, const TypeDomaine&, TypeTableauCours& D,
                                      TypeOptionOperationTableau O) override {
    return Champ("ModifierSiteTableau", T, V, D, O);
  }
  TRef<IResultat> ModifierMemoTableau(const TypeTableauCours& T, const std::string&, const TypeDomaine&,
                                      TypeTableauCours& D, TypeOptionOperationTableau O) override {
    return Champ("ModifierMemoTableau", T, 0, D, O);
  }
  void ModifierProtection(uint32_t ACours, TypeProtectionAcces AProtection, uint32_t ACopie) override {
    Appel("ModifierProtection", {ACours, AProtection, ACopie});
  }
  void MAJRelationsCoursPourPere(uint32_t ACours) override { Appel("MAJRelationsCoursPourPere", {ACours}); }
  // With Reel, the manual placement: for a placed state not forced on red, the course is evaluated over the whole
  // year and refused (0) when the asked weeks meet the place's impossible weeks (forced on blue: its holiday or
  // blocking weeks); then placed, taking obstructions off when forced on red.
  void ModifierPlace(uint32_t ACours, uint32_t& ADest, uint32_t& AHors, int32_t APlace, TypeEtatCours AEtat,
                     const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacerSurFerie,
                     bool AVerrouillageActif, const TypeDomaine& ADomaineTraite, const TypeDomaine& ASelfGenant,
                     bool) override {
    AHors = 0;
    ADest = Placer(ACours, APlace, AEtat, ADomaine, AForcerSurBleu, AForcerSurRouge, APlacerSurFerie,
                   AVerrouillageActif, ADomaineTraite, ASelfGenant);
  }
  uint32_t Placer(uint32_t ACours, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                  bool AForcerSurBleu, bool AForcerSurRouge, bool APlacerSurFerie, bool AVerrouillageActif,
                  const TypeDomaine& ADomaineTraite, const TypeDomaine& ASelfGenant) {
    Appel("ModifierPlace", {ACours, APlace, AEtat, ASelfGenant.NombreSemaines()});
    if (!Reel) return ACours;
    const int32_t places = FBase.ParametresTemps->GetPlacesParSemaine();
    TValPlaces valeurs(places);
    TDiagnostics diagnostics(FBase, static_cast<uint32_t>(places));
    if (EtatPlace(AEtat) && !AForcerSurRouge) {
      TypeResultatEvaluationCours evaluation;
      EvaluerCours(FBase, ACours, DomaineAnneeComplete, &valeurs, &diagnostics, true, true, APlacerSurFerie,
                   AVerrouillageActif, ASelfGenant, PonderationsCalculateurParDefaut, evaluation);
      const TypeDomaine refus = AForcerSurBleu ? diagnostics.DomaineFerieCours(APlace, DToutDomaine) +
                                                     diagnostics.DomaineBloquantCours(APlace, DToutDomaine)
                                               : valeurs.DomaineImpossible(APlace);
      if (!refus.EstDisjoint(ADomaine)) return 0;
    }
    return PoserCoursAvecDomaineSelfGenantFixe(ACours, AEtat, APlace, ADomaine, OptionsPoseExtraire, AVerrouillageActif,
                                               ADomaineTraite, AForcerSurRouge, true, ASelfGenant)
        .NumCoursPose;
  }
  TRef<IResultat> DepositionnerTableau(const TypeTableauCours& T, bool, const TypeDomaine&, uint32_t,
                                       TypeTableauCours& D, TypeOptionOperationTableau O) override {
    TRef<IResultat> resultat = Champ("DepositionnerTableau", T, 0, D, O);
    if (!Reel) return resultat;
    bool bloque = false;
    for (uint32_t c : T) {
      if (std::find(CoursBloques.begin(), CoursBloques.end(), c) != CoursBloques.end()) {
        bloque = true;
        continue;
      }
      TypeCours cours = *FBase.XiCours->Contenu(c);
      cours.Etat = APoser;
      cours.Place = FBase.ParametresTemps->GetPlacesParSemaine();
      TModificationsPubliees(FBase).Modifier(FBase.XiCours, c, cours);
    }
    return bloque ? TRef<IResultat>(korvo::CreerRef<TErreur>("bloqué")) : resultat;
  }
  TRef<IResultat> RemplacerRessourcesPourTableau(const TypeTableauCours& T, TypeTableauCours& D, uint32_t AAncienne,
                                                 const std::vector<uint32_t>& ANouvelles, const TypeDomaine&, bool,
                                                 TypeOptionOperationTableau O) override {
    Appel("RemplacerRessourcesPourTableau", {N(T), AAncienne, N(ANouvelles), O});
    D = T;
    return Resultat();
  }
  TRef<IResultat> ModifierEffectifTableau(const TypeTableauCours& T, uint32_t AEffectif,
                                          TypeOptionOperationTableau O) override {
    Appel("ModifierEffectifTableau", {N(T), AEffectif, O});
    return Resultat();
  }
  void AjouterUneDisponibiliteCours(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine&, int32_t J1,
                                    int32_t J2, int32_t P1, int32_t P2,
                                    TypeResultatModificationDisponibilite& R) override {
    R = RMI_OK;
    Appel("AjouterUneDisponibilite", {ACours, AGenre, J1, P1, J2, P2});
  }
  void EnleverUneDisponibiliteCours(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine&, int32_t J1,
                                    int32_t J2, int32_t P1, int32_t P2,
                                    TypeResultatModificationDisponibilite& R) override {
    R = RMI_OK;
    Appel("EnleverUneDisponibilite", {ACours, AGenre, J1, P1, J2, P2});
  }
  void SupprimerDisponibilitesDuGenre(uint32_t ACours, TypeGenreDisponibilite AGenre) override {
    Appel("SupprimerDisponibilitesDuGenre", {ACours, AGenre});
  }
  TRef<IResultat> SupprimerTableau(const TypeTableauCours& T, const TypeDomaine&, bool AForcerLesDroits, bool, bool,
                                   uint32_t, TypeOptionOperationTableau O) override {
    Appel("SupprimerTableau", {N(T), AForcerLesDroits, O});
    return Resultat();
  }
  TRef<IResultat> CompacterTableau(const TypeTableauCours& T, TypeTableauCours& D,
                                   TypeOptionOperationTableau O) override {
    Appel("CompacterTableau", {N(T), O});
    D = T;
    std::sort(D.begin(), D.end());
    D.erase(std::unique(D.begin(), D.end()), D.end());
    return Resultat();
  }
  TRef<IResultat> Fractionner(uint32_t ACours, const TypeDomaine& AFraction, int32_t ANombreSemaines, uint32_t& ADedans,
                              uint32_t& ADehors) override {
    Appel("Fractionner", {ACours, AFraction.NombreSemaines(), ANombreSemaines});
    TypeCours cours = *FBase.XiCours->Contenu(ACours);
    const TypeDomaine dedans = cours.DomaineCours * AFraction, dehors = cours.DomaineCours - AFraction;
    ADedans = dedans.EstVide() ? 0 : ACours;
    ADehors = dehors.EstVide() ? 0 : ACours;
    if (dedans.EstVide() || dehors.EstVide()) return Resultat();
    TypeCours copie = cours;
    copie.Ident = 0;
    copie.DomaineCours = dehors;
    copie.DomainePotentiel = cours.DomainePotentiel - AFraction;
    ADehors = FBase.XiCours->CreerArticle(copie);
    for (uint32_t r : FBase.XiRelationCours->ChercherParNumeroCours(ACours)) {
      TypeRelationCours relation = *FBase.XiRelationCours->Contenu(r);
      const TypeDomaine semaines = relation.DomaineRelation;
      relation.Ident = 0;
      relation.NumeroCours = ADehors;
      relation.DomaineRelation = semaines - AFraction;
      FBase.XiRelationCours->CreerArticle(relation);
      TypeRelationCours reste = *FBase.XiRelationCours->Contenu(r);
      reste.DomaineRelation = semaines * AFraction;
      FBase.XiRelationCours->Modifier(r, reste);
    }
    cours.DomaineCours = dedans;
    cours.DomainePotentiel = cours.DomainePotentiel * AFraction;
    FBase.XiCours->Modifier(ACours, cours);
    return Resultat();
  }
  void CreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine&, bool ATester,
                          uint32_t& ANumeroCree) override {
    Appel("CreerRelationCours", {ACours, ARessource, ATester});
    ANumeroCree = NumeroCree;
  }
  void ModifierRelationCours(uint32_t ARelation, const TypeDomaine&) override {
    Appel("ModifierRelationCours", {ARelation});
  }
  void SupprimerRelationCours(uint32_t ARelation, bool AAvecFils) override {
    Appel("SupprimerRelationCours", {ARelation, AAvecFils});
  }
  void ModifierAppelOblig(uint32_t ACours, bool AAppel) override { Appel("ModifierAppelOblig", {ACours, AAppel}); }
  TRef<IResultat> ModifierDomainesTableau(const TypeTableauCours& T, const TypeParamModifExistenceCours& P, bool,
                                          uint32_t, TypeTableauCours& D, int32_t& ANbSupprimes,
                                          TypeOptionOperationTableau O) override {
    Appel("ModifierDomainesTableau", {N(T), P.DCAAjouter.NombreSemaines(), P.DCAEnlever.NombreSemaines(), O});
    D = CoursDest;
    ANbSupprimes = 0;
    return Resultat();
  }
  TRef<IResultat> ModifierDomaineRessourceTableau(const TypeTableauCours& T, uint32_t ARessource,
                                                  const TypeParamModifDomaineRessource& P, int32_t& ANbModifies,
                                                  TypeOptionOperationTableau O) override {
    Appel("ModifierDomaineRessourceTableau",
          {N(T), ARessource, P.DRCAAjouter.NombreSemaines(), P.DRCAEnlever.NombreSemaines(), O});
    ANbModifies = 0;
    return Resultat();
  }
  // The other course operations are only recorded.
  void CreerPourReservationSalle(TypeDemandeurDemandeReservation, uint32_t, uint32_t, int32_t, const TTableau&,
                                 const TDomaineDynArray&, const TypeDomaine&, TTableau&,
                                 uint32_t& ANumeroCree) override {
    Appel("CreerPourReservationSalle", {});
    ANumeroCree = NumeroCree;
  }
  TRef<IResultat> CreerAPartirAnnulationSeanceRattrapage(uint32_t, const TypeDomaine&, uint32_t&) override {
    Appel("CreerAPartirAnnulationSeanceRattrapage", {});
    return Resultat();
  }
  TRef<IResultat> CreerAPartirAnnulationRetablirSeance(uint32_t, const TypeDomaine&, TypeEtatCours, bool, bool,
                                                       uint32_t&) override {
    Appel("CreerAPartirAnnulationRetablirSeance", {});
    return Resultat();
  }
  TRef<IResultat> DupliquerTableau(const TTableau&, const TypeDomaine&, TTableau&,
                                   TypeOptionOperationTableau) override {
    Appel("DupliquerTableau", {});
    return Resultat();
  }
  void AppliquerModeleCours(uint32_t, uint32_t, const TypeDomaine&, bool, bool) override {
    Appel("AppliquerModeleCours", {});
  }
  void ModifierCursus(uint32_t, const TTableau&, const TTableau&, const TTableau&, const TTableau&) override {
    Appel("ModifierCursus", {});
  }
  TRef<IResultat> ModifierCursusTableau(const TTableau&, const TTableau&, const TTableau&, const TTableau&,
                                        const TTableau&, TypeOptionOperationTableau) override {
    Appel("ModifierCursusTableau", {});
    return Resultat();
  }
  TRef<IResultat> ModifierPonderationT2Tableau(const TypeTableauCours& T, uint32_t V, const TypeDomaine&,
                                               TypeTableauCours& D, TypeOptionOperationTableau O) override {
    return Champ("ModifierPonderationT2Tableau", T, V, D, O);
  }
  void CreerProtection(uint32_t, TypeGenreAdministre, uint32_t) override { Appel("CreerProtection", {}); }
  void SupprimerLesProtections(uint32_t) override { Appel("SupprimerLesProtections", {}); }
  TRef<IResultat> ModifierMatiereTableauPere(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    Appel("ModifierMatiereTableauPere", {});
    return Resultat();
  }
  TRef<IResultat> ModifierMatiereTableau(const TTableau& T, uint32_t V, const TypeDomaine&, TTableau& D,
                                         TypeOptionOperationTableau O) override {
    return Champ("ModifierMatiereTableau", T, V, D, O);
  }
  TRef<IResultat> ModifierDureeTableau(const TTableau& T, int32_t V, bool, bool, const TypeDomaine&, TTableau& D,
                                       TypeOptionOperationTableau O) override {
    return Champ("ModifierDureeTableau", T, static_cast<uint32_t>(V), D, O);
  }
  void ModifierPlaceReservation(uint32_t, uint32_t&, uint32_t&, int32_t, TypeEtatCours, const TypeDomaine&, bool, bool,
                                const TypeDomaine&, const TypeDomaine&, bool) override {
    Appel("ModifierPlaceReservation", {});
  }
  TRef<IResultat> RendreNonPlacableTableau(const TTableau& T, TTableau& D, TypeOptionOperationTableau O) override {
    return Champ("RendreNonPlacableTableau", T, 0, D, O);
  }
  TRef<IResultat> RendrePlacableTableau(const TTableau& T, TTableau& D, TypeOptionOperationTableau O) override {
    return Champ("RendrePlacableTableau", T, 0, D, O);
  }
  TRef<IResultat> VerrouillerTableau(const TTableau&, TypeOptionOperationTableau) override {
    Appel("VerrouillerTableau", {});
    return Resultat();
  }
  TRef<IResultat> VerrouillerJauneTableau(const TTableau&, TypeOptionOperationTableau) override {
    Appel("VerrouillerJauneTableau", {});
    return Resultat();
  }
  TRef<IResultat> DeverrouillerTableau(const TTableau&, TypeOptionOperationTableau) override {
    Appel("DeverrouillerTableau", {});
    return Resultat();
  }
  TRef<IResultat> RemplacerRessourcesEtModifierPlace(uint32_t, uint32_t&, uint32_t, uint32_t, const TypeDomaine&,
                                                     int32_t, bool, bool) override {
    Appel("RemplacerRessourcesEtModifierPlace", {});
    return Resultat();
  }
  void AjouterRessource(uint32_t, uint32_t, const TypeDomaine&, bool) override { Appel("AjouterRessource", {}); }
  void SoustraireRessource(uint32_t, uint32_t, const TypeDomaine&, const TypeDomaine&, bool) override {
    Appel("SoustraireRessource", {});
  }
  TRef<IResultat> ModifierStatusExportTavironTableau(const TTableau&, TypeStatusExportationTaviron,
                                                     TypeOptionOperationTableau) override {
    Appel("ModifierStatusExportTavironTableau", {});
    return Resultat();
  }
  TRef<IResultat> ModifierRegroupementTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    Appel("ModifierRegroupementTableau", {});
    return Resultat();
  }
  TRef<IResultat> ModifierRespecterPausesTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    Appel("ModifierRespecterPausesTableau", {});
    return Resultat();
  }
  TRef<IResultat> AjouterUneDisponibiliteTableau(const TTableau&, TypeGenreDisponibilite, const TypeDomaine&, int32_t,
                                                 int32_t, int32_t, int32_t, int32_t&, int32_t&, int32_t&,
                                                 TypeOptionOperationTableau) override {
    Appel("AjouterUneDisponibiliteTableau", {});
    return Resultat();
  }
  TRef<IResultat> EnleverUneDisponibiliteTableau(const TTableau&, TypeGenreDisponibilite, const TypeDomaine&, int32_t,
                                                 int32_t, int32_t, int32_t, int32_t&, int32_t&, int32_t&,
                                                 TypeOptionOperationTableau) override {
    Appel("EnleverUneDisponibiliteTableau", {});
    return Resultat();
  }
  TRef<IResultat> SupprimerCours(uint32_t ACours) override {
    Appel("IServiceCours.Supprimer", {ACours});
    return Resultat();
  }
  TRef<IResultat> MettreAJourCompactabilite(uint32_t ACours) override {
    Appel("MettreAJourCompactabilite", {ACours});
    return nullptr;
  }
  void AjouterGroupeDeSalles(uint32_t, uint32_t, const TypeDomaine&) override { Appel("AjouterGroupeDeSalles", {}); }
  TRef<IResultat> ModifierProprietesPlacementTableau(const TTableau&, bool, TypeMobiliteCours,
                                                     TypeOptionOperationTableau) override {
    Appel("ModifierProprietesPlacementTableau", {});
    return Resultat();
  }
  TRef<IResultat> ModifierMobiliteTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    Appel("ModifierMobiliteTableau", {});
    return Resultat();
  }
  void SupprimerRelationCoursPourRessource(uint32_t, uint32_t) override {
    Appel("SupprimerRelationCoursPourRessource", {});
  }
  void RegrouperCoursSimpleDansCoursPere(const TTableau&, bool, bool, bool, uint32_t&) override {
    Appel("RegrouperCoursSimpleDansCoursPere", {});
  }
  void RegrouperSimpleOuFilsDansPere(const TTableau&, uint32_t&) override {
    Appel("RegrouperSimpleOuFilsDansPere", {});
  }
  TRef<IResultat> ModifierAppelObligTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    Appel("ModifierAppelObligTableau", {});
    return Resultat();
  }
  void Permuter(uint32_t, uint32_t, const TypeDomaine&, const TypeDomaine&, bool, uint32_t&, uint32_t&) override {
    Appel("Permuter", {});
  }
  void NommerRegroupement(uint32_t, const TypeDomaine&, const std::string&, TColor, uint32_t&) override {
    Appel("NommerRegroupement", {});
  }
  void Creer(const std::string&, uint32_t AClasse, uint32_t& ANumeroCree) override {
    Appel("IServicePartition.Creer", {AClasse});
    ANumeroCree = NumeroCree;
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& P, bool ASurSuppressionPromotion,
                                   TypeOptionOperationTableau O) override {
    Appel("IServicePartition.SupprimerTableau", {N(P), ASurSuppressionPromotion, O});
    return Resultat();
  }
  TRef<IResultat> DupliquerDeLaPromotion(uint32_t ASource, uint32_t ACopie) override {
    Appel("IServicePartition.DupliquerDeLaPromotion", {ASource, ACopie});
    return nullptr;
  }
  TRef<IResultat> EnleverProtectionsAuTableau(const std::vector<uint32_t>& R, const std::vector<uint32_t>& G,
                                              const std::vector<uint32_t>& U, TypeOptionOperationTableau O) override {
    Appel("EnleverProtectionsAuTableau", {N(R), N(G), N(U), O});
    return Resultat();
  }
  void SupprimerLien(uint32_t A, uint32_t B) override {
    Appel("SupprimerLien", {A, B});
    if (!Reel) return;
    while (const uint32_t n = FBase.XiLiensPartie->ChercherLien(A, B))
      TModificationsPubliees(FBase).Supprimer(FBase.XiLiensPartie, n);
  }
  void MettreAJourDomaineModifie(uint32_t ARessource, bool AAjout, const TypeDomaine& ADomaine) override {
    Appel("MettreAJourDomaineModifie", {ARessource, AAjout, static_cast<int64_t>(ADomaine.Valeur())});
  }
  // The other resource operations are only recorded.
  void CreerRessource(TypeGenreRessource, const std::string&, const std::string&, const std::string&, TColor, uint32_t,
                      bool, uint32_t, int32_t, bool, uint32_t&) override {
    Appel("CreerRessource", {});
  }
  void Dupliquer(uint32_t, uint32_t, uint32_t&) override { Appel("Dupliquer", {}); }
  TRef<IResultat> CreationAutomatiqueTDOptions(TColor, bool, bool, bool, bool, const std::string&, const std::string&,
                                               uint32_t, const std::vector<uint32_t>&, bool, int32_t,
                                               TypeOptionOperationTableau, std::vector<uint32_t>&) override {
    Appel("CreationAutomatiqueTDOptions", {});
    return Resultat();
  }
  void AjouterLien(uint32_t, uint32_t, uint32_t&) override { Appel("AjouterLien", {}); }
  TRef<IResultat> AjouterLiensAvecTableau(const std::vector<uint32_t>&, uint32_t, int32_t&,
                                          TypeOptionOperationTableau) override {
    Appel("AjouterLiensAvecTableau", {});
    return Resultat();
  }
  void ModifierLibelleLong(uint32_t, const std::string&) override { Appel("ModifierLibelleLong", {}); }
  void AjouterMatiere(uint32_t, uint32_t, TypeGenreRessource, uint32_t&, uint32_t) override {
    Appel("AjouterMatiere", {});
  }
  TRef<IResultat> AjouterMatiereAuTableau(const std::vector<uint32_t>&, uint32_t, TypeGenreRessource, uint32_t,
                                          TypeOptionOperationTableau) override {
    Appel("AjouterMatiereAuTableau", {});
    return Resultat();
  }
  TRef<IResultat> AjouterProtectionsAuTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                              const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    Appel("AjouterProtectionsAuTableau", {});
    return Resultat();
  }
  void Modifier(uint32_t, TypeRessource&) override { Appel("Modifier", {}); }
  void ModifierNom(uint32_t, const std::string&) override { Appel("ModifierNom", {}); }
  TRef<IResultat> ModifierNomTableau(const std::vector<uint32_t>&, const std::string&,
                                     TypeOptionOperationTableau) override {
    Appel("ModifierNomTableau", {});
    return Resultat();
  }
  void ModifierCode(uint32_t, const std::string&) override { Appel("ModifierCode", {}); }
  TRef<IResultat> ModifierCodeTableau(const std::vector<uint32_t>&, const std::string&,
                                      TypeOptionOperationTableau) override {
    Appel("ModifierCodeTableau", {});
    return Resultat();
  }
  TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>&, TColor, TypeOptionOperationTableau) override {
    Appel("ModifierCouleurTableau", {});
    return Resultat();
  }
  void ModifierMaxHeuresJour(uint32_t, int32_t) override { Appel("ModifierMaxHeuresJour", {}); }
  TRef<IResultat> ModifierMHJDuTableau(const std::vector<uint32_t>&, int32_t, TypeOptionOperationTableau) override {
    Appel("ModifierMHJDuTableau", {});
    return Resultat();
  }
  TRef<IResultat> ModifierMHHDuTableau(const std::vector<uint32_t>&, int32_t, TypeOptionOperationTableau) override {
    Appel("ModifierMHHDuTableau", {});
    return Resultat();
  }
  void ModifierMaxHeuresHebdo(uint32_t, int32_t) override { Appel("ModifierMaxHeuresHebdo", {}); }
  TRef<IResultat> ModifierEffectifDuTableau(const std::vector<uint32_t>&, int32_t,
                                            TypeOptionOperationTableau) override {
    Appel("ModifierEffectifDuTableau", {});
    return Resultat();
  }
  void ModifierEffectifSaisi(uint32_t, int32_t) override { Appel("ModifierEffectifSaisi", {}); }
  void ModifierPublication(uint32_t, bool) override { Appel("ModifierPublication", {}); }
  TRef<IResultat> ModifierPublicationTableau(const std::vector<uint32_t>&, bool, TypeOptionOperationTableau) override {
    Appel("ModifierPublicationTableau", {});
    return Resultat();
  }
  void ModifierAccesLimite(uint32_t, TypeProtectionAcces, uint32_t) override { Appel("ModifierAccesLimite", {}); }
  TRef<IResultat> ModifierAccesLimiteTableau(const std::vector<uint32_t>&, TypeProtectionAcces, uint32_t,
                                             TypeOptionOperationTableau) override {
    Appel("ModifierAccesLimiteTableau", {});
    return Resultat();
  }
  void ModifierCalendrier(uint32_t, uint32_t) override { Appel("ModifierCalendrier", {}); }
  TRef<IResultat> ModifierCalendrierDuTableau(const std::vector<uint32_t>&, uint32_t,
                                              TypeOptionOperationTableau) override {
    Appel("ModifierCalendrierDuTableau", {});
    return Resultat();
  }
  void ModifierProprio(uint32_t, uint32_t) override { Appel("ModifierProprio", {}); }
  TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>&, uint32_t, TypeOptionOperationTableau) override {
    Appel("ModifierProprioTableau", {});
    return Resultat();
  }
  void ModifierIdentifiant(uint32_t, const std::string&) override { Appel("ModifierIdentifiant", {}); }
  void ModifierMatierePerso(uint32_t, uint32_t, uint32_t, bool) override { Appel("ModifierMatierePerso", {}); }
  TRef<IResultat> ModifierMatierePersoDuTableau(const std::vector<uint32_t>&, uint32_t, uint32_t, bool,
                                                TypeOptionOperationTableau) override {
    Appel("ModifierMatierePersoDuTableau", {});
    return Resultat();
  }
  TRef<IResultat> AjouterUneDisponibiliteRessource(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t,
                                                   int32_t, int32_t, int32_t,
                                                   TypeResultatModificationDisponibilite&) override {
    Appel("AjouterUneDisponibilite", {});
    return Resultat();
  }
  TRef<IResultat> AjouterUneDisponibiliteAuTableau(const std::vector<uint32_t>&, TypeGenreDisponibilite,
                                                   const TypeDomaine&, int32_t, int32_t, int32_t, int32_t, int32_t&,
                                                   int32_t&, int32_t&, TypeOptionOperationTableau) override {
    Appel("AjouterUneDisponibiliteAuTableau", {});
    return Resultat();
  }
  TRef<IResultat> RecupererDisponibilitesDeClasseMere(const std::vector<uint32_t>&,
                                                      TypeOptionOperationTableau) override {
    Appel("RecupererDisponibilitesDeClasseMere", {});
    return Resultat();
  }
  TRef<IResultat> DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0(uint32_t, uint32_t) override {
    Appel("DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0", {});
    return Resultat();
  }
  TRef<IResultat> AjouterPartitionsAuTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                             TypeOptionOperationTableau) override {
    Appel("AjouterPartitionsAuTableau", {});
    return Resultat();
  }
  void SupprimerRessource(uint32_t) override { Appel("Supprimer", {}); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    Appel("SupprimerTableau", {});
    return Resultat();
  }
  void SupprimerRelationsEntreLesRessources(uint32_t, uint32_t) override {
    Appel("SupprimerRelationsEntreLesRessources", {});
  }
  TRef<IResultat> SupprimerLiensAvecTableau(const std::vector<uint32_t>&, uint32_t,
                                            TypeOptionOperationTableau) override {
    Appel("SupprimerLiensAvecTableau", {});
    return Resultat();
  }
  TRef<IResultat> SupprimerTousLesLiens(uint32_t, TypeOptionOperationTableau) override {
    Appel("SupprimerTousLesLiens", {});
    return Resultat();
  }
  void EnleverMatiere(uint32_t, TypeGenreRessource, uint32_t) override { Appel("EnleverMatiere", {}); }
  TRef<IResultat> EnleverToutesLesMatieres(uint32_t, TypeOptionOperationTableau) override {
    Appel("EnleverToutesLesMatieres", {});
    return Resultat();
  }
  TRef<IResultat> EnleverMatieresAuTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                           TypeOptionOperationTableau) override {
    Appel("EnleverMatieresAuTableau", {});
    return Resultat();
  }
  TRef<IResultat> EnleverProtections(uint32_t, const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                     TypeOptionOperationTableau) override {
    Appel("EnleverProtections", {});
    return Resultat();
  }
  TRef<IResultat> EnleverUneDisponibiliteRessource(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t,
                                                   int32_t, int32_t, int32_t,
                                                   TypeResultatModificationDisponibilite&) override {
    Appel("EnleverUneDisponibilite", {});
    return Resultat();
  }
  TRef<IResultat> EnleverUneDisponibiliteDuTableau(const std::vector<uint32_t>&, TypeGenreDisponibilite,
                                                   const TypeDomaine&, int32_t, int32_t, int32_t, int32_t, int32_t&,
                                                   int32_t&, int32_t&, TypeOptionOperationTableau) override {
    Appel("EnleverUneDisponibiliteDuTableau", {});
    return Resultat();
  }
  TRef<IResultat> EnleverToutesLesProtections(uint32_t, TypeOptionOperationTableau) override {
    Appel("EnleverToutesLesProtections", {});
    return Resultat();
  }
  TRef<IResultat> EffacerIdentifiantTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    Appel("EffacerIdentifiantTableau", {});
    return Resultat();
  }
  void SupprimerProtection(uint32_t) override { Appel("SupprimerProtection", {}); }
  void ModifierIdentifiantConnexion(uint32_t, const TypeLoginChiffre&) override {
    Appel("ModifierIdentifiantConnexion", {});
  }
  void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) override { Appel("ModifierMotDePasse", {}); }
  TRef<IResultat> ModifierMotDePasseDuTableau(const std::vector<uint32_t>&, const TypeMotDePasseChiffre&, bool,
                                              TypeOptionOperationTableau) override {
    Appel("ModifierMotDePasseDuTableau", {});
    return Resultat();
  }
  void ModifierPeriodeVeskDeporte(uint32_t, TypePeriodeVeskDeporte) override {
    Appel("ModifierPeriodeVeskDeporte", {});
  }
  TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const std::vector<uint32_t>&, int32_t,
                                                          TypeOptionOperationTableau) override {
    Appel("GenererAutomatiquementMotDePasseTableau", {});
    return Resultat();
  }
  TRef<IResultat> ModifierMemoTableau(const std::vector<uint32_t>&, const std::string&,
                                      TypeOptionOperationTableau) override {
    Appel("ModifierMemoTableau", {});
    return Resultat();
  }
  TRef<IResultat> ModifierTelephoneTableau(const std::vector<uint32_t>&, const std::string&,
                                           TypeOptionOperationTableau) override {
    Appel("ModifierTelephoneTableau", {});
    return Resultat();
  }
  TRef<IResultat> RetirerDeLaRessource(uint32_t AEleve, uint32_t ARessource, bool AAvecSuppressionNote,
                                       TypeOptionOperationTableau O) override {
    Appel("RetirerDeLaRessource", {AEleve, ARessource, AAvecSuppressionNote, O});
    if (Reel)
      for (uint32_t n : FBase.XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(AEleve, ARessource))
        TModificationsPubliees(FBase).Supprimer(FBase.XiRelationRessourceEleve, n);
    return Resultat();
  }
  void SupprimerPromotionsAffecteesHorsDate(TDateTime, TDateTime) override {
    Appel("SupprimerPromotionsAffecteesHorsDate", {});
  }

 private:
  template <class C>
  static int64_t N(const C& AListe) {
    return static_cast<int64_t>(AListe.size());
  }
  void Appel(const std::string& ANom, std::initializer_list<int64_t> AArguments) {
    std::string texte = ANom;
    for (int64_t a : AArguments) texte += " " + std::to_string(a);
    Appels.push_back(texte);
    if (!Lever.empty()) throw std::runtime_error(Lever);
  }
  // A call the double is not meant to receive: recorded, then refused.
  [[noreturn]] void AppelImprevu(const std::string& ANom) override {
    Appels.push_back(ANom);
    throw std::runtime_error(ANom + " : appel non prévu par ce double");
  }
  TRef<IResultat> Resultat() {
    return Echouer ? TRef<IResultat>(korvo::CreerRef<TErreur>("échec")) : TRef<IResultat>();
  }
  TRef<IResultat> Champ(const char* ANom, const TypeTableauCours& T, uint32_t V, TypeTableauCours& D,
                        TypeOptionOperationTableau O) {
    Appel(ANom, {T.empty() ? 0 : T[0], V, O});
    D = CoursDest;
    return Resultat();
  }

  TBaseXiZK& FBase;
  TServicesInscritsEssai FInscription;
};

}  // namespace korvo::tests
