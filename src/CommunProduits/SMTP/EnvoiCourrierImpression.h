// IEnvoiCourrierImpression: how printing mails its documents (recipients, subject, HTML body, the PDFs as
// attachments), built on the batch of HTML mails with the workstation's settings; and InitialiserSmtp, which
// registers the mail library's classes and this service. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serialisation/Resultat.h"

namespace korvo {

// One attached document: its file name and its bytes.
struct TypePieceJointeImpression {
  std::string Nom;
  std::string Octets;
};

class IEnvoiCourrierImpression : public virtual IInterface {
  KORVO_INTERFACE(IEnvoiCourrierImpression, "{5C2E9A47-1B83-4D6F-9E05-A7D31F6B28C4}")
 public:
  // One mail to the recipients (blind copies when the settings hide them), sent with the settings of
  // ObtenirParametresSmtp (EAbort when they stay incomplete); the batch's result.
  [[nodiscard]] virtual TRef<IResultat> EnvoyerCourrier(
      const std::vector<std::string>& ADestinataires, const std::string& AObjet, const std::string& ACorpsHtml,
      const std::vector<TypePieceJointeImpression>& APiecesJointes) = 0;
};
KORVO_ACCESSEUR_EXTENSION(GetEnvoiCourrierImpression, IEnvoiCourrierImpression)

class TEnvoiCourrierImpression : public TObjetInterfacable, public virtual IEnvoiCourrierImpression {
  KORVO_CLASSE(TEnvoiCourrierImpression, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IEnvoiCourrierImpression)
 public:
  TEnvoiCourrierImpression(std::string ANomGeneriqueProduit, std::string ANomProduitEtVersion)
      : TObjetInterfacable(true),
        FNomGeneriqueProduit(std::move(ANomGeneriqueProduit)),
        FNomProduitEtVersion(std::move(ANomProduitEtVersion)) {}
  TRef<IResultat> EnvoyerCourrier(const std::vector<std::string>& ADestinataires, const std::string& AObjet,
                                  const std::string& ACorpsHtml,
                                  const std::vector<TypePieceJointeImpression>& APiecesJointes) override;

 private:
  std::string FNomGeneriqueProduit, FNomProduitEtVersion;
};

// Registers the result class of the batches and, once, the printing's mail service (product names given).
void InitialiserSmtp(const std::string& ANomGeneriqueProduit = "Zekora",
                     const std::string& ANomProduitEtVersion = "Zekora");

}  // namespace korvo
