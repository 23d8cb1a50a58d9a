// The external-file actions and the base transactions: a rollback undoes the files created, renamed and set aside;
// a commit deletes the set-aside files once it is on disk; nested transactions; the journal of pending actions, its
// failures, and its taking up after a process killed between an action and its commit.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "RegistreFichiersExternesEssai.h"
#include "bases/CheminConfine.h"
#include "bases/I_SuiviCommitsDurables.h"
#include "bases/JournalFichiersExternes.h"
#include "bases/ServiceFichierExterne.h"
#include "platform/RemplacementFichier.h"
#include "tables/TransactionBaseMemoire.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

// Base transactions without tables; the commits' durability is what the test says.
class TTransactionsEssai : public TObjetInterfacable, public virtual IBaseTrans, public ISuiviCommitsDurables {
  KORVO_CLASSE(TTransactionsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IBaseTrans)
 public:
  TTransactionsEssai() : TObjetInterfacable(false) {}
  TRef<ITransactionBase> CreerTransaction(bool simulation) override {
    return TRef<ITransactionBase>(CreerRef<TTransactionBaseMemoire>(this, simulation, nullptr));
  }
  TRef<ITransactionBase> GetTransactionCourante() override { return FCourante; }
  bool SetTransactionCourante(ITransactionBase* transaction) override {
    FCourante = TRef<ITransactionBase>(transaction);
    return true;
  }
  bool EnSimulation() override { return false; }
  TGestionnaireInvocateursMultiples* GetInvocateurs() override { return &FInvocateurs; }
  void EntrerSimulation() override {}
  void SortirSimulation() override {}

  uint64_t DernierCommit() const override { return Dernier; }
  uint64_t DernierCommitDurable() const override { return Durable; }
  bool CommitsEnEchec() const override { return false; }
  uint64_t AbonnerDurabilite(TRappel rappel) override {
    Abonnes.emplace(++DernierAbonnement, std::move(rappel));
    return DernierAbonnement;
  }
  void DesabonnerDurabilite(uint64_t abonnement) override { Abonnes.erase(abonnement); }
  // As the writer tells it.
  void Signaler(uint64_t durable, bool echec) {
    Durable = durable;
    std::vector<uint64_t> numeros;
    for (const auto& [numero, rappel] : Abonnes) numeros.push_back(numero);
    for (uint64_t numero : numeros)
      if (auto a = Abonnes.find(numero); a != Abonnes.end()) {
        TRappel rappel = a->second;
        rappel(durable, echec);
      }
  }

  uint64_t Dernier = 0;
  uint64_t Durable = 0;
  std::map<uint64_t, TRappel> Abonnes;
  uint64_t DernierAbonnement = 0;

 private:
  TRef<ITransactionBase> FCourante;
  TGestionnaireInvocateursMultiples FInvocateurs;
};

