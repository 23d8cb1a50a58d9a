// Transaction records of the base file: damage in the middle refused with its place and never cut, a torn tail
// dropped with one journal line, inspection of a damaged base, files of the older sub-versions read and converted
// on their first append.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "ResultatsEssai.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo::tests {
namespace {

std::string TexteTransactions(const TRef<IResultat>& r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + e->GetTexte();
  return t;
}

// One transaction of commands appending the values to "UN", applied in memory first as a commit does.
void TransactionCompteurs(TBaseCompteurs& base, const std::vector<int32_t>& valeurs) {
  std::vector<TypeCommandeSerialisee> commandes;
  for (int32_t v : valeurs) {
    TCommandeAjout commande(base.Un, v);
    EXPECT_TRUE(SansErreur(base.Un->AppliquerCommande(&commande)));
    commandes.push_back(base.CommandesModifications().SerialiserCommande(&commande));
  }
  base.EcrireCommandes(commandes);
}

// The same bytes in the layout of sub-version 2: bare "CMD" sections, no transaction records.
std::vector<uint8_t> EnSousVersion2(const std::vector<uint8_t>& octets, int64_t debutCommandes) {
  std::vector<uint8_t> ancien(octets.begin(), octets.begin() + debutCommandes);
  ancien[3] = 2;
  for (int64_t p = debutCommandes; p < static_cast<int64_t>(octets.size());) {
    int64_t taille = 0;
    if (!TransactionEntiere(octets.data() + p, static_cast<int64_t>(octets.size()) - p, p, taille)) break;
    ancien.insert(ancien.end(), octets.begin() + p + kTailleEnteteTransaction,
                  octets.begin() + p + kTailleEnteteTransaction + taille);
    p += kTailleEnteteTransaction + taille + kTailleFinTransaction;
  }
  return ancien;
}

// A base of "UN" = {1, 2} and then transactions of one or two commands, each value once: the test file, the start
// of each transaction's record, and the values each one adds.
class TransactionsFichier : public ::testing::Test {
 protected:
  TransactionsFichier() {
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
  }
  ~TransactionsFichier() override { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }

  void Construire(int nombre) {
    TBaseCompteurs base;
    base.Un->Valeurs = {1, 2};
    EXPECT_TRUE(SansErreur(base.Creer(chemin)));
    debutCommandes = static_cast<int64_t>(std::filesystem::file_size(chemin));
    int32_t valeur = 3;
    for (int t = 0; t < nombre; ++t) {
      debuts.push_back(static_cast<int64_t>(std::filesystem::file_size(chemin)));
      std::vector<int32_t> valeurs{valeur++};
      if (t % 2) valeurs.push_back(valeur++);
      TransactionCompteurs(base, valeurs);
      ajouts.push_back(valeurs);
    }
    octets = OctetsFichier(chemin);
  }
  // The values of the transactions before number `t`.
  std::vector<int32_t> ValeursAvant(size_t t) const {
    std::vector<int32_t> v{1, 2};
    for (size_t i = 0; i < t; ++i) v.insert(v.end(), ajouts[i].begin(), ajouts[i].end());
    return v;
  }

