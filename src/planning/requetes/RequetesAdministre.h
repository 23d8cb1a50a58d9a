// TRequetesAdministre: the query object of the people a change can be administered by (subjects, modules, course
// models, families, curricula, calendars, user copies, booking requests, courses, students, resources); it holds the
// references below (set once, not owned).
#pragma once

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
};

}  // namespace korvo
