// The registry of a planning base's local services: every service in the registry's order with its client kinds;
// the guard every guarded entity service holds remote callers to.
#include "planning/entites/ProxiesServicesLocauxZK.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DossierTemporaire.h"
#include "EntitesEssai.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "SourceUtilisateursEssai.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ImplServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_ActiviteEntreprise.h"
#include "planning/entites/ServiceZK_AdministreUtilisateur.h"
#include "planning/entites/ServiceZK_Authentifiant.h"
#include "planning/entites/ServiceZK_AvantageEnNature.h"
#include "planning/entites/ServiceZK_Calendrier.h"
#include "planning/entites/ServiceZK_CalendrierNotation.h"
#include "planning/entites/ServiceZK_Civilite.h"
#include "planning/entites/ServiceZK_CopieGroupeUtilisateur.h"
#include "planning/entites/ServiceZK_CopieUtilisateur.h"
#include "planning/entites/ServiceZK_CoutHoraire.h"
#include "planning/entites/ServiceZK_Cursus.h"
#include "planning/entites/ServiceZK_DocumentDeStage.h"
#include "planning/entites/ServiceZK_DocumentJoint.h"
#include "planning/entites/ServiceZK_Entete.h"
#include "planning/entites/ServiceZK_Entreprise.h"
#include "planning/entites/ServiceZK_Etablissement.h"
#include "planning/entites/ServiceZK_ExportICAL.h"
#include "planning/entites/ServiceZK_ExportSQL.h"
#include "planning/entites/ServiceZK_ExportTaviron.h"
#include "planning/entites/ServiceZK_ExportTexte.h"
#include "planning/entites/ServiceZK_FonctionDansEntreprise.h"
#include "planning/entites/ServiceZK_FormatImpression.h"
#include "planning/entites/ServiceZK_GenreEtablissement.h"
#include "planning/entites/ServiceZK_ImportSQL.h"
#include "planning/entites/ServiceZK_ImportTexte.h"
#include "planning/entites/ServiceZK_IncompatibiliteMatieres.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_LettreType.h"
#include "planning/entites/ServiceZK_LibelleHeure.h"
#include "planning/entites/ServiceZK_LibelleSequence.h"
#include "planning/entites/ServiceZK_LienParente.h"
#include "planning/entites/ServiceZK_Lieu.h"
#include "planning/entites/ServiceZK_MailType.h"
#include "planning/entites/ServiceZK_MaitreDeStage.h"
#include "planning/entites/ServiceZK_MaquetteBulletin.h"
#include "planning/entites/ServiceZK_MaquetteReleve.h"
#include "planning/entites/ServiceZK_MatiereCursus.h"
#include "planning/entites/ServiceZK_ModaliteAdmission.h"
#include "planning/entites/ServiceZK_ModeleCours.h"
#include "planning/entites/ServiceZK_ModificationTraduction.h"
#include "planning/entites/ServiceZK_Module.h"
#include "planning/entites/ServiceZK_ModuleNotation.h"
#include "planning/entites/ServiceZK_MotifAbsence.h"
#include "planning/entites/ServiceZK_MotifAnnulation.h"
#include "planning/entites/ServiceZK_NoteDEleve.h"
#include "planning/entites/ServiceZK_PanneauLumineux.h"
#include "planning/entites/ServiceZK_Pays.h"
#include "planning/entites/ServiceZK_Periode.h"
#include "planning/entites/ServiceZK_Photo.h"
#include "planning/entites/ServiceZK_Ponderation.h"
#include "planning/entites/ServiceZK_Profession.h"
#include "planning/entites/ServiceZK_Province.h"
#include "planning/entites/ServiceZK_PublicationSurInternet.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/entites/ServiceZK_SMSType.h"
#include "planning/entites/ServiceZK_Signature.h"
#include "planning/entites/ServiceZK_Site.h"
#include "planning/entites/ServiceZK_Situation.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/entites/ServiceZK_Stage.h"
#include "planning/entites/ServiceZK_StatutProfesseur.h"
#include "planning/entites/ServiceZK_TypologieCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/I_ServiceParametresTemps.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServicesImportsCP.h"
#include "planning/services/ImplServicesParametresCP.h"
#include "planning/services/ImplServicesParametresZK.h"
#include "planning/services/ServiceBaseTransactionnel.h"
#include "planning/services/ServiceClasse.h"
#include "planning/services/ServiceZK_DemiPension.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServiceZK_Groupe.h"
#include "planning/services/ServiceZK_Option.h"
#include "planning/services/ServiceZK_Professeur.h"
#include "planning/services/ServiceZK_RelationEleveResponsable.h"
#include "planning/services/ServiceZK_Responsable.h"
#include "planning/services/ServiceZK_Salle.h"
#include "planning/services/ServiceZK_TD.h"
#include "planning/services/ServicesParametresCP.h"
#include "planning/services/ServicesVoisinsCours.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

