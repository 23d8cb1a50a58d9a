// Booking requests: the requests of bases below 9.0.0 (history made, waiting ones without course or with several
// rooms dropped and reported), the history linked from 9.0.0, the history through a time-grid conversion, the
// recipients' clean-up below 10.0.1, the requester required, a round trip and the SQL descriptions.
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/NetTableZK_DemandesReservation.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

constexpr size_t kDemande = 107, kHistorique = 108, kDestinataire = 117, kHistoriqueRessource = 118,
                 kRelationCours = 119, kSalleInitiale = 120;

const TStructureFixture& StructureDemandeAvant8_5_0() {
  static const TStructureFixture s = {{"Ident", G::Cardinal},
                                      {"DureeDemande", G::Cardinal},
                                      {"IdentRessourceDemandeur", G::Cardinal},
                                      {"DomaineDemande", G::Domaine},
                                      {"IdentTypologie", G::Cardinal},
                                      {"IdentMatiere", G::Cardinal},
                                      {"Effectif", G::Cardinal},
                                      {"IdentSite", G::Cardinal},
                                      {"IdentCalendrier", G::Cardinal},
                                      {"PeriodeCalendrier", G::Cardinal},
                                      {"Place", G::Cardinal},
                                      {"EtatLorsDemande", G::Cardinal},
                                      {"DateDemande", G::Date},
                                      {"EtatDemande", G::Cardinal},
                                      {"DateReponse", G::Date},
                                      {"IdentTraiteePar", G::Cardinal},
                                      {"IdentCours", G::Cardinal},
                                      {"CommentaireDemandeur", G::Chaine},
                                      {"MotifTransfert", G::Chaine},
                                      {"IdentTransfererPar", G::Cardinal}};
  return s;
}

const TStructureFixture& StructureDemandeAvant9_0_0() {
  static const TStructureFixture s = {{"Ident", G::Cardinal},
                                      {"DureeDemande", G::Cardinal},
                                      {"GenreDemandeur", G::Cardinal},
                                      {"IdentNumeroDemandeur", G::Cardinal},
                                      {"DomaineDemande", G::Domaine},
                                      {"IdentTypologie", G::Cardinal},
                                      {"IdentMatiere", G::Cardinal},
                                      {"Effectif", G::Cardinal},
                                      {"IdentSite", G::Cardinal},
                                      {"IdentCalendrier", G::Cardinal},
                                      {"PeriodeCalendrier", G::Cardinal},
                                      {"Place", G::Cardinal},
                                      {"EtatLorsDemande", G::Cardinal},
                                      {"DateDemande", G::Date},
                                      {"EtatDemande", G::Cardinal},
                                      {"DateReponse", G::Date},
                                      {"IdentTraiteePar", G::Cardinal},
                                      {"IdentCours", G::Cardinal},
                                      {"CommentaireDemandeur", G::Chaine},
                                      {"MotifTransfert", G::Chaine},
                                      {"IdentTransfererPar", G::Cardinal}};
  return s;
}

const TStructureFixture& StructureDemandeAvant11_0_0() {
  static const TStructureFixture s = {
      {"Ident", G::Cardinal},           {"GenreDemandeur", G::Cardinal},     {"IdentNumeroDemandeur", G::Cardinal},
      {"DomaineDemande", G::Domaine},   {"Effectif", G::Cardinal},           {"IdentSite", G::Cardinal},
      {"IdentCalendrier", G::Cardinal}, {"PeriodeCalendrier", G::Cardinal},  {"EtatLorsDemande", G::Cardinal},
      {"DateDemande", G::Date},         {"EtatDemande", G::Cardinal},        {"DateReponse", G::Date},
      {"IdentTraiteePar", G::Cardinal}, {"IdentCours", G::Cardinal},         {"CommentaireDemandeur", G::Chaine},
      {"MotifTransfert", G::Chaine},    {"IdentTransfererPar", G::Cardinal}, {"IdentHistoriqueCours", G::Cardinal}};
  return s;
}

