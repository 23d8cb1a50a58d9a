// TBaseXiZK: the in-memory planning base: its 20 parameter records, its tables, its genre map and its query
// objects, built in a fixed order; GetBaseXiZK, the planning base in use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bases/I_GestionUtilisateurConnecte.h"
#include "serialisation/Valeurs/FactoryZK_TypeSemaineEtPlace.h"
#include "tables/BaseXi.h"

namespace korvo {

class TParametresArchivage;
class TParametresConfiguration;
class TParametresExportICAL;
class TParametresExportTaviron;
class TParametresExportSQL;
class TParametresExportTexte;
class TParametresImportSQL;
class TParametresImportTexte;
class TParametresIndispoParDefaut;
class TParametresModificationTraduction;
class TParametresNotation;
class TParametresProprietes;
class TParametresSauvegarde;
class TParametresSauvegardeMonoposte;
class TParametresStatutProfesseur;
class TParametresTemps;
class TParametresLibelleHeure;
class TParametresDemiPension;
class TParametresLibelleSequence;
class TParametresSite;

class TXiAbsenceEleve;
class TXiActiviteEntreprise;
class TXiAnnulationCours;
class TXiAppel;
class TXiApportCursus;
class TXiAppreciation;
class TXiAuthentifiant;
class TXiAvantageEnNature;
class TXiCalendrier;
class TXiCalendrierNotation;
class TXiCivilite;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiCoutHoraire;
class TXiCursus;
class TXiDatesDeStage;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiDevoir;
class TXiDisponibiliteCours;
class TXiDisponibiliteRessource;
class TXiDocumentDeStage;
class TXiDocumentJoint;
class TXiEleve;
class TXiEntete;
class TXiEntreprise;
class TXiEtablissement;
class TXiFamille;
class TXiFichierExterne;
class TXiFonctionDansEntreprise;
class TXiFormatImpression;
class TXiGenreEtablissement;
class TXiInfoAfficheePanneauLumineux;
class TXiJourFerie;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiLibelleMatiereCursus;
class TXiLienParente;
class TXiLiensPartie;
class TXiLieu;
class TXiMailType;
class TXiMaitreDeStage;
class TXiMaquetteBulletin;
class TXiMaquetteReleve;
class TXiMatiere;
class TXiMatiereCursus;
class TXiMemoCours;
class TXiModaliteAdmission;
class TXiModeleCours;
class TXiModificationTraduction;
class TXiModule;
class TXiModuleNotation;
class TXiMotifAbsence;
class TXiMotifAnnulation;
class TXiNoteDEleve;
class TXiPanneauLumineux;
class TXiPartition;
class TXiPays;
class TXiPeriode;
class TXiPeriodeNotation;
class TXiPersonnalisationCursus;
class TXiPersonnel;
class TXiPonderation;
class TXiProfession;
class TXiProgramme;
class TXiProgrammeContenu;
class TXiProtectionCours;
class TXiProtectionModeleCours;
class TXiProtectionRessource;
class TXiProvince;
class TXiPublicationSurInternet;
class TXiQuotitesProfesseur;
class TXiRapportDImport;
class TXiRegroupementCours;
class TXiRelationAnnulationCoursRessource;
class TXiRelationCours;
class TXiRelationCoursCursus;
class TXiRelationCoutProfesseur;
class TXiRelationCursusModule;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
class TXiRelationDemandeReservationRelationCours;
class TXiRelationDemandeReservationSalleInitiale;
class TXiRelationDemandeReservationSousFamille;
class TXiRelationDevoirRessourcePeriodeNotation;
class TXiRelationDocumentJoint;
class TXiRelationEleveResponsable;
class TXiRelationEleveServiceNotation;
class TXiRelationFamille;
class TXiRelationLogisticienSalle;
class TXiRelationMatieres;
class TXiRelationModeleCoursFamille;
class TXiRelationPanneauLumineuxRessource;
class TXiRelationParenteCours;
class TXiRelationPeriodeNotationModuleNotation;
class TXiRelationPeriodeNotationServiceNotation;
class TXiRelationProfesseurDiplome;
class TXiRelationProgrammeRessource;
class TXiRelationRessourceEleve;
class TXiRelationRessourceMatiere;
class TXiRelationRessourcePartition;
class TXiRelationRessourcePeriodeNotation;
class TXiRelationRessourceServiceNotation;
class TXiRelationRessources;
class TXiRelationServiceNotationModuleNotation;
class TXiRelationServicesNotation;
class TXiRelationStageAvantageEnNature;
class TXiResponsable;
class TXiRessource;
class TXiRessourceCursus;
class TXiSMSEnvoye;
class TXiSMSType;
class TXiServiceNotation;
class TXiSignature;
class TXiSite;
class TXiSituation;
class TXiSorelo;
class TXiSourceImportAuto;
class TXiSousFamille;
class TXiStage;
class TXiStatutProfesseur;
class TXiTrajetSite;
class TXiTypologieCours;

// Built on the main thread, used and destroyed there. Create it with Construire (or Creer<>): the build runs after
// construction, in this order: the parameter records, the tables, the genre map, the references of every table,
// the query objects, the display queries, the parameter records put back to their defaults.
class TBaseXiZK : public TBaseXi {
  KORVO_CLASSE(TBaseXiZK, TBaseXi)
 public:
  // The connected-user service is kept (counted) for the base's life and handed to the user-copy table; it may be
  // none (no connected user, every default owner 0).
  TBaseXiZK(std::string ANom, TRef<IGestionUtilisateurConnecte> AGestionUtilisateurConnecte);
  ~TBaseXiZK() override;

