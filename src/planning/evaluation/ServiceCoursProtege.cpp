#include "planning/evaluation/ServiceCoursProtege.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationCours.h"

namespace korvo {

namespace {

uint32_t FPlacementEnCours = 0;

// ---- Comparison ----

bool EtatNonPlace(TypeEtatCours AEtat) { return AEtat == EnEchec || AEtat == APoser; }

constexpr TypeEnsembleCompactabilite cNonIdentique = EnsembleCompactabilite({NonIdentique});
constexpr TypeEnsembleCompactabilite cNonCompactable = EnsembleCompactabilite({NonCompactable});
constexpr TypeEnsembleCompactabilite cNonEvaluable = EnsembleCompactabilite({NonCompactable, NonEvaluable});

// Whether each resource relation of the current course has a counterpart in ACours2 with the same weeks.
bool RessourcesHomologues(uint32_t ACours2) {
  bool differentes = false;
  PourChaqueRessourceDuCoursCourant(
      [&](TBaseXiZK& B, void*) {
        const TypeDomaine domaine = B.XiRelationCours->Curseur()->Contenu.DomaineRelation;
        if (!AccederRelationHomologue(ACours2) || B.XiRelationCours->Curseur()->Contenu.DomaineRelation != domaine)
          differentes = true;
        return differentes;
      },
      nullptr, false, TypeDomaine(), true);
  return !differentes;
}

// ---- Guarded calls ----

// The call's answer, or ANeutre with the exception written to the journal.
template <class R, class F>
R Proteger(const char* ARoutine, uint32_t ACours, R ANeutre, F&& AAppel) {
  try {
    return AAppel(BaseZKEnCours());
  } catch (...) {
    JournaliserExceptionCourante("Base", Format(ServiceCoursProtege_RS_AppelEchoue, {ARoutine, ACours}));
    return ANeutre;
  }
}

bool Echec(const TRef<IResultat>& AResultat) { return AResultat && AResultat->EstErreur(); }

// A failure answered instead of raised: the same journal line as a raised one.
void JournaliserEchecRepondu(const char* ARoutine, uint32_t ACours, const TRef<IResultat>& AResultat) {
  if (Echec(AResultat))
    JournaliserEchec("Base", Format(ServiceCoursProtege_RS_AppelEchoue, {ARoutine, ACours}),
                     TexteComplet(AResultat.get()));
}

uint32_t PremierOuDonne(const TypeTableauCours& ADest, uint32_t ACours) { return ADest.empty() ? ACours : ADest[0]; }

TypeTableauCours TriesSansDoublons(TypeTableauCours ACours) {
  std::sort(ACours.begin(), ACours.end());
  ACours.erase(std::unique(ACours.begin(), ACours.end()), ACours.end());
  return ACours;
}

bool AccederCoursCree(TBaseXiZK& ABase, uint32_t ACours) {
  return ACours != 0 && ABase.XiCours->Curseur()->Acceder(ACours);
}

using TModificationTableau = TRef<IResultat> (IServiceCours::*)(const TypeTableauCours&, uint32_t, const TypeDomaine&,
                                                                TypeTableauCours&, TypeOptionOperationTableau);
uint32_t ModifierChamp(const char* ARoutine, TModificationTableau AMethode, uint32_t ACours, uint32_t AValeur,
                       const TypeDomaine& ADomaine) {
  return Proteger(ARoutine, ACours, ACours, [&](TBaseXiZK& B) {
    TypeTableauCours dest;
    JournaliserEchecRepondu(
        ARoutine, ACours, (ServiceCours(B).get()->*AMethode)({ACours}, AValeur, ADomaine, dest, OOT_ContinuerSiErreur));
    return PremierOuDonne(dest, ACours);
  });
}

// The course through the service, the resources and their weeks as two lists.
uint32_t CreerCours(TBaseXiZK& B, uint32_t AMatiere, int32_t ADuree,
                    const std::vector<TypeRessourceEtDomaine>& ARessources, bool AEstVariable,
                    const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine,
                    bool AEstMobile, bool AEstCumulable) {
  std::vector<uint32_t> ressources;
  TDomaineDynArray domaines;
  for (const TypeRessourceEtDomaine& r : ARessources) {
    ressources.push_back(r.NumeroRessource);
    domaines.push_back(r.Domaine);
  }
  uint32_t cours = 0;
  ServiceCours(B)->Creer(AMatiere, ADuree, ressources, domaines, AEstVariable, ADomaineCours, ADomainePotentiel,
                         ANombreSemaine, AEstMobile, AEstCumulable, 0, cours);
  return cours;
}

using TDisponibilite = void (IServiceCours::*)(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t, int32_t,
                                               int32_t, int32_t, TypeResultatModificationDisponibilite&);
bool Disponibilite(const char* ARoutine, TDisponibilite AMethode, uint32_t ACours, TypeGenreDisponibilite AGenre,
                   const TypeDomaine& ADomaine, int32_t APremierePlace, int32_t ADernierePlace) {
  return Proteger(ARoutine, ACours, false, [&](TBaseXiZK& B) {
    const int32_t ppj = B.ParametresTemps->GetPlacesParJour();
    TypeResultatModificationDisponibilite resultat = RMI_Erreur;
    (ServiceCours(B).get()->*AMethode)(ACours, AGenre, ADomaine, APremierePlace / ppj, ADernierePlace / ppj,
                                       APremierePlace % ppj, ADernierePlace % ppj, resultat);
    return true;
  });
}

}  // namespace

void DebutPlacementEnCours() { ++FPlacementEnCours; }
void FinPlacementEnCours() {
  if (FPlacementEnCours > 0) --FPlacementEnCours;
}
bool PlacementEnCours() { return FPlacementEnCours > 0; }

TypeEnsembleCompactabilite ComparerCours(uint32_t ACours1, uint32_t ACours2, uint16_t ACriteres) {
  TBaseXiZK& base = BaseZKEnCours();
  TCurseurSauve<TypeCours> coursSauve(base.XiCours);
  TCurseurSauve<TypeRelationCours> relationSauvee(base.XiRelationCours);
  auto& curseur = *base.XiCours->Curseur();
  if (!curseur.Acceder(ACours1)) return 0;
  const TypeCours c1 = curseur.Contenu;
  const std::string memo1 = base.XiCours->GetTexteMemo(ACours1, 1, " ", 0);
  if (!curseur.Acceder(ACours2)) return 0;
  const TypeCours c2 = curseur.Contenu;

  TypeEnsembleCompactabilite resultat = 0;
  auto tester = [&](uint16_t ACritere, bool ADifferent, TypeEnsembleCompactabilite AEnsemble) {
    if (resultat == 0 && (ACriteres & ACritere) && ADifferent) resultat = AEnsemble;
  };
  const bool place2 = EtatPlace(c2.Etat);
  tester(CritereDuree, c1.Duree != c2.Duree, cNonEvaluable);
  tester(CritereMatiere, c1.NumeroMatiere != c2.NumeroMatiere, cNonEvaluable);
  tester(CritereTypologie, c1.NumeroTypologie != c2.NumeroTypologie, cNonCompactable);
  tester(CriterePonderation, c1.NumeroPonderation != c2.NumeroPonderation, cNonCompactable);
  tester(CriterePonderationT2, c1.NumeroPonderationT2 != c2.NumeroPonderationT2, cNonCompactable);
  tester(CritereProtection, c1.Protection != c2.Protection, cNonCompactable);
  tester(CritereProprietaire, c1.Proprietaire != c2.Proprietaire, cNonCompactable);
  if (resultat == 0 && (ACriteres & CritereMemo))  // the second memo read only when it matters
    tester(CritereMemo, ComparerChaines(memo1, base.XiCours->GetTexteMemo(ACours2, 1, " ", 0), NORM_IGNORECASE) != 0,
           cNonCompactable);
  tester(CritereSite, c1.NumeroSite != c2.NumeroSite, cNonCompactable);
  tester(CritereMobile, c1.CoursMobile != c2.CoursMobile, cNonCompactable);
  tester(CritereFractionnement, c1.Fractionnement != c2.Fractionnement, cNonCompactable);
  const bool memeFamilleEtats =
      (EtatNonPlace(c1.Etat) && EtatNonPlace(c2.Etat)) || (EtatPlace(c1.Etat) && EtatPlace(c2.Etat));
  tester(CritereEtat, c1.Etat != c2.Etat && !memeFamilleEtats, cNonIdentique);
  tester(CriterePlace, place2 && c1.Place != c2.Place, cNonIdentique);
  tester(CritereDomaine, place2 && !c1.DomaineCours.EstDisjoint(c2.DomaineCours), cNonIdentique);

  if (!(resultat & EnsembleCompactabilite({NonEvaluable})) && c2.CoursMobile && (ACriteres & CritereRessources)) {
    if (NombreRessourcesDeCours(ACours1) != NombreRessourcesDeCours(ACours2)) {
      resultat |= cNonEvaluable;
    } else {
      curseur.Acceder(ACours1);
      if (!RessourcesHomologues(ACours2)) resultat |= cNonEvaluable;
    }
  }
  return resultat;
}

bool CreerCoursMobile(uint32_t AMatiere, int32_t ADuree, const std::vector<TypeRessourceEtDomaine>& ARessources,
                      bool AEstVariable, bool AEstCumulable, int32_t ANombreSemaine,
                      const TypeDomaine& ADomainePotentiel) {
  return Proteger("CreerCoursMobile", 0, false, [&](TBaseXiZK& B) {
    return AccederCoursCree(B, CreerCours(B, AMatiere, ADuree, ARessources, AEstVariable, TypeDomaine(),
                                          ADomainePotentiel, ANombreSemaine, true, AEstCumulable));
  });
}

bool CreerCoursSurDomaine(uint32_t AMatiere, int32_t ADuree, const std::vector<TypeRessourceEtDomaine>& ARessources,
                          bool AEstVariable, const TypeDomaine& ADomaine) {
  return Proteger("CreerCoursSurDomaine", 0, false, [&](TBaseXiZK& B) {
    return AccederCoursCree(B, CreerCours(B, AMatiere, ADuree, ARessources, AEstVariable, ADomaine, ADomaine,
                                          ADomaine.NombreSemaines(), false, false));
  });
}

bool TenterAffecterCursus(uint32_t ACours, uint32_t ACursus, uint32_t AModule) {
  return Proteger("TenterAffecterCursus", ACours, false, [&](TBaseXiZK& B) {
    ServiceCours(B)->AffecterCursus(ACours, ACursus, AModule);
    return true;
  });
}

uint32_t TenterModifierPonderationCours(uint32_t ACours, uint32_t APonderation, const TypeDomaine& ADomaine) {
  return ModifierChamp("TenterModifierPonderationCours", &IServiceCours::ModifierPonderationTableau, ACours,
                       APonderation, ADomaine);
}
uint32_t TenterModifierTypologieCours(uint32_t ACours, uint32_t ATypologie, const TypeDomaine& ADomaine) {
  return ModifierChamp("TenterModifierTypologieCours", &IServiceCours::ModifierTypologieTableau, ACours, ATypologie,
                       ADomaine);
}
uint32_t TenterModifierSiteCours(uint32_t ACours, uint32_t ASite, const TypeDomaine& ADomaine) {
  return ModifierChamp("TenterModifierSiteCours", &IServiceCours::ModifierSiteTableau, ACours, ASite, ADomaine);
}

uint32_t TenterModifierMemoCours(uint32_t ACours, const std::string& ATexte, const TypeDomaine& ADomaine) {
  return Proteger("TenterModifierMemoCours", ACours, ACours, [&](TBaseXiZK& B) {
    TypeTableauCours dest;
    JournaliserEchecRepondu(
        "TenterModifierMemoCours", ACours,
        ServiceCours(B)->ModifierMemoTableau({ACours}, ATexte, ADomaine, dest, OOT_ContinuerSiErreur));
    return PremierOuDonne(dest, ACours);
  });
}

bool TenterModifierProtectionCours(uint32_t ACours, TypeProtectionAcces AProtection, uint32_t ACopieUtilisateur) {
  return Proteger("TenterModifierProtectionCours", ACours, false, [&](TBaseXiZK& B) {
    ServiceCours(B)->ModifierProtection(ACours, AProtection, ACopieUtilisateur);
    return true;
  });
}

void TenterMAJRelationsCoursPourPere(uint32_t ACours) {
  Proteger("TenterMAJRelationsCoursPourPere", ACours, false, [&](TBaseXiZK& B) {
    ServiceCours(B)->MAJRelationsCoursPourPere(ACours);
    return true;
  });
}

uint32_t TenterModifierPlaceCours(uint32_t ACours, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                                  bool AForcerSurBleu, bool AForcerSurRouge, bool APlacerSurFerie,
                                  bool AVerrouillageActif, const TypeDomaine& ADomaineTraite,
                                  bool AAbandonnerHorsFractionnement) {
  return Proteger("TenterModifierPlaceCours", ACours, uint32_t{0}, [&](TBaseXiZK& B) {
    uint32_t dest = 0, hors = 0;
    ServiceCours(B)->ModifierPlace(ACours, dest, hors, APlace, AEtat, ADomaine, AForcerSurBleu, AForcerSurRouge,
                                   APlacerSurFerie, AVerrouillageActif, ADomaineTraite, TypeDomaine(),
                                   AAbandonnerHorsFractionnement);
    return dest;
  });
}

uint32_t TenterDepositionnerCours(uint32_t ACours, bool AVerrouillageActif, const TypeDomaine& ADomaine,
                                  uint32_t AMotifAnnulation) {
  return Proteger("TenterDepositionnerCours", ACours, ACours, [&](TBaseXiZK& B) {
    TypeTableauCours dest;
    JournaliserEchecRepondu(
        "TenterDepositionnerCours", ACours,
        ServiceCours(B)->DepositionnerTableau({ACours}, AVerrouillageActif, ADomaine, AMotifAnnulation, dest,
                                              OOT_ContinuerSiErreurRetourSucces));
    return PremierOuDonne(dest, ACours);
  });
}

bool TenterRemplacerRessourcesCours(const TypeTableauCours& ACours, TypeTableauCours& ACoursDest,
                                    uint32_t AAncienneRessource, const std::vector<uint32_t>& ANouvellesRessources,
                                    const TypeDomaine& ADomaine, bool AAffectationPartielle) {
  ACoursDest.clear();
  if (ACours.empty()) return true;
  return Proteger("TenterRemplacerRessourcesCours", ACours[0], false, [&](TBaseXiZK& B) {
    return !Echec(ServiceCours(B)->RemplacerRessourcesPourTableau(ACours, ACoursDest, AAncienneRessource,
                                                                  ANouvellesRessources, ADomaine, AAffectationPartielle,
                                                                  OOT_ContinuerSiErreurRetourSucces));
  });
}

bool TenterModifierEffectifCours(uint32_t ACours, int32_t AEffectif) {
  return Proteger("TenterModifierEffectifCours", ACours, false, [&](TBaseXiZK& B) {
    return !Echec(ServiceCours(B)->ModifierEffectifTableau({ACours}, static_cast<uint32_t>(AEffectif),
                                                           OOT_ContinuerSiErreurRetourSucces));
  });
}

bool TenterAjouterDisponibiliteCours(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                     int32_t APremierePlace, int32_t ADernierePlace) {
  return Disponibilite("TenterAjouterDisponibiliteCours", &IServiceCours::AjouterUneDisponibilite, ACours, AGenre,
                       ADomaine, APremierePlace, ADernierePlace);
}
bool TenterEnleverDisponibiliteCours(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                     int32_t APremierePlace, int32_t ADernierePlace) {
  return Disponibilite("TenterEnleverDisponibiliteCours", &IServiceCours::EnleverUneDisponibilite, ACours, AGenre,
                       ADomaine, APremierePlace, ADernierePlace);
}

bool TenterSupprimerDisponibilitesCours(uint32_t ACours, TypeGenreDisponibilite AGenre) {
  return Proteger("TenterSupprimerDisponibilitesCours", ACours, false, [&](TBaseXiZK& B) {
    ServiceCours(B)->SupprimerDisponibilitesDuGenre(ACours, AGenre);
    return true;
  });
}

bool TenterSupprimerCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AVerrouillageActif, bool AAvecHistorique,
                          uint32_t AMotifAnnulation) {
  return Proteger("TenterSupprimerCours", ACours, false, [&](TBaseXiZK& B) {
    return !Echec(ServiceCours(B)->SupprimerTableau({ACours}, ADomaine, false, AVerrouillageActif, AAvecHistorique,
                                                    AMotifAnnulation, OOT_ContinuerSiErreurRetourSucces));
  });
}

