// Room-booking requests and their six tables; internships and companies; guardians.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "planning/schema/CheminRelatif.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

class TablesDemandesEtStages : public ::testing::Test {
 protected:
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) {
    TypeRessource r;
    base->XiRessource->InitialiserArticleDeGenre(r, AGenre);
    r.Nom = ANom;
    return base->XiRessource->CreerArticle(r);
  }
  uint32_t Copie(uint32_t ANoOriginal, const std::string& ANom) {
    return base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, ANoOriginal, ANom, "", 0});
  }
  uint32_t Demande(TypeDemandeurDemandeReservation AGenre, uint32_t ADemandeur) {
    TypeDemandeReservation d;
    base->XiDemandeReservation->InitialiserArticle(d);
    d.GenreDemandeur = AGenre;
    d.NumeroDemandeur = ADemandeur;
    return base->XiDemandeReservation->CreerArticle(d);
  }
  uint32_t Destinataire(uint32_t ADemande, TypeGenreAdministre AGenre, uint32_t ANumero) {
    return base->XiRelationDemandeReservationDestinataire->CreerArticle(
        TypeRelationDemandeReservationDestinataire{0, ADemande, {AGenre, ANumero}});
  }
  uint32_t Eleve(const std::string& ANom) {
    TypeEleve e;
    base->XiEleve->InitialiserArticle(e);
    e.Nom = ANom;
    return base->XiEleve->CreerArticle(e);
  }
  uint32_t Entreprise(const std::string& ANom) {
    TypeEntreprise e;
    base->XiEntreprise->InitialiserArticle(e);
    e.Nom = ANom;
    return base->XiEntreprise->CreerArticle(e);
  }
  uint32_t Maitre(const std::string& ANom, uint32_t AEntreprise) {
    TypeMaitreDeStage m;
    base->XiMaitreDeStage->InitialiserArticle(m);
    m.Nom = ANom;
    m.Prenoms = "Anne";
    m.NumeroEntreprise = AEntreprise;
    return base->XiMaitreDeStage->CreerArticle(m);
  }
  uint32_t Stage(uint32_t AEleve, uint32_t AEntreprise, uint32_t AMaitre) {
    TypeStage s;
    base->XiStage->InitialiserArticle(s);
    s.NumeroEtudiant = AEleve;
    s.NumeroEntreprise = AEntreprise;
    s.NumeroMaitreDeStage = AMaitre;
    return base->XiStage->CreerArticle(s);
  }
  uint32_t Responsable(const std::string& ANom, const std::string& AAdresse1, bool ASMS, bool AInfo) {
    TypeResponsable r;
    base->XiResponsable->InitialiserArticle(r);
    r.Nom = ANom;
    r.Adresse.Adresse1 = AAdresse1;
    r.SMSAutorise = ASMS;
    r.DestinataireEnvoiInfo = AInfo;
    return base->XiResponsable->CreerArticle(r);
  }
  TBaseZKEssai base;
};