  // Builds a base; a failure of the build destroys what it built and raises.
  static std::unique_ptr<TBaseXiZK> Construire(std::string ANom,
                                               TRef<IGestionUtilisateurConnecte> AGestionUtilisateurConnecte);

  IGestionUtilisateurConnecte* GestionUtilisateurConnecte() const { return FGestionUtilisateurConnecte.get(); }

  // The initial time grid, then every other record but the SQL import settings back to its defaults.
  void ReinitialiserParametres() override;

  // Called with the base and the name of each build step ("CreerParametres", "CreerTables", "DeclarerGenres",
  // "CreerRequetes", "CreerRequetesVisu", "ReinitialiserParametres") as it starts; none by default. Tests only.
  using TCrochetConstruction = void (*)(TBaseXiZK& ABase, std::string_view AEtape);
  static void SetCrochetConstruction(TCrochetConstruction ACrochet);

  // ---- Parameter records, in the order of the parameter list ----
  TParametresArchivage* ParametresArchivage = nullptr;
  TParametresConfiguration* ParametresConfiguration = nullptr;
  TParametresExportICAL* ParametresExportICAL = nullptr;
  TParametresExportTaviron* ParametresExportTaviron = nullptr;
  TParametresExportSQL* ParametresExportSQL = nullptr;
  TParametresExportTexte* ParametresExportTexte = nullptr;
  TParametresImportSQL* ParametresImportSQL = nullptr;
  TParametresImportTexte* ParametresImportTexte = nullptr;
  TParametresIndispoParDefaut* ParametresIndispoParDefaut = nullptr;
  TParametresModificationTraduction* ParametresModificationTraduction = nullptr;
  TParametresNotation* ParametresNotation = nullptr;
  TParametresProprietes* ParametresProprietes = nullptr;
  TParametresSauvegarde* ParametresSauvegarde = nullptr;
  TParametresSauvegardeMonoposte* ParametresSauvegardeMonoposte = nullptr;
  TParametresStatutProfesseur* ParametresStatutProfesseur = nullptr;
  TParametresTemps* ParametresTemps = nullptr;
  TParametresLibelleHeure* ParametresLibelleHeure = nullptr;
  TParametresDemiPension* ParametresDemiPension = nullptr;
  TParametresLibelleSequence* ParametresLibelleSequence = nullptr;
  TParametresSite* ParametresSite = nullptr;

