// TSuiviBaseServie: the base of rank 0 as the data server serves it, from its creation (the start-up base the state
// machine loads, or one the console opens in its place) to its release: its committed changes appended to its file
// as commands and broadcast (not while its file is read: what the reading adds is saved whole by the opener), group
// commit (the answers of the orders held until the commits before them are on disk), and with the test services when
// asked. A batch that cannot be written is handed to `surEchec` once (the base journalled it): the caller stops
// admitting orders and leaves without writing its memory over the file. The commit counters of each base go to the
// network journal when it leaves (and to the statistics file when one is named). Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace korvo {

class IListeNetBases;
class TAbonneurEvenementListeNetBase;
class TBaseXi;
class TCanalOrdres;
class TCommitsBaseServie;
class TNetBase;

struct TReglagesBaseServie {
  // Off: each commit flushed before its call returns (a baseline for the benchmarks).
  bool CommitGroupe = true;
  // Our test services in the served base's local list.
  bool ServiceEssai = false;
  // The commit counters written there (key=value lines) each time a served base leaves; none when empty.
  std::filesystem::path FichierStatistiques;
};

class TSuiviBaseServie {
 public:
  TSuiviBaseServie(IListeNetBases& liste, TCanalOrdres& canal, TReglagesBaseServie reglages,
                   std::function<void()> surEchec);
  ~TSuiviBaseServie();
  TSuiviBaseServie(const TSuiviBaseServie&) = delete;
  TSuiviBaseServie& operator=(const TSuiviBaseServie&) = delete;

  // A batch of a served base could not be written (this base or one before it).
  bool EnEchec() const;
  // The path of the served base's file; empty when none is followed.
  std::string CheminBase() const;
  // Told each served base (the one followed now at once) and nil when it leaves, before it is freed.
  void SetSurBaseServie(std::function<void(TBaseXi*)> surBase);

 private:
  void Suivre(TNetBase* base, TBaseXi* xi);
  void Lacher();

  TCanalOrdres& FCanal;
  TReglagesBaseServie FReglages;
  std::function<void()> FSurEchec;
  std::function<void(TBaseXi*)> FSurBase;
  std::unique_ptr<TCommitsBaseServie> FCommits;
  TNetBase* FBase = nullptr;
  TBaseXi* FBaseXi = nullptr;
  bool FEchec = false;
  std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonne;
};

}  // namespace korvo
