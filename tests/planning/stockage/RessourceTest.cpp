// The stored resource table: its record against the layout table, the fields kept by genre and the reference
// rules both ways, the hour limits rescaled during a time-grid conversion, its SQL description and row.
#include <gtest/gtest.h>

#include <functional>

#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

std::vector<uint8_t> OctetsRessource(TypeNetRessource net) {
  TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
  PlanEnregistrement<TypeNetRessource>().Executer(mSerialise, &net, &f);
  return static_cast<TMemoryStream*>(f.GetFlux())->Bytes();
}

TEST(FormeRessource, EnregistrementConformeALaStructure) {
  EXPECT_EQ(StructureRessource().size(), kChampsRessourceAplatis);
  EXPECT_EQ(TailleStructure(StructureRessource()), kTailleRessourceVide);
  EXPECT_EQ(OctetsRessource(TypeNetRessource{}).size(), kTailleRessourceVide);
  TypeNetRessource net;
  net.Ident = 12;
  net.Nom = "Müller";
  net.Genre = Salle;
  net.DomaineModifie = TypeDomaine::Intervalle(1, 3);
  net.Adresse.IdentPays = 0x01020304;
  net.Telephone.Portable.Numero = "0601";
  net.InfoNaissance.Date = TDateTime(36526.5);
  net.Couleur = 0x00FF8040;
  net.IdentMaquetteBulletin = 9;
  EXPECT_EQ(OctetsRessource(net),
            EnregistrementFixture(StructureRessource(), {{"Ident", int64_t{12}},
                                                         {"Nom", std::string("Müller")},
                                                         {"Genre", int64_t{Salle}},
                                                         {"DomaineModifie", TypeDomaine::Intervalle(1, 3)},
                                                         {"IdentPays", int64_t{0x01020304}},
                                                         {"Numero", std::string("0601")},
                                                         {"DateNaissance", 36526.5},
                                                         {"Couleur", int64_t{0x00FF8040}},
                                                         {"IdentMaquetteBulletin", int64_t{9}}}));
}

class Ressources : public ::testing::Test {
 protected:
  Ressources() {
    siteParDefaut = p.Xi->XiSite->CreerArticle(TypeSite{0, "Centre", 0, true});
    autreSite = p.Xi->XiSite->CreerArticle(TypeSite{0, "Annexe", 0, false});
    calendrier = p.Xi->XiCalendrier->CreerArticle(TypeCalendrier{0, "Année", true, 0});
    TypeStatutProfesseur s;
    s.Nom = "Certifié";
    s.Quotite = 15000;
    s.T1 = 10000;
    statutLoin = p.Xi->XiStatutProfesseur->CreerArticle(s);
    s.Nom = "Agrégé";
    s.Quotite = 14887;
    statutProche = p.Xi->XiStatutProfesseur->CreerArticle(s);
    civilite = p.Xi->XiCivilite->CreerArticle(TypeCivilite{0, "Mme"});
  }
  uint32_t Ident(TXiClientServeur_* table, uint32_t numero) { return table->IdentDeNumero(numero); }
  // A stored record read as the adapter reads one (applied as a received creation).
  TypeRessource Lire(const TypeNetRessource& net, TRef<IResultat>* erreurs = nullptr) {
    TRef<IResultat> e = p.Net.NetRessource()->AppliquerArticleRecu(&net, MA_Creation, net.Ident);
    if (erreurs) *erreurs = e;
    const TypeRessource* lu = p.Ressources()->Contenu(p.Ressources()->NumeroDIdent(net.Ident));
    return lu ? *lu : TypeRessource{};
  }
  // The stored record of an article, as written.
  TypeNetRessource Ecrire(uint32_t numero, TRef<IResultat>& erreurs) {
    TypeNetRessource net;
    p.Net.NetRessource()->ConvertirArticle(numero, &net, erreurs);
    return net;
  }
  uint32_t Creer(TypeGenreRessource genre, const std::string& nom) {
    TypeRessource r;
    p.Ressources()->InitialiserArticleDeGenre(r, genre);
    r.Nom = nom;
    return p.Ressources()->CreerArticle(r);
  }

  TPlanningEssai p;
  uint32_t siteParDefaut = 0, autreSite = 0, calendrier = 0, statutLoin = 0, statutProche = 0, civilite = 0;
};

