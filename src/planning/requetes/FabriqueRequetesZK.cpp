#include "planning/requetes/FabriqueRequetesZK.h"

#include <memory>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "planning/requetes/RequetesAbsenceEleve.h"
#include "planning/requetes/RequetesAdministre.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/requetes/RequetesAnnulationCours.h"
#include "planning/requetes/RequetesCalculMoyenne.h"
#include "planning/requetes/RequetesCalendrier.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesCoursProtectionDemande.h"
#include "planning/requetes/RequetesCursus.h"
#include "planning/requetes/RequetesDemandeReservation.h"
#include "planning/requetes/RequetesDisponibilite.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesElevesCours.h"
#include "planning/requetes/RequetesFamille.h"
#include "planning/requetes/RequetesJourFerie.h"
#include "planning/requetes/RequetesLiensPartie.h"
#include "planning/requetes/RequetesMatieres.h"
#include "planning/requetes/RequetesMessage.h"
#include "planning/requetes/RequetesModelesCours.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/requetes/RequetesPanneauLumineux.h"
#include "planning/requetes/RequetesParametresTemps.h"
#include "planning/requetes/RequetesPersonnel.h"
#include "planning/requetes/RequetesPhoto.h"
#include "planning/requetes/RequetesProfesseurs.h"
#include "planning/requetes/RequetesPublicationSurInternet.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesRessourcesCours.h"
#include "planning/requetes/RequetesRessourcesEleves.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/requetes/RequetesSeance.h"
#include "planning/requetes/RequetesSites.h"
#include "planning/requetes/RequetesStage.h"
#include "planning/requetes/RequetesTypologieCours.h"
#include "planning/requetes/RequetesVisuAbsenceEleve.h"
#include "planning/requetes/RequetesVisuAnnulationCours.h"
#include "planning/requetes/RequetesVisuCalculMoyenne.h"
#include "planning/requetes/RequetesVisuCalendrier.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/requetes/RequetesVisuCours.h"
#include "planning/requetes/RequetesVisuCursus.h"
#include "planning/requetes/RequetesVisuDemandeReservation.h"
#include "planning/requetes/RequetesVisuEleve.h"
#include "planning/requetes/RequetesVisuEntreprise.h"
#include "planning/requetes/RequetesVisuFamille.h"
#include "planning/requetes/RequetesVisuGroupe.h"
#include "planning/requetes/RequetesVisuLibelleHeure.h"
#include "planning/requetes/RequetesVisuMaitreDeStage.h"
#include "planning/requetes/RequetesVisuMatiere.h"
#include "planning/requetes/RequetesVisuMessage.h"
#include "planning/requetes/RequetesVisuPanneauLumineux.h"
#include "planning/requetes/RequetesVisuParametresTemps.h"
#include "planning/requetes/RequetesVisuPersonnel.h"
#include "planning/requetes/RequetesVisuProfesseur.h"
#include "planning/requetes/RequetesVisuResponsable.h"
#include "planning/requetes/RequetesVisuRessources.h"
#include "planning/requetes/RequetesVisuSalle.h"
#include "planning/requetes/RequetesVisuSites.h"
#include "planning/requetes/RequetesVisuStage.h"
#include "planning/requetes/RequetesVisuTypologieCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_Temps.h"

