// TFabriqueRequetesZK: creates the query objects of a planning base, in their order, when the base is built (the
// factory registers itself in the extension registry); TRequetesZK: a base's query objects by name.
#pragma once

#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/schema/I_FabriqueRequetesZK.h"

namespace korvo {

class TRequetesAbsenceEleve;
class TRequetesAdministre;
class TRequetesAdministreUtilisateur;
class TRequetesAnnulationCours;
class TRequetesCalculMoyenne;
class TRequetesCalendrier;
class TRequetesClasses;
class TRequetesCours;
class TRequetesCoursProtectionDemande;
class TRequetesCursus;
class TRequetesDemandeReservation;
class TRequetesDisponibilite;
class TRequetesEleves;
class TRequetesElevesCours;
class TRequetesFamille;
class TRequetesJourFerie;
class TRequetesLiensPartie;
class TRequetesMatieres;
class TRequetesMessage;
class TRequetesModelesCours;
class TRequetesNotation;
class TRequetesPanneauLumineux;
class TRequetesParametresTemps;
class TRequetesPersonnel;
class TRequetesPhoto;
class TRequetesProfesseurs;
class TRequetesPublicationSurInternet;
class TRequetesRessources;
class TRequetesRessourcesCours;
class TRequetesRessourcesEleves;
class TRequetesSalles;
class TRequetesSeance;
class TRequetesSites;
class TRequetesStage;
class TRequetesTypologieCours;
class TRequetesVisuAbsenceEleve;
class TRequetesVisuAnnulationCours;
class TRequetesVisuCalculMoyenne;
class TRequetesVisuCalendrier;
class TRequetesVisuClasse;
class TRequetesVisuCours;
class TRequetesVisuCursus;
class TRequetesVisuDemandeReservation;
class TRequetesVisuEleve;
class TRequetesVisuEntreprise;
class TRequetesVisuFamille;
class TRequetesVisuGroupe;
class TRequetesVisuLibelleHeure;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuMatiere;
class TRequetesVisuMessage;
class TRequetesVisuPanneauLumineux;
class TRequetesVisuParametresTemps;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TRequetesVisuResponsable;
class TRequetesVisuRessources;
class TRequetesVisuSalle;
class TRequetesVisuSites;
class TRequetesVisuStage;
class TRequetesVisuTypologieCours;
class TBaseXi;
class TRequetesXi;

// The query objects of one base, kept by the base among its objects (found with RequetesZK). Not owning: the base
// owns and frees the query objects.
class TRequetesZK : public TObjet {
  KORVO_CLASSE(TRequetesZK, TObjet)
 public:
  TRequetesAdministre* Administre = nullptr;
  TRequetesAdministreUtilisateur* AdministreUtilisateur = nullptr;
  TRequetesCalculMoyenne* CalculMoyenne = nullptr;
  TRequetesCalendrier* Calendrier = nullptr;
  TRequetesClasses* Classes = nullptr;
  TRequetesCursus* Cursus = nullptr;
  TRequetesDisponibilite* Disponibilite = nullptr;
  TRequetesFamille* Famille = nullptr;
  TRequetesJourFerie* JourFerie = nullptr;
  TRequetesMessage* Message = nullptr;
  TRequetesModelesCours* ModelesCours = nullptr;
  TRequetesParametresTemps* ParametresTemps = nullptr;
  TRequetesPersonnel* Personnel = nullptr;
  TRequetesPhoto* Photo = nullptr;
  TRequetesProfesseurs* Professeurs = nullptr;
  TRequetesPublicationSurInternet* PublicationSurInternet = nullptr;
  TRequetesSalles* Salles = nullptr;
  TRequetesRessources* Ressources = nullptr;
  TRequetesCours* Cours = nullptr;
  TRequetesCoursProtectionDemande* CoursProtectionDemande = nullptr;
  TRequetesDemandeReservation* DemandeReservation = nullptr;
  TRequetesEleves* Eleves = nullptr;
  TRequetesElevesCours* ElevesCours = nullptr;
  TRequetesLiensPartie* LiensPartie = nullptr;
  TRequetesRessourcesCours* RessourcesCours = nullptr;
  TRequetesRessourcesEleves* RessourcesEleves = nullptr;
  TRequetesSeance* Seance = nullptr;
  TRequetesAbsenceEleve* AbsenceEleve = nullptr;
  TRequetesNotation* Notation = nullptr;
  TRequetesSites* Sites = nullptr;
  TRequetesAnnulationCours* AnnulationCours = nullptr;
  TRequetesMatieres* Matieres = nullptr;
  TRequetesPanneauLumineux* PanneauLumineux = nullptr;
  TRequetesStage* Stage = nullptr;
  TRequetesTypologieCours* TypologieCours = nullptr;
  // The display queries.
  TRequetesVisuAbsenceEleve* VisuAbsenceEleve = nullptr;
  TRequetesVisuAnnulationCours* VisuAnnulationCours = nullptr;
  TRequetesVisuCalculMoyenne* VisuCalculMoyenne = nullptr;
  TRequetesVisuCalendrier* VisuCalendrier = nullptr;
  TRequetesVisuClasse* VisuClasse = nullptr;
  TRequetesVisuCours* VisuCours = nullptr;
  TRequetesVisuCursus* VisuCursus = nullptr;
  TRequetesVisuDemandeReservation* VisuDemandeReservation = nullptr;
  TRequetesVisuEleve* VisuEleve = nullptr;
  TRequetesVisuEntreprise* VisuEntreprise = nullptr;
  TRequetesVisuFamille* VisuFamille = nullptr;
  TRequetesVisuGroupe* VisuGroupe = nullptr;
  TRequetesVisuLibelleHeure* VisuLibelleHeure = nullptr;
  TRequetesVisuMaitreDeStage* VisuMaitreDeStage = nullptr;
  TRequetesVisuMatiere* VisuMatiere = nullptr;
  TRequetesVisuMessage* VisuMessage = nullptr;
  TRequetesVisuPanneauLumineux* VisuPanneauLumineux = nullptr;
  TRequetesVisuParametresTemps* VisuParametresTemps = nullptr;
  TRequetesVisuPersonnel* VisuPersonnel = nullptr;
  TRequetesVisuProfesseur* VisuProfesseur = nullptr;
  TRequetesVisuResponsable* VisuResponsable = nullptr;
  TRequetesVisuRessources* VisuRessources = nullptr;
  TRequetesVisuSalle* VisuSalle = nullptr;
  TRequetesVisuSites* VisuSites = nullptr;
  TRequetesVisuStage* VisuStage = nullptr;
  TRequetesVisuTypologieCours* VisuTypologieCours = nullptr;
  // All of them in their order of creation, the display queries last.
  std::vector<TRequetesXi*> Liste;
};

// The query objects of a base; null when it was built without this library's factory.
TRequetesZK* RequetesZK(const TBaseXi& ABase);

// Main thread only: the base builds its query objects there.
class TFabriqueRequetesZK : public TObjetInterfacable, public virtual IFabriqueRequetesZK {
  KORVO_CLASSE(TFabriqueRequetesZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueRequetesZK)
 public:
  TFabriqueRequetesZK() : TObjetInterfacable(true) {}
  // The 35 query objects, and the week-and-place factory between the time-parameter queries and the staff ones.
  void CreerRequetes(TBaseXiZK& ABase) override;
  // The 26 display queries.
  void CreerRequetesVisu(TBaseXiZK& ABase) override;
};

// The library's initialisation, once per process on the main thread: the planning schema's, then the factory
// registered, so that every planning base built from then on has its query objects.
void InitialiserRequetesPlanning();

}  // namespace korvo