std::string TexteFichierExterne(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

std::vector<std::string> NomsDossier(const fs::path& dossier) {
  std::vector<std::string> noms;
  if (fs::exists(dossier))
    for (const auto& e : fs::recursive_directory_iterator(dossier))
      if (!e.is_directory()) noms.push_back(fs::relative(e.path(), dossier).string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

class FichiersExternesTransactions : public ::testing::Test {
 protected:
  FichiersExternesTransactions() {
    registre.Racines[GFE_LettreType] = Racine().string();
    registre.Journal = (dossier / "base").string();
    registre.Base = &transactions;
  }
  ~FichiersExternesTransactions() override { plateforme::DefinirInterruptionRemplacement(nullptr); }
  uint32_t Creer(std::string_view relatif, std::string_view contenu, uint32_t genre = GFE_LettreType) {
    TMemoryStream f;
    f.WriteBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
    uint32_t numero = 0;
    service->CreerFichier(relatif, genre, f, numero);
    return numero;
  }
  void Remplacer(uint32_t numero, std::string_view contenu, bool fichierSeulement = false) {
    TMemoryStream f;
    f.WriteBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
    service->ModifierFichier(numero, f, fichierSeulement);
  }
  static std::string Checksum(std::string_view contenu) {
    return EmpreinteSha256EnHexa(CalculerEmpreinteSha256(contenu.data(), contenu.size()));
  }
  // The service of the next opening.
  TRef<TServiceFichierExterne> Nouveau() {
    return TRef<TServiceFichierExterne>(korvo::CreerRef<TServiceFichierExterneServeur>(&registre));
  }
  fs::path Racine() const { return dossier / "base" / "LettreType"; }
  fs::path Journal() const { return dossier / "base" / kNomJournalFichiersExternes; }

  DossierTemporaire dossier;
  TTransactionsEssai transactions;
  TRegistreEssai registre;
  TRef<TServiceFichierExterne> service{korvo::CreerRef<TServiceFichierExterneServeur>(&registre)};
};

// A call that wrote, renamed and set aside files, then failed: its transaction's rollback puts the disk back.
TEST_F(FichiersExternesTransactions, UnRollbackDefaitLesActionsDuPlusRecentAuPlusAncien) {
  const uint32_t a = Creer("a.odt", "A");
  const uint32_t b = Creer("b.odt", "B");
  EXPECT_FALSE(fs::exists(Journal()));  // settled at once outside a transaction
  TRef<ITransactionBase> t = transactions.CreerTransaction(false);
  Creer("nouveau.odt", "N");
  service->ModifierNomFichier(a, "classe/a2.odt");
  service->SupprimerFichier(b, false);
  // The new path is taken again by the file set aside's own path, then everything is undone.
  service->ModifierNomFichier(a, "b.odt");
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"b.odt", "b.odt.suppression", "nouveau.odt"}));
  EXPECT_TRUE(fs::exists(Journal()));
  EXPECT_EQ(service->ActionsEnAttente(), 4u);
  t->Rollback();
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt", "b.odt"}));
  EXPECT_EQ(TexteFichierExterne(Racine() / "a.odt"), "A");
  EXPECT_EQ(TexteFichierExterne(Racine() / "b.odt"), "B");
  EXPECT_EQ(service->ActionsEnAttente(), 0u);
  EXPECT_FALSE(fs::exists(Journal()));
}

// A committed deletion removes the file at the commit, not before; a rolled-back one keeps it.
TEST_F(FichiersExternesTransactions, UneSuppressionNEffaceLeFichierQuAuCommit) {
  const uint32_t a = Creer("a.odt", "A");
  const uint32_t b = Creer("b.odt", "B");
  TRef<ITransactionBase> t = transactions.CreerTransaction(false);
  service->SupprimerFichier(a, false);
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt.suppression", "b.odt"}));
  t->Commit();
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"b.odt"}));
  EXPECT_FALSE(fs::exists(Journal()));

  t = transactions.CreerTransaction(false);
  service->SupprimerFichier(b, false);
  t->Rollback();
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"b.odt"}));
  EXPECT_EQ(TexteFichierExterne(Racine() / "b.odt"), "B");
  EXPECT_FALSE(fs::exists(Journal()));
}

// An inner commit hands its actions to the enclosing transaction, which decides; an inner rollback undoes only its
// own.
TEST_F(FichiersExternesTransactions, LesTransactionsImbriqueesSuiventLaPlusExterieure) {
  const uint32_t a = Creer("a.odt", "A");
  const TypeEnregistrementFichierExterne ligne = registre.Lignes.at(a);
  TRef<ITransactionBase> t = transactions.CreerTransaction(false);
  Creer("externe.odt", "E");
  TRef<ITransactionBase> interieure = t->CreerTransaction();
  Creer("interieure.odt", "I");
  service->SupprimerFichier(a, false);
  interieure->Commit();
  // Still set aside: the outermost transaction has not committed.
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt.suppression", "externe.odt", "interieure.odt"}));
  TRef<ITransactionBase> annulee = t->CreerTransaction();
  Creer("annulee.odt", "X");
  annulee->Rollback();
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt.suppression", "externe.odt", "interieure.odt"}));
  t->Rollback();
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt"}));
  EXPECT_FALSE(fs::exists(Journal()));
  registre.Lignes[a] = ligne;  // the double's rows do not follow the transactions

  t = transactions.CreerTransaction(false);
  interieure = t->CreerTransaction();
  Creer("garde.odt", "G");
  service->SupprimerFichier(a, false);
  interieure->Commit();
  t->Commit();
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"garde.odt"}));
  EXPECT_EQ(service->ActionsEnAttente(), 0u);
  EXPECT_FALSE(fs::exists(Journal()));
}