// The services every client kind reaches; every other proxy is the planning client's.
bool PourTousLesClients(const TGUID& AGuid) {
  for (const TGUID& g : {IServiceArchivage::IID, IServiceSauvegarde::IID, IServiceRapportDImport::IID,
                         IServiceSourceImportAuto::IID, IServiceFichierParametreUtilisateur::IID})
    if (g == AGuid) return true;
  return false;
}

TEST(ProxiesServicesLocauxZK, LesServicesDansLOrdreDuRegistre) {
  DossierTemporaire dossier;
  std::unique_ptr<TBaseXiZK> xi(TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>()));
  TNetBaseZK net(xi.get());
  ASSERT_FALSE(net.Creer((dossier / "Lycee.zek").string()));
  TRef<ISourceUtilisateurs> source(TSourceUtilisateursEssai::Standard());
  TProxiesServicesLocauxZK liste(xi.get(), &net, source);

  // Registration order; the two-interface services register their second one right after the first.
  const std::vector<TGUID> attendu = {
      IServiceArchivage::IID, IServiceSauvegarde::IID,
      // Parameter blocks.
      IServiceParametresStatutProfesseur::IID, IServiceParametresConfiguration::IID, IServiceParametresTemps::IID,
      IServiceParametresIndispoParDefaut::IID, IServiceParametresPropriete::IID, IServiceParametresNotation::IID,
      // Communication and imports.
      IServiceLettreEnvoyee::IID, IServiceLettreEnvoyeeServeur::IID, IServiceLettreType::IID,
      IServiceLettreTypeServeur::IID, IServiceMailType::IID, IServiceRapportDImport::IID, IServiceSMSEnvoye::IID,
      IServiceSMSType::IID, IServiceEntete::IID, IServiceSignature::IID, IServiceSourceImportAuto::IID,
      // Tables.
      IServiceAbsenceEleve::IID, IServiceActiviteEntreprise::IID, IServiceAdministreUtilisateur::IID,
      IServiceAnnulationCours::IID, IServiceAppel::IID, IServiceAppreciation::IID, IServiceAuthentifiant::IID,
      IServiceAvantageEnNature::IID, IServiceCalendrier::IID, IServiceCalendrierNotation::IID, IServiceCivilite::IID,
      IServiceClasse::IID, IServiceCopieGroupeUtilisateur::IID, IServiceCopieUtilisateur::IID, IServiceCours::IID,
      IServiceCoutHoraire::IID, IServiceCursus::IID, IServiceDemandeReservation::IID, IServiceDemiPension::IID,
      IServiceDevoir::IID, IServiceDocumentDeStage::IID, IServiceDocumentDeStageServeur::IID,
      IServiceDocumentJoint::IID, IServiceDocumentJointServeur::IID, IServiceEleve::IID, IServiceEntreprise::IID,
      IServiceEtablissement::IID, IServiceExportICAL::IID, IServiceExportTaviron::IID, IServiceExportSQL::IID,
      IServiceExportTexte::IID, IServiceFamille::IID, IServiceFonctionDansEntreprise::IID,
      IServiceFormatImpression::IID, IServiceGenreEtablissement::IID, IServiceGroupe::IID, IServiceImportSQL::IID,
      IServiceImportTexte::IID, IServiceIncompatibiliteMatieres::IID, IServiceJourFerie::IID, IServiceLibelleHeure::IID,
      IServiceLibelleSequence::IID, IServiceLienParente::IID, IServiceLieu::IID, IServiceMaitreDeStage::IID,
      IServiceMaquetteBulletin::IID, IServiceMaquetteReleve::IID, IServiceMatiere::IID, IServiceMatiereCursus::IID,
      IServiceModaliteAdmission::IID, IServiceModeleCours::IID, IServiceModificationTraduction::IID,
      IServiceModule::IID, IServiceModuleNotation::IID, IServiceMotifAbsence::IID, IServiceMotifAnnulation::IID,
      IServiceNoteDEleve::IID, IServiceOption::IID, IServicePanneauLumineux::IID, IServicePartition::IID,
      IServicePays::IID, IServicePeriode::IID, IServicePeriodeNotation::IID, IServicePersonnel::IID, IServicePhoto::IID,
      IServicePhotoServeur::IID, IServicePonderation::IID, IServiceProfesseur::IID, IServiceProfession::IID,
      IServiceProgramme::IID, IServiceProgrammeContenu::IID, IServiceProvince::IID, IServicePublicationSurInternet::IID,
      IServiceRegroupementCours::IID, IServiceRelationEleveResponsable::IID, IServiceResponsable::IID,
      IServiceRessource::IID, IServiceRessourceCursus::IID, IServiceSalle::IID, IServiceServiceNotation::IID,
      IServiceSite::IID, IServiceSituation::IID, IServiceSousFamille::IID, IServiceStage::IID,
      IServiceStatutProfesseur::IID, IServiceTD::IID, IServiceTypologieCours::IID,
      // Last.
      IServiceFichierParametreUtilisateur::IID};
  std::vector<TGUID> ordre;
  for (const TRef<IProxyServiceInvocable>& p : liste.TableauProxies(MasqueClientsTous)) {
    ordre.push_back(p->GetGuidService());
    SCOPED_TRACE(p->GetGuidService().EnChaine());
    EXPECT_EQ(p->TypesClients(), PourTousLesClients(p->GetGuidService()) ? MasqueClientsTous : MasqueClientsPlanning);
  }
  EXPECT_EQ(ordre, attendu);
  // 102 services, five of which register a second interface.
  EXPECT_EQ(attendu.size(), 107u);
  EXPECT_EQ(liste.Nombre(), static_cast<int32_t>(attendu.size()));
  EXPECT_EQ(liste.TableauProxies(MasqueClientsPlanning).size(), attendu.size());
  std::vector<TGUID> tous;
  for (const TRef<IProxyServiceInvocable>& p : liste.TableauProxies(1)) tous.push_back(p->GetGuidService());
  EXPECT_EQ(tous, (std::vector<TGUID>{IServiceArchivage::IID, IServiceSauvegarde::IID, IServiceRapportDImport::IID,
                                      IServiceSourceImportAuto::IID, IServiceFichierParametreUtilisateur::IID}));
  // The server's own services join only a served base's list.
  EXPECT_FALSE(liste.ProxyRecense(IServiceGestionProxies::IID));
  ASSERT_TRUE(liste.GestionDonneesAnnexes());
  // Each list its own network identifier.
  TProxiesServicesLocauxZK autre(xi.get(), &net, source);
  EXPECT_NE(autre.IdentifiantReseau(), liste.IdentifiantReseau());
  autre.Vider();
  liste.Vider();
}

