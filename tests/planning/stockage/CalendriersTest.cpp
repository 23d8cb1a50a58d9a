// Calendars (four layouts), periods and public holidays: registration by version, the periods an older calendar
// carried made into rows, the default calendar, the copy names, SQL descriptions and rows, and a round trip.
#include <gtest/gtest.h>

#include <fstream>

#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "bases/NetBaseTrans.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/NetTableZK_Calendrier.h"
#include "planning/stockage/NomCopie.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "planning/stockage/StructureTable.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

// A stored base holding the calendar, period and holiday tables, registered for the version of a file to read.
struct TBaseCalendriers {
  explicit TBaseCalendriers(const TypeVersion& version) {
    net.SetVersionLue(version);
    net.AttacherBaseXi(xi.get());
    calendriers = TInstanciateurCalendrier::Instancier(&net);
    periodes = TInstanciateurPeriode::Instancier(&net);
    feries = TInstanciateurJourFerie::Instancier(&net);
    net.SetVersionLue(TypeVersion());
  }
  std::unique_ptr<TBaseXiZK> xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseTrans net;
  TNetXi* calendriers = nullptr;
  TNetXi* periodes = nullptr;
  TNetXi* feries = nullptr;
};

// The calendar layouts on file; `alterne`: each week set followed by its name (below 8.0.5).
TStructureFixture StructureCalendrierAncienne(bool alterne, bool parDefaut, bool proprio) {
  static const char* const kDomaines[] = {"D0", "D1", "D2", "D3", "D4"};
  static const char* const kNoms[] = {"L0", "L1", "L2", "L3", "L4"};
  TStructureFixture s = {{"Ident", G::Cardinal}, {"Libelle", G::Chaine}};
  for (int i = 0; i < 5; ++i) {
    s.push_back({kDomaines[i], G::Domaine});
    if (alterne) s.push_back({kNoms[i], G::Chaine});
  }
  if (!alterne)
    for (int i = 0; i < 5; ++i) s.push_back({kNoms[i], G::Chaine});
  if (parDefaut) s.push_back({"EstParDefaut", G::Booleen});
  if (proprio) s.push_back({"IdentProprio", G::Cardinal});
  return s;
}
const TStructureFixture kStructureCalendrier = {
    {"Ident", G::Cardinal}, {"Libelle", G::Chaine}, {"EstParDefaut", G::Booleen}, {"IdentProprio", G::Cardinal}};
const TStructureFixture kStructurePeriode = {{"Ident", G::Cardinal},           {"Libelle", G::Chaine},
                                             {"IdentCalendrier", G::Cardinal}, {"Domaine", G::Domaine},
                                             {"Ordre", G::Cardinal},           {"Couleur", G::Integer}};
const TStructureFixture kStructureJourFerie = {{"Ident", G::Cardinal}, {"DateDebut", G::Date}, {"DateFin", G::Date}};

struct TPeriodeLue {
  std::string Libelle;
  uint32_t Ordre;
  TColor Couleur;
  int32_t PremiereSemaine;
  friend bool operator==(const TPeriodeLue&, const TPeriodeLue&) = default;
};
std::ostream& operator<<(std::ostream& o, const TPeriodeLue& p) {
  return o << p.Libelle << "/" << p.Ordre << "/" << std::hex << p.Couleur << std::dec << "/" << p.PremiereSemaine;
}
std::vector<TPeriodeLue> PeriodesDe(TBaseXiZK& xi, uint32_t calendrier) {
  std::vector<TPeriodeLue> r;
  for (uint32_t n : xi.XiPeriode->ChercherParNumeroCalendrier(calendrier)) {
    const TypePeriode& p = *xi.XiPeriode->Contenu(n);
    r.push_back({p.Libelle, p.Ordre, p.Couleur, static_cast<int32_t>(p.Domaine.PremiereSemaine())});
  }
  return r;
}

TEST(Calendriers, StructureSelonLaVersion) {
  EXPECT_EQ(TailleStructure(kStructureJourFerie), 20u);
  struct Cas {
    std::vector<uint8_t> version;
    const char* calendrier;
    bool periode;
  };
  for (const Cas& c : std::vector<Cas>{{{8, 0, 4, 9}, "TNetCalendrierAvant8_0_5", false},
                                       {{8, 0, 5, 0}, "TNetCalendrierAvant9_0_0", false},
                                       {{9, 0, 0, 0}, "TNetCalendrierAvant11_0_0", false},
                                       {{10, 5, 0, 0}, "TNetCalendrierAvant11_0_0", false},
                                       {{11, 0, 0, 0}, "TNetCalendrier", true}}) {
    TBaseCalendriers b(VersionZK(c.version));
    ASSERT_NE(b.calendriers, nullptr);
    EXPECT_EQ(std::string(b.calendriers->NomClasse()), c.calendrier) << VersionZK(c.version).EnChaine();
    EXPECT_EQ(b.periodes != nullptr, c.periode) << VersionZK(c.version).EnChaine();
    EXPECT_NE(b.feries, nullptr);
  }
}

