// The comparison saves: the copies' names and folders, the "FICHIER" copy re-read from the served file, the refusals
// (a connection that is not an administrator's, a folder out of the root) with nothing written, the private temporary
// folder when the folder cannot be written, the bytes of both orders.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "BancOrdres.h"
#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/CommandeVerificationBases.h"
#include "ResultatsEssai.h"
#include "bases/ListeNetBases.h"
#include "platform/FichiersTemporaires.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

std::string Contenu(const fs::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Fichiers(const fs::path& dossier) {
  std::vector<std::string> noms;
  std::error_code ec;
  if (!fs::is_directory(dossier, ec)) return noms;
  for (const auto& e : fs::recursive_directory_iterator(dossier))
    if (e.is_regular_file()) noms.push_back(fs::relative(e.path(), dossier).string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

unsigned Mode(const fs::path& chemin) {
  struct stat s {};
  return ::stat(chemin.c_str(), &s) == 0 ? (s.st_mode & 0777) : 0;
}

// A served base of counters ("Ecole.zek", one change appended since its whole write) at rank 0 of a list of three
// ranks, the comparison root inside the fixture's folder, the machine named "poste-a".
struct TComparaisonEssai {
  DossierTemporaire Dossier;
  TRef<TInstanciateurBaseCompteurs> Instanciateur = CreerRef<TInstanciateurBaseCompteurs>(true);
  TRef<TListeNetBases> Liste = CreerRef<TListeNetBases>(3, Instanciateur.get());
  fs::path Racine = Dossier / "comparaisons";
  TBaseCompteurs* Servie = nullptr;

  TComparaisonEssai() {
    InitialiserCommandeVerificationBases();
    fs::create_directories(Racine);
    SetRacineComparaisonBases(Racine.string());
    SetNomMachineComparaison("poste-a");
    Servie = static_cast<TBaseCompteurs*>(Liste->CreerNetBaseAuRang(0));
    Servie->Un->Valeurs = {1, 2};
    EXPECT_TRUE(SansErreur(Servie->Creer((Dossier / "Ecole.zek").string())));
    Servie->Ajouter(Servie->Deux, 7);
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
  }
  ~TComparaisonEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    Liste->DechargerToutesLesBases();
    SetRacineComparaisonBases("");
    SetNomMachineComparaison("");
  }
  // The order as the server runs it itself.
  TRef<IResultat> Demander(const std::string& repertoire, bool avecFichier, std::string* memoire = nullptr,
                           std::string* fichier = nullptr) {
    TOrdreDemanderEnregistrementBaseClientEtServeur ordre;
    ordre.FRepertoire = repertoire;
    ordre.FAvecFichier = avecFichier;
    ordre.Executer();
    if (memoire) *memoire = ordre.FFichierMemoire;
    if (fichier) *fichier = ordre.FFichierFichier;
    return ordre.GetResultat();
  }
  // The counters of a copy, read back into a new base.
  std::vector<std::vector<int32_t>> Tables(const fs::path& copie) {
    TProprio<TBaseCompteurs> base(Creer<TBaseCompteurs>());
    const std::string texte = Contenu(copie);
    EXPECT_TRUE(SansErreur(base->LireBaseDepuisOctets(std::vector<uint8_t>(texte.begin(), texte.end()))));
    return {base->Un->Valeurs, base->Deux->Valeurs};
  }
};

TEST(CommandeVerificationBases, CopiesMemoireEtFichierDuServeur) {
  TComparaisonEssai t;
  // The root is made at the first comparison.
  fs::remove(t.Racine);
  std::string memoire, fichier;
  EXPECT_TRUE(SansErreur(t.Demander("lycee/2026-12-19", true, &memoire, &fichier)));
  EXPECT_EQ(Mode(t.Racine), 0700u);
  const fs::path dossier = t.Racine / "lycee" / "2026-12-19";
  EXPECT_EQ(memoire, (dossier / "Ecole_poste-a_MEMOIRE.SAV").string());
  EXPECT_EQ(fichier, (dossier / "Ecole_poste-a_FICHIER.SAV").string());
  // Only the two copies: the test file is gone.
  EXPECT_EQ(Fichiers(t.Racine), (std::vector<std::string>{"lycee/2026-12-19/Ecole_poste-a_FICHIER.SAV",
                                                          "lycee/2026-12-19/Ecole_poste-a_MEMOIRE.SAV"}));
  EXPECT_EQ(Mode(memoire), 0600u);
  EXPECT_EQ(Mode(fichier), 0600u);
  EXPECT_EQ(Mode(dossier), 0700u);
  EXPECT_EQ(Mode(t.Racine / "lycee"), 0700u);
  // No change since: the file re-read holds what memory holds, the change appended to the file included.
  const auto tables = t.Tables(memoire);
  EXPECT_EQ(tables, (std::vector<std::vector<int32_t>>{{1, 2}, {7}}));
  EXPECT_EQ(t.Tables(fichier), tables);
  EXPECT_EQ(Contenu(fichier), Contenu(memoire));
  // The re-read base is closed and its rank free again; the current rank is back; the served base left alone.
  EXPECT_EQ(t.Liste->PremierRangLibre(), 1);
  EXPECT_EQ(RangBaseCourante(), 0);
  EXPECT_FALSE(t.Servie->EstDansEtat(ENB_SauvegardeComparaison));
  EXPECT_EQ(t.Servie->Deux->Valeurs, std::vector<int32_t>{7});

  // Without the file image, the memory copy alone; a change since the last write shows in the memory copy.
  t.Servie->Ajouter(t.Servie->Un, 3);
  EXPECT_TRUE(SansErreur(t.Demander("seul", false, &memoire, &fichier)));
  EXPECT_TRUE(fichier.empty());
  EXPECT_EQ(Fichiers(t.Racine / "seul"), std::vector<std::string>{"Ecole_poste-a_MEMOIRE.SAV"});
  EXPECT_EQ(t.Tables(memoire), (std::vector<std::vector<int32_t>>{{1, 2, 3}, {7}}));
}

TEST(CommandeVerificationBases, FichierIllisibleRangLibereQuandMeme) {
  TComparaisonEssai t;
  // The served file replaced by bytes that are no base: the memory copy is written, the re-read fails and is
  // reported, its rank freed.
  { std::ofstream(t.Dossier / "Ecole.zek", std::ios::binary | std::ios::trunc) << "pas une base"; }
  std::string memoire, fichier;
  TRef<IResultat> resultat = t.Demander("x", true, &memoire, &fichier);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(memoire.empty());
  EXPECT_TRUE(fichier.empty());
  EXPECT_EQ(Fichiers(t.Racine), std::vector<std::string>{"x/Ecole_poste-a_MEMOIRE.SAV"});
  EXPECT_EQ(t.Liste->PremierRangLibre(), 1);
  EXPECT_EQ(RangBaseCourante(), 0);
}

TEST(CommandeVerificationBases, EcritureEnEchecLesAutresCopiesEcrites) {
  TComparaisonEssai t;
  // The memory copy's name is taken by a folder: its write fails (reported, nothing half written), the file image is
  // still written.
  fs::create_directories(t.Racine / "x" / "Ecole_poste-a_MEMOIRE.SAV");
  std::string memoire, fichier;
  TRef<IResultat> resultat = t.Demander("x", true, &memoire, &fichier);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_NE(resultat->GetTexte().find("Ecole_poste-a_MEMOIRE.SAV"), std::string::npos) << resultat->GetTexte();
  EXPECT_TRUE(memoire.empty());
  EXPECT_EQ(fichier, (t.Racine / "x" / "Ecole_poste-a_FICHIER.SAV").string());
  EXPECT_EQ(Fichiers(t.Racine), std::vector<std::string>{"x/Ecole_poste-a_FICHIER.SAV"});
  EXPECT_TRUE(fs::is_empty(t.Racine / "x" / "Ecole_poste-a_MEMOIRE.SAV"));
  EXPECT_EQ(t.Liste->PremierRangLibre(), 1);
}

TEST(CommandeVerificationBases, RepertoiresRefuses) {
  TComparaisonEssai t;
  fs::create_directories(t.Dossier / "dehors");
  fs::create_symlink(t.Dossier / "dehors", t.Racine / "lien");
  for (const std::string& repertoire : {std::string("../x"), std::string("a/../../x"), (t.Dossier / "abs").string(),
                                        std::string("lien/y"), std::string("")}) {
    TRef<IResultat> resultat = t.Demander(repertoire, true);
    ASSERT_TRUE(resultat) << repertoire;
    EXPECT_TRUE(resultat->EstErreur()) << repertoire;
    TCommandeEnregistrerBaseClientEtServeur commande(0, repertoire, kCopieMemoire);
    commande.Executer();
    ASSERT_TRUE(commande.GetResultat()) << repertoire;
    EXPECT_TRUE(commande.FFichierEcrit.empty()) << repertoire;
  }
  EXPECT_TRUE(Fichiers(t.Dossier / "dehors").empty());
  EXPECT_FALSE(fs::exists(t.Dossier / "x"));
  EXPECT_FALSE(fs::exists(t.Dossier / "abs"));
  EXPECT_TRUE(Fichiers(t.Racine).empty());
}

TEST(CommandeVerificationBases, DossierInutilisableVersTemporairePrive) {
  TComparaisonEssai t;
  const fs::path prive = plateforme::DossierTemporairePrive();
  ASSERT_FALSE(prive.empty());
  EXPECT_EQ(Mode(prive), 0700u);
  SetNomMachineComparaison("poste-essai-temporaire");
  const fs::path memoireAttendu = prive / "Ecole_poste-essai-temporaire_MEMOIRE.SAV";
  const fs::path fichierAttendu = prive / "Ecole_poste-essai-temporaire_FICHIER.SAV";
  // A file where the folder should be, then a root that may not be written, then no root at all.
  { std::ofstream(t.Racine / "occupe") << "x"; }
  struct TCas {
    const char* Nom;
    std::function<void()> Preparer;
    std::string Repertoire;
  };
  const bool root = ::geteuid() == 0;
  std::vector<TCas> cas{{"fichier à la place", [] {}, "occupe/sous"},
                        {"sans racine", [] { SetRacineComparaisonBases(""); }, "a"}};
  if (!root)
    cas.insert(cas.begin() + 1,
               {"racine en lecture seule",
                [&] { fs::permissions(t.Racine, fs::perms::owner_read | fs::perms::owner_exec); }, "b"});
  for (const TCas& c : cas) {
    c.Preparer();
    std::string memoire, fichier;
    EXPECT_TRUE(SansErreur(t.Demander(c.Repertoire, true, &memoire, &fichier))) << c.Nom;
    EXPECT_EQ(memoire, memoireAttendu.string()) << c.Nom;
    EXPECT_EQ(fichier, fichierAttendu.string()) << c.Nom;
    EXPECT_EQ(Mode(memoireAttendu), 0600u) << c.Nom;
    EXPECT_EQ(Contenu(fichierAttendu), Contenu(memoireAttendu)) << c.Nom;
    fs::remove(memoireAttendu);
    fs::remove(fichierAttendu);
  }
  fs::permissions(t.Racine, fs::perms::owner_all);
  EXPECT_EQ(Fichiers(t.Racine), std::vector<std::string>{"occupe"});
}

TEST(CommandeVerificationBases, CommandeRangEtGenre) {
  TComparaisonEssai t;
  struct TCas {
    int32_t Rang;
    std::string Genre;
  };
  for (const TCas& c : {TCas{1, kCopieMemoire}, TCas{-1, kCopieMemoire}, TCas{9, kCopieMemoire}, TCas{0, "AUTRE"},
                        TCas{0, "../MEMOIRE"}}) {
    TCommandeEnregistrerBaseClientEtServeur commande(c.Rang, "r", c.Genre);
    commande.Executer();
    ASSERT_TRUE(commande.GetResultat()) << c.Rang << c.Genre;
    EXPECT_TRUE(commande.GetResultat()->EstErreur()) << c.Rang << c.Genre;
  }
  EXPECT_TRUE(Fichiers(t.Racine).empty());
  // A machine name cannot carry a separator into the file name.
  SetNomMachineComparaison("a/../b");
  TCommandeEnregistrerBaseClientEtServeur commande(0, "r", kCopieMemoire);
  commande.Executer();
  EXPECT_TRUE(SansErreur(commande.GetResultat()));
  EXPECT_EQ(Fichiers(t.Racine), std::vector<std::string>{"r/Ecole_a_.._b_MEMOIRE.SAV"});
}

TEST(CommandeVerificationBases, ReserveAUnAdministrateurConnecte) {
  struct TCas {
    const char* Login;
    const char* MotDePasse;
    bool Admis;
  };
  for (const TCas& c :
       {TCas{"modif", "modif", false}, TCas{"consult", "lecture", false}, TCas{"SPR", "secret", true}}) {
    TComparaisonEssai t;
    TBancOrdres b(c.Login, c.MotDePasse);
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, b.Banc.Serveur.get());
    TSingletonDictionnaireExtensions::AjouterExtension(ISourceUtilisateurs::IID, b.Banc.Source.get());
    auto ordre = b.Ordre<TOrdreDemanderEnregistrementBaseClientEtServeur>();
    ordre->FRepertoire = "r";
    ordre->FAvecFichier = true;
    TRef<IResultat> resultat;
    try {
      ordre->Envoyer(false, 0);
      resultat = ordre->GetResultat();
    } catch (const std::exception& e) {
      resultat = CreerErreur(e.what());
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(ISourceUtilisateurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
    if (c.Admis) {
      EXPECT_TRUE(SansErreur(resultat)) << c.Login;
      EXPECT_EQ(Fichiers(t.Racine),
                (std::vector<std::string>{"r/Ecole_poste-a_FICHIER.SAV", "r/Ecole_poste-a_MEMOIRE.SAV"}));
    } else {
      ASSERT_TRUE(resultat) << c.Login;
      EXPECT_TRUE(resultat->EstErreur()) << c.Login;
      EXPECT_NE(resultat->GetTexte().find("administrateur"), std::string::npos) << resultat->GetTexte();
      EXPECT_TRUE(Fichiers(t.Racine).empty()) << c.Login;
    }
  }
}

TEST(CommandeVerificationBases, OctetsEtDateDuJour) {
  InitialiserCommandeVerificationBases();
  TCommandeEnregistrerBaseClientEtServeur commande(2, "d", kCopieFichier);
  std::vector<uint8_t> attendu{39, 0, 0, 0};
  for (char c : std::string_view("TCOMMANDEENREGISTRERBASECLIENTETSERVEUR")) attendu.push_back(static_cast<uint8_t>(c));
  for (uint8_t o : std::initializer_list<uint8_t>{0, 2, 0, 0, 0, 1, 0, 0, 0, 'd', 7, 0, 0, 0}) attendu.push_back(o);
  for (char c : std::string_view("FICHIER")) attendu.push_back(static_cast<uint8_t>(c));
  EXPECT_EQ(TCanalOrdres::EcrireRequete(commande), attendu);

  TOrdreDemanderEnregistrementBaseClientEtServeur ordre("comparaisons", nullptr, true);
  ASSERT_EQ(ordre.FRepertoire.size(), std::string("comparaisons/yyyy-mm-dd").size());
  EXPECT_EQ(ordre.FRepertoire.substr(0, 13), "comparaisons/");
  const std::string date = ordre.FRepertoire.substr(13);
  EXPECT_TRUE(date[4] == '-' && date[7] == '-') << date;
  std::vector<uint8_t> requete{47, 0, 0, 0};
  for (char c : std::string_view("TORDREDEMANDERENREGISTREMENTBASECLIENTETSERVEUR"))
    requete.push_back(static_cast<uint8_t>(c));
  requete.push_back(1);
  for (uint8_t o : std::initializer_list<uint8_t>{23, 0, 0, 0}) requete.push_back(o);
  for (char c : ordre.FRepertoire) requete.push_back(static_cast<uint8_t>(c));
  requete.push_back(1);
  EXPECT_EQ(TCanalOrdres::EcrireRequete(ordre), requete);
}

}  // namespace
}  // namespace korvo::tests
