// TGestionMessageSimpleSansAffichage: the simple-message handler of a role without a display (service mode, the
// server suites). It shows nothing, never waits, and writes one journal line per message (kind, title, text, answer).
// Answers: the information kinds (0, 3, 4) their default (6, 1, 1); a confirmation or a general dialog (1, 2) the
// modal result of the button Escape stands for among its buttons ("&Oui" and "&Non" for a confirmation without), so
// that no unattended question is answered yes; a delayed message 0, as its delay would give. Main thread, like every
// simple-message handler.
#pragma once

#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

KORVO_RS(GestionMessageSimpleSansAffichage, Ligne,
         "Message sans affichage : genre %d, titre \"%s\", texte \"%s\", réponse %d");
KORVO_RS(GestionMessageSimpleSansAffichage, LigneDelai,
         "Message avec délai sans affichage : genre %d, titre \"%s\", texte \"%s\", délai %d ms, réponse %d");

class TGestionMessageSimpleSansAffichage : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TGestionMessageSimpleSansAffichage, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  using TEcrireLigne = std::function<void(const std::string& ALigne)>;
  // Without a writer the lines go to the system journal (information level).
  explicit TGestionMessageSimpleSansAffichage(TEcrireLigne AEcrire = {});

  int32_t AfficherMessage(bool afficher, const std::string& message, const std::string& titre, uint8_t genre,
                          TypeBoutonsMessage boutons, TObjet* controle, bool adapterLargeur,
                          bool libererALaFermeture) override;
  int32_t AfficherMessageAvecDelai(const std::string& message, const std::string& titre, int32_t delai, uint8_t genre,
                                   TypeBoutonsMessage boutons, bool libererALaFermeture) override;
  // Never a graphical interface.
  bool EstActif() override { return false; }

  // The answer without display of a message of that kind and buttons.
  static int32_t Reponse(uint8_t AGenre, TypeBoutonsMessage ABoutons);

 private:
  void Ecrire(const std::string& ALigne);
  TEcrireLigne FEcrire;
};

}  // namespace korvo
