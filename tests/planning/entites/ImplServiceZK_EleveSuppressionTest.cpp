// The deletion of students through the served student service: everything that hangs on a student goes with it
// (credentials, absences, sub-families, guardians, photo, marks, appraisals, grading links), its sent letters and SMS
// keep its name without its number, and any failure, late or early, leaves the base as it was. The students here belong
// to no class, TD or option: the removal from those is the memberships' part.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_NoteDEleve.h"
#include "planning/entites/ServiceZK_Photo.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServiceZK_RelationEleveResponsable.h"
#include "planning/services/ServiceZK_Responsable.h"

namespace korvo::tests {
namespace {

class ServiceEleveSuppression : public EntitesServies {
 protected:
  ServiceEleveSuppression() {
    // The photos are files beside the base.
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
    Connecter(Modification);
    Sand = Complet("Sand");
    Hugo = Complet("Hugo");
  }
  // A student with a login and a CAS credential, an absence, a sub-family, a guardian, a photo, a mark, an appraisal, a
  // grading link, and a letter and an SMS about it.
  uint32_t Complet(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      Eleves->Creer(ANom, "P", TDateTime(40000.0), true, n);
      Eleves->ModifierIdentifiantCAS(n, TypeLoginChiffre::De(ANom + ".cas"));
      TypeAbsenceEleve absence;
      Xi->XiAbsenceEleve->InitialiserArticle(absence);
      absence.NumeroEleve = n;
      Xi->XiAbsenceEleve->CreerArticle(absence);
      TypeResponsable responsable;
      responsable.Nom = "Parent de " + ANom;
      responsable.Prenoms = "Jean";
      uint32_t r = 0;
      ServiceResponsable(*Liste)->CreerSurModele(responsable, r);
      TypeRelationEleveResponsable lien;
      lien.NumeroEleve = n;
      lien.NumeroResponsable = r;
      lien.Niveau = 1;
      uint32_t l = 0;
      ServiceRelationEleveResponsable(*Liste)->CreerSurModele(lien, l);
      if (SousFamille == 0) {
        uint32_t f = 0;
        korvo::ServiceFamille(*Liste)->Creer(GenresFamilles({GF_Eleves}), "Internat", f);
        korvo::ServiceSousFamille(*Liste)->Creer("Interne", f, SousFamille);
      }
      uint32_t rf = 0;
      korvo::ServiceFamille(*Liste)->AjouterSousFamilleAElement(SousFamille, GF_Eleves, n, rf);
      ServicePhoto(*Liste)->CreerEtAffecterPhotoEleve(n, std::vector<uint8_t>{0xFF, 0xD8, 0x01});
      if (Devoir == 0) {
        TypeServiceNotation service;
        Xi->XiServiceNotation->InitialiserArticle(service);
        service.NumeroMatiere = P->MatiereParDefaut;
        const uint32_t s = Xi->XiServiceNotation->CreerArticle(service);
        TypeDevoir devoir;
        Xi->XiDevoir->InitialiserArticle(devoir);
        devoir.NumeroServiceNotation = s;
        Devoir = Xi->XiDevoir->CreerArticle(devoir);
        TypeRelationPeriodeNotationServiceNotation ps;
        ps.NumeroServiceNotation = s;
        Periode = Xi->XiRelationPeriodeNotationServiceNotation->CreerArticle(ps);
      }
      const uint32_t periode = Periode;
      uint32_t note = 0;
      ServiceNoteDEleve(*Liste)->Creer(15, n, Devoir, true, note);
      TypeAppreciation appreciation;
      appreciation.NumeroEleve = n;
      appreciation.NumeroRelationPeriodeNotationServiceNotation = periode;
      appreciation.Intitule = "Bien";
      Xi->XiAppreciation->CreerArticle(appreciation);
      TypeRelationEleveServiceNotation notation;
      notation.NumeroEleve = n;
      notation.NumeroRelationPeriodeNotationService = periode;
      Xi->XiRelationEleveServiceNotation->CreerArticle(notation);
      uint32_t lettre = 0, sms = 0;
      std::ignore = ServiceLettreEnvoyee(*Liste)->Creer(
          ANom + ".pdf", std::vector<uint8_t>{'%', 'P'}, GI_Parent, "M. " + ANom, r, GI_Etudiant, ANom, "2nde A", n,
          CM_Absenteisme, TDateTime(46000.5), "Convocation", 0, 0, MediaLettreEnvoyee({MLE_Lettre}), lettre);
      std::ignore = ServiceSMSEnvoye(*Liste)->Creer("", TDateTime(46000.25), GI_Etudiant, ANom, "2nde A", n, GI_Parent,
                                                    "M. " + ANom, "+33600000000", r, "Retard", 0, "Bonjour", sms);
      Lettres.push_back(lettre);
      SMS.push_back(sms);
    });
    return n;
  }
  // How many records of each table a deletion touches name the student; and whether it exists.
  std::vector<size_t> Traces(uint32_t AEleve) {
    TBaseXiZK& b = *Xi;
    size_t lettres = 0, sms = 0;
    for (uint32_t l : b.XiLettreEnvoyee->Numeros()) lettres += b.XiLettreEnvoyee->Contenu(l)->NumeroCible == AEleve;
    for (uint32_t s : b.XiSMSEnvoye->Numeros()) sms += b.XiSMSEnvoye->Contenu(s)->NumeroCible == AEleve;
    return {b.XiEleve->ArticleExiste(AEleve),
            b.XiAuthentifiant->ChercherParNumeroIndividuEtGenreConnexion(AEleve, GConnex_Eleve).size(),
            b.XiAbsenceEleve->ChercherParEleve(AEleve).size(),
            b.XiRelationEleveResponsable->ChercherParNumeroEleve(AEleve).size(),
            b.XiNoteDEleve->ChercherParNumeroEleve(AEleve).size(),
            b.XiAppreciation->ChercherParNumeroEleve(AEleve).size(),
            b.XiRelationEleveServiceNotation->ChercherParNumeroEleve(AEleve).size(),
            b.XiRelationFamille->ListeRelationsDeElement(AEleve, GF_Eleves).size(),
            lettres,
            sms};
  }
  // The planning digest and the size of every table a deletion writes.
  std::vector<uint64_t> Etat() {
    TBaseXiZK& b = *Xi;
    return {EmpreintePlanning(b),
            b.XiEleve->Nombre(),
            b.XiAuthentifiant->Nombre(),
            b.XiAbsenceEleve->Nombre(),
            b.XiRelationEleveResponsable->Nombre(),
            b.XiFichierExterne->Nombre(),
            b.XiNoteDEleve->Nombre(),
            b.XiAppreciation->Nombre(),
            b.XiRelationEleveServiceNotation->Nombre(),
            b.XiRelationRessourceEleve->Nombre(),
            b.XiRelationFamille->Nombre(),
            Traces(Sand)[8],
            Traces(Sand)[9]};
  }

