#include "Librairies/DialoguesKorvo/AttenteSynchroneFenetree.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <utility>
#include <vector>

#include "Librairies/DialoguesKorvo/KvFichePatience.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/ReglesProgression.h"
#include "Librairies/ReseauKorvo/AttenteSynchrone.h"

namespace korvo {

namespace {

struct TEtatAttente {
  uint32_t Debut = 0;
  std::vector<QPointer<QWidget>> Desactivees;
  QPointer<QWidget> Active;
  TRef<IProgression> Fenetre;
};

TEtatAttente& Etat() {
  static TEtatAttente etat;
  return etat;
}

bool ResteActive(QWidget* AFenetre) {
  auto* requete = dynamic_cast<IRequeteFenetreDesactivable*>(AFenetre);
  return requete != nullptr && requete->RequeteFenetreDesactivable();
}

void Debut() {
  TEtatAttente& etat = Etat();
  etat.Debut = TickProgression();
  QWidget* active = nullptr;
  const QWidgetList fenetres = QApplication::topLevelWidgets();
  for (QWidget* fenetre : fenetres)
    if (fenetre->isVisible() && fenetre->isEnabled() && ResteActive(fenetre)) {
      active = fenetre;
      etat.Active = fenetre;
      break;
    }
  for (QWidget* fenetre : fenetres)
    if (fenetre != active && fenetre->isVisible() && fenetre->isEnabled()) {
      fenetre->setEnabled(false);
      etat.Desactivees.emplace_back(fenetre);
    }
}

void Tour() {
  TEtatAttente& etat = Etat();
  if (etat.Fenetre) {
    etat.Fenetre->Progresser(0);
    return;
  }
  if (static_cast<uint32_t>(TickProgression() - etat.Debut) < kDelaiFenetreAttenteSynchrone) return;
  OuvrirFenetrePatience(LireChaine(AttenteSynchroneFenetree_RS_AttenteReponse), OP_JaugeInfinie, true, etat.Fenetre);
  // The wait window disabled the others on showing: the one that stays usable is given back.
  if (etat.Active) etat.Active->setEnabled(true);
}

void Fin() {
  TEtatAttente& etat = Etat();
  try {
    if (TRef<IProgression> fenetre = std::exchange(etat.Fenetre, {})) fenetre->Masquer();
  } catch (const std::exception& e) {
    IgnorerException(e, "fin de la fenêtre d'attente d'une réponse");
  }
  etat.Active = nullptr;
  for (const QPointer<QWidget>& fenetre : std::exchange(etat.Desactivees, {}))
    if (fenetre) fenetre->setEnabled(true);
}

}  // namespace

void InstallerAttenteSynchroneFenetree() { TAttenteSynchrone::DefinirCrochet({Debut, Tour, Fin}); }

void DesinstallerAttenteSynchroneFenetree() { TAttenteSynchrone::DefinirCrochet({}); }

}  // namespace korvo
