// TInterfaceMachineAEtatsSansAffichage: the state machine's windows and dialogs of a data server without a display.
// Nothing is shown and nothing waits: the machine starts logged in; the launch from another machine is confirmed;
// the questions that would widen the listening addresses (the listen-address frame, the reset of a listen address of
// another machine) are answered "no", so that an unattended server never listens wider than its record says; every
// question, its answer and every message go to the event journal. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Demarrage/EnvironnementMachineAEtatsServeur.h"

namespace korvo {

KORVO_RS(InterfaceMachineAEtatsSansAffichage, Question, "Question sans affichage : \"%s\", réponse : %s");
KORVO_RS(InterfaceMachineAEtatsSansAffichage, Oui, "oui");
KORVO_RS(InterfaceMachineAEtatsSansAffichage, Non, "non");
KORVO_RS(InterfaceMachineAEtatsSansAffichage, TitreQuestion, "Lancement du planning");

class TInterfaceMachineAEtatsSansAffichage : public IInterfaceMachineAEtats {
 public:
  bool AvecAffichage() override { return false; }
  // No window.
  void AfficherFenetrePrincipale() override {}
  void DefinirFenetres(bool, bool, bool) override {}
  void MiseAJourInactivite(bool&) override {}
  void AfficherListePlannings() override {}
  void RafraichirAffichage() override {}
  bool BoiteMessageOuverte() override { return false; }
  // Yes, journalled.
  bool Confirmer(const std::string& texte, int32_t delaiMs) override;
  // No, journalled.
  bool ChoisirAdresseEcoute(const std::string& explication, const std::vector<std::string>& adresses,
                            std::string& adresse) override;
  bool ConfirmerReinitialisationAdresseEcoute(const std::string& texte, int32_t delaiMs) override;
  // Through the simple-message handler (headless: its journal line).
  void AfficherMessageAvecDelai(const std::string& texte, int32_t delaiMs) override;
  void AfficherMessage(const std::string& texte) override;
};

}  // namespace korvo
