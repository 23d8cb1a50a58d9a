// The standard buttons of the dialog boxes: their kinds, the set of kinds in 16 bits, their captions and the modal
// result each answers, and the kind that Escape stands for. Qt-free, so that the headless message handler shares them.
// Values; safe from any thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

enum class TKvBDBouton : uint8_t {
  KvBAucun,
  KvBYes,
  KvBYesToAll,
  KvBNo,
  KvBNoToAll,
  KvBCancel,
  KvBOK,
  KvBRetry,
  KvBFermer,
  KvBCreer,
  KvBInterrompre,
  KvBExporter
};
inline constexpr int kNombreBoutonsDialogue = 12;

// Bit n stands for the kind of ordinal n; KvBAucun is never a member.
class TKvBDBoutons {
 public:
  constexpr TKvBDBoutons() = default;
  constexpr TKvBDBoutons(std::initializer_list<TKvBDBouton> ABoutons) {
    for (const TKvBDBouton b : ABoutons) Inclure(b);
  }
  static constexpr TKvBDBoutons DepuisBits(uint16_t ABits) {
    TKvBDBoutons r;
    r.FBits = static_cast<uint16_t>(ABits & kMembres);
    return r;
  }
  constexpr bool Contient(TKvBDBouton ABouton) const { return (FBits >> static_cast<int>(ABouton)) & 1U; }
  constexpr void Inclure(TKvBDBouton ABouton) { FBits = static_cast<uint16_t>((FBits | Bit(ABouton)) & kMembres); }
  constexpr void Exclure(TKvBDBouton ABouton) { FBits = static_cast<uint16_t>(FBits & ~Bit(ABouton)); }
  constexpr bool EstVide() const { return FBits == 0; }
  constexpr uint16_t Bits() const { return FBits; }
  constexpr bool operator==(const TKvBDBoutons&) const = default;

 private:
  static constexpr uint16_t kMembres = 0x0FFE;  // ordinals 1 to 11
  static constexpr uint16_t Bit(TKvBDBouton ABouton) { return static_cast<uint16_t>(1U << static_cast<int>(ABouton)); }
  uint16_t FBits = 0;
};

KORVO_RS(BoutonsDialogue, Oui, "&Oui");
KORVO_RS(BoutonsDialogue, OuiPourTous, "Oui pour tous");
KORVO_RS(BoutonsDialogue, Non, "&Non");
KORVO_RS(BoutonsDialogue, NonPourTous, "Non pour tous");
KORVO_RS(BoutonsDialogue, Annuler, "&Annuler");
KORVO_RS(BoutonsDialogue, Valider, "&Valider");
KORVO_RS(BoutonsDialogue, Reessayer, "&Réessayer");
KORVO_RS(BoutonsDialogue, Fermer, "&Fermer");
KORVO_RS(BoutonsDialogue, Creer, "&Créer");
KORVO_RS(BoutonsDialogue, Interrompre, "&Interrompre");
KORVO_RS(BoutonsDialogue, Exporter, "&Exporter");

// The kind's caption in the active language; empty for KvBAucun.
std::string LibelleBouton(TKvBDBouton ABouton);
// The modal result the kind answers: 6 yes, 14 yes to all, 7 no, 13 no to all, 2 cancel, 1 OK, 4 retry, 0 none.
int ResultatModal(TKvBDBouton ABouton);
// The kind Escape and the title's close button stand for: KvBCancel, else KvBNoToAll, else KvBNo when members,
// else KvBFermer.
TKvBDBouton BoutonAnnulation(TKvBDBoutons ABoutons);

}  // namespace korvo
