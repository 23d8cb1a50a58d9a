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

class TServicesCoursEssai : public TObjetInterfacable,
                            public virtual IServiceCours,
                            public virtual IServicePartition,
                            public virtual IServiceRessource,
                            public virtual IServiceEleve {
  KORVO_CLASSE(TServicesCoursEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceCours, IServicePartition, IServiceRessource, IServiceEleve)
 public:
  explicit TServicesCoursEssai(TBaseXiZK& ABase) : TObjetInterfacable(false), FBase(ABase) {}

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

  uint32_t Creer(uint32_t AMatiere, int32_t ADuree, const std::vector<TypeRessourceEtDomaine>& ARessources, bool,
                 bool AEstMobile, bool AEstCumulable, int32_t ANombreSemaine, const TypeDomaine& ADomaineCours,
                 const TypeDomaine& ADomainePotentiel, const std::vector<uint32_t>&) override {
    Appel("Creer", {AMatiere, ADuree, N(ARessources), AEstMobile, AEstCumulable, ANombreSemaine,
                    ADomaineCours.NombreSemaines(), ADomainePotentiel.NombreSemaines()});
    return NumeroCree;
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
  uint32_t ModifierPlace(uint32_t ACours, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                         bool AForcerSurBleu, bool AForcerSurRouge, bool APlacerSurFerie, bool AVerrouillageActif,
                         const TypeDomaine& ADomaineTraite, bool, const TypeDomaine& ASelfGenant) override {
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
    return bloque ? TRef<IResultat>(korvo::Creer<TErreur>("bloqué")) : resultat;
  }
  TRef<IResultat> RemplacerRessourcesPourTableau(const TypeTableauCours& T, TypeTableauCours& D, uint32_t AAncienne,
                                                 const std::vector<uint32_t>& ANouvelles, const TypeDomaine&, bool,
                                                 TypeOptionOperationTableau O) override {
    Appel("RemplacerRessourcesPourTableau", {N(T), AAncienne, N(ANouvelles), O});
    D = T;
    return Resultat();
  }
  TRef<IResultat> ModifierEffectifTableau(const TypeTableauCours& T, int32_t AEffectif,
                                          TypeOptionOperationTableau O) override {
    Appel("ModifierEffectifTableau", {N(T), AEffectif, O});
    return Resultat();
  }
  void AjouterUneDisponibilite(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine&, int32_t J1,
                               int32_t P1, int32_t J2, int32_t P2) override {
    Appel("AjouterUneDisponibilite", {ACours, AGenre, J1, P1, J2, P2});
  }
  void EnleverUneDisponibilite(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine&, int32_t J1,
                               int32_t P1, int32_t J2, int32_t P2) override {
    Appel("EnleverUneDisponibilite", {ACours, AGenre, J1, P1, J2, P2});
  }
  void SupprimerDisponibilitesDuGenre(uint32_t ACours, TypeGenreDisponibilite AGenre) override {
    Appel("SupprimerDisponibilitesDuGenre", {ACours, AGenre});
  }
  TRef<IResultat> SupprimerTableau(const TypeTableauCours& T, const TypeDomaine&, bool, bool, uint32_t,
                                   bool AForcerLesDroits, TypeOptionOperationTableau O) override {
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
  uint32_t CreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine&, bool ATester) override {
    Appel("CreerRelationCours", {ACours, ARessource, ATester});
    return NumeroCree;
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
  uint32_t Creer(const std::string&, uint32_t AClasse) override {
    Appel("IServicePartition.Creer", {AClasse});
    return NumeroCree;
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
  TRef<IResultat> RetirerDeLaRessource(uint32_t AEleve, uint32_t ARessource, bool AAvecSuppressionNote,
                                       TypeOptionOperationTableau O) override {
    Appel("RetirerDeLaRessource", {AEleve, ARessource, AAvecSuppressionNote, O});
    if (Reel)
      for (uint32_t n : FBase.XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(AEleve, ARessource))
        TModificationsPubliees(FBase).Supprimer(FBase.XiRelationRessourceEleve, n);
    return Resultat();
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
  TRef<IResultat> Resultat() { return Echouer ? TRef<IResultat>(korvo::Creer<TErreur>("échec")) : TRef<IResultat>(); }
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
