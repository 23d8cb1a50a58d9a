// The rollback journal of transactional collections: the inverse of each change, or one full backup of the old
// content per level, with nested levels that hand their entries to the enclosing level on commit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace korvo {

// The undo step an entry names.
enum TypeGenreRollback : uint8_t { opInsert = 0, opDel = 1, opMove = 2, opRestore = 3, opSet = 4 };

template <class V>
class TJournalRollback {
 public:
  struct TypeOpRollback {
    TypeGenreRollback Genre;
    int32_t Position;   // opRestore: the saved count
    int32_t Position2;  // opMove: where to move back to; opRestore: the saved array, -1 once consumed
    V Valeur;
  };
  struct TTransaction {
    size_t PrevOp;            // entries below this index belong to enclosing levels
    int64_t FullBackup = -1;  // index of this level's opRestore entry
  };

  void InitNewTrans() { FNiveaux.push_back({FOps.size(), -1}); }
  int32_t NbTrans() const { return static_cast<int32_t>(FNiveaux.size()); }
  int32_t NbBackups() const { return FNbBackups; }
  size_t NbOps() const { return FOps.size(); }
  bool Enregistre() const { return FNiveaux.back().FullBackup < 0; }
  void Enregistrer(TypeGenreRollback genre, int32_t position, V valeur, int32_t position2 = 0) {
    if (Enregistre()) FOps.push_back({genre, position, position2, valeur});
  }
  // Saves the whole old content for this level unless it already holds one; answers whether it was taken.
  bool SauvegardeComplete(std::vector<V>&& valeurs) {
    TTransaction& t = FNiveaux.back();
    if (t.FullBackup >= 0) return false;
    FSauvegardes.push_back(std::move(valeurs));
    t.FullBackup = static_cast<int64_t>(FOps.size());
    FOps.push_back({opRestore, static_cast<int32_t>(FSauvegardes.back().size()),
                    static_cast<int32_t>(FSauvegardes.size() - 1), V{}});
    ++FNbBackups;
    return true;
  }

  // Commit of a nested level: its full backup goes to the enclosing level when that one has none.
  void CommitNiveau() {
    TTransaction t = FNiveaux.back();
    FNiveaux.pop_back();
    if (t.FullBackup < 0) return;
    if (FNiveaux.back().FullBackup < 0)
      FNiveaux.back().FullBackup = t.FullBackup;
    else
      Consommer(FOps[static_cast<size_t>(t.FullBackup)]);
  }

  // Undoes the innermost level through the collection's undo step and restore step, then ends it.
  template <class Annuler, class Restaurer>
  void RollbackNiveau(Annuler&& annuler, Restaurer&& restaurer) {
    TTransaction& t = FNiveaux.back();
    if (t.FullBackup >= 0) FOps.resize(static_cast<size_t>(t.FullBackup) + 1);
    while (FOps.size() > t.PrevOp) {
      TypeOpRollback& op = FOps.back();
      if (op.Genre == opRestore) {
        if (op.Position2 >= 0) {
          restaurer(std::move(FSauvegardes[static_cast<size_t>(op.Position2)]));
          Consommer(op);
        }
        t.FullBackup = -1;
      } else {
        annuler(op);
      }
      FOps.pop_back();
    }
    FNiveaux.pop_back();
  }

 private:
  void Consommer(TypeOpRollback& op) {
    if (op.Position2 < 0) return;
    std::vector<V>().swap(FSauvegardes[static_cast<size_t>(op.Position2)]);
    op.Position2 = -1;
    op.Position = -1;
    --FNbBackups;
  }

  std::vector<TypeOpRollback> FOps;
  std::vector<TTransaction> FNiveaux;
  std::vector<std::vector<V>> FSauvegardes;
  int32_t FNbBackups = 0;
};

// Transaction levels of a collection: Derivee supplies AnnulerOperation(entry) and RestaurerTout(values).
template <class Derivee, class V>
class TTransactionnel {
 public:
  using TOp = typename TJournalRollback<V>::TypeOpRollback;

  void InitTrans() {
    if (!FJournal) FJournal = std::make_unique<TJournalRollback<V>>();
    FJournal->InitNewTrans();
  }
  void Commit() {
    if (!FJournal) return;
    if (FJournal->NbTrans() == 1)
      FJournal.reset();
    else
      FJournal->CommitNiveau();
  }
  void Rollback() {
    if (!FJournal) return;
    std::unique_ptr<TJournalRollback<V>> journal = std::move(FJournal);
    Derivee& soi = static_cast<Derivee&>(*this);
    journal->RollbackNiveau([&](const TOp& op) { soi.AnnulerOperation(op); },
                            [&](std::vector<V>&& valeurs) { soi.RestaurerTout(std::move(valeurs)); });
    if (journal->NbTrans() > 0) FJournal = std::move(journal);
  }
  int32_t NbTrans() const { return FJournal ? FJournal->NbTrans() : 0; }
  const TJournalRollback<V>* Journal() const { return FJournal.get(); }

 protected:
  void Noter(TypeGenreRollback genre, int32_t position, V valeur, int32_t position2 = 0) {
    if (FJournal) FJournal->Enregistrer(genre, position, valeur, position2);
  }
  // Hands the whole content to the journal before a clear; answers false when the content is simply dropped.
  bool SauverToutAvantVidage(std::vector<V>&& valeurs) {
    return FJournal && FJournal->SauvegardeComplete(std::move(valeurs));
  }

  std::unique_ptr<TJournalRollback<V>> FJournal;
};

}  // namespace korvo
