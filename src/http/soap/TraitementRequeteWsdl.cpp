#include "http/soap/TraitementRequeteWsdl.h"

#include <span>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "http/RessourcesWeb.h"
#include "http/soap/CodecSoap.h"

namespace korvo {

namespace {

// The known request header Host.
constexpr int32_t kEnteteRequeteHost = 28;

std::string SansMarqueOrdre(std::string texte) {
  if (texte.rfind("\xEF\xBB\xBF", 0) == 0) texte.erase(0, 3);
  return texte;
}

}  // namespace

void TTraitementRequeteHttpAvecReponsePrechargee::ComposerReponse(IConnexionHttp* aConnexion) {
  aConnexion->SetTexteReponse(FReponse);
}

TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(
    const std::string& aNomRessource) {
  std::span<const uint8_t> octets;
  if (!TRessourcesWeb::Trouver(aNomRessource, octets))
    throw Exception(Format(TraitementRequeteWsdl_RS_RessourceIntrouvable, {aNomRessource}));
  FReponse = SansMarqueOrdre(std::string(reinterpret_cast<const char*>(octets.data()), octets.size()));
}

TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(
    TTexte aTexte) {
  FReponse = SansMarqueOrdre(std::move(aTexte.Valeur));
}

std::unique_ptr<TTraitementRequeteWsdl> TTraitementRequeteWsdl::DepuisTexte(std::string aWsdl) {
  return std::unique_ptr<TTraitementRequeteWsdl>(new TTraitementRequeteWsdl(TTexte{std::move(aWsdl)}));
}

void TTraitementRequeteWsdl::ComposerReponse(IConnexionHttp* aConnexion) {
  TTraitementRequeteHttpAvecReponsePrechargee::ComposerReponse(aConnexion);
  std::string hote = aConnexion->GetEntete(kEnteteRequeteHost);
  if (hote.empty()) hote = aConnexion->GetAdresseIPLocale() + ":" + aConnexion->GetPortLocal();
  // The placeholders stand in attribute values: the header's text is escaped there.
  std::string hoteXml;
  soap::AjouterTexteXml(hoteXml, hote, true);
  std::string texte = aConnexion->GetTexteReponse();
  static constexpr std::string_view kMarque = "{RequestHost}";
  std::string resultat;
  resultat.reserve(texte.size());
  size_t debut = 0;
  for (size_t p = texte.find(kMarque); p != std::string::npos; p = texte.find(kMarque, debut)) {
    resultat.append(texte, debut, p - debut);
    resultat += hoteXml;
    debut = p + kMarque.size();
  }
  resultat.append(texte, debut, std::string::npos);
  aConnexion->SetTexteReponse(resultat);
  aConnexion->SetTypeContenu("text/xml");
  aConnexion->SetCharset("utf-8");
  aConnexion->SetConnection("close");
  aConnexion->SetProxyConnection("close");
}

}  // namespace korvo
