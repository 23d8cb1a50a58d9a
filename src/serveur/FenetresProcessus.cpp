#include "serveur/FenetresProcessus.h"

#include <algorithm>

#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {
struct TEtatFenetres {
  std::vector<IFenetreProcessus*> Fenetres;
  IFenetreProcessus* Principale = nullptr;
  IFenetreProcessus* Application = nullptr;
  std::function<bool(bool)> TerminerSaisie;
};
TEtatFenetres& Etat() {
  static TEtatFenetres etat;
  return etat;
}
}  // namespace

void TRegistreFenetres::Inscrire(IFenetreProcessus* fenetre) {
  plateforme::VerifierThreadPrincipal("TRegistreFenetres::Inscrire");
  auto& f = Etat().Fenetres;
  if (fenetre && std::find(f.begin(), f.end(), fenetre) == f.end()) f.push_back(fenetre);
}

void TRegistreFenetres::Retirer(IFenetreProcessus* fenetre) {
  plateforme::VerifierThreadPrincipal("TRegistreFenetres::Retirer");
  auto& e = Etat();
  std::erase(e.Fenetres, fenetre);
  if (e.Principale == fenetre) e.Principale = nullptr;
  if (e.Application == fenetre) e.Application = nullptr;
}

const std::vector<IFenetreProcessus*>& TRegistreFenetres::Fenetres() { return Etat().Fenetres; }
void TRegistreFenetres::SetFenetrePrincipale(IFenetreProcessus* fenetre) { Etat().Principale = fenetre; }
IFenetreProcessus* TRegistreFenetres::FenetrePrincipale() { return Etat().Principale; }
void TRegistreFenetres::SetFenetreApplication(IFenetreProcessus* fenetre) { Etat().Application = fenetre; }
IFenetreProcessus* TRegistreFenetres::FenetreApplication() { return Etat().Application; }
void TRegistreFenetres::SetTerminerSaisieEnCours(std::function<bool(bool)> terminer) {
  Etat().TerminerSaisie = std::move(terminer);
}
bool TRegistreFenetres::TerminerSaisieEnCours(bool annuler) {
  return Etat().TerminerSaisie ? Etat().TerminerSaisie(annuler) : false;
}

std::vector<IFenetreProcessus*> ListerFenetresProcessus() {
  plateforme::VerifierThreadPrincipal("ListerFenetresProcessus");
  std::vector<IFenetreProcessus*> liste;
  for (IFenetreProcessus* f : Etat().Fenetres)
    if (f->EstVisible() && f != Etat().Application && f->ClasseFenetre() != "Internet Explorer_Hidden")
      liste.push_back(f);
  return liste;
}

bool FermerFenetresOuvertes(IFenetreProcessus* aGarder) {
  plateforme::VerifierThreadPrincipal("FermerFenetresOuvertes");
  if (!aGarder) aGarder = Etat().Principale;
  // The visible windows are listed before the forms are hidden.
  const std::vector<IFenetreProcessus*> fenetres = ListerFenetresProcessus();
  std::vector<IFenetreProcessus*> formulaires;
  for (IFenetreProcessus* f : std::vector<IFenetreProcessus*>(Etat().Fenetres)) {
    if (f == aGarder || !f->EstFormulaire() || !f->EstVisible()) continue;
    f->DefinirResultatModal(kResultatModalAnnuler);
    formulaires.push_back(f);
    if (!f->ResteVisible()) f->Masquer();
  }
  bool adresse = !formulaires.empty();
  for (IFenetreProcessus* f : fenetres) {
    if ((aGarder && f->Handle() == aGarder->Handle()) ||
        std::find(formulaires.begin(), formulaires.end(), f) != formulaires.end())
      continue;
    f->PosterTouche(kToucheEchap, true);
    f->PosterTouche(kToucheEchap, false);
    f->PosterFermeture();
    adresse = true;
  }
  return adresse;
}

bool FermerFenetresEtSaisie(IFenetreProcessus* aGarder) {
  const bool fenetres = FermerFenetresOuvertes(aGarder);
  const bool saisie = TRegistreFenetres::TerminerSaisieEnCours(true);
  return fenetres || saisie;
}

}  // namespace korvo
