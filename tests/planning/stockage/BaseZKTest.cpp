// The stored planning base: its registration list and blocks, the order of the "DATA" sections, the rename, the
// versions it reads, the round trip of resources through a real file, and its write path under faults (a failing
// append, a process killed while committing, a file cut by a power loss).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <typeinfo>

#include "BaseTransEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "PlanningEssai.h"
#include "ProcessusEnfant.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "bases/moteur/FichierReseau.h"
#include "bases/moteur/InventaireFichierBase.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Site.h"
#include "platform/SystemeFichiers.h"

namespace korvo::tests {
namespace {

template <class F>
std::string TexteException(F&& f) {
  try {
    f();
  } catch (const EResultat& e) {
    return TexteResultat(e.Resultat()) + "\n" + e.Message();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(pas d'exception)";
}

std::vector<TypeRessource> ParIdent(TXiRessource* xi) {
  std::vector<TypeRessource> r;
  for (uint32_t n : *xi) r.push_back(*xi->Contenu(n));
  std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.Ident < b.Ident; });
  return r;
}

uint32_t CreerRessource(TPlanningEssai& p, TypeGenreRessource genre, const std::string& nom) {
  TypeRessource r;
  p.Ressources()->InitialiserArticleDeGenre(r, genre);
  r.Nom = nom;
  // A class or group without calendar is read back in the default calendar.
  if (genre >= Groupe && genre <= Option) r.NumeroCalendrier = p.Xi->XiCalendrier->NumeroParDefaut();
  // A room without site is read back on the default site.
  if (genre == Salle) r.NumeroSite = p.Xi->XiSite->NumeroParDefaut(false);
  return p.Ressources()->CreerArticle(r);
}

class BaseZK : public ::testing::Test {
 protected:
  std::string Chemin(const char* nom = "Planning.zek") { return (dossier / nom).string(); }
  DossierTemporaire dossier;
};

TEST_F(BaseZK, ListeDInscriptionEtBlocs) {
  const auto& liste = TNetBaseZK::ListeInscription();
  std::set<std::string_view> cles;
  for (const auto& e : liste) cles.insert(e.Cle);
  EXPECT_EQ(cles.size(), kNombreInscriptionsZK);  // stored keys are all different (case-sensitive)
  EXPECT_EQ(liste[0].Cle, "ACTIVITEENTREPRISE");
  EXPECT_EQ(liste[63].Table, "Ressource");
  EXPECT_EQ(liste[94].Cle, ".ABE");
  EXPECT_EQ(liste[126].Cle, "PHO");
  TPlanningEssai p;
  // Every entry gives its stored table, but the last three: sections of bases below 11.0.0 only.
  for (size_t i = 0; i < kNombreInscriptionsZK; ++i)
    EXPECT_EQ(p.Net.GetNetTableInscrite(i) != nullptr, liste[i].Instancier != nullptr && i < 124) << liste[i].Cle;
  ASSERT_NE(p.Net.NetRessource(), nullptr);
  EXPECT_EQ(p.Net.NetRessource()->GetNom(), "RESSOURCE");
  EXPECT_EQ(p.Net.NetRessource()->BaseXiZK(), p.Xi.get());
  EXPECT_EQ(p.Net.NetRessource()->GetXi(), p.Xi->XiRessource);
  // The 20 parameter blocks, each bound to its record of the planning base, found by stored name.
  TDictionnaireNetParametresBase& parametres = p.Net.NetDonneeParametresBase()->Dictionnaire();
  EXPECT_EQ(parametres.Nombre(), kNombreParametresZK);
  for (size_t i = 0; i < kNombreParametresZK; ++i)
    EXPECT_EQ(parametres.GetParametre(p.Net.GetNetParametres(i)->GetNom()), p.Net.GetNetParametres(i));
  EXPECT_EQ(parametres.GetParametre("TPS")->GetParametres(), reinterpret_cast<TParametresBase*>(p.Xi->ParametresTemps));
  EXPECT_EQ(p.Net.GetNetParametres(0)->GetNom(), "PRMARCHV");
  EXPECT_EQ(p.Net.GetNetParametres(19)->GetNom(), "SIT");
  EXPECT_EQ(p.Xi->BaseTrans(), static_cast<IBaseTrans*>(&p.Net));

  // The "DATA" sections: the registered tables in list order, "NOTIFICATIONS", then "PARAMBASE" (created last).
  ASSERT_TRUE(SansErreur(p.Net.Creer(Chemin())));
  const std::vector<uint8_t> octets = OctetsFichier(Chemin());
  TInventaireFichierBase inventaire = InventorierFichierBase(octets.data(), octets.size());
  std::vector<std::string> donnees;
  for (const auto& s : inventaire.Sections)
    if (s.MotCle == "DATA") donnees.push_back(s.Nom);
  std::vector<std::string> attendues;
  for (size_t i = 0; i < kNombreInscriptionsZK; ++i)
    if (p.Net.GetNetTableInscrite(i)) attendues.emplace_back(liste[i].Cle);
  attendues.insert(attendues.end(), {"NOTIFICATIONS", "PARAMBASE"});
  EXPECT_EQ(donnees, attendues);
  EXPECT_EQ(std::vector<std::string>(donnees.begin(), donnees.begin() + 4),
            (std::vector<std::string>{"ACTIVITEENTREPRISE", "AVANTAGEENNATURE", "CALENDRIERNOTATION", "CIVILITE"}));
  EXPECT_EQ(inventaire.EnteteBase.NombreNetDonnees, static_cast<int32_t>(attendues.size()));
}

// A rename gives the external-file table the base's new full path, except while the base is in state 0x200.
TEST_F(BaseZK, RenommageDonneLeCheminAuxFichiersExternes) {
  TPlanningEssai p;
  ASSERT_TRUE(SansErreur(p.Net.Creer(Chemin("Un.zek"))));
  EXPECT_EQ(p.Xi->XiFichierExterne->GetNomBase(), Chemin("Un.zek"));
  p.Net.EntrerEtat(ENB_FichiersExternes);
  ASSERT_TRUE(SansErreur(p.Net.Creer(Chemin("Deux.zek"))));
  EXPECT_EQ(p.Xi->XiFichierExterne->GetNomBase(), Chemin("Un.zek"));
  p.Net.SortirEtat(ENB_FichiersExternes);
  ASSERT_TRUE(SansErreur(p.Net.Creer(Chemin("Trois.zek"))));
  EXPECT_EQ(p.Xi->XiFichierExterne->GetNomBase(), Chemin("Trois.zek"));
}

// Resources of every genre written, read and written again: the same bytes and the same table.
TEST_F(BaseZK, AllerRetourDesRessources) {
  std::vector<TypeRessource> ecrites;
  {
    TPlanningEssai p;
    // The default rows of every table, which reading a base would otherwise add.
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    CreerRessource(p, Professeur, "Durand");
    CreerRessource(p, Groupe, "Chorale");
    const uint32_t classe = CreerRessource(p, Classe, "6ᵉ A");
    CreerRessource(p, TD, "TD anglais");
    CreerRessource(p, Option, "Latin");
    const uint32_t salle = CreerRessource(p, Salle, "Salle 101");
    TypeRessource r = *p.Ressources()->Contenu(salle);
    r.NombreSalles = 3;
    r.Memo = "Ligne 1\nLigne 2 — é";
    r.Telephone.Fixe = "01 02";
    p.Ressources()->EcrireArticle(salle, r);
    TypeRessource c = *p.Ressources()->Contenu(classe);
    c.Couleur = 0x123456;
    c.LiensSelonEleves = true;
    c.DomaineModifie = TypeDomaine::Intervalle(3, 40);
    p.Ressources()->EcrireArticle(classe, c);
    // The teacher has no civility: written with 0 and one error, every time.
    const std::string erreurs = TexteResultat(p.Net.Creer(Chemin()));
    EXPECT_NE(erreurs.find("Article inexistant TXiCivilite - Numero = 0"), std::string::npos) << erreurs;
    ecrites = ParIdent(p.Ressources());
  }
  const std::vector<uint8_t> premier = OctetsFichier(Chemin());
  TPlanningEssai relue;
  const std::string erreursLecture = TexteResultat(relue.Net.LireFichier(Chemin(), GOF_LectureEcriture));
  EXPECT_EQ(erreursLecture, "");
  EXPECT_EQ(ParIdent(relue.Ressources()), ecrites);
  EXPECT_EQ(relue.Ressources()->DernierIdent(), 6u);
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(Chemin()), premier);
}

// A file written by the fixture writer from the layout table reads as the adapter's own records.
TEST_F(BaseZK, RessourcesDUnFichierEcritChampParChamp) {
  const TypeVersion version = TypeVersion::Create({11, 0, 4, 2}, "ZEKORA");
  std::vector<std::vector<uint8_t>> articles = {
      EnregistrementFixture(StructureRessource(), {{"Ident", int64_t{5}},
                                                   {"Nom", std::string("Dupont")},
                                                   {"Prenom", std::string("Léa")},
                                                   {"Genre", int64_t{Professeur}},
                                                   {"QuotiteService", int64_t{1080}},
                                                   {"Indicatif", std::string("+33")},
                                                   {"DateNaissance", 30000.25},
                                                   {"JoursParAnMaximum", int64_t{200}},
                                                   {"Memo", std::string("mémo")}}),
      EnregistrementFixture(StructureRessource(), {{"Ident", int64_t{9}},
                                                   {"Nom", std::string("Gymnase")},
                                                   {"Genre", int64_t{Salle}},
                                                   {"NombreSalles", int64_t{2}},
                                                   {"Protection", int64_t{AccesProtege}},
                                                   {"AccessibleALaReservation", int64_t{1}},
                                                   {"DomaineModifie", TypeDomaine::Intervalle(2, 5)}})};
  EcrireOctetsFichier(Chemin(), FichierFixture(version, 2, {{"RESSOURCE", true, articles}}));
  TPlanningEssai p(version);
  ASSERT_TRUE(SansErreur(p.Net.LireFichier(Chemin(), GOF_LectureSeule)));
  ASSERT_EQ(p.Ressources()->Nombre(), 2u);
  const TypeRessource& prof = *p.Ressources()->Contenu(p.Ressources()->NumeroDIdent(5));
  EXPECT_EQ(prof.Prenom, "Léa");
  EXPECT_EQ(prof.QuotiteService, 1080);
  EXPECT_EQ(prof.Telephone.Portable.Indicatif, "33");
  EXPECT_EQ(prof.InfoNaissance.Date, TDateTime(30000.25));
  EXPECT_EQ(prof.JoursParAnMaximum, 200);
  EXPECT_EQ(prof.Memo, "mémo");
  const TypeRessource& salle = *p.Ressources()->Contenu(p.Ressources()->NumeroDIdent(9));
  EXPECT_EQ(salle.NombreSalles, 2);
  EXPECT_EQ(salle.Protection, AccesProtege);
  EXPECT_TRUE(salle.AccessibleALaReservation);
  EXPECT_EQ(salle.DomaineModifie, TypeDomaine::Intervalle(2, 5));
  EXPECT_EQ(p.Ressources()->DernierIdent(), 9u);
}

// A base whose version needs other layouts than those the stored base was prepared for is refused, never misread.
TEST_F(BaseZK, VersionsAuxStructuresNonLuesRefusees) {
  const TypeVersion ancienne = TypeVersion::Create({10, 5, 0, 0}, "ZEKORA");
  EcrireOctetsFichier(Chemin(), FichierFixture(ancienne, 2, {{"RESSOURCE", true, {}}}));
  TPlanningEssai p;
  EXPECT_NE(TexteException([&] { std::ignore = p.Net.LireFichier(Chemin(), GOF_LectureSeule); })
                .find("La base de version 10.5.0.0 ne peut être lue avec les structures de tables préparées pour la "
                      "version 11.0.5.0"),
            std::string::npos);
  EXPECT_THROW(std::ignore = p.Net.LireBaseDepuisOctets(OctetsFichier(Chemin())), EExceptionNet);
  // A base prepared for that version reads it in the older layouts.
  TPlanningEssai pourAncienne(ancienne);
  EXPECT_STREQ(pourAncienne.Net.NetRessource()->NomClasse().data(), "TNetRessourceAvant_11_0_0");
  EXPECT_TRUE(SansErreur(pourAncienne.Net.LireFichier(Chemin(), GOF_LectureSeule)));
  // A base of 11.0.4 shares the current layouts; one of 11.0.3 (older supervisors) or 11.0.1 (older internships)
  // does not.
  const TypeVersion onze = TypeVersion::Create({11, 0, 4, 0}, "ZEKORA");
  EcrireOctetsFichier(Chemin(), FichierFixture(onze, 2, {{"RESSOURCE", true, {}}}));
  EXPECT_TRUE(SansErreur(p.Net.LireFichier(Chemin(), GOF_LectureSeule)));
  for (uint8_t mineure : {3, 1}) {
    EcrireOctetsFichier(
        Chemin(), FichierFixture(TypeVersion::Create({11, 0, mineure, 0}, "ZEKORA"), 2, {{"RESSOURCE", true, {}}}));
    EXPECT_THROW(std::ignore = p.Net.LireBaseDepuisOctets(OctetsFichier(Chemin())), EExceptionNet);
  }
}

// The thresholds are where the registration changes: each version a.b.c up to the program's (b and c below 10) whose
// registered blocks (by type and stored key) differ from those of the version before it is a threshold, and the list
// the base compares versions with must be exactly those. Each table's layout only moves forward with the version, so
// two versions registering the same blocks register them for every version between: the search bisects.
TEST_F(BaseZK, SeuilsDesStructuresDeduitsDesAdaptateurs) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>());
  const std::vector<uint8_t> programme = TypeVersion::Create(TNetBaseZK(xi.get()).GetVersionProgramme(), 3).Numeros;
  std::vector<std::vector<uint8_t>> versions;
  for (uint8_t a = 1; a <= programme[0]; ++a)
    for (uint8_t b = 0; b < 10; ++b)
      for (uint8_t c = 0; c < 10; ++c)
        if (const std::vector<uint8_t> v{a, b, c}; TypeVersion::ComparerNumeros(v, programme) <= 0)
          versions.push_back(v);
  std::map<size_t, std::vector<std::string>> inscriptions;
  auto inscription = [&](size_t i) -> const std::vector<std::string>& {
    auto [it, nouvelle] = inscriptions.try_emplace(i);
    if (nouvelle) {
      std::vector<uint8_t> numeros = versions[i];
      numeros.push_back(0);
      TNetBaseZK net(xi.get(), TypeVersion::Create(numeros, "ZEKORA"));
      for (int32_t d = 0; d < net.NombreNetDonnees(); ++d) {
        TCustomNetDonnee* donnee = net.GetNetDonnee(d);
        it->second.push_back(std::string(typeid(*donnee).name()) + "/" + donnee->GetNom());
      }
    }
    return it->second;
  };
  std::vector<std::vector<uint8_t>> deduits;
  auto chercher = [&](auto& soi, size_t debut, size_t fin) -> void {
    if (inscription(debut) == inscription(fin)) return;
    if (fin == debut + 1) {
      deduits.push_back(versions[fin]);
      return;
    }
    const size_t milieu = (debut + fin) / 2;
    soi(soi, debut, milieu);
    soi(soi, milieu, fin);
  };
  chercher(chercher, 0, versions.size() - 1);
  EXPECT_EQ(deduits, TNetBaseZK::SeuilsStructures());
}