// Below 8.0.5: the week sets and names alternate; an unnamed calendar is the default "Défaut"; its periods become
// rows named after their position, in order without gaps, coloured by position; equal names are numbered.
TEST(Calendriers, PeriodesDesCalendriersAvant8_0_5) {
  const TStructureFixture structure = StructureCalendrierAncienne(true, false, false);
  const std::vector<uint8_t> parametres;
  const std::string dix7 = "Semestre d'hiver!";
  ASSERT_EQ(dix7.size(), 17u);
  const std::vector<uint8_t> fichier =
      FichierFixtureGraine(VersionZK({8, 0, 4, 0}),
                           {{"CALENDRIER",
                             true,
                             {EnregistrementFixture(structure, {{"Ident", int64_t{7}},
                                                                {"D0", TypeDomaine::Intervalle(1, 10)},
                                                                {"D1", TypeDomaine::Intervalle(11, 20)},
                                                                {"D3", TypeDomaine::Intervalle(21, 30)},
                                                                {"D4", TypeDomaine::Intervalle(31, 40)}}),
                              EnregistrementFixture(structure, {{"Ident", int64_t{9}},
                                                                {"Libelle", std::string("Année")},
                                                                {"D0", TypeDomaine::Intervalle(2, 3)},
                                                                {"L0", std::string("Trimestre")},
                                                                {"D1", TypeDomaine::Intervalle(4, 5)},
                                                                {"L1", std::string("Trimestre")},
                                                                {"D2", TypeDomaine::Intervalle(6, 7)},
                                                                {"L2", dix7},
                                                                {"D3", TypeDomaine::Intervalle(8, 9)},
                                                                {"L3", dix7}})}}},
                           &parametres);
  TBaseCalendriers b(VersionZK({8, 0, 4, 0}));
  ASSERT_TRUE(SansErreur(b.net.LireBaseDepuisOctets(fichier)));
  TXiCalendrier* xi = b.xi->XiCalendrier;
  ASSERT_EQ(xi->Nombre(), 2u);
  const uint32_t defaut = xi->NumeroDIdent(7), annee = xi->NumeroDIdent(9);
  EXPECT_EQ(xi->Contenu(defaut)->Libelle, "Défaut");
  EXPECT_TRUE(xi->Contenu(defaut)->EstParDefaut);
  EXPECT_EQ(xi->Contenu(annee)->Libelle, "Année");
  EXPECT_FALSE(xi->Contenu(annee)->EstParDefaut);
  EXPECT_EQ(xi->NumeroParDefaut(), defaut);
  EXPECT_EQ(PeriodesDe(*b.xi, defaut), (std::vector<TPeriodeLue>{{"Période 1", 1, 0xB5F3B5, 1},
                                                                 {"Période 2", 2, 0xFFCC99, 11},
                                                                 {"Période 4", 3, 0xCCFFFF, 21},
                                                                 {"Période 5", 4, 0xFF99CC, 31}}));
  EXPECT_EQ(PeriodesDe(*b.xi, annee), (std::vector<TPeriodeLue>{{"Trimestre", 1, 0xB5F3B5, 2},
                                                                {"Trimestre (1)", 2, 0xFFCC99, 4},
                                                                {dix7, 3, 0xFFFF99, 6},
                                                                {"Semestre d (1)", 4, 0xCCFFFF, 8}}));
  // The periods received identifiers from the table itself (no "PERIODE" section below 11.0.0).
  for (uint32_t n : *b.xi->XiPeriode) EXPECT_NE(b.xi->XiPeriode->Contenu(n)->Ident, 0u);
}

