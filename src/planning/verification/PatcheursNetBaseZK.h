// TListePatcheursNetBaseZK: the repairs a planning base gets right after its file is read: each broken reference
// whose table verifier's corrector writes a value (0 or the default article) is repaired through the table's
// checked modification, in its own committed transaction (appended to the file like any change); a broken reference
// whose corrector deletes the article is only reported, nothing being deleted at reading. In report-only mode (a
// backup or an archive opened to be looked at) nothing is changed. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/ListePatcheursNetBase.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(PatcheursNetBaseZK, Titre, "CORRECTIONS APRES LECTURE");

class TListePatcheursNetBaseZK : public TListePatcheursNetBase {
 public:
  // `base` outlives the list.
  TListePatcheursNetBaseZK(TBaseXiZK& base, bool rapportSeul) : FBase(base), FRapportSeul(rapportSeul) {}
  // One line per broken reference (table, article, field, what was done); nil when none.
  [[nodiscard]] TRef<IResultat> Appliquer(TNetBase* base) override;

 private:
  TBaseXiZK& FBase;
  bool FRapportSeul;
};

}  // namespace korvo
