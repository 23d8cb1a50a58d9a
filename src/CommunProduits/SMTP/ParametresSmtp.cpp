#include "CommunProduits/SMTP/ParametresSmtp.h"

namespace korvo {

bool TypeParametresSmtp::SontIncomplets() const {
  if (!Confirmes || NomServeur.empty() || PortTcpServeur == 0 || NomExpediteur.empty() || AdresseExpediteur.empty())
    return true;
  if (ConserverUneCopie && AdresseDesCopies.empty()) return true;
  if (AvecAuthentification && (Identifiant.ValeurEnClair().empty() || MotDePasse.ValeurEnClair().empty())) return true;
  return false;
}

}  // namespace korvo
