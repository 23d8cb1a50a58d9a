#include "Librairies/ReseauKorvo/UrlPubliquePublication.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"

namespace korvo {

namespace {

bool CaractereUrl(char c, bool barreAdmise) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_' || c == '~' || (barreAdmise && c == '/');
}

}  // namespace

std::string UrlPubliquePublication(const TypeParametresPublication& parametres) {
  if (!parametres.AdressePublique.empty()) return parametres.AdressePublique;
  if (parametres.NomMachineLocal.empty()) return {};
  std::string hote = parametres.NomMachineLocal;
  MettreEnMinusculesAscii(hote);
  const std::string& racine = parametres.Racine;
  const bool hoteValide = std::all_of(hote.begin(), hote.end(), [](char c) { return CaractereUrl(c, false); });
  const bool racineValide = std::all_of(racine.begin(), racine.end(), [](char c) { return CaractereUrl(c, true); });
  if (!hoteValide || !racineValide) throw Exception(Format(UrlPubliquePublication_RS_UrlImpossible, {hote, racine}));
  int32_t port = 0;
  const TypeVerificationPort verdict = VerifierPortTcpUdp(parametres.PortTcpEcoute, TypeDefinitionProtocole::TCP, port);
  if (verdict == VP_ServiceInconnu || verdict == VP_Invalide) port = 80;
  std::string url =
      std::string(parametres.Chiffre ? "https" : "http") + "://" + hote + ":" + std::to_string(port) + "/";
  if (!racine.empty()) url += racine + "/";
  return url;
}

}  // namespace korvo