const TStructureFixture& StructureSalle() {
  static const TStructureFixture s = {{"Ident", G::Cardinal},
                                      {"IdentDemandeReservation", G::Cardinal},
                                      {"IdentRessource", G::Cardinal},
                                      {"DomaineRessource", G::Domaine},
                                      {"EtatRessourceDemande", G::Octet}};
  return s;
}

const TStructureFixture& StructureDestinataire() {
  static const TStructureFixture s = {{"Ident", G::Cardinal},
                                      {"IdentDemandeReservation", G::Cardinal},
                                      {"Genre", G::Octet},
                                      {"IdentAdministre", G::Cardinal}};
  return s;
}

uint32_t CreerRessourceDeGenre(TBaseXiZK& b, TypeGenreRessource genre, const std::string& nom) {
  TypeRessource r;
  b.XiRessource->InitialiserArticleDeGenre(r, genre);
  r.Nom = nom;
  if (genre == Professeur && b.XiCivilite->Nombre() != 0) r.NumeroCivilite = *b.XiCivilite->begin();
  if (genre == Salle) r.NumeroSite = b.XiSite->NumeroParDefaut(false);
  return b.XiRessource->CreerArticle(r);
}

// An 8.0 base: the waiting request without course is dropped; the validated one is read with its history (duration,
// subject, typology, place), and a calendar rank that names no period reads no period.
TEST(DemandesReservation, HistoriqueCreeAvant8_5_0) {
  const TypeVersion version = VersionZK({8, 0, 6, 0});
  TPlanningEssai b(version);
  TBaseXiZK& x = *b.Xi;
  const uint32_t prof = CreerRessourceDeGenre(x, Professeur, "Durand");
  TypeMatiere m;
  x.XiMatiere->InitialiserArticle(m);
  m.CodeMatiere = "MATH";
  m.Libelle = "Mathématiques";
  const uint32_t maths = x.XiMatiere->CreerArticle(m);
  TypeTypologieCours t;
  x.XiTypologieCours->InitialiserArticle(t);
  t.Nom = "TP";
  const uint32_t tp = x.XiTypologieCours->CreerArticle(t);
  x.CreerArticlesInitiaux(TXiCalendrier::ClasseStatique(), false);
  const uint32_t calendrier = x.XiCalendrier->NumeroParDefaut();
  const auto demande = [&](int64_t ident, int64_t etat) {
    return EnregistrementFixture(StructureDemandeAvant8_5_0(),
                                 {{"Ident", ident},
                                  {"DureeDemande", int64_t{3}},
                                  {"IdentRessourceDemandeur", int64_t{x.XiRessource->IdentDeNumero(prof)}},
                                  {"IdentTypologie", int64_t{x.XiTypologieCours->IdentDeNumero(tp)}},
                                  {"IdentMatiere", int64_t{x.XiMatiere->IdentDeNumero(maths)}},
                                  {"IdentCalendrier", int64_t{x.XiCalendrier->IdentDeNumero(calendrier)}},
                                  {"PeriodeCalendrier", int64_t{40}},
                                  {"Place", int64_t{7}},
                                  {"EtatDemande", etat}});
  };
  const TRef<IResultat> erreurs = LireEtGraine(
      b.Net, version, {{"DEMRESERVATION", true, {demande(1, tdrDemandeAttente), demande(2, tdrDemandeValidee)}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  TXiDemandeReservation* demandes = x.XiDemandeReservation;
  EXPECT_EQ(demandes->NumeroDIdent(1), 0u);
  const uint32_t validee = demandes->NumeroDIdent(2);
  ASSERT_NE(validee, 0u);
  EXPECT_EQ(demandes->Contenu(validee)->GenreDemandeur, ddrProfesseur);
  EXPECT_EQ(demandes->Contenu(validee)->NumeroDemandeur, prof);
  EXPECT_EQ(demandes->Contenu(validee)->NumeroPeriodeCalendrier, 0u);
  TXiDemandeReservationHistoriqueCours* historiques = x.XiDemandeReservationHistoriqueCours;
  ASSERT_EQ(historiques->Nombre(), 1u);
  const TypeDemandeReservationHistoriqueCours& h = *historiques->Contenu(*historiques->begin());
  EXPECT_EQ(h.NumeroDemande, validee);
  EXPECT_EQ(h.DureeDemande, 3);
  EXPECT_EQ(h.NumeroMatiere, maths);
  EXPECT_EQ(h.NumeroTypologie, tp);
  EXPECT_EQ(h.Place, 7);
}

// An 8.5 base: a waiting request keeps its first room and drops the second; a refused request's room already given
// becomes a resource of its history; the report names the several rooms. Rooms read before their requests (an older
// file's order) are dropped as requests without course, without harm.
TEST(DemandesReservation, SallesInitialesAvant9_0_0) {
  const TypeVersion version = VersionZK({8, 5, 0, 0});
  for (const bool sallesDAbord : {false, true}) {
    TPlanningEssai b(version);
    TBaseXiZK& x = *b.Xi;
    const uint32_t prof = CreerRessourceDeGenre(x, Professeur, "Durand");
    const uint32_t s1 = CreerRessourceDeGenre(x, Salle, "S1");
    const uint32_t s2 = CreerRessourceDeGenre(x, Salle, "S2");
    const auto demande = [&](int64_t ident, int64_t etat) {
      return EnregistrementFixture(StructureDemandeAvant9_0_0(),
                                   {{"Ident", ident},
                                    {"GenreDemandeur", int64_t{ddrProfesseur}},
                                    {"IdentNumeroDemandeur", int64_t{x.XiRessource->IdentDeNumero(prof)}},
                                    {"IdentCours", int64_t{0}},
                                    {"DureeDemande", int64_t{2}},
                                    {"EtatDemande", etat}});
    };
    // A waiting request needs a course to be kept: it names a course of the base.
    TypeCours c;
    x.XiCours->InitialiserArticle(c);
    c.Ident = 900;
    const uint32_t cours = x.XiCours->CreerArticleLocal(c);
    std::vector<uint8_t> attente = EnregistrementFixture(
        StructureDemandeAvant9_0_0(), {{"Ident", int64_t{1}},
                                       {"GenreDemandeur", int64_t{ddrProfesseur}},
                                       {"IdentNumeroDemandeur", int64_t{x.XiRessource->IdentDeNumero(prof)}},
                                       {"IdentCours", int64_t{x.XiCours->IdentDeNumero(cours)}},
                                       {"EtatDemande", int64_t{tdrDemandeAttente}}});
    const auto salle = [&](int64_t ident, int64_t demandeIdent, uint32_t ressource, int64_t etat) {
      return EnregistrementFixture(StructureSalle(),
                                   {{"Ident", ident},
                                    {"IdentDemandeReservation", demandeIdent},
                                    {"IdentRessource", int64_t{x.XiRessource->IdentDeNumero(ressource)}},
                                    {"DomaineRessource", TypeDomaine::Intervalle(3, 5)},
                                    {"EtatRessourceDemande", etat}});
    };
    const TSectionFixture demandes = {"DEMRESERVATION", true, {attente, demande(2, tdrDemandeRefusee)}};
    const TSectionFixture salles = {
        "DEMRESERVATIONRESSOURCE",
        true,
        {salle(10, 1, s1, erd_InitialLibre), salle(11, 1, s2, erd_InitialLibre), salle(12, 2, s2, erd_Affectes)}};
    const TRef<IResultat> erreurs =
        LireEtGraine(b.Net, version, sallesDAbord ? std::vector{salles, demandes} : std::vector{demandes, salles});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    TXiRelationDemandeReservationSalleInitiale* initiales = x.XiRelationDemandeReservationSalleInitiale;
    const TRef<IInterface> c900 = b.Net.Dictionnaire().Get(kConvertisseurDemandeReservationAvant900);
    auto* conversion = dynamic_cast<TConvertionDemandeReservationAvant900*>(c900.get());
    ASSERT_NE(conversion, nullptr);
    // What the opening of the base asks about (the question itself: BaseClientServeurZK).
    auto* question = dynamic_cast<IConvertisseurDemandeReservationAvant900*>(c900.get());
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->AvecRaisons());
    EXPECT_EQ(question->Rapport(), conversion->GetString());
    EXPECT_EQ(x.XiDemandeReservation->Nombre(), 2u);
    if (sallesDAbord) {
      EXPECT_EQ(initiales->Nombre(), 0u);
      EXPECT_NE(conversion->GetString().find("- \"en attente\" sans cours\r\n"), std::string::npos);
      continue;
    }
    ASSERT_EQ(initiales->Nombre(), 1u);
    EXPECT_EQ(initiales->Contenu(initiales->NumeroDIdent(10))->NumeroRessource, s1);
    EXPECT_EQ(conversion->GetString(),
              "Le module des demandes de reservation de salle a été modifié, certaines demandes ne seront pas "
              "récupérées:\r\n- \"en attente\" avec plusieurs salles demandées\r\nNous vous conseillons de les traiter "
              "avec la version 2010 avant d'ouvrir la base avec la version 2011.\r\n\r\nConfirmez-vous l'ouverture de "
              "la base en supprimant les demandes concernées ?");
    TXiRelationDemandeReservationHistoriqueCoursRessource* ressources =
        x.XiRelationDemandeReservationHistoriqueCoursRessource;
    ASSERT_EQ(ressources->Nombre(), 1u);
    const auto& r = *ressources->Contenu(*ressources->begin());
    EXPECT_EQ(r.NumeroRessource, s2);
    EXPECT_EQ(r.DomaineRessource, TypeDomaine::Intervalle(3, 5));
    const auto& h = *x.XiDemandeReservationHistoriqueCours->Contenu(r.NumeroDemandeReservationHistoriqueCours);
    EXPECT_EQ(h.NumeroDemande, x.XiDemandeReservation->NumeroDIdent(2));
    EXPECT_EQ(h.DureeDemande, 2);
  }
  EXPECT_EQ(TConvertionDemandeReservationAvant900().GetString(), "");
}

// A 10.0 base: the history read first is linked to the request that names it; the same history read after the
// request stays unlinked, reported. A user recipient whose group is one too is removed below 10.0.1 only.
TEST(DemandesReservation, HistoriqueLieEtDestinataires) {
  const TStructureFixture historique = {{"Ident", G::Cardinal},
                                        {"DureeDemande", G::Integer},
                                        {"IdentTypologie", G::Cardinal},
                                        {"IdentMatiere", G::Cardinal},
                                        {"Place", G::Integer}};
  for (const std::vector<uint8_t>& numeros : {std::vector<uint8_t>{10, 0, 0, 0}, std::vector<uint8_t>{10, 0, 1, 0}}) {
    for (const bool historiqueDAbord : {true, false}) {
      const TypeVersion version = VersionZK(numeros);
      TPlanningEssai b(version);
      TBaseXiZK& x = *b.Xi;
      const uint32_t prof = CreerRessourceDeGenre(x, Professeur, "Durand");
      const uint32_t groupe = x.XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 7, "Profs"});
      const uint32_t copie = x.XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 8, "Martin", "Luc", groupe});
      const TSectionFixture historiques = {
          "DEMRESHISTORIQUECOURS",
          true,
          {EnregistrementFixture(historique,
                                 {{"Ident", int64_t{50}}, {"DureeDemande", int64_t{2}}, {"Place", int64_t{-1}}})}};
      const TSectionFixture demandes = {
          "DEMRESERVATION",
          true,
          {EnregistrementFixture(StructureDemandeAvant11_0_0(),
                                 {{"Ident", int64_t{1}},
                                  {"GenreDemandeur", int64_t{ddrProfesseur}},
                                  {"IdentNumeroDemandeur", int64_t{x.XiRessource->IdentDeNumero(prof)}},
                                  {"IdentHistoriqueCours", int64_t{50}}})}};
      const auto destinataire = [&](int64_t ident, TypeGenreAdministre genre, uint32_t ident_) {
        return EnregistrementFixture(StructureDestinataire(), {{"Ident", ident},
                                                               {"IdentDemandeReservation", int64_t{1}},
                                                               {"Genre", int64_t{genre}},
                                                               {"IdentAdministre", int64_t{ident_}}});
      };
      const TSectionFixture destinataires = {"DEMRESERVATIONDESTINATAIRE",
                                             true,
                                             {destinataire(20, Grp, x.XiCopieGroupeUtilisateur->IdentDeNumero(groupe)),
                                              destinataire(21, User, x.XiCopieUtilisateur->IdentDeNumero(copie))}};
      const TRef<IResultat> erreurs =
          LireEtGraine(b.Net, version,
                       historiqueDAbord ? std::vector{historiques, demandes, destinataires}
                                        : std::vector{demandes, historiques, destinataires});
      const auto& h =
          *x.XiDemandeReservationHistoriqueCours->Contenu(x.XiDemandeReservationHistoriqueCours->NumeroDIdent(50));
      if (historiqueDAbord) {
        ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
        EXPECT_EQ(h.NumeroDemande, x.XiDemandeReservation->NumeroDIdent(1));
      } else {
        EXPECT_FALSE(SansErreur(erreurs));
        EXPECT_EQ(h.NumeroDemande, 0u);
      }
      EXPECT_EQ(h.Place, -1);
      const bool nettoye = numeros[2] == 0;
      EXPECT_EQ(x.XiRelationDemandeReservationDestinataire->NumeroDIdent(21) == 0, nettoye) << int(numeros[2]);
      EXPECT_NE(x.XiRelationDemandeReservationDestinataire->NumeroDIdent(20), 0u);
    }
  }
}