TEST_F(TablesDemandesEtStages, NouvelleDemandeEtDemandeur) {
  const TDateTime avant = Maintenant();
  TypeDemandeReservation d;
  d.DateReponse = TDateTime(3);
  d.NumeroCours = 4;
  base->XiDemandeReservation->InitialiserArticle(d);
  EXPECT_EQ(d.EtatDemande, tdrDemandeAttente);
  EXPECT_GE(d.DateDemande, avant);
  EXPECT_LE(d.DateDemande, Maintenant());
  EXPECT_EQ(d.DateReponse, TDateTime());
  EXPECT_EQ(d.NumeroCours, 0u);
  EXPECT_EQ(d.NumeroDemandeur, 0u);
  // No request without a requester.
  EXPECT_THROW(base->XiDemandeReservation->CreerArticle(d), EExceptionReferencementInvalide);

  // Resource 1 and user copy 1 are different requesters.
  const uint32_t prof = Ressource(Professeur, "Durand");
  const uint32_t copie = Copie(7, "Martin");
  ASSERT_EQ(prof, copie);
  const uint32_t parProf = Demande(ddrProfesseur, prof);
  const uint32_t parCopie = Demande(ddrUtilisateur, copie);
  const uint32_t parCopie2 = Demande(ddrUtilisateur, copie);  // no uniqueness
  EXPECT_EQ(base->XiDemandeReservation->ChercherParDemandeur(ddrUtilisateur, copie),
            (std::vector<uint32_t>{parCopie, parCopie2}));
  EXPECT_EQ(base->XiDemandeReservation->ChercherParDemandeur(ddrProfesseur, prof), std::vector<uint32_t>{parProf});
  // A requester of the wrong kind, a missing course; a referenced requester cannot be deleted.
  TypeDemandeReservation autre = *base->XiDemandeReservation->Contenu(parProf);
  autre.NumeroDemandeur = 9;
  EXPECT_THROW(base->XiDemandeReservation->ModifierArticle(parProf, autre), EExceptionReferencementInvalide);
  autre.NumeroDemandeur = prof;
  autre.NumeroCours = 5;
  EXPECT_THROW(base->XiDemandeReservation->ModifierArticle(parProf, autre), EExceptionReferencementInvalide);
  EXPECT_THROW(base->XiRessource->Supprimer(prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base->XiCopieUtilisateur->Supprimer(copie), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesDemandesEtStages, NomsDesValeurs) {
  struct Cas {
    std::string Obtenu, Attendu;
  };
  const Cas cas[] = {{NomEtatDemandeReservation(3), "tdrDemandeRefusee"},
                     {NomEtatDemandeReservation(0), "tdrDemandeAttente"},
                     {NomEtatDemandeReservation(4), ""},
                     {NomDemandeurDemandeReservation(1), "ddrUtilisateur"},
                     {NomDemandeurDemandeReservation(2), ""},
                     {NomEtatLorsDemande(1), "eld_Problemes"},
                     {NomEtatLorsDemande(255), ""},
                     {NomEtatRessourceDemande(2), "erd_Affectes"},
                     {NomEtatRessourceDemande(3), ""}};
  for (const Cas& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu);
}

TEST_F(TablesDemandesEtStages, DestinatairesDeDemande) {
  const uint32_t prof = Ressource(Professeur, "Durand");
  const uint32_t demande = Demande(ddrProfesseur, prof);
  const uint32_t copie = Copie(7, "Martin");
  const uint32_t groupe = base->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 3, "Vie"});
  ASSERT_EQ(copie, groupe);
  // A user and a group with the same number are two recipients.
  const uint32_t versUser = Destinataire(demande, User, copie);
  const uint32_t versGrp = Destinataire(demande, Grp, groupe);
  EXPECT_THROW(Destinataire(demande, User, copie), EExceptionCreationImpossible);
  EXPECT_THROW(Destinataire(demande, Grp, 9), EExceptionReferencementInvalide);
  EXPECT_THROW(Destinataire(0, Grp, groupe), EExceptionReferencementInvalide);
  auto& table = *base->XiRelationDemandeReservationDestinataire;
  EXPECT_EQ(table.ChercherNumero({User, copie}, demande), versUser);
  EXPECT_EQ(table.Chercher(demande, {Grp, groupe}), versGrp);
  EXPECT_EQ(table.ChercherNumero({User, copie}, demande + 1), 0u);
  EXPECT_EQ(table.ChercherParDestinataire(Grp, groupe), std::vector<uint32_t>{versGrp});
  EXPECT_EQ(table.ChercherParAdministre({User, copie}), std::vector<uint32_t>{versUser});
  EXPECT_TRUE(table.NumerosDeDemande(demande, 0).empty());
  EXPECT_EQ(table.NumerosDeDemande(demande, GenresAdministre({Grp, User})), (std::vector<uint32_t>{versUser, versGrp}));
  EXPECT_EQ(table.NumerosDeDemande(demande, GenresAdministre({Grp})), std::vector<uint32_t>{versGrp});
  EXPECT_EQ(table.DestinatairesDeDemande(demande, GenresAdministre({Grp, User})),
            (TypeTableauAdministre{{User, copie}, {Grp, groupe}}));
  // The request and the group cannot be deleted while a recipient points to them.
  EXPECT_THROW(base->XiDemandeReservation->Supprimer(demande), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base->XiCopieGroupeUtilisateur->Supprimer(groupe), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesDemandesEtStages, SallesSousFamillesCoursEtHistorique) {
  const uint32_t prof = Ressource(Professeur, "Durand");
  const uint32_t salle = Ressource(Salle, "B12");
  const uint32_t demande = Demande(ddrProfesseur, prof);
  // The same room twice in one request.
  auto& salles = *base->XiRelationDemandeReservationSalleInitiale;
  const uint32_t s1 = salles.CreerArticle({0, demande, salle, erd_InitialLibre});
  const uint32_t s2 = salles.CreerArticle({0, demande, salle, erd_Affectes});
  EXPECT_EQ(salles.ChercherParNumeroRessource(salle), (std::vector<uint32_t>{s1, s2}));
  EXPECT_THROW(salles.CreerArticle({0, demande, 0, erd_InitialLibre}), EExceptionReferencementInvalide);

  TypeFamille f;
  base->XiFamille->InitialiserArticle(f);
  f.Nom = "Equipement";
  const uint32_t famille = base->XiFamille->CreerArticle(f);
  const uint32_t projecteur = base->XiSousFamille->CreerArticle(TypeSousFamille{0, famille, "Projecteur"});
  auto& sousFamilles = *base->XiRelationDemandeReservationSousFamille;
  const uint32_t sf = sousFamilles.CreerArticle({0, demande, projecteur});
  EXPECT_THROW(sousFamilles.CreerArticle({0, demande, projecteur}), EExceptionCreationImpossible);
  EXPECT_EQ(sousFamilles.ChercherParNumeroDemandeReservation(demande), std::vector<uint32_t>{sf});

  auto& historique = *base->XiDemandeReservationHistoriqueCours;
  EXPECT_EQ(TXiDemandeReservationHistoriqueCours::PlaceIndefinie(), -1);
  const uint32_t h =
      historique.CreerArticle({0, demande, 4, 0, 0, TXiDemandeReservationHistoriqueCours::PlaceIndefinie()});
  EXPECT_NE(h, 0u);
  EXPECT_THROW(historique.CreerArticle({0, 0, 4, 0, 0, 0}), EExceptionReferencementInvalide);
  EXPECT_EQ(historique.ChercherParNumeroTypologie(0), std::vector<uint32_t>{h});
  auto& ressources = *base->XiRelationDemandeReservationHistoriqueCoursRessource;
  const uint32_t hr = ressources.CreerArticle({0, h, salle, TypeDomaine::Intervalle(1, 5)});
  EXPECT_EQ(ressources.ChercherParNumeroDemandeReservationHistoriqueCours(h), std::vector<uint32_t>{hr});
  EXPECT_THROW(historique.Supprimer(h), EExceptionReferencementArticleSurSuppression);
  // Nothing points to the request any more once its children are gone.
  ressources.Supprimer(hr);
  historique.Supprimer(h);
  sousFamilles.Supprimer(sf);
  salles.Supprimer(s1);
  EXPECT_THROW(base->XiDemandeReservation->Supprimer(demande), EExceptionReferencementArticleSurSuppression);
  salles.Supprimer(s2);
  EXPECT_TRUE(base->XiDemandeReservation->Supprimer(demande));
}

TEST_F(TablesDemandesEtStages, CheminRelatifDUnDocumentDeStage) {
  const uint32_t eleve = Eleve("Léa");
  base->XiStage->SetDernierIdent(11);
  const uint32_t stage = Stage(eleve, 0, 0);
  ASSERT_EQ(base->XiStage->IdentDeNumero(stage), 12u);
  EXPECT_EQ(base->XiDocumentDeStage->CheminRelatifStage(stage, "conv.pdf"), "12\\conv.pdf");
  EXPECT_EQ(base->XiDocumentDeStage->CheminRelatifStage(stage, "convention de stage.v2.pdf"),
            "12\\convention de stage.v2.pdf");
  // Only a plain file name: a client's name never leaves the internship's folder.
  for (const std::string& nom : {std::string("..\\x"), std::string("../x"), std::string("a/b"), std::string(".."),
                                 std::string("."), std::string(), std::string("a\0b", 3), std::string("\\x")})
    EXPECT_THROW(base->XiDocumentDeStage->CheminRelatifStage(stage, nom), EExceptionNomFichierInvalide) << nom;
  EXPECT_THROW(base->XiDocumentDeStage->CheminRelatifStage(stage + 1, "conv.pdf"), EExceptionArticleInexistant);
}

TEST_F(TablesDemandesEtStages, StagesEntreprisesEtMaitres) {
  // The currency of a new internship is the configuration's at its creation.
  base->ParametresConfiguration->SetDeviseCoutHoraire(DCH_FrancSuisse);
  const uint32_t eleve = Eleve("Léa");
  const uint32_t acme = Entreprise("Acme");
  const uint32_t stage = Stage(eleve, acme, 0);
  base->ParametresConfiguration->SetDeviseCoutHoraire(DCH_Dollar);
  EXPECT_EQ(base->XiStage->Contenu(stage)->Devise, DCH_FrancSuisse);
  TypeStage nouveau;
  base->XiStage->InitialiserArticle(nouveau);
  EXPECT_EQ(nouveau.Devise, DCH_Dollar);
  // Several internships of a student, never twice the same company and supervisor; a student is required.
  EXPECT_THROW(Stage(eleve, acme, 0), EExceptionCreationImpossible);
  const uint32_t globex = Entreprise("Globex");
  EXPECT_NE(Stage(eleve, globex, 0), 0u);
  EXPECT_THROW(Stage(0, globex, 0), EExceptionReferencementInvalide);

  // Supervisors: one name per company.
  const uint32_t m1 = Maitre("Durand", acme);
  EXPECT_THROW(Maitre("Durand", acme), EExceptionCreationImpossible);
  EXPECT_NE(Maitre("Durand", globex), 0u);
  EXPECT_THROW(Maitre("Petit", 0), EExceptionReferencementInvalide);
  EXPECT_THROW(base->XiEntreprise->Supprimer(acme), EExceptionReferencementArticleSurSuppression);
  (void)m1;

  // A new company has the connected user's copy as owner, 0 without one.
  TypeEntreprise e;
  base->XiEntreprise->InitialiserArticle(e);
  EXPECT_EQ(e.Proprietaire, 0u);
  base.Utilisateur->NumeroUtilisateur = 7;
  const uint32_t copie = Copie(7, "Martin");
  base->XiEntreprise->InitialiserArticle(e);
  EXPECT_EQ(e.Proprietaire, copie);
}

TEST_F(TablesDemandesEtStages, LibellesAvantagesEtDates) {
  auto& activites = *base->XiActiviteEntreprise;
  auto& fonctions = *base->XiFonctionDansEntreprise;
  const uint32_t chimie = activites.CreerArticle({0, "Chimie"});
  const uint32_t banque = activites.CreerArticle({0, "Banque"});
  EXPECT_THROW(activites.CreerArticle({0, "Chimie"}), EExceptionCreationImpossible);
  const uint32_t directeur = fonctions.CreerArticle({0, "Directeur"});
  EXPECT_THROW(fonctions.CreerArticle({0, "Directeur"}), EExceptionCreationImpossible);
  EXPECT_EQ(fonctions.ChercherParNom("Directeur"), directeur);
  EXPECT_EQ(fonctions.ChercherParNom("Gérant"), 0u);
  // A label in use cannot be deleted, and says so beforehand; a label nobody uses can.
  TypeEntreprise e;
  base->XiEntreprise->InitialiserArticle(e);
  e.Nom = "Acme";
  e.NumeroActiviteEntreprise = chimie;
  e.Responsable.NumeroFonction = directeur;
  const uint32_t acme = base->XiEntreprise->CreerArticle(e);
  EXPECT_FALSE(activites.EstSupprimable(chimie));
  EXPECT_FALSE(fonctions.EstSupprimable(directeur));
  EXPECT_TRUE(activites.EstSupprimable(banque));
  EXPECT_TRUE(activites.EstModifiable(chimie));
  EXPECT_THROW(activites.Supprimer(chimie), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(activites.Supprimer(banque));

  auto& avantages = *base->XiAvantageEnNature;
  const uint32_t repas = avantages.CreerArticle({0, "Repas"});
  const uint32_t logement = avantages.CreerArticle({0, "Logement"});
  EXPECT_THROW(avantages.CreerArticle({0, "Repas"}), EExceptionCreationImpossible);
  EXPECT_EQ(avantages.ChercherParLibelle("Logement"), logement);
  EXPECT_EQ(avantages.ChercherParLibelle("Voiture"), 0u);
  const uint32_t stage = Stage(Eleve("Léa"), acme, 0);
  auto& liens = *base->XiRelationStageAvantageEnNature;
  const uint32_t l1 = liens.CreerArticle({0, stage, repas});
  const uint32_t l2 = liens.CreerArticle({0, stage, logement});
  EXPECT_THROW(liens.CreerArticle({0, stage, repas}), EExceptionCreationImpossible);
  EXPECT_THROW(liens.CreerArticle({0, stage, 0}), EExceptionReferencementInvalide);
  EXPECT_EQ(liens.ChercherNumero(stage, logement), l2);
  EXPECT_EQ(liens.ChercherNumero(stage + 1, logement), 0u);
  EXPECT_EQ(liens.AvantagesDeStage(stage), (std::vector<uint32_t>{repas, logement}));
  EXPECT_EQ(liens.ChercherParNumeroAvantageEnNature(repas), std::vector<uint32_t>{l1});

  auto& dates = *base->XiDatesDeStage;
  const uint32_t d = dates.CreerArticle({0, stage, TDateTime(45000), TDateTime(45030)});
  EXPECT_EQ(dates.ChercherParNumeroStage(stage), std::vector<uint32_t>{d});
  EXPECT_THROW(dates.CreerArticle({0, 0, TDateTime(), TDateTime()}), EExceptionReferencementInvalide);
  EXPECT_THROW(base->XiStage->Supprimer(stage), EExceptionReferencementArticleSurSuppression);

  const uint32_t fichier = base->XiFichierExterne->CreerArticle(TypeFichierExterne{});
  auto& documents = *base->XiDocumentDeStage;
  const uint32_t doc = documents.CreerArticle({0, stage, fichier, "C:\\conv.pdf"});
  EXPECT_EQ(documents.ChercherParNumeroStage(stage), std::vector<uint32_t>{doc});
  EXPECT_THROW(documents.CreerArticle({0, stage, 0, ""}), EExceptionReferencementInvalide);
}

TEST_F(TablesDemandesEtStages, Responsables) {
  const uint32_t pere = Responsable("Martin", "1 rue Haute", true, false);
  // The same person at another first address line is another guardian.
  EXPECT_THROW(Responsable("Martin", "1 rue Haute", false, false), EExceptionCreationImpossible);
  const uint32_t mere = Responsable("Martin", "2 rue Basse", false, true);
  const uint32_t lea = Eleve("Léa");
  const uint32_t tuteur = base->XiLienParente->CreerArticle({0, "Tuteur"});
  auto& liens = *base->XiRelationEleveResponsable;
  const uint32_t l1 = liens.CreerArticle({0, lea, mere, 1, 0, true, true});
  const uint32_t l2 = liens.CreerArticle({0, lea, pere, 2, tuteur, false, true});
  // One link per student and guardian; one guardian per rank and student.
  EXPECT_THROW(liens.CreerArticle({0, lea, mere, 3, 0, false, false}), EExceptionCreationImpossible);
  const uint32_t tiers = Responsable("Petit", "", false, false);
  EXPECT_THROW(liens.CreerArticle({0, lea, tiers, 2, 0, false, false}), EExceptionCreationImpossible);
  EXPECT_THROW(liens.CreerArticle({0, 0, tiers, 4, 0, false, false}), EExceptionReferencementInvalide);
  EXPECT_THROW(liens.CreerArticle({0, lea, 0, 4, 0, false, false}), EExceptionReferencementInvalide);
  EXPECT_EQ(liens.ChercherParNumeroEleve(lea), (std::vector<uint32_t>{l1, l2}));
  EXPECT_EQ(liens.ResponsablesDEleve(lea), (std::vector<uint32_t>{pere, mere}));
  EXPECT_EQ(liens.ChercherParNumeroResponsable(pere), std::vector<uint32_t>{l2});
  EXPECT_EQ(liens.ChercherParNumeroLienParente(tuteur), std::vector<uint32_t>{l2});
  EXPECT_FALSE(base->XiLienParente->EstSupprimable(tuteur));

  // Who accepts a mailing: SMS (mode false) or information (mode true).
  auto& responsables = *base->XiResponsable;
  struct Cas {
    std::vector<uint32_t> Numeros;
    bool ModeInfo, Attendu;
  };
  const Cas cas[] = {
      {{}, false, false},   {{}, true, false},           {{pere}, false, true},           {{pere}, true, false},
      {{mere}, true, true}, {{99, tiers}, false, false}, {{99, tiers, pere}, false, true}};
  for (const Cas& c : cas) EXPECT_EQ(responsables.ExisteDestinataire(c.Numeros, c.ModeInfo), c.Attendu);

  // A profession in use cannot be deleted; once the guardian leaves it, it can.
  const uint32_t medecin = base->XiProfession->CreerArticle({0, "Médecin"});
  TypeResponsable r = *responsables.Contenu(tiers);
  r.NumeroProfession = medecin;
  responsables.ModifierArticle(tiers, r);
  EXPECT_EQ(responsables.ChercherParNumeroProfession(medecin), std::vector<uint32_t>{tiers});
  EXPECT_FALSE(base->XiProfession->EstSupprimable(medecin));
  EXPECT_THROW(base->XiProfession->Supprimer(medecin), EExceptionReferencementArticleSurSuppression);
  r.NumeroProfession = 0;
  responsables.ModifierArticle(tiers, r);
  EXPECT_TRUE(base->XiProfession->EstSupprimable(medecin));
  EXPECT_TRUE(base->XiProfession->Supprimer(medecin));
}

}  // namespace
}  // namespace korvo::tests
