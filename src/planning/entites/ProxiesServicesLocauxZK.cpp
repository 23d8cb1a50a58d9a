#include "planning/entites/ProxiesServicesLocauxZK.h"

#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ImplServiceZK_AbsenceEleve.h"
#include "planning/entites/ImplServiceZK_ActiviteEntreprise.h"
#include "planning/entites/ImplServiceZK_AdministreUtilisateur.h"
#include "planning/entites/ImplServiceZK_AnnulationCours.h"
#include "planning/entites/ImplServiceZK_Appel.h"
#include "planning/entites/ImplServiceZK_Appreciation.h"
#include "planning/entites/ImplServiceZK_Authentifiant.h"
#include "planning/entites/ImplServiceZK_AvantageEnNature.h"
#include "planning/entites/ImplServiceZK_Calendrier.h"
#include "planning/entites/ImplServiceZK_CalendrierNotation.h"
#include "planning/entites/ImplServiceZK_Civilite.h"
#include "planning/entites/ImplServiceZK_CopieGroupeUtilisateur.h"
#include "planning/entites/ImplServiceZK_CopieUtilisateur.h"
#include "planning/entites/ImplServiceZK_CoutHoraire.h"
#include "planning/entites/ImplServiceZK_Cursus.h"
#include "planning/entites/ImplServiceZK_DemandeReservation.h"
#include "planning/entites/ImplServiceZK_DemiPension.h"
#include "planning/entites/ImplServiceZK_Devoir.h"
#include "planning/entites/ImplServiceZK_DocumentDeStage.h"
#include "planning/entites/ImplServiceZK_DocumentJoint.h"
#include "planning/entites/ImplServiceZK_Eleve.h"
#include "planning/entites/ImplServiceZK_Entete.h"
#include "planning/entites/ImplServiceZK_Entreprise.h"
#include "planning/entites/ImplServiceZK_Etablissement.h"
#include "planning/entites/ImplServiceZK_ExportICAL.h"
#include "planning/entites/ImplServiceZK_ExportSQL.h"
#include "planning/entites/ImplServiceZK_ExportTaviron.h"
#include "planning/entites/ImplServiceZK_ExportTexte.h"
#include "planning/entites/ImplServiceZK_Famille.h"
#include "planning/entites/ImplServiceZK_FonctionDansEntreprise.h"
#include "planning/entites/ImplServiceZK_FormatImpression.h"
#include "planning/entites/ImplServiceZK_GenreEtablissement.h"
#include "planning/entites/ImplServiceZK_Groupe.h"
#include "planning/entites/ImplServiceZK_ImportSQL.h"
#include "planning/entites/ImplServiceZK_ImportTexte.h"
#include "planning/entites/ImplServiceZK_IncompatibiliteMatieres.h"
#include "planning/entites/ImplServiceZK_JourFerie.h"
#include "planning/entites/ImplServiceZK_LettreEnvoyee.h"
#include "planning/entites/ImplServiceZK_LettreType.h"
#include "planning/entites/ImplServiceZK_LibelleHeure.h"
#include "planning/entites/ImplServiceZK_LibelleSequence.h"
#include "planning/entites/ImplServiceZK_LienParente.h"
#include "planning/entites/ImplServiceZK_Lieu.h"
#include "planning/entites/ImplServiceZK_MailType.h"
#include "planning/entites/ImplServiceZK_MaitreDeStage.h"
#include "planning/entites/ImplServiceZK_MaquetteBulletin.h"
#include "planning/entites/ImplServiceZK_MaquetteReleve.h"
#include "planning/entites/ImplServiceZK_Matiere.h"
#include "planning/entites/ImplServiceZK_MatiereCursus.h"
#include "planning/entites/ImplServiceZK_ModaliteAdmission.h"
#include "planning/entites/ImplServiceZK_ModeleCours.h"
#include "planning/entites/ImplServiceZK_ModificationTraduction.h"
#include "planning/entites/ImplServiceZK_Module.h"
#include "planning/entites/ImplServiceZK_ModuleNotation.h"
#include "planning/entites/ImplServiceZK_MotifAbsence.h"
#include "planning/entites/ImplServiceZK_MotifAnnulation.h"
#include "planning/entites/ImplServiceZK_NoteDEleve.h"
#include "planning/entites/ImplServiceZK_Option.h"
#include "planning/entites/ImplServiceZK_PanneauLumineux.h"
#include "planning/entites/ImplServiceZK_Partition.h"
#include "planning/entites/ImplServiceZK_Pays.h"
#include "planning/entites/ImplServiceZK_Periode.h"
#include "planning/entites/ImplServiceZK_PeriodeNotation.h"
#include "planning/entites/ImplServiceZK_Personnel.h"
#include "planning/entites/ImplServiceZK_Photo.h"
#include "planning/entites/ImplServiceZK_Ponderation.h"
#include "planning/entites/ImplServiceZK_Professeur.h"
#include "planning/entites/ImplServiceZK_Profession.h"
#include "planning/entites/ImplServiceZK_Programme.h"
#include "planning/entites/ImplServiceZK_ProgrammeContenu.h"
#include "planning/entites/ImplServiceZK_Province.h"
#include "planning/entites/ImplServiceZK_PublicationSurInternet.h"
#include "planning/entites/ImplServiceZK_RegroupementCours.h"
#include "planning/entites/ImplServiceZK_RelationEleveResponsable.h"
#include "planning/entites/ImplServiceZK_Responsable.h"
#include "planning/entites/ImplServiceZK_RessourceCursus.h"
#include "planning/entites/ImplServiceZK_SMSEnvoye.h"
#include "planning/entites/ImplServiceZK_SMSType.h"
#include "planning/entites/ImplServiceZK_Salle.h"
#include "planning/entites/ImplServiceZK_ServiceNotation.h"
#include "planning/entites/ImplServiceZK_Signature.h"
#include "planning/entites/ImplServiceZK_Site.h"
#include "planning/entites/ImplServiceZK_Situation.h"
#include "planning/entites/ImplServiceZK_SousFamille.h"
#include "planning/entites/ImplServiceZK_Stage.h"
#include "planning/entites/ImplServiceZK_StatutProfesseur.h"
#include "planning/entites/ImplServiceZK_TD.h"
#include "planning/entites/ImplServiceZK_TypologieCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/ImplServiceZK_Classe.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_ParametresTemps.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ImplServicesImportsCP.h"
#include "planning/services/ImplServicesParametresCP.h"
#include "planning/services/ImplServicesParametresZK.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