// A request of a user whose copy is gone: reported, no requester.
TEST(DemandesReservation, DemandeurObligatoire) {
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"GenreDemandeur", G::Cardinal},
                               {"IdentNumeroDemandeur", G::Cardinal},
                               {"DomaineDemande", G::Domaine},
                               {"Effectif", G::Cardinal},
                               {"IdentSite", G::Cardinal},
                               {"IdentPeriodeCalendrier", G::Cardinal},
                               {"EtatLorsDemande", G::Cardinal},
                               {"DateDemande", G::Date},
                               {"EtatDemande", G::Cardinal},
                               {"DateReponse", G::Date},
                               {"IdentTraiteePar", G::Cardinal},
                               {"IdentCours", G::Cardinal},
                               {"CommentaireDemandeur", G::Chaine},
                               {"MotifTransfert", G::Chaine},
                               {"IdentTransfererPar", G::Cardinal}};
  TPlanningEssai b;
  const TRef<IResultat> erreurs =
      LireFichierEssai(b.Net, b.Net.GetVersion(),
                       {{"DEMRESERVATION",
                         true,
                         {EnregistrementFixture(s, {{"Ident", int64_t{4}},
                                                    {"GenreDemandeur", int64_t{ddrUtilisateur}},
                                                    {"IdentNumeroDemandeur", int64_t{999}},
                                                    {"CommentaireDemandeur", std::string("Salle info")}})}}});
  EXPECT_FALSE(SansErreur(erreurs));
  EXPECT_NE(TexteComplet(erreurs).find("TXiCopieUtilisateur"), std::string::npos) << TexteComplet(erreurs);
  const TypeDemandeReservation& d = *b.Xi->XiDemandeReservation->Contenu(b.Xi->XiDemandeReservation->NumeroDIdent(4));
  EXPECT_EQ(d.GenreDemandeur, ddrUtilisateur);
  EXPECT_EQ(d.NumeroDemandeur, 0u);
  EXPECT_EQ(d.CommentaireDemandeur, "Salle info");
}

