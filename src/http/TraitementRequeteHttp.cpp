#include "http/TraitementRequeteHttp.h"

#include "http/KvIPAddress.h"

namespace korvo {

namespace {

TPlagesAdressesIp& ProxiesConfiance() {
  static TPlagesAdressesIp proxies;
  return proxies;
}

bool EstLoopbackIPv6(IConnexionHttp* aClient, const std::string& aAdresse) {
  return aClient->GetAdresseClientIPv6() && aAdresse == "::1";
}

// The peer's IPv4 address, "::1" standing for 127.0.0.1; nullptr for any other.
std::unique_ptr<TIPAddress> AdressePair(IConnexionHttp* aClient) {
  const std::string adresse = aClient->GetAdresseIPClient();
  if (EstLoopbackIPv6(aClient, adresse)) return TIPAddress::Loopback();
  return TIPAddress::Parse(adresse);
}

}  // namespace

TTraitementRequeteHttp::~TTraitementRequeteHttp() = default;

bool TTraitementRequeteHttp::Verifier(IConnexionHttp* aClient) {
  if (!FIpsAutorisees) return true;
  const std::unique_ptr<TIPAddress> pair = AdressePair(aClient);
  if (FIpsAutorisees->Contient(pair.get())) return true;
  // X-Forwarded-For is the client's word: believed only from a proxy of the trusted list.
  if (ProxiesConfiance().Contient(pair.get())) {
    std::string premiere = aClient->GetXForwardedFor();
    const size_t virgule = premiere.find(',');
    if (virgule != std::string::npos) premiere.resize(virgule);
    const std::unique_ptr<TIPAddress> transmise = TIPAddress::Parse(premiere);
    if (FIpsAutorisees->Contient(transmise.get())) return true;
  }
  aClient->RepondreInterdit();
  return false;
}

std::string TTraitementRequeteHttp::JoindreMessages(const std::string& aTexte1, const std::string& aTexte2) {
  return aTexte1 + "<BR>" + aTexte2;
}

bool TTraitementRequeteHttp::VerifierPost(IConnexionHttp* /*aConnexion*/) { return true; }

void TTraitementRequeteHttp::VerifierEtComposerReponse(IConnexionHttp* aConnexion) {
  if (Verifier(aConnexion)) ComposerReponse(aConnexion);
}

void TTraitementRequeteHttp::DefinirIpsAutorisees(std::string_view aPlagesStr) {
  if (!FIpsAutorisees) FIpsAutorisees = std::make_unique<TPlagesAdressesIp>();
  if (!aPlagesStr.empty()) FIpsAutorisees->Initialiser(aPlagesStr);
}

bool TTraitementRequeteHttp::DefinirProxiesDeConfiance(std::string_view aPlagesStr) {
  if (ProxiesConfiance().Initialiser(aPlagesStr)) return true;
  ProxiesConfiance().Vider();
  return false;
}

std::string TTraitementRequeteHttp::ProxiesDeConfiance() { return ProxiesConfiance().EnChaine(); }

}  // namespace korvo
