// The write paths of the base file under faults, through the file seam: every call of a full write and of an
// append failed in turn, and a thousand power losses at random points of appends and full writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "InjecteursFichiers.h"
#include "ResultatsEssai.h"
#include "bases/moteur/EcritureParMorceaux.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo::tests {
namespace {

void Transaction(TBaseCompteurs& base, const std::vector<int32_t>& valeurs) {
  std::vector<TypeCommandeSerialisee> commandes;
  for (int32_t v : valeurs) {
    TCommandeAjout commande(base.Un, v);
    EXPECT_TRUE(SansErreur(base.Un->AppliquerCommande(&commande)));
    commandes.push_back(base.CommandesModifications().SerialiserCommande(&commande));
  }
  base.EcrireCommandes(commandes);
}

// The values a file reads as ("UN", -1, then "DEUX"), and the text of the error that stops its reading.
std::vector<int32_t> Relire(const std::string& chemin, std::string& erreur) {
  TBaseCompteurs relue;
  try {
    if (TRef<IResultat> erreurs = relue.LireFichier(chemin, GOF_LectureSeule)) erreur = erreurs->GetTexte();
  } catch (const Exception& e) {
    erreur = e.Message();
  }
  std::vector<int32_t> valeurs = relue.Un->Valeurs;
  valeurs.push_back(-1);
  valeurs.insert(valeurs.end(), relue.Deux->Valeurs.begin(), relue.Deux->Valeurs.end());
  return valeurs;
}

// A base "UN" = {1, 2} with one appended command, as it stands before the operation of a case.
std::vector<uint8_t> FichierDeDepart(const std::string& chemin) {
  TBaseCompteurs base;
  base.Un->Valeurs = {1};
  EXPECT_TRUE(SansErreur(base.Creer(chemin)));
  Transaction(base, {2});
  return OctetsFichier(chemin);
}

struct CasPanne {
  const char* nom;
  std::function<void(std::vector<uint8_t>&)> preparer;  // changes the starting file
  std::function<void(TBaseCompteurs&)> operation;
  std::vector<int32_t> apres;
};

// Every call of each write path fails in turn: the failure is reported, the base still opens and holds what it held
// before or, once a full write's new file is renamed in place, what it holds after. An operation that reports
// success holds the new content.
TEST(PannesEcriture, ChaqueAppelEnPanneTourATour) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Pannes.zek").string();
  const std::vector<uint8_t> depart = FichierDeDepart(chemin);
  const CasPanne cas[] = {
      {"append of one command", nullptr, [](TBaseCompteurs& b) { Transaction(b, {3}); }, {1, 2, 3, -1}},
      {"append of three commands",
       nullptr,
       [](TBaseCompteurs& b) {
         Transaction(b, {3, 4, 5});
       },
       {1, 2, 3, 4, 5, -1}},
      {"append over a torn tail",
       [](std::vector<uint8_t>& o) {
         o.insert(o.end(), {3, 0, 0, 0, 'T', 'R'});
       },
       [](TBaseCompteurs& b) { Transaction(b, {3}); },
       {1, 2, 3, -1}},
      {"first append to a file of sub-version 2",
       [](std::vector<uint8_t>& o) {
         // The one record's sections, bare.
         const uint8_t motCle[] = {3, 0, 0, 0, 'T', 'R', 'S'};
         const auto debut = std::search(o.begin(), o.end(), std::begin(motCle), std::end(motCle));
         std::vector<uint8_t> ancien(o.begin(), debut);
         ancien.insert(ancien.end(), debut + kTailleEnteteTransaction, o.end() - kTailleFinTransaction);
         ancien[3] = 2;
         o = ancien;
       },
       [](TBaseCompteurs& b) { Transaction(b, {3}); },
       {1, 2, 3, -1}},
      {"full write",
       nullptr,
       [](TBaseCompteurs& b) {
         b.Deux->Valeurs = {9};
         EXPECT_TRUE(SansErreur(b.Ecrire()));
       },
       {1, 2, -1, 9}},
  };
  int pannes = 0;
  for (const CasPanne& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<uint8_t> initial = depart;
    if (c.preparer) c.preparer(initial);
    auto executer = [&](int appel, std::vector<std::string>* journal) {
      EcrireOctetsFichier(chemin, initial);
      TBaseCompteurs base;
      EXPECT_FALSE(base.LireFichier(chemin, GOF_LectureEcritureExclusive));
      EXPECT_EQ(base.Un->Valeurs, (std::vector<int32_t>{1, 2}));
      TPanneAppel panne(appel);
      bool echec = false;
      try {
        c.operation(base);
      } catch (const EExceptionEcritureFichier&) {
        echec = true;
      }
      if (journal) *journal = panne.Journal();
      return echec;
    };
    std::vector<std::string> appels;
    ASSERT_FALSE(executer(0, &appels));
    ASSERT_GE(appels.size(), 2u);
    int signalees = 0, ancienGarde = 0;
    for (int n = 1; n <= static_cast<int>(appels.size()); ++n) {
      SCOPED_TRACE("call " + std::to_string(n) + " (" + appels[static_cast<size_t>(n - 1)] + ")");
      const bool echec = executer(n, nullptr);
      signalees += echec;
      const bool apresRenommage =
          std::find(appels.begin(), appels.begin() + n - 1, "Renommer") != appels.begin() + n - 1;
      std::string erreur;
      const std::vector<int32_t> lues = Relire(chemin, erreur);
      EXPECT_EQ(erreur, "");
      const std::vector<int32_t> avant{1, 2, -1};
      ancienGarde += lues == avant;
      if (!echec)
        EXPECT_EQ(lues, c.apres);
      else
        EXPECT_TRUE(lues == avant || (apresRenommage && lues == c.apres)) << lues.size() << " values";
    }
    pannes += signalees;
    std::cout << c.nom << ": " << appels.size() << " calls failed in turn, " << signalees << " failures reported, "
              << ancienGarde << " left the previous base\n";
  }
  EXPECT_GT(pannes, 15);
}

