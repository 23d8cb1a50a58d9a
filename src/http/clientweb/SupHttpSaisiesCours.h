// THttpSaisieCours: the course entries of the web client. Each "Cours" item creates, changes or deletes one course
// through the course service, within the rights of the user's space (a teacher within what the web publication
// allows his space, the secretariat within its profile), with the room requests of the course; placements are
// refused on the course's diagnoses. Main thread only, inside the entry's transaction; no per-entry state.
#pragma once

#include <cstdint>

#include "http/clientweb/SupHttpSaisie.h"

namespace korvo {

KORVO_RS(SaisieCours, CreationNonAutorisee, "Creation de cours non autorisée");
KORVO_RS(SaisieCours, ModificationNonAutorisee, "Modification de cours non autorisée");
KORVO_RS(SaisieCours, SuppressionNonAutorisee, "Suppression de cours non autorisée");
KORVO_RS(SaisieCours, DomaineVide, "Domaine de traitement du cours vide !");
KORVO_RS(SaisieCours, DomaineOrigineVide, "Domaine origine du cours vide !");
KORVO_RS(SaisieCours, CoursInexistant, "Cours inexistant");
KORVO_RS(SaisieCours, NumeroCoursIncorrect, "Numero Cours incorrect");
KORVO_RS(SaisieCours, EtatDemandeIncorrect, "Erreur Etat demande de reservation");
KORVO_RS(SaisieCours, ReservationNonAutorisee, "Reservation de salle non autorisé");
KORVO_RS(SaisieCours, PasDeMatiere, "Le cours n'a pas de matiere");
KORVO_RS(SaisieCours, CreationEchouee, "Le cours n'a pas pu etre crée");
KORVO_RS(SaisieCours, RessourcesManquantes, "Le cours n'a pas pu etre crée, des ressource sont manquantes");
KORVO_RS(SaisieCours, ErreurProtection, "Creation cours: erreur ModifierProtection");
KORVO_RS(SaisieCours, UtilisateurNonAutorise, "L'utilisateur n'est pas autorisé à modifier le cours");
KORVO_RS(SaisieCours, ModificationPere, "Erreur : modification de cours père");
KORVO_RS(SaisieCours, ModificationNonPlace, "Erreur : modification de cours non placé");
KORVO_RS(SaisieCours, ErreurVerrouillage, "Erreur modification verrouillage cours");
KORVO_RS(SaisieCours, ErreurMatiere, "ErreurModificationMatiere_Cours");
KORVO_RS(SaisieCours, ErreurRessource, "ErreurModificationRessource_Cours");
KORVO_RS(SaisieCours, ErreurDuree, "Erreur modifier duree cours");
KORVO_RS(SaisieCours, ErreurMemo, "Erreur sur modification memo");
KORVO_RS(SaisieCours, ErreurDeposition, "Erreur deposition cours");
KORVO_RS(SaisieCours, ErreurDepositionDuree, "Erreur deposition + modifier duree cours");
KORVO_RS(SaisieCours, ErreurDomaine, "Erreur modification domaine cours");
KORVO_RS(SaisieCours, CoursOccupe, "Le cours est occupé");
KORVO_RS(SaisieCours, CoursOccupeRouge, "Le cours est occupé (diagno rouge)");
KORVO_RS(SaisieCours, ErreurPlacer, "Erreur Placer cours");
KORVO_RS(SaisieCours, CoursNonSupprime, "cours non supprimé");
KORVO_RS(SaisieCours, ErreurCreationDemande, "Erreur Creation demande de reservation");
KORVO_RS(SaisieCours, ErreurSuppressionDemande, "Erreur suppression demande de reservation");
KORVO_RS(SaisieCours, DemandeProfNonProprietaire,
         "Erreur suppression demande de reservation, le prof n'est pas proprietaire de la demande");
KORVO_RS(SaisieCours, DemandeUtilisateurNonProprietaire,
         "Erreur suppression demande de reservation, l'utilisateur n'est pas proprietaire de la demande");

class THttpSaisieCours : public THttpSaisie {
  KORVO_CLASSE(THttpSaisieCours, THttpSaisie)
 public:
  using THttpSaisie::THttpSaisie;

  // The rights of an item, a set of these flags.
  enum : uint8_t {
    DroitCreation = 1,
    DroitModification = 2,
    DroitModificationSalles = 4,
    DroitSuppression = 8,
    DroitReservation = 16,
    DroitForcerDiagnostics = 32
  };
  // The message codes of "Messages_Erreur".
  enum : int32_t {
    MessageNonAutorise = 1,
    MessageCreation = 2,
    MessageSuppression = 3,
    MessagePlacement = 4,
    MessageRessource = 5,
    MessageMatiere = 6,
    MessageMemo = 7
  };

  // The flags of the user of the entry: from the teachers' spaces the web publication's permissions of the space;
  // from the secretariat, for an existing copy of an existing group, the profile's rights of the current user, with
  // flags 4 and 32; nothing from any other space.
  uint8_t Droits(const TParametresHttpSaisie& AParametres) const;

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;
};

}  // namespace korvo