// 8.0.5 to 10.x: the week sets first, then the names, the default flag, and from 9.0.0 the owner.
TEST(Calendriers, PeriodesDesCalendriersAvant11_0_0) {
  struct Cas {
    std::vector<uint8_t> version;
    bool proprio;
  };
  for (const Cas& c : std::vector<Cas>{{{8, 5, 0, 0}, false}, {{10, 5, 0, 0}, true}}) {
    const TStructureFixture structure = StructureCalendrierAncienne(false, true, c.proprio);
    const std::vector<uint8_t> parametres;
    TBaseCalendriers b(VersionZK(c.version));
    ASSERT_TRUE(SansErreur(b.net.LireBaseDepuisOctets(
        FichierFixtureGraine(VersionZK(c.version),
                             {{"CALENDRIER",
                               true,
                               {EnregistrementFixture(structure, {{"Ident", int64_t{3}},
                                                                  {"Libelle", std::string("Lycée")},
                                                                  {"D1", TypeDomaine::Intervalle(5, 6)},
                                                                  {"D4", TypeDomaine::Intervalle(7, 8)},
                                                                  {"L1", std::string("Hiver")},
                                                                  {"EstParDefaut", int64_t{1}}})}}},
                             &parametres))))
        << VersionZK(c.version).EnChaine();
    const uint32_t lycee = b.xi->XiCalendrier->NumeroDIdent(3);
    ASSERT_NE(lycee, 0u);
    EXPECT_TRUE(b.xi->XiCalendrier->Contenu(lycee)->EstParDefaut);
    EXPECT_EQ(PeriodesDe(*b.xi, lycee),
              (std::vector<TPeriodeLue>{{"Hiver", 1, 0xFFCC99, 5}, {"Période 5", 2, 0xFF99CC, 7}}));
  }
}

// Records the calendars asked for, creates nothing.
class TServiceCalendrierEssai : public TObjetInterfacable, public virtual IStockageCalendrier {
  KORVO_CLASSE(TServiceCalendrierEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageCalendrier)
 public:
  TServiceCalendrierEssai() : TObjetInterfacable(true) {}
  uint32_t Creer(const std::string& libelle, uint32_t modele, bool parDefaut) override {
    Appels.push_back(libelle + "/" + std::to_string(modele) + "/" + (parDefaut ? "1" : "0"));
    return 0;
  }
  std::vector<std::string> Appels;
};

// A base whose calendars have no default one gets "Défaut" once read, also when loaded from a stream (where the
// civilities of an empty table are not created).
TEST(Calendriers, CalendrierParDefautApresLecture) {
  const std::vector<uint8_t> fichier = FichierFixture(
      VersionZK({11, 0, 0, 0}), 2,
      {{"CALENDRIER",
        true,
        {EnregistrementFixture(kStructureCalendrier, {{"Ident", int64_t{4}}, {"Libelle", std::string("Collège")}})}}});
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "SansDefaut.zek").string();
  {
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(fichier.data()), static_cast<std::streamsize>(fichier.size()));
  }
  for (const bool flux : {false, true}) {
    TPlanningEssai p(VersionZK({11, 0, 0, 0}));
    const TRef<IResultat> erreurs =
        flux ? p.Net.LireBaseDepuisOctets(fichier) : p.Net.LireFichier(chemin, GOF_LectureEcriture);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    TXiCalendrier* xi = p.Xi->XiCalendrier;
    ASSERT_EQ(xi->Nombre(), 2u) << flux;
    const uint32_t defaut = xi->NumeroParDefaut();
    ASSERT_NE(defaut, 0u);
    EXPECT_EQ(xi->Contenu(defaut)->Libelle, "Défaut");
    EXPECT_FALSE(xi->Contenu(xi->NumeroDIdent(4))->EstParDefaut);
    EXPECT_EQ(p.Xi->XiCivilite->Nombre(), flux ? 0u : 3u);
  }
  // Through the base's calendar service when it has one; a base with a default calendar asks for nothing.
  TPlanningEssai p;
  TRef<TServiceCalendrierEssai> service(korvo::CreerRef<TServiceCalendrierEssai>());
  TServicesStockageZK::DeLaBase(p.Xi.get()).SetServiceCalendrier(service);
  p.Xi->CreerArticlesInitiaux(TXiCalendrier::ClasseStatique(), false);
  EXPECT_EQ(service->Appels, std::vector<std::string>{"Défaut/0/1"});
  p.Xi->XiCalendrier->CreerArticle(TypeCalendrier{0, "Lycée", true, 0});
  p.Xi->CreerArticlesInitiaux(TXiCalendrier::ClasseStatique(), false);
  EXPECT_EQ(service->Appels.size(), 1u);
  TServicesStockageZK::DeLaBase(p.Xi.get()).SetServiceCalendrier(nullptr);
}