TEST_F(Ressources, LectureSelonLeGenreEtLesRegles) {
  struct Cas {
    const char* nom;
    std::function<void(TypeNetRessource&)> stocke;
    std::function<void(const TypeRessource&)> verifier;
  };
  const uint32_t identAutreSite = Ident(p.Xi->XiSite, autreSite);
  const std::vector<Cas> cas = {
      {"salle sans site : site par défaut", [](TypeNetRessource& n) { n.Genre = Salle; },
       [&](const TypeRessource& r) { EXPECT_EQ(r.NumeroSite, siteParDefaut); }},
      {"salle d'un site inexistant : site par défaut",
       [](TypeNetRessource& n) {
         n.Genre = Salle;
         n.IdentSite = 999;
       },
       [&](const TypeRessource& r) { EXPECT_EQ(r.NumeroSite, siteParDefaut); }},
      {"salle de son site",
       [&](TypeNetRessource& n) {
         n.Genre = Salle;
         n.IdentSite = identAutreSite;
         n.Telephone.Fixe = "0102";
       },
       [&](const TypeRessource& r) {
         EXPECT_EQ(r.NumeroSite, autreSite);
         EXPECT_EQ(r.Telephone.Fixe, "0102");
       }},
      {"statut inexistant : le plus proche de 4887",
       [](TypeNetRessource& n) {
         n.Genre = Professeur;
         n.IdentStatut = 999;
       },
       [&](const TypeRessource& r) { EXPECT_EQ(r.NumeroStatut, statutProche); }},
      {"statut 0 : aucun", [](TypeNetRessource& n) { n.Genre = Professeur; },
       [&](const TypeRessource& r) { EXPECT_EQ(r.NumeroStatut, 0u); }},
      {"couleur et protection d'un professeur",
       [](TypeNetRessource& n) {
         n.Genre = Professeur;
         n.Couleur = 0x00123456;
         n.Protection = AccesProtege;
       },
       [&](const TypeRessource& r) {
         EXPECT_EQ(r.Couleur, 0x00123456);
         EXPECT_EQ(r.Protection, AccesProtege);
       }},
      // Earlier writers left 0 for the colour of teachers and rooms.
      {"couleur 0 d'une salle : couleur par défaut", [](TypeNetRessource& n) { n.Genre = Salle; },
       [&](const TypeRessource& r) { EXPECT_EQ(r.Couleur, static_cast<TColor>(8421504)); }},
      {"couleur 0 d'un groupe lue", [](TypeNetRessource& n) { n.Genre = Groupe; },
       [&](const TypeRessource& r) { EXPECT_EQ(r.Couleur, 0); }},
      {"prénom d'un groupe lu",
       [](TypeNetRessource& n) {
         n.Genre = Groupe;
         n.Prenom = "Chorale";
         n.Telephone.Fixe = "0102";
       },
       [&](const TypeRessource& r) {
         EXPECT_EQ(r.Prenom, "Chorale");
         EXPECT_EQ(r.Telephone.Fixe, "");
         EXPECT_EQ(r.NumeroCalendrier, calendrier);  // the default calendar
       }},
      {"hors enseignement d'un groupe : faux",
       [](TypeNetRessource& n) {
         n.Genre = Groupe;
         n.HorsEnseignement = true;
       },
       [](const TypeRessource& r) { EXPECT_FALSE(r.HorsEnseignement); }},
      {"hors enseignement d'un TD : vrai",
       [](TypeNetRessource& n) {
         n.Genre = TD;
         n.HorsEnseignement = true;
       },
       [](const TypeRessource& r) { EXPECT_TRUE(r.HorsEnseignement); }},
      {"professeur : indicatif rogné sans son +, civilité inexistante tolérée",
       [](TypeNetRessource& n) {
         n.Genre = Professeur;
         n.Telephone.Portable.Indicatif = " +33 ";
         n.IdentCivilite = 999;
         n.MaxHeuresJour = 9;
       },
       [](const TypeRessource& r) {
         EXPECT_EQ(r.Telephone.Portable.Indicatif, "33");
         EXPECT_EQ(r.NumeroCivilite, 0u);
         EXPECT_EQ(r.MaxHeuresJour, 9);  // no conversion in progress
       }},
      {"champs d'enseignant d'une salle ignorés",
       [](TypeNetRessource& n) {
         n.Genre = Salle;
         n.QuotiteService = 500;
         n.Email = "a@b";
         n.IdentMaquetteReleve = 3;
       },
       [](const TypeRessource& r) {
         EXPECT_EQ(r.QuotiteService, 0);
         EXPECT_EQ(r.Email, "");
         EXPECT_EQ(r.NumeroMaquetteReleve, 0u);
       }},
  };
  uint32_t ident = 100;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeNetRessource net;
    net.Ident = ++ident;
    net.Nom = c.nom;
    c.stocke(net);
    TRef<IResultat> erreurs;
    const TypeRessource r = Lire(net, &erreurs);
    ASSERT_EQ(r.Ident, net.Ident);
    EXPECT_FALSE(erreurs && erreurs->EstErreur()) << TexteResultat(erreurs);  // no reference of the table reports
    c.verifier(r);
  }
  // Without a default site, a room without site reads 0.
  TypeSite site = *p.Xi->XiSite->Contenu(siteParDefaut);
  site.EstParDefaut = false;
  p.Xi->XiSite->EcrireArticle(siteParDefaut, site);
  TypeNetRessource salle;
  salle.Ident = 500;
  salle.Genre = Salle;
  EXPECT_EQ(Lire(salle).NumeroSite, 0u);
}