// A commit handed to the commit writer deletes its set-aside files once on disk; a failed batch keeps them, and
// the journal, for the next opening.
TEST_F(FichiersExternesTransactions, LesFichiersMisDeCoteAttendentLeDisque) {
  const uint32_t a = Creer("a.odt", "A");
  const uint32_t b = Creer("b.odt", "B");
  transactions.Dernier = 1;  // the commit below is written later
  TRef<ITransactionBase> t = transactions.CreerTransaction(false);
  service->SupprimerFichier(a, false);
  t->Commit();
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt.suppression", "b.odt"}));
  EXPECT_EQ(service->ActionsEnAttente(), 1u);
  transactions.Signaler(1, false);
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"b.odt"}));
  EXPECT_TRUE(transactions.Abonnes.empty());
  EXPECT_FALSE(fs::exists(Journal()));

  transactions.Dernier = 2;
  t = transactions.CreerTransaction(false);
  service->SupprimerFichier(b, false);
  t->Commit();
  transactions.Signaler(1, true);
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"b.odt.suppression"}));
  EXPECT_TRUE(fs::exists(Journal()));
}

// A journal that cannot be written stops the action before the disk or the rows change; an action that fails after
// its line is undone at once and the journal removed.
TEST_F(FichiersExternesTransactions, UnJournalImpossibleArreteLAction) {
  const uint32_t a = Creer("a.odt", "A");
  TRef<ITransactionBase> t = transactions.CreerTransaction(false);
  fs::create_directories(Journal() / "x");  // a folder in the journal's place
  EXPECT_ANY_THROW(Creer("b.odt", "B"));
  EXPECT_ANY_THROW(service->SupprimerFichier(a, false));
  EXPECT_ANY_THROW(service->ModifierNomFichier(a, "c.odt"));
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt"}));
  EXPECT_EQ(registre.Lignes.size(), 1u);
  EXPECT_EQ(registre.Lignes.at(a).CheminRelatif, "a.odt");
  EXPECT_EQ(service->ActionsEnAttente(), 0u);
  fs::remove_all(Journal());

  // The register refuses after the line is written.
  registre.Refuser = true;
  EXPECT_ANY_THROW(service->SupprimerFichier(a, false));
  EXPECT_ANY_THROW(service->ModifierNomFichier(a, "c.odt"));
  registre.Refuser = false;
  // The file cannot be written (a folder in its place).
  fs::create_directories(Racine() / "d.odt" / "x");
  EXPECT_ANY_THROW(Creer("d.odt", "D"));
  EXPECT_EQ(service->ActionsEnAttente(), 0u);
  EXPECT_FALSE(fs::exists(Journal()));
  t->Commit();
  EXPECT_EQ(NomsDossier(Racine()), std::vector<std::string>{"a.odt"});
}