  // ---- Tables, in the order of the table list ----
  TXiActiviteEntreprise* XiActiviteEntreprise = nullptr;
  TXiAvantageEnNature* XiAvantageEnNature = nullptr;
  TXiCalendrierNotation* XiCalendrierNotation = nullptr;
  TXiCivilite* XiCivilite = nullptr;
  TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiCalendrier* XiCalendrier = nullptr;
  TXiCoutHoraire* XiCoutHoraire = nullptr;
  TXiCursus* XiCursus = nullptr;
  TXiEntete* XiEntete = nullptr;
  TXiFamille* XiFamille = nullptr;
  TXiFichierExterne* XiFichierExterne = nullptr;
  TXiFonctionDansEntreprise* XiFonctionDansEntreprise = nullptr;
  TXiFormatImpression* XiFormatImpression = nullptr;
  TXiGenreEtablissement* XiGenreEtablissement = nullptr;
  TXiEtablissement* XiEtablissement = nullptr;
  TXiJourFerie* XiJourFerie = nullptr;
  TXiLibelleMatiereCursus* XiLibelleMatiereCursus = nullptr;
  TXiLienParente* XiLienParente = nullptr;
  TXiSorelo* XiSorelo = nullptr;
  TXiMailType* XiMailType = nullptr;
  TXiMatiere* XiMatiere = nullptr;
  TXiMemoCours* XiMemoCours = nullptr;
  TXiModaliteAdmission* XiModaliteAdmission = nullptr;
  TXiModificationTraduction* XiModificationTraduction = nullptr;
  TXiModule* XiModule = nullptr;
  TXiMatiereCursus* XiMatiereCursus = nullptr;
  TXiMotifAnnulation* XiMotifAnnulation = nullptr;
  TXiPanneauLumineux* XiPanneauLumineux = nullptr;
  TXiInfoAfficheePanneauLumineux* XiInfoAfficheePanneauLumineux = nullptr;
  TXiPays* XiPays = nullptr;
  TXiLieu* XiLieu = nullptr;
  TXiPeriode* XiPeriode = nullptr;
  TXiPeriodeNotation* XiPeriodeNotation = nullptr;
  TXiPersonnel* XiPersonnel = nullptr;
  TXiPonderation* XiPonderation = nullptr;
  TXiProfession* XiProfession = nullptr;
  TXiProvince* XiProvince = nullptr;
  TXiEleve* XiEleve = nullptr;
  TXiEntreprise* XiEntreprise = nullptr;
  TXiMaitreDeStage* XiMaitreDeStage = nullptr;
  TXiPublicationSurInternet* XiPublicationSurInternet = nullptr;
  TXiRapportDImport* XiRapportDImport = nullptr;
  TXiRegroupementCours* XiRegroupementCours = nullptr;
  TXiRelationCursusModule* XiRelationCursusModule = nullptr;
  TXiRelationMatieres* XiRelationMatieres = nullptr;
  TXiServiceNotation* XiServiceNotation = nullptr;
  TXiDevoir* XiDevoir = nullptr;
  TXiNoteDEleve* XiNoteDEleve = nullptr;
  TXiRelationPeriodeNotationServiceNotation* XiRelationPeriodeNotationServiceNotation = nullptr;
  TXiAppreciation* XiAppreciation = nullptr;
  TXiRelationEleveServiceNotation* XiRelationEleveServiceNotation = nullptr;
  TXiRelationServicesNotation* XiRelationServicesNotation = nullptr;
  TXiSignature* XiSignature = nullptr;
  TXiMaquetteBulletin* XiMaquetteBulletin = nullptr;
  TXiMaquetteReleve* XiMaquetteReleve = nullptr;
  TXiSite* XiSite = nullptr;
  TXiSituation* XiSituation = nullptr;
  TXiResponsable* XiResponsable = nullptr;
  TXiRelationEleveResponsable* XiRelationEleveResponsable = nullptr;
  TXiSourceImportAuto* XiSourceImportAuto = nullptr;
  TXiSousFamille* XiSousFamille = nullptr;
  TXiStatutProfesseur* XiStatutProfesseur = nullptr;
  TXiRessource* XiRessource = nullptr;
  TXiAuthentifiant* XiAuthentifiant = nullptr;
  TXiDisponibiliteRessource* XiDisponibiliteRessource = nullptr;
  TXiDocumentJoint* XiDocumentJoint = nullptr;
  TXiLettreType* XiLettreType = nullptr;
  TXiLettreEnvoyee* XiLettreEnvoyee = nullptr;
  TXiLiensPartie* XiLiensPartie = nullptr;
  TXiModuleNotation* XiModuleNotation = nullptr;
  TXiPartition* XiPartition = nullptr;
  TXiProgramme* XiProgramme = nullptr;
  TXiProgrammeContenu* XiProgrammeContenu = nullptr;
  TXiProtectionRessource* XiProtectionRessource = nullptr;
  TXiQuotitesProfesseur* XiQuotitesProfesseur = nullptr;
  TXiRelationCoutProfesseur* XiRelationCoutProfesseur = nullptr;
  TXiRelationDevoirRessourcePeriodeNotation* XiRelationDevoirRessourcePeriodeNotation = nullptr;
  TXiRelationDocumentJoint* XiRelationDocumentJoint = nullptr;
  TXiRelationLogisticienSalle* XiRelationLogisticienSalle = nullptr;
  TXiRelationPanneauLumineuxRessource* XiRelationPanneauLumineuxRessource = nullptr;
  TXiRelationPeriodeNotationModuleNotation* XiRelationPeriodeNotationModuleNotation = nullptr;
  TXiRelationProfesseurDiplome* XiRelationProfesseurDiplome = nullptr;
  TXiRelationProgrammeRessource* XiRelationProgrammeRessource = nullptr;
  TXiRelationRessourceEleve* XiRelationRessourceEleve = nullptr;
  TXiRelationRessourceMatiere* XiRelationRessourceMatiere = nullptr;
  TXiRelationRessourcePartition* XiRelationRessourcePartition = nullptr;
  TXiRelationRessourcePeriodeNotation* XiRelationRessourcePeriodeNotation = nullptr;
  TXiRelationRessources* XiRelationRessources = nullptr;
  TXiRelationRessourceServiceNotation* XiRelationRessourceServiceNotation = nullptr;
  TXiRelationServiceNotationModuleNotation* XiRelationServiceNotationModuleNotation = nullptr;
  TXiRessourceCursus* XiRessourceCursus = nullptr;
  TXiSMSType* XiSMSType = nullptr;
  TXiMotifAbsence* XiMotifAbsence = nullptr;
  TXiAbsenceEleve* XiAbsenceEleve = nullptr;
  TXiSMSEnvoye* XiSMSEnvoye = nullptr;
  TXiStage* XiStage = nullptr;
  TXiDatesDeStage* XiDatesDeStage = nullptr;
  TXiDocumentDeStage* XiDocumentDeStage = nullptr;
  TXiRelationStageAvantageEnNature* XiRelationStageAvantageEnNature = nullptr;
  TXiTrajetSite* XiTrajetSite = nullptr;
  TXiTypologieCours* XiTypologieCours = nullptr;
  TXiApportCursus* XiApportCursus = nullptr;
  TXiCours* XiCours = nullptr;
  TXiRelationParenteCours* XiRelationParenteCours = nullptr;
  TXiAnnulationCours* XiAnnulationCours = nullptr;
  TXiAppel* XiAppel = nullptr;
  TXiDemandeReservation* XiDemandeReservation = nullptr;
  TXiDemandeReservationHistoriqueCours* XiDemandeReservationHistoriqueCours = nullptr;
  TXiDisponibiliteCours* XiDisponibiliteCours = nullptr;
  TXiModeleCours* XiModeleCours = nullptr;
  TXiPersonnalisationCursus* XiPersonnalisationCursus = nullptr;
  TXiProtectionCours* XiProtectionCours = nullptr;
  TXiProtectionModeleCours* XiProtectionModeleCours = nullptr;
  TXiRelationAnnulationCoursRessource* XiRelationAnnulationCoursRessource = nullptr;
  TXiRelationCours* XiRelationCours = nullptr;
  TXiRelationCoursCursus* XiRelationCoursCursus = nullptr;
  TXiRelationDemandeReservationDestinataire* XiRelationDemandeReservationDestinataire = nullptr;
  TXiRelationDemandeReservationHistoriqueCoursRessource* XiRelationDemandeReservationHistoriqueCoursRessource = nullptr;
  TXiRelationDemandeReservationRelationCours* XiRelationDemandeReservationRelationCours = nullptr;
  TXiRelationDemandeReservationSalleInitiale* XiRelationDemandeReservationSalleInitiale = nullptr;
  TXiRelationDemandeReservationSousFamille* XiRelationDemandeReservationSousFamille = nullptr;
  TXiRelationFamille* XiRelationFamille = nullptr;
  TXiRelationModeleCoursFamille* XiRelationModeleCoursFamille = nullptr;

  // The week-and-place factory of the query objects (given by their factory; freed first by the base).
  std::unique_ptr<TFactoryTypeSemaineEtPlace> FactoryTypeSemaineEtPlace;

 protected:
  void CreerParametres() override;
  void CreerTables() override;
  // The genre map: the table of each value of eight genre enumerations.
  void DeclarerGenres() override;
  void CreerRequetes() override;
  void CreerRequetesVisu() override;

 private:
  void Etape(std::string_view AEtape);

  TRef<IGestionUtilisateurConnecte> FGestionUtilisateurConnecte;
};

// The planning base in use (kept up to date by TMajGlobalesTablesXiZK); null when none.
TBaseXiZK* GetBaseXiZK();

// The library's initialisation, once per process: the stored bases and below first, then the serialisable
// parameter class, the distribution country (ITALIE), the meta-information of the external-file result.
void InitialiserSchemaPlanning();

}  // namespace korvo
