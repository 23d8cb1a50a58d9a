// TRequetesAdministre: the query object of the people a change can be administered by (subjects, modules, course
// models, families, curricula, calendars, user copies, booking requests, courses, students, resources); it holds the
// references below (set once, not owned).
#pragma once

#include <cstdint>

#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/BaseXi.h"

namespace korvo {

class TXiCalendrier;
class TXiCopieUtilisateur;
class TXiCours;
class TXiCursus;
class TXiDemandeReservation;
class TXiEleve;
class TXiFamille;
class TXiMatiere;
class TXiModeleCours;
class TXiModule;
class TXiRelationDemandeReservationDestinataire;
class TXiRessource;

// Main thread only, as the base that owns it.
class TRequetesAdministre : public TRequetesXi {
  KORVO_CLASSE(TRequetesAdministre, TRequetesXi)
 public:
  TRequetesAdministre(TXiMatiere* AXiMatiere, TXiModule* AXiModule, TXiModeleCours* AXiModeleCours,
                      TXiFamille* AXiFamille, TXiCursus* AXiCursus, TXiCalendrier* AXiCalendrier,
                      TXiCopieUtilisateur* AXiCopieUtilisateur,
                      TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
                      TXiDemandeReservation* AXiDemandeReservation, TXiCours* AXiCours, TXiEleve* AXiEleve,
                      TXiRessource* AXiRessource)
      : XiMatiere(AXiMatiere),
        XiModule(AXiModule),
        XiModeleCours(AXiModeleCours),
        XiFamille(AXiFamille),
        XiCursus(AXiCursus),
        XiCalendrier(AXiCalendrier),
        XiCopieUtilisateur(AXiCopieUtilisateur),
        XiRelationDemandeReservationDestinataire(AXiRelationDemandeReservationDestinataire),
        XiDemandeReservation(AXiDemandeReservation),
        XiCours(AXiCours),
        XiEleve(AXiEleve),
        XiRessource(AXiRessource) {}

  // Whether some subject, resource, student, course, calendar, curriculum, family, course model or module has the
  // user copy as owner.
  bool EstProprietaire(uint32_t AUtilisateur) const;
  // Whether the user copy last modified or created a course (as a user), handled, asked for or passed on a booking
  // request, or receives one.
  bool EstModifiantOuDemandeur(uint32_t AUtilisateur) const;
  bool EstReference(uint32_t AUtilisateur) const {
    return EstProprietaire(AUtilisateur) || EstModifiantOuDemandeur(AUtilisateur);
  }
  // Whether the group copy receives a booking request.
  bool EstDestinataireGroupe(uint32_t AGroupe) const;
  // A user copy nothing refers to; a group copy no user copy belongs to and no booking request is sent to.
  bool UtilisateurSupprimable(uint32_t AUtilisateur) const { return !EstReference(AUtilisateur); }
  bool GroupeSupprimable(uint32_t AGroupe) const;
  // The administered person of a row of the conflicts between the user base and the planning.
  bool EstSupprimable(const TypeAdministre& AAdministre) const {
    return AAdministre.Genre == Grp ? GroupeSupprimable(AAdministre.NumeroAdministre)
                                    : UtilisateurSupprimable(AAdministre.NumeroAdministre);
  }

  TXiMatiere* const XiMatiere;
  TXiModule* const XiModule;
  TXiModeleCours* const XiModeleCours;
  TXiFamille* const XiFamille;
  TXiCursus* const XiCursus;
  TXiCalendrier* const XiCalendrier;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiRelationDemandeReservationDestinataire* const XiRelationDemandeReservationDestinataire;
  TXiDemandeReservation* const XiDemandeReservation;
  TXiCours* const XiCours;
  TXiEleve* const XiEleve;
  TXiRessource* const XiRessource;

 private:
  bool EstDestinataire(const TypeAdministre& AAdministre) const;
};

}  // namespace korvo
