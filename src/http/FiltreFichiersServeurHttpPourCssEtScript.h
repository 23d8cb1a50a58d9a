// TFiltreFichiersServeurHttpPourCssEtScript: the declared files of the web spaces, in declaration order; with the
// space control, only the scripts and style sheets of one space.
#pragma once

#include <cstdint>

#include "http/FiltreFichiersServeurHttp.h"

namespace korvo {

class TFiltreFichiersServeurHttpPourCssEtScript : public TFiltreFichiersServeurHttp {
  KORVO_CLASSE(TFiltreFichiersServeurHttpPourCssEtScript, TFiltreFichiersServeurHttp)
 public:
  TFiltreFichiersServeurHttpPourCssEtScript(uint8_t aEspace, bool AControlerEspace)
      : FEspace(aEspace), FControlerEspace(AControlerEspace) {}
  // A new TListeFichiersEspaces.
  std::unique_ptr<TListeFichiersServeurHttp> CreerListe() override;
  bool Passe(TInfosPublicationFichierServeurHttp* aFichier) override;

 private:
  uint8_t FEspace;
  bool FControlerEspace;
};

}  // namespace korvo
