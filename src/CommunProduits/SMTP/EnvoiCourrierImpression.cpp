#include "CommunProduits/SMTP/EnvoiCourrierImpression.h"

#include "CommunProduits/SMTP/EnvoiCourriersHtml.h"
#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/Erreur.h"

namespace korvo {

TRef<IResultat> TEnvoiCourrierImpression::EnvoyerCourrier(
    const std::vector<std::string>& ADestinataires, const std::string& AObjet, const std::string& ACorpsHtml,
    const std::vector<TypePieceJointeImpression>& APiecesJointes) {
  TypeParametresSmtp parametres;
  ObtenirParametresSmtp(parametres);
  TEnvoiCourriersHtml envoi(FNomGeneriqueProduit, FNomProduitEtVersion);
  TCourrierHtml* courrier = envoi.NouveauCourrierHtml();
  courrier->AjouterDestinataire(ADestinataires,
                                parametres.TousEnCopieCachee ? TCourrierHtml::EnCopieCachee : TCourrierHtml::Direct);
  courrier->SetTitre(AObjet);
  courrier->SetContenuHtml(ACorpsHtml);
  for (const TypePieceJointeImpression& piece : APiecesJointes) {
    TMemoryStream flux;
    flux.Write(piece.Octets.data(), static_cast<int64_t>(piece.Octets.size()));
    courrier->AjouterPieceJointe(&flux, piece.Nom);
  }
  return envoi.EnvoyerTout(parametres, CreerAttenteRetourAsynchrone(), nullptr);
}

void InitialiserSmtp(const std::string& ANomGeneriqueProduit, const std::string& ANomProduitEtVersion) {
  UneSeuleFois([&] {
    InitialiserErreur();
    DeclarerMetaInfoClasse<TResultatEnvoiCourriersHtml>();
    DeclarerProxyServiceProfilsMessagerie();
  });
  if (!GetEnvoiCourrierImpression())
    TSingletonDictionnaireExtensions::AjouterExtension(
        IEnvoiCourrierImpression::IID,
        CreerRef<TEnvoiCourrierImpression>(ANomGeneriqueProduit, ANomProduitEtVersion).get());
}

}  // namespace korvo
