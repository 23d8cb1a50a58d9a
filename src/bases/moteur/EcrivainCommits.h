// TEcrivainCommits: the commit writer thread of a served base. The main loop hands it the sealed transaction
// records of its outermost commits; the thread appends every record waiting in one write and one flush (group
// commit), retries a failed batch once after reopening the file, and posts the sequence number now durable, or the
// failure, back to the main loop. It touches no table and no base: only the file, through the append it is given.
//
// Threads: Soumettre, Drainer, DernierSoumis, EnEchec and the destructor are main-thread calls; DernierDurable and
// Statistiques may be read from any thread. The append and the reopening run on the writer thread; the durable and
// failure callbacks run on the main loop, each in the order of the sequence numbers.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace korvo {

class TEcrivainCommits {
 public:
  // Writer thread: appends the bytes at the position and flushes them; raises on failure (nothing of a failed
  // append may stay readable: the file's append cuts it back).
  using TAjouter = std::function<void(const uint8_t* octets, size_t taille, int64_t position)>;
  // Writer thread: reopens the file before the retry; raises when it cannot.
  using TReouvrir = std::function<void()>;
  // Main loop: every commit up to the sequence number is durable.
  using TSurDurable = std::function<void(uint64_t sequence)>;
  // Main loop: a batch failed after its retry (the two failures' texts); nothing after the durable number will be
  // written. Once only.
  using TSurEchec = std::function<void(const std::string& premiere, const std::string& seconde)>;
  // Main loop: a batch failed once and its retry succeeded (the first failure's text).
  using TSurReprise = std::function<void(const std::string& premiere)>;
  // Writer thread, after a batch failed for good: cuts the file back to the batch's position, so that none of it
  // can be read back even if the append's own cut-back failed; raises when it cannot.
  using TAbandonner = std::function<void(int64_t position)>;

  struct TStatistiques {
    uint64_t Commits = 0;       // transaction records made durable
    uint64_t Lots = 0;          // writes, one flush each
    uint64_t PlusGrandLot = 0;  // records in the largest batch
    uint64_t Octets = 0;
    // "commits=…", "ecritures=…", "commits_par_ecriture=…", "plus_grand_lot=…", "octets=…", one per line: the
    // lines of a statistics file.
    std::string EnCleValeur() const;
  };

  TEcrivainCommits(TAjouter ajouter, TReouvrir reouvrir, TSurDurable surDurable, TSurEchec surEchec,
                   TSurReprise surReprise = {}, TAbandonner abandonner = {});
  // Waits for the records handed over, then stops the thread.
  ~TEcrivainCommits();
  TEcrivainCommits(const TEcrivainCommits&) = delete;
  TEcrivainCommits& operator=(const TEcrivainCommits&) = delete;

  // Hands a sealed record over, to be appended at `position` (the end of the record handed over before it, or of
  // the file). Answers its sequence number (from 1). After a failure, nothing is taken (answers 0).
  uint64_t Soumettre(std::vector<uint8_t> octets, int64_t position);
  // Waits, without running the loop, until every record handed over is durable or the writer failed; answers
  // false on failure. The callbacks of what it waited for are still posted.
  bool Drainer();

  uint64_t DernierSoumis() const { return FDernierSoumis; }
  uint64_t DernierDurable() const { return FDurable.load(std::memory_order_acquire); }
  bool EnEchec() const { return FEchec.load(std::memory_order_acquire); }
  // The two failures' texts of the failed batch (empty before).
  std::pair<std::string, std::string> TextesEchec() const;
  TStatistiques Statistiques() const;

 private:
  struct TEnregistrement {
    uint64_t Sequence;
    int64_t Position;
    std::vector<uint8_t> Octets;
  };
  void Boucle();
  // Writer thread: one batch of records contiguous in the file; false when it failed after its retry.
  bool EcrireLot(std::vector<TEnregistrement>& lot);
  void Poster(std::function<void()> tache);

  TAjouter FAjouter;
  TReouvrir FReouvrir;
  TSurDurable FSurDurable;
  TSurEchec FSurEchec;
  TSurReprise FSurReprise;
  TAbandonner FAbandonner;

  mutable std::mutex FVerrou;
  std::condition_variable FTravail;
  std::condition_variable FFini;
  std::deque<TEnregistrement> FFile;
  bool FEnEcriture = false;
  bool FArret = false;
  TStatistiques FStatistiques;
  std::pair<std::string, std::string> FTextesEchec;

  uint64_t FDernierSoumis = 0;
  std::atomic<uint64_t> FDurable{0};
  std::atomic<bool> FEchec{false};
  // Expires with the writer: a posted callback that runs later does nothing.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
  std::thread FThread;
};

}  // namespace korvo