// A process killed between its actions and their commit: the next opening puts the set-aside file back and the
// renamed file at its former path, and reports (never deletes) the file no row names.
TEST_F(FichiersExternesTransactions, UnProcessusTueAvantLeCommitEstReprisALOuverture) {
  const uint32_t a = Creer("a.odt", "A");
  const uint32_t b = Creer("b.odt", "B");
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    TRef<ITransactionBase> t = transactions.CreerTransaction(false);
    service->ModifierNomFichier(b, "classe/b2.odt");
    Creer("nouveau.odt", "N");
    service->SupprimerFichier(a, false);
    ::raise(SIGKILL);
  }
  int statut = 0;
  ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
  ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt.suppression", "classe/b2.odt", "nouveau.odt"}));
  ASSERT_TRUE(fs::exists(Journal()));

  // The rows as the base file keeps them: the transaction never committed.
  TRef<TServiceFichierExterne> apres = Nouveau();
  const std::vector<std::string> constats = apres->ReprendreJournal();
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt", "b.odt", "nouveau.odt"}));
  EXPECT_EQ(TexteFichierExterne(Racine() / "a.odt"), "A");
  EXPECT_EQ(TexteFichierExterne(Racine() / "b.odt"), "B");
  ASSERT_EQ(constats.size(), 3u);
  EXPECT_NE(constats[0].find("a.odt"), std::string::npos) << constats[0];
  EXPECT_NE(constats[1].find("nouveau.odt"), std::string::npos) << constats[1];
  EXPECT_NE(constats[1].find("aucune ligne"), std::string::npos) << constats[1];
  EXPECT_NE(constats[2].find("b2.odt"), std::string::npos) << constats[2];
  EXPECT_FALSE(fs::exists(Journal()));
  EXPECT_TRUE(apres->ReprendreJournal().empty());
}

// A process killed after its commit reached the disk but before the set-aside file was deleted: with the commit
// marked, the deletion is finished; unmarked, the file is put back and reported, never deleted.
TEST_F(FichiersExternesTransactions, UnProcessusTueApresLeCommitNePerdRien) {
  const uint32_t a = Creer("a.odt", "A");
  transactions.Dernier = 1;  // the commit stays on its way to the disk
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    TRef<ITransactionBase> t = transactions.CreerTransaction(false);
    service->SupprimerFichier(a, false);
    t->Commit();
    ::raise(SIGKILL);
  }
  int statut = 0;
  ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
  ASSERT_TRUE(WIFSIGNALED(statut));
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt.suppression"}));
  // The base file has the commit: no row names the file any more.
  registre.Lignes.erase(a);
  const std::string journal = TexteFichierExterne(Journal());
  const std::vector<std::string> constats = Nouveau()->ReprendreJournal();
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt"}));
  ASSERT_EQ(constats.size(), 1u);
  EXPECT_NE(constats[0].find("aucune ligne"), std::string::npos) << constats[0];

  // The same journal with its commit marked.
  fs::rename(Racine() / "a.odt", Racine() / "a.odt.suppression");
  const std::string transaction = journal.substr(2, journal.find('\t', 2) - 2);
  std::ofstream(Journal(), std::ios::binary) << journal << "V\t" << transaction << "\n";
  EXPECT_TRUE(Nouveau()->ReprendreJournal().empty());
  EXPECT_TRUE(NomsDossier(Racine()).empty());
  EXPECT_FALSE(fs::exists(Journal()));
}

