#include "planning/evaluation/GestionDerniereOperationCours.h"

#include <memory>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationFamille.h"

namespace korvo {

KORVO_RS(GestionDerniereOperationCours, Inconnu, "Traitement inconnu (%x)");
KORVO_RS(GestionDerniereOperationCours, ChangementVersionBase, "Changement de version");
KORVO_RS(GestionDerniereOperationCours, CoursCreation, "Création");
KORVO_RS(GestionDerniereOperationCours, CoursDuplication, "Duplication");
KORVO_RS(GestionDerniereOperationCours, CoursModification, "Modification");
KORVO_RS(GestionDerniereOperationCours, CoursPonderation, "Modification de la pondération");
KORVO_RS(GestionDerniereOperationCours, CoursPonderationT2, "Modification de la pondération T2");
KORVO_RS(GestionDerniereOperationCours, CoursTypologie, "Modification du type");
KORVO_RS(GestionDerniereOperationCours, CoursFractionnement, "Fractionnement");
KORVO_RS(GestionDerniereOperationCours, CoursDroitsAcces, "Modification des droits d'accès");
KORVO_RS(GestionDerniereOperationCours, CoursMemo, "Modification du mémo");
KORVO_RS(GestionDerniereOperationCours, CoursMatiere, "Modification de la matière");
KORVO_RS(GestionDerniereOperationCours, CoursDuree, "Modification de la durée");
KORVO_RS(GestionDerniereOperationCours, CoursPlacement, "Placement / Déplacement");
KORVO_RS(GestionDerniereOperationCours, CoursMobilite, "Modification de la mobilité");
KORVO_RS(GestionDerniereOperationCours, CoursEffectif, "Modification de l'effectif");
KORVO_RS(GestionDerniereOperationCours, CoursNoGroupe, "Modification du n° de groupe");
KORVO_RS(GestionDerniereOperationCours, CoursGenerationNoGroupe, "Génération du n° de groupe");
KORVO_RS(GestionDerniereOperationCours, CoursStatutPlace, "Modification du statut de la place");
KORVO_RS(GestionDerniereOperationCours, CoursSite, "Modification du site");
KORVO_RS(GestionDerniereOperationCours, CoursDepositionnement, "Dépositionnement");
KORVO_RS(GestionDerniereOperationCours, CoursVerrouillage, "Verrouillage même place");
KORVO_RS(GestionDerniereOperationCours, CoursDeverrouillage, "Déverrouillage");
KORVO_RS(GestionDerniereOperationCours, CoursRenduPlacable, "Rendu plaçable");
KORVO_RS(GestionDerniereOperationCours, CoursRenduNonPlacable, "Rendu non plaçable");
KORVO_RS(GestionDerniereOperationCours, CoursVerrouillageSouple, "Verrouillage placé");
KORVO_RS(GestionDerniereOperationCours, CoursSuppression, "Suppression");
KORVO_RS(GestionDerniereOperationCours, CoursCompactage, "Compactage");
KORVO_RS(GestionDerniereOperationCours, CoursAjoutRessource, "Ajout de ressources");
KORVO_RS(GestionDerniereOperationCours, CoursRemplacementRessources, "Remplacement de ressources");
KORVO_RS(GestionDerniereOperationCours, CoursRetraitRessources, "Retrait de ressources");
KORVO_RS(GestionDerniereOperationCours, CoursPresenceRessource, "Modification de la présence des ressources");
KORVO_RS(GestionDerniereOperationCours, CoursPlacementAutomatique, "Placement automatique");
KORVO_RS(GestionDerniereOperationCours, CoursResolutionEchecs, "Résolution d'échecs");
KORVO_RS(GestionDerniereOperationCours, CoursPeriode, "Modification de la période");
KORVO_RS(GestionDerniereOperationCours, VerificationBase, "Modifications liées à la vérification de la base");
KORVO_RS(GestionDerniereOperationCours, CoursIndispoSaisie, "Modification des indisponibilités et voeux");
KORVO_RS(GestionDerniereOperationCours, CoursPeriodeRessource, "Modification de la période des ressources");
KORVO_RS(GestionDerniereOperationCours, CoursPermutationsPossibles, "Recherche de cours permutables");
KORVO_RS(GestionDerniereOperationCours, CoursStatusExportTaviron, "Modification de l'export vers Taviron");
KORVO_RS(GestionDerniereOperationCours, CoursPlacerAmenager, "Placer et aménager");
KORVO_RS(GestionDerniereOperationCours, CoursRespecterPauses, "Modification du respect des pauses");
KORVO_RS(GestionDerniereOperationCours, CoursAppelOblig, "Modification Prés. Oblig.");
KORVO_RS(GestionDerniereOperationCours, CoursCursusAssocies, "Modification des cursus associés");
KORVO_RS(GestionDerniereOperationCours, CoursGenererSalles, "Affectation automatique des salles");
KORVO_RS(GestionDerniereOperationCours, CoursFusion, "Fusion du cours sous un cours père");
KORVO_RS(GestionDerniereOperationCours, CoursFamille, "Modification de la famille");
KORVO_RS(GestionDerniereOperationCours, CoursDecalageSemaine, "Modification du premier jour de la base");
KORVO_RS(GestionDerniereOperationCours, CoursRemplRessourcesPlacement, "Remplacement de ressources et Placement");
KORVO_RS(GestionDerniereOperationCours, CoursCreationPourReservation, "Création pour réservation de salle");
KORVO_RS(GestionDerniereOperationCours, CoursSeanceRattrapper, "Rattraper les séances d'une annulation");
KORVO_RS(GestionDerniereOperationCours, CoursRetablirSeance, "Rétablir les séances d'une annulation");
KORVO_RS(GestionDerniereOperationCours, ReecritureCours, "Réécriture du cours %u pour sa dernière opération");

namespace {

// The label of each operation, none for those shown with the unknown label.
constexpr const TChaineRessource* kIntitules[NombreOperationsUtilisateur] = {
    nullptr,
    nullptr,
    &GestionDerniereOperationCours_RS_ChangementVersionBase,
    &GestionDerniereOperationCours_RS_CoursCreation,
    &GestionDerniereOperationCours_RS_CoursDuplication,
    &GestionDerniereOperationCours_RS_CoursModification,
    &GestionDerniereOperationCours_RS_CoursPonderation,
    &GestionDerniereOperationCours_RS_CoursPonderationT2,
    &GestionDerniereOperationCours_RS_CoursTypologie,
    &GestionDerniereOperationCours_RS_CoursFractionnement,
    &GestionDerniereOperationCours_RS_CoursDroitsAcces,
    &GestionDerniereOperationCours_RS_CoursMemo,
    &GestionDerniereOperationCours_RS_CoursMatiere,
    &GestionDerniereOperationCours_RS_CoursDuree,
    &GestionDerniereOperationCours_RS_CoursPlacement,
    &GestionDerniereOperationCours_RS_CoursMobilite,
    &GestionDerniereOperationCours_RS_CoursEffectif,
    &GestionDerniereOperationCours_RS_CoursNoGroupe,
    &GestionDerniereOperationCours_RS_CoursGenerationNoGroupe,
    &GestionDerniereOperationCours_RS_CoursStatutPlace,
    &GestionDerniereOperationCours_RS_CoursSite,
    &GestionDerniereOperationCours_RS_CoursDepositionnement,
    &GestionDerniereOperationCours_RS_CoursVerrouillage,
    &GestionDerniereOperationCours_RS_CoursDeverrouillage,
    &GestionDerniereOperationCours_RS_CoursRenduPlacable,
    &GestionDerniereOperationCours_RS_CoursRenduNonPlacable,
    &GestionDerniereOperationCours_RS_CoursVerrouillageSouple,
    &GestionDerniereOperationCours_RS_CoursSuppression,
    &GestionDerniereOperationCours_RS_CoursCompactage,
    &GestionDerniereOperationCours_RS_CoursAjoutRessource,
    &GestionDerniereOperationCours_RS_CoursRemplacementRessources,
    &GestionDerniereOperationCours_RS_CoursRetraitRessources,
    &GestionDerniereOperationCours_RS_CoursPresenceRessource,
    &GestionDerniereOperationCours_RS_CoursPlacementAutomatique,
    &GestionDerniereOperationCours_RS_CoursResolutionEchecs,
    &GestionDerniereOperationCours_RS_CoursPeriode,
    &GestionDerniereOperationCours_RS_VerificationBase,
    &GestionDerniereOperationCours_RS_CoursIndispoSaisie,
    &GestionDerniereOperationCours_RS_CoursPeriodeRessource,
    &GestionDerniereOperationCours_RS_CoursPermutationsPossibles,
    &GestionDerniereOperationCours_RS_CoursStatusExportTaviron,
    &GestionDerniereOperationCours_RS_CoursPlacerAmenager,
    &GestionDerniereOperationCours_RS_CoursRespecterPauses,
    &GestionDerniereOperationCours_RS_CoursAppelOblig,
    &GestionDerniereOperationCours_RS_CoursCursusAssocies,
    &GestionDerniereOperationCours_RS_CoursGenererSalles,
    nullptr,
    &GestionDerniereOperationCours_RS_CoursFusion,
    &GestionDerniereOperationCours_RS_CoursFamille,
    &GestionDerniereOperationCours_RS_CoursDecalageSemaine,
    &GestionDerniereOperationCours_RS_CoursRemplRessourcesPlacement,
    &GestionDerniereOperationCours_RS_CoursCreationPourReservation,
    &GestionDerniereOperationCours_RS_CoursSeanceRattrapper,
    &GestionDerniereOperationCours_RS_CoursRetablirSeance,
};

bool AvantEcriture(TypeOperation AOperation) {
  return AOperation == cNotifAvantCreation || AOperation == cNotifAvantModification;
}

bool EcritureOuSuppression(TypeOperation AOperation) {
  return AOperation == cNotifApresCreation || AOperation == cNotifApresModification ||
         AOperation == cNotifAvantSuppression;
}

}  // namespace

// ---- TGestionDerniereOperationCours ----

TGestionDerniereOperationCours::TGestionDerniereOperationCours(TInvocateurEvenementNetBase* AEvenements,
                                                               TBaseXiZK& ABaseXiZK)
    : TAbonnementsBaseZK(AEvenements, ABaseXiZK) {
  AbonnerTable(ABaseXiZK.XiCours);
  AbonnerTable(ABaseXiZK.XiRelationCours);
  AbonnerTable(ABaseXiZK.XiDisponibiliteCours);
  AbonnerTable(ABaseXiZK.XiRelationFamille);
  AbonnerEvenementsBase();
}

TGestionDerniereOperationCours::~TGestionDerniereOperationCours() = default;

TGestionDerniereOperationCours* TGestionDerniereOperationCours::Creer(TInvocateurEvenementNetBase* AEvenements,
                                                                      TBaseXiZK& ABaseXiZK) {
  std::unique_ptr<TGestionDerniereOperationCours> gestion(
      korvo::Creer<TGestionDerniereOperationCours>(AEvenements, ABaseXiZK));
  ABaseXiZK.AjouterObjet(gestion.get());
  return gestion.release();
}

TGestionDerniereOperationCours* GestionDerniereOperationCoursDeBase(const TBaseXi& ABase) {
  return dynamic_cast<TGestionDerniereOperationCours*>(
      ABase.GetObjet(TGestionDerniereOperationCours::ClasseStatique()));
}

void TGestionDerniereOperationCours::Activer(TBaseXiZK& ABaseXiZK, bool AActive) {
  if (TGestionDerniereOperationCours* gestion = GestionDerniereOperationCoursDeBase(ABaseXiZK))
    gestion->GererActivation(AActive);
}

void TGestionDerniereOperationCours::NotifierDebutOperation(TypeOperationUtilisateur AOperation,
                                                            TypeGenreModifiant AGenreModifiant,
                                                            uint32_t ANumeroModifiant, bool& APrimaire) {
  APrimaire = FOperationUtilisateur == TO_OperationNulle;
  if (!APrimaire) return;
  FOperationUtilisateur = AOperation;
  FGenreModifiant = AGenreModifiant;
  FNumeroModifiant = ANumeroModifiant;
}

void TGestionDerniereOperationCours::NotifierFinOperation(TypeOperationUtilisateur, bool APrimaire) {
  if (!APrimaire) return;
  FOperationUtilisateur = TO_OperationNulle;
  FNumeroModifiant = 0;
}

void TGestionDerniereOperationCours::Tamponner(TypeCours& ACours) const {
  ACours.DateModif = Maintenant();
  ACours.GenreDernierModifiant = FGenreModifiant;
  ACours.DernierModifiant = FNumeroModifiant;
  ACours.DerniereModif = FOperationUtilisateur;
}

void TGestionDerniereOperationCours::NotifierChangementCoursIndirect(uint32_t ANumeroCours) {
  if (FOperationUtilisateur == TO_OperationNulle) return;
  TXiCours& table = *Base().XiCours;
  const TypeCours* stocke = table.Contenu(ANumeroCours);
  if (!stocke) return;
  // Stamped here: a path that publishes no notification before the write stamps it all the same.
  TypeCours cours = *stocke;
  Tamponner(cours);
  try {
    table.ModifierArticle(ANumeroCours, cours);
  } catch (...) {
    JournaliserExceptionCourante("Base", Format(GestionDerniereOperationCours_RS_ReecritureCours, {ANumeroCours}));
  }
}

void TGestionDerniereOperationCours::EvenementTableAvecArgument(TXiClientServeur_* ATable, TypeOperation AOperation,
                                                                uint32_t AArticle, void* AArgument) {
  if (!StampageActif()) return;
  TBaseXiZK& base = Base();
  if (ATable == base.XiCours) {
    if (AvantEcriture(AOperation) && AArgument) Tamponner(*static_cast<TypeCours*>(AArgument));
    return;
  }
  if (!EcritureOuSuppression(AOperation)) return;
  if (ATable == base.XiRelationCours) {
    if (const TypeRelationCours* relation = base.XiRelationCours->Contenu(AArticle))
      NotifierChangementCoursIndirect(relation->NumeroCours);
  } else if (ATable == base.XiDisponibiliteCours) {
    if (const TypeDisponibiliteCours* disponibilite = base.XiDisponibiliteCours->Contenu(AArticle))
      NotifierChangementCoursIndirect(disponibilite->NumeroCours);
  } else if (ATable == base.XiRelationFamille) {
    const TypeRelationFamille* famille = base.XiRelationFamille->Contenu(AArticle);
    if (famille && famille->GenreFamille == GF_Cours) NotifierChangementCoursIndirect(famille->NumeroElement);
  }
}

void TGestionDerniereOperationCours::EvenementBase(TypeEvenementNetBase AEvenement) {
  switch (AEvenement) {
    case evt_AvantLectureDonnees:
      FLectureEnCours = true;
      break;
    case evt_FinLectureDonnees:
    case evt_FinLectureBase:
    case evt_AvantFermetureBase:
      FLectureEnCours = false;
      break;
    default:
      break;
  }
}

// ---- TNotifieurDebutFinOperationCours ----

TNotifieurDebutFinOperationCours::TNotifieurDebutFinOperationCours(TBaseXiZK& ABaseXiZK,
                                                                   TypeOperationUtilisateur AOperation,
                                                                   TypeGenreModifiant AGenreModifiant,
                                                                   uint32_t ANumeroModifiant)
    : TObjetInterfacable(true), FBaseXiZK(ABaseXiZK), FOperation(AOperation) {
  if (TGestionDerniereOperationCours* gestion = GestionDerniereOperationCoursDeBase(ABaseXiZK))
    gestion->NotifierDebutOperation(AOperation, AGenreModifiant, ANumeroModifiant, FPrimaire);
}

TNotifieurDebutFinOperationCours::~TNotifieurDebutFinOperationCours() {
  if (TGestionDerniereOperationCours* gestion = GestionDerniereOperationCoursDeBase(FBaseXiZK))
    gestion->NotifierFinOperation(FOperation, FPrimaire);
}

// ---- TOperationUtilisateur ----

TRef<INotifieurDebutFinOperationCours> TOperationUtilisateur::SetOperation(TypeOperationUtilisateur ATypeOperation,
                                                                           TBaseXiZK& ABaseXiZK,
                                                                           TypeGenreModifiant AGenreDernierModifiant,
                                                                           uint32_t ANumeroModifiant) {
  return TRef<INotifieurDebutFinOperationCours>(korvo::CreerRef<TNotifieurDebutFinOperationCours>(
      ABaseXiZK, ATypeOperation, AGenreDernierModifiant, ANumeroModifiant));
}

std::string TOperationUtilisateur::IntituleOperation(uint32_t ATypeOperation) {
  if (ATypeOperation < NombreOperationsUtilisateur && kIntitules[ATypeOperation])
    return LireChaine(*kIntitules[ATypeOperation]);
  return Format(GestionDerniereOperationCours_RS_Inconnu, {ATypeOperation});
}

}  // namespace korvo
