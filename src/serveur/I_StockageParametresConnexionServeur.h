// IStockageParametresConnexionServeur: the store of the data server's connection settings (towards the controller),
// kept by the application shell; its operations come with its implementation, which registers it. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IStockageParametresConnexionServeur : public virtual IInterface {
  KORVO_INTERFACE(IStockageParametresConnexionServeur, "{BEC5A417-8DAE-4EAB-A8CE-B08970416D00}")

 protected:
  ~IStockageParametresConnexionServeur() = default;
};

// Nil until the application shell registers it.
KORVO_ACCESSEUR_EXTENSION(GetStockageParametresConnexionServeur, IStockageParametresConnexionServeur)

}  // namespace korvo