// Through a time-grid conversion from 4 to 2 places per hour: a duration of 4 becomes 2; no place stays no place.
TEST(DemandesReservation, HistoriqueSelonGrille) {
  TPlanningEssai p;
  TParametresTemps& temps = *p.Xi->ParametresTemps;
  temps.SetJoursOuvres(0x3E);
  temps.SetHeuresParJour(8);
  temps.SetPlacesParJour(32);
  auto* conversion = korvo::Creer<TGestionConversionGrilleHoraire>(p.Net.InvocateurEvenementNetBase(),
                                                                   TypeEnsembleJoursZK{0x3E}, 8, 16, p.Xi.get())
                         .release();
  InscrireConversionGrilleHoraire(*p.Xi, std::unique_ptr<TConversionGrilleHoraire>(conversion));
  conversion->AffecterDonneesLues();
  conversion->AffecterDonneesChoisies();
  TypeDemandeReservationHistoriqueCours h;
  h.DureeDemande = 4;
  h.Place = -1;
  ConvertirHistoriqueSelonGrille(p.Xi.get(), h);
  EXPECT_EQ(h.DureeDemande, 2);
  EXPECT_EQ(h.Place, -1);
  h.DureeDemande = 4;
  h.Place = 8;  // Monday, 2 hours after the start
  ConvertirHistoriqueSelonGrille(p.Xi.get(), h);
  EXPECT_EQ(h.Place, 4);
}