  DossierTemporaire dossier;
  std::string chemin = (dossier / "Lycee.zek").string();
  TProprio<TJournauxEssai> journaux{korvo::Creer<TJournauxEssai>()};
  int64_t debutCommandes = 0;
  std::vector<int64_t> debuts;
  std::vector<std::vector<int32_t>> ajouts;
  std::vector<uint8_t> octets;
};

TEST_F(TransactionsFichier, UneTransactionParAjoutEnSousVersion3) {
  Construire(4);
  EXPECT_EQ(octets[3], kSousVersionFichierCourante);
  for (size_t t = 0; t < debuts.size(); ++t) {
    int64_t taille = 0;
    ASSERT_TRUE(TransactionEntiere(octets.data() + debuts[t], static_cast<int64_t>(octets.size()) - debuts[t],
                                   debuts[t], taille))
        << t;
    // The record's sections are the bytes of its commands, as they are broadcast: "CMD" first.
    EXPECT_EQ(octets[debuts[t] + kTailleEnteteTransaction + 4], 'C');
  }
  TBaseCompteurs relue;
  EXPECT_FALSE(relue.LireFichier(chemin, GOF_LectureSeule));
  EXPECT_EQ(relue.Un->Valeurs, ValeursAvant(4));
  EXPECT_EQ(relue.GetFichier()->TailleValide(), -1);
}

// Each damage, by place: in the first or a middle transaction it fails the opening with the file and the offset
// and leaves the file as it was, in any mode; in the last one it is a torn tail, dropped with one journal line.
TEST_F(TransactionsFichier, DommagesParChampEtParPlace) {
  Construire(40);
  struct Champ {
    const char* nom;
    int64_t decalage;  // from the record's start; negative: from its end
  };
  const Champ champs[] = {
      {"record keyword", 4},
      {"record size", 7},
      {"record position", 11},
      {"command keyword length", kTailleEnteteTransaction},
      {"command keyword", kTailleEnteteTransaction + 5},
      {"command size", kTailleEnteteTransaction + 7},
      {"command class name", kTailleEnteteTransaction + 11 + 4},
      {"command value", -kTailleFinTransaction - 1},
      {"checksum", -1},
  };
  const size_t places[] = {0, 20, debuts.size() - 1};
  for (size_t t : places) {
    const int64_t debut = debuts[t];
    const int64_t fin = t + 1 < debuts.size() ? debuts[t + 1] : static_cast<int64_t>(octets.size());
    for (const Champ& champ : champs) {
      SCOPED_TRACE(std::string(champ.nom) + " of transaction " + std::to_string(t));
      std::vector<uint8_t> abime = octets;
      abime[champ.decalage >= 0 ? debut + champ.decalage : fin + champ.decalage] ^= 0x5A;
      EcrireOctetsFichier(chemin, abime);
      journaux->Evenements.clear();
      if (t + 1 < debuts.size()) {
        for (TypeModeOuvertureFichier mode : {GOF_LectureSeule, GOF_LectureEcritureExclusive}) {
          TBaseCompteurs relue;
          try {
            (void)relue.LireFichier(chemin, mode);
            ADD_FAILURE() << "opened";
          } catch (const EExceptionLectureFichier& e) {
            const std::string texte = TexteTransactions(e.Resultat());
            EXPECT_NE(texte.find(chemin), std::string::npos) << texte;
            EXPECT_NE(texte.find("octet " + std::to_string(debut)), std::string::npos) << texte;
          }
        }
        EXPECT_EQ(OctetsFichier(chemin), abime) << "the file must stay byte-identical";
        EXPECT_TRUE(journaux->Evenements.empty());
      } else {
        TBaseCompteurs relue;
        EXPECT_FALSE(relue.LireFichier(chemin, GOF_LectureEcritureExclusive));
        EXPECT_EQ(relue.Un->Valeurs, ValeursAvant(t));
        EXPECT_EQ(relue.GetFichier()->TailleValide(), debut);
        ASSERT_EQ(journaux->Evenements.size(), 1u);
        EXPECT_NE(journaux->Evenements[0].Information.find(std::to_string(debut)), std::string::npos);
        // The next append takes the torn tail's place.
        TransactionCompteurs(relue, {1000});
        TBaseCompteurs apres;
        EXPECT_FALSE(apres.LireFichier(chemin, GOF_LectureSeule));
        std::vector<int32_t> attendues = ValeursAvant(t);
        attendues.push_back(1000);
        EXPECT_EQ(apres.Un->Valeurs, attendues);
      }
    }
  }
}

// A sector of zeros, and a length that points past the end of the file.
TEST_F(TransactionsFichier, SecteurNulEtLongueurAuDelaDeLaFin) {
  Construire(60);
  ASSERT_GT(octets.size(), 3 * 512u);
  const int64_t secteur = (debuts[10] / 512 + 1) * 512;  // a sector that starts inside the commands
  const size_t touchee =
      static_cast<size_t>(std::upper_bound(debuts.begin(), debuts.end(), secteur) - debuts.begin() - 1);
  const int64_t dernierSecteur = (static_cast<int64_t>(octets.size()) - 1) / 512 * 512;
  const size_t premiereDeLaFin =
      static_cast<size_t>(std::upper_bound(debuts.begin(), debuts.end(), dernierSecteur) - debuts.begin() - 1);
  auto longueur = [&](size_t t) {
    std::vector<uint8_t> abime = octets;
    abime[debuts[t] + 10] = 0x7F;  // the record's size: far past the end
    return abime;
  };
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
    size_t transaction;  // the first one not read
    bool refuse;
  };
  std::vector<uint8_t> nul = octets, nulALaFin = octets;
  std::fill(nul.begin() + secteur, nul.begin() + secteur + 512, 0);
  std::fill(nulALaFin.begin() + dernierSecteur, nulALaFin.end(), 0);
  for (const Cas& cas :
       {Cas{"zeroed sector", nul, touchee, true}, Cas{"zeroed last sector", nulALaFin, premiereDeLaFin, false},
        Cas{"length past the end", longueur(30), 30, true},
        Cas{"last length past the end", longueur(debuts.size() - 1), debuts.size() - 1, false}}) {
    SCOPED_TRACE(cas.nom);
    EcrireOctetsFichier(chemin, cas.octets);
    journaux->Evenements.clear();
    TBaseCompteurs relue;
    if (cas.refuse) {
      try {
        (void)relue.LireFichier(chemin, GOF_LectureEcritureExclusive);
        ADD_FAILURE() << "opened";
      } catch (const EExceptionLectureFichier& e) {
        EXPECT_NE(TexteTransactions(e.Resultat()).find("octet " + std::to_string(debuts[cas.transaction])),
                  std::string::npos)
            << TexteTransactions(e.Resultat());
      }
      EXPECT_EQ(OctetsFichier(chemin), cas.octets);
    } else {
      EXPECT_FALSE(relue.LireFichier(chemin, GOF_LectureEcritureExclusive));
      EXPECT_EQ(relue.Un->Valeurs, ValeursAvant(cas.transaction));
      EXPECT_EQ(journaux->Evenements.size(), 1u);
    }
  }
}

