// IGestionJetons: the tokens of logged connections. A login takes one token of its kind; the logout or the end of
// the connection gives it back. The controller counts them itself (TGestionJetonsLocale); a data server asks its
// controller. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "bases/TypesServeur.h"

namespace korvo {

class IGestionJetons : public virtual IInterface {
  KORVO_INTERFACE(IGestionJetons, "{9B6A5E84-0407-4643-86A9-8DE951BB83E4}")
 public:
  // LoginOk with the connection's identifier at the controller, LimiteJetonsAtteinte or ControleurInjoignable.
  using TSuite = std::function<void(TypeResultatReponseLogin resultat, uint32_t identConnexionServeur)>;

  // Takes a token of the kind for a connection (a connection holds one token at most: a second request for the
  // same connection answers LoginDejaConnecte). The suite may run before the call returns.
  virtual void PrendreJeton(uint32_t identConnexion, TypeGenreJeton genre, TSuite suite) = 0;
  // Gives back the connection's token; nothing when it holds none.
  virtual void RendreJeton(uint32_t identConnexion) = 0;
  // The tokens held, per kind.
  virtual TypeNbJetons NombreJetons() = 0;

 protected:
  ~IGestionJetons() = default;
};

}  // namespace korvo