TEST_F(Ressources, EcritureSelonLeGenreEtLesRegles) {
  // A teacher with every teacher field, then a room: the room's record carries none of them.
  TypeRessource prof;
  p.Ressources()->InitialiserArticleDeGenre(prof, Professeur);
  prof.Nom = "Durand";
  prof.Prenom = "Anne";
  prof.QuotiteService = 1080;
  prof.NumeroCivilite = civilite;
  prof.NumeroStatut = statutLoin;
  prof.InfoNaissance.Date = TDateTime(30000);
  prof.Adresse.Adresse1 = "1 rue";
  prof.Email = "anne@ecole";
  const uint32_t nProf = p.Ressources()->CreerArticle(prof);
  TRef<IResultat> erreurs;
  const TypeNetRessource netProf = Ecrire(nProf, erreurs);
  EXPECT_FALSE(erreurs) << TexteResultat(erreurs);
  EXPECT_EQ(netProf.Prenom, "Anne");
  EXPECT_EQ(netProf.IdentCivilite, Ident(p.Xi->XiCivilite, civilite));
  EXPECT_EQ(netProf.IdentStatut, Ident(p.Xi->XiStatutProfesseur, statutLoin));

  TypeRessource salle;
  p.Ressources()->InitialiserArticleDeGenre(salle, Salle);
  salle.Nom = "B12";
  salle.Prenom = "inutile";
  salle.NumeroSite = 0;
  const uint32_t nSalle = p.Ressources()->CreerArticle(salle);
  const TypeNetRessource netSalle = Ecrire(nSalle, erreurs);
  EXPECT_FALSE(erreurs) << TexteResultat(erreurs);
  EXPECT_EQ(netSalle.Prenom, "");  // not written back for a non-teacher
  EXPECT_EQ(netSalle.IdentSite, Ident(p.Xi->XiSite, siteParDefaut));
  EXPECT_EQ(netSalle.QuotiteService, 0);
  EXPECT_EQ(netSalle.IdentCivilite, 0u);
  EXPECT_EQ(netSalle.IdentStatut, 0u);
  EXPECT_EQ(netSalle.Adresse.Adresse1, "");
  EXPECT_EQ(netSalle.Adresse.IdentPays, 0u);
  EXPECT_EQ(netSalle.Email, "");
  EXPECT_EQ(netSalle.InfoNaissance.Date, TDateTime());

  // A teacher without civility: written with 0 and one error.
  TypeRessource sansCivilite = prof;
  sansCivilite.NumeroCivilite = 0;
  sansCivilite.Nom = "Martin";
  const uint32_t nSans = p.Ressources()->CreerArticle(sansCivilite);
  TRef<IResultat> erreursSans;
  EXPECT_EQ(Ecrire(nSans, erreursSans).IdentCivilite, 0u);
  ASSERT_TRUE(erreursSans);
  EXPECT_EQ(erreursSans->GetTousLesResultats().size(), 1u) << TexteResultat(erreursSans);
  EXPECT_NE(TexteResultat(erreursSans).find("Erreur conversion sérialisation TXiRessource"), std::string::npos)
      << TexteResultat(erreursSans);
  EXPECT_NE(TexteResultat(erreursSans).find("Article inexistant TXiCivilite - Numero = 0"), std::string::npos)
      << TexteResultat(erreursSans);
}