// A replaced content belongs to the transaction too: a rollback puts the former content back (row changed or not),
// a commit drops it once on disk; twice in one transaction, the first content comes back.
TEST_F(FichiersExternesTransactions, UnRemplacementSuitLaTransaction) {
  for (const bool fichierSeulement : {false, true}) {
    SCOPED_TRACE(fichierSeulement);
    fs::remove_all(Racine());
    const uint32_t a = Creer("a.odt", "A");
    TRef<ITransactionBase> t = transactions.CreerTransaction(false);
    Remplacer(a, "A2", fichierSeulement);
    Remplacer(a, "A3", fichierSeulement);
    EXPECT_EQ(TexteFichierExterne(Racine() / "a.odt"), "A3");
    EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt", "a.odt.ancien", "a.odt.ancien1"}));
    EXPECT_EQ(registre.Lignes.at(a).Checksum, Checksum(fichierSeulement ? "A" : "A3"));
    t->Rollback();
    EXPECT_EQ(NomsDossier(Racine()), std::vector<std::string>{"a.odt"});
    EXPECT_EQ(TexteFichierExterne(Racine() / "a.odt"), "A");
    EXPECT_EQ(service->ActionsEnAttente(), 0u);
    EXPECT_FALSE(fs::exists(Journal()));

    // Committed, written later by the commit writer: the former content waits for the disk.
    transactions.Dernier = transactions.Durable + 1;
    t = transactions.CreerTransaction(false);
    Remplacer(a, "A4", fichierSeulement);
    t->Commit();
    EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt", "a.odt.ancien"}));
    transactions.Signaler(transactions.Dernier, false);
    EXPECT_EQ(NomsDossier(Racine()), std::vector<std::string>{"a.odt"});
    EXPECT_EQ(TexteFichierExterne(Racine() / "a.odt"), "A4");
    EXPECT_FALSE(fs::exists(Journal()));
    registre.Lignes.erase(a);
  }
  // Outside a transaction: settled at once. A row whose file is missing: the file written is removed on rollback.
  const uint32_t b = Creer("b.odt", "B");
  Remplacer(b, "B2");
  EXPECT_EQ(NomsDossier(Racine()), (std::vector<std::string>{"a.odt", "b.odt"}));
  fs::remove(Racine() / "b.odt");
  TRef<ITransactionBase> t = transactions.CreerTransaction(false);
  Remplacer(b, "B3");
  EXPECT_EQ(TexteFichierExterne(Racine() / "b.odt"), "B3");
  t->Rollback();
  EXPECT_EQ(NomsDossier(Racine()), std::vector<std::string>{"a.odt"});
}

// A replacement that fails (the register refuses, the new file cannot be put in place) leaves the file, the row and
// the disk as they were, nothing pending.
TEST_F(FichiersExternesTransactions, UnRemplacementEnEchecLaisseLeFichier) {
  const uint32_t a = Creer("a.odt", "A");
  TRef<ITransactionBase> t = transactions.CreerTransaction(false);
  registre.Refuser = true;
  EXPECT_ANY_THROW(Remplacer(a, "A2"));
  registre.Refuser = false;
  plateforme::DefinirInterruptionRemplacement([](const fs::path& temporaire) {
    fs::remove(temporaire);
    return true;
  });
  EXPECT_ANY_THROW(Remplacer(a, "A2"));
  EXPECT_ANY_THROW(Remplacer(a, "A2", true));
  plateforme::DefinirInterruptionRemplacement(nullptr);
  EXPECT_EQ(NomsDossier(Racine()), std::vector<std::string>{"a.odt"});
  EXPECT_EQ(TexteFichierExterne(Racine() / "a.odt"), "A");
  EXPECT_EQ(registre.Lignes.at(a).Checksum, Checksum("A"));
  EXPECT_EQ(service->ActionsEnAttente(), 0u);
  EXPECT_FALSE(fs::exists(Journal()));
  // A journal that cannot be written: nothing done.
  fs::create_directories(Journal() / "x");
  EXPECT_ANY_THROW(Remplacer(a, "A2"));
  EXPECT_EQ(NomsDossier(Racine()), std::vector<std::string>{"a.odt"});
  EXPECT_EQ(TexteFichierExterne(Racine() / "a.odt"), "A");
  t->Commit();
}