// ---- The write path under faults ----

// A served planning base: its commits append "CMD" sections and are broadcast to a double.
struct TPlanningServi {
  TPlanningServi() {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(reseau.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
  }
  ~TPlanningServi() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  void Servir() {
    p.Net.SetEstClientServeur(true);
    p.Net.CreerNotifiantReseau(0);
  }
  // One resource per transaction.
  void Commiter(const std::string& nom) {
    TRef<ITransactionBase> t = p.Xi->CreerTransaction(false);
    CreerRessource(p, Groupe, nom);
    t->Commit();
  }
  TProprio<TInterlocuteurEssai> reseau = korvo::CreerProprio<TInterlocuteurEssai>();
  TProprio<TJournauxEssai> journaux = korvo::CreerProprio<TJournauxEssai>();
  TPlanningEssai p;
};

std::vector<std::string> Noms(TXiRessource* xi) {
  std::vector<std::string> noms;
  for (const TypeRessource& r : ParIdent(xi)) noms.push_back(r.Nom);
  return noms;
}

// The next writes fail with ENOSPC after half their bytes, as many as asked: a full disk in the file seam.
class TPannesAjout : public plateforme::ISystemeFichiers {
 public:
  explicit TPannesAjout(int32_t nombre) : FRestantes(nombre), FPrecedent(plateforme::DefinirSystemeFichiers(this)) {}
  ~TPannesAjout() override { plateforme::DefinirSystemeFichiers(FPrecedent); }
  int32_t Restantes() const { return FRestantes; }

  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override {
    return Reel().Ouvrir(chemin, drapeaux, mode);
  }
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override {
    if (FRestantes <= 0) return Reel().Ecrire(fd, octets, taille, position);
    --FRestantes;
    Reel().Ecrire(fd, octets, taille / 2, position);
    errno = ENOSPC;
    return -1;
  }
  int Forcer(int fd, bool complet) override { return Reel().Forcer(fd, complet); }
  int Tronquer(int fd, off_t taille) override { return Reel().Tronquer(fd, taille); }
  int Renommer(const std::string& source, const std::string& cible) override { return Reel().Renommer(source, cible); }
  int ForcerDossier(const std::string& dossier) override { return Reel().ForcerDossier(dossier); }