  TRef<IServiceEleve> Eleves{ServiceEleveDeListe(*Liste)};
  uint32_t Devoir = 0, Periode = 0, SousFamille = 0;  // shared by the students
  uint32_t Sand = 0, Hugo = 0;
  std::vector<uint32_t> Lettres, SMS;
};

TEST_F(ServiceEleveSuppression, RienNeResteDeLEleve) {
  const std::vector<size_t> present = {1, 2, 1, 1, 1, 1, 1, 1, 1, 1};
  ASSERT_EQ(Traces(Sand), present);
  const uint32_t photo = Xi->XiEleve->Contenu(Sand)->NumeroPhoto;
  ASSERT_NE(photo, 0u);
  EXPECT_EQ(Refus([&] { Eleves->Supprimer(Sand); }), "");
  EXPECT_EQ(Traces(Sand), std::vector<size_t>(present.size(), 0));
  EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(photo));
  // Its letter and SMS stay, under its name, without its number.
  EXPECT_EQ(Xi->XiLettreEnvoyee->Contenu(Lettres[0])->NomCible, "Sand");
  EXPECT_EQ(Xi->XiLettreEnvoyee->Contenu(Lettres[0])->NumeroCible, 0u);
  EXPECT_EQ(Xi->XiSMSEnvoye->Contenu(SMS[0])->NomCible, "Sand");
  EXPECT_EQ(Xi->XiSMSEnvoye->Contenu(SMS[0])->NumeroCible, 0u);
  // The other student keeps everything.
  EXPECT_EQ(Traces(Hugo), present);
  EXPECT_EQ(Xi->XiLettreEnvoyee->Contenu(Lettres[1])->NumeroCible, Hugo);
}