// During a conversion from 4 to 2 places per hour the hour limits follow; without one they do not.
TEST_F(Ressources, LimitesHorairesSelonLaConversionDeGrille) {
  TParametresTemps& temps = *p.Xi->ParametresTemps;
  temps.SetHeuresParJour(10);
  temps.SetPlacesParJour(40);  // 4 per hour
  temps.SetJoursOuvres(TypeEnsembleJoursZK{0x3E});
  auto* conversion =
      korvo::Creer<TGestionConversionGrilleHoraire>(nullptr, TypeEnsembleJoursZK{0x3E}, 10, 20, p.Xi.get()).release();
  InscrireConversionGrilleHoraire(*p.Xi, std::unique_ptr<TConversionGrilleHoraire>(conversion));
  conversion->AffecterDonneesLues();
  conversion->AffecterDonneesChoisies();
  TypeNetRessource net;
  net.Ident = 70;
  net.Genre = Professeur;
  net.MaxHeuresJour = 9;
  net.MaxHeuresHebdo = 200;  // 100 in the new grid, at most 5 x 20
  net.JoursParSemaineMaximum = 6;
  net.DemiJoursParSemaineMaximum = 12;
  const TypeRessource r = Lire(net);
  EXPECT_EQ(r.MaxHeuresJour, 4);
  EXPECT_EQ(r.MaxHeuresHebdo, 100);
  EXPECT_EQ(r.JoursParSemaineMaximum, 5);
  EXPECT_EQ(r.DemiJoursParSemaineMaximum, 10);
  net.Ident = 71;
  net.MaxHeuresJour = 90;
  EXPECT_EQ(Lire(net).MaxHeuresJour, 20);  // at most the places of a day
  std::unique_ptr<TConversionGrilleHoraire> retire = RetirerConversionGrilleHoraire(*p.Xi);
  EXPECT_EQ(retire.get(), conversion);
  net.Ident = 72;
  net.MaxHeuresJour = 9;
  EXPECT_EQ(Lire(net).MaxHeuresJour, 9);
}

