// IProgression: the progress of a long operation (title and information texts, minimum, maximum and value, a step,
// display options, show and hide, the user's interruption), and IInstanciateurProgression, through which code
// without windows obtains one. The wait windows of the dialogs layer implement both; headless roles use the
// journaling form of FenetrePatience.h. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

// The display options of a progress, a set of bits.
using TypeOptionsProgression = uint8_t;
// The "&Interrompre" button is shown and each throttled refresh processes the pending events; the window stays
// enabled during the synchronous waits.
inline constexpr TypeOptionsProgression OP_Interruptible = 1;
// The animated infinite gauge instead of the progress bar.
inline constexpr TypeOptionsProgression OP_JaugeInfinie = 2;
// Counting down: the maximum sets the value, the minimum leaves it, a step subtracts.
inline constexpr TypeOptionsProgression OP_Decroissant = 4;
// The information line is shown.
inline constexpr TypeOptionsProgression OP_TexteInfo = 8;
// The bar shows its percentage.
inline constexpr TypeOptionsProgression OP_Pourcentage = 16;
// The bar shows the value as text.
inline constexpr TypeOptionsProgression OP_TexteProgression = 32;
// The text shows the remaining count (maximum minus value); ignored with OP_Decroissant.
inline constexpr TypeOptionsProgression OP_Restant = 64;

class IProgression : public virtual IInterface {
  KORVO_INTERFACE(IProgression, "{6690DAC9-3298-4B0B-85A8-3BD4688EC613}")
 public:
  // True once the user asked the interruption; never reset.
  virtual bool EstInterrompu() = 0;
  virtual void SetTitre(const std::string& ATitre) = 0;
  virtual void SetTexteInfoProgression(const std::string& ATexte) = 0;
  virtual uint32_t GetValeur() = 0;
  // Unchanged: nothing; else stored (not clamped), shown at once when it is the maximum, else throttled.
  virtual void SetValeur(uint32_t AValeur) = 0;
  virtual uint32_t GetValeurMin() = 0;
  // Without OP_Decroissant the value goes to the minimum too.
  virtual void SetValeurMin(uint32_t AValeur) = 0;
  virtual uint32_t GetValeurMax() = 0;
  // With OP_Decroissant the value goes to the maximum too.
  virtual void SetValeurMax(uint32_t AValeur) = 0;
  // One step up (down with OP_Decroissant, never below 0), clamped to the minimum and maximum.
  virtual void Progresser(uint32_t APas) = 0;
  virtual void SetOptions(TypeOptionsProgression AOptions) = 0;
  virtual TypeOptionsProgression GetOptions() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;

 protected:
  ~IProgression() = default;
};

class IInstanciateurProgression : public virtual IInterface {
  KORVO_INTERFACE(IInstanciateurProgression, "{33FEF2AC-6559-4444-9872-F302E9D9EC63}")
 public:
  // A new progress with its title and options, not shown.
  virtual void CreerProgression(const std::string& AText, TypeOptionsProgression AOptions,
                                TRef<IProgression>& AProgression) = 0;

 protected:
  ~IInstanciateurProgression() = default;
};

}  // namespace korvo
