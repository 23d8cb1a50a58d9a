// The hand-over of printed documents to the mail: recipients, subject, body and the PDF attachments made by the mail
// target, in one call. The mail series registers the sender; until then the call has no receiver. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

struct TPieceJointeImpression {
  // The file name shown to the recipient ("x.pdf").
  std::string Nom;
  std::string Contenu;
};

struct TCourrierImpression {
  std::vector<std::string> Destinataires;
  std::string Objet;
  std::string Corps;
  std::vector<TPieceJointeImpression> PiecesJointes;
};

class IEnvoiCourrierImpression : public virtual IInterface {
  KORVO_INTERFACE(IEnvoiCourrierImpression, "{51ADD53E-9465-47AE-8697-F89CE9B3CD32}")
 public:
  // Whether the mail was taken in charge.
  virtual bool EnvoyerCourrier(const TCourrierImpression& ACourrier) = 0;
};

}  // namespace korvo
