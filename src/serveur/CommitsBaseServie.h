// TCommitsBaseServie: the commits of the data server's served base as the program runs them. Group commit on (off
// for a baseline: each commit flushed before its call returns), the answers of the server's orders held until the
// commits they follow are on disk, and a batch that could not be written handed to the program, which leaves
// service without writing its memory over the file. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace korvo {

class TNetBaseTrans;
class TCanalOrdres;

class TCommitsBaseServie {
 public:
  // `surEchec` gets the failure's text (already journalled by the base), once.
  TCommitsBaseServie(TNetBaseTrans& base, TCanalOrdres& canal, bool commitGroupe,
                     std::function<void(const std::string& texte)> surEchec);
  // Waits for the writer, stops holding answers for the base.
  ~TCommitsBaseServie();
  TCommitsBaseServie(const TCommitsBaseServie&) = delete;
  TCommitsBaseServie& operator=(const TCommitsBaseServie&) = delete;

  bool EnEchec() const { return FEchec; }
  // The writer's counters and the broadcasts' fan-out as key=value lines, "commit_groupe=0|1" first.
  std::string Statistiques() const;

 private:
  TNetBaseTrans& FBase;
  TCanalOrdres& FCanal;
  bool FEchec = false;
};

}  // namespace korvo
