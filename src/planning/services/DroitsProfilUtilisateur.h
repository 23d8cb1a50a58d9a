// The rights of a user profile (TypeDroitsProfilUtilisateur): the 78 rights of the planning client read from a
// group's 32-byte rights set, the rights of a user and of the user of the current order, one getter per right a
// service tests (evaluated at each call: a group's change applies to its users' next call), and the operations of
// the user-profile administration on the groups of the user base. Registers the rights accessor the domain
// routines consult (IDroitsUtilisateur). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/Utilisateurs/DroitsProfil.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

class TBaseXiUTI;

// The rights of the profile, in position order: KORVO_DROIT(field, element) for a right no service tests,
// KORVO_DROIT_G(field, element, getter) for one that has a getter.
#define KORVO_DROITS_PROFIL(KORVO_DROIT, KORVO_DROIT_G)                        \
  KORVO_DROIT_G(UsageExclusif, 1, DroitUsageExclusif)                          \
  KORVO_DROIT(CreationSuppressionCours, 2)                                     \
  KORVO_DROIT_G(ReservationDeSalles, 3, DroitReservationDeSalles)              \
  KORVO_DROIT(RechercheDeSalles, 4)                                            \
  KORVO_DROIT_G(SallesDesCoursProteges, 5, DroitSallesDesCoursProteges)        \
  KORVO_DROIT(ConsultationProfesseurs, 100)                                    \
  KORVO_DROIT(ConsultationOccupationProfesseurs, 102)                          \
  KORVO_DROIT(ConsultationCours, 101)                                          \
  KORVO_DROIT(ServicesParMatiere, 50)                                          \
  KORVO_DROIT(ServicesParProfesseur, 51)                                       \
  KORVO_DROIT(ServicesParClasse, 52)                                           \
  KORVO_DROIT(ServicesParSalle, 53)                                            \
  KORVO_DROIT_G(CreerMatieres, 6, DroitCreerMatieres)                          \
  KORVO_DROIT_G(SupprimerMatieres, 7, DroitSupprimerMatieres)                  \
  KORVO_DROIT_G(ModifierMatieres, 8, DroitModifierMatieres)                    \
  KORVO_DROIT_G(CreerProfesseurs, 9, DroitCreerProfesseurs)                    \
  KORVO_DROIT_G(SupprimerProfesseurs, 10, DroitSupprimerProfesseurs)           \
  KORVO_DROIT_G(ModifierProfesseurs, 11, DroitModifierProfesseurs)             \
  KORVO_DROIT_G(CreerClasses, 12, DroitCreerClasses)                           \
  KORVO_DROIT_G(SupprimerClasses, 13, DroitSupprimerClasses)                   \
  KORVO_DROIT_G(ModifierClasses, 14, DroitModifierClasses)                     \
  KORVO_DROIT_G(CreerTD, 15, DroitCreerTD)                                     \
  KORVO_DROIT_G(SupprimerTD, 16, DroitSupprimerTD)                             \
  KORVO_DROIT_G(ModifierTD, 17, DroitModifierTD)                               \
  KORVO_DROIT_G(CreerEleves, 18, DroitCreerEleves)                             \
  KORVO_DROIT_G(SupprimerEleves, 19, DroitSupprimerEleves)                     \
  KORVO_DROIT_G(ModifierEleves, 20, DroitModifierEleves)                       \
  KORVO_DROIT_G(CreerSalles, 21, DroitCreerSalles)                             \
  KORVO_DROIT_G(SupprimerSalles, 22, DroitSupprimerSalles)                     \
  KORVO_DROIT_G(ModifierSalles, 23, DroitModifierSalles)                       \
  KORVO_DROIT(CreerCours, 24)                                                  \
  KORVO_DROIT_G(SupprimerCours, 25, DroitSupprimerCours)                       \
  KORVO_DROIT_G(ModifierCours, 26, DroitModifierCours)                         \
  KORVO_DROIT(PlacementAutomatique, 27)                                        \
  KORVO_DROIT(RepartirSalles, 33)                                              \
  KORVO_DROIT(ServiceWeb, 28)                                                  \
  KORVO_DROIT(VisualisationReservationSalles, 103)                             \
  KORVO_DROIT(EnvoiMails, 55)                                                  \
  KORVO_DROIT_G(CreerCursus, 30, DroitCreerCursus)                             \
  KORVO_DROIT_G(SupprimerCursus, 31, DroitSupprimerCursus)                     \
  KORVO_DROIT_G(ModifierCursus, 32, DroitModifierCursus)                       \
  KORVO_DROIT(Impressions, 56)                                                 \
  KORVO_DROIT(GenerationPDF, 57)                                               \
  KORVO_DROIT(ExportICal, 58)                                                  \
  KORVO_DROIT(LettresEtSMSTypes, 59)                                           \
  KORVO_DROIT(EmissionSMS, 34)                                                 \
  KORVO_DROIT(GenerationPagesHTML, 35)                                         \
  KORVO_DROIT(CopierBase, 42)                                                  \
  KORVO_DROIT_G(CreerCalendriers, 67, DroitCreerCalendriers)                   \
  KORVO_DROIT_G(ModifierCalendriers, 60, DroitModifierCalendriers)             \
  KORVO_DROIT_G(SupprimerCalendriers, 68, DroitSupprimerCalendriers)           \
  KORVO_DROIT(AccesAbsences, 61)                                               \
  KORVO_DROIT(AccesPlanning, 62)                                               \
  KORVO_DROIT(AccesEtatsRecap, 63)                                             \
  KORVO_DROIT(AccesCourriersSMS, 64)                                           \
  KORVO_DROIT_G(AccesStages, 65, DroitAccesStages)                             \
  KORVO_DROIT(MarqueurFormat, 54)                                              \
  KORVO_DROIT_G(DemandesReservation, 36, DroitDemandesReservation)             \
  KORVO_DROIT(DemandesReservationSallesLibresSeules, 37)                       \
  KORVO_DROIT_G(CreerParents, 38, DroitCreerParents)                           \
  KORVO_DROIT_G(SupprimerParents, 39, DroitSupprimerParents)                   \
  KORVO_DROIT_G(ModifierParents, 40, DroitModifierParents)                     \
  KORVO_DROIT(ConsulterCoutsHoraires, 66)                                      \
  KORVO_DROIT(ModifierCoutsHoraires, 41)                                       \
  KORVO_DROIT(AccesNotation, 69)                                               \
  KORVO_DROIT_G(GererCalendriersNotation, 43, DroitModifierPeriodesNotation)   \
  KORVO_DROIT_G(GererServicesNotation, 44, DroitGererServicesNotation)         \
  KORVO_DROIT_G(GererSousServicesNotation, 45, DroitGererSousServicesNotation) \
  KORVO_DROIT_G(GererDevoirs, 46, DroitGererDevoirs)                           \
  KORVO_DROIT_G(ModifierCalculMoyenne, 47, DroitModifierCalculMoyenne)         \
  KORVO_DROIT(AccesRelevesBulletins, 70)                                       \
  KORVO_DROIT_G(CreerMaquettes, 48, DroitCreerMaquettes)                       \
  KORVO_DROIT_G(CreerAppreciations, 49, DroitCreerAppreciations)               \
  KORVO_DROIT(AccesResultats, 71)                                              \
  KORVO_DROIT(LettreMotDePasse, 72)                                            \
  KORVO_DROIT_G(GererPanneauxLumineux, 151, DroitGererPanneauxLumineux)        \
  KORVO_DROIT(Exports, 73)                                                     \
  KORVO_DROIT(Imports, 152)