TEST_F(Ressources, DescriptionSQL) {
  TStructureTable tables[11];
  const char* classes[] = {"TXiCivilite",    "TXiStatutProfesseur", "TXiLieu",          "TXiPays",
                           "TXiProvince",    "TXiCalendrier",       "TXiSite",          "TXiCopieUtilisateur",
                           "TXiCoutHoraire", "TXiMaquetteBulletin", "TXiMaquetteReleve"};
  TDictionnaireStructures decrites;
  for (size_t i = 0; i < 11; ++i) {
    tables[i].SetNomTable(std::string("ZEK_") + classes[i]);
    tables[i].AjouterChamp(std::make_unique<TStructureChampCardinal>("IDENT", true));
    decrites[classes[i]] = &tables[i];
  }
  TStructureTable t;
  ASSERT_TRUE(p.Net.NetRessource()->DecrireStructureSQL(decrites, t));
  EXPECT_EQ(t.GetNomTable(), "ZEK_RESSOURCE");
  const std::vector<std::pair<const char*, const char*>> colonnes = {{"IDENT", "INTEGER NOT NULL"},
                                                                     {"IDENTIFIANTCONNEXION", "VARCHAR (80)"},
                                                                     {"IDENTIFIANT", "VARCHAR (80)"},
                                                                     {"IDENTIFIANTCAS", "VARCHAR (80)"},
                                                                     {"NOM", "VARCHAR (50)"},
                                                                     {"LIBELLELONG", "VARCHAR (73)"},
                                                                     {"CODE", "VARCHAR (16)"},
                                                                     {"EFFECTIFSAISI", "INTEGER"},
                                                                     {"ESTPUBLIE", "VARCHAR (3)"},
                                                                     {"HORSENSEIGNEMENT", "VARCHAR (3)"},
                                                                     {"MAXHEURESJOUR", "INTEGER"},
                                                                     {"MAXHEURESHEBDO", "INTEGER"},
                                                                     {"DOMAINEMODIFIE", "VARCHAR (160)"},
                                                                     {"IDENTPROPRIETAIRE", "INTEGER"},
                                                                     {"GENRE", "VARCHAR (50)"},
                                                                     {"QUOTITESERVICE", "INTEGER"},
                                                                     {"QUOTITET1", "INTEGER"},
                                                                     {"QUOTITET1MAXHEBDO", "INTEGER"},
                                                                     {"QUOTITET1MAXCYCLE", "INTEGER"},
                                                                     {"QUOTITET2", "INTEGER"},
                                                                     {"QUOTITET3", "INTEGER"},
                                                                     {"NOMBREMOISDETRAVAIL", "INTEGER"},
                                                                     {"QUOTITEMENSUELLE", "INTEGER"},
                                                                     {"MODECALCULHS", "VARCHAR (50)"},
                                                                     {"IDENTCIVILITE", "INTEGER"},
                                                                     {"IDENTSTATUT", "INTEGER"},
                                                                     {"PRENOM", "VARCHAR (30)"},
                                                                     {"EMAIL", "VARCHAR (60)"},
                                                                     {"NOMJF", "VARCHAR (50)"},
                                                                     {"ADRESSE1", "VARCHAR (60)"},
                                                                     {"ADRESSE2", "VARCHAR (60)"},
                                                                     {"ADRESSE3", "VARCHAR (60)"},
                                                                     {"ADRESSE4", "VARCHAR (60)"},
                                                                     {"CODEPOSTAL", "VARCHAR (8)"},
                                                                     {"IDENTLIEU", "INTEGER"},
                                                                     {"IDENTPAYS", "INTEGER"},
                                                                     {"IDENTPROVINCE", "INTEGER"},
                                                                     {"TELEPHONEFIXE", "VARCHAR (20)"},
                                                                     {"TELEPHONEPORTABLEINDICATIF", "VARCHAR (20)"},
                                                                     {"TELEPHONEPORTABLENUMERO", "VARCHAR (20)"},
                                                                     {"INFONAISSANCEDATE", "DATETIME"},
                                                                     {"IDENTCALENDRIER", "INTEGER"},
                                                                     {"LIENSSELONELEVES", "VARCHAR (3)"},
                                                                     {"NOMBRESALLES", "INTEGER"},
                                                                     {"PROTECTION", "VARCHAR (50)"},
                                                                     {"IDENTSITE", "INTEGER"},
                                                                     {"JOURSPARANMAXIMUM", "INTEGER"},
                                                                     {"JOURSPARSEMAINEMAXIMUM", "INTEGER"},
                                                                     {"DEMIJOURSPARSEMAINEMAXIMUM", "INTEGER"},
                                                                     {"AVECRECEPTIONSMS", "VARCHAR (3)"},
                                                                     {"AVECRECEPTIONEMAIL", "VARCHAR (3)"},
                                                                     {"ACCESSIBLEALARESERVATION", "VARCHAR (3)"},
                                                                     {"COULEUR", "INTEGER"},
                                                                     {"IDENTCOUTDEFAUT", "INTEGER"},
                                                                     {"PERIODEVESKDEPORTESALLE", "VARCHAR (50)"},
                                                                     {"MEMO", "VARCHAR (255)"},
                                                                     {"IDENTMAQRELEVE", "INTEGER"},
                                                                     {"IDENTMAQBULLETIN", "INTEGER"}};
  ASSERT_EQ(t.NombreChamps(), 58);
  for (int32_t i = 0; i < 58; ++i) {
    EXPECT_EQ(t.GetChampDepuisIndex(i)->GetNom(), colonnes[static_cast<size_t>(i)].first) << i;
    EXPECT_EQ(t.GetChampDepuisIndex(i)->GetDeclaration(), colonnes[static_cast<size_t>(i)].second) << i;
  }
  // References are reference columns ("NULL" for 0).
  EXPECT_NE(dynamic_cast<TStructureChampReference*>(t.GetChamp("IDENTSITE")), nullptr);
  EXPECT_EQ(dynamic_cast<TStructureChampReference*>(t.GetChamp("NOMBRESALLES")), nullptr);
  ASSERT_NE(t.GetContraintePK(), nullptr);
  EXPECT_EQ(t.GetContraintePK()->GetNom(), "PK_ZEK_RESSOURCE");
  ASSERT_EQ(t.GetContraintePK()->NombreChamps(), 1);
  EXPECT_EQ(t.GetContraintePK()->GetChamp(0)->GetNom(), "IDENT");
  ASSERT_EQ(t.Index().size(), 1u);
  const TStructureIndex& index = *t.Index()[0];
  EXPECT_EQ(index.GetNom(), "IX_ZEK_RESSOURCE");
  EXPECT_FALSE(index.EstUnique());
  ASSERT_EQ(index.NombreChamps(), 4);
  EXPECT_EQ(index.GetChamp(0)->GetNom(), "GENRE");
  EXPECT_EQ(index.GetChamp(3)->GetNom(), "CODE");
  const std::vector<std::pair<const char*, const char*>> cles = {{"FK_RESSOURCECIVILITE", "IDENTCIVILITE"},
                                                                 {"FK_RESSOURCESTATUT", "IDENTSTATUT"},
                                                                 {"FK_RESSOURCELIEU", "IDENTLIEU"},
                                                                 {"FK_RESSOURCEPAYS", "IDENTPAYS"},
                                                                 {"FK_RESSOURCEPROVINCE", "IDENTPROVINCE"},
                                                                 {"FK_RESSOURCECALENDRIER", "IDENTCALENDRIER"},
                                                                 {"FK_RESSOURCESITE", "IDENTSITE"},
                                                                 {"FK_RESSOURCEPROPRIETAIRE", "IDENTPROPRIETAIRE"},
                                                                 {"FK_RESSOURCECOUTHORAIRE", "IDENTCOUTDEFAUT"},
                                                                 {"FK_RESSOURCEMAQBULLETIN", "IDENTMAQBULLETIN"},
                                                                 {"FK_RESSOURCEMAQRELEVE", "IDENTMAQRELEVE"}};
  ASSERT_EQ(t.ContraintesFK().size(), 11u);
  for (size_t i = 0; i < 11; ++i) {
    const TStructureContrainteFK& fk = t.ContraintesFK()[i];
    EXPECT_EQ(fk.Nom, cles[i].first);
    EXPECT_EQ(fk.Champ->GetNom(), cles[i].second);
    EXPECT_EQ(fk.TableFK, &tables[i]);
    EXPECT_EQ(fk.ChampFK->GetNom(), "IDENT");
  }
  // Without the referenced descriptions, no foreign key.
  TStructureTable seule;
  ASSERT_TRUE(p.Net.NetRessource()->DecrireStructureSQL({}, seule));
  EXPECT_TRUE(seule.ContraintesFK().empty());

  // One row: a room of the default site, through the stored record of the current layout.
  TypeRessource salle;
  p.Ressources()->InitialiserArticleDeGenre(salle, Salle);
  salle.Nom = "Salle d'art";
  salle.NombreSalles = 2;
  salle.Protection = AccesProtege;
  salle.DomaineModifie = TypeDomaine::Intervalle(1, 2);
  salle.PeriodeVeskDeporte = pesd_Semaine;
  salle.Couleur = 0x00FF8040;
  salle.NumeroSite = siteParDefaut;
  const uint32_t numero = p.Ressources()->CreerArticle(salle);
  TDictionnaireStructureChamp champs(t);
  TRef<IResultat> erreurs;
  ASSERT_TRUE(p.Net.NetRessource()->RemplirLigneSQLArticle(champs, numero, erreurs));
  EXPECT_FALSE(erreurs) << TexteResultat(erreurs);
  const std::vector<std::pair<const char*, std::string>> valeurs = {
      {"IDENT", std::to_string(p.Ressources()->IdentDeNumero(numero))},
      {"IDENTIFIANTCONNEXION", "NULL"},
      {"NOM", "'Salle d''art'"},
      {"ESTPUBLIE", "'oui'"},
      {"HORSENSEIGNEMENT", "'non'"},
      {"DOMAINEMODIFIE", "'01,02'"},
      {"IDENTPROPRIETAIRE", "NULL"},
      {"GENRE", "'Salle'"},
      {"MODECALCULHS", "'AvecT3Min'"},
      {"IDENTCIVILITE", "NULL"},
      {"PRENOM", "''"},
      {"INFONAISSANCEDATE", "'1899-12-30 00:00:00'"},
      {"NOMBRESALLES", "2"},
      {"PROTECTION", "'AccesProtege'"},
      {"IDENTSITE", std::to_string(Ident(p.Xi->XiSite, siteParDefaut))},
      {"COULEUR", std::to_string(0x00FF8040)},  // stored for every genre
      {"PERIODEVESKDEPORTESALLE", "'pesd_Semaine'"}};
  for (const auto& [colonne, texte] : valeurs) EXPECT_EQ(champs.Get(colonne)->GetValeur(), texte) << colonne;
}

}  // namespace
}  // namespace korvo::tests
