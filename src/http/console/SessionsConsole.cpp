#include "http/console/SessionsConsole.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace korvo {

std::string TexteAleatoire(size_t aOctets) {
  std::vector<uint8_t> octets(aOctets);
  size_t lus = 0;
  while (lus < octets.size()) {
    const ssize_t n = ::getrandom(octets.data() + lus, octets.size() - lus, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("getrandom");
    }
    lus += static_cast<size_t>(n);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string texte;
  texte.reserve(aOctets * 2);
  for (const uint8_t o : octets) {
    texte += kHex[o >> 4];
    texte += kHex[o & 15];
  }
  return texte;
}

TSessionsConsole::TSessionsConsole(TRef<IGestionJetons> aJetons) : FJetons(std::move(aJetons)) {}

TSessionsConsole::~TSessionsConsole() {
  if (FJetons)
    for (const auto& [identifiant, session] : FSessions)
      if (session.IdentJeton != 0) FJetons->RendreJeton(session.IdentJeton);
}

TDateTime TSessionsConsole::Maintenant() const { return FHorloge ? FHorloge() : korvo::Maintenant(); }

const TSessionConsole& TSessionsConsole::Ouvrir(uint32_t aNumero, const std::string& aLogin, uint32_t aIdentJeton) {
  Purger();
  TSessionConsole session;
  session.Identifiant = TexteAleatoire(32);
  session.JetonCsrf = TexteAleatoire(32);
  session.Numero = aNumero;
  session.Login = aLogin;
  session.IdentJeton = aIdentJeton;
  session.Creation = session.DerniereActivite = Maintenant();
  auto [it, ajoute] = FSessions.insert_or_assign(session.Identifiant, std::move(session));
  return it->second;
}

bool TSessionsConsole::EstTerminee(const TSessionConsole& aSession, TDateTime aMaintenant) const {
  return (aMaintenant - aSession.DerniereActivite) * MinutesParJour >= DureeInactiviteMinutes ||
         (aMaintenant - aSession.Creation) * HeuresParJour >= DureeMaximaleHeures;
}

const TSessionConsole* TSessionsConsole::Trouver(const std::string& aIdentifiant) {
  const auto it = FSessions.find(aIdentifiant);
  if (it == FSessions.end()) return nullptr;
  const TDateTime maintenant = Maintenant();
  if (EstTerminee(it->second, maintenant)) {
    Fermer(aIdentifiant);
    return nullptr;
  }
  it->second.DerniereActivite = maintenant;
  return &it->second;
}

void TSessionsConsole::Fermer(const std::string& aIdentifiant) {
  const auto it = FSessions.find(aIdentifiant);
  if (it == FSessions.end()) return;
  const uint32_t ident = it->second.IdentJeton;
  FSessions.erase(it);
  if (FJetons && ident != 0) FJetons->RendreJeton(ident);
}

void TSessionsConsole::Purger() {
  const TDateTime maintenant = Maintenant();
  std::vector<std::string> terminees;
  for (const auto& [identifiant, session] : FSessions)
    if (EstTerminee(session, maintenant)) terminees.push_back(identifiant);
  for (const std::string& identifiant : terminees) Fermer(identifiant);
}

}  // namespace korvo