// A process killed around a replacement: the next opening puts the former content back unless the base's row has the
// new content's checksum (the commit reached the base file before its mark); a replacement cut before its file was
// put in place leaves the former content, and its temporary file is removed.
TEST_F(FichiersExternesTransactions, UnRemplacementInterrompuEstReprisALOuverture) {
  struct Cas {
    const char* nom;
    bool commit;          // the child commits (not yet on disk: no mark)
    bool interrompu;      // killed inside the replacement, before the new file is in place
    bool ligneNouvelle;   // the base file has the replacement's row
    std::string contenu;  // the content after the next opening
    bool constat;
  };
  const std::vector<Cas> cas = {{"avant le commit", false, false, false, "A", true},
                                {"commit sans marque, ligne ancienne", true, false, false, "A", true},
                                {"commit sans marque, ligne nouvelle", true, false, true, "A2", true},
                                {"pendant l'écriture", false, true, false, "A", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::remove_all(dossier / "base");
    registre.Lignes.clear();
    const uint32_t a = Creer("a.odt", "A");
    transactions.Dernier = transactions.Durable + 1;  // a commit stays on its way to the disk
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      if (c.interrompu)
        plateforme::DefinirInterruptionRemplacement([](const fs::path&) {
          ::raise(SIGKILL);
          return true;
        });
      TRef<ITransactionBase> t = transactions.CreerTransaction(false);
      Remplacer(a, "A2");
      if (c.commit) t->Commit();
      ::raise(SIGKILL);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
    ASSERT_TRUE(fs::exists(Racine() / "a.odt.ancien"));
    ASSERT_TRUE(fs::exists(Journal()));
    registre.Lignes.at(a).Checksum = Checksum(c.ligneNouvelle ? "A2" : "A");
    const std::vector<std::string> constats = Nouveau()->ReprendreJournal();
    EXPECT_EQ(TexteFichierExterne(Racine() / "a.odt"), c.contenu);
    EXPECT_FALSE(fs::exists(Racine() / "a.odt.ancien"));
    // The temporary file of the write cut short is removed and reported, never taken for the content.
    EXPECT_EQ(constats.size(), (c.constat ? 1u : 0u) + (c.interrompu ? 1u : 0u));
    if (c.interrompu)
      EXPECT_NE(constats.back().find("Fichier temporaire d'une écriture interrompue supprimé : "), std::string::npos)
          << constats.back();
    for (const auto& entree : fs::directory_iterator(Racine()))
      EXPECT_NE(entree.path().filename().string().rfind(".a.odt.", 0), 0u) << entree.path();
    EXPECT_FALSE(fs::exists(Journal()));
  }
  // With its commit marked, the replacement is finished whatever the row.
  fs::remove_all(dossier / "base");
  registre.Lignes.clear();
  const uint32_t a = Creer("a.odt", "A");
  fs::create_hard_link(Racine() / "a.odt", Racine() / "a.odt.ancien");
  std::ofstream(Racine() / "a.odt.tmp") << "A2";
  fs::rename(Racine() / "a.odt.tmp", Racine() / "a.odt");
  const std::string chemin = (Racine() / "a.odt").string();
  std::ofstream(Journal(), std::ios::binary) << "M\t5\t2\ta.odt\t" << chemin << "\t\t" << chemin << ".ancien\nV\t5\n";
  EXPECT_TRUE(Nouveau()->ReprendreJournal().empty());
  EXPECT_EQ(NomsDossier(Racine()), std::vector<std::string>{"a.odt"});
  EXPECT_EQ(TexteFichierExterne(Racine() / "a.odt"), "A2");
  EXPECT_EQ(registre.Lignes.at(a).Checksum, Checksum("A"));
}

// The journal's name and the names of the files set aside are refused to new files and renames, in every genre (in
// genres 5 and 8 the root is the folder of the journal itself); the refusal changes nothing.
TEST_F(FichiersExternesTransactions, LesNomsReservesSontRefuses) {
  registre.Racines[GFE_FormatImpressionPerso] = registre.Journal;
  const uint32_t a = Creer("a.odt", "A");
  struct Cas {
    std::string nom;
    bool reserve;
  };
  const std::vector<Cas> cas = {{".fichiersexternes.journal", true},
                                {"sous/.fichiersexternes.journal", true},
                                {"b.odt.suppression", true},
                                {"b.odt.suppression12", true},
                                {"b\\c.odt.ancien", true},
                                {"c.ancien3", true},
                                {"b.odt.suppressionA", false},
                                {"suppression.odt", false},
                                {".fichiersexternes.journal.odt", false},
                                {"ancien.odt", false}};
  TRef<ITransactionBase> t = transactions.CreerTransaction(false);
  service->SupprimerFichier(a, false);  // a journal is open, with a file set aside
  const std::string journal = TexteFichierExterne(Journal());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string normalise;
    ASSERT_TRUE(NormaliserCheminRelatif(c.nom, normalise));
    EXPECT_EQ(TServiceFichierExterne::NomReserve(normalise), c.reserve);
    if (!c.reserve) continue;
    for (const uint32_t genre : {GFE_LettreType, GFE_FormatImpressionPerso}) {
      try {
        Creer(c.nom, "X", genre);
        ADD_FAILURE() << genre;
      } catch (const EResultat& e) {
        EXPECT_NE(e.Message().find("réservé"), std::string::npos) << e.Message();
      }
    }
  }
  EXPECT_EQ(TexteFichierExterne(Journal()), journal);
  EXPECT_EQ(registre.Lignes.size(), 0u);
  t->Rollback();
  EXPECT_EQ(NomsDossier(Racine()), std::vector<std::string>{"a.odt"});
  registre.Lignes[a] = {GFE_LettreType, "a.odt", 1, Checksum("A")};
  EXPECT_ANY_THROW(service->ModifierNomFichier(a, "a.odt.suppression"));
  EXPECT_ANY_THROW(service->ModifierNomFichier(a, "a.odt.ancien"));
  EXPECT_EQ(registre.Lignes.at(a).CheminRelatif, "a.odt");
  EXPECT_EQ(NomsDossier(Racine()), std::vector<std::string>{"a.odt"});
}