TEST(Calendriers, NomsDeCopie) {
  struct Cas {
    std::string origine;
    int32_t tailleMaxi;
    bool numero;
    std::vector<std::string> noms;
  };
  const std::vector<Cas> cas = {
      {"Trimestre", 30, false, {"Trimestre - Copie", "Trimestre - Copie  (2)", "Trimestre - Copie  (3)"}},
      {"Trimestre", 14, true, {"Trimestre (1)", "Trimestre (2)"}},
      // The end of the name is cut, never the suffix.
      {"Semestre d'hiver!", 14, true, {"Semestre d (1)", "Semestre d (2)"}},
      {"Période de printemps", 20, false, {"Période de  - Copie", "Période - Copie  (2)"}},
      // Nothing to copy, or no room for the suffix.
      {"", 30, false, {"", ""}},
      {"Trimestre", 12, false, {""}},
  };
  for (const Cas& c : cas) {
    TNomCopie copie(c.origine, "", "", c.tailleMaxi, 100, c.numero);
    for (const std::string& attendu : c.noms) EXPECT_EQ(copie.ProchainNomDestination(), attendu) << c.origine;
  }
  TNomCopie copie("Nom", "", "", 30, 2, true);
  EXPECT_FALSE(copie.NombreMaximalEssaiAtteint());
  copie.ProchainNomDestination();
  copie.ProchainNomDestination();
  EXPECT_TRUE(copie.NombreMaximalEssaiAtteint());
}

TEST(Calendriers, DescriptionsEtLignesSQL) {
  TPlanningEssai p;
  // The descriptions the foreign keys point at.
  TStructureTable copies, calendriers;
  Colonne<TStructureChampCardinal>(copies, "IDENT", true);
  ASSERT_TRUE(dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(6))->DecrireStructureSQL({}, calendriers));
  struct Cas {
    size_t position;  // in the registration list
    const char* table;
    std::vector<std::pair<const char*, bool>> colonnes;  // name, not null
    std::vector<std::string> index;                      // "name:column,column"
    std::vector<std::string> fk;                         // "name:column"
    std::vector<std::pair<const char*, const char*>> ligne;
  };
  const uint32_t calendrier = p.Xi->XiCalendrier->CreerArticle(TypeCalendrier{0, "Lycée", true, 0});
  TypePeriode periode{0, "Hiver", calendrier, TypeDomaine::Intervalle(1, 2), 3, 0x123456};
  p.Xi->XiPeriode->CreerArticle(periode);
  p.Xi->XiJourFerie->CreerArticle(TypeJourFerie{0, TDateTime(45300), TDateTime(45301)});
  const std::vector<Cas> cas = {
      {6,
       "ZEK_CALENDRIER",
       {{"IDENT", true}, {"LIBELLE", false}, {"PARDEFAUT", false}, {"IDENTPROPRIO", false}},
       {"IX_ZEK_CALENDRIER:LIBELLE"},
       {"FK_CALENDRIERCOPIEUTILISATEUR:IDENTPROPRIO"},
       {{"IDENT", "1"}, {"LIBELLE", "'Lycée'"}, {"PARDEFAUT", "'oui'"}, {"IDENTPROPRIO", "NULL"}}},
      {32,
       "ZEK_PERIODE",
       {{"IDENT", true},
        {"LIBELLE", false},
        {"IDENTCALENDRIER", false},
        {"DOMAINE", false},
        {"ORDRE", true},
        {"COULEUR", false}},
       {"IX_ZEK_PERIODELIBELLE:IDENTCALENDRIER,LIBELLE", "IX_ZEK_PERIODEORDRE:IDENTCALENDRIER,ORDRE"},
       {"FK_PERIODECALENDRIER:IDENTCALENDRIER"},
       {{"IDENT", "1"},
        {"LIBELLE", "'Hiver'"},
        {"IDENTCALENDRIER", "1"},
        {"DOMAINE", "'01,02'"},
        {"ORDRE", "3"},
        {"COULEUR", "1193046"}}},
      {16,
       "ZEK_JOURFERIE",
       {{"IDENT", true}, {"DATEDEBUT", true}, {"DATEFIN", true}},
       {"IX_ZEK_JOURFERIE_DATEDEBUT:DATEDEBUT"},
       {},
       {{"IDENT", "1"}}},
  };
  for (const Cas& c : cas) {
    auto* netXi = dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(c.position));
    ASSERT_NE(netXi, nullptr) << c.table;
    TStructureTable t;
    ASSERT_TRUE(netXi->DecrireStructureSQL({{"TXiCopieUtilisateur", &copies}, {"TXiCalendrier", &calendriers}}, t));
    EXPECT_EQ(t.GetNomTable(), c.table);
    ASSERT_EQ(t.NombreChamps(), static_cast<int32_t>(c.colonnes.size())) << c.table;
    for (size_t i = 0; i < c.colonnes.size(); ++i) {
      const TStructureChamp* champ = t.GetChampDepuisIndex(static_cast<int32_t>(i));
      EXPECT_EQ(champ->GetNom(), c.colonnes[i].first) << c.table;
      EXPECT_EQ(champ->NullInterdit(), c.colonnes[i].second) << c.table << " " << c.colonnes[i].first;
    }
    ASSERT_NE(t.GetContraintePK(), nullptr);
    EXPECT_EQ(t.GetContraintePK()->GetNom(), std::string("PK_") + c.table);
    std::vector<std::string> index;
    for (const auto& ix : t.Index()) {
      std::string texte = ix->GetNom() + ":";
      for (int32_t k = 0; k < ix->NombreChamps(); ++k) texte += (k ? "," : "") + ix->GetChamp(k)->GetNom();
      EXPECT_TRUE(ix->EstUnique()) << texte;
      index.push_back(texte);
    }
    EXPECT_EQ(index, c.index);
    std::vector<std::string> fk;
    for (const auto& k : t.ContraintesFK()) {
      fk.push_back(k.Nom + ":" + k.Champ->GetNom());
      EXPECT_TRUE(k.TableFK == &copies || k.TableFK == &calendriers) << k.Nom;
      EXPECT_EQ(k.ChampFK->GetNom(), "IDENT");
    }
    EXPECT_EQ(fk, c.fk);
    TDictionnaireStructureChamp champs(t);
    TRef<IResultat> erreurs;
    ASSERT_TRUE(netXi->RemplirLigneSQLArticle(champs, 1, erreurs)) << c.table;
    EXPECT_FALSE(erreurs) << TexteResultat(erreurs);
    for (const auto& [nom, valeur] : c.ligne) EXPECT_EQ(champs.Get(nom)->GetValeur(), valeur) << c.table << " " << nom;
    for (const auto& [nom, nonNul] : c.colonnes) EXPECT_TRUE(champs.Get(nom)->EstRenseigne()) << c.table << " " << nom;
  }
}

