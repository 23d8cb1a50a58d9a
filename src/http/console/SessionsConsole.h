// TSessionsConsole: the console's logged administrators: one session per login (256 random bits in a cookie), its
// anti-forgery token, its user and the access token it holds; a session ends at logout, after its idle delay or its
// longest life, and its access token is then given back. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/ReseauKorvo/I_GestionJetons.h"

namespace korvo {

// 2 * n hexadecimal digits of n random bytes of the system's generator.
std::string TexteAleatoire(size_t aOctets);

struct TSessionConsole {
  std::string Identifiant;
  std::string JetonCsrf;
  uint32_t Numero = 0;
  std::string Login;
  // The connection identifier under which the access token is held (0: none).
  uint32_t IdentJeton = 0;
  TDateTime Creation;
  TDateTime DerniereActivite;
};

class TSessionsConsole {
 public:
  using THorloge = std::function<TDateTime()>;

  // jetons may be nil (no access token is then held).
  explicit TSessionsConsole(TRef<IGestionJetons> aJetons);
  ~TSessionsConsole();
  TSessionsConsole(const TSessionsConsole&) = delete;
  TSessionsConsole& operator=(const TSessionsConsole&) = delete;

  int32_t DureeInactiviteMinutes = 30;
  int32_t DureeMaximaleHeures = 12;
  void DefinirHorloge(THorloge aHorloge) { FHorloge = std::move(aHorloge); }
  TDateTime Maintenant() const;
  IGestionJetons* Jetons() const { return FJetons.get(); }

  // A new identifier for the access token of a login in progress.
  uint32_t NouvelIdentJeton() { return kPremierIdentJeton + FIdentsJetons++; }
  // A new session with a new identifier and token.
  const TSessionConsole& Ouvrir(uint32_t aNumero, const std::string& aLogin, uint32_t aIdentJeton);
  // The live session of the identifier (its activity brought up to now); nullptr when unknown or over (an ended
  // session is closed here).
  const TSessionConsole* Trouver(const std::string& aIdentifiant);
  void Fermer(const std::string& aIdentifiant);
  // Closes every ended session.
  void Purger();
  size_t Nombre() const { return FSessions.size(); }

 private:
  // Above the identifiers of the data server's own connections.
  static constexpr uint32_t kPremierIdentJeton = 0x40000000;
  bool EstTerminee(const TSessionConsole& aSession, TDateTime aMaintenant) const;

  TRef<IGestionJetons> FJetons;
  THorloge FHorloge;
  std::map<std::string, TSessionConsole> FSessions;
  uint32_t FIdentsJetons = 1;
};

}  // namespace korvo