// The journal's own reading: transactions rolled back are skipped, an inner transaction follows the one it was
// handed to, a last line cut short is ignored, an unreadable line is reported with its number and keeps the journal.
TEST_F(FichiersExternesTransactions, LeJournalSeLitLigneALigne) {
  fs::create_directories(Racine());
  std::ofstream(Racine() / "x.odt.suppression") << "X";
  std::ofstream(Racine() / "y.odt.suppression") << "Y";
  const std::string x = (Racine() / "x.odt").string(), y = (Racine() / "y.odt").string();
  struct Cas {
    std::string journal;
    std::vector<std::string> fichiers;
    bool conserve;
  };
  const std::vector<Cas> cas = {
      // Rolled back: nothing left to do.
      {"S\t7\t2\tx.odt\t" + x + "\t\t" + x + ".suppression\nA\t7\n", {"x.odt.suppression", "y.odt.suppression"}, false},
      // Handed to 8, which committed: deleted.
      {"S\t7\t2\tx.odt\t" + x + "\t\t" + x + ".suppression\nP\t7\t8\nV\t8\nS\t9\t2\ty.odt\t" + y,
       {"y.odt.suppression"},
       false},
      // An unreadable line: reported, the rest settled, the journal kept.
      {"Z\t1\nS\t9\t2\ty.odt\t" + y + "\t\t" + y + ".suppression\n", {"y.odt"}, true}};
  for (const Cas& c : cas) {
    std::ofstream(Journal(), std::ios::binary | std::ios::trunc) << c.journal;
    const std::vector<std::string> constats =
        TJournalFichiersExternes(Journal().string()).Reprendre([](uint32_t, const std::string&) { return true; });
    EXPECT_EQ(NomsDossier(Racine()), c.fichiers) << c.journal;
    EXPECT_EQ(fs::exists(Journal()), c.conserve) << c.journal;
    if (c.conserve) {
      ASSERT_FALSE(constats.empty());
      EXPECT_NE(constats[0].find("ligne 1"), std::string::npos) << constats[0];
    }
  }
}

}  // namespace
}  // namespace korvo::tests