// The other full writes of a base file (the creation of a base, a copy over an older file, a copy of the open base)
// under the same walk: each failure is reported; the target keeps its old content (or stays absent) or, once the new
// file is renamed in place, holds the whole new one; no temporary is left behind.
TEST(PannesEcriture, CreationsEtCopiesEnPanneTourATour) {
  DossierTemporaire dossier;
  const std::string source = (dossier / "Source.zek").string();
  const std::string cible = (dossier / "Cible.zek").string();
  FichierDeDepart(source);
  {
    TBaseCompteurs ancienne;
    ancienne.Un->Valeurs = {5};
    EXPECT_TRUE(SansErreur(ancienne.Creer(cible)));
  }
  const std::vector<uint8_t> ancienne = OctetsFichier(cible);
  TBaseCompteurs ouverte;
  EXPECT_FALSE(ouverte.LireFichier(source, GOF_LectureSeule));
  const struct {
    const char* nom;
    bool cibleExistante;
    std::function<bool()> operation;  // false (or a write error raised) when it reports a failure
  } cas[] = {
      {"creation of a new base", false,
       [&] {
         TBaseCompteurs base;
         base.Un->Valeurs = {1, 2};
         return SansErreur(base.Creer(cible));
       }},
      {"copy of the file over an older one", true, [&] { return CopierFichier(source, cible, true); }},
      {"copy of the open base over an older one", true, [&] { return SansErreur(ouverte.EcrireCopie(cible)); }},
  };
  const std::vector<int32_t> nouvelle{1, 2, -1}, avant{5, -1};
  int pannes = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto executer = [&](int appel, std::vector<std::string>* journal) {
      if (c.cibleExistante)
        EcrireOctetsFichier(cible, ancienne);
      else
        std::filesystem::remove(cible);
      TPanneAppel panne(appel);
      bool reussi = false;
      try {
        reussi = c.operation();
      } catch (const EExceptionEcritureFichier&) {
      }
      if (journal) *journal = panne.Journal();
      return !reussi;
    };
    std::vector<std::string> appels;
    ASSERT_FALSE(executer(0, &appels));
    ASSERT_GE(appels.size(), 4u);
    int signalees = 0;
    for (int n = 1; n <= static_cast<int>(appels.size()); ++n) {
      SCOPED_TRACE("call " + std::to_string(n) + " (" + appels[static_cast<size_t>(n - 1)] + ")");
      const bool echec = executer(n, nullptr);
      signalees += echec;
      const bool apresRenommage =
          std::find(appels.begin(), appels.begin() + n - 1, "Renommer") != appels.begin() + n - 1;
      for (const auto& e : std::filesystem::directory_iterator(dossier.Chemin()))
        EXPECT_TRUE(e.path() == source || e.path() == cible) << "left behind: " << e.path();
      if (!std::filesystem::exists(cible)) {
        EXPECT_TRUE(echec && !c.cibleExistante);
        continue;
      }
      std::string erreur;
      const std::vector<int32_t> lues = Relire(cible, erreur);
      EXPECT_EQ(erreur, "");
      if (!echec)
        EXPECT_EQ(lues, nouvelle);
      else
        EXPECT_TRUE((c.cibleExistante && lues == avant) || (apresRenommage && lues == nouvelle))
            << lues.size() << " values";
    }
    pannes += signalees;
    std::cout << c.nom << ": " << appels.size() << " calls failed in turn, " << signalees << " failures reported\n";
  }
  EXPECT_GT(pannes, 10);
}

