#include "http/soap/TraitementRequeteSoap.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "http/EchangeServeurHttp.h"
#include "http/soap/AppelantSoap.h"

namespace korvo {

namespace {

std::string_view Rogner(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The media type of a Content-Type, lower case, without parameters.
std::string TypeMedia(const std::string& aTypeContenu) {
  std::string type(Rogner(std::string_view(aTypeContenu).substr(0, aTypeContenu.find(';'))));
  for (char& c : type)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return type;
}

}  // namespace

std::string TTraitementRequeteSoap::ActionDe(IConnexionHttp* aConnexion) {
  std::string action = aConnexion->GetEnteteParNom("SOAPAction");
  if (!Rogner(action).empty()) return action;
  action.clear();
  const std::string type = aConnexion->GetEntete(EnteteContentType);
  if (Rogner(type).empty()) return action;
  const size_t debut = type.find("action=\"");
  if (debut == std::string::npos) return action;
  const size_t fin = type.find('"', debut + 8);
  if (fin != std::string::npos) action = type.substr(debut + 8, fin - debut - 8);
  return action;
}

TVersionSoap TTraitementRequeteSoap::VersionDe(IConnexionHttp* aConnexion) {
  return TypeMedia(aConnexion->GetEntete(EnteteContentType)) == "application/soap+xml" ? TVersionSoap::Soap12
                                                                                       : TVersionSoap::Soap11;
}

bool TTraitementRequeteSoap::TypeContenuSoap(IConnexionHttp* aConnexion) {
  const std::string type = TypeMedia(aConnexion->GetEntete(EnteteContentType));
  return type == "text/xml" || type == "application/soap+xml";
}

void TTraitementRequeteSoap::AvantDispatch(IConnexionHttp*, const std::string&) {}

void TTraitementRequeteSoap::ComposerReponse(IConnexionHttp* aConnexion) {
  TVersionSoap version = VersionDe(aConnexion);
  std::string texte;
  try {
    const std::string action = ActionDe(aConnexion);
    AvantDispatch(aConnexion, action);
    const std::vector<uint8_t> corps = aConnexion->GetDonneesPostees();
    std::string_view actionSansBlancs = action;
    while (!actionSansBlancs.empty() && actionSansBlancs.front() == ' ') actionSansBlancs.remove_prefix(1);
    TReponseSoap reponse = FInvocateurSoap->Dispatcher(
        actionSansBlancs, std::string_view(reinterpret_cast<const char*>(corps.data()), corps.size()), version);
    version = reponse.Version;
    texte = std::move(reponse.Texte);
  } catch (const Exception& e) {
    texte = TInvocateurSoap::Faute(version, false, e.Message());
  }
  aConnexion->SetCharset("UTF-8");
  aConnexion->SetTexteReponse(std::move(texte));
  aConnexion->SetTypeContenu(version == TVersionSoap::Soap12 ? "application/soap+xml" : "text/xml");
  aConnexion->SetConnection("close");
  aConnexion->SetProxyConnection("close");
}

bool TTraitementRequeteSoapAdmin::Verifier(IConnexionHttp* aClient) {
  if (!TTraitementRequeteSoap::Verifier(aClient)) return false;
  if (!FControle) {
    aClient->RepondreInterdit();
    return false;
  }
  if (!FControle(aClient)) return false;
  if (!TypeContenuSoap(aClient)) {
    aClient->SetStatutEtRaison(415, "Unsupported Media Type");
    aClient->SetTexteReponse("");
    return false;
  }
  return true;
}

bool TTraitementRequeteSoapAdmin::VerifierPost(IConnexionHttp* aConnexion) {
  if (!FControle || !FControle(aConnexion)) return false;
  if (TypeContenuSoap(aConnexion)) return true;
  aConnexion->SetStatutEtRaison(415, "Unsupported Media Type");
  return false;
}

void TTraitementRequeteSoapAdmin::ComposerReponse(IConnexionHttp* aConnexion) {
  TPorteeAppelantSoap appelant(FAppelant ? FAppelant(aConnexion) : std::string());
  TTraitementRequeteSoap::ComposerReponse(aConnexion);
}

}  // namespace korvo