uint32_t CompacterCours(uint32_t ACours) {
  if (PlacementEnCours()) return ACours;
  return Proteger("CompacterCours", ACours, ACours, [&](TBaseXiZK& B) {
    TypeTableauCours dest;
    JournaliserEchecRepondu("CompacterCours", ACours,
                            ServiceCours(B)->CompacterTableau({ACours}, dest, OOT_ContinuerSiErreurRetourSucces));
    return PremierOuDonne(dest, ACours);
  });
}

void CompacterCoursTableau(TBaseXiZK& ABase, const TypeTableauCours& ACours, TypeTableauCours& ACoursDest) {
  ACoursDest.clear();
  if (ACours.empty()) return;
  if (PlacementEnCours()) {
    ACoursDest = TriesSansDoublons(ACours);
    return;
  }
  try {
    JournaliserEchecRepondu(
        "CompacterCoursTableau", ACours[0],
        ServiceCours(ABase)->CompacterTableau(ACours, ACoursDest, OOT_ContinuerSiErreurRetourSucces));
  } catch (...) {
    JournaliserExceptionCourante("Base",
                                 Format(ServiceCoursProtege_RS_AppelEchoue, {"CompacterCoursTableau", ACours[0]}));
    ACoursDest = TriesSansDoublons(ACours);
  }
}

