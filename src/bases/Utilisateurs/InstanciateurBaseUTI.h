// The makers of the user base: TInstanciateurBaseUTI (its file format and its ".profils" file object),
// TInstanciateurBaseUTIClient (the copy of a program: its services are carried to the controller, reached through
// the interlocutor of kind 8) and TInstanciateurBaseUTIZKClient (builds TBaseXiUTI and TNetBaseUTI with the
// managers of the single data server, the initial users and groups). Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "bases/InstanciateurBase.h"
#include "bases/Utilisateurs/NetBaseUTI.h"

namespace korvo {

inline constexpr int32_t kInterlocuteurControleur = 8;

class TInstanciateurBaseUTI : public TCustomInstanciateurBase {
  KORVO_CLASSE(TInstanciateurBaseUTI, TCustomInstanciateurBase)
 public:
  TInstanciateurBaseUTI(uint8_t genre, bool inscrireProxies)
      : TCustomInstanciateurBase(inscrireProxies), FGenre(genre) {}
  uint8_t Genre() const { return FGenre; }

  std::unique_ptr<TListeNetFormatterClass> CreerListeFormatterClass() override;
  std::unique_ptr<TFichierNetBase> CreerFichierParametres(TNetBase* base) override;

 protected:
  uint8_t FGenre;
};

class TInstanciateurBaseUTIClient : public TInstanciateurBaseUTI {
  KORVO_CLASSE(TInstanciateurBaseUTIClient, TInstanciateurBaseUTI)
 public:
  explicit TInstanciateurBaseUTIClient(uint8_t genre) : TInstanciateurBaseUTI(genre, false) {}

  // Then, for the base of rank 0, its remote proxy list towards the controller (replacing the one it had).
  void PublierBaseSiPrincipale(TNetBase* base) override;
  // The controller link when it is also a publication interlocutor (nil otherwise).
  TRef<IInterlocuteurPublication> GetInterlocuteurPublication() override;
  // The interlocutor of kind 8 of the registered interlocutor manager (nil when none).
  virtual TRef<IInterlocuteur> GetInterlocuteurControleur();
};

class TInstanciateurBaseUTIZKClient : public TInstanciateurBaseUTIClient {
  KORVO_CLASSE(TInstanciateurBaseUTIZKClient, TInstanciateurBaseUTIClient)
 public:
  using TInstanciateurBaseUTIClient::TInstanciateurBaseUTIClient;

  // The in-memory base first; the stored base is built over it.
  void CreerObjetsBase(int32_t rang, std::unique_ptr<TBaseXi>& baseXi, TProprio<TNetBase>& netBase) override;

 protected:
  TProprio<TNetBase> CreerNetBase(int32_t rang) override;
  std::unique_ptr<TBaseXi> CreerBaseXi(int32_t rang) override;

 private:
  TBaseXiUTI* FBaseXiEnCours = nullptr;
};

}  // namespace korvo
