// TNetFichierParametresUtilisateurs: the file object of the user base, of extension ".profils".
#pragma once

#include "bases/moteur/FichierNetBase.h"

namespace korvo {

inline constexpr const char* kExtensionProfils = ".profils";

class TNetFichierParametresUtilisateurs : public TFichierNetBase {
  KORVO_CLASSE(TNetFichierParametresUtilisateurs, TFichierNetBase)
 public:
  explicit TNetFichierParametresUtilisateurs(IBaseFichier* base) : TFichierNetBase(base, kExtensionProfils) {}
};

}  // namespace korvo