// A damaged base opened for inspection: what precedes the damage is read and can be copied; the file is never
// written.
TEST_F(TransactionsFichier, InspectionDUneBaseEndommagee) {
  Construire(10);
  std::vector<uint8_t> abime = octets;
  abime[debuts[4] + kTailleEnteteTransaction + 12] ^= 0x01;
  EcrireOctetsFichier(chemin, abime);
  TBaseCompteurs base;
  TRef<IResultat> erreurs = base.LireFichierPourInspection(chemin);
  EXPECT_NE(TexteTransactions(erreurs).find("octet " + std::to_string(debuts[4])), std::string::npos)
      << TexteTransactions(erreurs);
  EXPECT_TRUE(base.GetFichier()->EnInspection());
  EXPECT_EQ(base.GetFichier()->PositionDommage(), debuts[4]);
  EXPECT_EQ(base.Un->Valeurs, ValeursAvant(4));
  const std::string copie = (dossier / "Copie.zek").string();
  EXPECT_FALSE(base.EcrireCopie(copie));
  EXPECT_THROW(TransactionCompteurs(base, {500}), EExceptionEcritureFichier);
  EXPECT_THROW((void)base.Ecrire(), EExceptionEcritureFichier);
  EXPECT_EQ(OctetsFichier(chemin), abime);
  TBaseCompteurs exportee;
  EXPECT_FALSE(exportee.LireFichier(copie, GOF_LectureSeule));
  EXPECT_EQ(exportee.Un->Valeurs, ValeursAvant(4));
  // A reading that is no inspection writes again.
  TBaseCompteurs saine;
  EXPECT_FALSE(saine.LireFichier(copie, GOF_LectureEcriture));
  EXPECT_FALSE(saine.GetFichier()->EnInspection());
  TransactionCompteurs(saine, {500});
}