void FinTraitementLotCours(TBaseXiZK& ABase) {
  GetEvenementBatchCours(ABase)->Invoquer(TEvenementBatchCours{});
  TypeTableauCours dest;
  CompacterCoursTableau(ABase, ABase.XiCours->Numeros().Items(), dest);
}

bool TenterFractionnerCours(uint32_t ACours, const TypeDomaine& ADomaineFraction, int32_t ANombreSemaines,
                            uint32_t& ACoursDedans, uint32_t& ACoursDehors) {
  return Proteger("TenterFractionnerCours", ACours, false, [&](TBaseXiZK& B) {
    return !Echec(ServiceCours(B)->Fractionner(ACours, ADomaineFraction, ANombreSemaines, ACoursDedans, ACoursDehors));
  });
}

bool TenterCreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine) {
  return Proteger("TenterCreerRelationCours", ACours, false, [&](TBaseXiZK& B) {
    uint32_t relation = 0;
    ServiceCours(B)->CreerRelationCours(ACours, ARessource, ADomaine, true, relation);
    return relation != 0 && B.XiRelationCours->Curseur()->Acceder(relation);
  });
}

bool TenterModifierRelationCours(uint32_t ARelation, const TypeDomaine& ADomaine) {
  return Proteger("TenterModifierRelationCours", 0, false, [&](TBaseXiZK& B) {
    ServiceCours(B)->ModifierRelationCours(ARelation, ADomaine);
    return true;
  });
}