namespace korvo {

TRequetesZK* RequetesZK(const TBaseXi& ABase) {
  return static_cast<TRequetesZK*>(ABase.GetObjet(TRequetesZK::ClasseStatique()));
}

namespace {

// Creates a query object, hands it to the base (which owns it from then on) and lists it.
template <class R, class... A>
R* Ajouter(TBaseXiZK& ABase, TRequetesZK& ARequetes, A... AArguments) {
  R* requetes = Creer<R>(AArguments...).release();
  ABase.AjouterRequetes(requetes);
  ARequetes.Liste.push_back(requetes);
  return requetes;
}

}  // namespace

void TFabriqueRequetesZK::CreerRequetes(TBaseXiZK& ABase) {
  auto registre = std::make_unique<TRequetesZK>();
  TRequetesZK& r = *registre;
  ABase.AjouterObjet(registre.release());
  r.Administre = Ajouter<TRequetesAdministre>(
      ABase, r, ABase.XiMatiere, ABase.XiModule, ABase.XiModeleCours, ABase.XiFamille, ABase.XiCursus,
      ABase.XiCalendrier, ABase.XiCopieUtilisateur, ABase.XiRelationDemandeReservationDestinataire,
      ABase.XiDemandeReservation, ABase.XiCours, ABase.XiEleve, ABase.XiRessource);
  r.AdministreUtilisateur =
      Ajouter<TRequetesAdministreUtilisateur>(ABase, r, ABase.XiCopieUtilisateur, ABase.XiCopieGroupeUtilisateur);
  r.CalculMoyenne = Ajouter<TRequetesCalculMoyenne>(ABase, r, ABase.ParametresNotation);
  r.Calendrier = Ajouter<TRequetesCalendrier>(ABase, r, ABase.XiCalendrier, ABase.XiPeriode);
  r.Classes = Ajouter<TRequetesClasses>(ABase, r, ABase.XiRessource, ABase.XiPartition, ABase.XiRelationRessourceEleve,
                                        ABase.XiRelationRessourcePartition, ABase.XiRelationFamille,
                                        ABase.XiRelationRessources);
  r.Cursus = Ajouter<TRequetesCursus>(ABase, r, ABase.XiCursus, ABase.XiLibelleMatiereCursus, ABase.XiRessourceCursus,
                                      ABase.XiPersonnalisationCursus, ABase.XiApportCursus, ABase.XiMatiereCursus,
                                      ABase.XiRelationCursusModule, ABase.XiModule);
  r.Disponibilite = Ajouter<TRequetesDisponibilite>(ABase, r, ABase.XiDisponibiliteRessource, ABase.ParametresTemps);
  r.Famille = Ajouter<TRequetesFamille>(ABase, r, ABase.XiSousFamille, ABase.XiRelationFamille);
  r.JourFerie = Ajouter<TRequetesJourFerie>(ABase, r, ABase.XiJourFerie, ABase.ParametresTemps);
  r.Message = Ajouter<TRequetesMessage>(ABase, r, ABase.XiFichierExterne, ABase.XiSMSType, ABase.XiLettreEnvoyee,
                                        ABase.XiLettreType);
  r.ModelesCours = Ajouter<TRequetesModelesCours>(ABase, r, ABase.XiModeleCours, ABase.XiProtectionModeleCours,
                                                  ABase.XiCopieUtilisateur, ABase.XiCopieGroupeUtilisateur);
  r.ParametresTemps = Ajouter<TRequetesParametresTemps>(ABase, r, ABase.ParametresTemps);
  ABase.FactoryTypeSemaineEtPlace = std::make_unique<TFactoryTypeSemaineEtPlace>(
      ABase.ParametresTemps, ABase.ParametresLibelleHeure, r.ParametresTemps);
  r.Personnel =
      Ajouter<TRequetesPersonnel>(ABase, r, ABase.XiPersonnel, ABase.XiCopieUtilisateur, ABase.XiAuthentifiant);
  r.Photo = Ajouter<TRequetesPhoto>(ABase, r, ABase.XiFichierExterne, ABase.XiEleve);
  r.Professeurs = Ajouter<TRequetesProfesseurs>(ABase, r, ABase.XiRessource, r.Classes, ABase.XiAuthentifiant,
                                                ABase.XiStatutProfesseur, ABase.XiRelationCoutProfesseur,
                                                ABase.XiRelationRessourceMatiere, ABase.XiRelationProfesseurDiplome,
                                                ABase.XiRelationCours, ABase.XiMatiere, ABase.XiCours);
  r.PublicationSurInternet = Ajouter<TRequetesPublicationSurInternet>(
      ABase, r, ABase.XiPublicationSurInternet, ABase.ParametresConfiguration, ABase.ParametresSite);
  r.Salles = Ajouter<TRequetesSalles>(ABase, r, ABase.XiRessource, ABase.XiAuthentifiant, ABase.XiRelationRessources);
  r.Ressources = Ajouter<TRequetesRessources>(ABase, r, ABase.ParametresConfiguration, r.Classes, r.Salles,
                                              ABase.XiRelationRessourcePartition, ABase.XiRelationFamille,
                                              ABase.XiRelationRessources, ABase.XiRessource);
  r.Cours = Ajouter<TRequetesCours>(ABase, r, ABase.XiCours, ABase.ParametresTemps, ABase.XiDisponibiliteCours,
                                    r.ParametresTemps, r.Ressources, ABase.XiJourFerie, ABase.XiDemandeReservation,
                                    ABase.XiRessource, ABase.XiRelationCours, ABase.XiRegroupementCours,
                                    ABase.XiRelationParenteCours);
  r.CoursProtectionDemande = Ajouter<TRequetesCoursProtectionDemande>(
      ABase, r, ABase.XiCours, ABase.XiDisponibiliteCours, r.Cours, ABase.ParametresTemps, ABase.XiRelationParenteCours,
      ABase.XiProtectionCours);
  r.DemandeReservation = Ajouter<TRequetesDemandeReservation>(
      ABase, r, ABase.XiRessource, r.Cours, r.ParametresTemps, r.AdministreUtilisateur, ABase.ParametresTemps,
      ABase.XiRelationDemandeReservationSousFamille, ABase.XiRelationCours, ABase.XiCours, ABase.XiCopieUtilisateur,
      ABase.XiRelationDemandeReservationRelationCours, ABase.XiRelationDemandeReservationHistoriqueCoursRessource,
      ABase.XiDemandeReservationHistoriqueCours, ABase.XiRelationDemandeReservationDestinataire,
      ABase.XiRelationDemandeReservationSalleInitiale, ABase.XiDemandeReservation);
  r.Eleves = Ajouter<TRequetesEleves>(ABase, r, ABase.XiEleve, ABase.ParametresTemps, r.Classes, r.Ressources,
                                      ABase.XiAuthentifiant, ABase.XiRelationRessourceEleve, ABase.XiRessource);
  r.ElevesCours =
      Ajouter<TRequetesElevesCours>(ABase, r, ABase.XiEleve, ABase.ParametresTemps, r.Ressources, r.Eleves, r.Cours,
                                    ABase.XiCours, ABase.XiRelationCours, ABase.XiRelationRessourceEleve);
  r.LiensPartie = Ajouter<TRequetesLiensPartie>(ABase, r, ABase.XiLiensPartie, r.Eleves, r.Ressources,
                                                ABase.ParametresConfiguration, ABase.XiRessource);
  r.RessourcesCours =
      Ajouter<TRequetesRessourcesCours>(ABase, r, ABase.XiRessource, ABase.ParametresTemps, r.Salles, r.Classes,
                                        r.Ressources, r.Cours, ABase.XiRelationCours, ABase.XiCours);
  r.RessourcesEleves =
      Ajouter<TRequetesRessourcesEleves>(ABase, r, ABase.XiRessource, r.Eleves, r.Ressources, ABase.XiEleve);
  r.Seance = Ajouter<TRequetesSeance>(
      ABase, r, ABase.XiCours, ABase.ParametresTemps, ABase.FactoryTypeSemaineEtPlace.get(), r.ElevesCours, r.Eleves,
      r.Cours, ABase.XiRessource, ABase.XiAbsenceEleve, ABase.XiRelationRessourceEleve, ABase.XiRelationCours);
  r.AbsenceEleve = Ajouter<TRequetesAbsenceEleve>(ABase, r, ABase.XiAbsenceEleve, ABase.ParametresTemps, r.Seance);
  r.Notation = Ajouter<TRequetesNotation>(
      ABase, r, r.CalculMoyenne, ABase.XiRessource, ABase.XiDevoir, ABase.XiNoteDEleve, ABase.XiPeriodeNotation,
      ABase.XiCalendrierNotation, ABase.XiServiceNotation, ABase.XiRelationServicesNotation, ABase.XiModuleNotation,
      ABase.XiMaquetteBulletin, ABase.XiRelationPeriodeNotationModuleNotation,
      ABase.XiRelationPeriodeNotationServiceNotation, ABase.XiRelationRessourcePeriodeNotation,
      ABase.XiRelationRessourceServiceNotation, ABase.XiRelationServiceNotationModuleNotation,
      ABase.XiRelationEleveServiceNotation, ABase.XiRelationDevoirRessourcePeriodeNotation, ABase.ParametresTemps,
      r.AbsenceEleve, r.Classes, r.Ressources, r.Eleves);
  r.Sites = Ajouter<TRequetesSites>(ABase, r, ABase.XiCours, ABase.ParametresTemps, r.Salles, r.Ressources, r.Cours,
                                    ABase.XiTrajetSite, ABase.XiSite, ABase.XiRessource, ABase.XiRelationCours);
  r.AnnulationCours = Ajouter<TRequetesAnnulationCours>(
      ABase, r, ABase.XiAnnulationCours, r.ParametresTemps, ABase.ParametresTemps, r.Sites, r.Eleves, r.Ressources,
      ABase.XiSite, ABase.XiRessource, ABase.XiRelationLogisticienSalle, ABase.XiRelationRessourceEleve,
      ABase.XiRelationAnnulationCoursRessource, ABase.XiPersonnel);
  r.Matieres = Ajouter<TRequetesMatieres>(ABase, r, ABase.XiMatiere, r.AnnulationCours, r.Cours, r.Eleves,
                                          ABase.XiAnnulationCours, ABase.XiCours, ABase.XiRessource,
                                          ABase.XiRelationRessourceMatiere);
  r.PanneauLumineux = Ajouter<TRequetesPanneauLumineux>(
      ABase, r, ABase.XiAuthentifiant, r.AnnulationCours, r.Classes, ABase.XiInfoAfficheePanneauLumineux,
      ABase.XiAnnulationCours, ABase.XiRelationCours, ABase.XiCours, ABase.XiRelationPanneauLumineuxRessource);
  r.Stage =
      Ajouter<TRequetesStage>(ABase, r, ABase.XiStage, ABase.XiMaitreDeStage, ABase.XiEntreprise, ABase.XiDatesDeStage);
  r.TypologieCours =
      Ajouter<TRequetesTypologieCours>(ABase, r, ABase.XiTypologieCours, ABase.XiDemandeReservationHistoriqueCours,
                                       ABase.XiModeleCours, ABase.XiApportCursus, ABase.XiCours);
}

// The 26 display queries, in their order.
void TFabriqueRequetesZK::CreerRequetesVisu(TBaseXiZK& ABase) {
  TRequetesZK& r = *RequetesZK(ABase);
  TBaseXiZK& b = ABase;
  r.VisuCalculMoyenne = Ajouter<TRequetesVisuCalculMoyenne>(b, r, r.CalculMoyenne);
  r.VisuCalendrier = Ajouter<TRequetesVisuCalendrier>(b, r, b.XiCalendrier, b.XiPeriode);
  r.VisuClasse = Ajouter<TRequetesVisuClasse>(b, r, b.XiRessource, b.XiPartition, b.XiRelationRessources,
                                              b.XiRelationRessourcePartition, r.Ressources, r.Classes);
  r.VisuCursus = Ajouter<TRequetesVisuCursus>(b, r, b.XiCursus, b.XiModule, b.XiRessourceCursus, b.XiRessource,
                                              b.XiCalendrier, b.XiPeriode, r.VisuCalendrier);
  r.VisuEntreprise = Ajouter<TRequetesVisuEntreprise>(b, r, b.XiEntreprise, b.XiCivilite, b.XiLieu, b.XiPays,
                                                      b.XiFonctionDansEntreprise, b.XiActiviteEntreprise);
  r.VisuFamille = Ajouter<TRequetesVisuFamille>(b, r, b.XiFamille, b.XiSousFamille);
  r.VisuGroupe = Ajouter<TRequetesVisuGroupe>(b, r, b.XiRessource);
  r.VisuLibelleHeure =
      Ajouter<TRequetesVisuLibelleHeure>(b, r, b.ParametresTemps, b.ParametresLibelleHeure, r.ParametresTemps);
  r.VisuMaitreDeStage = Ajouter<TRequetesVisuMaitreDeStage>(b, r, b.XiMaitreDeStage, b.XiCivilite, b.XiLieu, b.XiPays,
                                                            b.XiEntreprise, b.XiFonctionDansEntreprise);
  r.VisuMatiere = Ajouter<TRequetesVisuMatiere>(b, r, b.XiMatiere);
  r.VisuAbsenceEleve = Ajouter<TRequetesVisuAbsenceEleve>(b, r, b.XiAbsenceEleve, b.XiCours, r.ElevesCours, r.Seance,
                                                          r.VisuMatiere, b.ParametresTemps);
  r.VisuMessage =
      Ajouter<TRequetesVisuMessage>(b, r, b.XiLettreType, b.XiLettreEnvoyee, b.XiSMSType, b.XiRessource, b.XiEleve,
                                    b.XiResponsable, b.XiCivilite, b.XiPersonnel, b.XiEntreprise, b.XiMaitreDeStage);
  r.VisuPanneauLumineux = Ajouter<TRequetesVisuPanneauLumineux>(b, r, b.XiAuthentifiant, r.PanneauLumineux);
  r.VisuParametresTemps = Ajouter<TRequetesVisuParametresTemps>(b, r, b.ParametresTemps);
  r.VisuPersonnel = Ajouter<TRequetesVisuPersonnel>(b, r, b.XiPersonnel, b.XiRelationLogisticienSalle,
                                                    b.XiCopieUtilisateur, b.XiAuthentifiant, b.XiCivilite, r.Personnel);
  r.VisuResponsable =
      Ajouter<TRequetesVisuResponsable>(b, r, b.XiResponsable, b.XiCivilite, b.XiLieu, b.XiPays, b.XiRessource,
                                        b.XiEleve, b.XiRelationEleveResponsable, b.XiRelationRessourceEleve);
  r.VisuRessources = Ajouter<TRequetesVisuRessources>(b, r, b.XiPartition, b.XiRelationRessources, b.XiRessource,
                                                      b.XiSite, b.XiRelationRessourcePartition, r.Ressources, r.Classes,
                                                      r.VisuClasse, r.VisuGroupe);
  r.VisuEleve =
      Ajouter<TRequetesVisuEleve>(b, r, b.XiEleve, b.XiRelationRessourceEleve, b.XiCivilite, b.XiLieu, b.XiPays,
                                  b.XiCopieUtilisateur, b.XiCopieGroupeUtilisateur, b.XiAuthentifiant, r.VisuRessources,
                                  r.VisuClasse, r.VisuGroupe, r.Eleves, r.ElevesCours, b.ParametresTemps);
  r.VisuProfesseur =
      Ajouter<TRequetesVisuProfesseur>(b, r, b.XiRessource, b.XiCivilite, b.XiLieu, b.XiPays, b.XiStatutProfesseur,
                                       b.XiCoutHoraire, b.XiRelationCoutProfesseur, b.XiAuthentifiant, r.Professeurs,
                                       b.ParametresConfiguration, r.VisuRessources, r.VisuClasse);
  r.VisuSalle = Ajouter<TRequetesVisuSalle>(b, r, b.XiRessource, b.XiSite, b.XiAuthentifiant, b.ParametresSite,
                                            r.Salles, r.VisuRessources);
  r.VisuDemandeReservation = Ajouter<TRequetesVisuDemandeReservation>(
      b, r, b.XiDemandeReservation, b.XiRelationDemandeReservationDestinataire, b.XiCopieGroupeUtilisateur,
      b.XiCopieUtilisateur, b.XiRelationCours, b.XiDemandeReservationHistoriqueCours,
      b.XiRelationDemandeReservationHistoriqueCoursRessource, b.XiPeriode, b.ParametresTemps, b.ParametresLibelleHeure,
      r.ParametresTemps, r.AdministreUtilisateur, r.Cours, r.DemandeReservation, r.Famille, r.VisuGroupe, r.VisuClasse,
      r.VisuSalle, r.VisuProfesseur, r.VisuFamille);
  r.VisuSites = Ajouter<TRequetesVisuSites>(b, r, b.XiSite, b.XiTrajetSite, b.XiRessource, r.Sites, r.Cours,
                                            r.VisuParametresTemps, b.ParametresTemps);
  r.VisuStage = Ajouter<TRequetesVisuStage>(b, r, b.XiStage, b.XiAvantageEnNature, b.XiRelationStageAvantageEnNature);
  r.VisuTypologieCours = Ajouter<TRequetesVisuTypologieCours>(b, r, b.XiTypologieCours);
  r.VisuAnnulationCours = Ajouter<TRequetesVisuAnnulationCours>(
      b, r, b.XiAnnulationCours, b.XiMotifAnnulation, b.XiRelationAnnulationCoursRessource, b.ParametresTemps,
      b.ParametresLibelleHeure, r.AnnulationCours, r.ParametresTemps, r.VisuParametresTemps, r.VisuTypologieCours);
  r.VisuCours = Ajouter<TRequetesVisuCours>(
      b, r, b.XiCours, b.XiCopieUtilisateur, b.XiRelationCoursCursus, b.ParametresTemps, b.ParametresLibelleHeure,
      r.ParametresTemps, r.VisuParametresTemps, r.VisuProfesseur, r.VisuTypologieCours, r.VisuCursus);
}

void InitialiserRequetesPlanning() {
  InitialiserSchemaPlanning();
  static bool fait = false;
  if (fait) return;
  fait = true;
  TRef<TFabriqueRequetesZK> fabrique(CreerRef<TFabriqueRequetesZK>());
  TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueRequetesZK::IID, fabrique.get());
}

}  // namespace korvo
