// The events of one request: its headers received, its body received, its reply sent. Each keeps the request's
// view (IConnexionHttp) for as long as it lives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/EvenementHttp.h"
#include "http/I_ConnexionHttp.h"

namespace korvo {

class TEvenementConnexion : public TEvenementHttp {
  KORVO_CLASSE(TEvenementConnexion, TEvenementHttp)
 public:
  TEvenementConnexion(TypeGenreEvenementHttp aGenre, IConnexionHttp* aConnexion)
      : TEvenementHttp(aGenre), FConnexion(aConnexion) {}
  IConnexionHttp* Connexion() const { return FConnexion.get(); }

 private:
  TRef<IConnexionHttp> FConnexion;
};

class TReceptionEnteteRequeteHttp : public TEvenementConnexion {
  KORVO_CLASSE(TReceptionEnteteRequeteHttp, TEvenementConnexion)
 public:
  explicit TReceptionEnteteRequeteHttp(IConnexionHttp* aConnexion)
      : TEvenementConnexion(GEH_EnteteRequete, aConnexion) {}
};

class TReceptionDonneesRequeteHttp : public TEvenementConnexion {
  KORVO_CLASSE(TReceptionDonneesRequeteHttp, TEvenementConnexion)
 public:
  // Copies the request body.
  explicit TReceptionDonneesRequeteHttp(IConnexionHttp* aConnexion);
  const std::vector<uint8_t>& PostedDataBuffer() const { return FPostedDataBuffer; }

 private:
  std::vector<uint8_t> FPostedDataBuffer;
};

class TEnvoiReponseHttp : public TEvenementConnexion {
  KORVO_CLASSE(TEnvoiReponseHttp, TEvenementConnexion)
 public:
  TEnvoiReponseHttp(IConnexionHttp* aConnexion, std::string aEntete = {})
      : TEvenementConnexion(GEH_Reponse, aConnexion), FEntete(std::move(aEntete)) {}
  const std::string& Entete() const { return FEntete; }

 private:
  std::string FEntete;
};

}  // namespace korvo
