// The last user operation on every course: the kinds of operation and their labels, the per-base manager that holds
// the operation under way and stamps every course written meanwhile (date, kind of modifier, modifier, operation),
// the notifier whose life is the operation's, and the opening of operations.
//
// Main thread only: operations are opened and courses stamped inside the changes of the base.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/requetes/AbonnementsBaseZK.h"
#include "planning/schema/TableZK_Cours.h"

namespace korvo {

// Stored as its ordinal in a course's DerniereModif.
enum TypeOperationUtilisateur : uint32_t {
  TO_OperationNulle,  // no operation under way
  TO_OperationInconnu,
  TO_ChangementVersionBase,
  TO_CoursCreation,
  TO_CoursDuplication,
  TO_CoursModification,
  TO_CoursPonderation,
  TO_CoursPonderationT2,
  TO_CoursTypologie,
  TO_CoursFractionnement,
  TO_CoursDroitsAcces,
  TO_CoursMemo,
  TO_CoursMatiere,
  TO_CoursDuree,
  TO_CoursPlacement,
  TO_CoursMobilite,
  TO_CoursEffectif,
  TO_CoursNoGroupe,
  TO_CoursGenerationNoGroupe,
  TO_CoursStatutPlace,
  TO_CoursSite,
  TO_CoursDepositionnement,
  TO_CoursVerrouillage,
  TO_CoursDeverrouillage,
  TO_CoursRenduPlacable,
  TO_CoursRenduNonPlacable,
  TO_CoursVerrouillageSouple,
  TO_CoursSuppression,
  TO_CoursCompactage,
  To_CoursAjoutRessource,
  TO_CoursRemplacementRessources,
  TO_CoursRetraitRessources,
  TO_CoursPresenceRessource,
  TO_CoursPlacementAutomatique,
  TO_CoursResolutionEchecs,
  TO_CoursPeriode,
  TO_VerificationBase,
  TO_CoursIndispoSaisie,
  TO_CoursPeriodeRessource,
  TO_CoursPermutationsPossibles,
  TO_CoursStatusExportTaviron,
  TO_CoursPlacerAmenager,
  TO_CoursRespecterPauses,
  TO_CoursAppelOblig,
  TO_CoursCursusAssocies,
  TO_CoursGenererSalles,
  TO_CoursPermutation,
  TO_CoursFusion,
  TO_CoursFamille,
  TO_CoursDecalageSemaine,
  TO_CoursRemplRessourcesPlacement,
  TO_CoursCreationPourReservation,
  TO_CoursSeanceRattrapper,
  TO_CoursRetablirSeance
};
inline constexpr uint32_t NombreOperationsUtilisateur = 54;

// One per served planning base, registered in the base's objects (GestionDerniereOperationCoursDeBase) and freed by
// the base. Stamping is on while no deactivation is open.
class TGestionDerniereOperationCours : public TAbonnementsBaseZK {
  KORVO_CLASSE(TGestionDerniereOperationCours, TAbonnementsBaseZK)
 public:
  // Subscribes to the courses, their relations, their availabilities and the family relations, and to the stored
  // base's events (AEvenements, may be null). Not registered: see Creer.
  TGestionDerniereOperationCours(TInvocateurEvenementNetBase* AEvenements, TBaseXiZK& ABaseXiZK);
  ~TGestionDerniereOperationCours() override;
  // Created and registered in the base, which owns it from then on.
  static TGestionDerniereOperationCours* Creer(TInvocateurEvenementNetBase* AEvenements, TBaseXiZK& ABaseXiZK);
  // GererActivation on the base's manager, when it has one. Callers pair a deactivation with an activation.
  static void Activer(TBaseXiZK& ABaseXiZK, bool AActive);

  // A nested operation (APrimaire false) is absorbed by the one under way.
  void NotifierDebutOperation(TypeOperationUtilisateur AOperation, TypeGenreModifiant AGenreModifiant,
                              uint32_t ANumeroModifiant, bool& APrimaire);
  // Only the primary opener ends the operation (the kind of modifier is kept).
  void NotifierFinOperation(TypeOperationUtilisateur AOperation, bool APrimaire);
  // While an operation is under way, the course (when it exists) is written again, stamped; a failure is written
  // to the journal and the operation goes on.
  void NotifierChangementCoursIndirect(uint32_t ANumeroCours);
  void GererActivation(bool AActive) { FNbDesactivations += AActive ? -1 : 1; }

  // Off while a deactivation is open and while the stored base reads its data (replayed changes keep their trace).
  bool StampageActif() const { return FNbDesactivations == 0 && !FLectureEnCours; }
  TypeOperationUtilisateur OperationUtilisateur() const { return FOperationUtilisateur; }
  TypeGenreModifiant GenreModifiant() const { return FGenreModifiant; }
  uint32_t NumeroModifiant() const { return FNumeroModifiant; }

 protected:
  void EvenementTableAvecArgument(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle,
                                  void* AArgument) override;
  void EvenementBase(TypeEvenementNetBase AEvenement) override;

 private:
  void Tamponner(TypeCours& ACours) const;

  int32_t FNbDesactivations = 0;
  bool FLectureEnCours = false;
  TypeOperationUtilisateur FOperationUtilisateur = TO_OperationNulle;
  TypeGenreModifiant FGenreModifiant = dmUtilisateur;
  uint32_t FNumeroModifiant = 0;
};

TGestionDerniereOperationCours* GestionDerniereOperationCoursDeBase(const TBaseXi& ABase);

// Held by whoever opened an operation: the operation is open exactly while a reference to it lives.
class INotifieurDebutFinOperationCours : public virtual IInterface {
  KORVO_INTERFACE(INotifieurDebutFinOperationCours, "{E169C631-1A9B-4E7B-BAE5-E05E3F8DB8D4}")
 protected:
  ~INotifieurDebutFinOperationCours() = default;
};

class TNotifieurDebutFinOperationCours : public TObjetInterfacable, public virtual INotifieurDebutFinOperationCours {
  KORVO_CLASSE(TNotifieurDebutFinOperationCours, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, INotifieurDebutFinOperationCours)
 public:
  TNotifieurDebutFinOperationCours(TBaseXiZK& ABaseXiZK, TypeOperationUtilisateur AOperation,
                                   TypeGenreModifiant AGenreModifiant, uint32_t ANumeroModifiant);
  ~TNotifieurDebutFinOperationCours() override;

 private:
  TBaseXiZK& FBaseXiZK;
  TypeOperationUtilisateur FOperation;
  bool FPrimaire = false;
};

class TOperationUtilisateur {
 public:
  TOperationUtilisateur() = delete;
  // Opens the operation on the base (nothing is recorded when the base has no manager); it ends when the last
  // reference to the answer goes.
  [[nodiscard]] static TRef<INotifieurDebutFinOperationCours> SetOperation(TypeOperationUtilisateur ATypeOperation,
                                                                           TBaseXiZK& ABaseXiZK,
                                                                           TypeGenreModifiant AGenreDernierModifiant,
                                                                           uint32_t ANumeroModifiant);
  // The operation's label; "Traitement inconnu (<value in hexadecimal>)" for an operation without one.
  static std::string IntituleOperation(uint32_t ATypeOperation);
};

}  // namespace korvo
