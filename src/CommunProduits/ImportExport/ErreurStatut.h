// An error result with a status: eight flags held in one byte, and the tests the XML utility's callers make on it.
// Threads: any (a value object).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "serialisation/Erreur.h"

namespace korvo {

// The status of a missing file or of a document that fails validation: flags 2 and 7 (byte 132).
inline constexpr uint8_t StatutFichierIntrouvable = (1u << 2) | (1u << 7);
// The status of every other failure of the XML utility: flags 2 and 6 (byte 68).
inline constexpr uint8_t StatutEchecXML = (1u << 2) | (1u << 6);

constexpr uint8_t Statut(std::initializer_list<int> ADrapeaux) {
  uint8_t r = 0;
  for (int d : ADrapeaux) r = static_cast<uint8_t>(r | (1u << d));
  return r;
}

class IErreurStatut : public virtual IErreur {
  KORVO_INTERFACE(IErreurStatut, "{28DFAEFF-48A1-4169-A346-C6C6DACCAF73}")
 public:
  virtual uint8_t GetStatut() = 0;
  virtual bool AvecDrapeau2() = 0;
  virtual bool AvecDrapeau3() = 0;
  virtual bool AvecDrapeau4() = 0;
  virtual bool AvecDrapeau5() = 0;
  virtual bool AvecDrapeau7() = 0;
  virtual bool AvecDrapeau6Ou7() = 0;
  // None of flags 2, 4 and 5.
  virtual bool SansDrapeau2Ni4Ni5() = 0;
};

class TErreurStatut : public TErreur, public virtual IErreurStatut {
  KORVO_CLASSE(TErreurStatut, TErreur)
  KORVO_INTERFACES(TErreur, IErreurStatut)
 public:
  TErreurStatut(std::string AMessage, uint8_t AStatut) : TErreur(std::move(AMessage)), FStatut(AStatut) {}
  uint8_t GetStatut() override { return FStatut; }
  bool AvecDrapeau2() override { return Drapeau(2); }
  bool AvecDrapeau3() override { return Drapeau(3); }
  bool AvecDrapeau4() override { return Drapeau(4); }
  bool AvecDrapeau5() override { return Drapeau(5); }
  bool AvecDrapeau7() override { return Drapeau(7); }
  bool AvecDrapeau6Ou7() override { return Drapeau(6) || Drapeau(7); }
  bool SansDrapeau2Ni4Ni5() override { return !Drapeau(2) && !Drapeau(4) && !Drapeau(5); }

 private:
  bool Drapeau(int ADrapeau) const { return (FStatut >> ADrapeau) & 1u; }
  uint8_t FStatut;
};

// A new error with its status (shared, freed with its last reference).
[[nodiscard]] inline TRef<IErreurStatut> CreerErreurStatut(std::string AMessage, uint8_t AStatut) {
  return TRef<IErreurStatut>(CreerRef<TErreurStatut>(std::move(AMessage), AStatut));
}

}  // namespace korvo