// A copy written in small pieces (one write per data item and the header): each
// call failed in turn is reported and leaves the older target byte for byte (the new copy whole once renamed) and
// no temporary; the copy that completes holds the bytes of the base's image.
TEST(PannesEcriture, CopieEcriteParMorceauxEnPanneTourATour) {
  DossierTemporaire dossier;
  const std::string source = (dossier / "Source.zek").string();
  const std::string cible = (dossier / "Cible.zek").string();
  const std::vector<uint8_t> ancienne{'a', 'n', 'c', 'i', 'e', 'n', 'n', 'e'};
  TBaseCompteurs base;
  for (int32_t v = 0; v < 3000; ++v) base.Un->Valeurs.push_back(v);
  base.Deux->Valeurs = {7, 8, 9};
  ASSERT_TRUE(SansErreur(base.Creer(source)));
  TRef<IResultat> erreurs;
  const std::vector<uint8_t> image = base.EcrireDansOctets(erreurs);
  ASSERT_GT(image.size(), 12000u);
  const size_t morceaux = TailleMorceauxEcriture();
  DefinirTailleMorceauxEcriture(1);
  struct TRestaurer {
    size_t Taille;
    ~TRestaurer() { DefinirTailleMorceauxEcriture(Taille); }
  } restaurer{morceaux};
  auto executer = [&](int appel, std::vector<std::string>* journal) {
    EcrireOctetsFichier(cible, ancienne);
    TPanneAppel panne(appel);
    bool reussi = false;
    try {
      reussi = SansErreur(base.EcrireCopie(cible));
    } catch (const EExceptionEcritureFichier&) {
    }
    if (journal) *journal = panne.Journal();
    return !reussi;
  };
  std::vector<std::string> appels;
  ASSERT_FALSE(executer(0, &appels));
  EXPECT_EQ(OctetsFichier(cible), image);
  ASSERT_GE(std::count(appels.begin(), appels.end(), "Ecrire"), 3);
  for (int n = 1; n <= static_cast<int>(appels.size()); ++n) {
    const std::string& appel = appels[static_cast<size_t>(n - 1)];
    SCOPED_TRACE("call " + std::to_string(n) + " (" + appel + ")");
    EXPECT_TRUE(executer(n, nullptr));
    for (const auto& e : std::filesystem::directory_iterator(dossier.Chemin()))
      EXPECT_TRUE(e.path() == source || e.path() == cible) << "left behind: " << e.path();
    EXPECT_EQ(OctetsFichier(cible), appel == "ForcerDossier" ? image : ancienne);
  }
}

// Power losses at random points of a sequence of one- and many-command transactions and a full write: the base
// always opens, holds every transaction whose append returned, and of the one cut, all of it or nothing.
TEST(PannesEcriture, MilleCoupuresDeCourant) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Coupures.zek").string();
  const std::vector<uint8_t> depart = FichierDeDepart(chemin);
  // A full write is marked by an empty list.
  const std::vector<std::vector<int32_t>> etapes = {
      {10}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {}, {21}, {22, 23, 24, 25, 26, 27, 28, 29, 30, 31}, {32}, {},
      {33}};
  // Runs the steps with the power going at call `coupure` (0: never); answers the steps that returned.
  auto derouler = [&](uint64_t graine, int coupure, int* appels) {
    EcrireOctetsFichier(chemin, depart);
    size_t faites = 0;
    TCoupureCourant courant(graine);
    {
      TBaseCompteurs base;
      EXPECT_FALSE(base.LireFichier(chemin, GOF_LectureEcritureExclusive));
      courant.Armer(coupure);
      try {
        for (const auto& etape : etapes) {
          if (etape.empty())
            EXPECT_TRUE(SansErreur(base.Ecrire()));
          else
            Transaction(base, etape);
          ++faites;
        }
      } catch (const EExceptionEcritureFichier&) {
      }
      if (appels) *appels = courant.Appels();
    }
    courant.Appliquer();
    return faites;
  };
  int total = 0;
  ASSERT_EQ(derouler(0, 0, &total), etapes.size());
  ASSERT_GT(total, 20);
  std::mt19937 hasard(20261214);
  int coupees = 0, avecLaTransactionCoupee = 0;
  for (int essai = 0; essai < 1000; ++essai) {
    const int coupure = std::uniform_int_distribution<int>(1, total)(hasard);
    const size_t faites = derouler(hasard(), coupure, nullptr);
    std::vector<int32_t> avant{1, 2};
    for (size_t i = 0; i < faites; ++i) avant.insert(avant.end(), etapes[i].begin(), etapes[i].end());
    std::vector<int32_t> avec = avant;
    if (faites < etapes.size()) avec.insert(avec.end(), etapes[faites].begin(), etapes[faites].end());
    avant.push_back(-1);
    avec.push_back(-1);
    std::string erreur;
    const std::vector<int32_t> lues = Relire(chemin, erreur);
    ASSERT_EQ(erreur, "") << "essai " << essai << ", coupure " << coupure;
    ASSERT_TRUE(lues == avant || lues == avec) << "essai " << essai << ", coupure " << coupure << ", " << faites
                                               << " étapes faites, " << lues.size() << " valeurs lues";
    coupees += faites < etapes.size();
    avecLaTransactionCoupee += lues != avant;
  }
  std::cout << "power losses: " << coupees << ", the cut step found whole: " << avecLaTransactionCoupee
            << ", not at all: " << coupees - avecLaTransactionCoupee << "\n";
  // Both outcomes of a cut append happen.
  EXPECT_EQ(coupees, 1000);
  EXPECT_GT(avecLaTransactionCoupee, 10);
  EXPECT_LT(avecLaTransactionCoupee, 990);
}

}  // namespace
}  // namespace korvo::tests
