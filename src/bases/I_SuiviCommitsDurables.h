// ISuiviCommitsDurables: what a served base tells of its commits' durability, so that the answers of the orders
// executed after a commit wait until that commit is on disk. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

namespace korvo {

class ISuiviCommitsDurables {
 public:
  // Called on the main loop when the durable number advances (after the broadcasts of the commits it covers), and
  // once with `echec` when a batch could not be written: no commit after `durable` will ever be.
  using TRappel = std::function<void(uint64_t durable, bool echec)>;

  // The sequence number of the last commit executed (0: none yet).
  virtual uint64_t DernierCommit() const = 0;
  // Every commit up to this number is on disk.
  virtual uint64_t DernierCommitDurable() const = 0;
  // True once a batch failed.
  virtual bool CommitsEnEchec() const = 0;
  // Answers the subscription's number (never 0).
  virtual uint64_t AbonnerDurabilite(TRappel rappel) = 0;
  virtual void DesabonnerDurabilite(uint64_t abonnement) = 0;

 protected:
  ~ISuiviCommitsDurables() = default;
};

}  // namespace korvo