TProxiesServicesLocauxZK::TProxiesServicesLocauxZK(TBaseXiZK* baseXiZK, TNetBase* netBase,
                                                   TRef<ISourceUtilisateurs> source) {
  if (!source) source = GetExtensionInterface<ISourceUtilisateurs>();
  PreparerListeServicesPlanning(this, baseXiZK);
  // The base's own service when its instanciator registered one, so that every action follows its transactions.
  TRef<IServiceFichierExterne> fichiers;
  if (IRetourArriereFichierExterne* propre =
          TServicesStockageZK::DeLaBase(baseXiZK).ServiceRetourArriereFichierExterne())
    fichiers = Supports<IServiceFichierExterne>(propre);
  if (!fichiers)
    fichiers = TRef<IServiceFichierExterne>(CreerRef<TServiceFichierExterneServeur>(
        Creer<TRegistreFichiersExternesXi>(baseXiZK->XiFichierExterne, baseXiZK).release()));
  TServicesStockageZK& stockage = TServicesStockageZK::DeLaBase(baseXiZK);
  // Remote callers are held to one of three guards: an administrator, a user who may modify the base, or (for the
  // services that name a right of the profile) that right alone.
  TRef<TGardeAppelsDistants> administrateur(CreerRef<TGardeAppelsDistants>(source));
  TRef<TGardeAppelsDistants> garde(CreerRef<TGardeAppelsDistants>(source, true));
  // Each service registers its proxies in this order and lives as long as they stay in the list.
  std::ignore = TServiceInvocable::CreerService<TServiceArchivage>(this, nullptr, baseXiZK->ParametresArchivage,
                                                                   baseXiZK, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceSauvegarde>(
      this, baseXiZK->ParametresSauvegardeMonoposte, baseXiZK->ParametresSauvegarde, baseXiZK, administrateur);

  // The parameter blocks.
  std::ignore = TServiceInvocable::CreerService<TServiceParametresStatutProfesseur>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresConfiguration>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresTemps>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresIndispoParDefaut>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresPropriete>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresNotation>(this, netBase, baseXiZK, garde);

  // Communication and imports. The deletion mode of the letters' external files is an administrator's.
  std::ignore =
      TServiceInvocable::CreerService<TServiceLettreEnvoyee>(this, netBase, baseXiZK, garde, administrateur, fichiers);
  stockage.SetServiceLettreType(
      TServiceInvocable::CreerService<TServiceLettreType>(this, netBase, baseXiZK, garde, fichiers));
  std::ignore = TServiceInvocable::CreerService<TServiceMailType>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceRapportDImport>(this, baseXiZK, fichiers);
  std::ignore = TServiceInvocable::CreerService<TServiceSMSEnvoye>(this, netBase, baseXiZK, garde);
  stockage.SetServiceSMSType(TServiceInvocable::CreerService<TServiceSMSType>(this, netBase, baseXiZK, garde));
  // Also the stored base's letterhead service (TNetBaseZK::SetServiceEntete).
  std::ignore = TServiceInvocable::CreerService<TServiceEntete>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceSignature>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceSourceImportAuto>(this, baseXiZK);

  // The tables, in alphabetical order.
  std::ignore = TServiceInvocable::CreerService<TServiceAbsenceEleve>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceActiviteEntreprise>(this, netBase, baseXiZK, garde);
  // Also the storage adapters' and the served base's synchronisations with the user base; from the network,
  // administrators only.
  stockage.SetServiceAdministreUtilisateur(
      TServiceInvocable::CreerService<TServiceAdministreUtilisateur>(this, netBase, baseXiZK, administrateur));
  std::ignore = TServiceInvocable::CreerService<TServiceAnnulationCours>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceAppel>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceAppreciation>(this, netBase, baseXiZK);
  stockage.SetServiceAuthentifiant(
      TServiceInvocable::CreerService<TServiceAuthentifiant>(this, netBase, baseXiZK, administrateur));
  stockage.SetServiceAvantageEnNature(
      TServiceInvocable::CreerService<TServiceAvantageEnNature>(this, netBase, baseXiZK, garde));
  // Also the default rows' calendar service; the default calendar is moved from the network by an administrator.
  stockage.SetServiceCalendrier(
      TServiceInvocable::CreerService<TServiceCalendrier>(this, netBase, baseXiZK, administrateur));
  // Also the default rows' example calendars.
  stockage.SetServiceCalendrierNotation(
      TServiceInvocable::CreerService<TServiceCalendrierNotation>(this, netBase, baseXiZK));
  std::ignore = TServiceInvocable::CreerService<TServiceCivilite>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceClasse>(this, netBase, baseXiZK);
  // The user-base copies mirror the user base: administrators only from the network.
  std::ignore =
      TServiceInvocable::CreerService<TServiceCopieGroupeUtilisateur>(this, netBase, baseXiZK, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceCopieUtilisateur>(this, netBase, baseXiZK, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceCours>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceCoutHoraire>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceCursus>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceDemandeReservation>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceDemiPension>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceDevoir>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceDocumentDeStage>(this, netBase, baseXiZK, garde, fichiers);
  std::ignore = TServiceInvocable::CreerService<TServiceDocumentJoint>(this, netBase, baseXiZK, garde, fichiers);
  // Also the stored base's photo setter; the clean-up of memberships outside a period is an administrator's.
  stockage.SetServiceEleve(
      TServiceInvocable::CreerService<TServiceEleve>(this, netBase, baseXiZK, garde, administrateur));
  std::ignore = TServiceInvocable::CreerService<TServiceEntreprise>(this, netBase, baseXiZK);
  // The export folder, a folder of the server, is set from the network by an administrator only.
  std::ignore = TServiceInvocable::CreerService<TServiceEtablissement>(this, netBase, baseXiZK, garde, administrateur);
  // The automatic imports' and exports' folders and files of the server: an administrator's from the network.
  std::ignore = TServiceInvocable::CreerService<TServiceExportICAL>(this, netBase, baseXiZK, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceExportTaviron>(this, netBase, baseXiZK, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceExportSQL>(this, netBase, baseXiZK, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceExportTexte>(this, netBase, baseXiZK, administrateur);
  stockage.SetServiceFamille(TServiceInvocable::CreerService<TServiceFamille>(this, netBase, baseXiZK, garde));
  std::ignore = TServiceInvocable::CreerService<TServiceFonctionDansEntreprise>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceFormatImpression>(this, netBase, baseXiZK, garde, fichiers);
  std::ignore = TServiceInvocable::CreerService<TServiceGenreEtablissement>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceGroupe>(this, netBase, baseXiZK, garde);
  // The automatic imports' and exports' folders and files of the server: an administrator's from the network.
  std::ignore = TServiceInvocable::CreerService<TServiceImportSQL>(this, netBase, baseXiZK, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceImportTexte>(this, netBase, baseXiZK, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceIncompatibiliteMatieres>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceJourFerie>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceLibelleHeure>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceLibelleSequence>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceLienParente>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceLieu>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceMaitreDeStage>(this, netBase, baseXiZK);
  // The initial-articles managers' "Standard" layout goes through the layout services.
  stockage.SetServiceMaquetteBulletin(
      TServiceInvocable::CreerService<TServiceMaquetteBulletin>(this, netBase, baseXiZK));
  stockage.SetServiceMaquetteReleve(TServiceInvocable::CreerService<TServiceMaquetteReleve>(this, netBase, baseXiZK));
  std::ignore = TServiceInvocable::CreerService<TServiceMatiere>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceMatiereCursus>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceModaliteAdmission>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceModeleCours>(this, netBase, baseXiZK, garde);
  // Every user's texts: changed from the network by an administrator only.
  std::ignore =
      TServiceInvocable::CreerService<TServiceModificationTraduction>(this, netBase, baseXiZK, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceModule>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceModuleNotation>(this, netBase, baseXiZK, garde);
  stockage.SetServiceMotifAbsence(
      TServiceInvocable::CreerService<TServiceMotifAbsence>(this, netBase, baseXiZK, garde));
  std::ignore = TServiceInvocable::CreerService<TServiceMotifAnnulation>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceNoteDEleve>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceOption>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServicePanneauLumineux>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServicePartition>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServicePays>(this, netBase, baseXiZK, garde);
  stockage.SetServicePeriode(TServiceInvocable::CreerService<TServicePeriode>(this, netBase, baseXiZK));
  std::ignore = TServiceInvocable::CreerService<TServicePeriodeNotation>(this, netBase, baseXiZK, garde);
  // Other people's logins, passwords and CAS identifiers are set from the network by an administrator only.
  std::ignore = TServiceInvocable::CreerService<TServicePersonnel>(this, netBase, baseXiZK, garde, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServicePhoto>(this, netBase, baseXiZK, fichiers);
  std::ignore = TServiceInvocable::CreerService<TServicePonderation>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceProfesseur>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceProfession>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceProgramme>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceProgrammeContenu>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceProvince>(this, netBase, baseXiZK, garde);
  // Also the default tree's service.
  stockage.SetServicePublicationSurInternet(
      TServiceInvocable::CreerService<TServicePublicationSurInternet>(this, netBase, baseXiZK, garde));
  std::ignore = TServiceInvocable::CreerService<TServiceRegroupementCours>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceRelationEleveResponsable>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceResponsable>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceRessource>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceRessourceCursus>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceSalle>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceServiceNotation>(this, netBase, baseXiZK);
  std::ignore = TServiceInvocable::CreerService<TServiceSite>(this, netBase, baseXiZK, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceSituation>(this, netBase, baseXiZK, garde);
  stockage.SetServiceSousFamille(TServiceInvocable::CreerService<TServiceSousFamille>(this, netBase, baseXiZK, garde));
  std::ignore = TServiceInvocable::CreerService<TServiceStage>(this, netBase, baseXiZK, garde);
  // Also the default rows' standard statuses.
  stockage.SetServiceStatutProfesseur(
      TServiceInvocable::CreerService<TServiceStatutProfesseur>(this, netBase, baseXiZK, garde));
  std::ignore = TServiceInvocable::CreerService<TServiceTD>(this, netBase, baseXiZK);
  stockage.SetServiceTypologieCours(
      TServiceInvocable::CreerService<TServiceTypologieCours>(this, netBase, baseXiZK, garde));

  std::ignore = TServiceInvocable::CreerService<TServiceFichierParametreUtilisateur>(this, netBase, baseXiZK, source,
                                                                                     administrateur);
}

}  // namespace korvo
