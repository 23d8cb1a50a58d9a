// TNetSessionDeTravail: the work session of a stored base: open while the base holds changes not yet written (and
// the session may be opened), closed once they are; its opening and closing reach the subscribers of the base.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"

namespace korvo {

class TNetBase;
class IControleBase;

enum TypeEvenementSessionDeTravail : int32_t { EST_Ouverture = 0, EST_Fermeture = 1 };

using TInvocateurSessionDeTravail = IInvocateurMultiple<void(TNetBase*, int32_t)>;

// Main thread only.
class TNetSessionDeTravail {
 public:
  TNetSessionDeTravail(TNetBase* base, IControleBase* controle);
  virtual ~TNetSessionDeTravail() = default;

  // Whether a session may be opened now (the servers' sessions refuse it in some states).
  virtual bool PeutOuvrir() { return true; }
  bool EstOuverte() const { return FOuverte; }
  // Told by the base when its changes appear or are written.
  void Actualiser(bool modifiee);
  TInvocateurSessionDeTravail* Invocateur() { return FInvocateur.get(); }

 protected:
  TNetBase* FBase;
  IControleBase* FControle;

 private:
  bool FOuverte = false;
  TRef<TInvocateurSessionDeTravail> FInvocateur;
};

}  // namespace korvo