using GardeDesEntites = EntitesServies;

// Every operation of the guarded services (the remote guard or a profile right), from the network: refused to a
// consultation user before anything changes ("Droits insuffisants"), carried out for a user who may modify the base
// with every right.
TEST_F(GardeDesEntites, ConsultationRefuseeModificationAdmise) {
  uint32_t cours = 0, activite = 0, avantage = 0, civilite = 0, cout = 0, appel = 0, motif = 0, pays = 0,
           ponderation = 0, eleve = 0;
  uint32_t famille = 0, sousFamille = 0, situation = 0, typologie = 0, responsable = 0, lien = 0, lettre = 0, sms = 0;
  uint32_t fonction = 0, genre = 0, parente = 0, lieu = 0;
  AppelEnTransaction(*Xi, [&] {
    cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
    eleve = P->Eleve("Sand");
  });
  // The sent letters' documents under the base's folder.
  Xi->XiFichierExterne->SetInstanciateurConfiguration(
      Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
  Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"activité ajoutée", [&] { Distant<IServiceActiviteEntreprise>()->Ajouter("Chimie", activite); }},
      {"activité modifiée", [&] { Distant<IServiceActiviteEntreprise>()->Modifier(activite, "Pharmacie"); }},
      {"activité supprimée", [&] { Distant<IServiceActiviteEntreprise>()->Supprimer(activite); }},
      {"appel créé", [&] { Distant<IServiceAppel>()->Creer(cours, 3, appel); }},
      {"appel supprimé", [&] { Distant<IServiceAppel>()->Supprimer(appel); }},
      {"avantage créé", [&] { Distant<IServiceAvantageEnNature>()->Creer("Navette", avantage); }},
      {"avantage renommé", [&] { Distant<IServiceAvantageEnNature>()->ModifierLibelle(avantage, "Car"); }},
      {"avantage supprimé", [&] { Distant<IServiceAvantageEnNature>()->Supprimer(avantage); }},
      {"civilité créée", [&] { Distant<IServiceCivilite>()->Creer("Dr", civilite); }},
      {"civilité supprimée", [&] { Distant<IServiceCivilite>()->Supprimer(civilite); }},
      {"coût créé", [&] { Distant<IServiceCoutHoraire>()->Creer(42.5, cout); }},
      {"coût modifié", [&] { Distant<IServiceCoutHoraire>()->Modifier(cout, 43.0); }},
      {"coût supprimé", [&] { Distant<IServiceCoutHoraire>()->Supprimer(cout); }},
      {"motif créé", [&] { Distant<IServiceMotifAnnulation>()->Creer("Grève", false, motif); }},
      {"motif supprimé", [&] { Distant<IServiceMotifAnnulation>()->Supprimer(motif); }},
      {"pays créé", [&] { Distant<IServicePays>()->Creer("Belgique", "Belge", "BE", pays); }},
      {"pays supprimé", [&] { Distant<IServicePays>()->Supprimer(pays); }},
      {"pondération créée", [&] { Distant<IServicePonderation>()->CreerPonderation(1, 2, ponderation); }},
      {"pondération supprimée", [&] { Distant<IServicePonderation>()->SupprimerPonderation(ponderation); }},
      {"fonction ajoutée", [&] { Distant<IServiceFonctionDansEntreprise>()->Ajouter("Gérant", fonction); }},
      {"fonction modifiée", [&] { Distant<IServiceFonctionDansEntreprise>()->Modifier(fonction, "Directeur"); }},
      {"fonction supprimée", [&] { Distant<IServiceFonctionDansEntreprise>()->Supprimer(fonction); }},
      {"genre créé", [&] { Distant<IServiceGenreEtablissement>()->Creer("CFA", genre); }},
      {"genre renommé", [&] { Distant<IServiceGenreEtablissement>()->ModifierLibelle(genre, "EREA"); }},
      {"genre supprimé", [&] { Distant<IServiceGenreEtablissement>()->Supprimer(genre); }},
      {"parenté créée", [&] { Distant<IServiceLienParente>()->Creer("Tuteur", parente); }},
      {"parenté renommée", [&] { Distant<IServiceLienParente>()->ModifierLibelle(parente, "Tutrice"); }},
      {"parenté supprimée", [&] { Distant<IServiceLienParente>()->Supprimer(parente); }},
      {"lieu créé", [&] { Distant<IServiceLieu>()->Creer("Spa", 0, lieu); }},
      {"lieu renommé", [&] { Distant<IServiceLieu>()->ModifierLibelle(lieu, "Namur"); }},
      {"lieu supprimé", [&] { Distant<IServiceLieu>()->Supprimer(lieu); }},
      {"famille créée", [&] { Distant<IServiceFamille>()->Creer(GenresFamilles({GF_Matieres}), "Pôles", famille); }},
      {"famille renommée", [&] { Distant<IServiceFamille>()->ModifierNom(famille, "Départements"); }},
      {"sous-famille créée", [&] { Distant<IServiceSousFamille>()->Creer("Sciences", famille, sousFamille); }},
      {"sous-famille renommée", [&] { Distant<IServiceSousFamille>()->ModifierNom(sousFamille, "Lettres"); }},
      {"sous-famille supprimée", [&] { Distant<IServiceSousFamille>()->Supprimer(sousFamille); }},
      {"famille supprimée", [&] { Distant<IServiceFamille>()->Supprimer(famille); }},
      {"situation créée", [&] { Distant<IServiceSituation>()->Creer("Veuf", situation); }},
      {"situation renommée", [&] { Distant<IServiceSituation>()->ModifierLibelle(situation, "Veuve"); }},
      {"situation supprimée", [&] { Distant<IServiceSituation>()->Supprimer(situation); }},
      {"typologie créée", [&] { Distant<IServiceTypologieCours>()->Creer("TP", typologie); }},
      {"typologie allongée", [&] { Distant<IServiceTypologieCours>()->ModifierDuree(typologie, 4); }},
      {"typologie supprimée", [&] { Distant<IServiceTypologieCours>()->Supprimer(typologie); }},
      {"responsable créé",
       [&] {
         TypeResponsable r;
         r.Nom = "Sand";
         r.Prenoms = "Maurice";
         Distant<IServiceResponsable>()->CreerSurModele(r, responsable);
       }},
      {"responsable modifié",
       [&] { Distant<IServiceResponsable>()->ModifierDestinataireEnvoiInfo(responsable, true); }},
      {"lien créé",
       [&] {
         TypeRelationEleveResponsable l{0, eleve, responsable, 1, 0, false, false};
         Distant<IServiceRelationEleveResponsable>()->CreerSurModele(l, lien);
       }},
      {"lien modifié", [&] { Distant<IServiceRelationEleveResponsable>()->ModifierDestinataireBulletin(lien, true); }},
      {"lien supprimé", [&] { Distant<IServiceRelationEleveResponsable>()->Supprimer(lien); }},
      {"lettre créée",
       [&] {
         std::ignore = Distant<IServiceLettreEnvoyee>()->Creer(
             "convocation.pdf", {'%', 'P', 'D', 'F'}, GI_Parent, "M. Sand", responsable, GI_Etudiant, "Sand", "2nde A",
             eleve, CM_Absence, TDateTime(46000.5), "Convocation", 0, 0, MediaLettreEnvoyee({MLE_Lettre}), lettre);
       }},
      {"lettre datée",
       [&] { std::ignore = Distant<IServiceLettreEnvoyee>()->ModifierDateEnvoi(lettre, TDateTime(46001)); }},
      {"lettre supprimée", [&] { std::ignore = Distant<IServiceLettreEnvoyee>()->Supprimer(lettre); }},
      {"SMS créé",
       [&] {
         std::ignore = Distant<IServiceSMSEnvoye>()->Creer("", TDateTime(46000.5), GI_Etudiant, "Sand", "2nde A", eleve,
                                                           GI_Parent, "M. Sand", "+33612345678", responsable, "Absence",
                                                           0, "Absent ce matin", sms);
       }},
      {"SMS état", [&] { std::ignore = Distant<IServiceSMSEnvoye>()->ModifierEtat(sms, 2, "", 0.07); }},
      {"SMS supprimé", [&] { std::ignore = Distant<IServiceSMSEnvoye>()->Supprimer(sms); }},
      {"responsable supprimé", [&] { Distant<IServiceResponsable>()->Supprimer(responsable); }},
  };
  const auto etat = [&] {
    return std::make_tuple(
        Articles(Xi->XiActiviteEntreprise), Articles(Xi->XiAppel), Articles(Xi->XiAvantageEnNature),
        Articles(Xi->XiCivilite), Articles(Xi->XiCoutHoraire), Articles(Xi->XiMotifAnnulation), Articles(Xi->XiPays),
        Articles(Xi->XiPonderation), Articles(Xi->XiFamille), Articles(Xi->XiSousFamille), Articles(Xi->XiSituation),
        Articles(Xi->XiTypologieCours), Articles(Xi->XiResponsable), Articles(Xi->XiRelationEleveResponsable),
        Articles(Xi->XiLettreEnvoyee), Articles(Xi->XiSMSEnvoye), Articles(Xi->XiFonctionDansEntreprise),
        Articles(Xi->XiGenreEtablissement), Articles(Xi->XiLienParente), Articles(Xi->XiLieu));
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const auto avant = etat();
    Connecter(Consultation);
    try {
      c.Appel();
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Droits insuffisants");
    }
    EXPECT_EQ(etat(), avant);
    Connecter(Modification);
    c.Appel();
    EXPECT_NE(etat(), avant);
  }
}

