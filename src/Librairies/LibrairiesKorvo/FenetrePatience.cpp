#include "Librairies/LibrairiesKorvo/FenetrePatience.h"

#include <utility>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

TProgressionSansAffichage::TProgressionSansAffichage(std::string ATitre, TypeOptionsProgression AOptions,
                                                     TypeJournal AJournal)
    : TObjetInterfacable(true), FTitre(std::move(ATitre)), FJournal(std::move(AJournal)) {
  FValeurs.Options = AOptions;
}

void TProgressionSansAffichage::Journaliser(const std::string& ALigne) const {
  if (FJournal) {
    FJournal(ALigne);
    return;
  }
  // A debug line: a journal that keeps the information level is not filled by every wait.
  JournaliserDebug(ALigne, {});
}

void TProgressionSansAffichage::Afficher() {
  if (FAffiche) return;
  FAffiche = true;
  FDebut = std::chrono::steady_clock::now();
  Journaliser(Format(FenetrePatience_RS_Debut, {FTitre}));
}

void TProgressionSansAffichage::Masquer() {
  if (!FAffiche) return;
  FAffiche = false;
  const auto duree =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - FDebut).count();
  Journaliser(Format(FenetrePatience_RS_Fin, {FTitre, static_cast<int32_t>(duree)}));
}

void TInstanciateurProgressionSansAffichage::CreerProgression(const std::string& AText, TypeOptionsProgression AOptions,
                                                              TRef<IProgression>& AProgression) {
  AProgression = TRef<IProgression>(CreerRef<TProgressionSansAffichage>(AText, AOptions).get());
}

namespace {
TRef<IInstanciateurProgression>& InstanciateurCourant() {
  static TRef<IInstanciateurProgression> instanciateur;
  return instanciateur;
}
}  // namespace

TRef<IInstanciateurProgression> DefinirInstanciateurProgression(TRef<IInstanciateurProgression> AInstanciateur) {
  return std::exchange(InstanciateurCourant(), std::move(AInstanciateur));
}

TRef<IInstanciateurProgression> GetInstanciateurProgression() {
  if (InstanciateurCourant()) return InstanciateurCourant();
  return TRef<IInstanciateurProgression>(CreerRef<TInstanciateurProgressionSansAffichage>().get());
}

TRef<IProgression> CreerProgression(const std::string& AText, TypeOptionsProgression AOptions) {
  TRef<IProgression> progression;
  GetInstanciateurProgression()->CreerProgression(AText, AOptions, progression);
  if (!progression) progression = TRef<IProgression>(CreerRef<TProgressionSansAffichage>(AText, AOptions).get());
  return progression;
}

TPatience::TPatience(const std::string& ATitre, TypeOptionsProgression AOptions)
    : FProgression(CreerProgression(ATitre, AOptions)) {
  FProgression->Afficher();
}

TPatience::~TPatience() {
  try {
    FProgression->Masquer();
  } catch (const std::exception& e) {
    IgnorerException(e, "masquage d'une fenêtre d'attente");
  }
}

}  // namespace korvo