#define KORVO_DROIT_CHAMP(champ, element) bool champ = false;
#define KORVO_DROIT_CHAMP_G(champ, element, getter) bool champ = false;
struct TypeDroitsProfilUtilisateur {
  KORVO_DROITS_PROFIL(KORVO_DROIT_CHAMP, KORVO_DROIT_CHAMP_G)
  friend bool operator==(const TypeDroitsProfilUtilisateur&, const TypeDroitsProfilUtilisateur&) = default;
};
#undef KORVO_DROIT_CHAMP
#undef KORVO_DROIT_CHAMP_G

// The record's name in the screens of the other subsystems.
using TypeDroitsProfil = TypeDroitsProfilUtilisateur;

inline constexpr int32_t kNombreDroitsProfil = 78;
// The set element of the field at that position (0 to 77).
uint8_t ElementDroitProfil(int32_t APosition);
// The field at that position.
bool& ChampDroitProfil(TypeDroitsProfilUtilisateur& ADroits, int32_t APosition);

// ---- Conversions ----
// The set of the true fields' elements.
TypeEnsembleDroits DroitsEnEnsemble(const TypeDroitsProfilUtilisateur& ADroits);
// The older-version rule, then every field from its element.
TypeDroitsProfilUtilisateur EnsembleEnDroits(const TypeEnsembleDroits& AEnsemble);