// Calendars, periods and holidays written, read and written again: the same bytes and the same tables.
TEST(Calendriers, AllerRetour) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Calendriers.zek").string();
  std::vector<uint8_t> premier;
  std::vector<TypeCalendrier> calendriers;
  std::vector<TypePeriode> periodes;
  std::vector<TypeJourFerie> feries;
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    const uint32_t lycee = p.Xi->XiCalendrier->CreerArticle(TypeCalendrier{0, "Lycée", false, 0});
    p.Xi->XiPeriode->CreerArticle(TypePeriode{0, "Trimestre 1", lycee, TypeDomaine::Intervalle(1, 12), 1, 0xB5F3B5});
    p.Xi->XiPeriode->CreerArticle(TypePeriode{0, "Trimestre 2", lycee, TypeDomaine::Intervalle(13, 24), 2, 0});
    p.Xi->XiJourFerie->CreerArticle(TypeJourFerie{0, TDateTime(45658), TDateTime(45658)});
    p.Xi->XiJourFerie->CreerArticle(TypeJourFerie{0, TDateTime(45700.0), TDateTime(45714.0)});
    ASSERT_TRUE(SansErreur(p.Net.Creer(chemin)));
    premier = OctetsFichier(chemin);
    for (uint32_t n : *p.Xi->XiCalendrier) calendriers.push_back(*p.Xi->XiCalendrier->Contenu(n));
    for (uint32_t n : *p.Xi->XiPeriode) periodes.push_back(*p.Xi->XiPeriode->Contenu(n));
    for (uint32_t n : *p.Xi->XiJourFerie) feries.push_back(*p.Xi->XiJourFerie->Contenu(n));
  }
  TPlanningEssai relue;
  ASSERT_TRUE(SansErreur(relue.Net.LireFichier(chemin, GOF_LectureEcriture)));
  std::vector<TypeCalendrier> c2;
  std::vector<TypePeriode> p2;
  std::vector<TypeJourFerie> f2;
  for (uint32_t n : *relue.Xi->XiCalendrier) c2.push_back(*relue.Xi->XiCalendrier->Contenu(n));
  for (uint32_t n : *relue.Xi->XiPeriode) p2.push_back(*relue.Xi->XiPeriode->Contenu(n));
  for (uint32_t n : *relue.Xi->XiJourFerie) f2.push_back(*relue.Xi->XiJourFerie->Contenu(n));
  EXPECT_EQ(c2, calendriers);
  EXPECT_EQ(p2, periodes);
  EXPECT_EQ(f2, feries);
  ASSERT_EQ(calendriers.size(), 2u);  // "Défaut" and "Lycée"
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

}  // namespace
}  // namespace korvo::tests