// A failure at any step undoes the whole deletion: the rights, a missing student, a membership whose removal is
// not carried out yet, a table store refusing the last writes.
TEST_F(ServiceEleveSuppression, UnEchecLaisseLaBaseIntacte) {
  const std::vector<uint64_t> avant = Etat();
  Connecter(Consultation);
  EXPECT_EQ(Refus([&] { Eleves->Supprimer(Sand); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(Etat(), avant);
  Connecter(Modification);
  EXPECT_NE(Refus([&] { Eleves->Supprimer(999); }), "");
  EXPECT_EQ(Etat(), avant);
  // A store refusing writes at a late step: the raise the step gives (a batch's own, for the appraisals).
  const std::vector<std::pair<TXiClientServeur_*, std::string>> etapes = {
      {Xi->XiEleve, "Exception: écriture refusée"},
      {Xi->XiRelationEleveServiceNotation, "Exception: écriture refusée"},
      {Xi->XiAppreciation, "TResultatBaseSuppressionTableauPartielle"},
      {Xi->XiAuthentifiant, "Exception: écriture refusée"}};
  for (const auto& [table, attendu] : etapes) {
    SCOPED_TRACE(table->NomTable());
    TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
    const TRef<IPersistanceXi> magasin = table->GetDelegue();
    table->SetDelegue(refus.get());
    const std::string r = Refus([&] { Eleves->Supprimer(Sand); });
    table->SetDelegue(magasin.get());
    EXPECT_EQ(r, attendu);
    EXPECT_GT(refus->Ecritures, 0);
    EXPECT_EQ(Etat(), avant);
    EXPECT_EQ(Traces(Sand)[0], 1u);
  }
  // Memberships of a class and of a group: the student goes with them.
  AppelEnTransaction(*Xi, [&] {
    for (TypeGenreRessource genre : {korvo::Classe, korvo::Groupe}) {
      TypeRelationRessourceEleve rel;
      Xi->XiRelationRessourceEleve->InitialiserArticle(rel);
      rel.GenreRessource = genre;
      rel.NumeroRessource = P->Ressource(genre, genre == korvo::Classe ? "2nde A" : "Latin");
      rel.NumeroEleve = Sand;
      Xi->XiRelationRessourceEleve->CreerArticle(rel);
    }
  });
  EXPECT_EQ(Refus([&] { Eleves->Supprimer(Sand); }), "");
  EXPECT_FALSE(Xi->XiEleve->ArticleExiste(Sand));
  for (uint32_t n : Xi->XiRelationRessourceEleve->Numeros())
    EXPECT_NE(Xi->XiRelationRessourceEleve->Contenu(n)->NumeroEleve, Sand);
}

TEST_F(ServiceEleveSuppression, Tableaux) {
  // One missing student among the batch: the others go, the failure is listed.
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Eleves->SupprimerTableau({Sand, 999}, OOT_ContinuerSiErreur); }), "");
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{999});
  EXPECT_FALSE(Xi->XiEleve->ArticleExiste(Sand));
  // Every student; then, on a base without students, nothing to report.
  EXPECT_EQ(Refus([&] { r = Eleves->SupprimerTous(OOT_AnnulerSiErreur); }), "");
  EXPECT_FALSE(r);
  EXPECT_EQ(Xi->XiEleve->Nombre(), 0u);
  EXPECT_EQ(Traces(Hugo), std::vector<size_t>(10, 0));
  EXPECT_EQ(Refus([&] { r = Eleves->SupprimerTous(OOT_AnnulerSiErreur); }), "");
  EXPECT_FALSE(r);
  // From the network, as the connected user.
  const uint32_t verne = [&] {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Eleves->Creer("Verne", "Jules", TDateTime(0), false, n); });
    return n;
  }();
  Connecter(Consultation);
  EXPECT_EQ(Refus([&] { Distant<IServiceEleve>()->Supprimer(verne); }), "TResultatBaseDroitsInsuffisants");
  Connecter(Modification);
  EXPECT_EQ(Refus([&] { Distant<IServiceEleve>()->Supprimer(verne); }), "");
  EXPECT_EQ(Xi->XiEleve->Nombre(), 0u);
  EXPECT_EQ(Xi->XiAuthentifiant->ChercherParNumeroIndividuEtGenreConnexion(verne, GConnex_Eleve).size(), 0u);
}

}  // namespace
}  // namespace korvo::tests