// ---- Reading (nothing raised, nothing cached; the registered user base) ----
// All rights when the served base is in single-user mode; else the group's first 32 planning bytes (all rights
// without a user base), masked by its kind (restricted for a missing group or GA_ModifRestreinte/GA_Consult).
TypeDroitsProfilUtilisateur LireDroitsGroupe(uint32_t AGroupe);
// The super user: the administration group's, else the administrator mask; another user: his group's on this
// data server, else the administrator mask.
TypeDroitsProfilUtilisateur LireDroitsUtilisateur(uint32_t ANumeroUtilisateur);
// No user in the order (the server's own work): the administrator mask; a user the users table does not hold:
// the restricted mask; else LireDroitsUtilisateur.
TypeDroitsProfilUtilisateur LireDroitsUtilisateurCourant();
// GA_Modif without a current user or one the users table does not hold, GA_Admin for a super user, else his
// group's kind on this data server (GA_Modif when he has none).
TypeGenreAutorisation AutorisationUtilisateurCourant();
// The same for a user of the user base (GA_Modif without a user base).
TypeGenreAutorisation AutorisationUtilisateur(uint32_t ANumeroUtilisateur);
// The kind of the group; false (nothing set) for a missing group or without a user base.
bool LireAutorisationGroupe(uint32_t AGroupe, TypeGenreAutorisation& AAutorisation);
// The user base's built-in administrator account.
bool EstCompteAdministrateurIntegre(uint32_t ANumeroUtilisateur);
// Whether the served base is in the state that grants all rights (single-user mode).
bool BaseServieAccordeTousLesDroits();

// ---- One getter per right a service tests (the current user's) ----
#define KORVO_DROIT_RIEN(champ, element)
#define KORVO_DROIT_GETTER(champ, element, getter) bool getter();
KORVO_DROITS_PROFIL(KORVO_DROIT_RIEN, KORVO_DROIT_GETTER)
#undef KORVO_DROIT_GETTER
#undef KORVO_DROIT_RIEN
// True without reading the profile when the served base grants all rights.
bool DroitCreerCours();

// ---- Group operations through the user base's group service ----
// Each answers false when a guard refuses the call, without a service or when anything raised, and then leaves one
// journal line saying which operation failed and why; the screens show nothing for it and wait for the broadcast.
bool CreerGroupeUtilisateurs(const std::string& ANom, TypeGenreAutorisation AAutorisation,
                             const TypeConnexionAutoriseeGenreClientMetier& AConnexionAutorisee,
                             const TypeDroitsGenreClientMetier& ADroits, uint32_t& ANumeroCree);
bool RenommerGroupeUtilisateurs(uint32_t AGroupe, const std::string& ANom);
// Only when the group exists, the kind changes and the current kind is not GA_Admin.
bool ModifierAutorisationGroupe(uint32_t AGroupe, TypeGenreAutorisation AAutorisation);
// The profile as 32 bytes for the planning client (element 54 always written).
bool EnregistrerDroitsGroupe(uint32_t AGroupe, const TypeDroitsProfilUtilisateur& ADroits);
// Only when the group exists, the bytes differ from its array for that client and its kind is not GA_Admin.
bool ModifierDroitsGroupeUtilisateurs(uint32_t AGroupe, TypeGenreClientMetier AGenreClient,
                                      const std::vector<uint8_t>& ADroits);
// The delay in seconds.
bool ModifierDeconnexionAutomatiqueGroupe(uint32_t AGroupe, bool AActive, uint32_t ADelai);
// With AAvecUtilisateurs, the users assigned to the group that may be deleted go with it.
bool SupprimerGroupeUtilisateurs(uint32_t AGroupe, bool AAvecUtilisateurs);

// Registers the current user's rights as the IDroitsUtilisateur accessor, unless one is registered.
void InscrireDroitsUtilisateur();

}  // namespace korvo