bool TenterSupprimerRelationCours(uint32_t ARelation, bool AAvecFils) {
  return Proteger("TenterSupprimerRelationCours", 0, false, [&](TBaseXiZK& B) {
    ServiceCours(B)->SupprimerRelationCours(ARelation, AAvecFils);
    return true;
  });
}

bool TenterModifierAppelOblig(uint32_t ACours, bool AAppelOblig) {
  return Proteger("TenterModifierAppelOblig", ACours, false, [&](TBaseXiZK& B) {
    ServiceCours(B)->ModifierAppelOblig(ACours, AAppelOblig);
    return true;
  });
}

bool TenterCreerPartition(const std::string& ANom, uint32_t AClasse) {
  return Proteger("TenterCreerPartition", 0, false, [&](TBaseXiZK& B) {
    uint32_t partition = 0;
    ServicePartition(B)->Creer(ANom, AClasse, partition);
    return partition != 0 && B.XiPartition->Curseur()->Acceder(partition);
  });
}

bool TenterEnleverProtectionsRessources(const std::vector<uint32_t>& ARessources, const std::vector<uint32_t>& AGroupes,
                                        const std::vector<uint32_t>& AUtilisateurs) {
  return Proteger("TenterEnleverProtectionsRessources", 0, false, [&](TBaseXiZK& B) {
    return !Echec(
        ServiceRessource(B)->EnleverProtectionsAuTableau(ARessources, AGroupes, AUtilisateurs, OOT_ContinuerSiErreur));
  });
}

bool TenterSupprimerLien(uint32_t ARessource1, uint32_t ARessource2) {
  return Proteger("TenterSupprimerLien", 0, false, [&](TBaseXiZK& B) {
    ServiceRessource(B)->SupprimerLien(ARessource1, ARessource2);
    return true;
  });
}

bool TenterRetirerEleveDeRessource(uint32_t AEleve, uint32_t ARessource) {
  return Proteger("TenterRetirerEleveDeRessource", 0, false, [&](TBaseXiZK& B) {
    return !Echec(ServiceEleve(B)->RetirerDeLaRessource(AEleve, ARessource, true, OOT_ContinuerSiErreur));
  });
}

}  // namespace korvo
