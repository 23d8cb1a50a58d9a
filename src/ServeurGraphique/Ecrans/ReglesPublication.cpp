#include "ServeurGraphique/Ecrans/ReglesPublication.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "http/KvIPAddress.h"

namespace korvo {

std::string SansBlancs(std::string_view ATexte) {
  std::string r;
  r.reserve(ATexte.size());
  for (char c : ATexte)
    if (c != ' ' && c != '\t') r += c;
  return r;
}

bool EstNomDeService(std::string_view ATexte) {
  if (ATexte.empty()) return false;
  bool lettre = false;
  for (unsigned char c : ATexte) {
    if (std::isalpha(c)) {
      lettre = true;
      continue;
    }
    if (!std::isdigit(c) && c != '-') return false;
  }
  return lettre;
}

namespace {

// The typed text as a whole number, when it is one (with its sign).
std::optional<int64_t> Nombre(std::string_view ATexte) {
  std::string_view t = ATexte;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int64_t n = 0;
  const auto [ptr, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (t.empty() || ptr != t.data() + t.size()) return std::nullopt;
  if (erreur == std::errc::result_out_of_range) return t.front() == '-' ? INT64_MIN : INT64_MAX;
  if (erreur != std::errc()) return std::nullopt;
  return n;
}

}  // namespace

TVerdictSaisiePort JugerSaisiePort(std::string_view ATexte, TypeDefinitionProtocole AProtocole, bool AAvertirReserve) {
  const std::optional<int64_t> nombre = Nombre(ATexte);
  if (!nombre && !EstNomDeService(ATexte)) return {false, Format(SaisiePort_RS_TexteInvalide, {ATexte})};
  if (nombre && (*nombre < 1 || *nombre > 65535)) return {false, Format(SaisiePort_RS_PortInvalide, {*nombre})};
  int32_t port = 0;
  switch (VerifierPortTcpUdp(ATexte, AProtocole, port)) {
    case VP_Accepte:
      return {true, {}};
    case VP_ServiceInconnu:
      return {true, Format(SaisiePort_RS_ServiceIntrouvable, {ATexte})};
    case VP_Reserve:
      if (!AAvertirReserve) return {true, {}};
      return {true, Format(SaisiePort_RS_PortReserve, {port})};
    case VP_Invalide:
      break;
  }
  return {false, Format(SaisiePort_RS_PortInvalide, {port})};
}

std::optional<std::string> AdresseIPNormalisee(std::string_view ATexte) {
  uint32_t a = 0, b = 0, c = 0, d = 0;
  if (!TIPAddress::Parse(SansBlancs(ATexte), a, b, c, d)) return std::nullopt;
  return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
}

std::vector<std::string> EnsembleTrie(std::vector<std::string> AAdresses) {
  std::sort(AAdresses.begin(), AAdresses.end());
  AAdresses.erase(std::unique(AAdresses.begin(), AAdresses.end()), AAdresses.end());
  return AAdresses;
}

TRefusAdresse AjouterAdresse(const std::vector<std::string>& AAdresses, std::string_view ATexte,
                             std::vector<std::string>& AResultat) {
  const std::string texte = SansBlancs(ATexte);
  if (!TIPAddress::Parse(texte)) return TRefusAdresse::Invalide;
  if (std::find(AAdresses.begin(), AAdresses.end(), texte) != AAdresses.end()) return TRefusAdresse::Doublon;
  AResultat = AAdresses;
  AResultat.push_back(texte);
  AResultat = EnsembleTrie(std::move(AResultat));
  return TRefusAdresse::Aucun;
}

TRefusAdresse ModifierAdresse(const std::vector<std::string>& AAdresses, size_t ARang, std::string_view ATexte,
                              std::vector<std::string>& AResultat) {
  const std::string texte = SansBlancs(ATexte);
  if (!TIPAddress::Parse(texte)) return TRefusAdresse::Invalide;
  if (ARang >= AAdresses.size() || AAdresses[ARang] == texte) return TRefusAdresse::SansChangement;
  for (size_t i = 0; i < AAdresses.size(); ++i)
    if (i != ARang && AAdresses[i] == texte) return TRefusAdresse::Doublon;
  AResultat = AAdresses;
  AResultat[ARang] = texte;
  AResultat = EnsembleTrie(std::move(AResultat));
  return TRefusAdresse::Aucun;
}

std::vector<std::string> AdressesRestantes(const std::vector<std::string>& AAdresses,
                                           const std::vector<size_t>& ARangsSupprimes) {
  std::vector<std::string> r;
  for (size_t i = 0; i < AAdresses.size(); ++i)
    if (std::find(ARangsSupprimes.begin(), ARangsSupprimes.end(), i) == ARangsSupprimes.end())
      r.push_back(AAdresses[i]);
  return EnsembleTrie(std::move(r));
}

TEtatsControlesPublication EtatsControlesServeurDonnees(const TSituationPublication& S) {
  TEtatsControlesPublication e;
  const bool une = S.Administrateur && S.UneCarte;
  const bool plusieurs = S.Administrateur && S.PlusieursCartes;
  e.RadiosCartes = S.Administrateur;
  e.AdresseUneCarte = {une, une && S.Lance};
  e.NomUneCarte = {une, une && S.Lance};
  e.PortUneCarte = {une, une && S.EnService};
  e.NomPlusieurs = {plusieurs, plusieurs && S.Lance};
  e.PortPlusieurs = {plusieurs, plusieurs && S.EnService};
  e.Uniquement = plusieurs && !S.EnService && S.NombreAdresses > 1;
  e.Toutes = plusieurs && !S.EnService;
  e.Combo = plusieurs && S.UniquementCoche && !S.EnService;
  const TEtatChamp publication{S.Administrateur, S.Administrateur && S.EnService};
  e.NomPublication = publication;
  e.AdressePublique = publication;
  e.PortPublic = publication;
  e.ListeAdresses = S.Administrateur && !S.UneCarteVisibleEtCochee;
  return e;
}

TEtatsControlesPublication EtatsControlesServeurSecondaire(const TSituationPublication& S) {
  TEtatsControlesPublication e = EtatsControlesServeurDonnees(S);
  const bool une = S.Administrateur && S.UneCarte;
  const bool plusieurs = S.Administrateur && S.PlusieursCartes;
  e.RacineUneCarte = e.PortUneCarte;
  e.RacinePlusieurs = e.PortPlusieurs;
  e.ProtocolesUneCarte = une && !S.EnService;
  e.ProtocolesPlusieurs = plusieurs && !S.EnService;
  e.NomPublication = {};
  e.PortPublic = {};
  e.ListeAdresses = !S.UneCarteVisibleEtCochee;
  return e;
}

TPanneauxCartes PanneauxCartes(bool ALance, size_t ANombreAdresses) {
  if (!ALance) return {false, true, true, true};
  return {true, false, ANombreAdresses<2, ANombreAdresses> 1};
}

std::string TitreConfigurationServeurSecondaire(bool AServeurHttp) {
  return LireChaine(AServeurHttp ? PublicationServeurSecondaire_RS_TitreHttp
                                 : PublicationServeurSecondaire_RS_TitreServiceWeb);
}

std::optional<std::string> PortApresChangementProtocole(std::string_view APort, bool AChiffre) {
  if (AChiffre && APort == "80") return std::string("443");
  if (!AChiffre && APort == "443") return std::string("80");
  return std::nullopt;
}

}  // namespace korvo
