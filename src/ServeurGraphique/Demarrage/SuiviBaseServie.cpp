#include "ServeurGraphique/Demarrage/SuiviBaseServie.h"

#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"
#include "platform/RemplacementFichier.h"
#include "serveur/CommitsBaseServie.h"
#include "serveur/ServiceEssaiAdministration.h"
#include "serveur/ServiceEssaiServeur.h"

namespace korvo {

TSuiviBaseServie::TSuiviBaseServie(IListeNetBases& liste, TCanalOrdres& canal, TReglagesBaseServie reglages,
                                   std::function<void()> surEchec)
    : FCanal(canal), FReglages(std::move(reglages)), FSurEchec(std::move(surEchec)) {
  FAbonne = std::make_unique<TAbonneurEvenementListeNetBase>(
      &liste, 0,
      [this](TypeEvenementListeBase evenement, const TEntreeListeNetBases& entree) {
        if (evenement == ELB_Suppression)
          Lacher();
        else
          Suivre(entree.NetBase, entree.BaseXi);
      },
      [this, &liste](TNetBase* base, TypeEvenementNetBase evenement) {
        if (base != FBase) return;
        // While its file is read nothing becomes a command of it: the file may be of an older version, whose
        // layouts are never written; what the reading adds is saved whole once it is read (and converted).
        if (evenement == evt_AvantLectureDonnees) base->SetEstClientServeur(false);
        if (evenement == evt_FinLectureBase) base->SetEstClientServeur(true);
        // The test services once the planning base is read (its local list is then complete).
        if (evenement != evt_FinLectureBase || !FReglages.ServiceEssai) return;
        if (auto* zk = dynamic_cast<TBaseXiZK*>(liste.BaseXiDuRang(0))) {
          InscrireServiceEssaiServeur(base, zk);
          InscrireServiceEssaiAdministration(base, zk);
        }
      });
}

TSuiviBaseServie::~TSuiviBaseServie() {
  FAbonne.reset();
  Lacher();
}

bool TSuiviBaseServie::EnEchec() const { return FEchec || (FCommits && FCommits->EnEchec()); }

std::string TSuiviBaseServie::CheminBase() const { return FBase ? FBase->GetChemin() : std::string(); }

void TSuiviBaseServie::SetSurBaseServie(std::function<void(TBaseXi*)> surBase) {
  FSurBase = std::move(surBase);
  if (FSurBase && FBase) FSurBase(FBaseXi);
}

void TSuiviBaseServie::Suivre(TNetBase* base, TBaseXi* xi) {
  Lacher();
  if (!base) return;
  FBase = base;
  FBaseXi = xi;
  if (FSurBase) FSurBase(FBaseXi);
  // A served base: its committed changes become commands of its file (and broadcasts once in service).
  base->SetEstClientServeur(true);
  if (auto* trans = dynamic_cast<TNetBaseTrans*>(base))
    FCommits = std::make_unique<TCommitsBaseServie>(*trans, FCanal, FReglages.CommitGroupe, [this](const std::string&) {
      FEchec = true;
      if (FSurEchec) FSurEchec();
    });
}

void TSuiviBaseServie::Lacher() {
  if (FBase && FSurBase) FSurBase(nullptr);
  if (FCommits) {
    FEchec = FEchec || FCommits->EnEchec();
    const std::string statistiques = FCommits->Statistiques();
    FCommits.reset();
    JournaliserReseau(TypePrioriteJournalReseau::Info, "Statistiques des commits", statistiques);
    std::string erreur;
    if (!FReglages.FichierStatistiques.empty() &&
        !plateforme::RemplacerFichierAtomique(FReglages.FichierStatistiques, statistiques, &erreur, 0644))
      JournaliserReseau(TypePrioriteJournalReseau::Avertissement, "Fichier de statistiques non écrit", erreur);
  }
  FBase = nullptr;
  FBaseXi = nullptr;
}

}  // namespace korvo
