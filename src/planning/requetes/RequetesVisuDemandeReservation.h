// TRequetesVisuDemandeReservation: the display query of booking requests; it holds the references below (set once, not
// owned) and has no text of its own yet.
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresLibelleHeure;
class TParametresTemps;
class TRequetesAdministreUtilisateur;
class TRequetesCours;
class TRequetesDemandeReservation;
class TRequetesFamille;
class TRequetesParametresTemps;
class TRequetesVisuClasse;
class TRequetesVisuFamille;
class TRequetesVisuGroupe;
class TRequetesVisuProfesseur;
class TRequetesVisuSalle;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiPeriode;
class TXiRelationCours;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;

// Main thread only, as the base that owns it.
class TRequetesVisuDemandeReservation : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuDemandeReservation, TRequetesVisu)
 public:
  TRequetesVisuDemandeReservation(
      TXiDemandeReservation* AXiDemandeReservation,
      TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
      TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur, TXiCopieUtilisateur* AXiCopieUtilisateur,
      TXiRelationCours* AXiRelationCours, TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
      TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
      TXiPeriode* AXiPeriode, TParametresTemps* AParametresTemps, TParametresLibelleHeure* AParametresLibelleHeure,
      TRequetesParametresTemps* ARequetesParametresTemps,
      TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur, TRequetesCours* ARequetesCours,
      TRequetesDemandeReservation* ARequetesDemandeReservation, TRequetesFamille* ARequetesFamille,
      TRequetesVisuGroupe* ARequetesVisuGroupe, TRequetesVisuClasse* ARequetesVisuClasse,
      TRequetesVisuSalle* ARequetesVisuSalle, TRequetesVisuProfesseur* ARequetesVisuProfesseur,
      TRequetesVisuFamille* ARequetesVisuFamille)
      : XiDemandeReservation(AXiDemandeReservation),
        XiRelationDemandeReservationDestinataire(AXiRelationDemandeReservationDestinataire),
        XiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
        XiCopieUtilisateur(AXiCopieUtilisateur),
        XiRelationCours(AXiRelationCours),
        XiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
        XiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
        XiPeriode(AXiPeriode),
        ParametresTemps(AParametresTemps),
        ParametresLibelleHeure(AParametresLibelleHeure),
        RequetesParametresTemps(ARequetesParametresTemps),
        RequetesAdministreUtilisateur(ARequetesAdministreUtilisateur),
        RequetesCours(ARequetesCours),
        RequetesDemandeReservation(ARequetesDemandeReservation),
        RequetesFamille(ARequetesFamille),
        RequetesVisuGroupe(ARequetesVisuGroupe),
        RequetesVisuClasse(ARequetesVisuClasse),
        RequetesVisuSalle(ARequetesVisuSalle),
        RequetesVisuProfesseur(ARequetesVisuProfesseur),
        RequetesVisuFamille(ARequetesVisuFamille) {}

  TXiDemandeReservation* const XiDemandeReservation;
  TXiRelationDemandeReservationDestinataire* const XiRelationDemandeReservationDestinataire;
  TXiCopieGroupeUtilisateur* const XiCopieGroupeUtilisateur;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiRelationCours* const XiRelationCours;
  TXiDemandeReservationHistoriqueCours* const XiDemandeReservationHistoriqueCours;
  TXiRelationDemandeReservationHistoriqueCoursRessource* const XiRelationDemandeReservationHistoriqueCoursRessource;
  TXiPeriode* const XiPeriode;
  TParametresTemps* const ParametresTemps;
  TParametresLibelleHeure* const ParametresLibelleHeure;
  TRequetesParametresTemps* const RequetesParametresTemps;
  TRequetesAdministreUtilisateur* const RequetesAdministreUtilisateur;
  TRequetesCours* const RequetesCours;
  TRequetesDemandeReservation* const RequetesDemandeReservation;
  TRequetesFamille* const RequetesFamille;
  TRequetesVisuGroupe* const RequetesVisuGroupe;
  TRequetesVisuClasse* const RequetesVisuClasse;
  TRequetesVisuSalle* const RequetesVisuSalle;
  TRequetesVisuProfesseur* const RequetesVisuProfesseur;
  TRequetesVisuFamille* const RequetesVisuFamille;
};

}  // namespace korvo
