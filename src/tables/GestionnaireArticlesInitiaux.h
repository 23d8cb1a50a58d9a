// The managers of the articles a new base must contain (IGestionnaireArticlesInitiaux), one per table class.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IGestionnaireArticlesInitiaux : public virtual IInterface {
  KORVO_INTERFACE(IGestionnaireArticlesInitiaux, "{7E2B9C41-5A3D-4F86-B1E0-93C4D2A7F615}")
 public:
  virtual void Preparer(bool drapeau) = 0;
  // Creates the table's default article when none exists and the flag is clear.
  virtual void VerifierArticlesParDefaut(bool drapeau) = 0;
  // Creates the initial articles when the table had none (nombreAvant: its count before).
  virtual void AjouterArticlesInitiaux(uint32_t nombreAvant) = 0;

 protected:
  ~IGestionnaireArticlesInitiaux() = default;
};

// Every operation does nothing here; the managers of the tables override what they need.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux {
  KORVO_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionnaireArticlesInitiaux)
 public:
  TGestionnaireArticlesInitiaux() : TObjetInterfacable(true) {}
  void Preparer(bool) override {}
  void VerifierArticlesParDefaut(bool) override {}
  void AjouterArticlesInitiaux(uint32_t) override {}
};

}  // namespace korvo
