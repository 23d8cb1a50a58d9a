#include "serveur/CommitsBaseServie.h"

#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "bases/NetBaseTrans.h"

namespace korvo {

TCommitsBaseServie::TCommitsBaseServie(TNetBaseTrans& base, TCanalOrdres& canal, bool commitGroupe,
                                       std::function<void(const std::string& texte)> surEchec)
    : FBase(base), FCanal(canal) {
  FBase.SetSurEchecCommits([this, surEchec = std::move(surEchec)](const std::string& texte) {
    if (FEchec) return;
    FEchec = true;
    if (surEchec) surEchec(texte);
  });
  FBase.SetCommitGroupe(commitGroupe);
  FCanal.AjouterSuiviCommits(&FBase);
}

TCommitsBaseServie::~TCommitsBaseServie() {
  FCanal.RetirerSuiviCommits(&FBase);
  if (!FEchec) FBase.DrainerCommits();
  FBase.SetSurEchecCommits(nullptr);
}

std::string TCommitsBaseServie::Statistiques() const {
  return std::string("commit_groupe=") + (FBase.CommitGroupe() ? "1" : "0") + "\n" +
         FBase.StatistiquesCommits().EnCleValeur() + FCanal.StatistiquesDiffusion().EnCleValeur();
}

}  // namespace korvo
