// IStockageParametresConnexionServeur: the store of the data server's connection settings (its UDP answer, its TCP
// and UDP ports) in the application parameters file, kept by the application shell, which registers it. Main thread
// only.
#pragma once

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IStockageParametresConnexionServeur : public virtual IInterface {
  KORVO_INTERFACE(IStockageParametresConnexionServeur, "{BEC5A417-8DAE-4EAB-A8CE-B08970416D00}")
 public:
  // Saves the server's current settings (the doubles that store nothing keep this body).
  virtual void Stocker() {}

 protected:
  ~IStockageParametresConnexionServeur() = default;
};

// Nil until the application shell registers it.
KORVO_ACCESSEUR_EXTENSION(GetStockageParametresConnexionServeur, IStockageParametresConnexionServeur)

}  // namespace korvo