// Files of sub-version 2 (bare "CMD" sections) are read as before; their first append rewrites them once in the
// current sub-version, their commands framed in one transaction, then appends its own.
TEST_F(TransactionsFichier, SousVersion2LueEtConvertieAuPremierAjout) {
  Construire(6);
  const std::vector<uint8_t> ancien = EnSousVersion2(octets, debutCommandes);
  EcrireOctetsFichier(chemin, ancien);
  {
    TBaseCompteurs relue;
    EXPECT_FALSE(relue.LireFichier(chemin, GOF_LectureEcritureExclusive));
    EXPECT_EQ(relue.Un->Valeurs, ValeursAvant(6));
    TransactionCompteurs(relue, {100, 101});
  }
  const std::vector<uint8_t> converti = OctetsFichier(chemin);
  EXPECT_EQ(converti[3], kSousVersionFichierCourante);
  int64_t taille = 0;
  ASSERT_TRUE(TransactionEntiere(converti.data() + debutCommandes,
                                 static_cast<int64_t>(converti.size()) - debutCommandes, debutCommandes, taille));
  EXPECT_EQ(taille, static_cast<int64_t>(ancien.size()) - debutCommandes);
  TBaseCompteurs apres;
  EXPECT_FALSE(apres.LireFichier(chemin, GOF_LectureSeule));
  std::vector<int32_t> attendues = ValeursAvant(6);
  attendues.insert(attendues.end(), {100, 101});
  EXPECT_EQ(apres.Un->Valeurs, attendues);
}

// In sub-version 2, a command cut short or an append whose first keyword is still zeros is a torn tail; an
// unreadable section that whole ones follow is damage.
TEST_F(TransactionsFichier, SousVersion2FinDechireeOuDommage) {
  Construire(7);  // the last transaction has one command
  const std::vector<uint8_t> ancien = EnSousVersion2(octets, debutCommandes);
  // The section of the last transaction in the older layout.
  const int64_t derniere = static_cast<int64_t>(ancien.size()) - (static_cast<int64_t>(octets.size()) - debuts.back() -
                                                                  kTailleEnteteTransaction - kTailleFinTransaction);
  std::vector<uint8_t> coupe(ancien.begin(), ancien.end() - 3);
  std::vector<uint8_t> retenu = ancien;
  std::fill_n(retenu.begin() + derniere, kTailleMotCleCommande, 0);
  std::vector<uint8_t> abime = ancien;
  abime[debutCommandes + 5] ^= 0x20;  // the keyword of the first command
  for (const auto& [nom, image, dommage] :
       {std::tuple{"cut short", coupe, false}, std::tuple{"keyword held back", retenu, false},
        std::tuple{"damaged first keyword", abime, true}}) {
    SCOPED_TRACE(nom);
    EcrireOctetsFichier(chemin, image);
    TBaseCompteurs relue;
    if (dommage) {
      EXPECT_THROW((void)relue.LireFichier(chemin, GOF_LectureEcritureExclusive), EExceptionLectureFichier);
      EXPECT_EQ(OctetsFichier(chemin), image);
    } else {
      EXPECT_FALSE(relue.LireFichier(chemin, GOF_LectureEcritureExclusive));
      EXPECT_EQ(relue.Un->Valeurs, ValeursAvant(6));
      EXPECT_EQ(relue.GetFichier()->TailleValide(), derniere);
    }
  }
}

}  // namespace
}  // namespace korvo::tests
