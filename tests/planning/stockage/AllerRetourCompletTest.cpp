// One planning base holding a row or more of every table stored so far (default rows of every manager, then rows
// whose references name stored tables only), written, read and written again: every table the same size, the same
// bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/stockage/NetTableZK_AttributsRessource.h"
#include "planning/stockage/NetTableZK_Calendrier.h"
#include "planning/stockage/NetTableZK_Civilite.h"
#include "planning/stockage/NetTableZK_Famille.h"
#include "planning/stockage/NetTableZK_FichierExterne.h"
#include "planning/stockage/NetTableZK_Lieux.h"
#include "planning/stockage/NetTableZK_Personnel.h"
#include "planning/stockage/NetTableZK_Sites.h"
#include "planning/stockage/NetTableZK_Typologies.h"

namespace korvo::tests {
namespace {

// The size of every registered table, by position.
std::vector<uint32_t> Tailles(const TNetBaseZK& net) {
  std::vector<uint32_t> tailles;
  for (size_t i = 0; i < kNombreInscriptionsZK; ++i) {
    const TNetXi* table = net.GetNetTableInscrite(i);
    tailles.push_back(table ? table->GetXi()->Xi().Nombre() : 0);
  }
  return tailles;
}

TEST(AllerRetourComplet, ToutesLesTablesStockees) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  const std::string chemin = (dossier / "Complet.zek").string();
  std::vector<uint8_t> premier;
  std::vector<uint32_t> tailles;
  {
    TPlanningEssai p;
    TBaseXiZK& x = *p.Xi;
    x.ParametresConfiguration->SetCFAActive(true);
    x.CreerArticlesInitiaux(nullptr, false);
    const uint32_t civilite = x.XiCivilite->ChercherParNom("Mme");
    const uint32_t groupe = x.XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 0, "Direction"});
    const uint32_t copie = x.XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Martin", "Léa", groupe});
    const uint32_t france = x.XiPays->CreerArticle(TypePays{0, "FR", "France", "Française"});
    x.XiProvince->CreerArticle(TypeProvince{0, "Québec"});
    const uint32_t lyon = x.XiLieu->CreerArticle(TypeLieu{0, france, "Lyon"});
    x.XiModaliteAdmission->CreerArticle(TypeModaliteAdmission{0, "Sur concours"});
    TypePersonnel pers;
    pers.Genre = GP_CopieUtilisateur;
    pers.NoTableExterne = copie;
    pers.NumeroCivilite = civilite;
    pers.Nom = "Martin";
    const uint32_t martin = x.XiPersonnel->CreerArticle(pers);
    TypeAuthentifiant a;
    a.NumeroIndividu = martin;
    a.GenreConnexion = GConnex_Personnel;
    a.Login = TypeLoginChiffre::De("lmartin");
    a.MotDePasse.AffecterScelle("mot de passe");
    x.XiAuthentifiant->CreerArticle(a);
    TypeRessource prof;
    x.XiRessource->InitialiserArticleDeGenre(prof, Professeur);
    prof.Nom = "Durand";
    prof.NumeroCivilite = civilite;
    prof.NumeroStatut = x.XiStatutProfesseur->ChercherParNom("PETT");
    const uint32_t durand = x.XiRessource->CreerArticle(prof);
    x.XiDisponibiliteRessource->CreerArticle(
        TypeDisponibiliteRessource{0, GRDisponibilite, durand, 3, 7, TypeDomaine::Intervalle(2, 9)});
    x.XiProtectionRessource->CreerArticle(TypeProtectionRessource{0, Professeur, durand, {User, copie}});
    TypeQuotitesProfesseur q;
    q.NumeroProfesseur = durand;
    q.Quotites.AffecterValeur(5, 1080);
    x.XiQuotitesProfesseur->CreerArticle(q);
    TypeRessource classe;
    x.XiRessource->InitialiserArticleDeGenre(classe, Classe);
    classe.Nom = "2nde A";
    const uint32_t seconde = x.XiRessource->CreerArticle(classe);
    x.XiPartition->CreerArticle(TypePartition{0, "Langues", seconde, 0x00FF00});
    x.XiFamille->CreerArticle(TypeFamille{0, GenresFamilles({GF_Professeurs}), "Sciences", true, copie});
    x.XiSousFamille->CreerArticle(TypeSousFamille{0, x.XiFamille->ChercherParNom("Sciences"), "Physique"});
    x.XiSite->CreerArticle(TypeSite{0, "Annexe", 0x123456, false});
    x.CreerArticlesInitiaux(TXiTrajetSite::ClasseStatique(), false);
    x.XiSituation->CreerArticle(TypeSituation{0, "Marié"});
    x.XiJourFerie->CreerArticle(TypeJourFerie{0, TDateTime(45300), TDateTime(45301)});
    const uint32_t cout = x.XiCoutHoraire->CreerArticle(TypeCoutHoraire{0, 42.5});
    x.XiRelationCoutProfesseur->CreerArticle(TypeRelationCoutProfesseur{0, durand, 0, cout});
    TypePeriode periode{0, "Hiver", x.XiCalendrier->NumeroParDefaut(), TypeDomaine::Intervalle(1, 2), 1, 0x123456};
    x.XiPeriode->CreerArticle(periode);
    const uint32_t fichier =
        x.XiFichierExterne->CreerArticle(TypeFichierExterne{0, GFE_DocumentJoint, "cv.pdf", 12, "AB"});
    x.XiDocumentJoint->CreerArticle(TypeDocumentJoint{0, durand, fichier, "C:\\cv.pdf"});
    x.XiFormatImpression->CreerArticle(TypeFormatImpression{0, "A3", GFI_FormatPerso, fichier, TDateTime(45302)});
    x.XiModificationTraduction->CreerArticle(TypeModificationTraduction{0, "Salle", "Local"});
    TypeSorelo compte;
    compte.Email = "cpe@lycee.fr";
    compte.MotDePasse.AffecterScelle("secret");
    x.XiSorelo->CreerArticle(compte);
    x.XiRapportDImport->CreerArticle(TypeRapportDImport{0, "Import", TDateTime(45303), 1, fichier, 1});
    TypeSourceImportAuto source;
    x.XiSourceImportAuto->InitialiserArticle(source);
    source.TypeDonnees = "ELEVES";
    x.XiSourceImportAuto->CreerArticle(source);
    TypeEleve eleve;
    x.XiEleve->InitialiserArticle(eleve);
    eleve.Nom = "Moreau";
    eleve.NumeroCivilite = civilite;
    eleve.Adresse.Ville = lyon;
    eleve.NumeroPhoto = fichier;
    const uint32_t moreau = x.XiEleve->CreerArticle(eleve);
    TypeAbsenceEleve absence;
    x.XiAbsenceEleve->InitialiserArticle(absence);
    absence.NumeroEleve = moreau;
    absence.SemaineDebut = absence.SemaineFin = 4;
    absence.NumeroMotifAbsence = x.XiMotifAbsence->NumeroParDefaut();
    x.XiAbsenceEleve->CreerArticle(absence);
    TypeResponsable responsable;
    x.XiResponsable->InitialiserArticle(responsable);
    responsable.Nom = "Moreau";
    responsable.NumeroCivilite = civilite;
    responsable.Adresse.Ville = lyon;
    const uint32_t parent = x.XiResponsable->CreerArticle(responsable);
    x.XiRelationEleveResponsable->CreerArticle(TypeRelationEleveResponsable{0, moreau, parent, 1, 0, true, true});
    x.XiRelationRessourceEleve->CreerArticle(
        TypeRelationRessourceEleve{0, Classe, seconde, moreau, TDateTime(45200), TDateTime(45300)});
    x.XiProfession->CreerArticle(TypeProfession{0, "Boulanger"});
    x.XiLienParente->CreerArticle(TypeLienParente{0, "Mère"});
    const uint32_t activite = x.XiActiviteEntreprise->CreerArticle(TypeActiviteEntreprise{0, "Commerce"});
    const uint32_t fonction = x.XiFonctionDansEntreprise->CreerArticle(TypeFonctionDansEntreprise{0, "Gérant"});
    TypeEntreprise entreprise;
    x.XiEntreprise->InitialiserArticle(entreprise);
    entreprise.Nom = "Boulangerie";
    entreprise.Adresse.Ville = lyon;
    entreprise.NumeroActiviteEntreprise = activite;
    entreprise.Responsable.NumeroFonction = fonction;
    entreprise.Proprietaire = copie;
    const uint32_t boulangerie = x.XiEntreprise->CreerArticle(entreprise);
    TypeMaitreDeStage maitre;
    x.XiMaitreDeStage->InitialiserArticle(maitre);
    maitre.Nom = "Petit";
    maitre.NumeroEntreprise = boulangerie;
    maitre.NumeroFonction = fonction;
    const uint32_t petit = x.XiMaitreDeStage->CreerArticle(maitre);
    TypeStage stage;
    x.XiStage->InitialiserArticle(stage);
    stage.NumeroEtudiant = moreau;
    stage.NumeroEntreprise = boulangerie;
    stage.NumeroMaitreDeStage = petit;
    stage.Sujet = "Viennoiseries";
    const uint32_t numeroStage = x.XiStage->CreerArticle(stage);
    x.XiDatesDeStage->CreerArticle(TypeDatesDeStage{0, numeroStage, TDateTime(45210), TDateTime(45220)});
    x.XiDocumentDeStage->CreerArticle(TypeDocumentDeStage{0, numeroStage, fichier, "convention.pdf"});
    const uint32_t calendrierNotation = x.XiCalendrierNotation->CreerArticle(TypeCalendrierNotation{0, "Trimestres"});
    x.XiPeriodeNotation->CreerArticle(
        TypePeriodeNotation{0, "Trimestre 1", calendrierNotation, TDateTime(45170), TDateTime(45260), copie, 0, "T1"});
    TypeServiceNotation service;
    x.XiServiceNotation->InitialiserArticle(service);
    service.NumeroMatiere = x.XiMatiere->CreerArticle(TypeMatiere{.Libelle = "Français"});
    TypeDevoir devoir;
    x.XiDevoir->InitialiserArticle(devoir);
    devoir.NumeroServiceNotation = x.XiServiceNotation->CreerArticle(service);
    devoir.Coefficient = 0x0132;
    const uint32_t numeroDevoir = x.XiDevoir->CreerArticle(devoir);
    x.XiNoteDEleve->CreerArticle(TypeNoteDEleve{0, 0x8F32, moreau, numeroDevoir});
    x.XiModuleNotation->CreerArticle(TypeModuleNotation{0, "Tronc commun", seconde, 0x0100, 1, 6, 0x0A00});
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
    tailles = Tailles(p.Net);
  }
  // Each table filled here holds a row.
  for (std::string_view table : {"Civilite",
                                 "CopieGroupeUtilisateur",
                                 "CopieUtilisateur",
                                 "Calendrier",
                                 "CoutHoraire",
                                 "Famille",
                                 "FichierExterne",
                                 "FormatImpression",
                                 "JourFerie",
                                 "Sorelo",
                                 "ModaliteAdmission",
                                 "ModificationTraduction",
                                 "Pays",
                                 "Lieu",
                                 "Periode",
                                 "Personnel",
                                 "Province",
                                 "RapportDImport",
                                 "Site",
                                 "Situation",
                                 "SourceImportAuto",
                                 "SousFamille",
                                 "StatutProfesseur",
                                 "Ressource",
                                 "Authentifiant",
                                 "DisponibiliteRessource",
                                 "DocumentJoint",
                                 "Partition",
                                 "ProtectionRessource",
                                 "QuotitesProfesseur",
                                 "RelationCoutProfesseur",
                                 "TrajetSite",
                                 "TypologieCours",
                                 "Eleve",
                                 "MotifAbsence",
                                 "AbsenceEleve",
                                 "Responsable",
                                 "RelationEleveResponsable",
                                 "RelationRessourceEleve",
                                 "Profession",
                                 "LienParente",
                                 "ActiviteEntreprise",
                                 "FonctionDansEntreprise",
                                 "AvantageEnNature",
                                 "Entreprise",
                                 "MaitreDeStage",
                                 "Stage",
                                 "DatesDeStage",
                                 "DocumentDeStage",
                                 "CalendrierNotation",
                                 "PeriodeNotation",
                                 "ServiceNotation",
                                 "Devoir",
                                 "NoteDEleve",
                                 "ModuleNotation"}) {
    const auto& liste = TNetBaseZK::ListeInscription();
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.Table == table; });
    ASSERT_NE(it, liste.end()) << table;
    EXPECT_GT(tailles[static_cast<size_t>(it - liste.begin())], 0u) << table;
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  const std::vector<uint32_t> relues = Tailles(relue.Net);
  for (size_t i = 0; i < kNombreInscriptionsZK; ++i)
    EXPECT_EQ(relues[i], tailles[i]) << TNetBaseZK::ListeInscription()[i].Table;
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

}  // namespace
}  // namespace korvo::tests
