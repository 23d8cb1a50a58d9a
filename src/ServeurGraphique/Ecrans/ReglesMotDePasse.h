// The rules of the password dialog, without Qt: who the typed code and current password designate (an unknown code
// and a wrong password answer alike, so that the dialog never tells which codes exist), the three attempts, and
// when the change may be asked for. The stored password is only ever compared with its verifier check.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TXiUtilisateur;

KORVO_RS(EcrMotDePasse, Titre, "Édition du mot de passe");
KORVO_RS(EcrMotDePasse, CodeUtilisateur, "Code utilisateur");
KORVO_RS(EcrMotDePasse, AncienMotDePasse, "Ancien mot de passe");
KORVO_RS(EcrMotDePasse, NouveauMotDePasse, "Nouveau mot de passe");
KORVO_RS(EcrMotDePasse, Confirmation, "Confirmation du nouveau");
KORVO_RS(EcrMotDePasse, Annuler, "Annuler");
KORVO_RS(EcrMotDePasse, Valider, "Valider");
KORVO_RS(EcrMotDePasse, Majuscules, "Attention : la touche de verrouillage des majuscules est activée.");
KORVO_RS(EcrMotDePasse, IdentifiantIncorrect, "Identifiant ou mot de passe incorrect");
KORVO_RS(EcrMotDePasse, NonModifiable, "Le mot de passe de cet utilisateur n'est pas modifiable !");
KORVO_RS(EcrMotDePasse, ConfirmationIncorrecte, "La confirmation ne correspond pas au nouveau mot de passe !");

enum class TVerdictIdentite : uint8_t {
  // No user of that code, or not its password: one answer for both.
  Refuse,
  // The right password of a user whose password is locked.
  NonModifiable,
  Accepte,
};

// The user of the code with its current password (AUtilisateur set only when accepted or locked).
TVerdictIdentite VerifierIdentite(TXiUtilisateur& AUtilisateurs, const std::string& ACode,
                                  const std::string& AMotDePasse, uint32_t& AUtilisateur);

// Whether the change may be asked for: a code typed and the confirmation equal to the new password (both empty
// count as equal).
bool ValidationMotDePassePossible(const std::string& ACode, const std::string& ANouveau,
                                  const std::string& AConfirmation);

// Three attempts; each refusal uses one.
class TEssaisMotDePasse {
 public:
  static constexpr int32_t Maximum = 3;
  void Reinitialiser() { FRestants = Maximum; }
  // One attempt used; true when none is left.
  bool Echouer() { return --FRestants <= 0; }
  int32_t Restants() const { return FRestants; }

 private:
  int32_t FRestants = Maximum;
};

}  // namespace korvo