// The operations kept to an administrator from the network (the credentials; the deletion mode of the sent letters'
// documents): refused to a consultation user and to a user who may modify the base, carried out for an
// administrator.
TEST_F(GardeDesEntites, AdministrateurSeulement) {
  uint32_t eleve = 0, authentifiant = 0;
  AppelEnTransaction(*Xi, [&] {
    eleve = P->Eleve("Sand");
    TypeMotDePasseChiffre secret;
    secret.Affecter("Secret1");
    korvo::ServiceAuthentifiant(*Liste)->Creer(eleve, GConnex_Eleve, GAut_CAS, TypeLoginChiffre::De("sand"), secret,
                                               authentifiant);
  });
  auto* lettres = dynamic_cast<TServiceLettreEnvoyee*>(korvo::ServiceLettreEnvoyee(*Liste).get());
  ASSERT_TRUE(lettres);
  bool precedent = false;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"identifiant changé",
       [&] { Distant<IServiceAuthentifiant>()->ModifierLogin(authentifiant, TypeLoginChiffre::De("george")); }},
      {"mode de suppression",
       [&] { std::ignore = Distant<IServiceLettreEnvoyee>()->ChangeModeSuppressionFichierExterne(false, precedent); }},
  };
  const auto etat = [&] {
    return std::make_tuple(Articles(Xi->XiAuthentifiant), lettres->ModeSuppressionFichierExterne());
  };
  const uint32_t administrateur = Utilisateur(base.Groupes()->NumeroGroupeAdministration());
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const auto avant = etat();
    for (uint32_t utilisateur : {Consultation, Modification}) {
      Connecter(utilisateur);
      EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
      EXPECT_EQ(etat(), avant);
    }
    Connecter(administrateur);
    c.Appel();
    EXPECT_NE(etat(), avant);
  }
}

}  // namespace
}  // namespace korvo::tests