// Every table written, read and written again; the SQL descriptions.
TEST(DemandesReservation, AllerRetourEtSQL) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Demandes.zek").string();
  std::vector<uint8_t> premier;
  {
    TPlanningEssai p;
    TBaseXiZK& x = *p.Xi;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    const uint32_t prof = CreerRessourceDeGenre(x, Professeur, "Durand");
    const uint32_t salle = CreerRessourceDeGenre(x, Salle, "S1");
    const uint32_t groupe = x.XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 7, "Profs"});
    TypeDemandeReservation d;
    x.XiDemandeReservation->InitialiserArticle(d);
    d.NumeroDemandeur = prof;
    d.EtatDemande = tdrDemandeValidee;
    d.DomaineDemande = TypeDomaine::Intervalle(1, 4);
    d.CommentaireDemandeur = "Projecteur";
    const uint32_t demande = x.XiDemandeReservation->CreerArticle(d);
    d = *x.XiDemandeReservation->Contenu(demande);
    d.EtatDemande = tdrDemandeValidee;
    x.XiDemandeReservation->EcrireArticle(demande, d);
    const uint32_t historique = x.XiDemandeReservationHistoriqueCours->CreerArticle(
        TypeDemandeReservationHistoriqueCours{0, demande, 2, 0, 0, 5});
    x.XiRelationDemandeReservationHistoriqueCoursRessource->CreerArticle(
        TypeRelationDemandeReservationHistoriqueCoursRessource{0, historique, salle, TypeDomaine::Intervalle(2, 3)});
    x.XiRelationDemandeReservationDestinataire->CreerArticle(
        TypeRelationDemandeReservationDestinataire{0, demande, {Grp, groupe}});
    x.XiRelationDemandeReservationSalleInitiale->CreerArticle(
        TypeRelationDemandeReservationSalleInitiale{0, demande, salle, erd_InitialProblemes});
    TStructureTable cible;
    Colonne<TStructureChampCardinal>(cible, "IDENT", true);
    const TDictionnaireStructures tables = DescriptionsReferencees(
        cible, {"TXiSite", "TXiCours", "TXiCopieUtilisateur", "TXiPeriode", "TXiDemandeReservation",
                "TXiTypologieCours", "TXiMatiere", "TXiCopieGroupeUtilisateur", "TXiDemandeReservationHistoriqueCours",
                "TXiRessource", "TXiRelationCours"});
    VerifierDescriptionsSQL(
        p.Net, tables,
        {{kDemande,
          {"ZEK_DEMANDERESERVATION",
           "IDENT!,GENREDEMANDEUR,IDENTRESSOURCEDEMANDEUR!,DOMAINEDEMANDE,EFFECTIF,IDENTSITE,IDENTPERIODECALENDRIER,"
           "ETATLORSDEMANDE,DATEDEMANDE,ETATDEMANDE,DATEREPONSE,IDENTTRAITEEPAR,IDENTCOURS,COMMENTAIREDEMANDEUR,"
           "MOTIFTRANSFERT,IDENTTRANSFERERPAR",
           "PK_ZEK_DEMANDERESERVATION",
           {},
           {"FK_DEMANDERESERVATIONSITE:IDENTSITE", "FK_DEMANDERESERVATIONCOURS:IDENTCOURS",
            "FK_DEMANDERESERVTRAITEEPAR:IDENTTRAITEEPAR", "FK_DEMANDERESERVTRANSFERPAR:IDENTTRANSFERERPAR",
            "FK_DEMANDERESERVPERIODE:IDENTPERIODECALENDRIER"}},
          {{"GENREDEMANDEUR", "'ddrProfesseur'"},
           {"ETATDEMANDE", "'tdrDemandeValidee'"},
           {"COMMENTAIREDEMANDEUR", "'Projecteur'"}}},
         {kHistorique,
          {"ZEK_DEMANDERESERVATIONHISCOURS",
           "IDENT!,IDENTDEMANDE,DUREEDEMANDE,IDENTTYPOLOGIE,IDENTMATIERE,PLACE",
           "PK_ZEK_DEMANDERESERVATIONHIS",
           {},
           {"FK_DEMANDEHISTORIQUEDEMA:IDENTDEMANDE", "FK_DEMANDEHISTORIQUETYPO:IDENTTYPOLOGIE",
            "FK_DEMANDEHISTORIQUEMATIERE:IDENTMATIERE"}},
          {{"DUREEDEMANDE", "2"}, {"PLACE", "5"}}},
         {kDestinataire,
          {"ZEK_REL_DEMANDERESDESTIN",
           "IDENT!,IDENTDEMANDERESERVATION!,GENREDESTINATAIRE!,IDENTUTILISATEUR,IDENTGROUPE",
           "PK_ZEK_DEMANDERESDESTIN",
           {},
           {"FK_DEMANDERESDESTINDEMANDERES:IDENTDEMANDERESERVATION", "FK_DEMANDERESDESTIN_USER:IDENTUTILISATEUR",
            "FK_DEMANDERESDESTIN_GRPUSER:IDENTGROUPE"}},
          {{"GENREDESTINATAIRE", "'Groupe utilisateur'"}}},
         {kHistoriqueRessource,
          {"ZEK_REL_DEMANDERESHISTCOURSRES",
           "IDENT!,IDENTDEMANDERESHISTOCOURS!,IDENTRESSOURCE!,DOMAINERESSOURCE",
           "PK_ZEK_REL_DEMRESHISTO",
           {},
           {"FK_REL_DEMRESHISTOHISTO:IDENTDEMANDERESHISTOCOURS", "FK_REL_DEMRESHISTORESS:IDENTRESSOURCE"}},
          {}},
         {kSalleInitiale,
          {"ZEK_REL_DEMANDERESSALLEINITIAL",
           "IDENT!,IDENTDEMANDERESERVATION!,IDENTRESSOURCE!,ETATRESSOURCEDEMANDE",
           "PK_ZEK_DEMANDERESERVATIONRESS",
           {},
           {"FK_DEMANDERESRESSEDEMANDERES:IDENTDEMANDERESERVATION", "FK_DEMANDERESERVATIONRESSRESS:IDENTRESSOURCE"}},
          {{"ETATRESSOURCEDEMANDE", "'erd_InitialProblemes'"}}}});
    TStructureTable t;
    auto* relations = dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(kRelationCours));
    ASSERT_NE(relations, nullptr);
    ASSERT_TRUE(relations->DecrireStructureSQL(tables, t));
    EXPECT_EQ(ResumerSQL(t), (TResumeSQL{"ZEK_REL_DEMRESERVRELCOURS",
                                         "IDENT!,IDENTDEMANDERESERVATION!,IDENTRELATIONCOURS!",
                                         "PK_ZEKREL_DEMRESRELCOURS",
                                         {},
                                         {"FK_REL_DEMRESDEMANDE:IDENTDEMANDERESERVATION",
                                          "FK_REL_DEMRESRELATIONCOURS:IDENTRELATIONCOURS"}}));
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  TBaseXiZK& x = *relue.Xi;
  EXPECT_EQ(x.XiDemandeReservation->Nombre(), 1u);
  EXPECT_EQ(x.XiDemandeReservationHistoriqueCours->Nombre(), 1u);
  EXPECT_EQ(x.XiRelationDemandeReservationHistoriqueCoursRessource->Nombre(), 1u);
  EXPECT_EQ(x.XiRelationDemandeReservationDestinataire->Nombre(), 1u);
  EXPECT_EQ(x.XiRelationDemandeReservationSalleInitiale->Nombre(), 1u);
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

}  // namespace
}  // namespace korvo::tests