 private:
  static plateforme::ISystemeFichiers& Reel() { return plateforme::SystemeFichiersReel(); }
  int32_t FRestantes;
  plateforme::ISystemeFichiers* FPrecedent;
};

TEST_F(BaseZK, AjoutEnEchecRetenteOuArreteSansAbimerLeFichier) {
  {
    TPlanningServi servi;
    ASSERT_TRUE(SansErreur(servi.p.Net.Creer(Chemin())));
    servi.Servir();
    servi.Commiter("A");
    {
      TPannesAjout panne(1);  // once: retried, then written
      servi.Commiter("B");
    }
    {
      TPannesAjout panne(2);  // twice: the server must stop; the commit is not on the file
      EXPECT_THROW(servi.Commiter("C"), EExceptionArretServeurNecessaire);
    }
  }
  TPlanningServi relue;
  EXPECT_TRUE(SansErreur(relue.p.Net.LireFichier(Chemin(), GOF_LectureSeule)));
  EXPECT_EQ(Noms(relue.p.Ressources()), (std::vector<std::string>{"A", "B"}));
}

// Every cut of the file after its full write reads the resources of the whole commands before the cut (a torn
// append is dropped whole, as the writer leaves its keyword blank until the rest is on the disk); every cut inside
// the full image is a read error, never a partial base.
TEST_F(BaseZK, CoupureDeCourantALaFinDuFichier) {
  size_t pleine = 0;
  std::vector<size_t> finsCommandes;
  {
    TPlanningServi servi;
    CreerRessource(servi.p, Salle, "Salle 1");
    ASSERT_TRUE(SansErreur(servi.p.Net.Creer(Chemin())));
    pleine = std::filesystem::file_size(Chemin());
    servi.Servir();
    for (const char* nom : {"A", "B", "C"}) {
      servi.Commiter(nom);
      finsCommandes.push_back(std::filesystem::file_size(Chemin()));
    }
  }
  const std::vector<uint8_t> complet = OctetsFichier(Chemin());
  TPlanningServi relue;
  // Every byte near the ends of the sections and of the appends, every fifth byte elsewhere.
  auto pres = [&](size_t coupe) {
    for (size_t fin : finsCommandes)
      if (coupe + 16 >= fin && coupe <= fin + 16) return true;
    return coupe <= pleine + 16;
  };
  for (size_t coupe = pleine; coupe <= complet.size(); coupe += pres(coupe) ? 1 : 5) {
    std::vector<uint8_t> image(complet.begin(), complet.begin() + static_cast<ptrdiff_t>(coupe));
    // The append under way when the power went: its keyword still blank.
    size_t debut = pleine;
    for (size_t fin : finsCommandes)
      if (fin <= coupe) debut = fin;
    if (debut < coupe)
      std::fill_n(image.begin() + static_cast<ptrdiff_t>(debut), std::min<size_t>(7, coupe - debut), 0);
    EcrireOctetsFichier(Chemin("Coupe.zek"), image);
    const std::string erreurs = TexteResultat(relue.p.Net.LireFichier(Chemin("Coupe.zek"), GOF_LectureSeule));
    EXPECT_EQ(erreurs, "") << coupe;
    const size_t entieres = static_cast<size_t>(
        std::count_if(finsCommandes.begin(), finsCommandes.end(), [&](size_t fin) { return fin <= coupe; }));
    EXPECT_EQ(relue.p.Ressources()->Nombre(), 1 + entieres) << coupe;
  }
  for (size_t coupe = 0; coupe < pleine; coupe += 7) {
    std::vector<uint8_t> image(complet.begin(), complet.begin() + static_cast<ptrdiff_t>(coupe));
    EcrireOctetsFichier(Chemin("Coupe.zek"), image);
    EXPECT_THROW(std::ignore = relue.p.Net.LireFichier(Chemin("Coupe.zek"), GOF_LectureSeule), EExceptionNet) << coupe;
  }
}

// Run by ResistanceCrashZK.TuesAuHasard: opens or creates the base, commits one resource per transaction and
// reports each once its commit returned; a full write every 20 commits.
bool ParametresEnfant(std::string& chemin, int& tube) {
  const char* parametre = std::getenv("KORVO_ESSAI_CRASH_ZK");
  if (!parametre) return false;
  const std::string texte(parametre);
  const size_t separateur = texte.rfind(':');
  chemin = texte.substr(0, separateur);
  tube = std::stoi(texte.substr(separateur + 1));
  return true;
}

TEST(ResistanceCrashZK, EnfantQuiCommiteDesRessources) {
  std::string chemin;
  int tube = -1;
  if (!ParametresEnfant(chemin, tube)) GTEST_SKIP() << "run by ResistanceCrashZK.TuesAuHasard";
  TPlanningServi servi;
  if (std::filesystem::exists(chemin)) {
    ASSERT_TRUE(SansErreur(servi.p.Net.LireFichier(chemin, GOF_LectureEcritureExclusive)));
  } else {
    ASSERT_TRUE(SansErreur(servi.p.Net.Creer(chemin)));
  }
  servi.Servir();
  int32_t numero = static_cast<int32_t>(servi.p.Ressources()->Nombre());
  for (;;) {
    ++numero;
    servi.Commiter(std::to_string(numero));
    servi.reseau->Envois.clear();
    if (write(tube, &numero, sizeof numero) != sizeof numero) return;
    if (numero % 20 == 0) {
      EXPECT_TRUE(SansErreur(servi.p.Net.Ecrire()));
    }
  }
}

TEST(ResistanceCrashZK, TuesAuHasard) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Crash.zek").string();
  std::mt19937 hasard(20261213);
  std::uniform_int_distribution<int> delai(1, 60);
  int32_t trouves = 0;
  // Each round starts a child process: a few rounds keep the test within seconds.
  for (int tour = 0; tour < 5; ++tour) {
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t pid = RelancerTest("ResistanceCrashZK.EnfantQuiCommiteDesRessources",
                                   "KORVO_ESSAI_CRASH_ZK=" + chemin + ":" + std::to_string(tube[1]));
    ASSERT_GT(pid, 0);
    close(tube[1]);
    int32_t dernier = 0, lu = 0;
    if (read(tube[0], &lu, sizeof lu) == sizeof lu) dernier = lu;
    std::this_thread::sleep_for(std::chrono::milliseconds(delai(hasard)));
    kill(pid, SIGKILL);
    const tests::TFinEnfant fin = tests::AttendreEnfant(pid);
    ASSERT_TRUE(fin.Fini) << fin.Message;
    while (read(tube[0], &lu, sizeof lu) == sizeof lu) dernier = lu;
    close(tube[0]);
    ASSERT_GT(dernier, trouves) << "tour " << tour << ": the child reported no commit";
    TPlanningServi relue;
    const std::string erreurs = TexteResultat(relue.p.Net.LireFichier(chemin, GOF_LectureSeule));
    EXPECT_EQ(erreurs, "") << "tour " << tour;
    // Every reported commit, in order, and at most the one durable but not yet reported.
    const std::vector<std::string> noms = Noms(relue.p.Ressources());
    trouves = static_cast<int32_t>(noms.size());
    EXPECT_GE(trouves, dernier) << "tour " << tour;
    EXPECT_LE(trouves, dernier + 1) << "tour " << tour;
    for (size_t i = 0; i < noms.size(); ++i)
      if (noms[i] != std::to_string(i + 1)) {
        ADD_FAILURE() << "tour " << tour << ": resource " << i << " is " << noms[i];
        break;
      }
    if (::testing::Test::HasFailure()) return;
  }
  RecordProperty("ressources", trouves);
}

// Writes the seeds of the fuzz target into the folder KORVO_GRAINES_BASE_ZEK names (fuzz/corpus/fuzz_base_zek).
TEST(GrainesFuzz, BasesDePlanning) {
  const char* dossier = std::getenv("KORVO_GRAINES_BASE_ZEK");
  if (!dossier) GTEST_SKIP() << "writes the fuzz seeds when KORVO_GRAINES_BASE_ZEK names their folder";
  const std::string chemin = std::string(dossier) + "/ressources.zek";
  {
    TPlanningServi servi;
    for (TypeGenreRessource g : {Professeur, Groupe, Classe, TD, Option, Salle}) CreerRessource(servi.p, g, "R");
    std::ignore = servi.p.Net.Creer(chemin);
    servi.Servir();
    servi.Commiter("Commande");
  }
  EXPECT_TRUE(std::filesystem::exists(chemin));
  EcrireOctetsFichier(
      std::string(dossier) + "/fixture.zek",
      FichierFixture(TypeVersion::Create({11, 0, 2, 0}, "ZEKORA"), 1,
                     {{"RESSOURCE", true, {EnregistrementFixture(StructureRessource(), {{"Ident", int64_t{1}}})}}}));
}

}  // namespace
}  // namespace korvo::tests
