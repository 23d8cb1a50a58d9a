// TTraitementRequeteUploadBase: a base file posted in a multipart form ("NomFichier", "fichier"), handed to the
// base-file worker; the reply is "1|" + the worker's answer or "0|" + the failure's message, always with status 200.
#pragma once

#include <cstdint>

#include "http/TraitementRequeteHttp.h"

namespace korvo {

class TTraitementRequeteUploadBase : public TTraitementRequeteHttp {
  KORVO_CLASSE(TTraitementRequeteUploadBase, TTraitementRequeteHttp)
 public:
  // 50 MiB.
  static constexpr int64_t kTailleMaxBase = 52428800;

  TTraitementRequeteUploadBase();
  void ComposerReponse(IConnexionHttp* aConnexion) override;
};

}  // namespace korvo
