// TRequetesDemandeReservation: the query object of booking requests and their histories; it holds the references
// below (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesAdministreUtilisateur;
class TRequetesCours;
class TRequetesParametresTemps;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiRelationCours;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
class TXiRelationDemandeReservationRelationCours;
class TXiRelationDemandeReservationSalleInitiale;
class TXiRelationDemandeReservationSousFamille;
class TXiRessource;

// Main thread only, as the base that owns it.
class TRequetesDemandeReservation : public TRequetesXi {
  KORVO_CLASSE(TRequetesDemandeReservation, TRequetesXi)
 public:
  TRequetesDemandeReservation(
      TXiRessource* AXiRessource, TRequetesCours* ARequetesCours, TRequetesParametresTemps* ARequetesParametresTemps,
      TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur, TParametresTemps* AParametresTemps,
      TXiRelationDemandeReservationSousFamille* AXiRelationDemandeReservationSousFamille,
      TXiRelationCours* AXiRelationCours, TXiCours* AXiCours, TXiCopieUtilisateur* AXiCopieUtilisateur,
      TXiRelationDemandeReservationRelationCours* AXiRelationDemandeReservationRelationCours,
      TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
      TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
      TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
      TXiRelationDemandeReservationSalleInitiale* AXiRelationDemandeReservationSalleInitiale,
      TXiDemandeReservation* AXiDemandeReservation)
      : XiRessource(AXiRessource),
        RequetesCours(ARequetesCours),
        RequetesParametresTemps(ARequetesParametresTemps),
        RequetesAdministreUtilisateur(ARequetesAdministreUtilisateur),
        ParametresTemps(AParametresTemps),
        XiRelationDemandeReservationSousFamille(AXiRelationDemandeReservationSousFamille),
        XiRelationCours(AXiRelationCours),
        XiCours(AXiCours),
        XiCopieUtilisateur(AXiCopieUtilisateur),
        XiRelationDemandeReservationRelationCours(AXiRelationDemandeReservationRelationCours),
        XiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
        XiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
        XiRelationDemandeReservationDestinataire(AXiRelationDemandeReservationDestinataire),
        XiRelationDemandeReservationSalleInitiale(AXiRelationDemandeReservationSalleInitiale),
        XiDemandeReservation(AXiDemandeReservation) {}

  TXiRessource* const XiRessource;
  TRequetesCours* const RequetesCours;
  TRequetesParametresTemps* const RequetesParametresTemps;
  TRequetesAdministreUtilisateur* const RequetesAdministreUtilisateur;
  TParametresTemps* const ParametresTemps;
  TXiRelationDemandeReservationSousFamille* const XiRelationDemandeReservationSousFamille;
  TXiRelationCours* const XiRelationCours;
  TXiCours* const XiCours;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiRelationDemandeReservationRelationCours* const XiRelationDemandeReservationRelationCours;
  TXiRelationDemandeReservationHistoriqueCoursRessource* const XiRelationDemandeReservationHistoriqueCoursRessource;
  TXiDemandeReservationHistoriqueCours* const XiDemandeReservationHistoriqueCours;
  TXiRelationDemandeReservationDestinataire* const XiRelationDemandeReservationDestinataire;
  TXiRelationDemandeReservationSalleInitiale* const XiRelationDemandeReservationSalleInitiale;
  TXiDemandeReservation* const XiDemandeReservation;
};

}  // namespace korvo
