// The limits of the memo with scroll bars, without Qt: what a typed key, Delete and a paste do given the caret's line
// and column, the line lengths and the two limits (0: none). Values; safe from any thread.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(KvSkinMemoScrollBars, MsgMaxLignes, "lignes maximum.");
KORVO_RS(KvSkinMemoScrollBars, MsgMaxCaracParLigne, "caractères maximum par ligne.");
KORVO_RS(KvSkinMemoScrollBars, MsgCollageImpossible,
         "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.");

struct TLimitesMemo {
  int32_t NombreMaxLignes = 0;
  int32_t NombreMaxCaracteresParLigne = 0;
  bool AucuneLimite() const { return NombreMaxLignes <= 0 && NombreMaxCaracteresParLigne <= 0; }
};

// Where the caret stands: its line (from 0), its column, the lengths of its line and of the lines around it (0 when
// there is none), and the memo's line count.
struct TPositionMemo {
  int32_t Ligne = 0;
  int32_t Colonne = 0;
  int32_t LongueurLigne = 0;
  int32_t LongueurPrecedente = 0;
  int32_t LongueurSuivante = 0;
  int32_t NombreLignes = 1;
};

enum class TActionToucheMemo : uint8_t {
  Accepter,
  Refuser,
  // Refused, the caret to the start of the next line.
  LigneSuivante,
  // Refused, the message of the line limit, the caret to the end of its line.
  FinDeLigneAvecMessage,
  // Refused, the message of the per-line limit.
  RefuserAvecMessage
};

enum class TToucheMemo : uint8_t { Caractere, RetourArriere, Retour, Suppression };

// A key: a typed character (ACaractere, code point; control characters other than line breaks always accepted),
// Backspace, a carriage return or line feed, or Delete.
TActionToucheMemo ActionToucheMemo(const TLimitesMemo& ALimites, const TPositionMemo& APosition, TToucheMemo ATouche,
                                   char32_t ACaractere = 0);

// A paste of ALongueurTexte characters refused by the per-line limit (the selection is still replaced by nothing).
bool CollageRefuse(const TLimitesMemo& ALimites, int32_t ALongueurLigne, int32_t ALongueurTexte);

// The messages: the limit's value, a blank and the text.
std::string MessageMaxLignes(int32_t ANombre);
std::string MessageMaxCaracteres(int32_t ANombre);

}  // namespace korvo
