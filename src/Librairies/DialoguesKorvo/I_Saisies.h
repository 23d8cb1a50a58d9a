// The state of the in-place entry in progress, process-wide (one entry at a time), and the keys that end an entry,
// without Qt. The end flags are 0 while an entry runs: 1 validated, 2 cancelled, 4 ended by an exception, 8 ended by
// a validation key or by leaving, 16 ended by leaving the field; 3 counts as cancelled. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

inline constexpr uint8_t FinSaisieValidee = 1;
inline constexpr uint8_t FinSaisieAnnulee = 2;
inline constexpr uint8_t FinSaisieException = 4;
inline constexpr uint8_t FinSaisieTouche = 8;
inline constexpr uint8_t FinSaisieSortie = 16;

// The field of the entry in progress. Answered by dynamic_cast, not counted.
class IControleDynamiqueSaisie {
  KORVO_INTERFACE(IControleDynamiqueSaisie, "{A5EB4D27-3794-49FA-B5FA-600DA80000E0}")
 public:
  // Ends the entry as on leaving the field; AValider False adds the cancelled flag.
  virtual void TerminerSaisie(bool AValider) = 0;
  virtual bool EstVisible() = 0;

 protected:
  ~IControleDynamiqueSaisie() = default;
};

uint8_t GetEtatFinSaisie();
// Replaces the flags, or adds them when ARemplacer is False.
void SetEtatFinSaisie(uint8_t AFlags, bool ARemplacer);

void SetControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle);
IControleDynamiqueSaisie* GetControleDynamiqueSaisie();
// An active field exists and is visible.
bool SaisieDynamiqueEnCours();

// The test of TerminerSaisieEnCours; nil puts back SaisieDynamiqueEnCours.
using TTestSaisieEnCours = bool (*)();
void SetTestSaisieEnCours(TTestSaisieEnCours ATest);
// When an entry is open (by the test), the flags become 3 (AAnnuler) or 25, which ends it, and the answer is True
// (the caller drops its own action); False otherwise.
bool TerminerSaisieEnCours(bool AAnnuler);

// Flag 2 absent.
bool SaisieAcceptee();
// Neither flag 2 nor flag 16.
bool SaisieAccepteeSansSortie();

// Called with trace texts such as "Initialisation du module Saisies."; does nothing.
void TracerChargementModule(const std::string& ATexte);

enum class TypeToucheDeValidation {
  tvAucune,
  tvRetour,
  tvTabulationAvant,
  tvTabulationArriere,
  tvFlecheHaut,
  tvFlecheBas,
  tvDebut,
  tvFin,
  tvPageHaut,
  tvPageBas,
  tvFlecheGauche,
  tvFlecheDroite
};

// The keys the validation tests know, each field mapping its toolkit's key codes onto them.
enum class TToucheSaisie {
  tsAutre,
  tsTabulation,
  tsRetour,
  tsPageHaut,
  tsPageBas,
  tsFin,
  tsDebut,
  tsFlecheGauche,
  tsFlecheHaut,
  tsFlecheDroite,
  tsFlecheBas
};

struct TModificateursSaisie {
  bool Shift = false;
  bool Ctrl = false;
};

// True when the key ends the entry; AType its kind.
using TypeTesteTouche = bool (*)(TToucheSaisie ATouche, TModificateursSaisie AModificateurs, bool ACurseurDebut,
                                 TypeToucheDeValidation& AType, bool ACurseurFin);

// A key of AListe under its condition (Enter and the up and down arrows without Shift, Home and End with Ctrl, the
// left arrow with Ctrl or the caret at the start, the right arrow with Ctrl or the caret at the end).
bool EstToucheDeValidation(TToucheSaisie ATouche, TModificateursSaisie AModificateurs, bool ACurseurDebut,
                           bool ACurseurFin, std::initializer_list<TToucheSaisie> AListe,
                           TypeToucheDeValidation& AType);
// Enter only (the default).
bool ToucheValidationRetour(TToucheSaisie ATouche, TModificateursSaisie AModificateurs, bool ACurseurDebut,
                            TypeToucheDeValidation& AType, bool ACurseurFin);
// Enter and Tab.
bool ToucheValidationRetourTabulation(TToucheSaisie ATouche, TModificateursSaisie AModificateurs, bool ACurseurDebut,
                                      TypeToucheDeValidation& AType, bool ACurseurFin);
// Enter, Tab and the right arrow, each reported as tvRetour.
bool ToucheValidationGrille(TToucheSaisie ATouche, TModificateursSaisie AModificateurs, bool ACurseurDebut,
                            TypeToucheDeValidation& AType, bool ACurseurFin);

}  // namespace korvo
