// The simple-message call: information and confirmations go to the message handler on top of the registered
// stack; with no stack (service role, other threads) nothing is shown and the answer is yes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

// Modal results.
inline constexpr int32_t mrOk = 1;
inline constexpr int32_t mrCancel = 2;
inline constexpr int32_t mrYes = 6;
inline constexpr int32_t mrNo = 7;

// Kinds of message, passed through to the handler.
inline constexpr uint8_t GenreMessageInformation = 0;
inline constexpr uint8_t GenreMessageConfirmation = 1;
inline constexpr uint8_t GenreMessageAvecTitre = 2;
inline constexpr uint8_t GenreMessageInformation2 = 3;
inline constexpr uint8_t GenreMessageTexteAvecTitre = 4;

// Buttons: a set of eight bits.
using TypeBoutonsMessage = uint8_t;
inline constexpr TypeBoutonsMessage BoutonOui = 1u << 0;
inline constexpr TypeBoutonsMessage BoutonNon = 1u << 1;
inline constexpr TypeBoutonsMessage BoutonFermer = 1u << 3;

class IGestionMessageSimple : public virtual IInterface {
  KORVO_INTERFACE(IGestionMessageSimple, "{EA0808FA-1677-44C4-83C8-C5A7B6E6B68E}")
 public:
  // `controle` is a control embedded in the dialog (nil for none); answers the modal result.
  virtual int32_t AfficherMessage(bool afficher, const std::string& message, const std::string& titre, uint8_t genre,
                                  TypeBoutonsMessage boutons, TObjet* controle, bool adapterLargeur,
                                  bool libererALaFermeture) = 0;
  // The dialog closes itself after the delay (milliseconds).
  virtual int32_t AfficherMessageAvecDelai(const std::string& message, const std::string& titre, int32_t delai,
                                           uint8_t genre, TypeBoutonsMessage boutons, bool libererALaFermeture) = 0;
  virtual bool EstActif() = 0;
};

class IPileGestionMessageSimple : public virtual IGestionMessageSimple {
  KORVO_INTERFACE(IPileGestionMessageSimple, "{14D6721D-98EB-431A-AE2A-FBA1A83AA75E}")
 public:
  virtual void Empiler(IGestionMessageSimple* gestionnaire) = 0;
  virtual void Depiler() = 0;
};

// A stack of handlers: messages go to the top one.
class TPileGestionMessageSimple : public TObjetInterfacable, public virtual IPileGestionMessageSimple {
  KORVO_CLASSE(TPileGestionMessageSimple, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple, IPileGestionMessageSimple)
 public:
  // Pushes the handler when it is not nil.
  explicit TPileGestionMessageSimple(IGestionMessageSimple* gestionnaire = nullptr);
  void Empiler(IGestionMessageSimple* gestionnaire) override;
  // Pops and releases the top handler (nothing when empty).
  void Depiler() override;
  // To the top handler; 6 (yes) when the stack is empty.
  int32_t AfficherMessage(bool afficher, const std::string& message, const std::string& titre, uint8_t genre,
                          TypeBoutonsMessage boutons, TObjet* controle, bool adapterLargeur,
                          bool libererALaFermeture) override;
  // To the top handler; 0 when the stack is empty.
  int32_t AfficherMessageAvecDelai(const std::string& message, const std::string& titre, int32_t delai, uint8_t genre,
                                   TypeBoutonsMessage boutons, bool libererALaFermeture) override;
  bool EstActif() override { return false; }

 private:
  std::vector<TRef<IGestionMessageSimple>> FPile;
};

// The registered stack; nil when none is registered and on any thread but the main one.
TRef<IPileGestionMessageSimple> GetPileGestionMessageSimple();

// AfficherMessage of the registered stack; 6 (yes) when there is none.
int32_t AfficherMessageSimple(bool afficher, const std::string& message, const std::string& titre, uint8_t genre,
                              TypeBoutonsMessage boutons, TObjet* controle = nullptr, bool adapterLargeur = false,
                              bool libererALaFermeture = true);
// A yes/no confirmation.
int32_t AfficherConfirmation(const std::string& message, const std::string& titre);
// AfficherMessageAvecDelai of the registered stack; 6 when there is none.
int32_t AfficherMessageSimpleAvecDelai(const std::string& message, const std::string& titre, int32_t delai,
                                       uint8_t genre, TypeBoutonsMessage boutons, bool libererALaFermeture = true);

}  // namespace korvo
